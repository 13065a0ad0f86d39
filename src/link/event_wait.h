#pragma once
// The one way this program waits: it runs the event loop (user input, link
// events and timers included, since actions and timers may run inside a wait)
// until a condition holds or a deadline passes, sleeping in the event
// dispatcher in between so a waiting command costs almost no CPU.
#include <cstdint>
#include <functional>

class QObject;

namespace kx9 {

enum class WaitEnd {
    Done,      // the condition held
    Expired,   // the time ran out first
    Gone,      // the object the wait was told to watch was destroyed by an event run here
};

// A wait that only the condition or the watched object ends.
inline constexpr uint32_t kWaitForever = UINT32_MAX;

// Runs the event loop until `done` holds (looked at after every batch of
// events; an empty condition never holds), `ms` milliseconds have passed on
// the program's tick, or `watched` (when given) is destroyed. The condition is
// looked at before the clock, so a reply that arrived just in time counts.
WaitEnd WaitEvents(uint32_t ms, const std::function<bool()> &done = {}, const QObject *watched = nullptr);

// A pause of `ms` that keeps the window and the link going; false when
// `watched` was destroyed meanwhile.
bool PauseEvents(uint32_t ms, const QObject *watched = nullptr);

// How many waits (WaitEvents, PauseEvents) are running up the stack. No new
// action starts meanwhile.
int ActiveWaits();

// How long the loop may sleep between two looks at the clock when no event
// arrives (10 ms). The fuzz harnesses, whose clock jumps, set 0.
void SetWaitWakeMs(int ms);

// Test hook, called as every wait starts (tests throw from it to end an
// action from inside one of its waits). Empty restores none.
void SetWaitStartHook(std::function<void()> hook);

} // namespace kx9
