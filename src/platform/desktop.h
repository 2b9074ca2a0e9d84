// Handing documents and mail to the desktop: xdg-open and xdg-email, started with an argument vector
// (never a shell command line, since the mail body holds texts the player typed) and never waited for.
//
// OpenDocument and SendMail start xdg-open and xdg-email through posix_spawnp and poll the exit status without
// waiting; a recorder back end takes the argument vectors in tests.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

enum class ProcessStatus { Running, Succeeded, Failed };

class ShellBackend {
public:
    virtual ~ShellBackend() = default;
    // Starts argv[0], looked up on PATH, with the other elements as its arguments and stdio on /dev/null.
    // Returns a handle above 0, or -1 when the program could not be started.
    virtual int Start(const std::vector<std::string>& argv) = 0;
    // Whether a started program is still running, ended with exit status 0, or failed; never waits.
    virtual ProcessStatus Poll(int handle) = 0;
    // The caller stops asking; the program is still reaped when it ends.
    virtual void Release(int handle) = 0;
};

// Real programs through posix_spawnp; exit statuses read with waitpid(WNOHANG).
class SpawnShell final : public ShellBackend {
public:
    int Start(const std::vector<std::string>& argv) override;
    ProcessStatus Poll(int handle) override;
    void Release(int handle) override;

private:
    std::map<int, ProcessStatus> ended_;
};

// Records every argument vector, for tests; each program "ends" at once with Outcome.
class ShellRecorder final : public ShellBackend {
public:
    int Start(const std::vector<std::string>& argv) override;
    ProcessStatus Poll(int handle) override;
    void Release(int) override {}

    std::vector<std::vector<std::string>> Calls;
    bool StartFails = false;
    ProcessStatus Outcome = ProcessStatus::Succeeded;
};

// The back end in use: SpawnShell unless one is set; nullptr restores it.
ShellBackend& CurrentShell();
void SetShellBackend(ShellBackend* backend);

// Opens a document with the desktop's program for it: xdg-open with DocumentFile(path), not waited for.
// Returns a handle to poll (CurrentShell().Poll; Failed when no program could show it), or -1 when
// xdg-open could not start.
int OpenDocument(const std::string& path);
// The absolute file a data path names, as it is handed to the desktop.
std::string DocumentFile(const std::string& path);

struct MailMessage {
    std::string To;
    std::string Subject;
    std::string Body;                      // Windows-1252, sent as UTF-8
    std::vector<std::string> Attachments;  // data paths, resolved to absolute paths
};

// xdg-email --utf8 --subject S --body B --attach F1 ... [to]: each value one element, as it stands.
std::vector<std::string> MailArguments(const MailMessage& mail);
// Hands the mail to the desktop's mail program. Returns a handle to poll (CurrentShell().Poll; Failed for an exit
// status other than 0 or an abnormal end), or -1 when it could not start.
int SendMail(const MailMessage& mail);

}  // namespace platform
