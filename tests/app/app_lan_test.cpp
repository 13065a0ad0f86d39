// Connection setup over TCP/IP with the real main window against kx9sim: the
// TCP_IP page follows every LAN dialog that moves the link, and the reader's
// speed change behind a LAN module says what it could and could not do.
#include "commands/ttcomxdlg.h"
#include "monitor_host.h"
#include "net/lan_speed.h"

#include <QLabel>

using kx9test::MonitorHost;

namespace {

QLabel *panelLabel(MonitorHost &m, const char *name)
{
    return m.window->findChild<QLabel *>(QLatin1String(name));
}

} // namespace

class AppLanTest : public QObject {
    Q_OBJECT
private slots:
    // Each dialog points the link at a second reader (client role; the check
    // mode forces it): afterwards the page shows that reader's address and
    // port, not the values the tool started with.
    void panelFollowsTheLanDialogs_data()
    {
        QTest::addColumn<int>("startLink");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("thenDialog");   // answered with its Cancel after the LAN dialog
        const int client = int(MonitorHost::Link::TcpClient), server = int(MonitorHost::Link::TcpServer);
        QTest::newRow("LAN接続の設定... to another reader") << client << "MnSetTCPIP1" << QString();
        QTest::newRow("LAN接続の設定... from server mode") << server << "MnSetTCPIP1" << QString();
        QTest::newRow("ポートチェック from server mode") << server << "MnChkPort" << QString();
        QTest::newRow("ネットワークボードの設定値 from server mode") << server << "MnTelnet1" << "TParaSet1Dlg";
    }
    void panelFollowsTheLanDialogs()
    {
        QFETCH(int, startLink);
        QFETCH(QString, item);
        QFETCH(QString, thenDialog);
        const bool console = item != QLatin1String("MnSetTCPIP1");
        const QString other = kx9test::OwnLoopbackAddress();
        if (console && !kx9test::ConsolePortRefusal(other).isEmpty())
            QSKIP(qPrintable(kx9test::ConsolePortRefusal(other)));
        SimProcess second;
        QStringList args{"--bind", other, "--listen", "0"};
        if (console)
            args += {"--telnet", "23"};
        QVERIFY2(second.start(args), qPrintable(second.errorString()));

        MonitorHost m({}, QString(), MonitorHost::Link(startLink));
        QVERIFY2(m.ok, qPrintable(m.error));
        m.driver.tolerate(QStringLiteral("WaitBox"));
        QLabel *address = panelLabel(m, "ST_TCPAddress");
        QLabel *port = panelLabel(m, "ST_TCPPORT");
        QCOMPARE(address->isVisible(), startLink == int(MonitorHost::Link::TcpClient));

        auto &dlg = m.driver.expect(QStringLiteral("TSetTCPIPDlg"));
        if (!console)
            dlg.setIndex(QStringLiteral("RadioGroup1"), 0);   // the check mode has fixed it
        const QStringList parts = other.split(QLatin1Char('.'));
        for (int i = 0; i < 4; ++i)
            dlg.setText(QStringLiteral("EdTCPIP1_%1").arg(i + 1), parts[i]);
        dlg.setText(QStringLiteral("EdTCPServPort"), QString::number(second.listenPort())).press(QStringLiteral("設定"));
        if (!thenDialog.isEmpty())
            m.driver.expect(thenDialog).within(20000).pressCancel();
        m.item(item)->trigger();
        QVERIFY2(m.driver.ok(), qPrintable(m.driver.report()));
        QCOMPARE(m.driver.pendingAnswers(), 0);
        QCOMPARE(address->text(), QStringLiteral("IP: ") + other);
        QCOMPARE(port->text(), QStringLiteral("Port: %1").arg(second.listenPort()));
        QVERIFY(address->isVisible());
        kx9::TTComXDlg *c = m.window->comm();
        QTRY_VERIFY_WITH_TIMEOUT(c->Connected(), 5000);
        c->RomVersionQuery();
        QVERIFY(c->WaitAck());
        QVERIFY(second.frameLog().contains("RX 02 00 4F 02 90 00"));
    }

    // The mode query goes unanswered: the reader is restarted and the LAN
    // module set to the new speed all the same, but the log does not claim a
    // change it could not see.
    void unansweredModeQueryOverLanSaysSo()
    {
        MonitorHost m({}, QString(), MonitorHost::Link::Lan);
        if (!m.skipped.isEmpty())
            QSKIP(qPrintable(m.skipped));
        QVERIFY2(m.ok, qPrintable(m.error));
        m.driver.tolerate(QStringLiteral("WaitBox"));
        m.driver.expect(QStringLiteral("TSetTCPIPDlg")).press(QStringLiteral("設定"));
        QCOMPARE(m.sim.control("fault drop 1"), QStringLiteral("OK"));
        m.clearLog();
        m.item(QStringLiteral("Mn9600bps"))->trigger();
        QVERIFY2(m.driver.ok(), qPrintable(m.driver.report()));
        const QStringList log = m.log();
        QVERIFY2(!log.contains(QStringLiteral("Change R/W Speed ")), qPrintable(log.join('\n')));
        QCOMPARE(log.count(kx9::ReaderSpeedUnconfirmedText(9600)), 1);
        QVERIFY(log.indexOf(QStringLiteral("SAVE　OK!!")) < log.indexOf(kx9::ReaderSpeedUnconfirmedText(9600)));
        QCOMPARE(m.sim.control("get lan").section(' ', 7, 7), QStringLiteral("bps=15"));
        // The reader never got the new flags: it came back at its old speed.
        QCOMPARE(m.sim.control("get speed"), QStringLiteral("OK 19200"));
    }

    // 38.4 kbps on a reader whose ROM is older than 1.21 is refused before
    // the LAN dialog: one version query on the wire, nothing else changes.
    void fastSpeedRefusedOverLanBeforeAnyDialog()
    {
        MonitorHost m({"--rom", "120 old"});
        QVERIFY2(m.ok, qPrintable(m.error));
        const int from = m.received();
        m.clearLog();
        m.item(QStringLiteral("Mn384kbps"))->trigger();
        QVERIFY2(m.driver.ok(), qPrintable(m.driver.report()));
        QCOMPARE(m.driver.answered().size(), 1);   // the start-up dialog only
        QVERIFY(m.log().contains(QStringLiteral("このROMバージョンは対応していません")));
        const QList<QByteArray> frames = m.receivedSince(from);
        QCOMPARE(frames.size(), 1);
        QVERIFY(frames.first().startsWith(QByteArray::fromHex("02004F029000")));
        QCOMPARE(m.sim.control("get speed"), QStringLiteral("OK 19200"));
    }
};

QTEST_MAIN(AppLanTest)
#include "app_lan_test.moc"
