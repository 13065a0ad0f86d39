// The field check as an operator runs it (`kx9monitor --field-check DIR`),
// against kx9sim over loopback TCP, and each bundle sent back from a reader
// replayed by `kx9sim --replay`: the same checks must give the same lines.
#include "sim_process.h"
#include "loopback.h"
#include "link/ini_file.h"
#include "monitor_process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

using kx9test::MonitorRun;
const auto readText = kx9test::ReadText;

MonitorRun runFieldCheck(const QString &ini, const QString &bundle, bool audible = false)
{
    QStringList args{"--ini", ini, "--field-check", bundle};
    if (audible)
        args << QStringLiteral("--field-check-audible");
    return kx9test::RunMonitor(QStringLiteral(KX9_MONITOR_PATH), args, 120000);
}

// The checks of a link, in the order they run.
QStringList checkNames(const QString &link)
{
    QStringList names{"rom-version",   "mode-query",      "inventory-1-slot", "inventory-16-slots", "get-system-info",
                      "read-single-block", "read-multiple-blocks", "parameter-record", "gate-sensors", "gate-counts"};
    if (link.startsWith(u"tcp-"))
        names << QStringLiteral("lan-module");
    return names << QStringLiteral("buzzer") << QStringLiteral("led");
}

const QString kQuietSkip = QStringLiteral("buzzer and LED checks need --field-check-audible");

// A frame the simulator received: the buzzer command, or the LED control.
bool soundsOrLights(const QByteArray &frame)
{
    return frame.size() > 4 && (frame[2] == 'B' || (frame[2] == 'N' && uint8_t(frame[4]) == 0x55));
}

// An option file for the TCP/IP link to the simulator listening on `port`
// (at `address`), the monitor the client; the other settings from `base`.
bool writeClientOptions(const QString &path, quint16 port, const QString &base = {},
                        const QString &address = QStringLiteral("127.0.0.1"))
{
    kx9::IniFile ini;
    if (!base.isEmpty() && !ini.load(base))
        return false;
    const QString o = QStringLiteral("Option");
    ini.writeInteger(o, QStringLiteral("UseUSB"), 2);
    ini.writeInteger(o, QStringLiteral("fTCPServer"), 0);
    ini.writeInteger(o, QStringLiteral("fUseGrobalIP"), 1);
    ini.writeString(o, QStringLiteral("TCPServAddr"), address);
    ini.writeInteger(o, QStringLiteral("TCPServPort"), port);
    return ini.save(path);
}

// The option file of a link to `sim`, as an operator would have it; on
// TCP/IP the reader's address is `address` (its LAN console's too). In the
// server role the module's own port is there as well: its settings are read
// with the monitor as its client.
bool writeLinkOptions(const QString &path, const QString &link, const SimProcess &sim, quint16 serverPort,
                      const QString &address)
{
    if (link == u"tcp-client")
        return writeClientOptions(path, sim.listenPort(), {}, address);
    kx9::IniFile ini;
    const QString o = QStringLiteral("Option");
    if (link == u"tcp-server") {
        ini.writeInteger(o, QStringLiteral("UseUSB"), 2);
        ini.writeInteger(o, QStringLiteral("fTCPServer"), 1);
        ini.writeInteger(o, QStringLiteral("fUseGrobalIP"), 1);
        ini.writeString(o, QStringLiteral("TCPServAddr"), address);
        ini.writeInteger(o, QStringLiteral("TCPPort"), serverPort);
        ini.writeInteger(o, QStringLiteral("TCPServPort"), sim.listenPort());
    } else {
        ini.writeInteger(o, QStringLiteral("UseUSB"), 0);
        ini.writeInteger(o, QStringLiteral("ComPort"), 5);
        ini.writeInteger(o, QStringLiteral("ComSpeed"), 0);
        ini.writeInteger(QStringLiteral("ComPorts"), QStringLiteral("SystemPorts"), 0);
        ini.writeString(QStringLiteral("ComPorts"), QStringLiteral("COM5"), sim.ptyPath());
    }
    return ini.save(path);
}

// What the field check must leave as it found it. (The current UID is not
// among it: every Inventory sets it, on a real reader too.)
QStringList simState(SimProcess &sim)
{
    QStringList state;
    for (const char *cmd : {"get mode", "get area1", "get area2", "tags", "gate get"})
        state << QString::fromLatin1(cmd) + QStringLiteral(" -> ") + sim.control(QString::fromLatin1(cmd));
    return state;
}

QStringList checkLines(const QString &summary)
{
    return summary.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestFieldCheck : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // The simulated field of these tests: one tag with 64 blocks of 4 bytes.
    // Empty when the file cannot be written.
    QString oneTagFile(const QString &name)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("E007000012345601 blocks=64 bs=4\n") < 0)
            return {};
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Every check passes on every link; without the audible flag the buzzer
    // and LED checks are skipped saying why, and nothing sounds or lights.
    void passesEveryCheckAndChangesNothing_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("audible");
        QTest::newRow("tcp-client") << QStringLiteral("tcp-client") << true;
        QTest::newRow("tcp-server, quiet") << QStringLiteral("tcp-server") << false;
        QTest::newRow("serial") << QStringLiteral("serial") << true;
    }
    void passesEveryCheckAndChangesNothing()
    {
        QFETCH(QString, link);
        QFETCH(bool, audible);
        const bool lan = link.startsWith(u"tcp-");
        // On TCP/IP the reader's LAN console listens on its port 23, at an
        // address of this test's own.
        QString address = QStringLiteral("127.0.0.1");
        if (lan)
            KX9_OWN_CONSOLE_ADDRESS(address);
        const QString tags = oneTagFile(QStringLiteral("tags.txt"));
        QVERIFY(!tags.isEmpty());
        SimProcess sim;
        const quint16 serverPort = link == u"tcp-server" ? kx9test::FreeLoopbackPort() : 0;
        // A reader that connects to the monitor: its LAN module still
        // accepts a connection on its own port, which the settings read uses.
        QStringList linkArgs = link == u"tcp-client" ? QStringList{"--listen", "0"}
                               : link == u"serial"   ? QStringList{"--pty"}
                                                     : QStringList{"--connect", QStringLiteral("127.0.0.1:%1").arg(serverPort),
                                                                   "--listen", "0"};
        if (lan)
            linkArgs << QStringLiteral("--bind") << address << QStringLiteral("--telnet") << QStringLiteral("23");
        QVERIFY2(sim.start(linkArgs + QStringList{"--tags", tags, "--gate", "W20"}), qPrintable(sim.errorString()));
        QCOMPARE(sim.control(QStringLiteral("block set E007000012345601 0 11223344")).left(2), QStringLiteral("OK"));
        const QString ini = dir_.filePath(link + QStringLiteral(".ini"));
        QVERIFY(writeLinkOptions(ini, link, sim, serverPort, address));
        const QString iniBefore = readText(ini);
        QStringList before = simState(sim);
        if (lan)
            before << sim.control(QStringLiteral("get lan")) << sim.control(QStringLiteral("lan saves"));
        const int framesBefore = int(sim.receivedFrames().size());

        const QString bundle = dir_.filePath(link + QStringLiteral("-bundle"));
        const MonitorRun run = runFieldCheck(ini, bundle, audible);
        QVERIFY2(run.finished, qPrintable("the field check hung: " + run.err));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));

        const QStringList lines = checkLines(readText(QDir(bundle).filePath(QStringLiteral("summary.txt"))));
        const QStringList names = checkNames(link);
        QCOMPARE(lines.size(), names.size() + 1);
        int skipped = 0;
        for (int i = 0; i < names.size(); ++i) {
            if (!audible && (names[i] == u"buzzer" || names[i] == u"led")) {
                QCOMPARE(lines[i], QStringLiteral("SKIP %1: %2").arg(names[i], kQuietSkip));
                ++skipped;
            } else {
                QVERIFY2(lines[i].startsWith(QStringLiteral("PASS %1: ").arg(names[i])), qPrintable(lines[i]));
            }
        }
        QCOMPARE(lines.last(), QStringLiteral("checks: %1 passed, 0 failed, %2 skipped").arg(names.size() - skipped).arg(skipped));
        // One progress line per check on the console, as in the summary.
        for (const QString &l : lines)
            QVERIFY2(run.out.contains(l), qPrintable(run.out));

        // Nothing on the reader changed: mode, parameter areas, tags, gate,
        // and on TCP/IP the LAN module's settings, never saved.
        QStringList after = simState(sim);
        if (lan)
            after << sim.control(QStringLiteral("get lan")) << sim.control(QStringLiteral("lan saves"));
        QCOMPARE(after, before);
        if (lan)
            QCOMPARE(before.last(), QStringLiteral("OK 0"));
        QVERIFY(sim.control(QStringLiteral("block get E007000012345601 0")).contains(QStringLiteral("11223344")));
        const QList<QByteArray> frames = sim.receivedFrames();
        QVERIFY(int(frames.size()) > framesBefore);
        QCOMPARE(std::count_if(frames.begin(), frames.end(), soundsOrLights), audible ? 2 : 0);

        // The bundle: what the operator sends back.
        const QDir b(bundle);
        QCOMPARE(readText(b.filePath(QStringLiteral("options.ini"))), iniBefore);
        QCOMPARE(readText(ini), iniBefore);   // the operator's file is not rewritten
        QVERIFY(readText(b.filePath(QStringLiteral("version.txt"))).startsWith(QStringLiteral("kx9monitor ")));
        QVERIFY(b.exists(QStringLiteral("serial-ports.txt")));
        QVERIFY(readText(b.filePath(QStringLiteral("log.txt"))).contains(QStringLiteral("ISO15693_ReadMultiBlock受信")));
        QVERIFY(readText(b.filePath(QStringLiteral("grid.tsv"))).startsWith(QStringLiteral("No.\t")));
        QFile cap(b.filePath(QStringLiteral("capture.pcapng")));
        QVERIFY(cap.open(QIODevice::ReadOnly));
        QCOMPARE(cap.read(4), QByteArray("\x0a\x0d\x0d\x0a", 4));   // a pcapng section header
        QVERIFY(cap.size() > 1000);
    }

    // In the server role the module's settings are read with the monitor as
    // its client on the module's own port (TCPServPort). A reader whose
    // module accepts nothing there: the LAN check is skipped saying so,
    // its console is never reached, and the other checks run and pass.
    void serverRoleWithoutTheModulesPort()
    {
        QString address;
        KX9_OWN_CONSOLE_ADDRESS(address);
        SimProcess sim;
        const quint16 serverPort = kx9test::FreeLoopbackPort();
        QVERIFY2(sim.start({"--connect", QStringLiteral("127.0.0.1:%1").arg(serverPort), "--bind", address, "--telnet", "23"}),
                 qPrintable(sim.errorString()));
        const quint16 closedPort = kx9test::FreeLoopbackPort();
        const QString ini = dir_.filePath(QStringLiteral("no-module-port.ini"));
        kx9::IniFile options;
        const QString o = QStringLiteral("Option");
        options.writeInteger(o, QStringLiteral("UseUSB"), 2);
        options.writeInteger(o, QStringLiteral("fTCPServer"), 1);
        options.writeInteger(o, QStringLiteral("fUseGrobalIP"), 1);
        options.writeString(o, QStringLiteral("TCPServAddr"), address);
        options.writeInteger(o, QStringLiteral("TCPServPort"), closedPort);
        options.writeInteger(o, QStringLiteral("TCPPort"), serverPort);
        QVERIFY(options.save(ini));

        const QString bundle = dir_.filePath(QStringLiteral("no-module-port"));
        const MonitorRun run = runFieldCheck(ini, bundle);
        QVERIFY2(run.finished, qPrintable("the field check hung: " + run.err));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
        const QStringList lines = checkLines(readText(QDir(bundle).filePath(QStringLiteral("summary.txt"))));
        const QString skip = QStringLiteral("SKIP lan-module: the LAN module's own port %1:%2 (TCPServAddr, TCPServPort) did "
                                            "not accept the monitor, which reads the module's settings as its client")
                                 .arg(address)
                                 .arg(closedPort);
        QVERIFY2(lines.contains(skip), qPrintable(lines.join(u'\n')));
        QVERIFY2(lines.contains(QStringLiteral("PASS rom-version: the reader answers the ROM version query")),
                 qPrintable(lines.join(u'\n')));
        QVERIFY2(lines.filter(QStringLiteral("FAIL ")).isEmpty(), qPrintable(lines.join(u'\n')));
        QVERIFY(!sim.frameLog().contains("TELNET session"));
    }

    void refusesAnExistingBundle()
    {
        const QString bundle = dir_.filePath(QStringLiteral("earlier"));
        QVERIFY(QDir().mkpath(bundle));
        QFile keep(QDir(bundle).filePath(QStringLiteral("summary.txt")));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("checks: 1 passed, 0 failed, 0 skipped\n");
        keep.close();
        const QString ini = dir_.filePath(QStringLiteral("refused.ini"));
        QVERIFY(writeClientOptions(ini, 1));
        const MonitorRun run = runFieldCheck(ini, bundle);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("は既にあります。バンドルは上書きしません")), qPrintable(run.err));
        QCOMPARE(QDir(bundle).entryList(QDir::Files), QStringList{QStringLiteral("summary.txt")});
        QCOMPARE(readText(keep.fileName()), QStringLiteral("checks: 1 passed, 0 failed, 0 skipped\n"));
    }

    // The reader stops answering for a moment while the parameter record is
    // read: that check fails with the monitor's error box in front; the box
    // is closed and every other check still runs and passes.
    void aFailedCheckDoesNotStopTheOthers()
    {
        const QString tags = oneTagFile(QStringLiteral("mute-tags.txt"));
        QVERIFY(!tags.isEmpty());
        SimProcess sim;
        const QString address = kx9test::OwnLoopbackAddress();   // no LAN console there
        QVERIFY2(sim.start({"--bind", address, "--listen", "0", "--tags", tags, "--gate", "W20"}), qPrintable(sim.errorString()));
        // Seven replies up to the parameter record, then its first query unanswered.
        QCOMPARE(sim.control(QStringLiteral("fault drop 1 after 7")), QStringLiteral("OK"));
        const QString ini = dir_.filePath(QStringLiteral("mute.ini"));
        QVERIFY(writeClientOptions(ini, sim.listenPort(), {}, address));
        const QString bundle = dir_.filePath(QStringLiteral("mute"));
        const MonitorRun run = runFieldCheck(ini, bundle);
        QVERIFY2(run.finished, qPrintable("the field check hung: " + run.err));
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = checkLines(readText(QDir(bundle).filePath(QStringLiteral("summary.txt"))));
        const QStringList names = checkNames(QStringLiteral("tcp-client"));
        QCOMPARE(lines.size(), names.size() + 1);
        for (int i = 0; i < names.size(); ++i) {
            const QString &l = lines[i];
            if (names[i] == u"parameter-record")
                QVERIFY2(l.startsWith(QStringLiteral("FAIL parameter-record: ")), qPrintable(l));
            else if (names[i] == u"lan-module" || names[i] == u"buzzer" || names[i] == u"led")
                QVERIFY2(l.startsWith(QStringLiteral("SKIP %1: ").arg(names[i])), qPrintable(l));
            else
                QVERIFY2(l.startsWith(QStringLiteral("PASS %1: ").arg(names[i])), qPrintable(l));
        }
        QCOMPARE(lines.last(), QStringLiteral("checks: %1 passed, 1 failed, 3 skipped").arg(names.size() - 4));
        QVERIFY2(!run.err.contains(QStringLiteral("no answer")), qPrintable(run.err));
    }

    // The reader drops the connection partway (after its fifth reply): the
    // check it happened in fails, the link stays down, so the field check
    // stops there, names the checks it did not run, and still writes the bundle.
    // A reader that comes back in time (it connects to the monitor, and
    // connects again) costs only the check it dropped in.
    void linkLostStopsTheChecks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("the monitor connects: gone") << QStringLiteral("tcp-client") << false;
        QTest::newRow("the reader connects: back") << QStringLiteral("tcp-server") << true;
    }
    void linkLostStopsTheChecks()
    {
        QFETCH(QString, link);
        QFETCH(bool, comesBack);
        const QString tags = oneTagFile(QStringLiteral("lost-tags.txt"));
        QVERIFY(!tags.isEmpty());
        SimProcess sim;
        const quint16 serverPort = link == u"tcp-server" ? kx9test::FreeLoopbackPort() : 0;
        // The reader that connects accepts on its own port too (the LAN
        // module's settings read connects there), at an address of this
        // test's own where no console listens.
        const QString address = link == u"tcp-client" ? QStringLiteral("127.0.0.1") : kx9test::OwnLoopbackAddress();
        const QStringList linkArgs = link == u"tcp-client"
                                         ? QStringList{"--listen", "0"}
                                         : QStringList{"--connect", QStringLiteral("127.0.0.1:%1").arg(serverPort),
                                                       "--bind", address, "--listen", "0"};
        QVERIFY2(sim.start(linkArgs + QStringList{"--tags", tags, "--gate", "W20"}), qPrintable(sim.errorString()));
        QCOMPARE(sim.control(QStringLiteral("fault disconnect after 5")), QStringLiteral("OK"));
        const QString ini = dir_.filePath(link + QStringLiteral("-lost.ini"));
        QVERIFY(writeLinkOptions(ini, link, sim, serverPort, address));
        const QString bundle = dir_.filePath(link + QStringLiteral("-lost"));
        const MonitorRun run = runFieldCheck(ini, bundle);
        QVERIFY2(run.finished, qPrintable("the field check hung: " + run.err));
        QCOMPARE(run.exitCode, 1);

        const QStringList lines = checkLines(readText(QDir(bundle).filePath(QStringLiteral("summary.txt"))));
        const QStringList names = checkNames(link);
        const int dropped = int(names.indexOf(QStringLiteral("read-single-block")));
        for (int i = 0; i < dropped; ++i)
            QVERIFY2(lines.value(i).startsWith(QStringLiteral("PASS %1: ").arg(names[i])), qPrintable(lines.value(i)));
        QVERIFY2(lines.value(dropped).startsWith(QStringLiteral("FAIL read-single-block: ")), qPrintable(lines.join(u'\n')));
        if (comesBack) {
            // The rest ran (the LAN module's console is not there: skipped).
            QCOMPARE(lines.size(), names.size() + 1);
            QVERIFY2(lines.filter(QStringLiteral("FAIL ")).size() == 1, qPrintable(lines.join(u'\n')));
            QVERIFY(lines.contains(QStringLiteral("PASS gate-counts: a gate answers the person count query (shown, never set)")));
            QCOMPARE(lines.last(), QStringLiteral("checks: %1 passed, 1 failed, 3 skipped").arg(names.size() - 4));
            QVERIFY2(lines.contains(QStringLiteral("SKIP lan-module: the LAN module's console (Telnet, port 23) did not answer")),
                     qPrintable(lines.join(u'\n')));
        } else {
            QStringList expected{QStringLiteral("LINK LOST after read-single-block: the link to the reader went down and "
                                                "did not come back within 5 s")};
            for (const QString &name : names.mid(dropped + 1))
                expected << QStringLiteral("NOT RUN %1: the link to the reader was lost").arg(name);
            expected << QStringLiteral("checks: %1 passed, 1 failed, 0 skipped, %2 not run: the link to the reader was lost")
                            .arg(dropped)
                            .arg(names.size() - dropped - 1);
            QCOMPARE(lines.mid(dropped + 1), expected);
            for (const QString &l : expected)
                QVERIFY2(run.out.contains(l), qPrintable(run.out));
        }

        // The bundle is whole either way.
        const QDir b(bundle);
        QVERIFY(readText(b.filePath(QStringLiteral("log.txt"))).contains(QStringLiteral("ISO15693_GetSystemInfo受信")));
        QVERIFY(readText(b.filePath(QStringLiteral("grid.tsv"))).startsWith(QStringLiteral("No.\t")));
        QFile cap(b.filePath(QStringLiteral("capture.pcapng")));
        QVERIFY(cap.open(QIODevice::ReadOnly));
        QCOMPARE(cap.read(4), QByteArray("\x0a\x0d\x0d\x0a", 4));
    }

    void replaysEachBundle_data()
    {
        QTest::addColumn<QString>("bundle");
        const QDir bundles(QStringLiteral(KX9_FIELD_BUNDLES));
        const QStringList names = bundles.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QVERIFY2(!names.isEmpty(), "no bundle in tests/field/bundles");
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << bundles.filePath(name);
    }
    void replaysEachBundle()
    {
        QFETCH(QString, bundle);
        const QDir field(bundle);
        SimProcess sim;
        // An address of this test's own: the LAN module check looks for a
        // console on its port 23 (none there, as in the stand-in's run).
        const QString address = kx9test::OwnLoopbackAddress();
        QVERIFY2(sim.start({"--bind", address, "--listen", "0", "--replay", field.filePath(QStringLiteral("capture.pcapng"))}),
                 qPrintable(sim.errorString()));
        const QString name = field.dirName();
        const QString ini = dir_.filePath(name + QStringLiteral(".ini"));
        QVERIFY(writeClientOptions(ini, sim.listenPort(), field.filePath(QStringLiteral("options.ini")), address));
        const QString replayed = dir_.filePath(name + QStringLiteral("-replayed"));
        const MonitorRun run = runFieldCheck(ini, replayed);
        QVERIFY2(run.finished, qPrintable("the field check hung: " + run.err));

        const QStringList expected = checkLines(readText(field.filePath(QStringLiteral("summary.txt"))));
        const QStringList got = checkLines(readText(QDir(replayed).filePath(QStringLiteral("summary.txt"))));
        QVERIFY2(!expected.isEmpty(), "the bundle has no summary");
        for (int i = 0; i < qMax(expected.size(), got.size()); ++i) {
            if (expected.value(i) != got.value(i))
                QFAIL(qPrintable(QStringLiteral("check %1 differs from the field run:\n  field:  %2\n  replay: %3\n%4")
                                     .arg(expected.value(i).section(u':', 0, 0).section(u' ', -1), expected.value(i), got.value(i), run.err)));
        }
    }
};

QTEST_GUILESS_MAIN(TestFieldCheck)
#include "test_field_check.moc"
