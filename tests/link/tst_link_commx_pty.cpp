// TCommX on a real terminal (a pty pair): the line settings the kernel ends
// up with, bursts both ways complete and in order, and the ways an open fails.
#include "link/commx.h"
#include "pty_pair.h"

#include <QtTest>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

using namespace kx9;
using kx9test::PtyPair;

namespace {

// Each byte is (i*13 + i/256) & 0xFF: i=1 gives 13, and i=256 gives (3328 + 1) & 0xFF = 1. Because
// 13 is odd, i*13 alone would repeat every 256 bytes. The i/256 term shifts each 256-byte block,
// so a lost or repeated block shows up as a mismatch.
QByteArray pattern(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 13 + i / 256) & 0xFF);
    return b;
}

// Returns the message of an ECommError thrown by f, or an empty string when f returns normally.
// Any other exception is not caught here and ends the test.
QString raised(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ECommError &e) {
        return e.Message();
    }
    return QString();
}

// The resolver ignores the port number it is given, so whatever number the port is set to, the
// open goes to the pty slave.
std::unique_ptr<TCommX> portOn(const QString &path)
{
    auto c = std::make_unique<TCommX>();
    c->setDeviceResolver([path](int) { return path; });
    return c;
}

} // namespace

class TestLinkCommXPty : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a flow mode, bit rate and stop-bit setting with the speed constant and flag
    // bits the kernel should report. For example, half-duplex expects neither CRTSCTS nor
    // IXON/IXOFF.
    void lineSettingsReachTheTerminal_data()
    {
        QTest::addColumn<int>("flow");
        QTest::addColumn<int>("bitRate");
        QTest::addColumn<int>("stopBits");
        QTest::addColumn<bool>("rtscts");
        QTest::addColumn<bool>("xonxoff");
        QTest::addColumn<unsigned>("speed");
        QTest::newRow("RTS/CTS 19200") << int(cfcRtsCts) << 19200 << int(csb1) << true << false << unsigned(B19200);
        QTest::newRow("XON/XOFF 9600") << int(cfcXonXoff) << 9600 << int(csb1) << false << true << unsigned(B9600);
        QTest::newRow("none 38400, 2 stop bits") << int(cfcNone) << 38400 << int(csb2) << false << false << unsigned(B38400);
        QTest::newRow("half-duplex 115200") << int(cfcHalfHigh) << 115200 << int(csb1) << false << false << unsigned(B115200);
    }
    void lineSettingsReachTheTerminal()
    {
        QFETCH(int, flow);
        QFETCH(int, bitRate);
        QFETCH(int, stopBits);
        QFETCH(bool, rtscts);
        QFETCH(bool, xonxoff);
        QFETCH(unsigned, speed);
        PtyPair pty;
        QVERIFY(pty.ok());
        auto c = portOn(pty.path());
        c->SetFlowCtrl(flow);
        c->SetBitRate(bitRate);
        c->SetStopBit(stopBits);
        c->SetXonChar(0x21);
        c->SetXoffChar(0x22);
        c->PortOpen();   // the pty has no modem lines: that does not stop it
        QVERIFY(c->Handle() >= 0);
        // Reads the settings back through the test's own slave descriptor, so this sees what the
        // kernel applied rather than what TCommX stored.
        const termios t = pty.line();
        QCOMPARE(unsigned(cfgetospeed(&t)), speed);
        QCOMPARE((t.c_cflag & CRTSCTS) != 0, rtscts);
        QCOMPARE((t.c_iflag & IXON) != 0, xonxoff);
        QCOMPARE((t.c_iflag & IXOFF) != 0, xonxoff);
        QCOMPARE((t.c_cflag & CSTOPB) != 0, stopBits == csb2);
        QCOMPARE(int(t.c_cc[VSTART]), 0x21);
        QCOMPARE(int(t.c_cc[VSTOP]), 0x22);
        // Raw input and output: no canonical line editing, echo, signal characters or output
        // processing may be left on.
        QCOMPARE(t.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
        QCOMPARE(t.c_oflag & OPOST, tcflag_t(0));

        // Applied at once while open.
        c->SetBitRate(1200);
        // Changing the rate on an open port must reach the terminal without a reopen.
        const termios after = pty.line();
        QCOMPARE(unsigned(cfgetospeed(&after)), unsigned(B1200));
    }

    // Each row holds a setting that is accepted when set but refused at PortOpen, along with the
    // exact message the exception must carry.
    void settingsLinuxCannotDoAreRefused_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("DTR/DSR handshake") << 0 << "通信フロー制御の設定で失敗しました";
        QTest::newRow("bit rate without a termios speed") << 1 << "通信速度の設定でエラーが発生しました";
        QTest::newRow("1.5 stop bits with 8 data bits") << 2 << "通信ストップビット数の設定でエラーが発生しました";
        QTest::newRow("9 data bits") << 3 << "通信ビット数の設定でエラーが発生しました";
    }
    void settingsLinuxCannotDoAreRefused()
    {
        QFETCH(int, what);
        QFETCH(QString, message);
        PtyPair pty;
        QVERIFY(pty.ok());
        auto c = portOn(pty.path());
        // The bad value goes in before PortOpen, so the refusal is expected from the open itself,
        // not from the setter.
        switch (what) {
        case 0: c->SetFlowCtrl(cfcDtrDsr); break;
        case 1: c->SetBitRate(12345); break;
        case 2: c->SetStopBit(csb1p5); break;
        case 3: c->SetCharSize(9); break;
        }
        QCOMPARE(raised([&] { c->PortOpen(); }), message);
        // A refused open must leave the port closed.
        QVERIFY(!c->IsOpen());
        // The terminal was let go: it opens again with sound settings.
        auto again = portOn(pty.path());
        again->PortOpen();
        QVERIFY(again->IsOpen());
    }

    void a64KBurstArrivesCompleteAndInOrder()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        auto c = portOn(pty.path());
        c->SetFlowCtrl(cfcNone);
        QByteArray got;
        int events = 0;
        // Each delivery says how many bytes are waiting and takes exactly that many. Only the
        // bytes ReceiveBlock actually returned are appended.
        c->OnReceive = [&](TCustomCommX *sender, int n) {
            ++events;
            QByteArray buf(n, '\0');
            const int r = sender->ReceiveBlock(reinterpret_cast<uint8_t *>(buf.data()), n);
            if (r > 0)
                got.append(buf.constData(), r);
        };
        c->PortOpen();
        const QByteArray burst = pattern(64 * 1024);
        bool written = false;
        // writeAll blocks while the terminal's input queue is full, so it runs on its own thread.
        // The main thread keeps the event loop turning inside QTRY so TCommX drains the queue.
        std::thread writer([&] { written = pty.writeAll(burst); });
        QTRY_VERIFY_WITH_TIMEOUT(got.size() >= burst.size(), 20000);
        // Joined only after everything has arrived, so the writer has returned and `written` is
        // settled.
        writer.join();
        QVERIFY(written);
        QCOMPARE(got.size(), burst.size());
        QVERIFY(got == burst);
        QVERIFY(events > 1);   // it came in several deliveries
    }

    void sendingMoreThan32ChunksArrivesCompleteAndInOrder()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        auto c = portOn(pty.path());
        c->SetFlowCtrl(cfcNone);
        c->PortOpen();
        // 100 * 1024 / 2048 = 50 chunks, more than the 32 in the test's name.
        const QByteArray data = pattern(100 * 1024);   // 50 chunks of 2048
        QByteArray got;
        // The reader drains the master from the start; without it the pty's buffer would fill and
        // the send could not finish.
        std::thread reader([&] { got = pty.read(data.size(), 20000); });
        QVERIFY(c->TransBlock(data));
        reader.join();
        QCOMPARE(got.size(), data.size());
        QVERIFY(got == data);
        // Waits until TCommX reports nothing left pending to send.
        QTRY_COMPARE(c->GetTransLength(), 0);
    }

    void openFailures()
    {
        // The three failure kinds (missing path, not a terminal, no device for the number) all
        // surface with this one message. lastOpenReason carries the detail.
        const QString text = QStringLiteral("ポートをオープンできませんでした");
        {
            auto c = portOn(QStringLiteral("/nonexistent/ttyKX9"));
            QCOMPARE(raised([&] { c->PortOpen(); }), text);
            QVERIFY(c->lastOpenReason().contains(QStringLiteral("/nonexistent/ttyKX9")));
            QVERIFY(!c->IsOpen());
        }
        {
            // /dev/null opens but is not a terminal, so the failure comes after the file is
            // opened.
            auto c = portOn(QStringLiteral("/dev/null"));   // not a terminal
            QCOMPARE(raised([&] { c->PortOpen(); }), text);
            QVERIFY(!c->lastOpenReason().isEmpty());
        }
        {
            auto c = std::make_unique<TCommX>();
            c->setDeviceResolver([](int) { return QString(); });   // no device for the number
            QCOMPARE(raised([&] { c->PortOpen(); }), text);
        }
    }

    void aPortIsNotShared()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        auto first = portOn(pty.path());
        first->PortOpen();
        auto second = portOn(pty.path());
        // While the first port is open, a second TCommX on the same path is refused, and the first
        // keeps working.
        QCOMPARE(raised([&] { second->PortOpen(); }), QStringLiteral("ポートをオープンできませんでした"));
        QVERIFY(first->TransBlock(QByteArray("first")));
        QCOMPARE(pty.read(5, 3000), QByteArray("first"));
        // Closed, it is free for the other one.
        first->PortClose();
        second->PortOpen();
        QVERIFY(second->IsOpen());
    }

    // An open refused because someone else holds the port leaves the
    // terminal's exclusive flag as it was: a refused opener that cleared it
    // would let every later program in beside the holder.
    void aRefusedOpenLeavesTheExclusiveFlagAlone_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("flag");
        QTest::newRow("another monitor (lock and flag)") << "monitor" << true;
        QTest::newRow("a program that only sets the flag") << "flag" << true;
        QTest::newRow("a program that only locks") << "lock" << false;
    }
    void aRefusedOpenLeavesTheExclusiveFlagAlone()
    {
        QFETCH(QString, holder);
        QFETCH(bool, flag);
        PtyPair pty;
        QVERIFY(pty.ok());
        std::unique_ptr<TCommX> first;
        // Holds the descriptor of the "lock" row's raw holder, so it can be closed at the end.
        int locked = -1;
        if (holder == "monitor") {
            first = portOn(pty.path());
            first->PortOpen();
        } else if (holder == "flag") {
            QVERIFY(pty.setExclusive(true));
        } else {
            // A plain open plus flock, with no TIOCEXCL, stands for a program that only takes the
            // advisory lock.
            locked = ::open(pty.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
            QVERIFY(locked >= 0);
            QCOMPARE(::flock(locked, LOCK_EX | LOCK_NB), 0);
        }
        // A baseline taken before the refused open. The "monitor" row expecting true shows that
        // TCommX's own open sets the flag.
        QCOMPARE(pty.exclusive(), flag);

        auto second = portOn(pty.path());
        QCOMPARE(raised([&] { second->PortOpen(); }), QStringLiteral("ポートをオープンできませんでした"));
        QVERIFY(!second->IsOpen());
        QCOMPARE(pty.exclusive(), flag);
        // Still refused, and the holder still has the line.
        QCOMPARE(raised([&] { second->PortOpen(); }), QStringLiteral("ポートをオープンできませんでした"));
        QCOMPARE(pty.exclusive(), flag);
        if (first) {
            QVERIFY(first->TransBlock(QByteArray("held")));
            QCOMPARE(pty.read(4, 3000), QByteArray("held"));
            first->PortClose();
            // After PortClose the flag is clear again.
            QVERIFY(!pty.exclusive());   // the holder clears its own flag
        }
        if (locked >= 0)
            ::close(locked);
        // Clears whatever flag the row left before the pair is destroyed.
        pty.setExclusive(false);
    }
};

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestLinkCommXPty)
#include "tst_link_commx_pty.moc"
