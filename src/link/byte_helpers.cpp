/*
 * Byte-order and hex helpers: the Append functions write values in the order named, LE32 reads
 * them back low byte first, and Hex2 formats a byte.
 */
#include "link/byte_helpers.h"

namespace kx9 {

void AppendBE16(QByteArray &out, uint16_t v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

void AppendLE16(QByteArray &out, uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void AppendLE32(QByteArray &out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

uint32_t LE32(const QByteArray &bytes, int at)
{
    uint32_t v = 0;
    // Runs from the highest byte down; for example, the bytes 01 02 at 0 give 201h.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | (at + i >= 0 && at + i < bytes.size() ? uint8_t(bytes.at(at + i)) : 0u);
    return v;
}

QString Hex2(uint32_t value)
{
    // Only the low byte is used: 1ABh gives "AB".
    static const char digits[] = "0123456789ABCDEF";
    const QChar text[2] = {QLatin1Char(digits[(value >> 4) & 0x0F]), QLatin1Char(digits[value & 0x0F])};
    return QString(text, 2);
}

} // namespace kx9
