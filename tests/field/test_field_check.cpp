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

namespace {

using kx9test::MonitorRun;
const auto readText = kx9test::ReadText;

MonitorRun runFieldCheck(const QString &ini, const QString &bundle)
{
    return kx9test::RunMonitor(QStringLiteral(KX9_MONITOR_PATH), {"--ini", ini, "--field-check", bundle}, 120000);
}

// An option file for the TCP/IP link to the simulator listening on `port`,
// the monitor the client; the other settings from `base` when given.
bool writeClientOptions(const QString &path, quint16 port, const QString &base = {})
{
    kx9::IniFile ini;
    if (!base.isEmpty() && !ini.load(base))
        return false;
    const QString o = QStringLiteral("Option");
    ini.writeInteger(o, QStringLiteral("UseUSB"), 2);
    ini.writeInteger(o, QStringLiteral("fTCPServer"), 0);
    ini.writeInteger(o, QStringLiteral("fUseGrobalIP"), 1);
    ini.writeString(o, QStringLiteral("TCPServAddr"), QStringLiteral("127.0.0.1"));
    ini.writeInteger(o, QStringLiteral("TCPServPort"), port);
    return ini.save(path);
}

// The option file of a link to `sim`, as an operator would have it.
bool writeLinkOptions(const QString &path, const QString &link, const SimProcess &sim, quint16 serverPort)
{
    if (link == u"tcp-client")
        return writeClientOptions(path, sim.listenPort());
    kx9::IniFile ini;
    const QString o = QStringLiteral("Option");
    if (link == u"tcp-server") {
        ini.writeInteger(o, QStringLiteral("UseUSB"), 2);
        ini.writeInteger(o, QStringLiteral("fTCPServer"), 1);
        ini.writeInteger(o, QStringLiteral("fUseGrobalIP"), 1);
        ini.writeString(o, QStringLiteral("TCPServAddr"), QStringLiteral("127.0.0.1"));
        ini.writeInteger(o, QStringLiteral("TCPPort"), serverPort);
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

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void passesEveryCheckAndChangesNothing_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("tcp-client") << QStringLiteral("tcp-client");
        QTest::newRow("tcp-server") << QStringLiteral("tcp-server");
        QTest::newRow("serial") << QStringLiteral("serial");
    }
    void passesEveryCheckAndChangesNothing()
    {
        QFETCH(QString, link);
        const QString tags = dir_.filePath(QStringLiteral("tags.txt"));
        QFile t(tags);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("E007000012345601 blocks=64 bs=4\n");
        t.close();
        SimProcess sim;
        const quint16 serverPort = link == u"tcp-server" ? kx9test::FreeLoopbackPort() : 0;
        const QStringList linkArgs = link == u"tcp-client" ? QStringList{"--listen", "0"}
                                     : link == u"serial" ? QStringList{"--pty"}
                                                          : QStringList{"--connect", QStringLiteral("127.0.0.1:%1").arg(serverPort)};
        QVERIFY2(sim.start(linkArgs + QStringList{"--tags", tags, "--gate", "W20"}), qPrintable(sim.errorString()));
        QCOMPARE(sim.control(QStringLiteral("block set E007000012345601 0 11223344")).left(2), QStringLiteral("OK"));
        const QString ini = dir_.filePath(link + QStringLiteral(".ini"));
        QVERIFY(writeLinkOptions(ini, link, sim, serverPort));
        const QString iniBefore = readText(ini);
        const QStringList before = simState(sim);
        const int framesBefore = int(sim.receivedFrames().size());

        const QString bundle = dir_.filePath(link + QStringLiteral("-bundle"));
        const MonitorRun run = runFieldCheck(ini, bundle);
        QVERIFY2(run.finished, qPrintable("the field check hung: " + run.err));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));

        const QStringList lines = checkLines(readText(QDir(bundle).filePath(QStringLiteral("summary.txt"))));
        QCOMPARE(lines.size(), 11);
        for (const QString &l : lines.mid(0, 10))
            QVERIFY2(l.startsWith(QStringLiteral("PASS ")), qPrintable(l));
        QCOMPARE(lines.last(), QStringLiteral("checks: 10 passed, 0 failed, 0 skipped"));
        // One progress line per check on the console, as in the summary.
        for (const QString &l : lines)
            QVERIFY2(run.out.contains(l), qPrintable(run.out));

        // Nothing on the reader changed: mode, parameter areas, tags, gate.
        QCOMPARE(simState(sim), before);
        QVERIFY(sim.control(QStringLiteral("block get E007000012345601 0")).contains(QStringLiteral("11223344")));
        QVERIFY(int(sim.receivedFrames().size()) > framesBefore);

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
        QVERIFY2(sim.start({"--listen", "0", "--replay", field.filePath(QStringLiteral("capture.pcapng"))}),
                 qPrintable(sim.errorString()));
        const QString name = field.dirName();
        const QString ini = dir_.filePath(name + QStringLiteral(".ini"));
        QVERIFY(writeClientOptions(ini, sim.listenPort(), field.filePath(QStringLiteral("options.ini"))));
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
