#pragma once
// The small byte helpers the commands, dialogs and reports share: one bit or
// a bit field of a byte or word, multi-byte values in either byte order, and
// a byte as two hexadecimal digits. Free of widgets.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kx9 {

// Bit `bit` of `value`: 0 or 1.
constexpr int BitOf(uint32_t value, int bit) { return int((value >> bit) & 1u); }

// Sets or clears bit `bit` of `byte`.
constexpr void PutBit(uint8_t &byte, int bit, bool on)
{
    byte = on ? uint8_t(byte | (1u << bit)) : uint8_t(byte & ~(1u << bit));
}

// `width` bits of `value` from bit `lo` on.
constexpr int FieldGet(uint32_t value, int lo, int width)
{
    return int((value >> lo) & ((1u << width) - 1u));
}

// `value` with the field replaced by `field`. A field below 0 is a control
// that shows nothing chosen: the bits are kept as they were read, never filled
// with ones (and never spilled into the neighbouring fields).
constexpr uint32_t FieldSet(uint32_t value, int lo, int width, int field)
{
    if (field < 0)
        return value;
    const uint32_t mask = ((1u << width) - 1u) << lo;
    return (value & ~mask) | ((uint32_t(field) << lo) & mask);
}

// Multi-byte values appended to a frame's DATA or a word buffer: 16 bits high
// byte first (BE) or low byte first (LE), 32 bits low byte first.
void AppendBE16(QByteArray &out, uint16_t v);
void AppendLE16(QByteArray &out, uint16_t v);
void AppendLE32(QByteArray &out, uint32_t v);
// The 32-bit value of the four bytes from `at`, low byte first; a byte not
// there counts as 0.
uint32_t LE32(const QByteArray &bytes, int at);

// The low byte of `value` as two upper-case hexadecimal digits, "0A".
QString Hex2(uint32_t value);

} // namespace kx9
