/*
 * Polls a started hand-off on a timer, releases its handle once it ends and reports only failures.
 */
#include "platform/hand_off_watch.h"

#include "platform/desktop.h"

namespace platform {

HandOffWatch::HandOffWatch() {
    timer_.OnTimer = [this] { Check(); };
}

void HandOffWatch::Watch(const std::function<int()>& start) {
    if (handle_ > 0) CurrentShell().Release(handle_);
    handle_ = start();
    if (handle_ <= 0) {
        handle_ = 0;
        Failed();
        return;
    }
    timer_.SetEnabled(true);
    Check();
}

void HandOffWatch::Check() {
    if (handle_ <= 0) return;
    const ProcessStatus status = CurrentShell().Poll(handle_);
    if (status == ProcessStatus::Running) return;
    // Timer and handle are cleared before Failed runs, so OnFailed can start another Watch.
    timer_.SetEnabled(false);
    CurrentShell().Release(handle_);
    handle_ = 0;
    if (status == ProcessStatus::Failed) Failed();
}

void HandOffWatch::Failed() {
    if (OnFailed) OnFailed();
}

}  // namespace platform
