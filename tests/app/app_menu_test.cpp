// The main menu: names, the profile, the feature switches, the idle rule,
// command-mode gating, the toolbar and the pop-up menu.
#include "app_fixture.h"

#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace kx9test;
using kx9::TKX9AppForm;

namespace {

// Lets the event loop go idle for a moment (a real loop, so it blocks and idles).
void runIdle(int ms = 50)
{
    // The loop is a real one, so timers and idle-time work of the window run while the test waits;
    // nothing is polled.
    QEventLoop loop;
    // The timer's context is the loop itself, so the quit lands in this loop and exec returns
    // after about `ms` milliseconds (50 by default).
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// True only when the named action exists and is visible; a missing action counts as not shown, so
// checks for hidden items also test findAction to catch a misspelled name.
bool shown(TKX9AppForm &w, const QString &name)
{
    QAction *a = w.findAction(name);
    return a && a->isVisible();
}

} // namespace

// Each slot builds its own AppFixture, so option files and window state never carry from one test
// to the next; only the two runtime tests call start(), the rest stop after create().
class AppMenuTest : public QObject {
    Q_OBJECT
private slots:
    void menuNamesCaptionsAndShortcuts()
    {
        // create() only writes the options and builds the window; no peer connects and no start-up
        // dialog is answered.
        AppFixture f;
        f.create(AppFixture::TcpServerOptions());
        TKX9AppForm &w = *f.window;
        // Every named menu item is unique, so an action finds exactly its item.
        QSet<QString> seen;
        // findChildren walks the whole object tree, so actions inside submenus and the toolbar are
        // covered too, not only the menu bar.
        const QList<QAction *> all = w.findChildren<QAction *>();
        for (QAction *a : all) {
            // Separators and unnamed actions are skipped: only named items can be looked up by
            // findAction, so only they must be unique.
            if (a->objectName().isEmpty() || a->isSeparator())
                continue;
            QVERIFY2(!seen.contains(a->objectName()), qPrintable(a->objectName()));
            seen.insert(a->objectName());
        }
        const QList<QAction *> top = w.menuBar()->actions();
        QStringList captions;
        for (QAction *a : top)
            captions << a->text();
        // The order matters as well as the text: QCOMPARE on the lists fails if a top menu moves.
        QCOMPARE(captions, (QStringList{"ファイル(&F)", "コマンド", "汎用コマンド", "ISO15693コマンド", "my-dコマンド",
                                        "カスタムコマンド", "TAG-ITコマンド", "ゲート用コマンド", "W30用コマンド", "設定",
                                        "ヘルプ(&H)"}));
        // Each row is object name, caption and shortcut text; an empty key parses to an empty
        // QKeySequence, so those rows check that the item has no shortcut at all.
        const struct {
            const char *name, *caption, *key;
        } items[] = {
            {"MnInventory1Slot1", "1 Slot", "Ctrl+F1"},    {"Inventory21", "Inventory2", "Ctrl+F2"},
            {"MnReadSingleBlock", "ReadSingleBlock", "Ctrl+F4"}, {"MnWrietDSFID", "WrietDSFID", "Ctrl+F9"},
            {"MnGetMBlockSecSt", "GetMBlockSecSt", "Ctrl+F11"}, {"MnDataWrite", "データ書き込み...", "Ctrl+W"},
            {"MnSelRy", "アンテナの選択...", "Ctrl+Alt+A"}, {"MnSetPara3", "R/Wのパラメータ設定...", "Ctrl+Alt+P"},
            {"MnClear1", "クリア", "F9"}, {"MnSetCmd1", "コマンドモード", "F5"}, {"MnSetAuto1", "オートスキャン", "F6"},
            {"MnSetInv1", "連続インベントリ", "F8"}, {"MnCopy1", "Copy", ""}, {"N14", "コマンドダイアログの実行...", ""},
            {"MnLEDBuz1", "LED&&BUZ", ""}, {"MnAbout", "バージョン情報(&A)...", ""},
        };
        for (const auto &it : items) {
            // A missing action fails here with its name as the message, before the caption check
            // could dereference null.
            QAction *a = w.findAction(QLatin1String(it.name));
            QVERIFY2(a, it.name);
            // "LED&&BUZ" is compared raw: the doubled ampersand is the stored text of a literal
            // '&', not an access key.
            QCOMPARE(a->text(), QString::fromUtf8(it.caption));
            QCOMPARE(a->shortcut(), QKeySequence(QLatin1String(it.key)));
        }
        // A submenu is found by its name too, and sits where the table puts it.
        QAction *tiLight = w.findAction(QStringLiteral("MnTILight"));
        // The submenu's own QAction carries the name, and its menu() gives the items;
        // MnWrLightPass must be the first of them.
        QVERIFY(tiLight && tiLight->menu());
        QCOMPARE(tiLight->menu()->actions().first()->objectName(), QStringLiteral("MnWrLightPass"));
    }

    void profileWithDefaultOptions()
    {
        AppFixture f;
        f.create(AppFixture::TcpServerOptions());
        TKX9AppForm &w = *f.window;
        // With only the TCP server options, every profile-hidden name must exist and be invisible;
        // a null action fails the same check.
        for (const QString &n : TKX9AppForm::ProfileHiddenNames())
            QVERIFY2(w.findAction(n) && !w.findAction(n)->isVisible(), qPrintable(n));
        QVERIFY(shown(w, QStringLiteral("MnTILight")));
        for (const QString &n : TKX9AppForm::CommandModeGatedNames())
            QVERIFY2(w.findAction(n) && !w.findAction(n)->isEnabled(), qPrintable(n));
        // The mode buttons, the pop-up and the plain menus stay enabled.
        for (const char *n : {"TBtSetCmdMode", "TBtSetATRMD", "MnSetCmd1", "MnClear1", "MnFile", "MnHelp"})
            QVERIFY2(w.findAction(QLatin1String(n))->isEnabled(), n);

        // Command mode on: each gated item that is visible must now be enabled; hidden ones are
        // let through because they are reported as disabled.
        w.ApplyCommandModeGating(true);
        for (const QString &n : TKX9AppForm::CommandModeGatedNames()) {
            QAction *a = w.findAction(n);
            QVERIFY2(!a->isVisible() || a->isEnabled(), qPrintable(n));   // a hidden action reports itself disabled
        }
        QVERIFY(w.findAction(QStringLiteral("MnISO15693"))->isEnabled());
        w.ApplyCommandModeGating(false);
        // Switching command mode off disables the ISO 15693 menu again, so gating works both ways.
        QVERIFY(!w.findAction(QStringLiteral("MnISO15693"))->isEnabled());

        // Applied again (after the R/W parameter dialog left the reader in
        // another mode), the profile disables the command menus even when
        // they were enabled by command mode.
        w.ApplyCommandModeGating(true);
        // The profile is applied after gating turned the menus on, so this checks that the profile
        // wins over an earlier command-mode enable.
        w.ApplyMenuProfile();
        for (const QString &n : TKX9AppForm::CommandModeGatedNames())
            QVERIFY2(!w.findAction(n)->isEnabled(), qPrintable(n));
        QVERIFY(shown(w, QStringLiteral("MnTILight")));
        // MnCommand stays hidden by the profile while MnTILight stays shown, so reapplying the
        // profile does not change visibility.
        QVERIFY(!shown(w, QStringLiteral("MnCommand")));
    }

    void gateMenusStayEnabled()
    {
        AppFixture f;
        // Both switches are needed for the W30 menu; see the "W30 needs the gate switch" row
        // below.
        f.create(AppFixture::TcpServerOptions() + "fGateCmd=1\r\nfW30=1\r\n");
        TKX9AppForm &w = *f.window;
        // These five stay enabled outside command mode, while the five checked after them are
        // gated.
        for (const char *n : {"MnGateCmd", "W301", "MnDispCountDlg", "MnMelodyLEDCmd", "MnW30GCount"})
            QVERIFY2(w.findAction(QLatin1String(n))->isEnabled(), n);
        for (const char *n : {"MnGateMode", "MnSensorState", "MnContTimgRes", "MnW30outinfo", "MnW30ROM1"})
            QVERIFY2(!w.findAction(QLatin1String(n))->isEnabled(), n);
    }

    void menuDispKeepsCommandMenusEnabled()
    {
        AppFixture f;
        // fMenuDisp overrides the gating: the command menus stay enabled through a gating-off call
        // and a profile reapply alike.
        f.create(AppFixture::TcpServerOptions() + "fMenuDisp=1\r\n");
        QVERIFY(f.window->findAction(QStringLiteral("MnISO15693"))->isEnabled());
        f.window->ApplyCommandModeGating(false);
        QVERIFY(f.window->findAction(QStringLiteral("MnSetting"))->isEnabled());
        QVERIFY(f.window->findAction(QStringLiteral("TBtDataWrite"))->isEnabled());
        f.window->ApplyMenuProfile();
        QVERIFY(f.window->findAction(QStringLiteral("MnISO15693"))->isEnabled());
    }

    void switchDependentItems_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // An empty QByteArray adds nothing to the server options, so this row shows the window
        // with no switches set.
        QTest::newRow("defaults") << QByteArray()
                                  << QStringList{"MnSetSpeed", "MnTILight"}
                                  << QStringList{"MnGateCmd", "W301", "ReadLoopPolling1", "Inventory16Slots1",
                                                 "MnCmdOutp", "MnCmdOutpSepa", "MnCommCommand", "MnTagTest1",
                                                 "MnBuzFreq", "MnSetAnci", "MnSetRWIDNUM", "MnW30ReStart",
                                                 "MnLockBlock", "MnLockEAS1"};
        QTest::newRow("gate without W30") << QByteArray("fGateCmd=1\r\n") << QStringList{"MnGateCmd"}
                                          << QStringList{"W301"};
        QTest::newRow("W30 without maintenance") << QByteArray("fGateCmd=1\r\nfW30=1\r\n")
                                                 << QStringList{"MnGateCmd", "W301", "MnW30GCount"}
                                                 << QStringList{"MnW30_Sepa", "MnW30ReStart", "MnW30Bps", "MnW30ProgMode"};
        QTest::newRow("W30 maintenance") << QByteArray("fGateCmd=1\r\nfW30=1\r\nfW30Cmd=1\r\n")
                                         << QStringList{"W301", "MnW30_Sepa", "MnW30ReStart", "MnW30Bps", "MnW30ProgMode"}
                                         << QStringList{"IOBEEPROMCmd"};
        // fW30 and fW30Cmd without fGateCmd show neither gate nor W30 menu: the W30 items depend
        // on the gate switch.
        QTest::newRow("W30 needs the gate switch") << QByteArray("fW30=1\r\nfW30Cmd=1\r\n") << QStringList{}
                                                   << QStringList{"MnGateCmd", "W301"};
        // fVER121=0 is in this row to show that MnSetSpeed needs it; the default row shows
        // MnSetSpeed, so the default does not turn it off.
        QTest::newRow("single switches")
            << QByteArray("fCustomCmd1=1\r\nfUseInv16SlotsCmd=1\r\nfCmdOutpStr=1\r\nfCommComand=1\r\nfSetBuzFreq=1\r\nfVER121=0\r\n")
            << QStringList{"ReadLoopPolling1", "Inventory16Slots1", "MnCmdOutp", "MnCmdOutpSepa", "MnCommCommand",
                           "MnBuzFreq"}
            << QStringList{"MnSetSpeed"};
        QTest::newRow("extended settings") << QByteArray("fDispEXTSet1=1\r\n")
                                           << QStringList{"MnInventoryAFI1", "MnSetBuz", "MnNoReadCmd", "MnSetRetry",
                                                          "MnRDLoop1", "MnSetAnci", "MnSetAFI", "MnAFI1", "MnSetRWIDNUM"}
                                           << QStringList{};
        QTest::newRow("lock commands") << QByteArray("EnabLockBlock=1\r\n")
                                       << QStringList{"MnLockBlock", "MnLockAFI", "MNLockDSFID", "MnLock2Blocks", "MnLockEAS1"}
                                       << QStringList{"MnWrite2Blocks"};
    }
    void switchDependentItems()
    {
        QFETCH(QByteArray, options);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        AppFixture f;
        f.create(AppFixture::TcpServerOptions() + options);
        // Visibility is checked only after the idle rule has run once; checking straight after
        // create() would find MnLock2Blocks still hidden by the profile.
        runIdle();   // MnLock2Blocks is hidden by the profile and comes back with the idle rule
        for (const QString &n : visible)
            QVERIFY2(shown(*f.window, n), qPrintable(n));
        for (const QString &n : hidden)
            QVERIFY2(f.window->findAction(n) && !shown(*f.window, n), qPrintable(n));
    }

    void environmentRowsReappliedInOrder()
    {
        AppFixture f;
        f.create(AppFixture::TcpServerOptions());
        // The options are changed in memory, not in the file, so only ApplyEnvironmentSwitches can
        // bring them into the menus.
        kx9::AppOptions &o = f.window->appOptions();
        o.fVER121 = 1;
        o.fDispEXTSet1 = 0;
        o.fGateCmd = 1;
        f.window->ApplyEnvironmentSwitches();
        // fVER121 shows MnSetAnci first, then the extended-settings row hides it again.
        QVERIFY(!shown(*f.window, QStringLiteral("MnSetAnci")));
        QVERIFY(shown(*f.window, QStringLiteral("MnSetSpeed")));
        QVERIFY(shown(*f.window, QStringLiteral("MnGateCmd")));
    }

    void lockItemsFollowTheOptionAtIdle()
    {
        AppFixture f;
        f.create(AppFixture::TcpServerOptions());
        TKX9AppForm &w = *f.window;
        QVERIFY(!shown(w, QStringLiteral("MnLockAFI")));
        // No apply call follows: the idle rule alone must read EnabLockBlock and update the five
        // lock items, and hide them again when it goes back to 0.
        w.appOptions().EnabLockBlock = 1;
        runIdle();
        for (const char *n : {"MnLockBlock", "MnLockAFI", "MNLockDSFID", "MnLock2Blocks", "MnLockEAS1"})
            QVERIFY2(shown(w, QLatin1String(n)), n);
        w.appOptions().EnabLockBlock = 0;
        runIdle();
        QVERIFY(!shown(w, QStringLiteral("MnLockBlock")));
    }

    void runningWindowShortcutsFollowGating()
    {
        AppFixture f;
        QVERIFY(f.start());
        TKX9AppForm &w = *f.window;
        // Key clicks reach window shortcuts only while the window is active, so the test waits for
        // activation before sending them.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        int reads = 0, clears = 0;
        connect(w.findAction(QStringLiteral("MnReadSingleBlock")), &QAction::triggered, this, [&] { ++reads; });
        connect(w.findAction(QStringLiteral("MnClear1")), &QAction::triggered, this, [&] { ++clears; });
        // Ctrl+F4 is MnReadSingleBlock's shortcut and F9 is MnClear1's, as in the caption table of
        // the first test.
        QTest::keyClick(&w, Qt::Key_F4, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_F9);
        QCOMPARE(reads, 0);   // ISO 15693 menu disabled outside command mode
        QCOMPARE(clears, 1);  // the pop-up's keys always work
        w.ApplyCommandModeGating(true);
        // expect() with no name matches whichever dialog the read opens first; after the count
        // check, waitAllAnswered shows that the Cancel answer was used.
        f.driver.expect().pressCancel();   // whatever the action asks first, the operator cancels
        QTest::keyClick(&w, Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(reads, 1);
        QVERIFY(f.driver.waitAllAnswered(5000));
        QVERIFY2(f.driver.ok(), qPrintable(f.driver.report()));
    }

    void toolbarButtonsAndGesture()
    {
        AppFixture f;
        QVERIFY(f.start());
        TKX9AppForm &w = *f.window;
        auto *bar = w.findChild<QToolBar *>(QStringLiteral("ToolBar1"));
        // The toolbar's fixed height of 30 also sets the spot of the double-clicks below.
        QCOMPARE(bar->height(), 30);
        QAction *cmd = w.findAction(QStringLiteral("TBtSetCmdMode"));
        QAction *autoScan = w.findAction(QStringLiteral("TBtSetATRMD"));
        QAction *inv = w.findAction(QStringLiteral("TBtSetTest1Mode"));
        QCOMPARE(cmd->toolTip(), QStringLiteral("コマンドモードへ"));
        QCOMPARE(w.findAction(QStringLiteral("TBtModeSet"))->toolTip(), QStringLiteral("タグの動作モードの設定"));
        // All mode buttons share one exclusive group, so checking one unchecks the others, as the
        // MnSetInv1 step shows.
        QVERIFY(cmd->actionGroup() && cmd->actionGroup() == inv->actionGroup() && cmd->actionGroup()->isExclusive());
        // The pop-up mode items press their toolbar button.
        int autoRuns = 0;
        connect(autoScan, &QAction::triggered, this, [&] { ++autoRuns; });
        // Triggering the pop-up item must both check TBtSetATRMD and fire its triggered signal
        // once.
        w.findAction(QStringLiteral("MnSetAuto1"))->trigger();
        QVERIFY(autoScan->isChecked());
        QCOMPARE(autoRuns, 1);
        w.findAction(QStringLiteral("MnSetInv1"))->trigger();
        QVERIFY(inv->isChecked() && !autoScan->isChecked());
        // A forwarding button runs its menu item's action.
        w.ApplyCommandModeGating(true);
        int writes = 0;
        connect(w.findAction(QStringLiteral("MnDataWrite")), &QAction::triggered, this, [&] { ++writes; });
        w.findAction(QStringLiteral("TBtDataWrite"))->trigger();
        QCOMPARE(writes, 1);

        // The double-clicks land in the middle of the toolbar with Shift and Ctrl held; the first
        // shows MnEEPROM1 and the second hides it again.
        const QPoint spot(bar->width() / 2, bar->height() / 2);
        const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
        QTest::mouseDClick(bar, Qt::LeftButton, both, spot);
        QVERIFY(shown(w, QStringLiteral("MnEEPROM1")));
        QTest::mouseDClick(bar, Qt::LeftButton, both, spot);
        QVERIFY(!shown(w, QStringLiteral("MnEEPROM1")));
        // Only the end state after these two clicks is checked: a modifier-pair click then a
        // Shift-only click leave MnEEPROM1 hidden.
        QTest::mouseDClick(bar, Qt::LeftButton, both, spot);
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::ShiftModifier, spot);
        QVERIFY(!shown(w, QStringLiteral("MnEEPROM1")));
    }

    void hintsGoToStatusPanel()
    {
        AppFixture f;
        f.create(AppFixture::TcpServerOptions());
        // showStatusText sends a status-tip event to the window; the test reads what the window
        // put in its status panel, not a QStatusBar message.
        f.window->findAction(QStringLiteral("TBtSetConf"))->showStatusText(f.window.get());
        QCOMPARE(f.window->statusHint(), QStringLiteral("動作モードの設定"));
    }

    void aboutBoxFromVersionRecord()
    {
        AppFixture f;
        f.create(AppFixture::TcpServerOptions());
        QString version, product, notice, license;
        // The callback reads the labels while the box is open, before OKButton closes it; the
        // strings must be copied out because the dialog is gone afterwards.
        f.driver.expect(QStringLiteral("TAboutBox"))
            .then([&](QWidget *d) {
                version = d->findChild<QLabel *>(QStringLiteral("Version"))->text();
                product = d->findChild<QLabel *>(QStringLiteral("ProductName"))->text();
                notice = d->findChild<QLabel *>(QStringLiteral("Copyright"))->text();
                // The License label is looked up with a null check, so a missing label leaves
                // `license` empty and the last QCOMPARE fails instead of crashing.
                if (auto *l = d->findChild<QLabel *>(QStringLiteral("License")))
                    license = l->text();
            })
            .press(QStringLiteral("OKButton"));
        f.window->findAction(QStringLiteral("MnAbout"))->trigger();
        QVERIFY2(f.driver.ok(), qPrintable(f.driver.report()));
        QVERIFY(version.startsWith(QStringLiteral("     Version ")));
        // "     Version " is 13 characters, so a longer text means a version number follows the
        // prefix.
        QVERIFY(version.size() > 13);
        QVERIFY(!product.isEmpty());
        QCOMPARE(notice, QStringLiteral("Copyright (C) 2026 the kx9monitor developers"));
        QCOMPARE(license, QStringLiteral("Released under the MIT License (see LICENSE)."));
    }
};

// QTEST_MAIN builds the test program's main, which runs every private slot of AppMenuTest in turn,
// each `_data` slot feeding its test's rows.
QTEST_MAIN(AppMenuTest)
#include "app_menu_test.moc"
