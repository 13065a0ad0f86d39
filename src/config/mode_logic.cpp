/*
 * Holds the byte rules of the mode dialogs, the success-rate text, the area-2 word editors and the
 * EEPROM-2 dialog, without touching any widget. Bit fields are changed with FieldSet or the
 * ParamField helpers of param_block. Every S6700 byte produced here passes through S6700Parity
 * last, so bit 0 is always clear and bit 7 is always the parity.
 */
#include "config/mode_logic.h"

#include "link/byte_helpers.h"

#include <QCoreApplication>
#include <algorithm>

namespace kx9 {

namespace {

struct Text {
    // Gives SuccessRateText a tr() that translates in the "kx9::ModeLogic" context.
    Q_DECLARE_TR_FUNCTIONS(kx9::ModeLogic)
};

} // namespace

int S6700TagSpeedItem(uint8_t conf)
{
    // For example, conf 0x54 gives (0x54 >> 1) & 7 = 2, so item 0 is shown.
    return ((conf >> 1) & 7) == 2 ? 0 : 1;
}

uint8_t S6700FromDialog(int tagSpeedItem, int modulationItem, int amFmItem, uint8_t shown)
{
    uint32_t b = shown;
    // An item of -1 is passed on as -1, and by the header's rule that leaves bits 1-3 as shown.
    b = FieldSet(b, 1, 3, tagSpeedItem < 0 ? -1 : tagSpeedItem == 0 ? 2 : 6);
    b = FieldSet(b, 4, 1, modulationItem);
    b = FieldSet(b, 5, 1, amFmItem);
    return S6700Parity(uint8_t(b | 0x40));
}

uint8_t S6700ForTagFamily(uint8_t current, TagFamily family)
{
    // Bit 0 is cleared and bits 1-3 are set to protocol 2. For example, current 0x00 with Fujitsu
    // gives 0x04 | 0x20 | 0x40 = 0x64; bits 2, 5 and 6 are three ones, so the parity adds 0x80 and
    // the result is 0xE4.
    uint8_t b = uint8_t(current & ~0x01);
    b = uint8_t((b & ~0x0E) | (2 << 1));
    if (family == TagFamily::Fujitsu)
        b = uint8_t((b & ~0x10) | 0x20);
    else
        b = uint8_t((b | 0x10) & ~0x20);
    b |= 0x40;
    return S6700Parity(b);
}

uint8_t BuildModeFlags(uint8_t passedFlags, int antiCol, int readMode, int buzzer, int txData, int speedItem)
{
    // Bits 6-7 of passedFlags are dropped here; the speed item alone decides them.
    uint32_t f = passedFlags & 0x3Fu;
    f = FieldSet(f, 2, 1, antiCol);
    f = FieldSet(f, 3, 1, readMode);
    f = FieldSet(f, 4, 1, buzzer);
    f = FieldSet(f, 5, 1, txData);
    return uint8_t(f | SpeedBitsForItem(speedItem));
}

QString FormatRate(double rate)
{
    // For example, 0.5 becomes "0.500" and then "0.5"; 1.0 becomes "1.000" and then "1". Chopping
    // only after a '.' protects integer zeros.
    QString t = QString::number(rate, 'f', 3);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

QString SuccessRateText(uint32_t successes, uint32_t failures)
{
    // 64 bits: two full 32-bit counters must not wrap to a small sum.
    const uint64_t total = uint64_t(successes) + uint64_t(failures);
    const double rate = total == 0 ? 0.0 : double(successes) / double(total);
    return Text::tr("成功率: %1[%2, %3]").arg(FormatRate(rate)).arg(successes).arg(failures);
}

int Area2StartWord(int start)
{
    return std::max(start, 1);
}

int Area2WordCount(int count)
{
    return std::clamp(count, 1, 2);
}

QByteArray Area2DataBytes(uint32_t data, int count)
{
    QByteArray b;
    // The four bytes are cut to 2 × the clamped count. For example, 0x12345678 with count 1 gives
    // 78 56, and with count 7 it gives 78 56 34 12.
    AppendLE32(b, data);
    return b.left(2 * Area2WordCount(count));
}

uint32_t Area2DataValue(const QByteArray &bytes)
{
    return LE32(bytes, 0);
}

const QVector<ParamField> &Eeprom2InspectionFields()
{
    // Built once, on the first call. Byte 18 is split into the check mode (bits 0-1), the write
    // data (bit 2) and one field for each of bits 3-7; byte 19 is one 8-bit field under
    // "IntEdit1".
    static const QVector<ParamField> fields = [] {
        QVector<ParamField> f;
        f << ParamField{QStringLiteral("RGCheckMode"), 18, 1, 0, 2};
        f << ParamField{QStringLiteral("RGWriteData"), 18, 1, 2, 1};
        for (int b = 3; b < 8; ++b)
            f << ParamField{QStringLiteral("RBKensa1_bit%1").arg(b), 18, 1, b, 1};
        f << ParamField{QStringLiteral("IntEdit1"), 19, 1, 0, 8};
        return f;
    }();
    return fields;
}

namespace {

// The record's area-2 fields without word 10, which this dialog splits up.
QVector<ParamField> eeprom2Fields()
{
    // "EdMem10" covers bytes 18-19 as one word. It is left out so that the split fields alone show
    // and write those bytes.
    QVector<ParamField> f;
    for (const ParamField &p : Area2Fields())
        if (p.control != QLatin1String("EdMem10"))
            f << p;
    f << Eeprom2InspectionFields();
    return f;
}

} // namespace

ParamValues Eeprom2Values(const ParamArea2 &area)
{
    ParamValues v;
    for (const ParamField &f : eeprom2Fields())
        v.insert(f.control, qint64(FieldValue(area.data(), f)));
    return v;
}

// Byte 0 has no field, so it always comes back as it was in shown.
ParamArea2 BuildEeprom2Area(const ParamValues &values, const ParamArea2 &shown)
{
    ParamArea2 a = shown;
    for (const ParamField &f : eeprom2Fields()) {
        const auto it = values.constFind(f.control);
        if (it != values.constEnd() && it.value() >= 0)
            SetFieldValue(a.data(), f, uint32_t(it.value()));
    }
    return a;
}

QByteArray WithBit(const QByteArray &word, const WordBit &where, bool set)
{
    // Shorter input is padded with zero bytes to two. For example, {00 00} with afi (high byte,
    // bit 1) set gives {00 02}.
    QByteArray w = word.left(2);
    while (w.size() < 2)
        w.append('\0');
    const int i = where.highByte ? 1 : 0;
    const uint8_t m = uint8_t(1u << where.bit);
    w[i] = char(set ? (uint8_t(w[i]) | m) : (uint8_t(w[i]) & ~m));
    return w;
}

} // namespace kx9
