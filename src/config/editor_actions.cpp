// The single-field editors, the bit switches, the EEPROM initialisation and
// the second parameter area's dialog and word editors.
#include "config/mode_actions.h"

#include "actions/action_host.h"
#include "actions/action_steps.h"
#include "commands/ttcomxdlg.h"
#include "config/config_actions.h"
#include "config/eeprom2_dialog.h"
#include "link/byte_helpers.h"
#include "link/options.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <optional>

namespace kx9 {

namespace {

// Shown by the byte editors, which run outside the class.
const char *const kNoSettings = QT_TRANSLATE_NOOP("kx9::ModeActions", "設定情報の取得が出来ません");

} // namespace

// WaitAck runs even after a failed read. Success needs the read, the ack and exactly two bytes per
// word; for example, count 1 needs 2 bytes.
bool ModeActions::readWordsChecked(TTComXDlg &c, int firstWord, int count, QByteArray &words, bool area2)
{
    const bool read = area2 ? c.EEPROM_RDWR_CMD2_RX(uint8_t(firstWord), uint8_t(count), words)
                            : c.EEPROM_RDWR_CMD_RX(uint8_t(firstWord), uint8_t(count), words);
    const bool checked = c.WaitAck();
    return read && checked && words.size() == 2 * count;
}

bool ModeActions::confirmUnreadValues()
{
    // The box is enabled explicitly, as callers run it while the host window is disabled. With No
    // as the default button, pressing Enter declines the write.
    QMessageBox box(QMessageBox::Question, tr("確認"),
                    tr("リーダーから設定値を読み込めませんでした。\n"
                       "表示した値はリーダーの値ではありません。この値を書き込みますか？"),
                    QMessageBox::Yes | QMessageBox::No, host_.hostWindow());
    box.setDefaultButton(QMessageBox::No);
    box.setEnabled(true);
    return box.exec() == QMessageBox::Yes;
}

void ModeActions::rememberByte0(uint8_t b)
{
    // Keeps the local area-2 copy and the ConfigActions byte in step. Without ConfigActions, only
    // the local copy changes.
    area2Remembered[0] = b;
    if (config_)
        config_->area2Byte0 = b;
}

// ---------------------------------------------------------------- editors

void ModeActions::MnSetAFIClick()
{
    TTComXDlg *c = comm();
    WindowDisabledScope disabled(host_.hostWindow());
    uint8_t afi = 0;
    const bool read = c->AFI_RDWR_CMD_RX(afi);
    // An unread value is shown as 0, and writing it then needs the operator's confirmation.
    if (!read)
        afi = 0;
    int value = afi;
    if (!AskNumber(host_.hostWindow(), tr("AFI値の設定"),
                   tr("設定値（16進[0-255]）を入力してください"), 16, 0, 255, value) ||
        (!read && !confirmUnreadValues()))
        return;
    // The link is fetched again after the dialog, and nothing is written if it has gone meanwhile.
    if ((c = comm()))
        c->AFI_RDWR_CMD_TX(uint8_t(value));
}

namespace {

// wait says whether the editor waits for the reader's ack after writing.
struct ByteEditor {
    int word;
    QString caption;
    QString prompt;
    bool wait;
};

} // namespace

static void runByteEditor(ActionHost &host, const ByteEditor &e, const std::function<void(const QString &)> &message)
{
    TTComXDlg *c = host.comm();
    QuietScope quiet(host);
    QByteArray w;
    // Failing to read the word shows a message and opens no editor; unlike the other editors,
    // there is no confirm-and-write path.
    if (!c->EEPROM_RDWR_CMD_RX(uint8_t(e.word), 1, w) || w.size() != 2) {
        message(QCoreApplication::translate("kx9::ModeActions", kNoSettings));
        return;
    }
    // Only the low byte is edited, in decimal 0-255; w[1] is written back as read. For example,
    // bytes 0x03 and 0x80 show 3, and entering 5 writes 0x05 and 0x80.
    int value = uint8_t(w[0]);
    if (!AskNumber(host.hostWindow(), e.caption, e.prompt, 10, 0, 255, value) ||
        !(c = host.comm()))
        return;
    w[0] = char(value);
    c->EEPROM_RDWR_CMD_TX(uint8_t(e.word), 1, w);
    if (e.wait)
        c->WaitAck();
}

void ModeActions::MnSetRWIDNUMClick()
{
    // Word 15, written without waiting for the ack.
    runByteEditor(host_, {15, tr("Ｒ／ＷのＩＤの設定"), tr("Ｒ／ＷのＩＤを入力してください"), false},
                  [this](const QString &t) { message(t); });
}

void ModeActions::MnSetRetryClick()
{
    // Word 12, and the write waits for the ack.
    runByteEditor(host_, {12, tr("リトライ回数の設定"), tr("リトライ回数を入力してください[回]"), true},
                  [this](const QString &t) { message(t); });
}

void ModeActions::MnSetUserCodeClick()
{
    TTComXDlg *c = comm();
    WindowDisabledScope disabled(host_.hostWindow());
    QByteArray w;
    bool read = false;
    {
        QuietScope quiet(host_);
        // Words 1-2 are four bytes: byte 0 is the tag ID, byte 1 the product code, and bytes 2-3
        // the user code, low byte first. Only this read is quiet.
        read = c->EEPROM_RDWR_CMD_RX(1, 2, w) && w.size() == 4;
    }
    if (!read)
        w = QByteArray(4, '\0');
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setEnabled(true);
    dlg.setWindowTitle(tr("ユーザーコードの設定"));
    dlg.STTitle1->setText(tr("製品コード"));
    dlg.STTitle2->setText(tr("タグＩＤ"));
    dlg.STTitle3->setText(tr("ユーザーコード"));
    SetBox(dlg.IntEd1, 10, 0, 255, uint8_t(w[1]));
    SetBox(dlg.IntEd2, 10, 0, 255, uint8_t(w[0]));
    // Example: bytes 0x22, 0x11, 0x34, 0x12 show product code 17, tag ID 34 and user code 0x1234 =
    // 4660.
    SetBox(dlg.IntEd3, 10, 0, 65535, uint8_t(w[2]) | (uint8_t(w[3]) << 8));
    if (dlg.exec() != kModalOk || (!read && !confirmUnreadValues()) || !(c = comm()))
        return;
    const int user = dlg.IntEd3->value();
    QByteArray out;
    // Rebuilt in the order they were read: tag ID, product code, then the user code low and high.
    out.append(char(dlg.IntEd2->value())).append(char(dlg.IntEd1->value()));
    out.append(char(user & 0xFF)).append(char((user >> 8) & 0xFF));
    c->EEPROM_RDWR_CMD_TX(1, 2, out);
}

void ModeActions::MnSetMemSWClick()
{
    TTComXDlg *c = comm();
    QuietScope quiet(host_);
    QByteArray w;
    const bool read = c->EEPROM_RDWR_CMD_RX(4, 1, w) && w.size() == 2;
    // Word 4 is shown as one 16-bit value, low byte first; for example, bytes 0x07 and 0x00 show
    // 7. The QuietScope covers the dialog and the write too.
    int v = read ? uint8_t(w[0]) + 256 * uint8_t(w[1]) : 0;
    if (!AskNumber(host_.hostWindow(), tr("メモリースイッチの設定"),
                   tr("設定値（１６進）を入力してください"), 16, 0, 0xFFFF, v) ||
        (!read && !confirmUnreadValues()) || !(c = comm()))
        return;
    c->EEPROM_RDWR_CMD_TX(4, 1, QByteArray() + char(v & 0xFF) + char((v >> 8) & 0xFF));
}

void ModeActions::MnSetWaitTimerClick()
{
    TTComXDlg *c = comm();
    QuietScope quiet(host_);
    QByteArray w;
    // Words 6-11 are twelve bytes: three 32-bit timers, little-endian, at offsets 0, 4 and 8.
    const bool read = c->EEPROM_RDWR_CMD_RX(6, 6, w) && w.size() == 12;
    // The stand-ins this editor has always offered, not the record's defaults.
    const uint32_t timers[3] = {read ? LE32(w, 0) : 7812u, read ? LE32(w, 4) : 1875u, read ? LE32(w, 8) : 3750u};
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setEnabled(true);
    dlg.setWindowTitle(tr("ウエイト時間の設定(*3.2usec)"));
    dlg.STTitle1->setText(tr("ライト時のＡＣＫ待ち時間"));
    dlg.STTitle2->setText(tr("リード間隔時間"));
    dlg.STTitle3->setText(tr("ライト時のﾍﾞﾘﾌｧｲデータ待ち時間"));
    // Unsigned 32-bit timers.
    IntEdit *boxes[3] = {dlg.IntEd1, dlg.IntEd2, dlg.IntEd3};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setRadix(10);
        boxes[i]->setRange(0, IntEdit::kUnsignedMax);
        boxes[i]->setValue(timers[i]);
    }
    if (dlg.exec() != kModalOk || (!read && !confirmUnreadValues()) || !(c = comm()))
        return;
    QByteArray out;
    for (IntEdit *b : boxes)
        AppendLE32(out, uint32_t(b->value()));
    c->EEPROM_RDWR_CMD_TX(6, 6, out);
}

// ---------------------------------------------------------------- switches

void ModeActions::switchBit(const WordBit &where, bool set)
{
    TTComXDlg *c = comm();
    QuietScope quiet(host_);
    QByteArray w;
    // If the word cannot be read with its ack, nothing is written.
    if (!readWordsChecked(*c, where.word, 1, w))
        return;
    c->EEPROM_RDWR_CMD_TX(uint8_t(where.word), 1, WithBit(w, where, set));
    c->WaitAck();
}

void ModeActions::MnAntiNormalClick(bool fast)
{
    TTComXDlg *c = comm();
    // Checked before anything is disabled: older firmware has neither bit.
    if (c->RomVersionCompare(121) < 0) {
        host_.AppLog(tr("このROMバージョンは対応していません"));
        return;
    }
    QuietScope quiet(host_);
    QByteArray w;
    if (!readWordsChecked(*c, 16, 1, w))
        return;
    // Memory switch 3 bit 2, inventory command interval: 等間隔 (normal) or 高速 (fast).
    c->EEPROM_RDWR_CMD_TX(16, 1, WithBit(w, {16, true, 2}, !fast));
    // The second word is read and written only after the first write is acknowledged.
    if (!c->WaitAck())
        return;
    if (!readWordsChecked(*c, 20, 1, w))
        return;
    // Memory switch 5 bit 3, slot-change EOF control: 10%/100% (normal) or 100% (fast).
    c->EEPROM_RDWR_CMD_TX(20, 1, WithBit(w, {20, false, 3}, fast));
    c->WaitAck();
}

void ModeActions::MnBuzFreq5KHzClick(bool variable)
{
    TTComXDlg *c = comm();
    WindowDisabledScope disabled(host_.hostWindow());
    QByteArray w;
    if (!readWordsChecked(*c, 5, 1, w, true))
        return;
    // Bit 1 of area-2 word 5 is set for variable. Word 5 occupies bytes 8 and 9 of the remembered
    // area (2 × (5 − 1) = 8), which are updated before the write whatever its outcome.
    w = WithBit(w, {5, false, 1}, variable);
    area2Remembered[8] = uint8_t(w[0]);
    area2Remembered[9] = uint8_t(w[1]);
    c->EEPROM_RDWR_CMD2_TX(5, 1, w);
    c->WaitAck();
}

void ModeActions::MnEEPROM1Click()
{
    bool ok = false;
    {
        QuietScope quiet(host_);
        TTComXDlg *c = comm();
        c->EEPROM_INIT_CMD();
        // The scope closes before the result is logged.
        ok = c->WaitAck();
    }
    host_.AppLog(ok ? QStringLiteral("Init EEPROM : OK") : QStringLiteral("Init EEPROM : NG"));
}

// ---------------------------------------------------------------- area 2

void ModeActions::EEPROM21Click()
{
    TTComXDlg *c = comm();
    QuietScope quiet(host_);
    QByteArray bytes;
    // A failed read, or one that cannot be placed in the remembered area, opens no dialog. A good
    // read also refreshes the byte shared with ConfigActions.
    if (!c->EEPROM_RDWR_CMD2_RX(1, uint8_t(kArea2Words), bytes) || !PutAreaWords(area2Remembered, 1, bytes))
        return;
    rememberByte0(area2Remembered[0]);

    ParamDialogContext ctx;
    ctx.options = &host_.appOptions();
    // Without ConfigActions, the dialog gets no shared byte.
    ctx.area2Byte0 = config_ ? &config_->area2Byte0 : nullptr;
    TSetEEPROM2Dlg dlg(ctx, host_.hostWindow());
    dlg.setEnabled(true);
    dlg.ShowArea2(area2Remembered);
    if (dlg.exec() != kModalOk || !(c = comm()))
        return;
    // The remembered area is replaced only on OK, and then all kArea2Words words are written from
    // word 1.
    area2Remembered = dlg.TakeArea2();
    c->EEPROM_RDWR_CMD2_TX(1, uint8_t(kArea2Words), AreaWords(area2Remembered, 1, kArea2Words));
    c->WaitAck();
}

bool ModeActions::askArea2Words(bool /*forWrite*/)
{
    // Stored start and count pass through the same functions before and after the dialog.
    // Cancelling keeps the values from this first pass.
    area2Start = Area2StartWord(area2Start);
    area2Count = Area2WordCount(area2Count);
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setEnabled(true);
    dlg.setWindowTitle(tr("EEPROM　エリア２への設定値の入力"));
    dlg.STTitle1->setText(tr("スタートアドレス（１～）"));
    dlg.STTitle2->setText(tr("ワード長（１～）\t"));
    dlg.STTitle3->setText(tr("データ（１６進）"));
    // The boxes accept 0-255, but what is kept is the result of Area2StartWord and Area2WordCount
    // on the entry.
    SetBox(dlg.IntEd1, 10, 0, 255, area2Start);
    SetBox(dlg.IntEd2, 10, 0, 255, area2Count);
    IntEdit *data = dlg.IntEd3;
    data->setRadix(16);
    data->setRange(0, IntEdit::kUnsignedMax);
    data->setValue(area2Data);
    if (dlg.exec() != kModalOk)
        return false;
    area2Start = Area2StartWord(dlg.IntEd1->value());
    area2Count = Area2WordCount(dlg.IntEd2->value());
    area2Data = uint32_t(data->value());
    return true;
}

void ModeActions::MnReadEEPROM2Click()
{
    if (!askArea2Words(false))
        return;
    TTComXDlg *c = comm();
    if (!c)
        return;
    WindowDisabledScope disabled(host_.hostWindow());
    QByteArray bytes;
    bool read = false;
    {
        QuietScope quiet(host_);
        read = c->EEPROM_RDWR_CMD2_RX(uint8_t(area2Start), uint8_t(area2Count), bytes) &&
               bytes.size() == 2 * area2Count;
    }
    // Only what was read: a one-word read leaves nothing of an older value above it.
    if (read)
        area2Data = Area2DataValue(bytes);
}

void ModeActions::MnSetEEPROM2Click()
{
    TTComXDlg *c = comm();
    std::optional<QuietScope> quiet(std::in_place, host_);
    area2Start = Area2StartWord(area2Start);
    area2Count = Area2WordCount(area2Count);
    // Zeroed first, so a failed read opens the dialog with 0, as the log message says.
    area2Data = 0;
    QByteArray bytes;
    if (c->EEPROM_RDWR_CMD2_RX(uint8_t(area2Start), uint8_t(area2Count), bytes) && bytes.size() == 2 * area2Count) {
        area2Data = Area2DataValue(bytes);
    } else if (area2Start == Area2StartWord(0) && area2Count == Area2WordCount(0)) {
        return;   // the first word itself cannot be read: the reader is not there
    } else {
        // The words were the operator's choice last time (a word the reader
        // refuses, perhaps): never an item that opens nothing. The dialog
        // comes with that choice to change.
        quiet.reset();
        host_.AppLog(tr("EEPROMエリア２のワード %1（%2 ワード、前回の入力）を読み出せませんでした。"
                        "値 0 で入力画面を開きます。スタートアドレスを確認してください。")
                         .arg(area2Start)
                         .arg(area2Count));
        quiet.emplace(host_);
        if (!(c = comm()))
            return;
    }
    if (!askArea2Words(true) || !(c = comm()))
        return;
    // Area2DataBytes turns the entered value into area2Count words for the write, which then waits
    // for the ack.
    c->EEPROM_RDWR_CMD2_TX(uint8_t(area2Start), uint8_t(area2Count), Area2DataBytes(area2Data, area2Count));
    c->WaitAck();
}

} // namespace kx9
