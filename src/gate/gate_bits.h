#pragma once
// Bytes and words of the gates, free of widgets: the EEPROM words (their bit
// fields go through FieldGet/FieldSet), the 12-byte count records, and the
// count log's header and record lines.
//
// A gate EEPROM word travels as two bytes, L first and H second; a field
// "byte H bits 0-3" is bits 8-11 of the word here.
#include "link/byte_helpers.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kx9 {

struct AppOptions;

namespace gate {

enum class Model { W20, W30 };

inline uint16_t WordFromLH(uint8_t l, uint8_t h) { return uint16_t(l | (h << 8)); }
// Words from their L/H byte pairs; a missing byte counts as 0.
QList<uint16_t> WordsFromBytes(const QByteArray &bytes, int count);
QByteArray BytesFromWords(const QList<uint16_t> &words);

// One gate's counters as the count dialogs show them: sensors 1..6 (the W20
// has sensors 1 and 2). Sensor 2k+1 is the A side of record k, 2k+2 its B side.
struct CountValues {
    std::array<uint32_t, 6> people{};
    std::array<uint16_t, 6> alarms{};
    bool operator==(const CountValues &) const = default;
};

constexpr int kCountRecordSize = 12;
inline int SensorCount(Model m) { return m == Model::W20 ? 2 : 6; }
inline int RecordCount(Model m) { return m == Model::W20 ? 1 : 3; }

// Takes the records that `bytes` holds whole (at most `maxRecords`) into `v`;
// the fields of records that are cut short or missing keep their values.
// Returns the number of records taken. Nothing past `bytes` is read.
int DecodeCountRecords(const QByteArray &bytes, int maxRecords, CountValues &v);
QByteArray EncodeCountRecords(const CountValues &v, int records);

// The values in log and display order: per record, people A, alarms A,
// people B, alarms B.
QList<qint64> CountFields(Model m, const CountValues &v);

// ---- count logs
QString CountLogFileName(Model m);
// The option key that names the log of the model: "W20LogFile" or "W30LogFile".
QString CountLogKey(Model m);
// The option's path, or the program's folder and the default name when the
// option is empty. A relative path (a bare name above all) is taken in the
// program's folder too, never in whatever folder the program was started
// from. A Windows path is returned as it is: CountLog refuses it.
QString CountLogPath(const AppOptions &options, Model m);
// A path written on Windows (a drive letter, or backslashes between its
// folders), as an option file brought from there may hold: it names no file
// here, and taken literally it would make one with the whole text as its name.
bool IsWindowsPath(const QString &path);
// The header line (without the line end), in the file's own texts whatever
// the language shown.
QString CountLogHeader(Model m);
// The value columns' titles as shown (the chart's legend), in the language in use.
QStringList CountColumnTitles(Model m);
// Date "yyyy/mm/dd" and time "hh:nn:ss" from the one clock reading `now`, then the values.
QString CountLogRecord(Model m, const CountValues &v, const QDateTime &now);

// A count log on disk: CP932, comma-separated, CR LF. Every line goes out in
// a single write and is flushed, so a crash can cut at most the line being
// written; a line left cut by an earlier crash is ended before the next
// record, which then starts on a line of its own.
class CountLog {
public:
    CountLog(Model model, const QString &path) : model_(model), path_(path) {}
    const QString &path() const { return path_; }
    Model model() const { return model_; }

    // Creates the file with the header line when it does not exist. False
    // (with the operator's message in `error`) when it cannot be created or
    // the path is a Windows path.
    bool ensureExists(QString *error);
    // Creates the file if needed, then appends one record.
    bool append(const CountValues &v, const QDateTime &now, QString *error);

private:
    bool writeLine(QIODevice &file, QByteArray line, QString *error);
    Model model_;
    QString path_;
};

// The operator's messages for a log that cannot be written.
QString CannotCreateLogText(const QString &path);
QString CannotOpenLogText(const QString &path);
// The one for a log path that is a Windows path, naming it and its key.
QString WindowsLogPathText(Model m, const QString &path);

// A count report that no dialog takes: its bytes up to the first zero (at
// most 255) as text.
QString ReportText(const QByteArray &bytes);

} // namespace gate
} // namespace kx9
