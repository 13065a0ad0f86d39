/*
 * Stands in for the main window in tests. LoopbackModule builds the real communication module as a
 * TCP client with its option file in a temporary folder, and drives its receiver from timer1.
 * Every log line is also copied into `all`. TestHost puts named actions on a plain QWidget and
 * finds them by objectName. AppLog, the suspend and resume calls, and command-mode gating all go
 * through the `logging` switch or are recorded for the tests to check.
 */
#include "test_host.h"

#include <QAction>
#include <QActionGroup>

namespace kx9test {

LoopbackModule::LoopbackModule()
{
    // The copy in `all` keeps line numbers stable for linesSince even after the pane is cleared.
    log.onAppend = [this](const QString &line) { all.append(line); };
}

// Stops the timer before the module is destroyed.
LoopbackModule::~LoopbackModule() { closeModule(); }

kx9::TTComXDlg &LoopbackModule::createModule(quint16 port, const QString &address)
{
    kx9::LinkConfig cfg;
    cfg.LinkMode = 2;
    cfg.TcpServerMode = 0;
    cfg.TcpRemoteAddress = address;
    cfg.TcpRemotePort = port;
    module = std::make_unique<kx9::TTComXDlg>(cfg, dir.filePath(QStringLiteral("kx9monitor.ini")), options, state,
                                              &log);
    return *module;
}

void LoopbackModule::startDraining(int ms)
{
    // Each call adds another connection, so calling startDraining twice drains the receiver twice
    // on every tick.
    QObject::connect(&timer1, &QTimer::timeout, module.get(), &kx9::CommModule::DrainReceiver);
    timer1.start(ms);
}

void LoopbackModule::openModule(quint16 port, const QString &address)
{
    createModule(port, address).Open();
    startDraining();
}

void LoopbackModule::closeModule()
{
    timer1.stop();
    module.reset();
}

bool LoopbackModule::connected() const { return module && module->Connected(); }

TestHost::TestHost() { window.setObjectName(QStringLiteral("TKX9AppForm")); }

// The module goes before the window and the actions attached to it.
TestHost::~TestHost() { closeModule(); }

QAction *TestHost::addItem(const QString &name, const QString &text)
{
    // The action is parented to the window, so it is deleted with the window.
    auto *a = new QAction(text.isEmpty() ? name : text, &window);
    a->setObjectName(name);
    window.addAction(a);
    return a;
}

void TestHost::addItems(const QStringList &names)
{
    for (const QString &name : names)
        addItem(name);
}

void TestHost::addModeButtons(const QStringList &names)
{
    // The group is owned by the window and is exclusive by default, so checking one button
    // unchecks the others.
    auto *group = new QActionGroup(&window);
    for (const QString &name : names) {
        QAction *a = addItem(name);
        a->setCheckable(true);
        group->addAction(a);
    }
}

void TestHost::trigger(const char *item) { findAction(QLatin1String(item))->trigger(); }

void TestHost::AppLog(const QString &text)
{
    if (!logging)
        return;
    appLines.append(text);
    log.appendLine(text);
}

void TestHost::SuspendLogging()
{
    ++suspends;
    if (!logging)
        return;
    logging = false;
    // With no module nothing is saved, and savedTx and savedRx keep their default of 1, which a
    // later resume applies to any module open by then.
    if (module) {
        savedTx = module->LogTx();
        savedRx = module->LogRx();
        module->setLogTx(0);
        module->setLogRx(0);
    }
}

void TestHost::ResumeLogging()
{
    ++resumes;
    if (logging)
        return;
    logging = true;
    if (module) {
        module->setLogTx(savedTx);
        module->setLogRx(savedRx);
    }
}

QAction *TestHost::findAction(const QString &name)
{
    // The first action with a matching objectName wins; nullptr when no action matches.
    for (QAction *a : window.actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void TestHost::ApplyCommandModeGating(bool commandMode)
{
    // The three lists grow together, one entry per call, so the same index describes the same
    // call.
    gating << commandMode;
    windowEnabledAtGating << window.isEnabled();
    loggingAtGating << logging;
}

} // namespace kx9test
