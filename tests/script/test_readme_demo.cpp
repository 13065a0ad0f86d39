// The README's demo walk-through, run as the operator script it is, against
// the demo field and the demo option file that ./run uses.
#include "sim_process.h"
#include "loopback.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fenced block after the README's marker `<!-- NAME: run by ./test -->`.
QString readmeBlock(const QString &name)
{
    static const QString readme = QString::fromUtf8(readFile(QStringLiteral(KX9_SOURCE_DIR "/README.md")));
    const QRegularExpression block(QStringLiteral("<!-- %1: run by \\./test -->\\s*```\\n(.*?)```")
                                       .arg(QRegularExpression::escape(name)),
                                   QRegularExpression::DotMatchesEverythingOption);
    return block.match(readme).captured(1);
}

// The lines an operator types into the simulator's control session.
QStringList controlLines(const QString &block)
{
    QStringList out;
    for (const QString &line : block.split(u'\n')) {
        const QString l = line.trimmed();
        if (!l.isEmpty() && !l.startsWith(u'#'))
            out << l;
    }
    return out;
}

// kx9sim with the demo field, connecting to a monitor that ./run's option
// file makes a TCP server on a free loopback port.
struct Demo {
    QTemporaryDir dir;
    SimProcess sim;
    QString ini;
    QString error;

    bool start()
    {
        const quint16 port = kx9test::FreeLoopbackPort();
        QByteArray text = readFile(QStringLiteral(KX9_SOURCE_DIR "/scripts/demo.ini"));
        if (!dir.isValid() || port == 0 || !text.contains("@PORT@"))
            return fail(QStringLiteral("no folder, port or demo option file"));
        text.replace("@PORT@", QByteArray::number(port));
        ini = dir.filePath(QStringLiteral("kx9monitor.ini"));
        if (!write(ini, text))
            return fail(QStringLiteral("cannot write ") + ini);
        if (!sim.start({"--connect", QStringLiteral("127.0.0.1:%1").arg(port), "--demo"}))
            return fail(sim.errorString());
        return true;
    }

    // Runs the operator script; empty when it ran to its end.
    QString runScript(const QString &script, const QStringList &more = {})
    {
        const QString path = dir.filePath(QStringLiteral("walk.txt"));
        if (!write(path, script.toUtf8()))
            return QStringLiteral("cannot write ") + path;
        QProcess monitor;
        monitor.start(QStringLiteral(KX9_MONITOR_PATH), QStringList{"--ini", ini, "--script", path} + more);
        if (!monitor.waitForStarted(10000))
            return QStringLiteral("the monitor did not start");
        const bool ended = monitor.waitForFinished(60000);
        if (!ended)
            monitor.kill();
        const QString err = QString::fromUtf8(monitor.readAllStandardError());
        if (!ended)
            return "the walk-through hung: " + err;
        if (monitor.exitCode() != 0)
            return err + QString::fromUtf8(monitor.readAllStandardOutput());
        return {};
    }

    // Types the lines into the control session; the last reply, or the first that is not OK.
    QString control(const QStringList &lines)
    {
        QString reply;
        for (const QString &line : lines) {
            reply = sim.control(line);
            if (!reply.startsWith(QLatin1String("OK")))
                return line + QStringLiteral(" -> ") + reply;
        }
        return reply;
    }

private:
    bool fail(const QString &why)
    {
        error = why;
        return false;
    }
    static bool write(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    }
};

} // namespace

class TestReadmeDemo : public QObject {
    Q_OBJECT
private slots:
    void walkThroughRunsAsWritten()
    {
        const QString script = readmeBlock(QStringLiteral("demo walk-through"));
        QVERIFY2(!script.isEmpty(), "README.md has no demo walk-through block");
        QVERIFY(script.contains(QLatin1String("menu MnReadSingleBlock")));
        Demo demo;
        QVERIFY2(demo.start(), qPrintable(demo.error));
        const QString failed = demo.runScript(script);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The read went out addressed to the reader's current tag (UID mode 2).
        QVERIFY2(demo.sim.frameLog().contains("RX 02 00 78 03 20 00 02 "), demo.sim.frameLog().constData());
    }

    // The English block: the same walk with --lang en, as its lines read in English.
    void englishWalkThroughRunsAsWritten()
    {
        const QString script = readmeBlock(QStringLiteral("demo walk-through, English"));
        QVERIFY2(!script.isEmpty(), "README.md has no English demo walk-through block");
        QVERIFY(script.contains(QLatin1String("menu MnReadSingleBlock")));
        Demo demo;
        QVERIFY2(demo.start(), qPrintable(demo.error));
        const QString failed = demo.runScript(script, {QStringLiteral("--lang"), QStringLiteral("en")});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(demo.sim.frameLog().contains("RX 02 00 78 03 20 00 02 "), demo.sim.frameLog().constData());
    }

    // One tag left in the field through the control session, "Tag Data..."
    // on it, then the field put back: the control lines as a person types
    // them into the socket, the monitor's part as its script.
    void oneTagWalkThroughRunsAsWritten()
    {
        const QStringList leave = controlLines(readmeBlock(QStringLiteral("one-tag walk-through, kx9sim")));
        const QString script = readmeBlock(QStringLiteral("one-tag walk-through, monitor"));
        const QStringList back = controlLines(readmeBlock(QStringLiteral("one-tag walk-through, tags back")));
        QVERIFY2(!leave.isEmpty() && !back.isEmpty() && script.contains(QLatin1String("menu MnTagData1")),
                 "README.md lacks a part of the one-tag walk-through");
        Demo demo;
        QVERIFY2(demo.start(), qPrintable(demo.error));
        QCOMPARE(demo.control(leave), QStringLiteral("OK 1 E002000099887705"));
        const QString failed = demo.runScript(script);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(demo.control(back).startsWith(QLatin1String("OK 6 ")), qPrintable(demo.control({QStringLiteral("tags")})));
    }
};

QTEST_GUILESS_MAIN(TestReadmeDemo)
#include "test_readme_demo.moc"
