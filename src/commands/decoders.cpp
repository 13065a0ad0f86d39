// Reply decoders: what each ACK, NACK and report shows in the log, writes to
// the tag list and keeps for later commands.
//
// A reply shorter than its fixed fields never makes a decoder read past DATA:
// every byte goes through FrameView, lines show the bytes that arrived (a
// field that did not arrive gives no line), and a value is stored only when
// all of its bytes arrived, so a cut frame cannot leave a UID made of two tags.
#include "commands/ttcomxdlg.h"

#include "link/main_state.h"
#include "link/options.h"
#include "link/tag_list.h"
#include "link/text_codec.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace kx9 {

namespace {

// Hex text of a single byte, with any whitespace around it trimmed away, for use inside a line.
QString hexByte(uint8_t b) { return FormatHexBytes(&b, 1).trimmed(); }

// Character text: the bytes as characters of the tool's code page; a zero byte adds nothing.
QString charText(QByteArray bytes)
{
    // Removes every zero byte, not only trailing ones. For example, "AB\0C" shows as "ABC".
    bytes.replace('\0', QByteArray());
    return DecodeCp932(bytes);
}

// Cuts the bytes at the first zero: "AB\0CD" gives "AB", and bytes with no zero are returned
// whole.
QByteArray untilZero(const QByteArray &bytes)
{
    const qsizetype z = bytes.indexOf('\0');
    return z < 0 ? bytes : bytes.left(z);
}

// UID in the order the bytes arrived, with no reversal. UidText reverses it instead.
QString wireUidText(const QByteArray &uid) { return FormatHexBytes(uid); }

// Pairs a code byte with its untranslated text. tr() is applied where the text is logged, so the
// tables hold source strings only.
struct CodeText {
    uint8_t code;
    const char *text;
};

// Replies to tag commands that only say they were received.
constexpr CodeText kTagAckLines[] = {
    {0x02, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_StayQuit受信")},
    {0x21, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_WriteSingleBlock受信")},
    {0x22, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_LockBlock受信")},
    {0x24, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_WriteMultiBlock受信")},
    {0x25, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_SelectTag受信")},
    {0x26, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_ResetToReady受信")},
    {0x27, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_WriteAFI受信")},
    {0x28, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_LockAFI受信")},
    {0x29, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_WrietDSFID受信")},
    {0x2A, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_LockDSFID受信")},
    {0xA1, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_WriteBytes受信")},
    {0xA2, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_Write2Blocks受信")},
    {0xA3, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "ISO15693_Lock2Blocks受信")},
    {0xA4, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "TI_InventoryRead受信")},
    {0xA5, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "TI_InventoryMultiRead受信")},
    {0xA6, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "TI_InventoryGetSystemInfo受信")},
    {0xA7, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "TI_InventoryGetSecInfo受信")},
    {0xA8, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "TI_KillCommand受信")},
    {0xA9, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "TI_WRSIBK_Psw受信")},
    {0xB1, "Myd_WriteCommand OK"},
    {0xB2, "Myd_WriteByteCommand OK"},
    {0xC0, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "SLI_InventoryRead受信")},
    {0xC1, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "SLI_FastInventoryRead受信")},
    {0xC2, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "SLI_SetEASCommand受信")},
    {0xC3, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "SLI_ResetEASCommand受信")},
    {0xC4, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "SLI_LockEASCommand受信")},
    {0xC5, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "SLI_EASAlarmCommand受信")},
    {0xF3, "ISO15693_LockBytes OK"},
    {0xF4, "ISO15693_RDLOOPPOLCmd OK"},
    {0xF5, "ISO15693_RDLOOPPOLGETCmd OK"},
};

// NACK texts keyed by DATA[0] of the NACK frame.
constexpr CodeText kNackTexts[] = {
    {0x01, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "CRCエラー")},
    {0x02, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "CMD_TIME_OVER受信")},
    {0x03, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "タグデータ受信エラー")},
    {0x04, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "タグからの応答なし")},
    {0x41, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "データ数エラー")},
    {0x42, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "コマンドのサム値エラー")},
    {0x43, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "コマンドのＩＤ値のエラー")},
    {0x44, QT_TRANSLATE_NOOP("kx9::TTComXDlg", "不正なコマンド")},
};

// ISO 15693 error codes, looked up from DATA[1] when a NACK's DATA[0] is 0x05.
constexpr CodeText kIsoErrorTexts[] = {
    {0x01, "The command is not supported, i.e. the request code is not recognised."},
    {0x02, "he command is not recognised, for example: a format error occurred."},
    {0x03, "The option is not supported."},
    {0x0F, "Unknown error."},
    {0x10, "The specified block is not available (doesn’t exist)."},
    {0x11, "The specified block is already -locked and thus cannot be locked again"},
    {0x12, "The specified block is locked and its content cannot be changed."},
    {0x13, "The specified block was not successfully programmed."},
    {0x14, "The specified block was not successfully locked."},
};

// Linear scan that returns the first entry with a matching code, or nullptr so the caller picks
// its own fallback text.
template <std::size_t N>
const char *lookup(const CodeText (&table)[N], uint8_t code)
{
    for (const CodeText &e : table)
        if (e.code == code)
            return e.text;
    return nullptr;
}

} // namespace

// Reverses the bytes for display. For example, the wire bytes 01 02 … 08 are shown as 08 07 … 01.
QString UidText(const QByteArray &wireOrder)
{
    QByteArray reversed(wireOrder.size(), '\0');
    std::reverse_copy(wireOrder.begin(), wireOrder.end(), reversed.begin());
    return FormatHexBytes(reversed);
}

// Registers one handler per ACK command byte. 'N' and 'u' share decodeNU. NACKs, text reports and
// UID-with-data reports have their own entry points. This runs from the constructor, so replies
// are decoded from the first command on.
void TTComXDlg::attachDecoders()
{
    SetAckDecoder('O', [this](const FrameView &f) { decodeO(f); });
    SetAckDecoder('N', [this](const FrameView &f) { decodeNU(f); });
    SetAckDecoder('u', [this](const FrameView &f) { decodeNU(f); });
    SetAckDecoder('R', [this](const FrameView &f) { decodeR(f); });
    SetAckDecoder('x', [this](const FrameView &f) { decodeX(f); });
    SetNackDecoder([this](const FrameView &f) { decodeNack(f); });
    SetTextReportDecoder([this](const QByteArray &text) { decodeTextReport(text); });
    SetUidDataDecoder([this](char kind, const QByteArray &uid, const QByteArray &data) {
        decodeUidData(kind, uid, data);
    });
}

// Only a complete 8-byte UID replaces CurrentUid. A shorter result from a cut frame leaves the
// previous UID in place.
void TTComXDlg::storeCurrentUid(const QByteArray &uid)
{
    if (uid.size() == 8)
        std::memcpy(state().CurrentUid, uid.constData(), 8);
}

void TTComXDlg::storeReadData(const QByteArray &data)
{
    // Overwrites from byte 0 only: the bytes after the new data keep what an
    // earlier, longer read left there.
    const int n = int(qMin(data.size(), LastReadData.size()));
    // Data longer than the buffer is cut to the buffer's size. LastReadCount always equals the
    // number of bytes actually copied.
    LastReadData.replace(0, n, data.left(n));
    LastReadCount = n;
}

void TTComXDlg::showReadData(const QByteArray &data, bool withHex)
{
    // The hex line is optional. The character line is always logged, and the data is stored
    // afterwards for later commands.
    if (withHex)
        CommLog(QStringLiteral("data(Hex): ") + FormatHexBytes(data));
    CommLog(QStringLiteral("data: ") + charText(data));
    storeReadData(data);
}

void TTComXDlg::logDsfid(uint8_t dsfid)
{
    // Shows the value in decimal, followed by its hex. For example, 0x1A gives "DSFID: 26[0x1A]".
    CommLog(QStringLiteral("DSFID: %1[0x%2]").arg(dsfid).arg(hexByte(dsfid)));
}

// ---------------------------------------------------------------- ACK decoders

void TTComXDlg::decodeO(const FrameView &f)
{
    // An ACK without DATA echoes no sub-command: it must not read as 0x00.
    if (!f.has(0))
        return;
    // DATA[0] echoes the sub-command that was sent, and it chooses how the rest of DATA is read.
    switch (f.data(0)) {
    case 0x00:
        CommLog(tr("DousaModeSet_CMD受信"));
        break;
    case 0x09:
        CommLog(tr("S6700ModeSet_CMD受信"));
        break;
    case 0x50: {
        // The UID follows the sub-command at DATA[1..8] and is shown reversed.
        const QByteArray uid = f.dataBytes(1, 8);
        CommLog(QStringLiteral("UID: ") + UidText(uid));
        storeCurrentUid(uid);
        break;
    }
    case 0x53:
        CommLog(tr("GETUIDNUMBER_CMD受信"));
        if (f.has(1))
            CommLog(tr("受信UID数: %1").arg(f.data(1)));
        break;
    case 0x54: {
        CommLog(tr("GETUIDDATA_CMD受信"));
        // For this sub-command the UID starts at DATA[3]. DATA[1..2] are not shown.
        const QByteArray uid = f.dataBytes(3, 8);
        CommLog(QStringLiteral("UID: ") + UidText(uid));
        storeCurrentUid(uid);
        break;
    }
    case 0x90:
        CommLog(tr("ROMバージョン取得"));
        // Kept for RomVersionCompare, which reads its first three characters.
        RomVersionText = charText(f.dataBytes(1));
        CommLog(RomVersionText);
        break;
    case 0x93:
        CommLog(tr("機種名の取得"));
        CommLog(charText(f.dataBytes(1)));
        break;
    case 0x9C:
        CommLog(tr("SELANTENA_CMD受信"));
        break;
    case 0x9F:
        if (f.has(1)) {
            // Stored for Port_Read_Command, which returns this value once the ACK has arrived.
            PortDataByte = f.data(1);
            CommLog(QStringLiteral("PORTDATA: 0x") + hexByte(PortDataByte));
        }
        break;
    default:
        break;
    }
}

void TTComXDlg::decodeNU(const FrameView &f)
{
    if (!f.has(0))
        return;
    if (f.data(0) == 0x00)
        CommLog(tr("DousaModeSet_CMD受信"));
    else if (f.data(0) == 0x09)
        CommLog(tr("S6700ModeSet_CMD受信"));
}

void TTComXDlg::decodeR(const FrameView &f)
{
    // Each byte is written in decimal with no separator. For example, the bytes 1 and 23 give
    // "123".
    QString line;
    for (int i = 0; i < f.dataSize(); ++i)
        line += QString::number(f.data(i));
    CommLog(line);
}

void TTComXDlg::decodeX(const FrameView &f)
{
    if (!f.has(0))
        return;
    const uint8_t code = f.data(0);
    // Codes found in the acknowledgement table only log their line and never reach the switch
    // below.
    if (const char *text = lookup(kTagAckLines, code)) {
        CommLog(tr(text));
        return;
    }
    switch (code) {
    case 0x01: {
        CommLog(tr("ISO15693_Inventory受信"));
        if (f.has(1)) {
            state().TagSystemInfo.dsfid = f.data(1);
            logDsfid(f.data(1));
        }
        // The UID starts at DATA[2], after the DSFID, and is logged in wire order.
        const QByteArray uid = f.dataBytes(2, 8);
        CommLog(QStringLiteral("UID(hex): ") + wireUidText(uid));
        storeCurrentUid(uid);
        break;
    }
    case 0x20: {
        CommLog(tr("ISO15693_ReadSingleBlock受信"));
        // When OptionFlagMarker is set, DATA[1] is the block security byte and the block data
        // moves to DATA[2].
        int pos = 1;
        if (OptionFlagMarker) {
            if (f.has(1)) {
                LastReadSecurity = f.data(1);
                CommLog(QStringLiteral("Block Security data: 0x") + hexByte(LastReadSecurity));
            }
            pos = 2;
        }
        // The read length is TagBlockSize, with negative values treated as 0.
        showReadData(f.dataBytes(pos, qMax(0, options().TagBlockSize)), true);
        break;
    }
    case 0x23:
        CommLog(tr("ISO15693_ReadMultiBlock受信"));
        // Takes every remaining DATA byte, because the block count is not fixed here.
        showReadData(f.dataBytes(1), false);
        break;
    case 0x2B:
        decodeGetSystemInfo(f);
        break;
    case 0x2C:
        CommLog(tr("ISO15693_GetMBlockSecSt受信"));
        // The security status bytes are stored for later commands but not logged.
        storeReadData(f.dataBytes(1));
        break;
    case 0xA0:
        CommLog(tr("ISO15693_ReadBytes受信"));
        showReadData(f.dataBytes(1), false);
        break;
    case 0xB0:
    case 0xB3:
        CommLog(code == 0xB0 ? QStringLiteral("Myd_ReadCommand OK") : QStringLiteral("Myd_WriteRereadCommand OK"));
        // Both codes return 8 data bytes after the echo, shown in hex and as characters.
        showReadData(f.dataBytes(1, 8), true);
        break;
    case 0xF0:
        if (f.has(1))
            CommLog(tr("受信UID数: %1").arg(f.data(1)));
        break;
    default:
        break;
    }
}

void TTComXDlg::decodeGetSystemInfo(const FrameView &f)
{
    TagSystemInfoRec &info = state().TagSystemInfo;
    if (f.has(1))
        info.infoFlags = f.data(1);
    const uint8_t flags = f.data(1);
    storeCurrentUid(f.dataBytes(2, 8));
    // The optional fields follow the UID in flag order, each only when its flag is set.
    int pos = 10;
    if (flags & 0x01) {
        if (f.has(pos)) {
            info.dsfid = f.data(pos);
            logDsfid(info.dsfid);
        }
        pos += 1;
    }
    if (flags & 0x02) {
        if (f.has(pos))
            info.afi = f.data(pos);
        pos += 1;
    }
    if (flags & 0x04) {
        // Both memory bytes must have arrived before either is stored. The block size is kept to
        // its low five bits.
        if (f.has(pos + 1)) {
            info.blockCountMinus1 = f.data(pos);
            info.blockSizeMinus1 = f.data(pos + 1) & 0x1F;
        }
        pos += 2;
    }
    if (flags & 0x08) {
        if (f.has(pos))
            info.icReference = f.data(pos);
    }
    CommLog(tr("ISO15693_GetSystemInfo受信"));
    // Logs the stored UID, so a reply cut before DATA[9] shows the UID that was stored earlier.
    CommLog(QStringLiteral("UID(hex): ") + wireUidText(CurrentUidBytes()));
}

void TTComXDlg::decodeNack(const FrameView &f)
{
    const uint8_t code = f.data(0);
    const char *text = nullptr;
    // Code 0x05 carries an ISO 15693 error code in DATA[1]. An unknown or missing code falls back
    // to a fixed line. Every other code is looked up in the reader's own NACK table.
    if (f.has(0) && code == 0x05) {
        text = f.has(1) ? lookup(kIsoErrorTexts, f.data(1)) : nullptr;
        if (!text)
            text = "? 'DF' Custom command error codes";
    } else {
        text = f.has(0) ? lookup(kNackTexts, code) : nullptr;
        if (!text)
            text = QT_TRANSLATE_NOOP("kx9::TTComXDlg", "??? NACK受信");
    }
    // The ISO error texts are English already; the reader's own have translations.
    CommLog(tr(text));
}

// ---------------------------------------------------------------- reports

void TTComXDlg::decodeTextReport(const QByteArray &text)
{
    // The router has already ended the text at the first zero byte in Tag-it mode.
    tagList().AddDataEntry(charText(text));
}

void TTComXDlg::decodeUidData(char kind, const QByteArray &uid, const QByteArray &data)
{
    // The router has stored the identifier (`CurrentUid`, or `CurrentSid` for a
    // Tag-it 'd' report) and hands over only reports long enough for it.
    QString dataText;
    // A Tag-it 'd' report shows its data only up to the first zero. An 'i' report shows no data
    // text. Every other kind shows all its data with the zero bytes removed.
    if (kind == 'd' && options().tagItMode())
        dataText = charText(untilZero(data));
    else if (kind != 'i')
        dataText = charText(data);
    // The UID is shown reversed, in the same way as in the ACK lines.
    tagList().AddUidEntry(dataText, UidText(uid));
}

} // namespace kx9
