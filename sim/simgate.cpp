/*
 * Simulates a people-counting gate with per-sensor people and alarm counters, a word memory, three
 * count-mode words, display outputs and a speed setting. handle decodes a 'G' frame's data by its
 * first byte, and every reply leaves through m_send: kind '0' echoes the subcommand plus data, and
 * kind '1' carries one NACK code. pass updates the counters and may push a report at once. The
 * interval timer pushes periodic reports, and the traffic timer feeds simulated walkers through
 * pass. control is a text command interface onto the same state, for driving and inspecting the
 * gate.
 */
#include "simgate.h"

#include <QTimer>

#include <limits>

namespace kx9sim {

int baudFromGateSpeed(uint8_t code)
{
    // Code 0 gives 9600 and code 2 gives 38400, and any other value gives 19200.
    return code == 0 ? 9600 : code == 2 ? 38400 : 19200;
}

Gate::Gate(bool w30, QObject *parent)
    : QObject(parent), m_w30(w30), m_interval(new QTimer(this)), m_traffic(new QTimer(this))
{
    connect(m_interval, &QTimer::timeout, this, &Gate::intervalTick);
    connect(m_traffic, &QTimer::timeout, this, &Gate::trafficTick);
    resetEeprom();
}

void Gate::resetEeprom()
{
    // Every word is zeroed first, so words 0 and 8 onward start at 0.
    for (uint16_t &w : eeprom)
        w = 0;
    // Memory switches 1-7 as a gate leaves the factory: buzzer sounds at
    // middle volume, lamps blinking, 1 s base times, voice output once.
    eeprom[1] = 0x5151;
    eeprom[2] = 0x2824;
    eeprom[3] = 0x1002;
    eeprom[4] = 0x2341;
    eeprom[5] = 0x2453;
    eeprom[6] = 0x1424;
    eeprom[7] = 0x0004;
}

void Gate::ack(uint8_t sub, const QByteArray &data)
{
    m_send('0', QByteArray(1, char(sub)) + data);
}

void Gate::nack(uint8_t code)
{
    m_send('1', QByteArray(1, char(code)));
}

QByteArray Gate::record(int lane) const
{
    // A lane is 12 bytes: two little-endian 32-bit people counters, then two 16-bit alarm
    // counters. Lane n covers sensors 2n+1 and 2n+2, so lane 1 holds people[2] and people[3].
    QByteArray b;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 4; ++i)
            b.append(char((people[lane * 2 + s] >> (8 * i)) & 0xFF));
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 2; ++i)
            b.append(char((alarms[lane * 2 + s] >> (8 * i)) & 0xFF));
    return b;
}

void Gate::setRecord(int lane, const QByteArray &b)
{
    // b must hold at least 12 bytes, and callers pass exact slices after their length checks.
    auto u = [&](int i) { return uint32_t(uint8_t(b.at(i))); };
    for (int s = 0; s < 2; ++s) {
        people[lane * 2 + s] = u(4 * s) | (u(4 * s + 1) << 8) | (u(4 * s + 2) << 16) | (u(4 * s + 3) << 24);
        alarms[lane * 2 + s] = uint16_t(u(8 + 2 * s) | (u(9 + 2 * s) << 8));
    }
}

bool Gate::countsPeople(int s) const
{
    // Word 1 covers sensors 1 and 2, word 3 (W30) sensors 3 to 6.
    switch (s) {
    case 1: return countMode[0] & 0x01;
    case 2: return countMode[0] & 0x02;
    case 3: return countMode[2] & 0x01;
    case 4: return countMode[2] & 0x02;
    case 5: return countMode[2] & 0x10;
    case 6: return countMode[2] & 0x20;
    }
    return false;
}

bool Gate::countsAlarms(int s) const
{
    switch (s) {
    case 1: return countMode[0] & 0x10;
    case 2: return countMode[0] & 0x20;
    case 3: return countMode[2] & 0x04;
    case 4: return countMode[2] & 0x08;
    case 5: return countMode[2] & 0x40;
    case 6: return countMode[2] & 0x80;
    }
    return false;
}

bool Gate::pass(int sensor, int n, int alarmN)
{
    // W20 accepts sensors 1-2 and W30 accepts 1-6, and negative counts are refused.
    if (sensor < 1 || sensor > (m_w30 ? 6 : 2) || n < 0 || alarmN < 0)
        return false;
    if (countsPeople(sensor)) {
        int counted = n;
        // Bit 0x0100 halves the count and carries an odd remainder per sensor. For example, carry
        // 1 with n = 2 gives total 3, so 1 is counted and 1 is carried, and a further n = 1 counts
        // 1 and carries 0.
        if (countMode[0] & 0x0100) {
            const int total = halfCarry[sensor - 1] + n;
            counted = total / 2;
            halfCarry[sensor - 1] = total % 2;
        }
        // Unsigned arithmetic makes people wrap at 2^32, and alarms wrap at 65536.
        people[sensor - 1] += uint32_t(counted);
    }
    if (countsAlarms(sensor))
        alarms[sensor - 1] = uint16_t(alarms[sensor - 1] + alarmN);
    // The sensors are interrupted only while the person passes.
    const uint8_t io = ioSensor, person = personSensor;
    // The old values are restored afterwards rather than the bits cleared, so bits set through
    // "gate sensors" survive.
    ioSensor |= uint8_t(1 << (sensor - 1));
    personSensor |= 1;
    // Kind 1 in count-mode word 1 reports on every pass, and kinds 2 and 3 report on the interval
    // timer.
    if ((countMode[1] & 0x0F) == 1)
        sendReport();
    ioSensor = io;
    personSensor = person;
    return true;
}

void Gate::sendReport()
{
    // W30 reports with 0x81 and all three lanes (36 bytes), while W20 uses 0x80 and one lane.
    if (m_w30)
        m_send('G', QByteArray(1, char(0x81)) + record(0) + record(1) + record(2));
    else
        m_send('G', QByteArray(1, char(0x80)) + record(0));
}

void Gate::restartTimer()
{
    // Word 1 holds the kind in bits 0-3, the base in bits 4-5 (1 = hours, else minutes) and the
    // count in bits 8-15. For example, 0x0312 gives kind 2, base 1 and count 3, which is 10800000
    // ms.
    const int kind = countMode[1] & 0x0F;
    const int base = (countMode[1] >> 4) & 0x03;
    const int count = countMode[1] >> 8;
    if ((kind == 2 || kind == 3) && count > 0)
        m_interval->start(count * (base == 1 ? 3600000 : 60000));
    else
        m_interval->stop();
}

void Gate::intervalTick()
{
    sendReport();
    // Kind 3 zeroes every counter after each periodic report.
    if ((countMode[1] & 0x0F) == 3) {
        for (auto &p : people)
            p = 0;
        for (auto &a : alarms)
            a = 0;
    }
}

void Gate::setTraffic(int intervalMs)
{
    if (intervalMs > 0)
        m_traffic->start(intervalMs);
    else
        m_traffic->stop();
}

int Gate::traffic() const
{
    return m_traffic->isActive() ? m_traffic->interval() : 0;
}

void Gate::trafficTick()
{
    // Walkers take the sensors in turn. With W20, walker 0 passes sensor 1 and walker 1 passes
    // sensor 2, and each fifth walker also raises one alarm.
    const int sensor = m_walkers % (m_w30 ? 6 : 2) + 1;
    ++m_walkers;
    pass(sensor, 1, m_walkers % 5 == 0 ? 1 : 0);
}

bool Gate::lenIs(const QByteArray &d, int n)
{
    // On a wrong length the NACK 0x41 is sent here, so callers only return.
    if (d.size() == n)
        return true;
    nack(0x41);
    return false;
}

void Gate::handle(const QByteArray &d)
{
    if (d.isEmpty())
        return nack(0x41);
    const uint8_t sub = uint8_t(d.at(0));
    // Words are little-endian, so bytes 0x51 0x00 read as 0x0051.
    auto word = [&](int i) { return uint16_t(uint8_t(d.at(i)) | (uint8_t(d.at(i + 1)) << 8)); };
    switch (sub) {
    case 0x00:
        if (lenIs(d, 1))
            ack(sub, QByteArray(1, char(mode)));
        return;
    case 0x20:
        if (!lenIs(d, 2))
            return;
        mode = uint8_t(d.at(1));
        ack(sub);
        return;
    case 0x01:
    case 0x21: {
        if (d.size() < 3)
            return nack(0x41);
        const int addr = uint8_t(d.at(1)), c = uint8_t(d.at(2));
        // A read (0x01) must be exactly 3 bytes, and a write (0x21) 3 bytes plus two per word. For
        // example, a write at address 4 with count 2 is 7 bytes and sets eeprom[4] and eeprom[5].
        // A range that goes past 32 is refused.
        if (addr + c > 32 || (sub == 0x21 && d.size() != 3 + 2 * c) || (sub == 0x01 && d.size() != 3))
            return nack(0x41);
        if (sub == 0x21) {
            for (int i = 0; i < c; ++i)
                eeprom[addr + i] = word(3 + 2 * i);
            return ack(sub);
        }
        QByteArray out;
        // The reply echoes address and count, then gives each word low byte first.
        out.append(char(addr)).append(char(c));
        for (int i = 0; i < c; ++i)
            out.append(char(eeprom[addr + i] & 0xFF)).append(char(eeprom[addr + i] >> 8));
        return ack(sub, out);
    }
    case 0x02:
        if (lenIs(d, 1))
            ack(sub, QByteArray() + char(dispOut[0]) + char(dispOut[1]));
        return;
    case 0x22:
        if (!lenIs(d, 3))
            return;
        dispOut[0] = uint8_t(d.at(1));
        dispOut[1] = uint8_t(d.at(2));
        ack(sub);
        return;
    case 0x08:
    case 0x26:
        // W30-only subcommands get the same 0x44 on W20 as an unknown subcommand.
        if (!m_w30)
            return nack(0x44);
        if (sub == 0x08) {
            if (lenIs(d, 1))
                ack(sub, QByteArray() + char(dispOut[0]) + char(dispOut[1]) + char(dispOut[2]));
            return;
        }
        if (!lenIs(d, 4))
            return;
        for (int i = 0; i < 3; ++i)
            dispOut[i] = uint8_t(d.at(1 + i));
        ack(sub);
        return;
    case 0x03:
        if (lenIs(d, 1))
            ack(sub, QByteArray() + char(swSensor[0]) + char(swSensor[1]));
        return;
    case 0x04:
        if (lenIs(d, 1))
            ack(sub, QByteArray(1, char(ioSensor)));
        return;
    case 0x05:
        if (lenIs(d, 1))
            ack(sub, QByteArray(1, char(personSensor)));
        return;
    case 0x06: {
        if (!lenIs(d, 1))
            return;
        QByteArray out;
        for (uint16_t w : countMode)
            out.append(char(w & 0xFF)).append(char(w >> 8));
        ack(sub, out);
        return;
    }
    case 0x23:
        if (!lenIs(d, 7))
            return;
        // The interval timer is restarted so a new kind or period takes effect at once.
        for (int i = 0; i < 3; ++i)
            countMode[i] = word(1 + 2 * i);
        restartTimer();
        ack(sub);
        return;
    case 0x07:
        if (lenIs(d, 1))
            ack(sub, record(0));
        return;
    case 0x24:
        if (!lenIs(d, 13))
            return;
        // This writes lane 0 only, and W30 uses 0x28 for all three lanes.
        setRecord(0, d.mid(1, 12));
        ack(sub);
        return;
    case 0x0B:
        if (!m_w30)
            return nack(0x44);
        if (lenIs(d, 1))
            ack(sub, record(0) + record(1) + record(2));
        return;
    case 0x28:
        if (!m_w30)
            return nack(0x44);
        if (!lenIs(d, 37))
            return;
        for (int lane = 0; lane < 3; ++lane)
            setRecord(lane, d.mid(1 + 12 * lane, 12));
        ack(sub);
        return;
    case 0x0C:
        if (lenIs(d, 1))
            ack(sub, QByteArray(1, char(volume)));
        return;
    case 0x29:
        if (!lenIs(d, 2))
            return;
        volume = uint8_t(d.at(1));
        // The low nibble of volume is mirrored into word 7, and its upper 12 bits are kept.
        eeprom[7] = uint16_t((eeprom[7] & 0xFFF0) | (volume & 0x0F));
        ack(sub);
        return;
    case 0x25:
        if (!lenIs(d, 1))
            return;
        // The interval timer restarts from now with the current count mode.
        restartTimer();
        ack(sub);
        return;
    case 0x90:
        // One extra byte is required, and its value is not examined.
        if (lenIs(d, 2))
            ack(sub, QByteArray(m_w30 ? "130 W30" : "110 W20"));
        return;
    case 0x93:
        if (lenIs(d, 1))
            ack(sub, QByteArray(m_w30 ? "KX9-W30" : "KX9-W20"));
        return;
    case 0x9B:
        if (!lenIs(d, 10))
            return; // the access code itself is checked with the other field values
        progMode = true;
        ack(sub);
        return;
    case 0x9D:
        if (!lenIs(d, 1))
            return;
        // The ack is sent before restarted is emitted. The speed set by 0x9C applies only here,
        // and 0x9E reports the current speed, not the pending one.
        ack(sub);
        speedCode = pendingSpeed;
        progMode = false;
        emit restarted(baudFromGateSpeed(speedCode));
        return;
    case 0x9E:
        if (lenIs(d, 1))
            ack(sub, QByteArray(1, char(speedCode)));
        return;
    case 0x9C:
        if (!lenIs(d, 2))
            return;
        pendingSpeed = uint8_t(d.at(1));
        ack(sub);
        return;
    case 0x2A:
        if (!lenIs(d, 7))
            return;
        // The whole data is stored, subcommand byte included.
        lastMelody = d;
        ack(sub);
        return;
    case 0x91:
        if (!lenIs(d, 1))
            return;
        // Factory words are restored, and counters and count mode are left as they are.
        resetEeprom();
        ack(sub);
        return;
    default:
        nack(0x44);
        return;
    }
}

namespace {

QString hex(const QByteArray &b) { return QString::fromLatin1(b.toHex().toUpper()); }
// The output is zero-padded upper-case, so 0x51 gives "0051".
QString hex4(uint16_t w) { return QString::number(w, 16).toUpper().rightJustified(4, u'0'); }

// Bounds are inclusive, and false means either a parse failure or a value out of range.
bool number(const QString &s, int base, long long lo, long long hi, long long &out)
{
    bool ok = false;
    out = s.toLongLong(&ok, base);
    return ok && out >= lo && out <= hi;
}

} // namespace

QString Gate::control(const QStringList &a)
{
    const QString sub = a.value(0).toLower();
    long long v[4] = {};
    if (sub == QLatin1String("pass")) {
        // People default to 1 and alarms to 0, so "pass 2" counts one person. A sensor the model
        // lacks is caught in pass.
        v[1] = 1;
        if (a.size() < 2 || a.size() > 4 || !number(a[1], 10, 1, 6, v[0]) ||
            (a.size() > 2 && !number(a[2], 10, 0, 100000, v[1])) || (a.size() > 3 && !number(a[3], 10, 0, 100000, v[2])))
            return QStringLiteral("ERR usage: gate pass <sensor> [<people>] [<alarms>]");
        return pass(int(v[0]), int(v[1]), int(v[2])) ? QStringLiteral("OK") : QStringLiteral("ERR no such sensor");
    }
    if (sub == QLatin1String("traffic")) {
        // Alone it only says whether people are walking through.
        const QString what = a.value(1).toLower();
        // 15000 ms is used when "on" comes without an interval.
        v[0] = 15000;
        // "off" followed by further arguments is a usage error.
        const bool off = what == QLatin1String("off") && a.size() == 2;
        const bool on = what == QLatin1String("on") && a.size() <= 3 &&
                        (a.size() == 2 || number(a[2], 10, 1, 3600000, v[0]));
        if (a.size() > 1 && !on && !off)
            return QStringLiteral("ERR usage: gate traffic [on [<interval ms>] | off]");
        if (a.size() > 1)
            setTraffic(on ? int(v[0]) : 0);
        return traffic() ? QStringLiteral("OK traffic=%1").arg(traffic()) : QStringLiteral("OK traffic=off");
    }
    if (sub == QLatin1String("report") && a.size() == 1) {
        sendReport();
        return QStringLiteral("OK");
    }
    if (sub == QLatin1String("sensors")) {
        for (int i = 0; i < 4; ++i)
            if (a.size() != 5 || !number(a[1 + i], 16, 0, 255, v[i]))
                return QStringLiteral("ERR usage: gate sensors <switch> <dipsw> <io> <person> (hex)");
        swSensor[0] = uint8_t(v[0]);
        swSensor[1] = uint8_t(v[1]);
        ioSensor = uint8_t(v[2]);
        personSensor = uint8_t(v[3]);
        return QStringLiteral("OK");
    }
    if (sub == QLatin1String("get") && a.size() == 1) {
        QStringList p, al, words, modes;
        for (int i = 0; i < (m_w30 ? 6 : 2); ++i) {
            p << QString::number(people[i]);
            al << QString::number(alarms[i]);
        }
        for (int i = 1; i <= 7; ++i)
            words << hex4(eeprom[i]);
        for (uint16_t w : countMode)
            modes << hex4(w);
        return QStringLiteral("OK model=%1 mode=%2 people=%3 alarms=%4 volume=%5 out=%6 words=%7 countmode=%8 "
                              "speed=%9 nextspeed=%10 prog=%11 melody=%12")
            .arg(m_w30 ? QStringLiteral("W30") : QStringLiteral("W20"), hex(QByteArray(1, char(mode))), p.join(u','),
                 al.join(u','), QString::number(volume), hex(QByteArray(reinterpret_cast<const char *>(dispOut), 3)),
                 words.join(u','), modes.join(u','), QString::number(speedCode))
            .arg(pendingSpeed)
            .arg(progMode ? 1 : 0)
            .arg(lastMelody.isEmpty() ? QStringLiteral("-") : hex(lastMelody));
    }
    if (sub == QLatin1String("set") && a.size() >= 3) {
        const QString what = a[1].toLower();
        const int n = int(a.size()) - 2;
        // Exactly count values must follow the field name, each parsed in base and checked against
        // hi.
        auto numbers = [&](int count, int base, long long hi) {
            if (n != count)
                return false;
            for (int i = 0; i < count; ++i)
                if (!number(a[2 + i], base, 0, hi, v[i]))
                    return false;
            return true;
        };
        if (what == QLatin1String("mode") && numbers(1, 16, 0xFF)) {
            mode = uint8_t(v[0]);
        } else if (what == QLatin1String("word") && n == 2 && number(a[2], 10, 0, 31, v[0]) &&
                   number(a[3], 16, 0, 0xFFFF, v[1])) {
            eeprom[v[0]] = uint16_t(v[1]);
        } else if (what == QLatin1String("countmode") && numbers(3, 16, 0xFFFF)) {
            for (int i = 0; i < 3; ++i)
                countMode[i] = uint16_t(v[i]);
            // This restarts the interval timer, the same as subcommand 0x23.
            restartTimer();
        } else if (what == QLatin1String("out") && numbers(3, 16, 0xFF)) {
            for (int i = 0; i < 3; ++i)
                dispOut[i] = uint8_t(v[i]);
        } else if (what == QLatin1String("volume") && numbers(1, 10, 0xFF)) {
            volume = uint8_t(v[0]);
        } else if ((what == QLatin1String("people") || what == QLatin1String("alarms")) &&
                   numbers(2, 10, std::numeric_limits<uint32_t>::max()) && v[0] >= 1 && v[0] <= (m_w30 ? 6 : 2)) {
            if (what == QLatin1String("people"))
                people[v[0] - 1] = uint32_t(v[1]);
            else
                alarms[v[0] - 1] = uint16_t(v[1]);
        } else {
            return QStringLiteral("ERR usage: gate set mode <hex> | word <n> <hex> | countmode <hex> <hex> <hex> | "
                                  "out <hex> <hex> <hex> | volume <n> | people|alarms <sensor> <n>");
        }
        return QStringLiteral("OK");
    }
    return QStringLiteral("ERR usage: gate model|pass|report|sensors|traffic|get|set ...");
}

} // namespace kx9sim
