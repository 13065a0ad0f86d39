#pragma once
// Runs an operator script through the monitor's real menu actions and real
// dialogs. The lines run one after the other from the event loop; the next one
// starts when the monitor is the operator's again: nothing runs, or what runs
// waits on a dialog that opened since it began (modal or not). So a dialog can
// stay open across waits and log checks, be answered again when it reappears,
// and open further dialogs that the following lines answer; a progress box
// shown while a run goes on takes its answer while the run goes on.
//
// A wait box (one that closes by itself) is never answered; the script waits
// behind it as long as the monitor makes progress: a new log line, a new
// dialog, a new text in the box.
#include "script/script_parser.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QAction;
class QTextStream;
class QWidget;

namespace kx9 {

class ScriptRunner : public QObject {
    Q_OBJECT
public:
    static constexpr int kAnswerTimeoutMs = 10000;

    ScriptRunner(ScriptProgram program, QTextStream &out, QTextStream &err, QObject *parent = nullptr);
    ~ScriptRunner() override;

    // Queues the answers at the top of the script for the start-up dialogs and
    // starts watching for modal dialogs. Call before the window starts up.
    void beginStartup();
    // The window is up: run the remaining steps.
    void run(QWidget *mainWindow);
    // The window closed (normally or not); ends the run.
    void windowClosed();

    // Whether the link to the reader is still there (the field check sets
    // it). With it, every check after the first starts only once the link is
    // up, or came back within kLinkGraceMs (a dialog that reconnects the link
    // takes a moment); a link that stays down ends the checks: the rest are
    // reported as not run, and the script goes on after `end-check`, so what
    // follows it (saving the log) still runs.
    static constexpr int kLinkGraceMs = 5000;
    void setLinkProbe(std::function<bool()> linkUp) { linkUp_ = std::move(linkUp); }

    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }

    // Dialogs that close by themselves (the start-up wait box, a port scan's
    // box) carry this dynamic property and are never answered.
    static constexpr const char *kSelfClosingProperty = "kx9SelfClosing";

signals:
    // The outcome is known (a failure may still be closing dialogs).
    void done(int exitCode);
    // The runner has let go of the monitor: the main window was asked to
    // close; the application ends its event loop here.
    void ended(int exitCode);
    // One line of a `check`'s verdict (PASS/FAIL/SKIP ...) or the closing
    // count ("checks: ..."), as printed.
    void checkReported(const QString &line);

private:
    // What the monitor is busy with: a menu action, a button press or a click
    // that has not returned yet, with the dialog that was in front when it began.
    struct Busy {
        QPointer<QWidget> front;
    };
    // A dialog seen open, with the script line that was running when it opened.
    struct Shown {
        QPointer<QWidget> dialog;
        int line = 0;
        // A box shown without blocking takes one answer per showing: pressed,
        // it is on its way out (a progress box goes once its run has wound
        // down), and the lines after it go to the window behind.
        bool answered = false;
    };
    // Where `expect-log` has matched up to in one log page.
    struct LogCursor {
        QPointer<QWidget> page;
        int cursor = 0;   // lines already matched past
        int lines = 0;    // lines seen at the last look
    };

    void poll();
    void watchDialogs();
    void watchProgress();
    int stallLimitMs() const;
    Shown *shownEntry(const QWidget *dialog);
    bool settled() const;
    QWidget *currentDialog() const;
    QWidget *openModal() const;
    QWidget *frontOrWindow() const;   // the dialog in front, else the main window
    int currentLine() const;
    void schedule();
    void startNext();
    void serviceStep();
    void runStep(const ScriptStep &step);
    void answer(ScriptStep step, QWidget *dialog);   // a copy: later lines may run inside the press
    void busyCall(const std::function<void()> &call);
    void completeStep();
    bool refuseOpenModal(int line);
    void fail(int line, const QString &reason);
    void failExpect(int line, const QString &reason);
    void closeCheck();
    void report(const QString &line);
    void leaveCheck(const QString &verdict);
    void startCheck();
    void linkLost();
    void finish(int code);
    bool checkExpectLog();
    QAction *findAction(const QString &name, bool hiddenToo, QString *why) const;
    QWidget *findInWindow(const char *objectName) const;
    bool writeFile(const QString &path, const QString &text, QString *why) const;
    QWidget *mainLogPage() const;
    QList<QWidget *> logPages() const;
    QString logText() const;
    QString gridText() const;

    ScriptProgram program_;
    QTextStream &out_;
    QTextStream &err_;
    QPointer<QWidget> window_;
    mutable QPointer<QWidget> mainLog_;
    QTimer pollTimer_;
    QList<Busy> busy_;                   // innermost last
    QList<Shown> shown_;
    QElapsedTimer sinceProgress_;        // since the last new log line, new dialog or new text in a wait box
    QString progressMark_;
    QSet<QString> seenBehindWaitBox_;    // log lines and wait-box texts seen while the wait box is open
    int next_ = 0;                       // index of the next step to run
    bool startupDone_ = false;           // the window is up: every kind of step may run
    bool scheduled_ = false;             // a step start or action is queued on the event loop
    bool active_ = false;                // `current_` is in progress (waits for something)
    ScriptStep current_;
    QDeadlineTimer stepDeadline_;
    bool finished_ = false;
    bool failing_ = false;
    int exitCode_ = 0;
    QList<LogCursor> logCursors_;
    // The `check` in progress: its name, what it expects, and the log line
    // it began at (a `skip-if-log` looks from there).
    struct CheckState {
        QString name;
        QString expect;
        bool open = false;
        int logMark = 0;
    };
    CheckState check_;
    QString lastCheck_;          // the name of the check that ran last
    bool leftEarly_ = false;     // it failed or was skipped: what it left open is closed first
    static constexpr int kLeftoverMs = 30000;   // for that to close (replies time out meanwhile)
    QDeadlineTimer leftoverDeadline_;
    bool linkGone_ = false;
    std::function<bool()> linkUp_;
    int checksPassed_ = 0;
    int checksFailed_ = 0;
    int checksSkipped_ = 0;
    int checksNotRun_ = 0;
};

} // namespace kx9
