/*
 * Turns documents and mail into argument vectors for xdg-open and xdg-email and hands them to the
 * current back end. OpenDocument and SendMail both go through CurrentShell().Start, and the handle
 * they return belongs to the back end that was current then. SpawnShell uses the process id as its
 * handle and keeps each result it has collected until Release drops it.
 */
#include "platform/desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/fonts.h"
#include "platform_base/paths.h"

extern char** environ;

namespace platform {

namespace {

// WEXITSTATUS means something only after WIFEXITED, so the order of the tests matters. Exit status
// 0 gives Succeeded; exit status 3 or death by a signal gives Failed.
ProcessStatus StatusOf(int waitStatus) {
    return WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0 ? ProcessStatus::Succeeded : ProcessStatus::Failed;
}

std::string AbsolutePath(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    if (!resolved.empty() && resolved[0] == '/') return resolved;
    return AppFolder() + "/" + resolved;
}

// Returns the pointer itself by reference, so SetShellBackend can assign through it. The back end
// is not owned here and must outlive its use.
ShellBackend*& InstalledShell() {
    static ShellBackend* installed = nullptr;
    return installed;
}

}  // namespace

int SpawnShell::Start(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    // The pointers borrow the strings of argv, and the list must end with a null pointer.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? int(pid) : -1;
}

ProcessStatus SpawnShell::Poll(int handle) {
    if (handle <= 0) return ProcessStatus::Failed;
    // A child can be reaped only once. Without the stored result, a second Poll would find no such
    // child and report Failed for a program that had succeeded.
    if (auto it = ended_.find(handle); it != ended_.end()) return it->second;
    int status = 0;
    const pid_t got = waitpid(pid_t(handle), &status, WNOHANG);
    if (got == 0) return ProcessStatus::Running;
    const ProcessStatus result = got == pid_t(handle) ? StatusOf(status) : ProcessStatus::Failed;
    ended_[handle] = result;
    return result;
}

void SpawnShell::Release(int handle) {
    if (handle <= 0) return;
    if (ended_.erase(handle) > 0) return;
    // This Poll may have just reaped the child and stored its result, so the entry is erased
    // again.
    if (Poll(handle) != ProcessStatus::Running) {
        ended_.erase(handle);
        return;
    }
    // A program still running is reaped by a waiting thread, so it leaves no zombie behind.
    std::thread([pid = pid_t(handle)] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

int ShellRecorder::Start(const std::vector<std::string>& argv) {
    Calls.push_back(argv);
    // The handle is the number of calls so far: 1 for the first. A failed start is recorded too.
    return StartFails ? -1 : int(Calls.size());
}

ProcessStatus ShellRecorder::Poll(int handle) {
    if (handle <= 0 || handle > int(Calls.size())) return ProcessStatus::Failed;
    return Outcome;
}

ShellBackend& CurrentShell() {
    static SpawnShell* spawn = new SpawnShell;
    ShellBackend* installed = InstalledShell();
    return installed ? *installed : *spawn;
}

void SetShellBackend(ShellBackend* backend) { InstalledShell() = backend; }

int OpenDocument(const std::string& path) { return CurrentShell().Start({"xdg-open", DocumentFile(path)}); }

std::string DocumentFile(const std::string& path) { return AbsolutePath(path); }

std::vector<std::string> MailArguments(const MailMessage& mail) {
    std::vector<std::string> argv = {
        "xdg-email", "--utf8", "--subject", Win1252ToUtf8(mail.Subject), "--body", Win1252ToUtf8(mail.Body)};
    for (const std::string& file : mail.Attachments) {
        argv.push_back("--attach");
        argv.push_back(AbsolutePath(file));
    }
    if (!mail.To.empty()) argv.push_back(Win1252ToUtf8(mail.To));
    return argv;
}

int SendMail(const MailMessage& mail) { return CurrentShell().Start(MailArguments(mail)); }

}  // namespace platform
