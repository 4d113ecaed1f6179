// When a recovery copy is due, counted in ticks of a pause's length from the first change that the
// copy does not hold yet: at the first tick after a whole pause without a change, and at the
// latest at the fourth tick, however busily the work goes on. A change costs a flag; the clock is
// the timer's.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace opaltint {

class RecoverySchedule {
public:
    // A second without a change is a pause. Four of them bound how far a copy lags the work,
    // which leaves room within five seconds for the write itself and a busy event loop.
    static constexpr std::chrono::milliseconds kPause{1000};
    static constexpr int kLongestWaitInPauses = 4;

    // A change of the picture. True when the copy held everything until now: the first tick is
    // then due a pause later.
    bool changed()
    {
        if (pending_) {
            changedSinceTick_ = true;
            return false;
        }
        pending_ = true;
        ticks_ = 0;
        changedSinceTick_ = false;
        return true;
    }

    // A pause's length after the first change, or after the last tick: true when the copy is due
    // now, false when the next tick is to be waited for.
    bool dueAtTick()
    {
        ++ticks_;
        const bool due = !changedSinceTick_ || ticks_ >= kLongestWaitInPauses;
        changedSinceTick_ = false;
        if (due) pending_ = false;
        return due;
    }

    // The copy was written, or removed, otherwise than at a tick.
    void settled() { pending_ = false; }
    bool pending() const { return pending_; }

private:
    bool pending_ = false;
    bool changedSinceTick_ = false;
    int ticks_ = 0;
};

}  // namespace opaltint
