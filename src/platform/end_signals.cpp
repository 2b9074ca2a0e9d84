/*
 * Notes an end signal in a flag and wakes a waiting loop through a pipe, whose read end
 * EndSignalWakeFd gives out.
 */
#include "platform/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace platform {

namespace {

volatile std::sig_atomic_t received = 0;
int wakePipe[2] = {-1, -1};

extern "C" void NoteEndSignal(int signal) {
    received = signal;
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(wakePipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void CatchEndSignals() {
    if (wakePipe[0] >= 0) return;
    // Non-blocking at both ends: a full pipe cannot hang the handler, and the draining loop in
    // ForgetEndSignal stops once the pipe is empty.
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = NoteEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int EndSignal() { return received; }

int EndSignalWakeFd() { return wakePipe[0]; }

void ForgetEndSignal() {
    received = 0;
    char bytes[64];
    if (wakePipe[0] >= 0) {
        while (read(wakePipe[0], bytes, sizeof bytes) > 0) {
        }
    }
}

}  // namespace platform
