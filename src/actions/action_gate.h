#pragma once
// How every action of the program starts: menu items, toolbar buttons,
// pop-up items, panel buttons. One rule for all of them: an action starts only
// when no other action runs and no wait is active (the waits run the event
// loop, so a pick or a timer could otherwise start a second command inside a
// first one's reply wait and take its reply). A refused start does nothing at
// all: nothing is sent and a checkable control goes back to how it was.
#include <QString>

#include <functional>

class QAction;

namespace kx9 {

class ActionHost;

class ActionGate {
public:
    using Log = std::function<void(const QString &line)>;

    // Runs `body` as an action when CanStart(); false, with nothing run,
    // otherwise. An exception thrown inside ends the action: the scopes it
    // opened give back the window and the log on the way out, and `log` gets
    // one line naming `what` and the failure.
    static bool Run(const QString &what, const std::function<void()> &body, const Log &log);

    // Wires `action` to run `body` through the gate, logging to the host. A
    // refused pick of a checkable action puts it back: alone it gets its old
    // check state; in an exclusive group the item that was checked before is
    // checked again.
    static void Attach(QAction *action, std::function<void()> body, ActionHost &host);
    static void Attach(QAction *action, std::function<void()> body, Log log);
};

} // namespace kx9
