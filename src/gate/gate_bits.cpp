/*
 * Converts gate data between bytes and values: EEPROM words as L/H byte pairs, 12-byte count
 * records (two little-endian 32-bit people counts, then two 16-bit alarm counts), and the
 * comma-separated lines of the count log. CountLog writes that log. ensureExists makes the file
 * with its header only when it is missing, and append ends a cut-off last line before adding a
 * record. Both send each line in one unbuffered write followed by a flush. The column names serve
 * twice: untranslated in the file header and translated for display.
 */
#include "gate/gate_bits.h"

#include "link/options.h"
#include "link/text_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kx9::gate {

namespace {

// The operator messages below use the same context as the column texts.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::gate::CountLog)
};

// The value columns of the log, as its header names them. The file keeps
// these texts whatever the language; the dialogs show them translated.
const char *const kW20Columns[] = {
    QT_TRANSLATE_NOOP("kx9::gate::CountLog", "人数１"), QT_TRANSLATE_NOOP("kx9::gate::CountLog", "アラーム１"),
    QT_TRANSLATE_NOOP("kx9::gate::CountLog", "人数２"), QT_TRANSLATE_NOOP("kx9::gate::CountLog", "アラーム２"),
};
// Four columns per record, in CountFields order: people A, alarm A, people B, alarm B.
const char *const kW30Columns[] = {
    QT_TRANSLATE_NOOP("kx9::gate::CountLog", "人数１（入）"), QT_TRANSLATE_NOOP("kx9::gate::CountLog", "アラーム１（入）"),
    QT_TRANSLATE_NOOP("kx9::gate::CountLog", "人数１（出）"), QT_TRANSLATE_NOOP("kx9::gate::CountLog", "アラーム１（出）"),
    QT_TRANSLATE_NOOP("kx9::gate::CountLog", "人数２（入）"), QT_TRANSLATE_NOOP("kx9::gate::CountLog", "アラーム２（入）"),
    QT_TRANSLATE_NOOP("kx9::gate::CountLog", "人数２（出）"), QT_TRANSLATE_NOOP("kx9::gate::CountLog", "アラーム２（出）"),
    QT_TRANSLATE_NOOP("kx9::gate::CountLog", "人数３（入）"), QT_TRANSLATE_NOOP("kx9::gate::CountLog", "アラーム３（入）"),
    QT_TRANSLATE_NOOP("kx9::gate::CountLog", "人数３（出）"), QT_TRANSLATE_NOOP("kx9::gate::CountLog", "アラーム３（出）"),
};

// The header and the display titles both read this list, so they always agree in count and order.
QList<const char *> columnSources(Model m)
{
    if (m == Model::W20)
        return QList<const char *>(std::begin(kW20Columns), std::end(kW20Columns));
    return QList<const char *>(std::begin(kW30Columns), std::end(kW30Columns));
}

} // namespace

QList<uint16_t> WordsFromBytes(const QByteArray &bytes, int count)
{
    QList<uint16_t> words;
    for (int i = 0; i < count; ++i) {
        // A byte past the end reads as 0. For example, bytes 34 12 56 (hex) with count 2 give the
        // words 0x1234 and 0x0056.
        const uint8_t l = 2 * i < bytes.size() ? uint8_t(bytes[2 * i]) : 0;
        const uint8_t h = 2 * i + 1 < bytes.size() ? uint8_t(bytes[2 * i + 1]) : 0;
        words << WordFromLH(l, h);
    }
    return words;
}

QByteArray BytesFromWords(const QList<uint16_t> &words)
{
    QByteArray out;
    for (uint16_t w : words)
        AppendLE16(out, w);
    return out;
}

int DecodeCountRecords(const QByteArray &bytes, int maxRecords, CountValues &v)
{
    // Each record's size is checked before it is read, so u8 reads only inside bytes.
    auto u8 = [&](int i) { return uint32_t(uint8_t(bytes[i])); };
    int taken = 0;
    // Capped at three records whatever maxRecords says, since CountValues holds six sensors.
    for (int r = 0; r < maxRecords && r < 3; ++r) {
        const int at = r * kCountRecordSize;
        // A cut record stops the loop. For example, 30 bytes take records 0 and 1 (which end at
        // 24) and leave record 2's fields as they were.
        if (bytes.size() < at + kCountRecordSize)
            break;
        for (int s = 0; s < 2; ++s) {
            const int p = at + 4 * s;
            // Record r feeds sensors 2r+1 and 2r+2: people at offsets 0 and 4, alarms at offsets 8
            // and 10.
            v.people[2 * r + s] = LE32(bytes, p);
            const int a = at + 8 + 2 * s;
            v.alarms[2 * r + s] = uint16_t(u8(a) | (u8(a + 1) << 8));
        }
        ++taken;
    }
    return taken;
}

QByteArray EncodeCountRecords(const CountValues &v, int records)
{
    QByteArray out;
    // Same layout and cap as decoding: 1 record gives 12 bytes, 3 records give 36.
    for (int r = 0; r < records && r < 3; ++r) {
        for (int s = 0; s < 2; ++s)
            AppendLE32(out, v.people[2 * r + s]);
        for (int s = 0; s < 2; ++s)
            AppendLE16(out, v.alarms[2 * r + s]);
    }
    return out;
}

QList<qint64> CountFields(Model m, const CountValues &v)
{
    QList<qint64> out;
    // Four fields per record, so a W20 gives 4 values and a W30 gives 12.
    for (int r = 0; r < RecordCount(m); ++r)
        out << v.people[2 * r] << v.alarms[2 * r] << v.people[2 * r + 1] << v.alarms[2 * r + 1];
    return out;
}

QString CountLogFileName(Model m)
{
    return m == Model::W20 ? QStringLiteral("W20LogFile.csv") : QStringLiteral("W30LogFile.csv");
}

QString CountLogKey(Model m) { return m == Model::W20 ? QStringLiteral("W20LogFile") : QStringLiteral("W30LogFile"); }

QString CountLogPath(const AppOptions &options, Model m)
{
    const QString &set = m == Model::W20 ? options.W20LogFile : options.W30LogFile;
    if (set.isEmpty())
        return QDir(ToolDataFolder()).filePath(CountLogFileName(m));
    // Returned untouched, so CountLog refuses it with its own message.
    if (IsWindowsPath(set))
        return set;
    // An absolute path stays as it is.
    return QDir(ToolDataFolder()).filePath(set);
}

bool IsWindowsPath(const QString &path)
{
    // A drive needs an ASCII letter followed by a colon, so "C:\log.csv" and "C:log" qualify but
    // "ab:x" does not. Any backslash also qualifies.
    const bool drive = path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 0x80;
    return drive || path.contains(u'\\');
}

QString CountLogHeader(Model m)
{
    // Part of the file: never translated, so a log stays one file whatever
    // language wrote its lines.
    QStringList h{QStringLiteral("日付"), QStringLiteral("時刻")};
    for (const char *c : columnSources(m))
        h << QString::fromUtf8(c);
    return h.join(u',');
}

QStringList CountColumnTitles(Model m)
{
    QStringList out;
    for (const char *c : columnSources(m))
        out << QCoreApplication::translate("kx9::gate::CountLog", c);
    return out;
}

QString CountLogRecord(Model m, const CountValues &v, const QDateTime &now)
{
    // Date and time both come from the one `now`, so they cannot come from two readings on either
    // side of midnight.
    QStringList f{now.toString(QStringLiteral("yyyy/MM/dd")), now.toString(QStringLiteral("HH:mm:ss"))};
    for (qint64 x : CountFields(m, v))
        f << QString::number(x);
    return f.join(u',');
}

QString CannotCreateLogText(const QString &path)
{
    return Text::tr("ログファイルが作成できません。\n%1").arg(QDir::toNativeSeparators(path));
}

QString CannotOpenLogText(const QString &path)
{
    return Text::tr("ログファイルがオープンできません。\n%1").arg(QDir::toNativeSeparators(path));
}

QString WindowsLogPathText(Model m, const QString &path)
{
    return Text::tr("%1 の「%2」は Windows のパスのため、ログファイルを作成できません。\n"
                    "オプションファイルの %1 を、このコンピューターのパスに直してください。")
        .arg(CountLogKey(m), path);
}

bool CountLog::writeLine(QIODevice &file, QByteArray line, QString *error)
{
    // One write call for the whole line, then out of our buffers at once.
    if (file.write(line) != line.size() || !static_cast<QFile &>(file).flush()) {
        if (error)
            *error = CannotOpenLogText(path_);
        return false;
    }
    return true;
}

bool CountLog::ensureExists(QString *error)
{
    // Checked first, so no file is ever made with the whole Windows text as its name.
    if (IsWindowsPath(path_)) {
        if (error)
            *error = WindowsLogPathText(model_, path_);
        return false;
    }
    // An existing file is left as it is, whether or not it has a header.
    if (QFileInfo::exists(path_))
        return true;
    QFile f(path_);
    // NewOnly: a file that appeared meanwhile is not overwritten.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        // The open failed but the file now exists: another writer made it between the two checks,
        // which counts as success.
        if (QFileInfo::exists(path_))
            return true;
        if (error)
            *error = CannotCreateLogText(path_);
        return false;
    }
    // The header is encoded to CP932 like every record. If the write fails, its error text is
    // replaced by the create message.
    if (!writeLine(f, EncodeCp932(CountLogHeader(model_)) + "\r\n", error)) {
        if (error)
            *error = CannotCreateLogText(path_);
        return false;
    }
    return true;
}

bool CountLog::append(const CountValues &v, const QDateTime &now, QString *error)
{
    if (!ensureExists(error))
        return false;
    QFile f(path_);
    // Append puts every write at the end, and ReadWrite lets the last byte be read below.
    if (!f.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        if (error)
            *error = CannotOpenLogText(path_);
        return false;
    }
    QByteArray line = EncodeCp932(CountLogRecord(model_, v, now)) + "\r\n";
    // A line cut short by a crash is ended first, so it spoils only itself.
    if (f.size() > 0 && f.seek(f.size() - 1)) {
        char last = 0;
        if (f.getChar(&last) && last != '\n')
            line.prepend("\r\n");
    }
    return writeLine(f, line, error);
}

QString ReportText(const QByteArray &bytes)
{
    // At most 255 bytes, cut at the first zero byte, are decoded from CP932.
    QByteArray text = bytes.left(255);
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    return DecodeCp932(text);
}

} // namespace kx9::gate
