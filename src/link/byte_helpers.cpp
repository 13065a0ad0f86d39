#include "link/byte_helpers.h"

namespace kx9 {

QString Hex2(uint32_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    const QChar text[2] = {QLatin1Char(digits[(value >> 4) & 0x0F]), QLatin1Char(digits[value & 0x0F])};
    return QString(text, 2);
}

} // namespace kx9
