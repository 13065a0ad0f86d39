/*
 * Parses, formats and exchanges the settings of a LAN module over its telnet console. Each setting
 * has a LanKey: LanKeyText gives its console word, LanKeyName and LanKeyMessage its log text, and
 * a LanKeys bitmask records which keys were read or are to be written. LanModuleRead queries the
 * keys one after another and parses each reply into a LanModuleSettings. LanModuleWrite wakes the
 * console, sends the selected keys as name=value commands and finishes with save.
 * LanModuleSetSpeed opens its own console link and changes only the line speed, saving only when
 * the speed changed.
 */
#include "net/lan_module.h"

#include "link/options.h"
#include "net/telnet_link.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace kx9 {

namespace {

// Gives this file's messages their translation context for tr.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::LanModule)
};

// Cuts `text` into `n` groups at the last '.' or '-', from the right. Every
// separator needs a group in front of it, and no group may be empty.
bool splitGroups(const QString &text, int n, QStringList &groups)
{
    // Groups are taken from the right, so extra separators stay in the first group: "1.2.3.4.5"
    // with n = 4 gives "1.2", "3", "4", "5". A separator at index 0, or none left, makes p less
    // than 1 and fails. "1..2.3" fails on its empty group.
    groups = QStringList(n, QString());
    QString rest = text.trimmed();
    for (int g = n - 1; g >= 1; --g) {
        const int p = std::max(rest.lastIndexOf(QLatin1Char('.')), rest.lastIndexOf(QLatin1Char('-')));
        if (p < 1)
            return false;
        groups[g] = rest.mid(p + 1);
        rest = rest.left(p);
    }
    groups[0] = rest;
    for (const QString &g : std::as_const(groups)) {
        if (g.isEmpty())
            return false;
    }
    return true;
}

// A decimal number and nothing else.
bool decimal(const QString &text, int lo, int hi, int &out)
{
    const QString t = text.trimmed();
    // At most nine digits, so any accepted text fits in int before the range test. Signs, inner
    // spaces and any other characters fail. out is written only on success.
    if (t.isEmpty() || t.size() > 9)
        return false;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const int v = t.toInt();
    if (v < lo || v > hi)
        return false;
    out = v;
    return true;
}

QByteArray dotted(const std::array<int, 4> &a)
{
    return QByteArray::number(a[0]) + '.' + QByteArray::number(a[1]) + '.' + QByteArray::number(a[2]) + '.' +
           QByteArray::number(a[3]);
}

} // namespace

QByteArray LanKeyText(LanKey key)
{
    // int(key) indexes this table, so its order has to follow LanKey's values, and key must be one
    // of its twelve.
    static const char *const texts[] = {"madr", "l_ip", "l_pt", "f_ip", "f_pt", "mask",
                                        "conn", "bps",  "timv", "keep", "timr", "save"};
    return texts[int(key)];
}

QString LanKeyName(LanKey key)
{
    switch (key) {
    case LanKey::Madr: return Text::tr("MACアドレス");
    case LanKey::LIp: return Text::tr("IPアドレス");
    case LanKey::LPt: return Text::tr("Port値");
    case LanKey::FIp: return Text::tr("IPアドレス(接続先)");
    case LanKey::FPt: return Text::tr("Port値(接続先)");
    case LanKey::Mask: return Text::tr("マスク長");
    case LanKey::Conn: return Text::tr("自動接続");
    case LanKey::Bps: return Text::tr("通信スピード(RS232C)");
    case LanKey::Timv: return Text::tr("送信タイミング");
    case LanKey::Keep: return QStringLiteral("Keep");
    case LanKey::Timr: return QStringLiteral("timr");
    case LanKey::Save: return QStringLiteral("SAVE");
    }
    return {};
}

QString LanKeyMessage(LanKey key, bool ok)
{
    return (ok ? Text::tr("%1　OK!!") : Text::tr("%1　NG!!")).arg(LanKeyName(key));
}

int HexGroupToInt(const QString &text)
{
    // Long texts would leave int: the value stops growing at its maximum.
    constexpr qint64 kCap = std::numeric_limits<int>::max();
    qint64 value = 0;
    qint64 weight = 1;
    // Reads right to left. Every character takes a hex position, but only 0-9, A-F and a-f add to
    // the value: "1F" gives 31, while "1:F" gives 271 (15 + 1 × 256). A text with no hex digit
    // gives 0.
    for (int i = int(text.size()) - 1; i >= 0; --i) {
        const char16_t c = text.at(i).unicode();
        int digit = -1;
        if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        if (digit > 0)
            value = std::min(kCap, value + digit * weight);
        // weight stops one above the cap, so any further non-zero digit saturates value, and digit
        // × weight stays within qint64.
        weight = std::min(kCap + 1, weight * 16);
    }
    return int(value);
}

bool ParseIPv4(const QString &text, std::array<int, 4> &out)
{
    out = {};
    QStringList groups;
    if (!splitGroups(text, 4, groups))
        return false;
    std::array<int, 4> r{};
    for (int i = 0; i < 4; ++i) {
        if (!decimal(groups[i], 0, 255, r[i]))
            return false;
    }
    out = r;
    return true;
}

bool ParseMac(const QString &text, std::array<int, 6> &out)
{
    out = {};
    QStringList groups;
    if (!splitGroups(text, 6, groups))
        return false;
    std::array<int, 6> r{};
    for (int i = 0; i < 6; ++i) {
        // Groups of any length are read: "0AB" is 171 and passes, while "1AB" is 427 and fails.
        r[i] = HexGroupToInt(groups[i]);
        // A box shows one byte: a longer group is not an address.
        if (r[i] > 0xFF)
            return false;
    }
    out = r;
    return true;
}

// Codes 0, 1 and 2 map to the module values 15, 16 and 17, and any other code is treated as 0.
// LanModuleRead maps them back, reading every other value as code 0.
int LanBpsValue(int code) { return code == 2 ? 17 : code == 1 ? 16 : 15; }

// -1 marks a rate with no code; callers test for it before using the code.
int LanSpeedCodeOfBps(int bps) { return bps == 9600 ? 0 : bps == 19200 ? 1 : bps == 38400 ? 2 : -1; }

// The inverse of LanSpeedCodeOfBps for codes 0 to 2; any other code gives 9600.
int LanBitsPerSecond(int code) { return code == 2 ? 38400 : code == 1 ? 19200 : 9600; }

QString LanSpeedText(int code) { return SpeedText(LanBitsPerSecond(code)); }

bool LanModuleWake(TTelNetCont1Dlg &link)
{
    // Earlier input is cleared so the prompt waited for answers this line break; the function is
    // true only when ">" arrived.
    link.TelnetClear();
    link.TelnetSend("\r\n");
    link.Pause(100);
    return link.TelnetWaitFor(2, ">");
}

LanKeys LanModuleRead(TTelNetCont1Dlg &link, LanModuleSettings &into, const AppLogFn &appLog)
{
    LanKeys read = 0;
    // Handles one key: queries it, passes the reply to take only if the query succeeded, logs OK
    // or NG, and sets the key's bit on success.
    auto step = [&](LanKey key, const std::function<bool(const QString &value)> &take) {
        bool ok;
        if (key == LanKey::Madr) {
            // The MAC query is sent directly, and its length, line break included, is passed to
            // TelnetReadMac.
            const QByteArray query = LanKeyText(key) + "\r\n";
            link.TelnetClear();
            link.TelnetSend(query);
            ok = link.TelnetReadMac(int(query.size()));
        } else {
            ok = link.TelnetQuery(LanKeyText(key));
        }
        ok = ok && take(link.valueText());
        appLog(LanKeyMessage(key, ok));
        if (ok)
            read |= Bit(key);
        return ok;
    };
    // number and address build take functions that write their field only when the reply parses,
    // so a refused reply leaves the field as it was.
    auto number = [](int lo, int hi, int &field) {
        return [lo, hi, &field](const QString &v) { return decimal(v, lo, hi, field); };
    };
    auto address = [](std::array<int, 4> &field) {
        return [&field](const QString &v) {
            std::array<int, 4> a;
            if (!ParseIPv4(v, a))
                return false;
            field = a;
            return true;
        };
    };
    // Works on a copy that is stored back whole, so keys not read keep their earlier values. The
    // && chain stops at the first failed key; later keys are neither queried nor logged, and the
    // returned bits show how far the read got.
    LanModuleSettings s = into;
    const bool all =
        step(LanKey::Madr,
             [&](const QString &v) {
                 std::array<int, 6> m;
                 if (!ParseMac(v, m))
                     return false;
                 s.mac = m;
                 return true;
             }) &&
        step(LanKey::LIp, address(s.ownAddress)) && step(LanKey::LPt, number(0, 65535, s.ownPort)) &&
        step(LanKey::FIp, address(s.destAddress)) && step(LanKey::FPt, number(0, 65535, s.destPort)) &&
        step(LanKey::Mask, number(0, 32, s.mask)) &&
        step(LanKey::Conn,
             [&](const QString &v) {
                 int n = 0;
                 if (!decimal(v, 0, 999999999, n))
                     return false;
                 // Any non-zero reply counts as on.
                 s.autoConnect = n != 0;
                 return true;
             }) &&
        step(LanKey::Bps,
             [&](const QString &v) {
                 int n = 0;
                 if (!decimal(v, 0, 999999999, n))
                     return false;
                 // 17 and 16 become codes 2 and 1; every other number becomes code 0.
                 s.speedIndex = n == 17 ? 2 : n == 16 ? 1 : 0;
                 return true;
             }) &&
        step(LanKey::Timv, number(0, 65535, s.txTiming)) && step(LanKey::Keep, number(0, 1, s.keepAlive)) &&
        step(LanKey::Timr, number(0, 65535, s.chkTimer));
    (void)all;
    into = s;
    return read;
}

bool LanModuleWrite(TTelNetCont1Dlg &link, const LanModuleSettings &s, const AppLogFn &appLog, LanKeys keys)
{
    // Nothing is sent unless the console answers the wake.
    if (!LanModuleWake(link))
        return false;
    struct Step {
        LanKey key;
        QByteArray text;
    };
    const Step steps[] = {
        {LanKey::LIp, "l_ip=" + dotted(s.ownAddress)},
        {LanKey::LPt, "l_pt=" + QByteArray::number(s.ownPort)},
        {LanKey::FIp, "f_ip=" + dotted(s.destAddress)},
        {LanKey::FPt, "f_pt=" + QByteArray::number(s.destPort)},
        {LanKey::Mask, "mask=" + QByteArray::number(s.mask)},
        // Auto connect is only ever switched on from here.
        {LanKey::Conn, s.autoConnect ? QByteArray("conn=1") : QByteArray()},
        {LanKey::Bps, "bps=" + QByteArray::number(LanBpsValue(s.speedIndex))},
        {LanKey::Timv, "timv=" + QByteArray::number(s.txTiming)},
        {LanKey::Keep, "keep=" + QByteArray::number(s.keepAlive)},
        {LanKey::Timr, "timr=" + QByteArray::number(s.chkTimer)},
        {LanKey::Save, "save"},
    };
    for (const Step &st : steps) {
        // Save is sent whatever keys holds; other steps run only when their bit is set and their
        // text is not empty. For keys = Bit(LanKey::LPt), the module gets l_pt=<port> and then
        // save.
        if (st.text.isEmpty() || (st.key != LanKey::Save && !(keys & Bit(st.key))))
            continue;
        const bool ok = link.TelnetCommand(st.text + "\r\n", ">OK");
        appLog(LanKeyMessage(st.key, ok));
        // The first command not answered with ">OK" ends the run, so save is not sent after a
        // failure.
        if (!ok)
            return false;
    }
    return true;
}

bool LanModuleSetSpeed(LogTarget *logPane, int logRx, const QString &address, int code, const AppLogFn &appLog)
{
    TTelNetCont1Dlg link;
    // A console link of its own, opened to the given address, which lives only for this call.
    link.TelnetOpen(logPane, logRx, address);
    if (!LanModuleWake(link))
        return false;
    const QString speedName = LanKeyName(LanKey::Bps);
    int value = 0;
    // "NG", or anything but a number, is no speed.
    const bool got = link.TelnetQuery("bps") && decimal(link.valueText(), 0, 999999999, value);
    appLog((got ? Text::tr("Get %1　OK!!") : Text::tr("Get %1　NG!!")).arg(speedName));
    if (!got)
        return false;
    const int wanted = LanBpsValue(code);
    // Nothing is written when the module already has the wanted value: code 1 against a reply of
    // 16 returns true at once.
    if (value == wanted)
        return true;
    const bool set = link.TelnetCommand("bps=" + QByteArray::number(wanted) + "\r\n", ">OK");
    appLog((set ? Text::tr("Set %1　OK!!") : Text::tr("Set %1　NG!!")).arg(speedName));
    if (!set)
        return false;
    // The speed is saved only after the set command succeeded.
    const bool saved = link.TelnetCommand("save\r\n", ">OK");
    appLog(LanKeyMessage(LanKey::Save, saved));
    return saved;
}

} // namespace kx9
