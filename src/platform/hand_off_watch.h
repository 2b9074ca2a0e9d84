// A document or a mail handed to the desktop, watched until its program ends without waiting for it:
// a hand-off that could not start, or whose program ended with a failure, is told through OnFailed.
#pragma once

#include <functional>

#include "platform/timer.h"

namespace platform {

class HandOffWatch {
public:
    HandOffWatch();

    std::function<void()> OnFailed;

    // Lets a hand-off still watched go, then watches the one `start` makes (OpenDocument, SendMail:
    // a handle above 0, or -1 when the program could not start).
    void Watch(const std::function<int()>& start);

private:
    void Check();
    void Failed();

    TTimer timer_{250, false};
    int handle_ = 0;
};

}  // namespace platform
