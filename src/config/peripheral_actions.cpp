/*
 * The reader's peripheral commands as menu items: buzzer, LEDs, ROM version, general ports,
 * power-down mode, simple read, antenna choice, RAM read and write, polling write and relay
 * selection. attach() binds each item name to its handler. Handlers that open a dialog or prompt
 * take their values from it first and look up comm() only after it closes; they send nothing when
 * it was cancelled or comm() is then null. The simple read is the only handler that waits for a
 * reply and decodes it here.
 */
#include "config/peripheral_actions.h"

#include "actions/action_host.h"
#include "actions/action_util.h"
#include "actions/attach_once.h"
#include "commands/ttcomxdlg.h"
#include "config/peripheral_dialogs.h"
#include "link/frame.h"
#include "link/main_state.h"
#include "link/options.h"
#include "link/text_codec.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace kx9 {

PeripheralActions::PeripheralActions(ActionHost &host, QObject *parent) : QObject(parent), ActionSteps(host) {}

// With askNumber false the buzzer number 0 is sent without asking. With true, the prompt limits it
// to 0 through 8 in decimal, and Cancel sends nothing.
void PeripheralActions::MnSetBuz1Click(bool askNumber)
{
    int sound = 0;
    if (askNumber && !AskNumber(host_.hostWindow(), tr("ブザーＮＯの設定"),
                                tr("ＮＯを入力してください"), 10, 0, 8, sound))
        return;
    if (TTComXDlg *c = comm())
        c->Buzzer_Command(uint8_t(sound));
}

void PeripheralActions::MnLED1Click()
{
    TLEDContDlg dlg(host_.hostWindow());
    if (dlg.exec() != kModalOk)
        return;
    if (TTComXDlg *c = comm())
        c->SET_LEDCONT(uint8_t(dlg.led()), uint8_t(dlg.controlMode()), uint8_t(dlg.time() & 0xFF));
}

void PeripheralActions::MnGetRomVerClick() { comm()->RomVersionQuery(); }

void PeripheralActions::MnIOPORT1InClick() { comm()->Port_Read_Command(); }

void PeripheralActions::MnIOPORT2InClick()
{
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    dlg.setWindowTitle(tr("汎用ポートの設定"));
    dlg.STTitle1->setText(tr("ポートの指示(HEX)"));
    SetBox(dlg.IntEd1, 16, 0, 0xFF, 0);
    dlg.STTitle2->setText(tr("ポートの設定値(HEX)"));
    SetBox(dlg.IntEd2, 16, 0, 0xFF, 0);
    HideField(dlg.STTitle3, dlg.EdString);
    if (dlg.exec() != kModalOk)
        return;
    if (TTComXDlg *c = comm())
        c->Port_Write_Command(uint8_t(dlg.IntEd1->value()), uint8_t(dlg.IntEd2->value()));
}

void PeripheralActions::MnGetPWModeClick() { comm()->POWERDOWN_CMD_O(); }

void PeripheralActions::MnSimpleReadClick()
{
    TTComXDlg *c = comm();
    c->Simple_Read_Command();
    if (!c->WaitAnyReply()) {
        host_.AppLog(tr("コマンドエラー"));
        return;
    }
    // A copy: the reassembly buffer is the receiver's.
    const QByteArray frame = c->RxFrame().bytes();
    const FrameView f(frame);
    const QByteArray data = f.dataBytes();   // what LEN announced and what arrived
    const auto text = [](const QByteArray &bytes) {
        QByteArray b = bytes;
        b.replace(char(0), QByteArray());   // a zero byte adds nothing
        return DecodeCp932(b);
    };
    // The reply's kind picks the log lines: '1' logs a NAK, 'D' a line of text, 'd' a UID and then
    // text. Any other kind is logged as a command error.
    switch (f.kind()) {
    case '1':
        host_.AppLog(tr("NAK 受信"));
        break;
    case 'D':
        host_.AppLog(tr("D_command 受信"));
        host_.AppLog(text(data));
        break;
    case 'd': {
        host_.AppLog(tr("d_command 受信"));
        // The UID most significant byte first; a report shorter than a UID
        // shows the bytes it has, never bytes it did not bring.
        host_.AppLog(UidText(data.left(8)));
        // The bytes after the eight UID bytes are the text; a report of eight bytes or fewer logs
        // an empty line here.
        host_.AppLog(text(data.mid(8)));
        break;
    }
    default:
        host_.AppLog(tr("コマンドエラー"));
        break;
    }
}

void PeripheralActions::MnSelAntenaClick()
{
    TTComXDlg *c = comm();
    uint8_t antenna = 0;
    if (!c->SELANTENA_CMD_O(antenna))
        return;   // the wait has said why
    // The antenna the reader reports is the prompt's starting value; the prompt accepts 0 to 63.
    int chosen = antenna;
    if (!AskNumber(host_.hostWindow(), tr("アンテナの選択[0-7]"),
                   tr("アンテナの番号（アンテナ 1-->0）"), 10, 0, 63, chosen))
        return;
    // comm() is asked again after the modal prompt, and nothing is sent when it is then null.
    if (!(c = comm()))
        return;
    c->SELANTENA_CMD_N(uint8_t(chosen));
    c->WaitAck();
}

void PeripheralActions::MnReadRAM1Click()
{
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setWindowTitle(tr("ＲＡＭデータの取得"));
    dlg.STTitle1->setText(tr("アドレス(HEX)"));
    SetBox(dlg.IntEd1, 16, 0, 0xFFFF, 0);
    HideField(dlg.STTitle2, dlg.IntEd2);
    dlg.STTitle3->setText(tr("データ長"));
    // The data length is 1 to 4 bytes and starts at 1.
    SetBox(dlg.IntEd3, 10, 1, 4, 1);
    if (dlg.exec() != kModalOk)
        return;
    if (TTComXDlg *c = comm())
        c->RAM_Read_Command(uint16_t(dlg.IntEd1->value()), uint8_t(dlg.IntEd3->value()));
}

void PeripheralActions::MnWriteRAM1Click()
{
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setWindowTitle(tr("ＲＡＭデータの設定(HEX)"));
    dlg.STTitle1->setText(tr("アドレス（HEX）"));
    dlg.STTitle2->setText(tr("書き込むデータ(HEX)"));
    // Both take full 32-bit values.
    IntEdit *address = dlg.IntEd1;
    IntEdit *value = dlg.IntEd2;
    for (IntEdit *b : {address, value}) {
        b->setRadix(16);
        b->setRange(0, IntEdit::kUnsignedMax);
        b->setValue(0);
    }
    dlg.STTitle3->setText(tr("データ長"));
    SetBox(dlg.IntEd3, 10, 1, 4, 1);
    if (dlg.exec() != kModalOk)
        return;
    const int n = dlg.IntEd3->value();
    // The command sends the n most significant bytes of what it is given, so
    // the n low-order bytes of the value go first in line.
    const uint32_t shifted = n >= 4 ? uint32_t(value->value()) : uint32_t(value->value()) << (8 * (4 - n));
    if (TTComXDlg *c = comm())
        c->RAM_Write_Command(uint16_t(address->value() & 0xFFFF), uint8_t(n), shifted);
}

void PeripheralActions::MnPolWrite1Click()
{
    AppOptions &o = host_.appOptions();
    MainState &st = host_.mainState();
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    dlg.setWindowTitle(tr("設定値の入力"));
    dlg.STTitle1->setText(tr("ブロックＮＯ"));
    SetBox(dlg.IntEd1, 10, 0, 255, st.MultiFirstBlock);
    dlg.STTitle2->setText(tr("ポーリング時間(*10ms)"));
    SetBox(dlg.IntEd2, 10, 0, 255, 500);   // the box's range makes it 255
    dlg.STTitle3->setText(tr("データ（文字列）"));
    dlg.EdString->setText(st.LastDataText);
    if (dlg.exec() != kModalOk)
        return;
    // The block and text are kept only on OK, so the next polling write opens with them.
    st.MultiFirstBlock = uint8_t(dlg.IntEd1->value());
    st.LastDataText = dlg.EdString->text();
    // The byte count is the CP932 length of the text, capped at TagWriteNum, with a negative
    // TagWriteNum taken as 0. Example: "ABCDE" is 5 bytes, and TagWriteNum 4 gives n = 4.
    const int n = std::min<int>(int(EncodeCp932(st.LastDataText).size()), std::max(0, o.TagWriteNum));
    const QByteArray data = blockBytes(st.LastDataText, n);
    // Bit 0 of WriteOptionFlag becomes bit 4 and the low two bits of WriteUidFlag become bits 0
    // and 1. Example: 1 and 2 give 0x12.
    const uint8_t flags = uint8_t((o.WriteOptionFlag & 1) * 0x10 + (o.WriteUidFlag & 3));
    if (TTComXDlg *c = comm())
        c->PolWrite(st.MultiFirstBlock, data, flags, o.SysMode, uint16_t(dlg.IntEd2->value()));
}

void PeripheralActions::MnSelRyClick()
{
    TTComXDlg *c = comm();
    const uint8_t port = c->Port_Read_Command();   // 0 when it was not answered
    TRYSelDlg dlg(host_.hostWindow());
    // The low three bits of the port value preselect the relay. An unanswered read gives 0, so
    // antenna 0 is shown.
    dlg.setAntenna(port & 7);
    if (dlg.exec() != kModalOk)
        return;
    if ((c = comm()))
        c->Port_Write_Command(0x07, uint8_t(dlg.antenna()));
}

void PeripheralActions::attach()
{
    // Both buzzer items share one handler: "MnSetBuz1" sends number 0 directly, "MnSetBuz2" asks
    // for the number first.
    attachItem("MnSetBuz1", [this] { MnSetBuz1Click(false); }, true);
    attachItem("MnSetBuz2", [this] { MnSetBuz1Click(true); }, true);
    attachItem("MnLED1", [this] { MnLED1Click(); }, true);
    attachItem("MnGetRomVer", [this] { MnGetRomVerClick(); }, true);
    attachItem("MnIOPORT1In", [this] { MnIOPORT1InClick(); }, true);
    attachItem("MnIOPORT2In", [this] { MnIOPORT2InClick(); }, true);
    attachItem("MnGetPWMode", [this] { MnGetPWModeClick(); }, true);
    attachItem("MnSimpleRead", [this] { MnSimpleReadClick(); }, true);
    attachItem("MnSelAntena", [this] { MnSelAntenaClick(); }, true);
    attachItem("MnReadRAM1", [this] { MnReadRAM1Click(); }, true);
    attachItem("MnWriteRAM1", [this] { MnWriteRAM1Click(); }, true);
    attachItem("MnPolWrite1", [this] { MnPolWrite1Click(); }, true);
    attachItem("MnSelRy", [this] { MnSelRyClick(); }, true);
}

void AttachPeripheralActions(ActionHost &host) { AttachOnce<PeripheralActions>(host, QStringLiteral("PeripheralActions")); }

} // namespace kx9
