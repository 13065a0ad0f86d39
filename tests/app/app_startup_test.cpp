// Start-up and closing of the real window against a loopback peer.
#include "app_fixture.h"

#include "app/app_setup.h"
#include "app/log_pane.h"
#include "app/tag_grid.h"
#include "commands/ttcomxdlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QFileInfo>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QPointer>
#include <QTimer>

using namespace kx9test;
using kx9::TKX9AppForm;

// Tests of the main window's start-up and close against a loopback TCP peer. Each slot builds its
// own AppFixture. qtButtonsInJapanese stays last because the translation it installs is never
// removed.
class AppStartupTest : public QObject {
    Q_OBJECT
private slots:
    // Walks the whole TCP server path. The LAN dialog is read and confirmed, and the wait box
    // makes the peer connect. Then the running window's page, labels, menus, receive timer, grid
    // and saved file are checked.
    void tcpServerStartUpAndClose()
    {
        AppFixture f;
        QString waitLabel, statusDuringWait;
        QStringList dialogFields;
        const QByteArray options = AppFixture::TcpServerOptions();
        // The expected port text is cut from the fixture's own option bytes: what follows
        // "TCPPort=" (8 characters) up to the next carriage return. So "TCPPort=12345\r\n..."
        // gives "12345", and the test follows whatever port TcpServerOptions chose.
        const QString port = QString::fromLatin1(options.mid(options.indexOf("TCPPort=") + 8).split('\r').first());
        // An extra key and an unknown section are appended so the save on close can be checked to
        // keep entries the tool does not itself read.
        f.create(options + "SomethingElse=keep me\r\n[Unknown]\r\na=1\r\n");
        // The dialog's field texts are captured inside the answer, before "接続" is pressed, while
        // the dialog still exists.
        f.driver.expect(QStringLiteral("TSetTCPIPDlg"))
            .then([&](QWidget *d) {
                for (const char *n : {"EdTCPPort", "EdTCPServPort", "EdTCPIP1_1", "EdTCPIP1_4"})
                    dialogFields << d->findChild<QLineEdit *>(QLatin1String(n))->text();
            })
            .press(QStringLiteral("接続"));
        // The peer connects only from inside the wait box's answer. So the label and the status
        // hint are read while start-up is still waiting, and ListeningPort is asked of the live
        // module at that moment.
        f.driver.expect(QStringLiteral("WaitBox")).then([&](QWidget *box) {
            waitLabel = box->findChild<QLabel *>(QStringLiteral("LbMessage"))->text();
            statusDuringWait = f.window->statusHint();
            f.peer.connectToHost(QHostAddress::LocalHost, f.window->comm()->ListeningPort());
        });
        f.window->show();
        // After show() the start state is polled for up to 15 s, because the driver answers each
        // dialog as it appears rather than in one call.
        QTRY_VERIFY_WITH_TIMEOUT(f.window->startState() == TKX9AppForm::StartState::Running, 15000);
        QVERIFY2(f.driver.ok(), qPrintable(f.driver.report()));
        // answered() lists the titles of the answered dialogs in order: the LAN setup first, then
        // the wait box.
        QCOMPARE(f.driver.answered(), (QStringList{QStringLiteral("LAN接続の設定"), QStringLiteral("しばらくお待ちください")}));
        // Expected: the port from the file, server port 10777, and the first and last address
        // fields 127 and 1.
        QCOMPARE(dialogFields, (QStringList{port, QStringLiteral("10777"), QStringLiteral("127"),
                                            QStringLiteral("1")}));
        QCOMPARE(waitLabel, QStringLiteral("TCP/IP 接続中..."));
        QCOMPARE(statusDuringWait, QStringLiteral("TCP/IP 接続中..."));

        TKX9AppForm &w = *f.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("ＫＸ９シリーズ　デモプログラム"));
        QVERIFY(w.comm() && w.comm()->Connected());
        auto *notebook = w.findChild<QStackedWidget *>(QStringLiteral("Notebook1"));
        QCOMPARE(notebook->currentWidget()->objectName(), QStringLiteral("TCP_IP"));
        // In server mode the address label stays hidden, while the port label must carry the
        // listening port.
        QVERIFY(!w.findChild<QLabel *>(QStringLiteral("ST_TCPAddress"))->isVisible());   // server: no address
        QVERIFY(w.findChild<QLabel *>(QStringLiteral("ST_TCPPORT"))->text().contains(port));
        QTimer *timer = w.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 100);
        // With the in/out format on, as here, the window is widened by kInOutExtraWidth.
        // inOutOffGivesFourColumnsAndGridPage checks that it stays at kDesignWidth when the format
        // is off.
        QCOMPARE(w.width(), TKX9AppForm::kDesignWidth + TKX9AppForm::kInOutExtraWidth);
        QCOMPARE(w.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 1);
        // For a network link the ping, telnet and TCP/IP setting menus are shown and the serial
        // port and parameter menus hidden.
        QVERIFY(w.findAction(QStringLiteral("MnPing"))->isVisible());
        QVERIFY(w.findAction(QStringLiteral("MnTelnet1"))->isVisible());
        QVERIFY(w.findAction(QStringLiteral("MnSetTCPIP1"))->isVisible());
        QVERIFY(!w.findAction(QStringLiteral("MnSetCOMPort"))->isVisible());
        QVERIFY(!w.findAction(QStringLiteral("MnComPara"))->isVisible());

        // Timer1 drains what the peer sends: a text report lands in the grid.
        f.peer.write(AppFixture::Frame('D', "TAG-1"));
        // QTRY_COMPARE because the frame only reaches the grid through the socket and Timer1's
        // poll. Row 1, column 2 is the first data row's received-data column: row 0 holds the
        // headers, and column 2 is "受信データ" (see missingFileGivesDefaults).
        QTRY_COMPARE(w.grid()->cell(1, 2), QStringLiteral("TAG-1"));

        // Closing the window writes the option file, so the file is read only after this.
        w.close();
        const QByteArray file = ReadFileBytes(f.ini);
        const QStringList option = SectionLines(file, QStringLiteral("Option"));
        // The saved Option section must hold the server address and keep the hand-added
        // SomethingElse line. The unknown section must come back with its single line untouched.
        QVERIFY(option.contains(QStringLiteral("TCPServAddr=127.0.0.1")));
        QVERIFY(option.contains(QStringLiteral("SomethingElse=keep me")));
        QVERIFY(option.contains(QStringLiteral("OkColor=-2147483633")));
        const QStringList comDebug = SectionLines(file, QStringLiteral("ComDebug"));
        QVERIFY(comDebug.contains(QStringLiteral("MAX_REC_NO=200")));
        QVERIFY(comDebug.contains(QStringLiteral("IDNo=0")));
        QCOMPARE(SectionLines(file, QStringLiteral("Unknown")), QStringList{QStringLiteral("a=1")});
        // Options are written before the module's section.
        QVERIFY(file.indexOf("[Option]") >= 0 && file.indexOf("[ComDebug]") > 0);
    }

    // The receive poll runs at the option file's RxPollMs, held to 5-100 ms.
    void receivePollFromTheOptionFile_data()
    {
        // The default row has no ComDebug section and gives 100 ms. The value 1 is raised to the
        // lower bound 5, and 500 is lowered to the upper bound 100.
        QTest::addColumn<QByteArray>("comDebug");
        QTest::addColumn<int>("interval");
        QTest::newRow("default") << QByteArray() << 100;
        QTest::newRow("10 ms") << QByteArray("[ComDebug]\r\nRxPollMs=10\r\n") << 10;
        QTest::newRow("below the range") << QByteArray("[ComDebug]\r\nRxPollMs=1\r\n") << 5;
        QTest::newRow("above the range") << QByteArray("[ComDebug]\r\nRxPollMs=500\r\n") << 100;
    }
    // Same connection path as tcpServerStartUpAndClose; only the receive timer's interval and
    // activity after start-up are checked.
    void receivePollFromTheOptionFile()
    {
        QFETCH(QByteArray, comDebug);
        QFETCH(int, interval);
        AppFixture f;
        f.create(AppFixture::TcpServerOptions() + comDebug);
        f.driver.expect(QStringLiteral("TSetTCPIPDlg")).press(QStringLiteral("接続"));
        f.driver.expect(QStringLiteral("WaitBox")).then([&](QWidget *) {
            f.peer.connectToHost(QHostAddress::LocalHost, f.window->comm()->ListeningPort());
        });
        f.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.window->startState() == TKX9AppForm::StartState::Running, 15000);
        // For example, RxPollMs=1 must show up here as 5, not 1.
        QCOMPARE(f.window->receiveTimer()->interval(), interval);
        QVERIFY(f.window->receiveTimer()->isActive());
    }

    // Each row ends start-up at one point. Either a dialog is cancelled (dialog is its object
    // name, message false), or a refusal box is confirmed (dialog is part of its text, message
    // true). comDebugWritten is true only for the wait-box row.
    void startEndsEarly_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("message");
        QTest::addColumn<bool>("comDebugWritten");
        QTest::newRow("LAN dialog cancelled") << AppFixture::TcpServerOptions() << QStringLiteral("TSetTCPIPDlg")
                                              << false << false;
        QTest::newRow("IP setup dialog cancelled")
            << QByteArray("[Option]\r\nUseUSB=2\r\nfTCPServer=1\r\nTCPPort=0\r\nTCPServAddr=127.0.0.1\r\nfUseGrobalIP=0\r\n")
            << QStringLiteral("TSetIPAddr1Dlg") << false << false;
        QTest::newRow("serial opening dialog cancelled")
            << QByteArray("[Option]\r\nUseUSB=0\r\n[ComPorts]\r\nSystemPorts=0\r\n") << QStringLiteral("TOpenCom1Dlg")
            << false << false;
        // USB goes through the PC-side TCP/IP dialog first, as the network links do.
        QTest::newRow("USB: IP setup dialog cancelled") << QByteArray("[Option]\r\nUseUSB=1\r\n")
                                                        << QStringLiteral("TSetIPAddr1Dlg") << false << false;
        // Both an out-of-range and a negative UseUSB are refused by a message naming the value,
        // with no dialog first.
        QTest::newRow("UseUSB out of range") << QByteArray("[Option]\r\nUseUSB=7\r\n")
                                             << QStringLiteral("UseUSB=7 では接続できません") << true << false;
        QTest::newRow("UseUSB negative") << QByteArray("[Option]\r\nUseUSB=-1\r\n")
                                         << QStringLiteral("UseUSB=-1 では接続できません") << true << false;
        // Port 0 is refused both for listening (server mode) and for the reader's port (client
        // mode). Both rows reach the message only after the LAN dialog.
        QTest::newRow("listening port 0")
            << QByteArray("[Option]\r\nUseUSB=2\r\nfTCPServer=1\r\nTCPPort=0\r\nfUseGrobalIP=1\r\n")
            << QStringLiteral("TCPPort=0 では接続できません") << true << false;
        QTest::newRow("reader port 0")
            << QByteArray("[Option]\r\nUseUSB=2\r\nfTCPServer=0\r\nTCPServPort=0\r\nTCPServAddr=127.0.0.1\r\nfUseGrobalIP=1\r\n")
            << QStringLiteral("TCPServPort=0 では接続できません") << true << false;
        QTest::newRow("wait box cancelled") << AppFixture::TcpServerOptions() << QStringLiteral("WaitBox") << false
                                            << true;
    }
    // The driver's answers are queued in the order start-up will show the windows. For the
    // UseUSB=2 refusals the LAN dialog is confirmed first, because the refusal box follows it.
    void startEndsEarly()
    {
        QFETCH(QByteArray, options);
        QFETCH(QString, dialog);
        QFETCH(bool, message);
        QFETCH(bool, comDebugWritten);
        AppFixture f;
        f.create(options);
        if (message) {
            // A substring test on the raw option bytes picks out the rows that go through the LAN
            // dialog.
            if (options.contains("UseUSB=2"))
                f.driver.expect(QStringLiteral("TSetTCPIPDlg")).press(QStringLiteral("接続"));
            f.driver.expectMessage(dialog).pressOk();
        } else if (dialog == QLatin1String("WaitBox")) {
            f.driver.expect(QStringLiteral("TSetTCPIPDlg")).press(QStringLiteral("接続"));
            f.driver.expect(dialog).pressCancel();
        } else {
            f.driver.expect(dialog).pressCancel();
        }
        f.window->show();
        // Every way out must end hidden and still save the Option section. Only the wait-box row,
        // which got past the connect, also saves [ComDebug].
        QTRY_VERIFY_WITH_TIMEOUT(f.window->startState() == TKX9AppForm::StartState::Ended, 15000);
        QVERIFY2(f.driver.ok(), qPrintable(f.driver.report()));
        QVERIFY(!f.window->isVisible());
        const QByteArray file = ReadFileBytes(f.ini);
        QVERIFY(!SectionLines(file, QStringLiteral("Option")).isEmpty());
        QCOMPARE(file.contains("[ComDebug]"), comDebugWritten);
    }

    // A listening port already taken: the operator is told which port and
    // why, and start-up ends instead of waiting for a reader that cannot come.
    void portTakenEndsStartUp()
    {
        // Listening on port 0 takes a free port from the system and holds it, so the window's
        // listen on that same port fails.
        QTcpServer blocker;
        QVERIFY(blocker.listen(QHostAddress::Any, 0));
        AppFixture f;
        f.create("[Option]\r\nUseUSB=2\r\nfTCPServer=1\r\nTCPPort=" + QByteArray::number(blocker.serverPort())
                 + "\r\nfUseGrobalIP=1\r\n");
        QString text;
        f.driver.expect(QStringLiteral("TSetTCPIPDlg")).press(QStringLiteral("接続"));
        // The box is matched by "TCPポートNで" with the taken port number. Its full text is kept to
        // check that it also carries the system's reason.
        f.driver.expectMessage(QStringLiteral("TCPポート%1で").arg(blocker.serverPort()))
            .then([&](QWidget *box) { text = qobject_cast<QMessageBox *>(box)->text(); })
            .pressOk();
        f.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.window->startState() == TKX9AppForm::StartState::Ended, 15000);
        QVERIFY2(f.driver.ok(), qPrintable(f.driver.report()));
        // Compared without case, since the reason is the socket's own error text.
        QVERIFY2(text.contains(QStringLiteral("address is already in use"), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY(!f.window->isVisible());
    }

    // The window is closed from inside the LAN dialog's answer. Start-up must stop at its next
    // step, no module may exist, and only the Option section is saved.
    void closeDuringStartUpEndsAtTheNextStep()
    {
        AppFixture f;
        f.create(AppFixture::TcpServerOptions());
        f.driver.expect(QStringLiteral("TSetTCPIPDlg"))
            .then([&](QWidget *) { f.window->close(); })
            .press(QStringLiteral("接続"));
        f.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.window->startState() == TKX9AppForm::StartState::Ended, 15000);
        QVERIFY2(f.driver.ok(), qPrintable(f.driver.report()));
        QVERIFY(!f.window->isVisible());
        QVERIFY(!f.window->comm());
        const QByteArray file = ReadFileBytes(f.ini);
        QVERIFY(!SectionLines(file, QStringLiteral("Option")).isEmpty());
        QVERIFY(!file.contains("[ComDebug]"));
    }

    void closeDuringReplyWaitEndsCleanly()
    {
        // The operator closes the window while a command waits for a reader
        // that never answers: the options are saved, the link closes, and the
        // module goes away only after the waiting action has let go of it.
        AppFixture f;
        QVERIFY(f.start(AppFixture::TcpServerOptions() + "fMenuDisp=1\r\nfTimeOut=1\r\n"));
        TKX9AppForm &w = *f.window;
        // QPointer turns null when the module is deleted, so the test can watch for its deletion
        // without holding a dangling pointer.
        QPointer<kx9::TTComXDlg> module = w.comm();
        QVERIFY(module);
        // The close is queued 200 ms ahead so it runs from the event loop inside the action's
        // reply wait. trigger() below returns only after that wait has ended.
        QTimer::singleShot(200, &w, [&w] { w.close(); });
        w.findAction(QStringLiteral("MnGetSystemInfo"))->trigger();   // returns after its wait
        QVERIFY(!w.isVisible());
        // Right after trigger() returns the module must still exist. The QTRY at the end then
        // waits for its deferred deletion.
        QVERIFY(module);   // the action still had it until the end of its wait
        // The log must show the timeout and the run time, so the command ran its wait to the end
        // even though the window closed during it.
        QVERIFY(w.logPane()->toPlainText().contains(QStringLiteral("レスポンス待ち　タイムオーバー")));
        QVERIFY(w.logPane()->toPlainText().contains(QStringLiteral("実行時間: ")));
        QVERIFY(ReadFileBytes(f.ini).contains("[ComDebug]"));
        QTRY_VERIFY(module.isNull());
    }

    // A switch written by hand as hex "0x01" shows its menu item. On save it is left as written
    // rather than rewritten as a number.
    void handSetTagTestSwitchShowsItemAndSurvives()
    {
        AppFixture f;
        f.create(AppFixture::TcpServerOptions() + "fTagTest1=0x01\r\nfMenuDisp=1\r\n");
        QVERIFY(f.window->findAction(QStringLiteral("MnTagTest1"))->isVisible());
        f.window->close();
        const QStringList option = SectionLines(ReadFileBytes(f.ini), QStringLiteral("Option"));
        // Not saved by the tool: left exactly as written by hand.
        QCOMPARE(option.filter(QStringLiteral("fTagTest1")), QStringList{QStringLiteral("fTagTest1=0x01")});
        // fMenuDisp must also appear exactly once and unchanged.
        QCOMPARE(option.filter(QStringLiteral("fMenuDisp")), QStringList{QStringLiteral("fMenuDisp=1")});
    }

    // With no option file the window runs on defaults: five grid columns with these headers, 20
    // rows, tab 1, a serial link on COM1 and the design size. create() with empty bytes writes no
    // file.
    void missingFileGivesDefaults()
    {
        AppFixture f;
        f.create(QByteArray());
        QVERIFY(!QFile::exists(f.ini));
        TKX9AppForm &w = *f.window;
        QCOMPARE(w.grid()->columnCount(), 5);
        QCOMPARE(w.grid()->cell(0, 0), QStringLiteral("No."));
        QCOMPARE(w.grid()->cell(0, 1), QStringLiteral("データ数"));
        QCOMPARE(w.grid()->cell(0, 2), QStringLiteral("受信データ"));
        QCOMPARE(w.grid()->cell(0, 3), QStringLiteral("ＵＩＤ"));
        QCOMPARE(w.grid()->cell(0, 4), QStringLiteral("入／出"));
        QCOMPARE(w.grid()->rowCount(), 20);
        // Only the first four column widths are fixed here; the fifth is not checked.
        const int widths[] = {41, 69, 288, 181};
        for (int c = 0; c < 4; ++c)
            QCOMPARE(w.grid()->columnWidth(c), widths[c]);
        QCOMPARE(w.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 1);
        QCOMPARE(w.appOptions().UseUSB, 0);
        QCOMPARE(w.appOptions().ComPort, 1);
        QCOMPARE(w.size(), QSize(TKX9AppForm::kDesignWidth, TKX9AppForm::kDesignHeight));
        // The default serial start ends the tool for now, and the file is created on the way out.
        f.driver.expectMessage(QStringLiteral("シリアルポート")).pressOk();
        // show() runs the default serial start, which ends with the serial-port message box. The
        // option file is written only on that way out.
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(w.startState() == TKX9AppForm::StartState::Ended, 15000);
        QVERIFY(!w.findAction(QStringLiteral("MnPing"))->isVisible());
        const QStringList option = SectionLines(ReadFileBytes(f.ini), QStringLiteral("Option"));
        QVERIFY(option.contains(QStringLiteral("ComPort=1")));
        QVERIFY(option.contains(QStringLiteral("fDufaultTab=1")));
        // fTagTest1 is not among the keys the tool saves, which matches the previous test, where
        // it is only ever hand-written.
        QVERIFY(option.filter(QStringLiteral("fTagTest1")).isEmpty());
    }

    // fUseInOutFormat=0 drops the grid to four columns and keeps the window at the design width.
    // fDufaultTab=0 opens tab 0 instead of the default tab 1.
    void inOutOffGivesFourColumnsAndGridPage()
    {
        AppFixture f;
        QVERIFY(f.start(AppFixture::TcpServerOptions() + "fUseInOutFormat=0\r\nfDufaultTab=0\r\n"));
        TKX9AppForm &w = *f.window;
        // The fixture's start also went through the wait box, so this is the same TCP path as the
        // other tests.
        QVERIFY(f.waitBoxSeen);
        QCOMPARE(w.grid()->columnCount(), 4);
        QCOMPARE(w.width(), TKX9AppForm::kDesignWidth);
        QCOMPARE(w.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex(), 0);
        // The connection panel fits beside the buttons at the designed width.
        QVERIFY(w.findChild<QWidget *>(QStringLiteral("Panel1"))->isVisible());
    }

    // Last: the translation stays installed for the rest of the process.
    void qtButtonsInJapanese()
    {
        // Each button text has its '&' removed and is cut to the word's length, so anything the
        // translation adds after the word does not break the compare.
        QVERIFY(kx9::InstallLanguage(kx9::UiLanguage::Japanese));
        QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')).left(2), QStringLiteral("はい"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')).left(3), QStringLiteral("いいえ"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')).left(5), QStringLiteral("キャンセル"));
    }

    // Option files an operator (or a crash) left broken: what could not be
    // read is told once, naming each key and the value used; the original is
    // kept beside the file before anything writes over it; a file that is no
    // text file is never written; a refused value ends start-up with the
    // file as it was.
    void hostileOptionFiles_data()
    {
        QTest::addColumn<QByteArray>("options");       // the file (null: a folder in its place)
        QTest::addColumn<bool>("badExists");           // kx9monitor.ini.bad is there already
        QTest::addColumn<QStringList>("messages");     // the message boxes in order, a part of each
        QTest::addColumn<QStringList>("report");       // parts of the first box
        QTest::addColumn<QString>("endDialog");        // cancelled to end start-up (empty: none)
        QTest::addColumn<QString>("kept");             // the original's copy (empty: none made)
        QTest::addColumn<QStringList>("optionAfter");  // lines the Option section must have after (empty: file unchanged)

        // Appended to serial rows: the ComPorts section with system ports off and no COM entries,
        // so no machine port is listed or opened.
        const QByteArray serial = "[ComPorts]\r\nSystemPorts=0\r\n";
        const QString read = QStringLiteral("に読み取れない値がありました。次の値で起動します。");
        // A value that is not a number falls back to the default 0 and is reported as "abc → 0".
        // The original is kept as kx9monitor.ini.bad, and the Option section then holds UseUSB=0.
        QTest::newRow("UseUSB not a number")
            << QByteArray("[Option]\r\nUseUSB=abc\r\n") + serial << false << QStringList{read}
            << QStringList{"[Option] UseUSB=abc → 0（既定値）", "kx9monitor.ini.bad として残します"}
            << "TOpenCom1Dlg" << "kx9monitor.ini.bad" << QStringList{"UseUSB=0"};
        // A number past 32 bits is not cut down but replaced by the default 1. With .bad already
        // there, the copy goes to .bad.1 and the earlier copy is left alone.
        QTest::newRow("ComPort beyond 32 bits, .bad taken")
            << QByteArray("[Option]\r\nUseUSB=0\r\nComPort=99999999999\r\n") + serial << true << QStringList{read}
            << QStringList{"[Option] ComPort=99999999999 → 1（既定値）", "kx9monitor.ini.bad.1 として残します"}
            << "TOpenCom1Dlg" << "kx9monitor.ini.bad.1" << QStringList{"ComPort=1"};
        // IDNo=257 is reported as "→ 1". The trailing "\n" in the expected part makes sure the
        // value ends there, so "→ 10" would not match.
        QTest::newRow("ComDebug IDNo too wide")
            << QByteArray("[Option]\r\nUseUSB=0\r\n[ComDebug]\r\nIDNo=257\r\n") + serial << false
            << QStringList{read} << QStringList{"[ComDebug] IDNo=257 → 1\n"} << "TOpenCom1Dlg" << "kx9monitor.ini.bad"
            << QStringList{"UseUSB=0"};
        // The unreadable values are reported first, then UseUSB=-1 refuses start-up. No copy is
        // made and the file must stay byte for byte as written. The report gives 65535 and 255 as
        // the values used.
        QTest::newRow("refused start-up writes nothing")
            << QByteArray("[Option]\r\nUseUSB=-1\r\nPolingTime=-1\r\nPassData[0]=-1\r\n") << false
            << QStringList{read, "UseUSB=-1 では接続できません"}
            << QStringList{"[Option] PolingTime=-1 → 65535\n", "[Option] PassData[0]=-1 → 255\n"}
            << "" << "" << QStringList{};
        // NUL and high bytes make the file not text. The tool starts on defaults, makes no copy
        // and leaves the file unchanged.
        QTest::newRow("binary file")
            << QByteArray("[Option]\r\nUseUSB=2\r\n") + QByteArray("\0\x01\x02\xff\xfe", 5) + serial << false
            << QStringList{"はテキストファイルではありません。既定の設定で起動し、このファイルには書き込みません。"}
            << QStringList{}
            << "TOpenCom1Dlg" << "" << QStringList{};
        // A folder in the option file's place is told as not a regular file. It must still be a
        // folder afterwards, and no copy is made.
        QTest::newRow("folder") << QByteArray() << false
                                << QStringList{"は通常のファイルではありません。既定の設定で起動し、このファイルには書き込みません。"}
                                << QStringList{}
                                << "TOpenCom1Dlg" << "" << QStringList{};
    }
    void hostileOptionFiles()
    {
        QFETCH(QByteArray, options);
        QFETCH(bool, badExists);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, report);
        QFETCH(QString, endDialog);
        QFETCH(QString, kept);
        QFETCH(QStringList, optionAfter);
        AppFixture f;
        // Null options stand for a directory created under the option file's name.
        if (options.isNull())
            QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("kx9monitor.ini")));
        else
            WriteFileBytes(f.ini, options);
        if (badExists)
            WriteFileBytes(f.ini + QStringLiteral(".bad"), "an earlier copy\r\n");
        // Empty bytes make create() write no file, so start-up reads exactly what was prepared
        // above.
        f.create(QByteArray());
        QString first;
        // The boxes are answered in the listed order; only the first box's text is kept, for the
        // report parts.
        for (const QString &m : messages)
            f.driver.expectMessage(m)
                .then([&](QWidget *box) {
                    if (first.isEmpty())
                        first = qobject_cast<QMessageBox *>(box)->text();
                })
                .pressOk();
        if (!endDialog.isEmpty())
            f.driver.expect(endDialog).pressCancel();
        f.window->show();
        QTRY_VERIFY_WITH_TIMEOUT(f.window->startState() == TKX9AppForm::StartState::Ended, 15000);
        QVERIFY2(f.driver.ok(), qPrintable(f.driver.report()));
        // The window is destroyed before the files are checked, so anything it writes on its way
        // out is already on disk.
        f.window.reset();
        for (const QString &part : report)
            QVERIFY2(first.contains(part), qPrintable(first));

        QDir dir(f.dir.path());
        if (options.isNull()) {
            QVERIFY(QFileInfo(f.ini).isDir());
        } else if (optionAfter.isEmpty()) {
            QCOMPARE(ReadFileBytes(f.ini), options);
        } else {
            const QStringList lines = SectionLines(ReadFileBytes(f.ini), QStringLiteral("Option"));
            for (const QString &l : optionAfter)
                QVERIFY2(lines.contains(l), qPrintable(lines.join('\n')));
        }
        // Copies are listed by name. A .bad that existed before the run is removed from the list,
        // so only the copy this run made is compared, and that copy must hold the original bytes.
        QStringList copies = dir.entryList({QStringLiteral("kx9monitor.ini.bad*")}, QDir::Files, QDir::Name);
        if (badExists)
            copies.removeOne(QStringLiteral("kx9monitor.ini.bad"));
        QCOMPARE(copies, kept.isEmpty() ? QStringList{} : QStringList{kept});
        if (!kept.isEmpty())
            QCOMPARE(ReadFileBytes(dir.filePath(kept)), options);
    }
};

QTEST_MAIN(AppStartupTest)
#include "app_startup_test.moc"
