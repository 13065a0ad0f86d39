/*
 * Gives serial devices COM numbers, drawing on two sources: the [ComPorts] section of the option
 * file (LoadComPortMap) and the devices the system reports (SystemSerialPorts). BuildComPortList
 * merges them in three steps: mapped entries first, then numbers from the default table, then free
 * numbers from COM11 up. ListComPorts and ResolveComPort load the option file again on every call,
 * so a change to the section takes effect at the next call. SystemPortsListed decides whether the
 * system's devices are used at all.
 */
#include "serial_ports.h"

#include "ini_file.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSet>
#include <algorithm>

namespace kx9 {

namespace {

const QString kSection = QStringLiteral("ComPorts");

// A family gives its indexes 0..count-1 the numbers first..first+count-1: ttyUSB2 gives 5+2 =
// COM7, while ttyUSB4 is past the count of 4 and gets no default number.
struct Family {
    const char *prefix;
    int first;     // COM number of index 0
    int count;     // indexes with a default number
};
// The order is also the order in which the rest are numbered from COM11 up.
const Family kFamilies[] = {
    {"ttyS", 1, 4},
    {"ttyUSB", 5, 4},
    {"ttyACM", 9, 2},
};
constexpr int kFirstFreeNumber = 11;

// Family rank (0.., or the number of families for any other device) and the
// device's index within it.
std::pair<int, int> familyOf(const QString &devicePath)
{
    // A match needs letters after "tty" and trailing digits: "/dev/ttyUSB3" gives prefix ttyUSB
    // and index 3, while "/dev/pts/7" and by-id links do not match.
    static const QRegularExpression re(QStringLiteral("^/dev/(tty[A-Za-z]+)(\\d+)$"));
    const QRegularExpressionMatch m = re.match(devicePath);
    if (m.hasMatch()) {
        const QString prefix = m.captured(1);
        for (int i = 0; i < int(std::size(kFamilies)); ++i)
            if (prefix == QLatin1String(kFamilies[i].prefix))
                return {i, m.captured(2).toInt()};
    }
    // A known-looking name with an unknown prefix (ttyAMA0) falls here too, so it ranks with
    // non-matching paths after every family, at index 0, and the sort then orders these by path.
    return {int(std::size(kFamilies)), 0};
}

// Follows links so that a by-id link and the device it points to compare equal; a path that does
// not exist has no canonical form and is compared as written.
QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? path : c;
}

QString entryText(int number, const QString &path, const QString &description)
{
    QString t = QStringLiteral("COM%1 (%2)").arg(number).arg(path);
    if (!description.isEmpty())
        t += QLatin1Char(' ') + description;
    return t;
}

} // namespace

QList<SystemSerialPort> SystemSerialPorts()
{
    QList<SystemSerialPort> out;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        SystemSerialPort p;
        p.devicePath = info.systemLocation();
        p.description = info.description();
        if (!p.devicePath.isEmpty())
            out.append(p);
    }
    return out;
}

QMap<int, QString> LoadComPortMap(const QString &iniPath)
{
    QMap<int, QString> out;
    if (iniPath.isEmpty())
        return out;
    IniFile ini;
    if (!ini.load(iniPath))
        return out;
    // Only keys COM1..COM255 are looked up, so other keys of the section, such as SystemPorts, are
    // never taken as ports.
    for (int n = 1; n <= kMaxComNumber; ++n) {
        const QString key = QStringLiteral("COM%1").arg(n);
        if (!ini.hasKey(kSection, key))
            continue;
        const QString path = ini.readString(kSection, key, QString()).trimmed();
        if (!path.isEmpty())
            out.insert(n, path);
    }
    return out;
}

int DefaultComNumber(const QString &devicePath)
{
    const auto [rank, index] = familyOf(devicePath);
    if (rank >= int(std::size(kFamilies)))
        return 0;
    const Family &f = kFamilies[rank];
    // An index past the family's count gets 0 and is numbered later from COM11 up.
    return index < f.count ? f.first + index : 0;
}

QList<ComPortEntry> BuildComPortList(const QList<SystemSerialPort> &system, const QMap<int, QString> &mapped)
{
    QMap<int, ComPortEntry> byNumber;
    QSet<QString> reached;   // canonical paths the mapped entries open
    for (auto it = mapped.cbegin(); it != mapped.cend(); ++it) {
        // A dropped entry's number stays reserved: the checks below test `mapped`, not only
        // `byNumber`.
        if (!IsComNumber(it.key()) || !QFileInfo::exists(it.value()))
            continue;
        QString description;
        const QString target = canonical(it.value());
        // When several system devices resolve to the same target, the last one's description is
        // kept.
        for (const SystemSerialPort &p : system)
            if (canonical(p.devicePath) == target)
                description = p.description;
        ComPortEntry e{it.key(), it.value(), entryText(it.key(), it.value(), description), true};
        byNumber.insert(e.number, e);
        // Records the device the entry reaches, so that device is not listed a second time under
        // its own number.
        reached.insert(target);
    }

    QList<SystemSerialPort> rest;
    for (const SystemSerialPort &p : system) {
        if (reached.contains(canonical(p.devicePath)))
            continue;
        const int n = DefaultComNumber(p.devicePath);
        // A default number is taken only when no mapped key holds it, even a key whose device is
        // missing; with COM5=/dev/pts/7, for example, ttyUSB0 goes to the rest and gets COM11 or
        // above.
        if (n > 0 && !mapped.contains(n) && !byNumber.contains(n)) {
            byNumber.insert(n, ComPortEntry{n, p.devicePath, entryText(n, p.devicePath, p.description), false});
            continue;
        }
        rest.append(p);
    }
    // Orders the rest by family rank, then by numeric index, then by path, so ttyUSB9 comes before
    // ttyUSB10 and every ttyUSB comes before any ttyACM.
    std::stable_sort(rest.begin(), rest.end(), [](const SystemSerialPort &a, const SystemSerialPort &b) {
        const auto fa = familyOf(a.devicePath), fb = familyOf(b.devicePath);
        if (fa != fb)
            return fa < fb;
        return a.devicePath < b.devicePath;
    });
    int next = kFirstFreeNumber;
    for (const SystemSerialPort &p : rest) {
        // `next` never moves back, so each remaining device gets a higher number than the one
        // before it; devices still left after COM255 are not listed.
        while (next <= kMaxComNumber && (byNumber.contains(next) || mapped.contains(next)))
            ++next;
        if (next > kMaxComNumber)
            break;
        byNumber.insert(next, ComPortEntry{next, p.devicePath, entryText(next, p.devicePath, p.description), false});
    }
    // QMap yields its values in ascending key order, so the list comes out sorted by COM number.
    return byNumber.values();
}

// [ComPorts] SystemPorts=0 lists the mapped ports alone: for a machine whose
// own ports must not be scanned (the tests, a line with one pinned adapter).
bool SystemPortsListed(const QString &iniPath)
{
    IniFile ini;
    // With no path or an unreadable file, the system's devices are listed.
    if (iniPath.isEmpty() || !ini.load(iniPath))
        return true;
    // Only a value of exactly "0" after trimming turns the system's devices off; "no" or "false"
    // leave them on.
    return ini.readString(kSection, QStringLiteral("SystemPorts"), QStringLiteral("1")).trimmed() != QLatin1String("0");
}

QList<ComPortEntry> ListComPorts(const QString &iniPath)
{
    const QList<SystemSerialPort> system = SystemPortsListed(iniPath) ? SystemSerialPorts() : QList<SystemSerialPort>();
    return BuildComPortList(system, LoadComPortMap(iniPath));
}

QString ResolveComPort(int number, const QString &iniPath)
{
    if (!IsComNumber(number))
        return QString();
    const QMap<int, QString> mapped = LoadComPortMap(iniPath);
    // A mapped entry is returned even when its device does not exist, unlike the list, which
    // leaves such an entry out.
    if (mapped.contains(number))
        return mapped.value(number);
    // Without the system's devices nothing else is opened either, not even
    // the default table's device for COM1..COM10.
    if (!SystemPortsListed(iniPath))
        return QString();
    // Builds the whole list so that numbers handed out from COM11 up resolve the same way the
    // operator sees them.
    const QList<ComPortEntry> list = ListComPorts(iniPath);
    for (const ComPortEntry &e : list)
        if (e.number == number)
            return e.devicePath;
    // Reached for a number that is not listed, for example COM6 with no device, which gives
    // /dev/ttyUSB1.
    for (const Family &f : kFamilies)
        if (number >= f.first && number < f.first + f.count)
            return QStringLiteral("/dev/%1%2").arg(QLatin1String(f.prefix)).arg(number - f.first);
    return QString();
}

int ComPortNumberFromText(const QString &text)
{
    // Starts at index 3 without checking that the first three characters are "COM"; "COM12 (x)"
    // reads 1, then 12, and stops at the space.
    int i = 3;
    int n = 0;
    bool any = false;
    // Stops taking digits once n passes 2550, so a long run of digits cannot overflow; the result
    // may still exceed 255, and IsComNumber must be checked.
    while (i < text.size() && text.at(i).isDigit() && n <= kMaxComNumber * 10) {
        n = n * 10 + text.at(i).digitValue();
        any = true;
        ++i;
    }
    return any ? n : 0;
}

} // namespace kx9
