// The network board settings and the LAN module speed operation, end to end:
// the real communication module connected to kx9sim's data port and the
// monitor's Telnet link to the simulator's LAN console, both on a loopback
// address of the test's own; the dialogs driven as an operator would.
#include "app/app_setup.h"
#include "dialog_driver.h"
#include "net_fixture.h"
#include "net/lan_module.h"
#include "net/net_actions.h"
#include "net/network_board_dialog.h"
#include "net/tcp_link_values.h"

#include <QMessageBox>
#include <QTest>

using namespace kx9;
using kx9test::DialogDriver;

namespace {

// Log marker written after a completed write and save; kSetNg is the marker for a failed run. Both
// use full-width spaces as the program prints them.
const QString kSetOk = QStringLiteral("------------- 設定　OK! -----------------");
const QString kSetNg = QStringLiteral("///////////// 設定　NG! /////////////////");

// The lines the console received after the password, as the simulator logged them.
QStringList consoleLines(const SimProcess &sim)
{
    // Every "TELNET RX " log line carries hex bytes separated by spaces. They are joined into one
    // byte stream of what the console received.
    QByteArray in;
    for (const QByteArray &line : sim.frameLog().split('\n')) {
        // at + 10 skips the ten characters of "TELNET RX ", and the spaces are removed so fromHex
        // sees plain hex digits.
        const int at = line.indexOf("TELNET RX ");
        if (at >= 0)
            in += QByteArray::fromHex(line.mid(at + 10).replace(' ', ""));
    }
    // A stream such as "QZV\r\n\r\nmadr\r\n" splits into "QZV", "", "madr", "". The trailing empty
    // piece is dropped, which gives the three lines the tests compare.
    QStringList lines = QString::fromLatin1(in).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The settings lines (key=value and save) among them.
QStringList writes(const SimProcess &sim)
{
    // Queries such as "madr" contain no '=', so only assignments and the final save are kept.
    QStringList out;
    for (const QString &l : consoleLines(sim)) {
        if (l.contains(QLatin1Char('=')) || l == QLatin1String("save"))
            out << l;
    }
    return out;
}

// The eleven read results in the order the settings are read, from the MAC address to timr. Tests
// compare prefixes of this list to see how far the reads got.
const QStringList kReads = {"MACアドレス　OK!!", "IPアドレス　OK!!",     "Port値　OK!!",   "IPアドレス(接続先)　OK!!",
                            "Port値(接続先)　OK!!", "マスク長　OK!!", "自動接続　OK!!", "通信スピード(RS232C)　OK!!",
                            "送信タイミング　OK!!", "Keep　OK!!",     "timr　OK!!"};

} // namespace

class NetworkBoardTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The macro fills address with a loopback address for this test only. The simulator is
        // bound to it, so its console port does not meet other tests running in parallel.
        KX9_OWN_CONSOLE_ADDRESS(address);
        sim = std::make_unique<SimProcess>();
        QVERIFY2(kx9test::StartLanSim(*sim, address), qPrintable(sim->errorString()));
        QCOMPARE(sim->control("lan set madr=0a-1b-2c-3d-4e-5f l_ip=127.0.0.9 l_pt=10777 f_ip=127.0.0.10 f_pt=3335 "
                              "mask=24 conn=0 bps=16 timv=20 keep=1 timr=5"),
                 QStringLiteral("OK"));
        host = std::make_unique<kx9test::NetHost>(address, sim->listenPort());
        QVERIFY(host->module->Connected());
        driver = std::make_unique<DialogDriver>();
        // Reads and writes may show the wait box at any time, so it is tolerated without a script.
        driver->tolerate(QStringLiteral("WaitBox"));
    }
    void cleanup()
    {
        // Released in reverse order of creation, so the host and its module go before the
        // simulator process they are connected to.
        driver.reset();
        host.reset();
        sim.reset();
    }

    // Every setting read into its box, edited, written back in order and saved.
    void readEditWrite()
    {
        // Attaching the actions is what lets a trigger of MnTelnet1 start the network board
        // settings.
        AttachNetActions(*host);
        bool roleFixed = false;
        // The first dialog comes up in check mode: the role group is disabled (recorded in
        // roleFixed) and the address is the module's.
        driver->expect(QStringLiteral("TSetTCPIPDlg"))
            .then([&](QWidget *d) { roleFixed = !d->findChild<QWidget *>(QStringLiteral("RadioGroup1"))->isEnabled(); })
            .expectShown(QStringLiteral("EdTCPIP1_1"), QStringLiteral("127"))
            .press(QStringLiteral("設定"));
        // The read values are checked box by box. Then the own port becomes 4001, the TX timing 30
        // and Keep 0 before 設定 is pressed.
        driver->expect(QStringLiteral("TParaSet1Dlg"))
            .expectShown(QStringLiteral("EdMacAdr01"), QStringLiteral("0A"))
            .expectShown(QStringLiteral("EdMacAdr3"), QStringLiteral("5F"))
            .expectShown(QStringLiteral("EdTCPIP1_4"), QStringLiteral("9"))
            .expectShown(QStringLiteral("EdPort1"), QStringLiteral("10777"))
            .expectShown(QStringLiteral("EdTCPIP2_4"), QStringLiteral("10"))
            .expectShown(QStringLiteral("EdPort2"), QStringLiteral("3335"))
            .expectShown(QStringLiteral("Edmask"), QStringLiteral("24"))
            .expectShown(QStringLiteral("CBAutoConnect"), QStringLiteral("0"))
            .expectShown(QStringLiteral("ComboBox1"), QStringLiteral("19.2kbps [1]"))
            .expectShown(QStringLiteral("EdTxTiming"), QStringLiteral("20"))
            .expectShown(QStringLiteral("RGKeep"), QStringLiteral("1"))
            .expectShown(QStringLiteral("EdChkTimer"), QStringLiteral("5"))
            .setText(QStringLiteral("EdPort1"), QStringLiteral("4001"))
            .setText(QStringLiteral("EdTxTiming"), QStringLiteral("30"))
            .setIndex(QStringLiteral("RGKeep"), 0)
            .press(QStringLiteral("設定"));
        // The current size of the host's log marks where this run begins, so older lines are
        // ignored.
        const int from = host->all.size();
        host->findAction(QStringLiteral("MnTelnet1"))->trigger();
        QVERIFY2(driver->ok(), qPrintable(driver->report()));
        QVERIFY(roleFixed);

        const QStringList lines = host->linesSince(from);
        // Result lines end in a full-width space followed by OK!! or NG!!. The first eleven are
        // the reads. The rest are the writes, which include no MAC address or auto connect entry
        // and end with SAVE.
        QStringList results = lines.filter(QRegularExpression(QStringLiteral("　(OK|NG)!!$")));
        QCOMPARE(results.mid(0, kReads.size()), kReads);
        // Auto connect is not ticked: nothing is sent for it.
        QCOMPARE(results.mid(kReads.size()),
                 (QStringList{"IPアドレス　OK!!", "Port値　OK!!", "IPアドレス(接続先)　OK!!", "Port値(接続先)　OK!!",
                              "マスク長　OK!!", "通信スピード(RS232C)　OK!!", "送信タイミング　OK!!", "Keep　OK!!",
                              "timr　OK!!", "SAVE　OK!!"}));
        QVERIFY(lines.contains(kSetOk));
        // Unchanged settings such as l_ip and f_ip are written too, in the fixed order ending with
        // save. Only l_pt, timv and keep carry the edits.
        QCOMPARE(writes(*sim), (QStringList{"l_ip=127.0.0.9", "l_pt=4001", "f_ip=127.0.0.10", "f_pt=3335", "mask=24",
                                            "bps=16", "timv=30", "keep=0", "timr=5", "save"}));
        // The console session begins with "QZV", an empty line and then the madr query.
        QCOMPARE(consoleLines(*sim).mid(0, 3), (QStringList{"QZV", "", "madr"}));
        // The simulator's stored settings show the edits, and its saves counter proves that save
        // went through once.
        QCOMPARE(sim->control("get lan"), QStringLiteral("OK l_ip=127.0.0.9 l_pt=4001 f_ip=127.0.0.10 f_pt=3335 mask=24 "
                                                         "conn=0 bps=16 timv=30 keep=0 timr=5"));
        QCOMPARE(sim->control("lan saves"), QStringLiteral("OK 1"));
        // The console is closed and the data connection is back.
        QTRY_COMPARE(sim->control("lan sessions"), QStringLiteral("OK 0"));
        QVERIFY(host->module->Connected());
        // The probe sends a ROM version query and waits for its ACK, which shows that the data
        // link carries traffic again.
        QVERIFY(host->probe());
    }

    // Ticking auto connect sends conn=1 between mask= and bps=.
    void autoConnectTicked()
    {
        // kept receives the settings the run ends with; here it must report auto connect ticked
        // and the own port unchanged at 10777.
        LanModuleSettings kept;
        driver->expect(QStringLiteral("TSetTCPIPDlg")).press(QStringLiteral("設定"));
        driver->expect(QStringLiteral("TParaSet1Dlg")).setChecked(QStringLiteral("CBAutoConnect"), true).press(QStringLiteral("設定"));
        NetworkBoardSettings(*host, kept);
        QVERIFY2(driver->ok(), qPrintable(driver->report()));
        // In the write list, entries 0 to 3 are l_ip, l_pt, f_ip and f_pt, so entries 4 to 6 show
        // conn=1 between mask= and bps=.
        QCOMPARE(writes(*sim).mid(4, 3), (QStringList{"mask=24", "conn=1", "bps=16"}));
        QVERIFY(kept.autoConnect);
        QCOMPARE(kept.ownPort, 10777);
    }

    void failedWriteStopsTheSequence()
    {
        // The simulator is told to refuse the l_pt= write; all reads still succeed.
        QCOMPARE(sim->control("lan ng l_pt="), QStringLiteral("OK"));
        LanModuleSettings kept;
        driver->expect(QStringLiteral("TSetTCPIPDlg")).press(QStringLiteral("設定"));
        driver->expect(QStringLiteral("TParaSet1Dlg")).press(QStringLiteral("設定"));
        const int from = host->all.size();
        NetworkBoardSettings(*host, kept);
        QVERIFY2(driver->ok(), qPrintable(driver->report()));
        const QStringList lines = host->linesSince(from);
        // After the eleven reads only two results follow: the IP write OK and the Port write NG.
        // Nothing after the refusal is attempted, and no save is made.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("!!$"))).mid(kReads.size()),
                 (QStringList{"IPアドレス　OK!!", "Port値　NG!!"}));
        // The only line containing 設定 followed by a full-width space is the NG marker, so no OK
        // marker was logged.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("設定　"))), QStringList{kSetNg});
        QCOMPARE(writes(*sim), (QStringList{"l_ip=127.0.0.9", "l_pt=10777"}));
        QCOMPARE(sim->control("lan saves"), QStringLiteral("OK 0"));
        // A failed write still ends with the data connection restored.
        QVERIFY(host->module->Connected());
    }

    // In English the operator sees English dialogs and log lines, while the
    // console gets exactly the text it gets from the Japanese tool.
    void englishKeepsTheConsoleText()
    {
        QCOMPARE(sim->control("lan ng l_pt="), QStringLiteral("OK"));
        // English is switched on before the dialogs are queued, so the buttons are pressed by
        // their English label "Set".
        QVERIFY(InstallLanguage(UiLanguage::English));
        LanModuleSettings kept;
        QString title;
        driver->expect(QStringLiteral("TSetTCPIPDlg")).press(QStringLiteral("Set"));
        driver->expect(QStringLiteral("TParaSet1Dlg"))
            .then([&title](QWidget *d) { title = d->windowTitle(); })
            .press(QStringLiteral("Set"));
        const int from = host->all.size();
        NetworkBoardSettings(*host, kept);
        // Japanese is restored before the checks, so a failing check cannot leave later tests in
        // English.
        InstallLanguage(UiLanguage::Japanese);
        QVERIFY2(driver->ok(), qPrintable(driver->report()));
        QCOMPARE(title, QStringLiteral("Network Board Settings"));
        const QStringList lines = host->linesSince(from);
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("!!$"))),
                 (QStringList{"MAC address OK!!", "IP address OK!!", "Port OK!!", "IP address (destination) OK!!",
                              "Port (destination) OK!!", "Mask length OK!!", "Auto connect OK!!",
                              "Baud rate (RS-232C) OK!!", "TX timing OK!!", "Keep OK!!", "timr OK!!",
                              "IP address OK!!", "Port NG!!"}));
        QVERIFY(lines.contains(QStringLiteral("///////////// Settings NG! /////////////////")));
        // No log line may contain characters from the CJK or full-width ranges, so no Japanese
        // text leaks into the English log.
        for (const QString &l : lines)
            QVERIFY2(!l.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"))), qPrintable(l));
        // The console still receives the same query and write lines as in Japanese, including the
        // refused l_pt=10777.
        QCOMPARE(consoleLines(*sim).mid(0, 3), (QStringList{"QZV", "", "madr"}));
        QCOMPARE(writes(*sim), (QStringList{"l_ip=127.0.0.9", "l_pt=10777"}));
    }

    // A setting that cannot be read stops the reads; before anything is
    // written the operator is told which settings were not read and chooses.
    void failedReadAsksFirst_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("failedRead");
        QTest::addColumn<int>("choice");            // QMessageBox button, or Cancel then the dialog's Cancel
        QTest::addColumn<QStringList>("written");
        const QStringList unreadFrom = {"IPアドレス(接続先)", "Port値(接続先)", "マスク長", "自動接続",
                                        "通信スピード(RS232C)", "送信タイミング", "Keep", "timr"};
        QTest::newRow("NG: write all and save") << "lan ng f_ip" << "IPアドレス(接続先)　NG!!" << int(QMessageBox::Yes)
                                                 << QStringList{"l_ip=127.0.0.9", "l_pt=10777", "f_ip=0.0.0.0", "f_pt=0",
                                                                "mask=24", "conn=1", "bps=16", "timv=0", "keep=0",
                                                                "timr=0", "save"};
        // With No, only the settings read before the failure (l_ip and l_pt) are written, followed
        // by save.
        QTest::newRow("NG: only what was read") << "lan ng f_ip" << "IPアドレス(接続先)　NG!!" << int(QMessageBox::No)
                                                 << QStringList{"l_ip=127.0.0.9", "l_pt=10777", "save"};
        // Cancel returns to the settings dialog, whose Cancel ends the run with nothing written
        // and no save.
        QTest::newRow("NG: back, then cancel") << "lan ng f_ip" << "IPアドレス(接続先)　NG!!"
                                                << int(QMessageBox::Cancel) << QStringList{};
        // The mask answer "24bit" holds no plain number, so the mask read fails after the four
        // address and port reads.
        QTest::newRow("no number") << "lan answer mask 24bit" << "マスク長　NG!!" << int(QMessageBox::No)
                                   << QStringList{"l_ip=127.0.0.9", "l_pt=10777", "f_ip=127.0.0.10", "f_pt=3335", "save"};
        // conn was read as 0: auto connect is not ticked and nothing goes out for it.
        QTest::newRow("number the box cannot show") << "lan answer keep 2" << "Keep　NG!!" << int(QMessageBox::No)
                                                    << QStringList{"l_ip=127.0.0.9", "l_pt=10777", "f_ip=127.0.0.10",
                                                                   "f_pt=3335", "mask=24", "bps=16", "timv=20", "save"};
        // Nothing writable was read: the choice is all or nothing.
        QTest::newRow("address that does not parse")
            << "lan answer l_ip 127.0.0" << "IPアドレス　NG!!" << int(QMessageBox::Yes)
            << QStringList{"l_ip=0.0.0.0", "l_pt=0", "f_ip=0.0.0.0", "f_pt=0", "mask=24", "conn=1", "bps=16",
                           "timv=0", "keep=0", "timr=0", "save"};
    }
    void failedReadAsksFirst()
    {
        QFETCH(QString, fault);
        QFETCH(QString, failedRead);
        QFETCH(int, choice);
        QFETCH(QStringList, written);
        // The fault must be set before NetworkBoardSettings starts reading.
        QCOMPARE(sim->control(fault), QStringLiteral("OK"));
        LanModuleSettings kept;
        QString question;
        driver->expect(QStringLiteral("TSetTCPIPDlg")).press(QStringLiteral("設定"));
        driver->expect(QStringLiteral("TParaSet1Dlg")).press(QStringLiteral("設定"));
        // The question's text is saved for the checks below, and the row's choice is pressed as a
        // standard button.
        driver->expectMessage(QStringLiteral("読み込めませんでした"))
            .then([&](QWidget *box) { question = static_cast<QMessageBox *>(box)->text(); })
            .pressStandard(QDialogButtonBox::StandardButton(choice));
        // On Cancel the settings dialog appears a second time; again() lets the same name be
        // expected twice.
        if (choice == QMessageBox::Cancel)
            driver->expect(QStringLiteral("TParaSet1Dlg")).again().press(QStringLiteral("キャンセル"));
        const int from = host->all.size();
        NetworkBoardSettings(*host, kept);
        QVERIFY2(driver->ok(), qPrintable(driver->report()));
        const QStringList results = host->linesSince(from).filter(QRegularExpression(QStringLiteral("!!$")));
        // The position of the failing read within the results; every result before it must match
        // the same prefix of kReads.
        const int failed = int(results.indexOf(failedRead));
        QVERIFY2(failed >= 0, qPrintable(results.join('\n')));
        QCOMPARE(results.mid(0, failed), kReads.mid(0, failed));
        // The question names every setting not read, and only those.
        const QString name = failedRead.section(QStringLiteral("　"), 0, 0);
        // Each unread setting is listed on its own line after two spaces. timr is always among
        // them, since every row fails before the last read.
        QVERIFY2(question.contains(QStringLiteral("  ") + name + QLatin1Char('\n')), qPrintable(question));
        QVERIFY(question.contains(QStringLiteral("  timr\n")));
        // With failed above 1, Port値 at index 2 was read and must not be listed. The trailing
        // newline keeps "Port値(接続先)" from matching.
        if (failed > 1)
            QVERIFY(!question.contains(QStringLiteral("  Port値\n")));
        // The 「いいえ」 choice is offered only when something writable was read. In the l_ip row
        // failed is 1 and the question omits it.
        QCOMPARE(question.contains(QStringLiteral("「いいえ」")), failed > 1);
        QCOMPARE(writes(*sim), written);
        // Save comes last in any non-empty write list, so the saves counter is 1 exactly when
        // something was written.
        QCOMPARE(sim->control("lan saves"), written.isEmpty() ? QStringLiteral("OK 0") : QStringLiteral("OK 1"));
        QVERIFY(host->module->Connected());
    }

    // The module hangs up while the dialog is open: nothing is written.
    void droppedConsole()
    {
        LanModuleSettings kept;
        driver->expect(QStringLiteral("TSetTCPIPDlg")).press(QStringLiteral("設定"));
        // While the settings dialog is open, the simulator drops the console session. The script
        // waits until the host logs the disconnect before pressing 設定.
        driver->expect(QStringLiteral("TParaSet1Dlg"))
            .then([&](QWidget *) {
                QCOMPARE(sim->control("lan drop"), QStringLiteral("OK 1"));
                QTRY_VERIFY(host->all.contains(QStringLiteral("Telnet Disconnect")));
            })
            .press(QStringLiteral("設定"));
        const int from = host->all.size();
        NetworkBoardSettings(*host, kept);
        QVERIFY2(driver->ok(), qPrintable(driver->report()));
        const QStringList lines = host->linesSince(from);
        const int dropped = int(lines.indexOf(QStringLiteral("接続が切断されました")));
        // The disconnect must be logged after at least one other line, and the NG marker must
        // follow directly after it.
        QVERIFY2(dropped > 0, qPrintable(lines.join('\n')));
        QCOMPARE(lines.value(dropped + 1), kSetNg);
        QVERIFY(writes(*sim).isEmpty());
        QVERIFY(host->module->Connected());
    }

    // The check-mode dialog names another module: that module is configured,
    // not the one of the options.
    void configuresTheConfirmedModule()
    {
        // A second simulator on another loopback address with MAC ending 55 shows which module the
        // read reached.
        const QString other = kx9test::OwnLoopbackAddress();
        SimProcess second;
        QVERIFY2(kx9test::StartLanSim(second, other), qPrintable(second.errorString()));
        QCOMPARE(second.control("lan set madr=00-11-22-33-44-55"), QStringLiteral("OK"));
        const QStringList parts = other.split(QLatin1Char('.'));
        LanModuleSettings kept;
        auto &dlg = driver->expect(QStringLiteral("TSetTCPIPDlg"));
        for (int i = 0; i < 4; ++i)
            dlg.setText(QStringLiteral("EdTCPIP1_%1").arg(i + 1), parts[i]);
        dlg.setText(QStringLiteral("EdTCPServPort"), QString::number(second.listenPort())).press(QStringLiteral("設定"));
        driver->expect(QStringLiteral("TParaSet1Dlg"))
            .expectShown(QStringLiteral("EdMacAdr3"), QStringLiteral("55"))
            .press(QStringLiteral("キャンセル"));
        NetworkBoardSettings(*host, kept);
        QVERIFY2(driver->ok(), qPrintable(driver->report()));
        // The module of the options got no console traffic; only the second simulator saw the QZV
        // session.
        QVERIFY(consoleLines(*sim).isEmpty());
        QCOMPARE(consoleLines(second).mid(0, 3), (QStringList{"QZV", "", "madr"}));
    }

    // LanModuleSetSpeed: what it reads, sends and logs.
    // The monitor as the TCP/IP server, the reader connected to it: the read
    // makes the monitor the module's client on the module's own port (the
    // reader's module accepts there while it also connects out), reaches the
    // console of that reader, writes nothing, and the data connection comes
    // back with the monitor as the client.
    void readInTheServerRole()
    {
        QString reader;
        KX9_OWN_CONSOLE_ADDRESS(reader);
        const quint16 serverPort = kx9test::FreeLoopbackPort();
        SimProcess connecting;
        QVERIFY2(kx9test::StartLanSim(connecting, reader, {"--connect", QStringLiteral("127.0.0.1:%1").arg(serverPort)}),
                 qPrintable(connecting.errorString()));
        QCOMPARE(connecting.control("lan set madr=00-11-22-33-44-55 l_ip=127.0.0.9 l_pt=10777 f_ip=127.0.0.1 "
                                    "f_pt=3335 mask=24 conn=1 bps=16 timv=20 keep=1 timr=5"),
                 QStringLiteral("OK"));
        // The link is closed before the values change, so ReconnectTcp uses the new values. The
        // fields follow the order of fTCPServer, TCPPort, TCPServPort and TCPServAddr: server
        // mode, listening on serverPort, with the reader's address and data port.
        host->module->LinkClose();
        SetTcpValuesOf(*host->module, {1, serverPort, int(connecting.listenPort()), reader});
        host->module->ReconnectTcp();
        // Polls the simulator's log until its outgoing connection to the monitor is made, then
        // until the module reports connected.
        QTRY_VERIFY(connecting.frameLog().contains("LINK connected to 127.0.0.1:" + QByteArray::number(serverPort)));
        QTRY_VERIFY(host->module->Connected());

        bool roleFixed = false;
        // The dialog is in check mode and names the reader: the last octet of its address and its
        // listen port.
        driver->expect(QStringLiteral("TSetTCPIPDlg"))
            .then([&](QWidget *d) { roleFixed = !d->findChild<QWidget *>(QStringLiteral("RadioGroup1"))->isEnabled(); })
            .expectShown(QStringLiteral("EdTCPIP1_4"), reader.section(QLatin1Char('.'), 3, 3))
            .expectShown(QStringLiteral("EdTCPServPort"), QString::number(connecting.listenPort()))
            .press(QStringLiteral("設定"));
        // The values come from the connecting simulator (MAC ending 55, conn=1 ticked). Cancel
        // keeps anything from being written.
        driver->expect(QStringLiteral("TParaSet1Dlg"))
            .expectShown(QStringLiteral("EdMacAdr3"), QStringLiteral("55"))
            .expectShown(QStringLiteral("EdPort1"), QStringLiteral("10777"))
            .expectShown(QStringLiteral("CBAutoConnect"), QStringLiteral("1"))
            .expectShown(QStringLiteral("EdChkTimer"), QStringLiteral("5"))
            .press(QStringLiteral("キャンセル"));
        LanModuleSettings kept;
        const int from = host->all.size();
        NetworkBoardSettings(*host, kept);
        QVERIFY2(driver->ok(), qPrintable(driver->report()));
        QVERIFY(roleFixed);
        const QStringList lines = host->linesSince(from);
        // All eleven reads succeed, and the first simulator's console is never touched.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("　(OK|NG)!!$"))), kReads);
        QCOMPARE(consoleLines(connecting).mid(0, 3), (QStringList{"QZV", "", "madr"}));
        QVERIFY(consoleLines(*sim).isEmpty());
        QVERIFY(writes(connecting).isEmpty());
        QCOMPARE(connecting.control("lan saves"), QStringLiteral("OK 0"));
        QTRY_COMPARE(connecting.control("lan sessions"), QStringLiteral("OK 0"));

        QTRY_VERIFY(host->module->Connected());
        // After the read the module is back with server mode 0, as the client. The probe must
        // reach the connecting simulator, which shows up as a larger count of frames it received.
        QCOMPARE(TcpValuesOf(*host->module).serverMode, 0);
        const int before = int(connecting.receivedFrames().size());
        QVERIFY(host->probe());
        QVERIFY(int(connecting.receivedFrames().size()) > before);
    }

    void setSpeed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<int>("bps");
        // In these rows code 0, 1 and 2 go with bps 15, 16 and 17. The simulator starts at 16, so
        // code 1 needs only the Get and nothing is written.
        QTest::newRow("already right") << "" << 1 << true << QStringList{"Get 通信スピード(RS232C)　OK!!"}
                                       << QStringList{} << 16;
        QTest::newRow("changed and saved")
            << "" << 2 << true
            << QStringList{"Get 通信スピード(RS232C)　OK!!", "Set 通信スピード(RS232C)　OK!!", "SAVE　OK!!"}
            << QStringList{"bps=17", "save"} << 17;
        // If the query is refused the run stops after Get, with no write and bps left at 16.
        QTest::newRow("query answered NG") << "lan ng bps" << 0 << false
                                           << QStringList{"Get 通信スピード(RS232C)　NG!!"} << QStringList{} << 16;
        // The bps=15 write is sent and refused, so the stored value stays 16 and no save follows.
        QTest::newRow("setting refused") << "lan ng bps=" << 0 << false
                                         << QStringList{"Get 通信スピード(RS232C)　OK!!", "Set 通信スピード(RS232C)　NG!!"}
                                         << QStringList{"bps=15"} << 16;
        // The write is accepted and stored as 15, but the refused save makes the whole call return
        // false.
        QTest::newRow("save refused")
            << "lan ng save" << 0 << false
            << QStringList{"Get 通信スピード(RS232C)　OK!!", "Set 通信スピード(RS232C)　OK!!", "SAVE　NG!!"}
            << QStringList{"bps=15", "save"} << 15;
    }
    void setSpeed()
    {
        QFETCH(QString, fault);
        QFETCH(int, code);
        QFETCH(bool, result);
        QFETCH(QStringList, logged);
        QFETCH(QStringList, written);
        QFETCH(int, bps);
        if (!fault.isEmpty())
            QCOMPARE(sim->control(fault), QStringLiteral("OK"));
        QStringList app;
        kx9test::MemoryLog pane;
        // Result lines go to app through the callback, while the Telnet traffic is logged into
        // pane.
        QCOMPARE(LanModuleSetSpeed(&pane, 1, address, code, [&](const QString &l) { app << l; }), result);
        QCOMPARE(app, logged);
        QCOMPARE(writes(*sim), written);
        // The answer to "get lan" is "OK l_ip=… l_pt=… f_ip=… f_pt=… mask=… conn=… bps=…", so the
        // space-separated field 7 is the bps setting.
        QCOMPARE(sim->control("get lan").section(' ', 7, 7), QStringLiteral("bps=%1").arg(bps));
        // The link of its own is gone again.
        QTRY_COMPARE(sim->control("lan sessions"), QStringLiteral("OK 0"));
        // The speed operation opens a console link of its own and closes it again, so the pane's
        // last line is the disconnect.
        QCOMPARE(pane.lines.last(), QStringLiteral("Telnet Disconnect"));
    }

private:
    QString address;
    // The simulator, the host and the driver are created in init and reset in cleanup, so each
    // test starts with a fresh simulator on its own address.
    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<kx9test::NetHost> host;
    std::unique_ptr<DialogDriver> driver;
};

QTEST_MAIN(NetworkBoardTest)
#include "network_board_test.moc"
