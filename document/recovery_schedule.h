// When a recovery copy is due: after a pause in the changes, and never later than a bound after
// the first change that the copy does not hold yet, however busily the work goes on.
#pragma once

#include <algorithm>
#include <chrono>

namespace opaltint {

class RecoverySchedule {
public:
    using Clock = std::chrono::steady_clock;
    // A second without a change is a pause; a copy never lags the work by more than four seconds,
    // which leaves room within five for the write itself and a busy event loop.
    static constexpr Clock::duration kPause = std::chrono::seconds(1);
    static constexpr Clock::duration kLongestWait = std::chrono::seconds(4);

    void changed(Clock::time_point now)
    {
        if (!pending_) firstChange_ = now;
        lastChange_ = now;
        pending_ = true;
    }
    void written() { pending_ = false; }

    bool pending() const { return pending_; }
    // Meaningful while pending.
    Clock::time_point due() const { return std::min(lastChange_ + kPause, firstChange_ + kLongestWait); }

private:
    bool pending_ = false;
    Clock::time_point firstChange_;
    Clock::time_point lastChange_;
};

}  // namespace opaltint
