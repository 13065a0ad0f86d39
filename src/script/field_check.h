#pragma once
// The field check: a read-only walk through a real reader on the link of the
// operator's option file, recorded as a bundle to send back. The bundle is a
// folder that did not exist before:
//   options.ini        the operator's option file as it was
//   version.txt        what `kx9monitor --version` prints
//   serial-ports.txt   the machine's serial ports (device and description)
//   capture.pcapng     every frame of the run
//   log.txt, grid.tsv  the log page and the grid at the end
//   summary.txt        one line per check (PASS/FAIL/SKIP) and the counts
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTextStream;
class QWidget;

namespace kx9 {

struct AppOptions;

// The flag that lets the field check sound the buzzer and light the LED.
inline constexpr const char *kFieldCheckAudibleFlag = "field-check-audible";

// The link a field check runs on: "serial", "usb", "tcp-client" or "tcp-server".
QString FieldCheckLink(const AppOptions &options);

// The whole script for the link: its start-up lines, the capture started into
// `bundleDir`, the checks (the LAN module's on TCP/IP; the buzzer and LED
// ones only when `audible`, else they are skipped saying which flag they
// need), the capture stopped, the log and grid saved there. Empty with `why`
// set when the link has no field check.
QString FieldCheckScript(const QString &link, const QString &bundleDir, bool audible, QString *why);

// Creates the bundle folder (refused when it exists) with the option file,
// the version and the serial port list, and a working copy of the option
// file for the run (`runIni`, outside the bundle) with the command menus
// enabled, so the operator's own file is neither used nor rewritten.
bool StartFieldBundle(const QString &bundleDir, const QString &iniPath, const QString &version,
                      const QString &runIni, QString *why);

// Writes summary.txt of the bundle from the check lines of the run.
bool WriteFieldSummary(const QString &bundleDir, const QStringList &checkLines, QString *why);

// What one field check run is given.
struct FieldCheckRun {
    QString bundleDir;   // the new folder to write the bundle to
    QString iniPath;     // the operator's option file (read, never written)
    QString version;     // what `--version` prints after the program's name
    bool audible = false;
};

// Builds the main window on the option file at `iniPath` and calls
// `startedUp(running)` when its start-up has ended.
using FieldCheckWindow =
    std::function<std::unique_ptr<QWidget>(const QString &iniPath, std::function<void(bool running)> startedUp)>;

// The whole field check in this process, as `kx9monitor --field-check` runs
// it: the bundle started, the window built and driven through the checks
// with the application's event loop, the summary written. Returns the exit
// status: 0 every check passed or was skipped, 1 a check failed or the link
// was lost, 2 refused before the window (an existing bundle folder).
int RunFieldCheck(const FieldCheckRun &run, const FieldCheckWindow &makeWindow, QTextStream &out, QTextStream &err);

} // namespace kx9
