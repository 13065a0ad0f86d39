// The communication module's serial link: end to end against kx9sim on a
// pty, reopening on another port and speed, the open-failure message, a burst
// larger than the receive ring, the serial parameter edit; and the serial
// channel's mapping of ComDebug values and line errors over the fake driver.
#include "fake_serial_backend.h"
#include "link/comm_module.h"
#include "link/commx.h"
#include "link/ini_file.h"
#include "link/main_state.h"
#include "link/serial_channel.h"
#include "link/text_codec.h"
#include "link_test_util.h"
#include "pty_pair.h"
#include "sim_process.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <thread>

using namespace kx9;
using kx9test::PtyPair;

namespace {

const QString kRomQuery = QStringLiteral("ＲＯＭのバージョン情報");

// The label sent with the 'O' command and its data 90 00. The same query is used for the answered
// exchange, the exchange at the wrong speed and the exchange after the reopen, so the simulator's
// frame log can be matched against one frame.
QString openFailure(int n)
{
    // The text the module must emit as the first argument of linkOpenFailed for port n. It is
    // compared exactly, so any change to the module's wording has to be made here too.
    return QStringLiteral("COM%1がオープン出来ません!!\n\n  ポートを及びパラメータ設定を再確認してください。").arg(n);
}

// Records every LinkHost callback so the SerialChannel cases can inspect what the channel
// reported. A failure is stored as message and reason joined by " | ", so one string comparison
// checks both.
class TestHost : public LinkHost {
public:
    void channelReceived(const uint8_t *bytes, int n) override { received.append(reinterpret_cast<const char *>(bytes), n); }
    void channelLog(const QString &line) override { lines << line; }
    void channelConnected(bool up) override { connected = up; }
    void channelOpenFailed(const QString &message, const QString &reason) override { failures << message + " | " + reason; }
    QByteArray received;
    QStringList lines;
    QStringList failures;
    bool connected = false;
};

} // namespace

// Each case starts from fresh options, state and log, and from no ini file (see init), so the COM
// mapping a case writes is the only one the module can see.
class TestLinkSerial : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    AppOptions opts_;
    MainState state_;
    kx9test::MemoryLog log_;

    // The single ini path is handed to CommModule and is also reloaded through IniFile, to check
    // what the module saved.
    QString ini() const { return dir_.filePath("kx9monitor.ini"); }
    // Replaces the whole file, encoded as CP932, which also discards any ComDebug keys saved
    // earlier. It returns false when the file cannot be opened, so the QVERIFY around it fails.
    bool writeIni(const QString &text)
    {
        QFile f(ini());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write(EncodeCp932(text));
        return true;
    }
    std::unique_ptr<CommModule> makeModule(int comPort, int comSpeed = 0)
    {
        LinkConfig cfg;
        cfg.LinkMode = 0;
        cfg.ComPort = comPort;
        cfg.ComSpeed = comSpeed;
        // The module gets the ini path, the options, the state and a pointer to log_, so its log
        // lines land in log_.lines for counting.
        return std::make_unique<CommModule>(cfg, ini(), opts_, state_, &log_);
    }
    // The receive timer of the main window.
    static std::unique_ptr<QTimer> drainEvery100ms(CommModule &m)
    {
        // The lambda holds m by reference, so the module must outlive the timer. In each case the
        // timer is declared after the module and is therefore destroyed first. Dropping the
        // returned timer stops the drains.
        auto t = std::make_unique<QTimer>();
        QObject::connect(t.get(), &QTimer::timeout, &m, [&m] { m.DrainReceiver(); });
        t->start(100);
        return t;
    }
    // The query as it goes out on the wire, hex-formatted below to match the lines of the
    // simulator's frame log.
    static QByteArray romQueryFrame() { return kx9test::WireFrame('O', QByteArray("\x90\x00", 2)); }

private slots:
    void init()
    {
        opts_ = AppOptions{};
        state_ = MainState{};
        log_.lines.clear();
        QFile::remove(ini());
    }

    void answeredEndToEndOverAPtyAndRefusedAtTheWrongSpeed()
    {
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo"}), qPrintable(sim.errorString()));
        QVERIFY(!sim.ptyPath().isEmpty());
        // COM21 is mapped to the simulator's pty path, so opening port 21 opens the simulator.
        QVERIFY(writeIni("[ComPorts]\nCOM21=" + sim.ptyPath() + "\n"));
        auto m = makeModule(21);
        QSignalSpy failed(m.get(), &CommModule::linkOpenFailed);
        m->Open();
        QCOMPARE(failed.size(), 0);
        QVERIFY(m->IsLinkOpen());
        QVERIFY(m->Connected());
        // With ComSpeed left at 0 (the default of makeModule), the port comes up at 19200.
        QCOMPARE(m->SerialPort()->BitRate(), 19200);
        auto timer = drainEvery100ms(*m);

        QVERIFY(m->SendCommand(kRomQuery, 'O', QByteArray("\x90\x00", 2)));
        QVERIFY(m->WaitAck());
        QCOMPARE(m->LastReply().kind(), '0');
        QVERIFY(sim.frameLog().contains("RX " + romQueryFrame().toHex(' ').toUpper()));
        // Exactly one logged receive line that starts with STX 02, then any id byte, then 30, the
        // '0' kind of an ACK.
        QVERIFY(log_.lines.filter(QRegularExpression("^RX:02 [0-9A-F]{2} 30 ")).size() == 1);

        // The speed change as the connection setup does it: the bit rate,
        // then a reopen. The simulated reader stays at 19200 and hears noise.
        m->SetSerialBitRate(9600);
        m->LinkReopen();
        QVERIFY(m->IsLinkOpen());
        QCOMPARE(m->SerialPort()->BitRate(), 9600);
        // Cleared so that the timeout count below covers only the exchange at 9600.
        log_.lines.clear();
        QVERIFY(m->SendCommand(kRomQuery, 'O', QByteArray("\x90\x00", 2)));
        // The simulator logs the frame as heard at the wrong speed and does not answer. The wait
        // therefore ends on its timeout, which is logged exactly once.
        QVERIFY(!m->WaitAck());
        QCOMPARE(log_.count(QStringLiteral("レスポンス待ち　タイムオーバー")), 1);
        QVERIFY(sim.frameLog().contains("RX? speed 9600 != 19200: " + romQueryFrame().toHex(' ').toUpper()));

        m->SetSerialBitRate(19200);
        // Reopening by port number also picks up the rate set just before. No open failure was
        // signalled across all three opens.
        m->LinkReopenOnPort(21);
        QVERIFY(m->SendCommand(kRomQuery, 'O', QByteArray("\x90\x00", 2)));
        QVERIFY(m->WaitAck());
        QCOMPARE(failed.size(), 0);
    }

    void reopenOnAnotherPortAndClose()
    {
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo"}), qPrintable(sim.errorString()));
        PtyPair other;
        QVERIFY(other.ok());
        // COM22 is a bare pty whose other end the test reads and writes directly.
        QVERIFY(writeIni("[ComPorts]\nCOM21=" + sim.ptyPath() + "\nCOM22=" + other.path() + "\n"));
        auto m = makeModule(21);
        m->Open();
        QVERIFY(m->IsLinkOpen());

        m->LinkReopenOnPort(22);
        QVERIFY(m->IsLinkOpen());
        QCOMPARE(m->SerialPortNo(), 22);
        QCOMPARE(m->SerialPort()->PortNo(), 22);
        // On the serial link LinkSend returns 1 here, not the byte count.
        QCOMPARE(m->LinkSend(QByteArray("hello")), 1);
        QCOMPARE(other.read(5, 3000), QByteArray("hello"));
        QVERIFY(other.writeAll("xyz"));
        // Received bytes reach the ring through the event loop, so this polls. Since the reopen
        // the ring starts at index 0, and the head advances to 3.
        QTRY_COMPARE(m->RxHead(), 3);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(m->RxRing()), 3), QByteArray("xyz"));
        m->LinkReopen();
        QCOMPARE(m->RxHead(), 0);   // the reopen dropped the receive state

        m->Close();
        QVERIFY(!m->IsLinkOpen());
        QVERIFY(!m->Connected());
        // After Close, sending is refused with 0.
        QCOMPARE(m->LinkSend(QByteArray("x")), 0);
        // ComDebug is saved beside the mapping, which stays as written.
        IniFile saved;
        QVERIFY(saved.load(ini()));
        // The port saved under ComDebug is the last one opened (22), not the one the module was
        // made with (21).
        QCOMPARE(saved.readInteger("ComDebug", "Port", 0), 22);
        QCOMPARE(saved.readString("ComPorts", "COM22", ""), other.path());
    }

    void openFailureShowsTheMessageForThePort()
    {
        // The mapped device does not exist in the temporary directory, so the open must fail.
        QVERIFY(writeIni("[ComPorts]\nCOM7=" + dir_.filePath("no-such-tty") + "\n"));
        auto m = makeModule(7);
        QSignalSpy failed(m.get(), &CommModule::linkOpenFailed);
        m->Open();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toString(), openFailure(7));
        // The reason names the device path, while the message names only the port number.
        QVERIFY(failed[0][1].toString().contains(dir_.filePath("no-such-tty")));
        QVERIFY(!m->IsLinkOpen());
        QVERIFY(!m->Connected());
        QCOMPARE(m->LinkSend(QByteArray("x")), 0);
        // Once per attempt.
        m->LinkReopen();
        QCOMPARE(failed.size(), 2);
        // Port 12 has no mapping written, yet the message still names COM12 and one more failure
        // is signalled.
        m->LinkReopenOnPort(12);
        QCOMPARE(failed.size(), 3);
        QCOMPARE(failed[2][0].toString(), openFailure(12));
    }

    void aBurstLargerThanTheRingArrivesCompleteAndInOrder()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(writeIni("[ComPorts]\nCOM22=" + pty.path() + "\n"));
        auto m = makeModule(22);
        m->setLogRx(0);
        QStringList texts;
        // Collects each 'D' report's text in arrival order.
        m->SetTextReportDecoder([&](const QByteArray &t) { texts << QString::fromLatin1(t); });
        m->Open();
        QVERIFY(m->IsLinkOpen());
        auto timer = drainEvery100ms(*m);

        // 5500 text reports of 13 bytes: 71,500 bytes, four rings full, as
        // fast as the pty takes them.
        const int count = 5500;
        QByteArray burst;
        for (int i = 0; i < count; ++i)
            burst += kx9test::WireFrame('D', QByteArray::number(i).rightJustified(6, '0'), 1);
        QVERIFY(burst.size() > 64 * 1024);
        bool written = false;
        // Written from another thread because writeAll blocks while the pty buffer is full. The
        // main thread has to keep running the event loop inside QTRY to drain it, or neither side
        // could progress. written is read only after join.
        std::thread writer([&] { written = pty.writeAll(burst); });
        QTRY_VERIFY_WITH_TIMEOUT(texts.size() >= count, 30000);
        writer.join();
        QVERIFY(written);
        QCOMPARE(texts.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(texts[i].toInt(), i);
        // No checksum error line over the whole burst, so no ring byte was overwritten before it
        // was parsed.
        QCOMPARE(log_.count(QStringLiteral("SUM EEROR")), 0);
    }

    void serialParamDialogEditsSavesAndReopens()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(writeIni("[ComPorts]\nCOM22=" + pty.path() + "\n"));
        auto m = makeModule(22);
        m->Open();
        QVERIFY(m->IsLinkOpen());

        SerialLineParams shown;
        int shownPort = 0;
        bool openWhileEditing = true;
        // The editor gets the current line parameters and the port. It edits them in place, and
        // returning true accepts the edit.
        m->SerialParamDialog([&](SerialLineParams &p, int port) {
            shown = p;
            shownPort = port;
            openWhileEditing = m->IsLinkOpen();
            p.BitRate = 38400;
            p.Flow = FlowControl::XonXoff;
            p.StopBits = 2;
            return true;
        });
        QCOMPARE(shownPort, 22);
        QCOMPARE(shown, (SerialLineParams{19200, 8, 0, 0, FlowControl::None}));
        // The module closes the port before calling the editor and reopens it afterwards.
        QVERIFY(!openWhileEditing);
        QCOMPARE(log_.count(QStringLiteral("設定OK")), 1);
        QVERIFY(m->IsLinkOpen());
        // The line settings read back from the pty show the edit applied: 38400 out, IXON for
        // XonXoff and CSTOPB for two stop bits.
        const termios t = pty.line();
        QCOMPARE(cfgetospeed(&t), speed_t(B38400));
        QVERIFY(t.c_iflag & IXON);
        QVERIFY(t.c_cflag & CSTOPB);
        IniFile saved;
        QVERIFY(saved.load(ini()));
        QCOMPARE(saved.readInteger("ComDebug", "BaudRate", 0), 38400);
        // XonXoff is saved as FlowCont 2.
        QCOMPARE(saved.readInteger("ComDebug", "FlowCont", 0), 2);
        QCOMPARE(saved.readInteger("ComDebug", "StopBits", 0), 2);

        // Cancelled: nothing logged or saved, the port is reopened as it was.
        QVERIFY(writeIni("[ComPorts]\nCOM22=" + pty.path() + "\n"));
        m->SetSerialBitRate(-1);   // an unset rate is offered as 9600
        m->SerialParamDialog([&](SerialLineParams &p, int) {
            shown = p;
            p.BitRate = 1200;
            return false;
        });
        QCOMPARE(shown.BitRate, 9600);
        QCOMPARE(log_.count(QStringLiteral("設定OK")), 1);
        QVERIFY(m->IsLinkOpen());
        // The rate offered to the editor (9600) is also the one in effect after the cancel; the
        // 1200 the editor set is discarded.
        QCOMPARE(m->SerialBitRate(), 9600);
        QVERIFY(saved.load(ini()));
        QVERIFY(!saved.hasKey("ComDebug", "BaudRate"));
    }

    // Even parity on a pty (which forces no parity): the reopen names the
    // refused setting, the old values come back and nothing is saved.
    void serialParamThePortRefusesIsNotKept()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(writeIni("[ComPorts]\nCOM22=" + pty.path() + "\n"));
        auto m = makeModule(22);
        m->Open();
        QVERIFY(m->IsLinkOpen());
        // Created after Open, so the spy counts only failures from the dialog's reopen.
        QSignalSpy failed(m.get(), &CommModule::linkOpenFailed);
        m->SerialParamDialog([](SerialLineParams &p, int) {
            p.BitRate = 9600;
            p.Parity = 2;
            return true;
        });
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().value(0).toString(), openFailure(22));
        QCOMPARE(failed.first().value(1).toString(), QStringLiteral("通信パリティチェックの設定でエラーが発生しました"));
        // Empty: the second reopen, with the earlier values, was accepted.
        QCOMPARE(m->SerialPort()->lastOpenRefusal(), QString());   // the reopen with the old values went through
        QVERIFY(m->IsLinkOpen());
        QCOMPARE(m->SerialBitRate(), 19200);
        QCOMPARE(int(m->comDebug().ParityBits), 0);
        QCOMPARE(log_.count(QStringLiteral("設定OK")), 0);
        QCOMPARE(log_.count(QStringLiteral("設定NG: 通信パリティチェックの設定でエラーが発生しました（元の設定に戻しました）")), 1);
        const termios t = pty.line();
        // The pty line is back at 19200, not at the 9600 the editor asked for.
        QCOMPARE(cfgetospeed(&t), speed_t(B19200));
        IniFile saved;
        QVERIFY(saved.load(ini()));
        QVERIFY(!saved.hasKey("ComDebug", "ParityBits"));
        QVERIFY(!saved.hasKey("ComDebug", "BaudRate"));
    }

    void channelOpensWithTheComDebugValues()
    {
        auto backend = std::make_unique<kx9test::FakeSerialBackend>();
        // Ownership moves into the channel, so the raw pointer is kept for inspecting and steering
        // the fake afterwards.
        kx9test::FakeSerialBackend *fake = backend.get();
        TestHost host;
        ComDebugOptions cd;
        cd.Port = 9;
        cd.BaudRate = 38400;
        cd.ByteSize = 7;
        cd.ParityBits = 2;
        cd.StopBits = 2;
        cd.FlowCont = FlowControl::Hardware;
        // The third argument maps a port number to a device path, e.g. 9 to /dev/fake9.
        SerialChannel ch(host, cd, [](int n) { return QStringLiteral("/dev/fake%1").arg(n); }, std::move(backend));
        ch.open();
        QVERIFY(host.connected);
        const QStringList calls = fake->calls();
        // Each ComDebug value must reach the backend as a recorded call. Hardware flow shows up as
        // "flow RtsCts 512 512".
        for (const char *want : {"open /dev/fake9", "bitRate 38400", "charSize 7", "parity 2", "stopBits 2", "flow RtsCts 512 512"})
            QVERIFY2(calls.contains(QLatin1String(want)), want);

        // A refused open: the operator's message, the system's reason, closed.
        ch.close();
        fake->refuse("open");
        cd.Port = 3;
        // The channel sees the change of cd.Port made after its construction, since both the open
        // and the message use port 3.
        ch.open();
        QVERIFY(!host.connected);
        // The fake's refusal surfaces as the reason text, carrying the path and the system error
        // text.
        QCOMPARE(host.failures, QStringList({openFailure(3) + " | ポートをオープンできませんでした (/dev/fake3: No such file or directory)"}));
        QCOMPARE(ch.send(reinterpret_cast<const uint8_t *>("x"), 1), 0);
    }

    void lineErrorsAreLogged_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QStringList>("lines");
        // Each row pairs a line-error bit mask with the log lines expected: the CommX1Error header
        // first, then framing, overrun and parity, in that order, for the bits that are set.
        QTest::newRow("0x0A") << 0x0A << QStringList{"CommX1Error", "フレーミングエラー", "バッファオーバーラン"};
        QTest::newRow("0x0E") << 0x0E << QStringList{"CommX1Error", "フレーミングエラー", "バッファオーバーラン", "パリティエラー"};
        QTest::newRow("parity") << 0x04 << QStringList{"CommX1Error", "パリティエラー"};
    }
    void lineErrorsAreLogged()
    {
        QFETCH(int, bits);
        QFETCH(QStringList, lines);
        auto backend = std::make_unique<kx9test::FakeSerialBackend>();
        kx9test::FakeSerialBackend *fake = backend.get();
        TestHost host;
        ComDebugOptions cd;
        SerialChannel ch(host, cd, [](int) { return QStringLiteral("/dev/fake"); }, std::move(backend));
        ch.open();
        // The error is reported before any data arrives; the bytes that follow are still
        // delivered.
        fake->lineError(bits);
        fake->arrive("ok");
        QTRY_COMPARE(host.received, QByteArray("ok"));   // bytes already received stay
        QCOMPARE(host.lines, lines);
    }
};

// Runs the fixture under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestLinkSerial)
#include "tst_link_serial.moc"
