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

namespace kx9 {

struct AppOptions;

// The link a field check runs on: "serial", "usb", "tcp-client" or "tcp-server".
QString FieldCheckLink(const AppOptions &options);

// The whole script for the link: its start-up lines, the capture started into
// `bundleDir`, the checks, the capture stopped, the log and grid saved there.
// Empty with `why` set when the link has no field check.
QString FieldCheckScript(const QString &link, const QString &bundleDir, QString *why);

// Creates the bundle folder (refused when it exists) with the option file,
// the version and the serial port list, and a working copy of the option
// file for the run (`runIni`, outside the bundle) with the command menus
// enabled, so the operator's own file is neither used nor rewritten.
bool StartFieldBundle(const QString &bundleDir, const QString &iniPath, const QString &version,
                      const QString &runIni, QString *why);

// Writes summary.txt of the bundle from the check lines of the run.
bool WriteFieldSummary(const QString &bundleDir, const QStringList &checkLines, QString *why);

} // namespace kx9
