#include "script/field_check.h"

#include "link/comm_module.h"
#include "link/ini_file.h"
#include "link/options.h"
#include "link/serial_ports.h"
#include "link/usb_channel.h"
#include "script/script_parser.h"
#include "script/script_runner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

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

// The checks of `script` as skipped ones: each check line with a skip
// saying why.
QString skippedChecks(const QString &script, const QString &why)
{
    ScriptParseError error;
    const auto program = ParseScript(script, &error);
    if (!program)
        return {};
    QString text;
    for (const ScriptStep &step : program->steps)
        if (step.kind == ScriptStep::Check)
            text += QStringLiteral("check %1 %2\nskip %3\n").arg(step.name, quoted(step.arg), quoted(why));
    return text;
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

namespace {

// How long the LAN module's own port may take to accept the monitor before
// the field check starts.
constexpr int kModulePortProbeMs = 3000;

// In the server role the settings read makes the monitor the LAN module's
// client on the module's own address and port from the options. Nothing
// accepting there would keep that read waiting for its connection until an
// operator cancels, and a field check has none: empty when the port accepts,
// else why the check is skipped.
QString lanModulePortRefusal(const AppOptions &options)
{
    const QString refused = QStringLiteral("the LAN module's own port %1:%2 (TCPServAddr, TCPServPort) did not accept "
                                           "the monitor, which reads the module's settings as its client")
                                .arg(options.TCPServAddr)
                                .arg(options.TCPServPort);
    if (options.TCPServPort <= 0 || options.TCPServPort > 65535)
        return refused;
    QTcpSocket probe;
    probe.connectToHost(options.TCPServAddr, quint16(options.TCPServPort));
    if (!probe.waitForConnected(kModulePortProbeMs))
        return refused;
    probe.abort();
    return {};
}

// FieldCheckScript, the LAN module's check skipped for `lanSkip` when that
// is not empty.
QString fieldCheckScript(const QString &link, const QString &bundleDir, bool audible, const QString &lanSkip, QString *why)
{
    const QString start = readResource(link + QStringLiteral(".script"));
    QString checks = readResource(QStringLiteral("checks.script"));
    if (start.isEmpty() || checks.isEmpty()) {
        *why = QStringLiteral("%1 リンクのフィールドチェックはまだありません").arg(link);
        return {};
    }
    // The LAN module sits on the reader's TCP/IP side only. Its settings are
    // always read with the monitor as the module's client (the connection
    // dialog fixes that role): in the server role too the monitor connects to
    // the module's own address and port from the options for the read, and
    // stays its client afterwards. RunFieldCheck skips it when that port does
    // not accept the monitor.
    const QString lan = readResource(QStringLiteral("lan.script"));
    if (link.startsWith(u"tcp-"))
        checks += u'\n' + (lanSkip.isEmpty() ? lan : skippedChecks(lan, lanSkip));
    const QString sounds = readResource(QStringLiteral("audible.script"));
    checks += u'\n' + (audible ? sounds
                               : skippedChecks(sounds, QStringLiteral("buzzer and LED checks need --%1")
                                                           .arg(QLatin1String(kFieldCheckAudibleFlag))));
    const QDir dir(bundleDir);
    return start + QStringLiteral("\ntrigger MnCapture\nfile %1\n\n").arg(quoted(dir.filePath(QStringLiteral("capture.pcapng"))))
           + checks
           + QStringLiteral("end-check\ntrigger MnCapture\nsave-log %1\nsave-grid %2\nquit\n")
                 .arg(quoted(dir.filePath(QStringLiteral("log.txt"))), quoted(dir.filePath(QStringLiteral("grid.tsv"))));
}

} // namespace

QString FieldCheckScript(const QString &link, const QString &bundleDir, bool audible, QString *why)
{
    return fieldCheckScript(link, bundleDir, audible, {}, why);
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
    // Every frame goes to the log page: an acknowledgement without data shows
    // nowhere else, and the log is what the operator sends back.
    ini.writeInteger(QStringLiteral("ComDebug"), QStringLiteral("fDispRecInfo"), 1);
    ini.writeInteger(QStringLiteral("ComDebug"), QStringLiteral("fDispTxInfo"), 1);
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

namespace {

// The link to the reader is there: the TCP/IP connection is up, the serial
// port or the USB device is open.
bool linkUp(const QWidget *window)
{
    const CommModule *comm = window ? window->findChild<CommModule *>() : nullptr;
    if (!comm)
        return false;
    if (comm->LinkMode() == 1) {
        UsbChannel *usb = comm->UsbLink();
        return usb && usb->usb().Opened();
    }
    return comm->IsLinkOpen();
}

} // namespace

int RunFieldCheck(const FieldCheckRun &run, const FieldCheckWindow &makeWindow, QTextStream &out, QTextStream &err)
{
    AppOptions options;
    LoadAppOptions(run.iniPath, options);
    QTemporaryDir runDir;   // the working copy of the option file
    const QString runIni = runDir.filePath(QStringLiteral("kx9monitor.ini"));
    QString why;
    const QString link = FieldCheckLink(options);
    const QString lanSkip = link == u"tcp-server" ? lanModulePortRefusal(options) : QString();
    const QString text = fieldCheckScript(link, run.bundleDir, run.audible, lanSkip, &why);
    if (text.isEmpty() || !runDir.isValid() || !StartFieldBundle(run.bundleDir, run.iniPath, run.version, runIni, &why)) {
        err << "kx9monitor: " << why << Qt::endl;
        return 2;
    }
    ScriptParseError error;
    auto program = ParseScript(text, &error);
    if (!program) {
        err << "kx9monitor: field check script, line " << error.line << ": " << error.message << Qt::endl;
        return 2;
    }
    QStringList checkLines;
    ScriptRunner runner(std::move(*program), out, err);
    QObject::connect(&runner, &ScriptRunner::checkReported, &runner, [&checkLines](const QString &line) { checkLines << line; });
    QObject::connect(&runner, &ScriptRunner::ended, &runner, [](int code) { QCoreApplication::exit(code); });
    runner.beginStartup();   // the first answers are for the start-up dialogs
    QPointer<QWidget> shown;
    std::unique_ptr<QWidget> window = makeWindow(runIni, [&runner, &shown](bool running) {
        if (running && shown)
            runner.run(shown);
        else
            runner.windowClosed();
    });
    shown = window.get();
    runner.setLinkProbe([&shown] { return linkUp(shown); });
    window->show();
    QCoreApplication::exec();
    if (!runner.finished())
        runner.windowClosed();
    window.reset();   // before the runner that watches it
    if (!WriteFieldSummary(run.bundleDir, checkLines, &why))
        err << "kx9monitor: " << why << Qt::endl;
    out << "bundle: " << run.bundleDir << Qt::endl;
    return runner.exitCode();
}

} // namespace kx9
