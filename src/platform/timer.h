// A timer whose OnTimer runs on the one UI thread, delivered by whichever message loop is idle.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class TTimer {
public:
    // Enabled with an interval of 1000 ms, as a timer dropped on a form starts.
    TTimer();
    explicit TTimer(uint32_t intervalMs, bool enabled = true);
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    std::string Name;
    std::function<void()> OnTimer;

    bool Enabled() const { return enabled_; }
    // Starting a stopped timer counts a whole interval from now; setting the value it already has changes nothing.
    void SetEnabled(bool on);
    uint32_t Interval() const { return interval_; }
    // A new interval restarts the count; 0 stops the ticks without clearing Enabled.
    void SetInterval(uint32_t ms);

    // When the next tick is due on the monotonic clock; meaningful while Enabled and Interval > 0.
    uint64_t DueMs() const { return due_; }
    bool Running() const { return running_; }
    bool Active() const { return enabled_ && interval_ > 0; }

    // Every timer alive, in creation order.
    static const std::vector<TTimer*>& All();

private:
    friend class Application;
    void Restart();

    bool enabled_ = true;
    uint32_t interval_ = 1000;
    uint64_t due_ = 0;
    bool running_ = false;
};

}  // namespace platform
