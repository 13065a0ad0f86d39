#include "script/field_check.h"

#include "link/ini_file.h"
#include "link/options.h"
#include "link/serial_ports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kx9 {

namespace {

QString readResource(const QString &name)
{
    QFile f(QStringLiteral(":/field-check/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A path as one script word.
QString quoted(const QString &path)
{
    QString q = path;
    q.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + q + u'"';
}

bool writeText(const QString &path, const QString &text, QString *why)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(text.toUtf8()) < 0) {
        *why = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}

} // namespace

QString FieldCheckLink(const AppOptions &options)
{
    switch (options.UseUSB) {
    case 0: return QStringLiteral("serial");
    case 1: return QStringLiteral("usb");
    default: return options.fTCPServer ? QStringLiteral("tcp-server") : QStringLiteral("tcp-client");
    }
}

QString FieldCheckScript(const QString &link, const QString &bundleDir, QString *why)
{
    const QString start = readResource(link + QStringLiteral(".script"));
    const QString checks = readResource(QStringLiteral("checks.script"));
    if (start.isEmpty() || checks.isEmpty()) {
        *why = QStringLiteral("%1 リンクのフィールドチェックはまだありません").arg(link);
        return {};
    }
    const QDir dir(bundleDir);
    return start + QStringLiteral("\ntrigger MnCapture\nfile %1\n\n").arg(quoted(dir.filePath(QStringLiteral("capture.pcapng"))))
           + checks
           + QStringLiteral("\ntrigger MnCapture\nsave-log %1\nsave-grid %2\nquit\n")
                 .arg(quoted(dir.filePath(QStringLiteral("log.txt"))), quoted(dir.filePath(QStringLiteral("grid.tsv"))));
}

bool StartFieldBundle(const QString &bundleDir, const QString &iniPath, const QString &version,
                      const QString &runIni, QString *why)
{
    if (QFileInfo::exists(bundleDir)) {
        *why = QStringLiteral("%1 は既にあります。バンドルは上書きしません。新しいフォルダー名を指定してください").arg(bundleDir);
        return false;
    }
    if (!QDir().mkpath(bundleDir)) {
        *why = QStringLiteral("%1 を作成できません").arg(bundleDir);
        return false;
    }
    const QDir dir(bundleDir);
    IniFile ini;
    if (QFileInfo::exists(iniPath)) {
        if (!QFile::copy(iniPath, dir.filePath(QStringLiteral("options.ini")))) {
            *why = QStringLiteral("%1 をコピーできません").arg(iniPath);
            return false;
        }
        ini.load(iniPath);
    }
    // The field check asks in whatever mode the reader is in, so the command
    // menus stay enabled without switching it to command mode.
    ini.writeInteger(QStringLiteral("Option"), QStringLiteral("fMenuDisp"), 1);
    if (!ini.save(runIni)) {
        *why = QStringLiteral("%1 を書き込めません").arg(runIni);
        return false;
    }
    QString ports;
    for (const SystemSerialPort &p : SystemSerialPorts())
        ports += p.devicePath + u'\t' + p.description + u'\n';
    return writeText(dir.filePath(QStringLiteral("version.txt")), QStringLiteral("kx9monitor %1\n").arg(version), why)
           && writeText(dir.filePath(QStringLiteral("serial-ports.txt")), ports, why);
}

bool WriteFieldSummary(const QString &bundleDir, const QStringList &checkLines, QString *why)
{
    return writeText(QDir(bundleDir).filePath(QStringLiteral("summary.txt")), checkLines.join(u'\n') + u'\n', why);
}

} // namespace kx9
