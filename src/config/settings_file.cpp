#include "config/settings_file.h"

#include "link/ini_file.h"
#include "link/text_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kx9 {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::SettingsFile)
};

} // namespace

QString SettingsKeyArea1(int i) { return QStringLiteral("SETDATA") + QString::number(i); }

QString SettingsKeyArea2(int j) { return QStringLiteral("SETDATA2") + QString::number(40 + j); }

uint8_t SettingsByte(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('$')))
        t = QStringLiteral("0x") + t.mid(1);
    int v = 0;
    if (!IniFile::parseInteger(t, v))
        return 0;
    return uint8_t(v & 0xFF);
}

ReaderParamBlock ReadSettings(const IniFile &ini, bool ver121)
{
    ReaderParamBlock b;
    for (int i = 0; i < int(b.area1.size()); ++i)
        b.area1[i] = SettingsByte(ini.readString(kSettingsSection, SettingsKeyArea1(i), QString()));
    if (ver121)
        for (int j = 0; j < int(b.area2.size()); ++j)
            b.area2[j] = SettingsByte(ini.readString(kSettingsSection, SettingsKeyArea2(j), QString()));
    return b;
}

QString SettingsFileRefusal(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return {};
    const QString name = QDir::toNativeSeparators(path);
    if (!fi.isFile())
        return Text::tr("通常のファイルではないため、設定ファイルとして読み込めません。\n%1").arg(name);
    if (fi.size() > kMaxSettingsFileBytes)
        return Text::tr("ファイルが大きすぎるため（1 MiB まで）、設定ファイルとして読み込めません。\n%1").arg(name);
    return {};
}

ReaderParamBlock ReadSettingsFile(const QString &path, bool ver121)
{
    IniFile ini;
    ini.load(path);   // a missing file reads as empty
    return ReadSettings(ini, ver121);
}

void PutSettings(IniFile &ini, const ReaderParamBlock &block, bool ver121)
{
    for (int i = 0; i < int(block.area1.size()); ++i)
        ini.writeInteger(kSettingsSection, SettingsKeyArea1(i), block.area1[i]);
    if (ver121)
        for (int j = 0; j < int(block.area2.size()); ++j)
            ini.writeInteger(kSettingsSection, SettingsKeyArea2(j), block.area2[j]);
}

bool WriteSettingsFile(const QString &path, const ReaderParamBlock &block, bool ver121, QString *error)
{
    // Reading a FIFO would block here for good, and a huge file is no
    // settings file to merge into.
    if (const QString refused = SettingsFileRefusal(path); !refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    IniFile ini;
    // A file that is there but cannot be read must not be replaced by one
    // holding only our keys: its other sections would be lost.
    if (!ini.load(path) && QFileInfo::exists(path)) {
        if (error)
            *error = Text::tr("ファイルを読み込めません。");
        return false;
    }
    // The copy of a file with lines ends them as the file did; a new file's
    // copy ends them with LF, which a Windows editor shows as one long line.
    const bool newFile = ini.text().isEmpty();
    PutSettings(ini, block, ver121);
    QString text = ini.text();
    if (newFile)
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ReplaceFileAtomically(path, EncodeCp932(text), error);
}

QString SettingsFileName(const QString &chosen, bool settingsFilter)
{
    if (!settingsFilter || chosen.isEmpty())
        return chosen;
    const QFileInfo fi(chosen);
    QString name = fi.fileName();
    const QString suffix = fi.suffix();
    // Names differ by case here: a file already called *.kxi is kept, not
    // turned into a different *.KXI file.
    if (suffix.compare(QLatin1String("KXI"), Qt::CaseInsensitive) == 0)
        return chosen;
    if (!suffix.isEmpty())
        name.chop(suffix.size() + 1);
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    name += QStringLiteral(".KXI");
    const QString dir = chosen.left(chosen.size() - fi.fileName().size());
    return dir + name;
}

QStringList SettingsFileFilters()
{
    // The dialog matches names by case on this system: take both spellings.
    return {Text::tr("設定ファイル (*.KXI *.kxi)"), Text::tr("全てのファイル (*)")};
}

SettingsCheck CompareWithFile(const ReaderParamBlock &reader, const ReaderParamBlock &file, bool ver121, bool p15)
{
    SettingsCheck c;
    c.area1 = CompareArea1(reader.area1, file.area1);
    if (ver121 && !p15)
        c.area2 = CompareArea2(reader.area2, file.area2);
    c.equal = AllEqual(c.area1) && AllEqual(c.area2);
    return c;
}

} // namespace kx9
