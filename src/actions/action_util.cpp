/*
 * Widget-free helpers for the command actions: request flag bytes built from AppOptions, code-page
 * text cut at character boundaries and fitted to block lengths, the four-byte binary block, the
 * write-size check, a day-based clock with its duration text, and the system-info log lines.
 */
#include "actions/action_util.h"

#include "commands/command_bytes.h"
#include "link/byte_helpers.h"
#include "link/main_state.h"
#include "link/options.h"
#include "link/text_codec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cmath>

namespace kx9 {

namespace {

// The texts this file shows.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::ActionUtil)
};

} // namespace

uint8_t GroupFlags(const AppOptions &opts, FlagGroup group)
{
    switch (group) {
    case FlagGroup::Read:
        // Option bit 0 moves to bit 4 and the UID mode keeps two bits: ReadOptionFlag 1 with
        // ReadUidFlag 2 gives 0x12.
        return uint8_t(((opts.ReadOptionFlag & 1) << 4) | (opts.ReadUidFlag & 3));
    case FlagGroup::Write:
        return uint8_t(((opts.WriteOptionFlag & 1) << 4) | (opts.WriteUidFlag & 3));
    case FlagGroup::Uid:
        break;
    }
    // The Uid group leaves the switch and gets only UidFlag's two bits.
    return uint8_t(opts.UidFlag & 3);
}

uint8_t RequestFlagsFor(const AppOptions &opts, FlagGroup group, bool overridable)
{
    // The override byte is returned whole and unmasked, replacing the group value entirely.
    if (overridable && opts.fUSESetOption != 0)
        return opts.Prog15693FLAG;
    return GroupFlags(opts, group);
}

uint8_t InventoryFlags(const AppOptions &opts, bool oneSlot)
{
    uint8_t f = oneSlot ? 0x40 : 0x00;
    // Only bit 0x20 is taken from Prog15693FLAG: one slot with Prog15693FLAG 0x35 gives 0x60.
    if (opts.fUSESetOption != 0)
        f |= opts.Prog15693FLAG & 0x20;
    return f;
}

uint8_t Inventory2Flags(const AppOptions &opts)
{
    return opts.fUSESetOption != 0 ? uint8_t(opts.Prog15693FLAG & 0x20) : uint8_t(0);
}

uint8_t TwoBlockFlags(const AppOptions &opts)
{
    // Bit 4 is always set here, whatever WriteOptionFlag holds, and Prog15693FLAG never applies.
    return uint8_t((opts.WriteUidFlag & 3) | 0x10);
}

QString CutTextToBytes(const QString &text, int maxBytes)
{
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // Each character is encoded alone, a surrogate pair as one, and the loop stops at the
        // first that would overflow: with maxBytes 3, "aあb" keeps "aあ" (1 + 2 bytes).
        const qsizetype step = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const int n = int(EncodeCp932(text.mid(i, step)).size());
        if (bytes + n > maxBytes)
            break;
        bytes += n;
        i += step;
    }
    return text.left(i);
}

QByteArray TextToBlockBytes(const QString &text, int n, QString *cutNote)
{
    // A non-positive length gives no bytes and leaves cutNote untouched.
    if (n <= 0)
        return {};
    const QByteArray whole = EncodeCp932(text);
    if (whole.size() <= n)
        return cmd::fit(whole, n);
    const QString kept = CutTextToBytes(text, n);
    if (cutNote)
        *cutNote = Text::tr("入力した %1 文字のうち、%2 バイトに収まる先頭の %3 文字を使用します。")
                       .arg(text.size())
                       .arg(n)
                       .arg(kept.size());
    return cmd::fit(EncodeCp932(kept), n);
}

QByteArray BinaryBlockBytes(uint8_t data3, uint8_t data2, uint8_t data1, uint8_t data0, int blockSize)
{
    // Data0 lands at offset 0 and data3 at offset 3, the rest stays zero; blockSize 8 returns four
    // data bytes and four zeros, blockSize 2 only data0 and data1.
    QByteArray buffer(kBlockBufferSize, '\0');
    buffer[0] = char(data0);
    buffer[1] = char(data1);
    buffer[2] = char(data2);
    buffer[3] = char(data3);
    return buffer.left(qBound(0, blockSize, kBlockBufferSize));
}

QString BlockWriteRefusal(int dataBytes, int overhead, uint8_t requestFlags)
{
    // UID mode 1 costs 8 bytes: with overhead 3 the limit is 255 - 3 - 8 = 244, without it 252.
    const int uid = (requestFlags & 3) == 1 ? 8 : 0;
    const int limit = std::min(kBlockBufferSize, kMaxDataLen - overhead - uid);
    if (dataBytes <= 0)
        return Text::tr("書き込むデータの大きさが０バイトです（ブロックサイズを確認してください）。");
    if (dataBytes <= limit)
        return {};
    return Text::tr("書き込みデータが %1 バイトになります。１回のコマンドで書き込めるのは %2 バイトまでです"
                          "（バッファ 256 バイト、コマンドのデータ部 255 バイト%3）。\nブロック数を減らしてください。")
        .arg(dataBytes)
        .arg(limit)
        .arg(uid ? Text::tr("、ＵＩＤ指定で 8 バイト使用") : QString());
}

double NowAsDays()
{
    const QDateTime now = QDateTime::currentDateTime();
    static const QDate epoch(1899, 12, 30);
    return double(epoch.daysTo(now.date())) + double(now.time().msecsSinceStartOfDay()) / 86400000.0;
}

QString FormatExecTime(double days)
{
    long long ms = std::llround(days * 86400000.0);
    if (ms < 0)
        ms = 0;   // the clock was set back during the command
    // Hours are dropped and milliseconds padded to only two digits: 3,725,042 ms gives "02:05:42",
    // and 1,123 ms gives "00:01:123".
    const int minutes = int((ms / 60000) % 60);
    const int seconds = int((ms / 1000) % 60);
    const int millis = int(ms % 1000);
    return QStringLiteral("%1:%2:%3")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(millis, 2, 10, QLatin1Char('0'));
}

QStringList SystemInfoLines(const TagSystemInfoRec &info)
{
    QStringList lines;
    // Each infoFlags bit adds its lines; counts are stored minus one and the size keeps five bits,
    // so blockCountMinus1 0xFF shows 256 blocks.
    if (info.infoFlags & 0x02)
        lines << QStringLiteral("AFI: %1[0x%2]").arg(info.afi).arg(Hex2(info.afi));
    if (info.infoFlags & 0x04) {
        lines << Text::tr("ブロック数: %1").arg(int(info.blockCountMinus1) + 1);
        lines << Text::tr("ブロックサイズ: %1").arg((info.blockSizeMinus1 & 0x1F) + 1);
    }
    if (info.infoFlags & 0x08)
        lines << Text::tr("ＩＣ基準: 0x%1").arg(Hex2(info.icReference));
    return lines;
}

} // namespace kx9
