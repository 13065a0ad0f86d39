// The ping sweep on a network of the test's own: two network namespaces
// joined by a veth pair, 198.18.0.254 on our side and one host at 198.18.0.2
// on the other, nobody at .1 and .3. The test's GUI thread enters our side for
// the sweep (a network namespace is per thread), so nothing reaches the
// machine's own networks; both namespaces go again at the end.
#include "dialog_driver.h"
#include "net/icmp_echo.h"
#include "net/ping_dialog.h"
#include "ui/int_edit.h"
#include "thread_netns.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace kx9;

namespace {

// Runs `ip` with the given arguments and waits at most 10 s. It returns true only if the process
// finished in time, exited normally and exited with status 0. When it finishes in time, output
// receives standard output followed by standard error.
bool run(const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    if (!p.waitForFinished(10000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Owns the two namespaces and the GUI thread's stay in ours. Call create before enter; the
// destructor goes through remove, which leaves before deleting anything.
class TestNetwork {
public:
    ~TestNetwork() { remove(); }

    QString create()
    {
        // The process id keeps names from clashing between test runs at once. The veth names use a
        // shorter pattern because Linux caps interface names at 15 characters: "kx9p" plus a pid
        // of up to 7 digits plus "a" is 12 at most.
        const QString id = QString::number(::getpid());
        us_ = QStringLiteral("kx9ping%1us").arg(id);
        peer_ = QStringLiteral("kx9ping%1peer").arg(id);
        const QString vUs = QStringLiteral("kx9p%1a").arg(id), vPeer = QStringLiteral("kx9p%1b").arg(id);
        QString out;
        // The order matters. The namespaces must exist before the veth pair puts one end in each,
        // and addresses go on before the links come up. lo is raised on our side too, because the
        // loopback sweep row needs it.
        const QList<QStringList> steps = {
            {"netns", "add", us_},
            {"netns", "add", peer_},
            {"link", "add", vUs, "netns", us_, "type", "veth", "peer", "name", vPeer, "netns", peer_},
            {"-n", us_, "addr", "add", "198.18.0.254/24", "dev", vUs},
            {"-n", peer_, "addr", "add", "198.18.0.2/24", "dev", vPeer},
            {"-n", us_, "link", "set", "lo", "up"},
            {"-n", us_, "link", "set", vUs, "up"},
            {"-n", peer_, "link", "set", vPeer, "up"},
        };
        for (const QStringList &s : steps) {
            if (!run(s, &out))
                return QStringLiteral("ip %1: %2").arg(s.join(' '), out.trimmed());
            // This is set after the first step that succeeds, so a create that fails partway still
            // has remove delete both namespaces. Deleting one that was never made only fails
            // inside run, and that result is ignored.
            made_ = true;
        }
        return {};
    }

    // The calling thread (the GUI thread) into our side, and back.
    bool enter() { return ns_.enterNamed(us_).isEmpty(); }
    void leave() { ns_.leave(); }

    // Whether our side admits every group to ICMP datagram sockets.
    bool openDatagramSockets(bool open)
    {
        // This runs inside our namespace because the setting belongs to each network namespace. "0
        // 2147483647" covers every group id. "1 0" has its low end above its high end, so it
        // admits no group.
        return run({"netns", "exec", us_, "sh", "-c",
                    QStringLiteral("echo '%1' > /proc/sys/net/ipv4/ping_group_range").arg(open ? "0 2147483647" : "1 0")});
    }

    // Echo requests the host on the other side has received.
    int peerEchoRequests()
    {
        QString out;
        // This returns -1 if the counters cannot be read from the peer's side.
        if (!run({"netns", "exec", peer_, "cat", "/proc/net/snmp"}, &out))
            return -1;
        QStringList names, values;
        // The "Icmp:" lines come as a pair: first the names, then the values. Both start with
        // "Icmp:", so a name and its value share an index.
        for (const QString &line : out.split('\n')) {
            if (!line.startsWith(QLatin1String("Icmp:")))
                continue;
            (names.isEmpty() ? names : values) = line.split(' ', Qt::SkipEmptyParts);
        }
        const int at = int(names.indexOf(QStringLiteral("InEchos")));
        // This returns -1 when there is no InEchos column. A missing values line gives an empty
        // string, which converts to 0.
        return at < 0 ? -1 : values.value(at).toInt();
    }

    void remove()
    {
        // Leaving comes first and happens even if create made nothing, so the GUI thread never
        // stays in a namespace that is about to go.
        leave();
        if (!made_)
            return;
        run({"netns", "del", us_});
        run({"netns", "del", peer_});
        made_ = false;
    }

private:
    QString us_, peer_;
    kx9test::ThreadNetns ns_;
    bool made_ = false;
};

// Takes CAP_NET_RAW out of the calling thread's effective set while it lives.
class WithoutRawSockets {
public:
    // The version 3 header takes two data words, each holding 32 capabilities. CAP_NET_RAW is 13,
    // so the code clears bit 13 of word 0 in the effective set only; the permitted set is
    // untouched.
    WithoutRawSockets()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct less[2] = {saved_[0], saved_[1]};
        less[CAP_NET_RAW / 32].effective &= ~(1u << (CAP_NET_RAW % 32));
        // The saved set is restored only if the reduced one was actually applied.
        ok_ = ::syscall(SYS_capset, &header_, less) == 0;
    }
    ~WithoutRawSockets()
    {
        if (ok_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    bool ok() const { return ok_; }

private:
    // A pid of 0 addresses the calling thread, which is the one the dialog runs on.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool ok_ = false;
};

struct Sweep {
    QStringList lines;
    QString captionDuring;
    QString captionAfter;
    QColor listDuring, listAfter;
};

// Fills the three address boxes EdTCPIP1_1 to EdTCPIP1_3 from prefix, which must hold at least
// three values. It then sets the first host, the last host and the wait in milliseconds.
void setUp(TPingDlg &dlg, const QList<int> &prefix, int first, int last, int waitMs)
{
    for (int i = 0; i < 3; ++i)
        dlg.findChild<IntEdit *>(QStringLiteral("EdTCPIP1_%1").arg(i + 1))->setValue(prefix[i]);
    dlg.findChild<IntEdit *>(QStringLiteral("EdSTART"))->setValue(first);
    dlg.findChild<IntEdit *>(QStringLiteral("EdEnd"))->setValue(last);
    dlg.findChild<IntEdit *>(QStringLiteral("EdTime"))->setValue(waitMs);
}

QStringList memoLines(TPingDlg &dlg)
{
    const QString text = dlg.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
    // Without the isEmpty check, splitting empty text would give one empty line instead of none.
    return text.isEmpty() ? QStringList() : text.split('\n');
}

} // namespace

class PingTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function, so every test works inside our namespace with a new network.
    void init()
    {
        if (::geteuid() != 0)
            QSKIP("the ping tests make network namespaces of their own, which needs root");
        net = std::make_unique<TestNetwork>();
        const QString why = net->create();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("cannot make a network namespace: ") + why));
        QVERIFY(net->enter());
    }
    // Destroying the network takes the GUI thread back out and deletes both namespaces.
    void cleanup() { net.reset(); }

    // Checks the address presets 192.168.0 and 192.168.10, the default wait of 200 ms, and that
    // CBDetail stays hidden.
    void presets()
    {
        TPingDlg dlg;
        auto box = [&](int i) {
            return int(dlg.findChild<IntEdit *>(QStringLiteral("EdTCPIP1_%1").arg(i))->value());
        };
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Pingの実行"));
        QCOMPARE((QList<int>{box(1), box(2), box(3)}), (QList<int>{192, 168, 0}));
        dlg.findChild<QPushButton *>(QStringLiteral("BtDefault2"))->click();
        QCOMPARE((QList<int>{box(1), box(2), box(3)}), (QList<int>{192, 168, 10}));
        dlg.findChild<QPushButton *>(QStringLiteral("BtDefault1"))->click();
        QCOMPARE((QList<int>{box(1), box(2), box(3)}), (QList<int>{192, 168, 0}));
        QCOMPARE(dlg.findChild<IntEdit *>(QStringLiteral("EdTime"))->value(), 200);
        QVERIFY(!dlg.findChild<QWidget *>(QStringLiteral("CBDetail"))->isVisibleTo(&dlg));
    }

    void sweep_data()
    {
        QTest::addColumn<bool>("datagram");
        QTest::addColumn<QList<int>>("prefix");
        QTest::addColumn<QStringList>("lines");
        const QStringList segment = {"  No Find : 198.18.0.1", "  Find : 198.18.0.2", "  No Find : 198.18.0.3"};
        QTest::newRow("raw socket") << false << QList<int>{198, 18, 0} << segment;
        QTest::newRow("datagram socket") << true << QList<int>{198, 18, 0} << segment;
        // On lo a raw socket also sees our own requests: they are no answer.
        QTest::newRow("raw socket on loopback") << false << QList<int>{127, 0, 0}
                                                << QStringList{"  Find : 127.0.0.1", "  Find : 127.0.0.2", "  Find : 127.0.0.3"};
    }
    void sweep()
    {
        QFETCH(bool, datagram);
        QFETCH(QList<int>, prefix);
        QFETCH(QStringList, lines);
        // With datagram sockets closed, root still holds CAP_NET_RAW, so the probe must fall back
        // to a raw socket; the kind check below confirms which socket was taken.
        QVERIFY(net->openDatagramSockets(datagram));
        QString why;
        const std::unique_ptr<IcmpEcho> probe = OpenSystemIcmpEcho(&why);
        QVERIFY2(probe, qPrintable(why));
        QCOMPARE(probe->kind(), datagram ? QStringLiteral("datagram") : QStringLiteral("raw"));

        TPingDlg dlg;
        dlg.show();
        setUp(dlg, prefix, 1, 3, 200);
        auto *memo = dlg.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        Sweep seen;
        // Records the caption and list colour each time a line is added. What remains afterwards
        // is the state while the last line went in.
        connect(memo, &QPlainTextEdit::textChanged, this, [&] {
            seen.captionDuring = dlg.windowTitle();
            seen.listDuring = memo->palette().color(QPalette::Base);
        });
        // The sweep has finished by the time the click returns, as the comparisons right after it
        // rely on.
        dlg.findChild<QPushButton *>(QStringLiteral("BtSearch"))->click();
        QCOMPARE(memoLines(dlg), lines);
        QCOMPARE(seen.captionDuring, QStringLiteral("検索中..."));
        QCOMPARE(seen.listDuring, QColor(Qt::yellow));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Pingの実行..."));
        // Afterwards the list takes the dialog's button colour rather than yellow.
        QCOMPARE(memo->palette().color(QPalette::Base), dlg.palette().color(QPalette::Button));
        // The list is never cleared: a second sweep adds its lines.
        setUp(dlg, prefix, 2, 2, 200);
        dlg.findChild<QPushButton *>(QStringLiteral("BtSearch"))->click();
        QCOMPARE(memoLines(dlg), lines + QStringList{lines.at(1)});
    }

    // "キャンセル" during a sweep: the host under way is finished, then it stops.
    void cancelStopsAfterTheCurrentHost()
    {
        TPingDlg dlg;
        dlg.show();
        setUp(dlg, {198, 18, 0}, 1, 3, 200);
        auto *memo = dlg.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        auto *cancel = dlg.findChild<QPushButton *>(QStringLiteral("CancelBtn"));
        // Pressed once the first line is there: taken while the second host is asked.
        connect(memo, &QPlainTextEdit::textChanged, this, [&] {
            // The click is posted rather than made at once. The sweep's own waiting delivers it
            // while host 2 is being asked.
            if (memoLines(dlg).size() == 1)
                QTimer::singleShot(0, cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
        });
        dlg.findChild<QPushButton *>(QStringLiteral("BtSearch"))->click();
        // Host 2 is still listed and host 3 is never asked. The cancel also rejects and hides the
        // dialog.
        QCOMPARE(memoLines(dlg), (QStringList{"  No Find : 198.18.0.1", "  Find : 198.18.0.2"}));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Pingの実行..."));
    }

    // Even a wait of 0 must send a request. The peer's counter is polled for up to 4000 ms because
    // the request can arrive after Search returns.
    void waitTimeZeroStillSends()
    {
        const int before = net->peerEchoRequests();
        QVERIFY(before >= 0);
        TPingDlg dlg;
        setUp(dlg, {198, 18, 0}, 2, 2, 0);
        dlg.Search();
        QCOMPARE(memoLines(dlg).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(net->peerEchoRequests(), before + 1, 4000);
    }

    void firstHostAboveTheLast()
    {
        const int before = net->peerEchoRequests();
        TPingDlg dlg;
        // First 3 and last 1: no lines are listed, and 300 ms later the peer's counter shows that
        // nothing was sent.
        setUp(dlg, {198, 18, 0}, 3, 1, 200);
        dlg.Search();
        QVERIFY(memoLines(dlg).isEmpty());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Pingの実行..."));
        QTest::qWait(300);
        QCOMPARE(net->peerEchoRequests(), before);
    }

    // Neither socket allowed: the operator is told what would allow it, and nothing is listed.
    void notPermitted()
    {
        QVERIFY(net->openDatagramSockets(false));
        // Drops CAP_NET_RAW from this thread until the end of the test, on top of the closed group
        // range, so both ways of opening a socket are refused.
        WithoutRawSockets noRaw;
        QVERIFY(noRaw.ok());
        QString why;
        QVERIFY(!OpenSystemIcmpEcho(&why));
        // The expectation is registered before Search because the message box opens inside it. The
        // driver looks for a box mentioning ping_group_range, keeps its text and presses OK.
        kx9test::DialogDriver driver;
        QString text;
        driver.expectMessage(QStringLiteral("ping_group_range"))
            .then([&](QWidget *box) { text = box->property("text").toString(); })
            .pressOk();
        TPingDlg dlg;
        setUp(dlg, {198, 18, 0}, 1, 3, 200);
        dlg.Search();
        QVERIFY2(driver.ok(), qPrintable(driver.report()));
        QVERIFY(text.contains(QStringLiteral("sysctl -w net.ipv4.ping_group_range")));
        QVERIFY(text.contains(QStringLiteral("setcap cap_net_raw+ep")));
        QVERIFY(memoLines(dlg).isEmpty());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Pingの実行..."));
    }

private:
    // Made new in init and dropped in cleanup for each test function.
    std::unique_ptr<TestNetwork> net;
};

QTEST_MAIN(PingTest)
#include "ping_test.moc"
