/*
 * Checks how mail requests, documents and sounds are turned into program arguments and real file
 * paths. Most tests install a recorder as the back end and compare what it was given; the
 * FakeMailProgram tests go through an actual child process instead. The back ends are shared state
 * set through SetShellBackend and SetSoundBackend, so each fixture resets its own after the test.
 * Files are made in a temporary folder, with names whose case differs from the requests.
 */
#include "platform/desktop.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/sound.h"
#include "platform_base/files.h"
#include "temp_folder.h"

namespace {

using namespace platform;

// A nick-name typed to break a shell command line; it must arrive as one argument, unchanged.
const std::string kHostileNick = "Bob\"; rm -rf ~; echo '$(id)' `id` $HOME | tee x &&\tend";

// The body holds its é as the single byte E9, which has to reach the mail program as UTF-8. The
// attachments use backslashes and the spelling Sk1.obj, while the file on disk is SK1.OBJ, so the
// path has to be resolved too.
MailMessage ScoreMail(const std::string& app) {
    MailMessage mail;
    mail.To = "scores@example.org";
    mail.Subject = "KVRD Score Submission";
    mail.Body = " ALL Score Tables included:NICK NAME:" + kHostileNick + " EMAIL: c1:caf\xE9 c2: c3:";
    mail.Attachments = {app + "\\BIN\\BAZ\\Sk1.obj", app + "\\BIN\\BAZ\\Sk2.obj"};
    return mail;
}

class Mail : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        MakeFile("BIN/BAZ/SK1.OBJ");
        MakeFile("BIN/BAZ/SK2.OBJ");
    }
    void TearDown() override {
        // A recorder is a local of the test body and is gone by the time TearDown runs, so the
        // back end must not go on pointing at it.
        SetShellBackend(nullptr);
        TempFolderTest::TearDown();
    }
};

TEST_F(Mail, ArgumentVectorCarriesEveryValueAsOneElement) {
    const std::string app = AppFolder();
    const std::vector<std::string> want = {
        "xdg-email",
        "--utf8",
        "--subject",
        "KVRD Score Submission",
        "--body",
        " ALL Score Tables included:NICK NAME:" + kHostileNick + " EMAIL: c1:caf\u00E9 c2: c3:",
        "--attach",
        app + "/BIN/BAZ/SK1.OBJ",
        "--attach",
        app + "/BIN/BAZ/SK2.OBJ",
        "scores@example.org",
    };
    // The options come first, each value in an element of its own, and the recipient last. Nothing
    // is quoted, since no shell is to split the elements again.
    EXPECT_EQ(MailArguments(ScoreMail(app)), want);

    MailMessage noRecipient = ScoreMail(app);
    noRecipient.To.clear();
    const auto args = MailArguments(noRecipient);
    // Without a recipient the last element is left out altogether; an empty string in its place
    // would be passed on as an argument.
    EXPECT_EQ(args.back(), app + "/BIN/BAZ/SK2.OBJ");
}

TEST_F(Mail, RecorderTakesTheRequestAndReportsTheOutcome) {
    ShellRecorder recorder;
    SetShellBackend(&recorder);
    const int handle = SendMail(ScoreMail(AppFolder()));
    ASSERT_GT(handle, 0);
    ASSERT_EQ(recorder.Calls.size(), 1u);
    EXPECT_EQ(recorder.Calls[0], MailArguments(ScoreMail(AppFolder())));
    // The recorder answers Poll from Outcome as it stands at that moment, so changing it below
    // changes the answer for the same handle.
    EXPECT_EQ(CurrentShell().Poll(handle), ProcessStatus::Succeeded);
    recorder.Outcome = ProcessStatus::Failed;
    EXPECT_EQ(CurrentShell().Poll(handle), ProcessStatus::Failed);
    recorder.StartFails = true;
    EXPECT_EQ(SendMail(ScoreMail(AppFolder())), -1);

    MakeFile("help/help.htm");
    OpenDocument(AppFolder() + "\\HELP\\help.htm");
    // StartFails is still set here, yet the call is expected in Calls: the recorder notes a
    // request whether or not its start succeeds. The path takes the folder's spelling on disk,
    // help for HELP.
    EXPECT_EQ(recorder.Calls.back(), (std::vector<std::string>{"xdg-open", AppFolder() + "/help/help.htm"}));
}

// Runs a fake xdg-email from PATH that writes its arguments, NUL-separated, and exits with the given status.
class FakeMailProgram : public Mail {
protected:
    void SetUp() override {
        Mail::SetUp();
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        savedPath_ = getenv("PATH") ? getenv("PATH") : "";
        const std::string bin = Root() + "/fakebin";
        MakeFile("fakebin/xdg-email",
                 "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$FAKE_MAIL_OUT\"\nexit \"$FAKE_MAIL_STATUS\"\n");
        // Without the execute permission the script could not be started as a program.
        chmod((bin + "/xdg-email").c_str(), 0755);
        // The fake folder goes in front, so its xdg-email is found before one installed on the
        // machine.
        setenv("PATH", (bin + ":" + savedPath_).c_str(), 1);
        setenv("FAKE_MAIL_OUT", (Root() + "/args.bin").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath_.c_str(), 1);
        unsetenv("FAKE_MAIL_OUT");
        unsetenv("FAKE_MAIL_STATUS");
        Mail::TearDown();
    }
    // Polls as the game's timer does, until the program has ended (bounded, not timed).
    static ProcessStatus WaitForEnd(int handle) {
        // Sleeps at most 1000 times for 10 ms, about 10 seconds in all. A program that does not
        // end gives Running back, which fails the caller's comparison instead of hanging the test.
        ProcessStatus s = CurrentShell().Poll(handle);
        for (int i = 0; i < 1000 && s == ProcessStatus::Running; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            s = CurrentShell().Poll(handle);
        }
        return s;
    }

private:
    std::string savedPath_;
};

TEST_F(FakeMailProgram, ExitStatusMapsToSuccessOrFailure) {
    const std::pair<const char*, ProcessStatus> cases[] = {{"0", ProcessStatus::Succeeded},
                                                           {"3", ProcessStatus::Failed}};
    for (const auto& [status, want] : cases) {
        // The child gets its environment when it starts, so the status must be set before
        // SendMail.
        setenv("FAKE_MAIL_STATUS", status, 1);
        const int handle = SendMail(ScoreMail(AppFolder()));
        ASSERT_GT(handle, 0);
        EXPECT_EQ(WaitForEnd(handle), want) << "exit " << status;
        EXPECT_EQ(CurrentShell().Poll(handle), want) << "asked again";
        // The result can be asked for repeatedly until the handle is released, so this comes after
        // the last Poll.
        CurrentShell().Release(handle);

        // The program received exactly our argument vector, the hostile nick-name untouched.
        const std::string written = FileText(Root() + "/args.bin");
        std::vector<std::string> got;
        size_t start = 0;
        // The script ends each argument with a NUL, the last one included, so each NUL found
        // closes one argument and nothing is left over. Empty arguments and tabs survive this
        // split.
        for (size_t end; (end = written.find('\0', start)) != std::string::npos; start = end + 1)
            got.push_back(written.substr(start, end - start));
        std::vector<std::string> want = MailArguments(ScoreMail(AppFolder()));
        // The script writes its arguments without its own name, so the program name at the front
        // is dropped before comparing.
        want.erase(want.begin());
        EXPECT_EQ(got, want);
    }
}

// The failure shows at once as -1 from SendMail, not as a handle that later polls as Failed.
TEST_F(FakeMailProgram, AProgramNotOnThePathFailsToStart) {
    setenv("PATH", (Root() + "/empty").c_str(), 1);
    EXPECT_EQ(SendMail(ScoreMail(AppFolder())), -1);
}

class Sounds : public TempFolderTest {
protected:
    void TearDown() override {
        // The recorder has already gone out of scope here, as in the mail tests.
        SetSoundBackend(nullptr);
        TempFolderTest::TearDown();
    }
};

TEST_F(Sounds, RequestsAreResolvedAndNamelessOnesDropped) {
    MakeFile("EFF/1CLICK.wav");
    MakeFile("EFF/1_MGun4.WAV");
    SoundRecorder recorder;
    SetSoundBackend(&recorder);
    const std::string app = AppFolder();
    PlaySound(app + "\\EFF\\1CLICK.wav");
    PlaySound(app + "\\EFF\\");  // a unit without a sound names the folder itself
    PlaySound("");
    PlaySound(app + "\\EFF\\1_mgun4.wav");
    PlaySound(app + "\\EFF\\1_jet.WAV");  // missing: passed on, the back end plays silence
    // Of the five requests, the bare folder and the empty name are dropped. A missing file is
    // kept, with its separators turned and its name as given, while 1_mgun4.wav takes the spelling
    // found on disk.
    ASSERT_EQ(recorder.Requests.size(), 3u);
    EXPECT_EQ(recorder.Requests[0].Requested, app + "\\EFF\\1CLICK.wav");
    EXPECT_EQ(recorder.Requests[0].Resolved, app + "/EFF/1CLICK.wav");
    EXPECT_EQ(recorder.Requests[1].Resolved, app + "/EFF/1_MGun4.WAV");
    EXPECT_EQ(recorder.Requests[2].Resolved, app + "/EFF/1_jet.WAV");
}

}  // namespace
