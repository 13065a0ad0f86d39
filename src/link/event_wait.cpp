#include "link/event_wait.h"

#include "link/tick_timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace kx9 {

namespace {
int g_activeWaits = 0;
int g_wakeMs = 10;
std::function<void()> g_startHook;

// Counts one wait for as long as it runs, however it ends.
struct Counted {
    Counted() { ++g_activeWaits; }
    ~Counted() { --g_activeWaits; }
    Counted(const Counted &) = delete;
    Counted &operator=(const Counted &) = delete;
};
} // namespace

int ActiveWaits() { return g_activeWaits; }
void SetWaitWakeMs(int ms) { g_wakeMs = std::max(ms, 0); }
void SetWaitStartHook(std::function<void()> hook) { g_startHook = std::move(hook); }

WaitEnd WaitEvents(uint32_t ms, const std::function<bool()> &done, const QObject *watched)
{
    const Counted counted;
    if (g_startHook)
        g_startHook();
    TickTimer &clock = TickTimer::instance();
    const uint32_t start = clock.Now();
    const QPointer<const QObject> guard(watched);
    const bool watching = watched != nullptr;
    // The wake-up timer only bounds how long the loop may sleep in the event
    // dispatcher, so the clock is looked at even when no event arrives.
    QTimer wake;
    wake.start(g_wakeMs);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (watching && !guard)
            return WaitEnd::Gone;
        if (done && done())
            return WaitEnd::Done;
        if (uint32_t(clock.Now() - start) >= ms)
            return WaitEnd::Expired;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (watching && !guard)
            return WaitEnd::Gone;
    }
}

bool PauseEvents(uint32_t ms, const QObject *watched)
{
    return WaitEvents(ms, {}, watched) != WaitEnd::Gone;
}

} // namespace kx9
