/*
 * Shared plumbing for menu actions: scopes that disable the main window and suspend the log once
 * across nesting, host accessors, item wiring through the action gate, and the send-then-wait step
 * with optional timing stamped into MainState.
 */
#include "actions/action_steps.h"

#include "actions/action_gate.h"
#include "actions/action_host.h"
#include "actions/action_util.h"
#include "commands/ttcomxdlg.h"
#include "link/main_state.h"
#include "link/options.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kx9 {

namespace {

// The texts this file shows.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::ActionSteps)
};

} // namespace

WindowDisabledScope::WindowDisabledScope(QWidget *window) : window_(window)
{
    // Only a window found enabled is disabled and later re-enabled, so a nested scope leaves it as
    // an outer scope set it.
    if (window_ && window_->isEnabled()) {
        window_->setEnabled(false);
        restore_ = true;
    }
}

WindowDisabledScope::~WindowDisabledScope()
{
    if (window_ && restore_)
        window_->setEnabled(true);
}

namespace {
int quietDepth = 0;
}

QuietScope::QuietScope(ActionHost &host) : host_(host), window_(host.hostWindow())
{
    // quietDepth counts live scopes across all hosts: only the first one suspends logging and only
    // the last one to end resumes it.
    if (quietDepth++ == 0)
        host_.SuspendLogging();
}

QuietScope::~QuietScope()
{
    if (--quietDepth == 0)
        host_.ResumeLogging();
}

AppOptions &ActionSteps::opt() { return host_.appOptions(); }
MainState &ActionSteps::st() { return host_.mainState(); }
TTComXDlg *ActionSteps::comm() { return host_.comm(); }
void ActionSteps::log(const QString &text) { host_.AppLog(text); }

QByteArray ActionSteps::blockBytes(const QString &text, int n)
{
    QString note;
    const QByteArray bytes = TextToBlockBytes(text, n, &note);
    if (!note.isEmpty())
        log(note);
    return bytes;
}

void ActionSteps::attachItem(const char *name, std::function<void()> handler, bool needsModule)
{
    ActionGate::Attach(host_.findAction(QLatin1String(name)), [this, handler = std::move(handler), needsModule] {
        // Returning here still counts as a started action for the gate, so a checkable item is not
        // put back.
        if (needsModule && !comm())
            return;
        handler();
    }, host_);
}

void ActionSteps::message(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, Text::tr("エラー"), text, QMessageBox::Ok, host_.hostWindow());
    box.setEnabled(true);   // its owner is disabled while the action runs
    box.exec();
}

bool ActionSteps::sendStep(const std::function<bool(TTComXDlg &)> &send, bool wait, bool timed)
{
    // Timing needs both the caller's request and a non-zero fTimeOut; the two stamps are in days,
    // so their difference goes to FormatExecTime.
    timed = timed && opt().fTimeOut != 0;
    if (timed)
        st().ExecStart = NowAsDays();
    bool ok = false;
    if (TTComXDlg *c = comm()) {
        send(*c);
        // The bool returned by send is not used: the result is WaitAck's, or false when not
        // waiting.
        if (wait)
            ok = c->WaitAck();
    }
    if (timed) {
        st().ExecEnd = NowAsDays();
        log(Text::tr("実行時間: %1").arg(FormatExecTime(st().ExecEnd - st().ExecStart)));
    }
    return ok;
}

} // namespace kx9
