// The "設定" dialogs and a hidden peripheral item as an operator script drives
// them: the real main window started for real (start-up dialog, TCP server,
// kx9sim connecting to it), the real script runner answering the real
// dialogs, with this folder's actions attached as the main window attaches them.
#include "app/main_window.h"
#include "config/environment_actions.h"
#include "config/peripheral_actions.h"
#include "config/reader_param_actions.h"
#include "rw_fixture.h"
#include "script/script_parser.h"
#include "script/script_runner.h"
#include "loopback.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using kx9test::Hex;

// Qt test class whose one slot drives the real main window and script runner end to end.
class TestRwScript : public QObject {
    Q_OBJECT
private slots:
    void scriptSetsParametersRelayAndEnvironment();
};

void TestRwScript::scriptSetsParametersRelayAndEnvironment()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A returned port of 0 means no free loopback port was found, so the test stops there.
    const quint16 port = kx9test::FreeLoopbackPort();
    QVERIFY(port != 0);
    const QString ini = dir.filePath(QStringLiteral("kx9monitor.ini"));
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The monitor's option file, with CR LF line ends: it listens as a TCP server on the
        // chosen loopback port, and fUseInOutFormat starts at 1 so the script's change to 0 can be
        // seen.
        f.write("[Option]\r\nUseUSB=2\r\nfTCPServer=1\r\nTCPPort=" + QByteArray::number(port)
                + "\r\nTCPServAddr=127.0.0.1\r\nfUseGrobalIP=1\r\nfUseInOutFormat=1\r\n");
    }
    // kx9sim is told to connect to the port the monitor will listen on.
    SimProcess sim;
    QVERIFY2(sim.start({"--connect", QStringLiteral("127.0.0.1:%1").arg(port)}), qPrintable(sim.errorString()));

    // The script's first line answers the start-up dialog; after that it sets EdRetryNum=7 and
    // EdAFI=2A in the parameter dialog, changes the relay choice, and clears CBUseInOutFormat.
    const QString text = QStringLiteral("dialog 接続\n"
                                        "menu TBtSetCmdMode\n"
                                        "wait 300\n"
                                        "menu MnSetPara3\n"
                                        "expect-field EdRetryNum=1 CBSelTag1=0\n"
                                        "dialog EdRetryNum=7 EdAFI=2A OK\n"
                                        "expect-log \"SET EEPROM : OK\"\n"
                                        "trigger MnSelRy\n"
                                        "expect-field RadioGroup1=7\n"
                                        "dialog RadioGroup1=2 設定\n"
                                        "menu MnConfig1\n"
                                        "dialog CBUseInOutFormat=0 OK\n"
                                        "wait 300\n"
                                        "quit\n");
    kx9::ScriptParseError error;
    auto program = kx9::ParseScript(text, &error);
    QVERIFY2(program, qPrintable(error.message));
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    kx9::ScriptRunner runner(std::move(*program), out, err);
    // Called before the window is built, because the window's start-up dialog is the script's
    // first step.
    runner.beginStartup();
    auto window = std::make_unique<kx9::TKX9AppForm>(ini);
    kx9::AttachReaderParamActions(*window);
    kx9::AttachPeripheralActions(*window);
    kx9::AttachEnvironmentActions(*window);
    // Once start-up ends, a running window gets the rest of the script; otherwise the runner is
    // told the window closed.
    connect(window.get(), &kx9::TKX9AppForm::startUpFinished, &runner, [&](bool running) {
        if (running)
            runner.run(window.get());
        else
            runner.windowClosed();
    });
    window->show();
    // Gives the run up to 60 seconds; on failure the runner's error text is shown.
    QVERIFY2(QTest::qWaitFor([&] { return runner.finished(); }, 60000), qPrintable(errText));
    QVERIFY2(runner.exitCode() == 0, qPrintable(errText + outText));

    // The first three characters of kx9sim's reply are dropped before the rest is read as hex.
    const QByteArray a1 = QByteArray::fromHex(sim.control(QStringLiteral("get area1")).mid(3).toLatin1());
    QCOMPARE(a1.size(), 40);
    // Byte 22 of area 1 holds the script's EdRetryNum=7, and byte 5 holds EdAFI=2A.
    QCOMPARE(int(uint8_t(a1[22])), 7);
    QCOMPARE(int(uint8_t(a1[5])), 0x2A);
    QVERIFY(sim.receivedFrames().contains(Hex("02 00 4E 03 9F 07 02 03 FE 0D")));
    // Clearing the dialog's check box must reach the window's options, which the ini started at 1.
    QCOMPARE(window->appOptions().fUseInOutFormat, 0);
}

QTEST_MAIN(TestRwScript)
#include "test_rw_script.moc"
