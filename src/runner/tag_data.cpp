/*
 * Helpers for the tag viewer that never talk to the reader. They name the maker from the UID's
 * maker byte and choose the block layout and read plan for a maker and chip code. They split reads
 * into requests, format blocks as hex and text, and turn a TagDump into CSV or a hex dump or
 * compare two dumps block by block. The dialog feeds them values taken from reader replies.
 */
#include "runner/tag_data.h"

#include "link/byte_helpers.h"
#include "link/frame.h"
#include "link/text_codec.h"

#include <QStringList>
#include <algorithm>

namespace kx9 {

namespace {
constexpr uint8_t kST = 0x02, kPhilips = 0x04, kInfineon = 0x05, kTI = 0x07, kFujitsu = 0x08;

} // namespace

QString ManufacturerName(uint8_t code)
{
    switch (code) {
    case kST: return QStringLiteral("STMicroelectronics");
    case kPhilips: return QStringLiteral("Philips");
    case kInfineon: return QStringLiteral("Infineon Technologies");
    case kTI: return QStringLiteral("Texas Instruments");
    case kFujitsu: return QStringLiteral("Fujitsu");
    default: return QStringLiteral("Unknown");
    }
}

uint8_t ViewChipCode(uint8_t maker, uint8_t uidByte5)
{
    // For TI, the lowest bit of the chip byte is dropped, so 0x81 and 0x80 both give 0x80; other
    // makers keep the byte as it is.
    return maker == kTI ? uint8_t(uidByte5 & 0xFE) : uidByte5;
}

TagPlanChoice ChooseTagPlan(uint8_t maker, uint8_t chipCode)
{
    TagPlanChoice c;
    switch (maker) {
    case kInfineon:
        c.setBlockSizeParam = false;
        // Infineon chips with any of the low four bits set get 15 blocks of 4 bytes, read singly
        // without security; the others get 128 blocks of 8 bytes, read in chunks. Both keep the
        // block-size parameter unset.
        if (chipCode & 0x0F) {
            c.blockCount = 15;
            c.blockSize = 4;
            c.plan = ReadPlan::SingleNoSec;
        } else {
            c.blockCount = 128;
            c.blockSize = 8;
            c.plan = ReadPlan::Chunks;
        }
        return c;
    case kST:
        c.blockCount = 16;
        c.blockSize = 4;
        c.plan = ReadPlan::SingleWithSec;
        return c;
    case kTI:
        // TI chip codes 0x00 and 0x80 take their geometry from the system info; any other code
        // gets a fixed 12 x 4 layout.
        if (chipCode != 0x00 && chipCode != 0x80) {
            c.blockCount = 12;
            c.blockSize = 4;
            c.plan = ReadPlan::TiBlocks;
            return c;
        }
        c.fromSystemInfo = true;
        c.plan = ReadPlan::Chunks;
        return c;
    case kPhilips:
        c.fromSystemInfo = true;
        c.plan = ReadPlan::Chunks;
        return c;
    default:   // Fujitsu and every other maker
        c.fromSystemInfo = true;
        c.plan = ReadPlan::SingleWithSec;
        return c;
    }
}

QList<ChunkRequest> ChunkReads(int n, int s)
{
    QList<ChunkRequest> out;
    if (n <= 0 || s <= 0)
        return out;
    // k blocks fit in one 128-byte request, at least 1 even for larger blocks. For example, n = 28
    // and s = 8 give k = 16 and the requests {0, 16, 128} and {16, 12, 96}. Non-positive input
    // gives no requests.
    const int k = qMax(1, 128 / s);
    const int c = n / k, m = n % k;
    for (int j = 0; j < c; ++j)
        out.append({j * k, k, k * s});
    if (m > 0)
        out.append({c * k, m, m * s});
    return out;
}

QList<ChunkRequest> SecurityReads(int n)
{
    QList<ChunkRequest> out;
    // Requests of up to 128 blocks whose third field is the count minus one: n = 130 gives {0,
    // 128, 127} and {128, 2, 1}, and n = 0 gives none.
    for (int j = 0; j < n / 128; ++j)
        out.append({j * 128, 128, 127});
    if (const int r = n % 128; r > 0)
        out.append({(n / 128) * 128, r, r - 1});
    return out;
}

QString BlockHexText(const QByteArray &bytes, bool msbFirst)
{
    QByteArray shown = bytes;
    // With msbFirst the last stored byte is shown first.
    if (msbFirst)
        std::reverse(shown.begin(), shown.end());
    return FormatHexBytes(shown);
}

QString BlockCharText(const QByteArray &bytes)
{
    QByteArray printable = bytes;
    // Control characters and 0x7F become '.'. Bytes from 0x80 up are left to the CP932 decoder, so
    // double-byte characters can appear.
    for (char &c : printable)
        if (uint8_t(c) < 0x20 || uint8_t(c) == 0x7F)
            c = '.';
    return DecodeCp932(printable);
}

// Counts only the blocks marked read, not the grid size.
int TagDump::readCount() const
{
    int n = 0;
    for (const Block &b : blocks)
        n += b.read ? 1 : 0;
    return n;
}

QByteArray DumpCsv(const TagDump &dump)
{
    QStringList lines;
    // Only read blocks get a line: their index, upper-case hex with no separators, and the
    // security byte or an empty field. Every line, the last included, ends in CR LF.
    lines << QStringLiteral("Block,Data(Hex),Security");
    for (int i = 0; i < dump.blocks.size(); ++i) {
        const TagDump::Block &b = dump.blocks.at(i);
        if (!b.read)
            continue;
        lines << QStringLiteral("%1,%2,%3")
                     .arg(i)
                     .arg(QString::fromLatin1(b.data.toHex().toUpper()))
                     .arg(b.hasSecurity ? Hex2(b.security) : QString());
    }
    return EncodeCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray DumpHex(const TagDump &dump)
{
    QStringList lines;
    QByteArray uidShown = dump.uid;
    // The UID is shown reversed, last stored byte first.
    std::reverse(uidShown.begin(), uidShown.end());
    lines << QStringLiteral("UID: %1").arg(QString::fromLatin1(uidShown.toHex(' ').toUpper()));
    lines << QStringLiteral("Tag Manufacturer: %1").arg(ManufacturerName(dump.maker));
    lines << QStringLiteral("DSFID: %1  AFI: %2  Blocks: %3 x %4 bytes  Read: %5")
                 .arg(Hex2(dump.dsfid), Hex2(dump.afi))
                 .arg(dump.blocks.size())
                 .arg(dump.blockSize)
                 .arg(dump.readCount());
    // The memory as one run of bytes; -1 marks a byte of a block not read.
    QVector<int> mem;
    for (const TagDump::Block &b : dump.blocks)
        for (int i = 0; i < dump.blockSize; ++i)
            mem.append(b.read && i < b.data.size() ? int(uint8_t(b.data.at(i))) : -1);
    // Each line covers 16 bytes after a four-digit hex offset. A short last line is padded with
    // three spaces per missing byte so the character column stays aligned. Only 0x20 to 0x7E show
    // as themselves.
    for (int off = 0; off < mem.size(); off += 16) {
        QString hex, chars;
        for (int i = off; i < off + 16; ++i) {
            if (i >= mem.size()) {
                hex += QStringLiteral("   ");
                continue;
            }
            const int v = mem.at(i);
            hex += v < 0 ? QStringLiteral("-- ") : Hex2(uint8_t(v)) + QLatin1Char(' ');
            chars += (v >= 0x20 && v < 0x7F) ? QChar(v) : QLatin1Char('.');
        }
        lines << QStringLiteral("%1: %2 %3").arg(off, 4, 16, QLatin1Char('0')).arg(hex, chars);
    }
    return EncodeCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QList<int> CompareDumps(const TagDump &a, const TagDump &b)
{
    QList<int> diff;
    const int n = int(qMax(a.blocks.size(), b.blocks.size()));
    for (int i = 0; i < n; ++i) {
        const TagDump::Block none;
        const TagDump::Block &x = i < a.blocks.size() ? a.blocks.at(i) : none;
        const TagDump::Block &y = i < b.blocks.size() ? b.blocks.at(i) : none;
        // Blocks past the end of the shorter dump compare as unread, and a block unread in both is
        // skipped. The security byte counts only when present. For example, 16 read blocks against
        // 12 lists blocks 12 to 15.
        if (!x.read && !y.read)
            continue;
        if (x.read != y.read || x.data != y.data || x.hasSecurity != y.hasSecurity
            || (x.hasSecurity && x.security != y.security))
            diff << i;
    }
    return diff;
}

} // namespace kx9
