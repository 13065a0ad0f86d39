/*
 * Turns the tag actions' entries into bytes and limits, with no dialogs involved. It builds the
 * flag byte of the vendor inventory reads and assembles the raw CommCommand requests: a three-byte
 * header put in front of an ISO 15693 request that carries its own CRC. It also clamps the length
 * of a data write, optionally with an operator note. Last, it puts together the TI Light AFI block
 * from a block that has been read.
 */
#include "actions/tag_action_util.h"

#include "commands/command_bytes.h"
#include "commands/ttcomxdlg.h"
#include "link/options.h"
#include "link/text_codec.h"

#include <QCoreApplication>

namespace kx9 {

namespace {

// The texts this file shows.
struct Text {
    // Gives Text::tr, translating under the context kx9::TagActionUtil.
    Q_DECLARE_TR_FUNCTIONS(kx9::TagActionUtil)
};

} // namespace

uint8_t VendorInventoryFlags(const AppOptions &opts, bool oneSlot, uint8_t afi)
{
    // Only bit 0 of ReadOptionFlag counts. For example, ReadOptionFlag 1, AFI 0x07 and one slot
    // give 0x10 | 0x20 | 0x40 = 0x70.
    uint8_t f = uint8_t((opts.ReadOptionFlag & 1) << 4);
    if (afi != 0)
        f |= 0x20;
    if (oneSlot)
        f |= 0x40;
    return f;
}

namespace {
// ISO 15693 request flags of the raw requests: sub-carrier and data rate bits set.
constexpr uint8_t kRawFlags = 0x03;
constexpr uint8_t kRawOptionFlag = 0x40;
constexpr uint8_t kRawAddressFlag = 0x20;

// The request is taken by value, so the CRC is appended to a copy. The header is prepended after
// the CRC is computed and is therefore not covered by it.
QByteArray withHeader(std::initializer_list<uint8_t> header, QByteArray request)
{
    AppendIsoCrc16(request);
    return cmd::bytes(header) + request;
}
} // namespace

QByteArray CommReadRequest(uint8_t block)
{
    // For block 5 the bytes are 00 01 07, then 03 20 05, then the two CRC bytes.
    return withHeader({0x00, 0x01, 0x07}, cmd::bytes({kRawFlags, 0x20, block}));
}

QByteArray CommWriteRequest(uint8_t block, bool optionFlag, const QByteArray &blockBytes)
{
    const uint8_t flags = uint8_t(kRawFlags | (optionFlag ? kRawOptionFlag : 0));
    // With the option flag the flags byte becomes 0x43. The block text is fitted to exactly 4
    // bytes.
    return withHeader({0x00, 0x02, 0x03}, cmd::bytes({flags, 0x21, block}) + cmd::fit(blockBytes, 4));
}

QByteArray CommTransmitRequest(const QByteArray &uid8)
{
    // The flags byte is 0x23 (addressed), followed by the UID fitted to 8 bytes.
    return withHeader({0x00, 0x00, 0x00}, cmd::bytes({uint8_t(kRawFlags | kRawAddressFlag), 0x02}) + cmd::fit(uid8, 8));
}

int DataWriteCount(const AppOptions &opts, int textBytes, QString *note)
{
    if (note)
        note->clear();
    int limit = kTagItDataWriteMax;
    if (!opts.tagItMode()) {
        // A negative TagWriteNum gives a limit of 0, so nothing is sent. For example, TagWriteNum
        // 300 with 400 text bytes produces the note and returns 255.
        limit = qMax(0, opts.TagWriteNum);
        if (limit > kDataWriteMax) {
            if (note)
                *note = Text::tr("TagWriteNum（%1）は255を超えているため、255バイトまでに制限します。")
                            .arg(opts.TagWriteNum);
            limit = kDataWriteMax;
        }
    }
    return qBound(0, textBytes, limit);
}

QByteArray LightAfiBlock(uint8_t afi, const QByteArray &readBlock, int blockSize)
{
    // A block size of 0 or less gives an empty block, and no AFI byte is set.
    QByteArray block = cmd::fit(readBlock, qMax(0, blockSize));
    if (!block.isEmpty())
        block[0] = char(afi);
    return block;
}

} // namespace kx9
