#pragma once
// kx9monitor run as a separate program, the way an operator or a production
// line starts it (`--script FILE`, `--field-check DIR`), and what it left.
#include "files.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kx9test {

struct MonitorRun {
    bool finished = false;   // ended by itself within the time given
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `program` with `args` in `workingDir` (empty: this one) for at most
// `timeoutMs`; one that does not end in time is killed.
inline MonitorRun RunMonitor(const QString &program, const QStringList &args, int timeoutMs,
                             const QString &workingDir = {})
{
    QProcess monitor;
    if (!workingDir.isEmpty())
        monitor.setWorkingDirectory(workingDir);
    monitor.start(program, args);
    MonitorRun run;
    if (!monitor.waitForStarted(10000)) {
        run.err = QStringLiteral("cannot start kx9monitor: ") + monitor.errorString();
        return run;
    }
    run.finished = monitor.waitForFinished(timeoutMs);
    if (!run.finished)
        monitor.kill();
    monitor.waitForFinished(2000);
    run.exitCode = monitor.exitCode();
    run.out = QString::fromUtf8(monitor.readAllStandardOutput());
    run.err = QString::fromUtf8(monitor.readAllStandardError());
    return run;
}

} // namespace kx9test
