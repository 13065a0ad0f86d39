/*
 * Builds and checks reader frames, and converts between bytes and operator hex text. BuildFrame
 * appends the bytes from STX to ETX and then calls FrameChecksum on them, so the checksum covers
 * exactly the bytes already in the frame. HexTextToBytes pairs characters from the very first one,
 * which is why WithoutLeadingBlanks exists; FindHexPairFault reports where text is not whole
 * pairs. FrameView checks every index against both LEN and the bytes that arrived.
 */
#include "frame.h"

#include <algorithm>

namespace kx9 {

uint8_t FrameChecksum(const uint8_t *frame, std::size_t size)
{
    // With fewer than four bytes there is no LEN byte to size the sum by.
    if (!frame || size < 4)
        return 0;
    // LEN+5 covers STX, ID, CMD, LEN, DATA and ETX: with LEN 2 the sum takes 7 bytes, or fewer if
    // fewer arrived.
    const std::size_t n = std::min<std::size_t>(std::size_t(frame[3]) + 5, size);
    uint8_t sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum = uint8_t(sum + frame[i]);
    return sum;
}

uint8_t FrameChecksum(const QByteArray &frame)
{
    return FrameChecksum(reinterpret_cast<const uint8_t *>(frame.constData()), std::size_t(frame.size()));
}

QString FormatHexBytes(const uint8_t *bytes, int count)
{
    static const char digits[] = "0123456789ABCDEF";
    if (!bytes || count <= 0)
        return QString();
    // The loop writes all three characters per byte, so no part of the uninitialized string is
    // left unset.
    QString out(count * 3, Qt::Uninitialized);
    QChar *p = out.data();
    for (int i = 0; i < count; ++i) {
        *p++ = QLatin1Char(digits[bytes[i] >> 4]);
        *p++ = QLatin1Char(digits[bytes[i] & 0x0F]);
        *p++ = QLatin1Char(' ');
    }
    return out;
}

QString FormatHexBytes(const QByteArray &bytes)
{
    return FormatHexBytes(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
}

uint32_t HexToInt(const QString &text)
{
    // Walks from the last character; a character that is not a hex digit still
    // takes its place, as a 0.
    uint32_t value = 0;
    uint32_t weight = 1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const char16_t c = text.at(i).unicode();
        uint32_t digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        value += digit * weight;
        // After eight digits the weight wraps to 0, so only the last eight characters count.
        weight *= 16;
    }
    return value;
}

int HexTextToBytes(const QString &text, QByteArray &out)
{
    int count = 0;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    // A lone trailing character is dropped. Blanks are skipped only between pairs, so "0 A" pairs
    // "0 " as 0x00 and then drops the A.
    while (n - pos >= 2) {
        out.append(char(HexToInt(text.mid(pos, 2)) & 0xFF));
        ++count;
        pos += 2;
        while (pos < n && text.at(pos).unicode() <= 0x20)
            ++pos;
    }
    return count;
}

namespace {

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

bool isBlank(QChar c) { return c.unicode() <= 0x20; }

} // namespace

std::optional<HexPairFault> FindHexPairFault(const QString &text)
{
    bool any = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (isBlank(text.at(i))) {
            ++i;
            continue;
        }
        if (!isHexDigit(text.at(i)))
            return HexPairFault{HexPairFault::NotHex, i};
        // A digit followed by a blank or by the end is half a pair.
        if (i + 1 >= n || isBlank(text.at(i + 1)))
            return HexPairFault{HexPairFault::Unpaired, i};
        if (!isHexDigit(text.at(i + 1)))
            return HexPairFault{HexPairFault::NotHex, i + 1};
        any = true;
        i += 2;
    }
    // Empty text, or text that is only blanks, has no pairs at all.
    if (!any)
        return HexPairFault{HexPairFault::Empty, -1};
    return std::nullopt;
}

QString WithoutLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    return text.mid(i);
}

std::optional<QByteArray> BuildFrame(uint8_t id, uint8_t command, const QByteArray &data)
{
    // LEN is one byte, so more than 255 data bytes cannot be announced.
    if (data.size() > kMaxFrameData)
        return std::nullopt;
    const int len = int(data.size());
    QByteArray f;
    f.reserve(len + 7);
    f.append(char(STX));
    f.append(char(id));
    f.append(char(command));
    f.append(char(len));
    f.append(data);
    f.append(char(ETX));
    // At this point f holds len+5 bytes, so the sum stops at ETX.
    f.append(char(FrameChecksum(f)));
    f.append(char(CR));
    return f;
}

int FrameView::dataSize() const
{
    if (size_ <= 4)
        return 0;
    // With LEN 10 but only 8 bytes received, this gives 4.
    return std::min(len(), size_ - 4);
}

QByteArray FrameView::dataBytes(int from, int count) const
{
    const int avail = dataSize();
    if (from < 0 || from >= avail || count <= 0)
        return QByteArray();
    count = std::min(count, avail - from);
    return QByteArray(reinterpret_cast<const char *>(p_ + 4 + from), count);
}

} // namespace kx9
