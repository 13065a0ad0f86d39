// "環境設定..." on the real main window: the dialog filled from the options,
// its presets, hidden pages and the Shift+Ctrl panel gesture, and what "OK"
// changes at once (menus, the result grid); the module's switches against
// kx9sim over loopback TCP; the language choice for the next start, in the
// option file and in both languages.
#include "../app/app_fixture.h"
#include "rw_fixture.h"

#include "app/app_setup.h"
#include "app/tag_grid.h"
#include "config/environment_actions.h"
#include "config/peripheral_actions.h"
#include "config/reader_param_actions.h"
#include "link/options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using kx9test::AppFixture;
using kx9test::DialogDriver;
using kx9test::ReadFileBytes;
using kx9test::RwHost;
using kx9test::SectionLines;

namespace {

// The nine menu entries that follow the extended switch fDispEXTSet1. The tests below expect all
// of them to be visible when the switch is 1 and hidden when it is 0.
const QStringList kExtendedMenus{"MnInventoryAFI1", "MnSetBuz", "MnNoReadCmd", "MnSetRetry", "MnRDLoop1",
                                 "MnSetAnci", "MnSetAFI", "MnAFI1", "MnSetRWIDNUM"};

// Builds an option file text with the [Option] section and UseUSB=2 first, then the caller's lines
// appended unchanged, so each extra line must end in its own CR LF. For example,
// options("TagBlockSize=0\r\n") gives "[Option]\r\nUseUSB=2\r\nTagBlockSize=0\r\n".
QByteArray options(const QByteArray &extra) { return "[Option]\r\nUseUSB=2\r\n" + extra; }

} // namespace

// A Qt Test class whose private slots are each one test case run by QTEST_MAIN. Each case builds
// its own fixture or simulator, so the only state shared across cases is the installed UI
// language, which languageRowInEnglish sets back to Japanese.
class TestRwEnvironment : public QObject {
    Q_OBJECT
private slots:
    void okWithoutChangesKeepsEveryOption();
    void panelGestureRevealsTheExtendedSwitches();
    void romVersionRowThenTheExtendedRow();
    void inOutFormatDecidesTheGridColumns();
    void presetsAndCancel();
    void blockSizeBelowOneBecomesOne();
    void moduleSwitchesTakeEffect();
    // Supplies the rows for languageForTheNextStart; Qt Test pairs the two by the _data suffix and
    // runs the test once per row.
    void languageForTheNextStart_data();
    void languageForTheNextStart();
    void languageRowInEnglish();

private:
    // Creates the main window from options(extra), then attaches the reader-parameter, peripheral
    // and environment actions. The tests look up menus such as MnGateCmd or MnSetAnci and trigger
    // MnConfig1 only after this.
    void open(AppFixture &fx, const QByteArray &extra)
    {
        fx.create(options(extra));
        kx9::AttachReaderParamActions(*fx.window);
        kx9::AttachPeripheralActions(*fx.window);
        kx9::AttachEnvironmentActions(*fx.window);
    }
    // Fires the "環境設定..." action. The answer for TConfig1Dlg must already be queued on fx.driver,
    // because the tests check the dialog's effects straight after this call returns.
    void trigger(AppFixture &fx) { fx.window->findAction(QStringLiteral("MnConfig1"))->trigger(); }
};

// Every option whose value the dialog can show, the hidden pages and
// controls included, comes back as it was (compared as option files).
void TestRwEnvironment::okWithoutChangesKeepsEveryOption()
{
    AppFixture fx;
    // The values are picked so that controls on hidden pages hold non-default data. For example,
    // EAS_ON_VALUE=64 must show as "40" in IntEdEASON, and InOutMode=0 shows as "0" in
    // RGChannelMode.
    open(fx, "UidFlag=2\r\nReadOptionFlag=1\r\nReadUidFlag=1\r\nWriteOptionFlag=0\r\nWriteUidFlag=2\r\nEnabLockBlock=1\r\n"
             "fInventory2=0\r\nfUseInOutFormat=1\r\nInOutMode=0\r\nfBinaryWrite=1\r\nTagBlockSize=8\r\nfVER121=0\r\n"
             "fGateCmd=1\r\nfW30=1\r\nfDispEXTSet1=1\r\nfInvTxOff=1\r\nfUSESetOption=1\r\nProg15693FLAG=167\r\n"
             "EAS_ON_VALUE=64\r\nEAS_OFF_VALUE=65\r\n");
    // Saving the options to two files, before and after OK, and comparing their bytes checks every
    // field at once, including those the dialog keeps on hidden pages.
    const QString before = fx.dir.filePath(QStringLiteral("before.ini"));
    const QString after = fx.dir.filePath(QStringLiteral("after.ini"));
    QVERIFY(kx9::SaveAppOptions(before, fx.window->appOptions()));
    fx.driver.expect(QStringLiteral("TConfig1Dlg"))
        .expectShown(QStringLiteral("IntEdEASON"), QStringLiteral("40"))
        .expectShown(QStringLiteral("CBProgSetFlag"), QStringLiteral("1"))
        .expectShown(QStringLiteral("RGChannelMode"), QStringLiteral("0"))
        .then([](QWidget *dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("環境設定"));
            auto *tabs = dlg->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
            QStringList shown;
            // Only visible tabs are collected, so the comparison below proves the other pages
            // exist but are hidden.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    shown << tabs->tabText(i);
            QCOMPARE(shown, (QStringList{"動作環境", "デバッグ"}));
            // With fDispEXTSet1=1 and fInvTxOff=1 both extended switches show, while CBProgSetFlag
            // and CBGateCmd stay hidden although their options are set.
            QVERIFY(dlg->findChild<QWidget *>(QStringLiteral("CBProgSetFlag"))->isHidden());
            QVERIFY(dlg->findChild<QWidget *>(QStringLiteral("CBGateCmd"))->isHidden());
            QVERIFY(!dlg->findChild<QWidget *>(QStringLiteral("CBDispEXTSet1"))->isHidden());
            QVERIFY(!dlg->findChild<QWidget *>(QStringLiteral("CBInvTxOff"))->isHidden());
        })
        .pressOk();
    trigger(fx);
    // driver.ok() is false when any expectation inside the queued answer failed; report() carries
    // the reason into the test output.
    QVERIFY2(fx.driver.ok(), qPrintable(fx.driver.report()));
    QVERIFY(kx9::SaveAppOptions(after, fx.window->appOptions()));
    QCOMPARE(ReadFileBytes(after), ReadFileBytes(before));
    // The rows "OK" applies: gate menus with the gate switches, the extended menus.
    QVERIFY(fx.window->findAction(QStringLiteral("MnGateCmd"))->isVisible());
    QVERIFY(fx.window->findAction(QStringLiteral("W301"))->isVisible());
    // With fVER121=0 in the file, MnSetSpeed stays hidden after OK.
    QVERIFY(!fx.window->findAction(QStringLiteral("MnSetSpeed"))->isVisible());
    for (const QString &m : kExtendedMenus)
        QVERIFY2(fx.window->findAction(m)->isVisible(), qPrintable(m));
}

void TestRwEnvironment::panelGestureRevealsTheExtendedSwitches()
{
    AppFixture fx;
    // Both switches off, so all nine extended menus start hidden, as the next loop checks.
    open(fx, "fDispEXTSet1=0\r\nfInvTxOff=0\r\n");
    for (const QString &m : kExtendedMenus)
        QVERIFY2(!fx.window->findAction(m)->isVisible(), qPrintable(m));
    // Reads isHidden of a named child of the dialog; the child must exist, since findChild's
    // result is used without a check.
    const auto hidden = [](QWidget *dlg, const char *name) { return dlg->findChild<QWidget *>(QLatin1String(name))->isHidden(); };
    fx.driver.expect(QStringLiteral("TConfig1Dlg"))
        .then([&](QWidget *dlg) {
            QVERIFY(hidden(dlg, "CBDispEXTSet1") && hidden(dlg, "CBInvTxOff"));
            // The operator turns to the page "デバッグ" first.
            auto *tabs = dlg->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
            // Makes Panel2's parent the current tab so the panel is on screen when the modifier
            // clicks below reach it.
            tabs->setCurrentWidget(dlg->findChild<QWidget *>(QStringLiteral("Panel2"))->parentWidget());
        })
        .click(QStringLiteral("Panel2"), Qt::ShiftModifier | Qt::ControlModifier)
        .then([&](QWidget *dlg) { QVERIFY(!hidden(dlg, "CBDispEXTSet1") && !hidden(dlg, "CBInvTxOff")); })
        .click(QStringLiteral("Panel2"), Qt::ControlModifier)   // not both keys: both hidden again
        .then([&](QWidget *dlg) { QVERIFY(hidden(dlg, "CBDispEXTSet1") && hidden(dlg, "CBInvTxOff")); })
        .click(QStringLiteral("Panel2"), Qt::ShiftModifier | Qt::ControlModifier)
        .setChecked(QStringLiteral("CBDispEXTSet1"), true)
        .pressOk();
    // The whole click sequence is queued first; trigger opens the dialog and the driver plays it
    // through to OK.
    trigger(fx);
    QVERIFY2(fx.driver.ok(), qPrintable(fx.driver.report()));
    // Only CBDispEXTSet1 was ticked after the gesture, so fInvTxOff stays 0 although its box was
    // shown.
    QCOMPARE(fx.window->appOptions().fDispEXTSet1, 1);
    QCOMPARE(fx.window->appOptions().fInvTxOff, 0);
    for (const QString &m : kExtendedMenus)
        QVERIFY2(fx.window->findAction(m)->isVisible(), qPrintable(m));
}

// "アンチコリジョン設定" follows the extended row, which comes after the ROM row.
void TestRwEnvironment::romVersionRowThenTheExtendedRow()
{
    AppFixture fx;
    open(fx, "fVER121=1\r\nfDispEXTSet1=0\r\n");
    // MnSetSpeed is hidden by hand first, so if it is visible afterwards, only the OK applying
    // fVER121=1 can have shown it.
    fx.window->findAction(QStringLiteral("MnSetSpeed"))->setVisible(false);
    fx.driver.expect(QStringLiteral("TConfig1Dlg")).expectShown(QStringLiteral("CBROMVer200"), QStringLiteral("1")).pressOk();
    trigger(fx);
    QVERIFY2(fx.driver.ok(), qPrintable(fx.driver.report()));
    // MnSetAnci stays hidden even though the ROM row has just shown MnSetSpeed, because the
    // extended row with fDispEXTSet1=0 is applied after it.
    QVERIFY(!fx.window->findAction(QStringLiteral("MnSetAnci"))->isVisible());
    QVERIFY(fx.window->findAction(QStringLiteral("MnSetSpeed"))->isVisible());
}

void TestRwEnvironment::inOutFormatDecidesTheGridColumns()
{
    AppFixture fx;
    // The text goes through CP932 because InOutTitle holds Japanese. With fUseInOutFormat=1 the
    // grid opens with five columns.
    open(fx, kx9::EncodeCp932(QStringLiteral("fUseInOutFormat=1\r\nInOutTitle=方向\r\n")));
    QCOMPARE(fx.window->grid()->columnCount(), 5);
    fx.driver.expect(QStringLiteral("TConfig1Dlg"))
        .then([](QWidget *dlg) { QVERIFY(dlg->findChild<QWidget *>(QStringLiteral("RGChannelMode"))->isEnabled()); })
        .setChecked(QStringLiteral("CBUseInOutFormat"), false)
        .then([](QWidget *dlg) { QVERIFY(!dlg->findChild<QWidget *>(QStringLiteral("RGChannelMode"))->isEnabled()); })
        .pressOk();
    trigger(fx);
    // Unticking CBUseInOutFormat disables RGChannelMode in the open dialog at once, and OK drops
    // the grid to four columns.
    QCOMPARE(fx.window->grid()->columnCount(), 4);
    QCOMPARE(fx.window->appOptions().fUseInOutFormat, 0);
    // And back: the fifth column headed by InOutTitle.
    fx.driver.expect(QStringLiteral("TConfig1Dlg"))
        .then([](QWidget *dlg) { QVERIFY(!dlg->findChild<QWidget *>(QStringLiteral("RGChannelMode"))->isEnabled()); })
        .setChecked(QStringLiteral("CBUseInOutFormat"), true)
        .pressOk();
    trigger(fx);
    QVERIFY2(fx.driver.ok(), qPrintable(fx.driver.report()));
    QCOMPARE(fx.window->grid()->columnCount(), 5);
    QCOMPARE(fx.window->grid()->cell(0, 4), QStringLiteral("方向"));
}

void TestRwEnvironment::presetsAndCancel()
{
    AppFixture fx;
    // ReadUidFlag=2 is included to show that the presets leave the UID selections alone.
    open(fx, "ReadOptionFlag=1\r\nWriteOptionFlag=0\r\nReadUidFlag=2\r\n");
    // "キャンセル" after a preset changes nothing.
    fx.driver.expect(QStringLiteral("TConfig1Dlg")).press(QStringLiteral("BtSetTagit"));
    fx.driver.expect(QStringLiteral("TConfig1Dlg")).again().pressCancel();
    trigger(fx);
    // The file's values survive, so the preset is discarded on キャンセル.
    QCOMPARE(fx.window->appOptions().ReadOptionFlag, 1);
    QCOMPARE(fx.window->appOptions().WriteOptionFlag, 0);
    fx.driver.expect(QStringLiteral("TConfig1Dlg")).press(QStringLiteral("BtSetTagit"));
    fx.driver.expect(QStringLiteral("TConfig1Dlg"))
        .again()
        .expectShown(QStringLiteral("RGReadOption"), QStringLiteral("0"))
        .expectShown(QStringLiteral("RGWriteOption"), QStringLiteral("1"))
        .pressOk();
    trigger(fx);
    QCOMPARE(fx.window->appOptions().ReadOptionFlag, 0);
    QCOMPARE(fx.window->appOptions().WriteOptionFlag, 1);
    QCOMPARE(fx.window->appOptions().ReadUidFlag, 2);   // the UID selections are not touched
    // The BtSetICode2 preset leaves both option flags at 0 after OK.
    fx.driver.expect(QStringLiteral("TConfig1Dlg")).press(QStringLiteral("BtSetICode2"));
    fx.driver.expect(QStringLiteral("TConfig1Dlg")).again().pressOk();
    trigger(fx);
    QVERIFY2(fx.driver.ok(), qPrintable(fx.driver.report()));
    QCOMPARE(fx.window->appOptions().ReadOptionFlag, 0);
    QCOMPARE(fx.window->appOptions().WriteOptionFlag, 0);
}

void TestRwEnvironment::blockSizeBelowOneBecomesOne()
{
    AppFixture fx;
    // TagBlockSize=0 is below the minimum, so the dialog shows 1 and OK stores 1.
    open(fx, "TagBlockSize=0\r\n");
    fx.driver.expect(QStringLiteral("TConfig1Dlg")).expectShown(QStringLiteral("EdBlockSize"), QStringLiteral("1")).pressOk();
    trigger(fx);
    QVERIFY2(fx.driver.ok(), qPrintable(fx.driver.report()));
    QCOMPARE(fx.window->appOptions().TagBlockSize, 1);
}

// The module's switches change with "OK": the transmit log goes quiet and the
// next frame carries the new reader ID.
void TestRwEnvironment::moduleSwitchesTakeEffect()
{
    SimProcess sim;
    // Port 0 lets the system choose a free port, which listenPort() reads back for the host.
    QVERIFY2(sim.start({QStringLiteral("--listen"), QStringLiteral("0")}), qPrintable(sim.errorString()));
    RwHost host(sim.listenPort());
    // Waits up to 5 s for the module to connect to the simulator before any dialog is queued.
    QVERIFY(QTest::qWaitFor([&] { return host.connected(); }, 5000));
    DialogDriver driver;
    driver.expect(QStringLiteral("TConfig1Dlg"))
        .expectShown(QStringLiteral("CBfDispTxInfo"), QStringLiteral("1"))
        .expectShown(QStringLiteral("EdRWID"), QStringLiteral("0"))
        .setChecked(QStringLiteral("CBfDispTxInfo"), false)
        .setText(QStringLiteral("EdRWID"), QStringLiteral("3"))
        .pressOk();
    host.trigger("MnConfig1");
    QVERIFY2(driver.ok(), qPrintable(driver.report()));
    // Unticking CBfDispTxInfo turns both the module's LogTx() and its fDispTxInfo to 0, and
    // EdRWID=3 becomes IDNo.
    QCOMPARE(host.module->LogTx(), 0);
    QCOMPARE(host.module->comDebug().fDispTxInfo, 0);
    QCOMPARE(int(host.module->comDebug().IDNo), 3);
    // Records the log length and frame count so that only the lines and frames after OK are
    // checked.
    const int lines = int(host.all.size());
    const int from = int(sim.receivedFrames().size());
    host.trigger("MnGetRomVer");
    QVERIFY(QTest::qWaitFor([&] { return sim.receivedFrames().size() > from; }, 3000));
    // Byte 1 of the first frame sent after OK carries the reader ID, now 3 (the fixed query frames
    // carry 00 there for ID 0).
    QCOMPARE(int(uint8_t(sim.receivedFrames().at(from).at(1))), 3);
    for (const QString &l : host.linesSince(lines))
        QVERIFY2(!l.contains(QStringLiteral("ＲＯＭのバージョン情報")), qPrintable(l));
}

void TestRwEnvironment::languageForTheNextStart_data()
{
    QTest::addColumn<QByteArray>("extra");    // the option file's Language line
    QTest::addColumn<QString>("shown");       // the item the dialog opens with
    QTest::addColumn<int>("choose");          // the item chosen
    QTest::addColumn<QString>("written");     // Language= after "OK" and a close
    // With no Language line the dialog shows 日本語, and choosing index 1 writes "en".
    QTest::newRow("default to English") << QByteArray() << "日本語" << 1 << "en";
    QTest::newRow("English to Japanese") << QByteArray("Language=en\r\n") << "English" << 0 << "ja";
    // "EN" is matched without regard to case and shows as English; keeping English writes "EN"
    // back as it was.
    QTest::newRow("any case") << QByteArray("Language=EN\r\n") << "English" << 1 << "EN";
    // An unknown code shows as 日本語. Keeping index 0 writes "fr" back unchanged, while the next
    // row, choosing index 1, writes "en".
    QTest::newRow("unknown kept") << QByteArray("Language=fr\r\n") << "日本語" << 0 << "fr";
    QTest::newRow("unknown to English") << QByteArray("Language=fr\r\n") << "日本語" << 1 << "en";
}

// The choice goes into the option file with the dialog's other values, and
// only there: the texts of this run stay Japanese. "キャンセル" writes back
// the value the file had.
void TestRwEnvironment::languageForTheNextStart()
{
    QFETCH(QByteArray, extra);
    QFETCH(QString, shown);
    QFETCH(int, choose);
    QFETCH(QString, written);
    // The file's own value: mid(9) drops "Language=" and chopped(2) drops the CR LF, so
    // "Language=fr\r\n" gives "fr". With no line it is "ja".
    const QString before = extra.isEmpty() ? QStringLiteral("ja") : QString::fromLatin1(extra.mid(9).chopped(2));
    // Each row runs twice, first with キャンセル and then with OK, each time on a fresh fixture and
    // option file.
    for (const bool ok : {false, true}) {
        AppFixture fx;
        // fDispEXTSet1=1 is added and then unticked in the dialog, so that OK visibly changes a
        // second value alongside the language.
        open(fx, extra + "fDispEXTSet1=1\r\n");
        auto &answer = fx.driver.expect(QStringLiteral("TConfig1Dlg"))
                           .then([&](QWidget *dlg) {
                               auto *language = dlg->findChild<QComboBox *>(QStringLiteral("CBLanguage"));
                               QVERIFY(language && language->isVisible());
                               QCOMPARE(language->currentText(), shown);
                               QStringList items;
                               for (int i = 0; i < language->count(); ++i)
                                   items << language->itemText(i);
                               QCOMPARE(items, (QStringList{"日本語", "English"}));
                               QStringList captions;
                               for (QLabel *l : dlg->findChildren<QLabel *>())
                                   captions << l->text();
                               QVERIFY2(captions.contains(QStringLiteral("表示言語")), qPrintable(captions.join('|')));
                               QVERIFY2(captions.contains(QStringLiteral("（次回の起動から有効）")),
                                        qPrintable(captions.join('|')));
                           })
                           .setIndex(QStringLiteral("CBLanguage"), choose)
                           .setChecked(QStringLiteral("CBDispEXTSet1"), false);
        if (ok)
            answer.pressOk();
        else
            answer.pressCancel();
        trigger(fx);
        QVERIFY2(fx.driver.ok(), qPrintable(fx.driver.report()));
        // Whatever was chosen, this run stays Japanese, in the installed language and in the menu
        // texts.
        QCOMPARE(kx9::CurrentUiLanguage(), kx9::UiLanguage::Japanese);
        QCOMPARE(fx.window->findAction(QStringLiteral("MnConfig1"))->text(), QStringLiteral("環境設定..."));
        // The other values of the same "OK" reach the file alike.
        QCOMPARE(fx.window->appOptions().fDispEXTSet1, ok ? 0 : 1);
        // Closing the window writes the option file, which is read back just below.
        fx.window->close();
        const QStringList lines = SectionLines(ReadFileBytes(fx.ini), QStringLiteral("Option"));
        // A file that never chose a language keeps its keys as they were.
        if (!ok && extra.isEmpty()) {
            QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^Language="))).isEmpty(), qPrintable(lines.join('|')));
        } else {
            // OK writes the row's expected value; キャンセル writes back the value the file started
            // with.
            const QString line = QStringLiteral("Language=") + (ok ? written : before);
            QVERIFY2(lines.contains(line), qPrintable(QStringLiteral("%1 not in: %2").arg(line, lines.join('|'))));
        }
        QVERIFY(lines.contains(QStringLiteral("fDispEXTSet1=%1").arg(ok ? 0 : 1)));
    }
}

// In English the row reads in English, and each language keeps its own name.
void TestRwEnvironment::languageRowInEnglish()
{
    // English is installed before the fixture so that the window and dialog are built in English.
    // Japanese is put back right after trigger, before any check can return early from the slot.
    QVERIFY(kx9::InstallLanguage(kx9::UiLanguage::English));
    AppFixture fx;
    open(fx, "Language=en\r\n");
    QStringList captions;
    QString current;
    fx.driver.expect(QStringLiteral("TConfig1Dlg"))
        .then([&](QWidget *dlg) {
            // The captions and the current item are captured inside the answer, because the dialog
            // no longer exists once trigger returns.
            for (QLabel *l : dlg->findChildren<QLabel *>())
                captions << l->text();
            current = dlg->findChild<QComboBox *>(QStringLiteral("CBLanguage"))->currentText();
        })
        .pressCancel();
    trigger(fx);
    kx9::InstallLanguage(kx9::UiLanguage::Japanese);
    QVERIFY2(fx.driver.ok(), qPrintable(fx.driver.report()));
    QCOMPARE(current, QStringLiteral("English"));
    QVERIFY2(captions.contains(QStringLiteral("Language")), qPrintable(captions.join('|')));
    QVERIFY2(captions.contains(QStringLiteral("(applies from the next start)")), qPrintable(captions.join('|')));
}

// QTEST_MAIN supplies main() and runs every slot; the .moc include provides the Q_OBJECT code for
// a class declared in this .cpp.
QTEST_MAIN(TestRwEnvironment)
#include "test_rw_environment.moc"
