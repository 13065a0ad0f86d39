#pragma once
// What every menu action shares: the host's options, state, module and log,
// the wiring of its menu items through the action gate, and the
// send-then-wait step with its optional execution time.
#include <QPointer>
#include <QWidget>

#include <functional>

class QString;

namespace kx9 {

class ActionHost;
struct AppOptions;
struct MainState;
class TTComXDlg;

// The main window disabled while a sequence runs (so no other command starts
// inside its reply waits), given back on every way out. An inner scope
// leaves a window that an outer one disabled as it found it.
class WindowDisabledScope {
public:
    explicit WindowDisabledScope(QWidget *window);
    ~WindowDisabledScope();
    WindowDisabledScope(const WindowDisabledScope &) = delete;
    WindowDisabledScope &operator=(const WindowDisabledScope &) = delete;

private:
    QPointer<QWidget> window_;
    bool restore_ = false;
};

// The same with the log suspended as well (the quiet multi-command
// sequences); only the outermost of nested scopes resumes it.
class QuietScope {
public:
    explicit QuietScope(ActionHost &host);
    ~QuietScope();
    QuietScope(const QuietScope &) = delete;
    QuietScope &operator=(const QuietScope &) = delete;

private:
    ActionHost &host_;
    WindowDisabledScope window_;
};

class ActionSteps {
protected:
    explicit ActionSteps(ActionHost &host) : host_(host) {}

    AppOptions &opt();
    MainState &st();
    TTComXDlg *comm();
    void log(const QString &text);
    // TextToBlockBytes, with its line in the log when the text had to be cut.
    QByteArray blockBytes(const QString &text, int n);

    // Wires the host's item `name` (if it has one) to `handler` through the
    // action gate. With `needsModule`, nothing runs before the communication
    // module exists.
    void attachItem(const char *name, std::function<void()> handler, bool needsModule = false);
    // A warning box the operator can answer although the window is disabled.
    void message(const QString &text);
    // Sends, waits for the reply when `wait`, and logs the execution time
    // when `timed` and fTimeOut. Returns the wait's outcome (false without a
    // wait or without a module).
    bool sendStep(const std::function<bool(TTComXDlg &)> &send, bool wait, bool timed);

    ActionHost &host_;
};

} // namespace kx9
