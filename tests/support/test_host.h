#pragma once
// The host the tests put the menu actions and the communication module in,
// in place of the main window:
//
//   LoopbackModule  the real communication module as TCP client of a loopback
//                   port, with the options, state, option-file folder and log
//                   it works with, and the receive timer the main window runs.
//   TestHost        that module in a host window as the main window offers it
//                   to the actions (ActionHost): menu items and toolbar
//                   buttons by objectName, the log switch, and a record of
//                   what the actions asked of the window.
//
// A subsystem's fixture derives from TestHost, adds its own items, opens the
// module and attaches its actions:
//
//   class ConfigHost : public kx9test::TestHost {
//   public:
//       explicit ConfigHost(quint16 simPort)
//       {
//           addItems({"MnSetEEPROM", ...});
//           openModule(simPort);
//           kx9::AttachConfigActions(*this);
//           window.show();
//       }
//   };
#include "actions/action_host.h"
#include "commands/ttcomxdlg.h"
#include "link/main_state.h"
#include "link/options.h"
#include "memory_log.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace kx9test {

class LoopbackModule {
public:
    LoopbackModule();
    ~LoopbackModule();

    // Builds the module as TCP client of `address`:`port`, its option file in
    // `dir`; nothing is opened yet, so its switches can be set first.
    kx9::TTComXDlg &createModule(quint16 port, const QString &address = QStringLiteral("127.0.0.1"));
    // Drains the module's receiver every `ms`, as the main window's receive timer does.
    void startDraining(int ms = 100);
    // createModule, open the link, startDraining: the usual host.
    void openModule(quint16 port, const QString &address = QStringLiteral("127.0.0.1"));
    // Stops the receive timer and ends the module (the link closes).
    void closeModule();

    bool connected() const;
    // Every line the log got since `from` (the pane itself may have been emptied meanwhile).
    QStringList linesSince(int from) const { return all.mid(from); }

    QTemporaryDir dir;
    kx9::AppOptions options;
    kx9::MainState state;
    MemoryLog log;
    QStringList all;   // every line the log got
    std::unique_ptr<kx9::TTComXDlg> module;
    QTimer timer1;
};

class TestHost : public kx9::ActionHost, public LoopbackModule {
public:
    // The window (objectName TKX9AppForm, not shown yet) without items or module.
    TestHost();
    ~TestHost() override;

    // A menu item with this objectName (its text, when none is given).
    QAction *addItem(const QString &name, const QString &text = {});
    void addItems(const QStringList &names);
    // Checkable toolbar buttons of one exclusive group, as the mode buttons are.
    void addModeButtons(const QStringList &names);
    void trigger(const char *item);
    // The tool's own lines (AppLog) since `from`, without the module's frame and decoder lines.
    QStringList appLinesSince(int from) const { return appLines.mid(from); }

    // ---- ActionHost, as the main window does it
    QWidget *hostWindow() override { return &window; }
    kx9::AppOptions &appOptions() override { return options; }
    kx9::MainState &mainState() override { return state; }
    kx9::TTComXDlg *comm() override { return module.get(); }
    void AppLog(const QString &text) override;
    // The module's own transmit and receive lines follow the switch, and a
    // second suspension keeps what the first one saved; every call is counted.
    void SuspendLogging() override;
    void ResumeLogging() override;
    QAction *findAction(const QString &name) override;
    // Recorded with the window and the log switch at that moment.
    void ApplyCommandModeGating(bool commandMode) override;
    void ApplyMenuProfile() override { ++menuProfiles; }

    QWidget window;
    QStringList appLines;   // the lines AppLog wrote
    bool logging = true;
    int suspends = 0, resumes = 0;
    int menuProfiles = 0;
    QList<bool> gating;     // every command-mode gating applied, in order
    QList<bool> windowEnabledAtGating, loggingAtGating;
    int savedTx = 1, savedRx = 1;
};

} // namespace kx9test
