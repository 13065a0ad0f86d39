/*
 * Connects the runner's menu items to handlers that open a dialog, fill it from the LoopMemory in
 * mem_, and on OK store the values back and send one reader command through the host's
 * communication module. The loop commands only send. The tag test items and the RDLoop parameter
 * item instead run read-modify-write sequences on EEPROM words, and each step waits for an
 * acknowledgement. Because those waits run the event loop, each step checks through a QPointer
 * that the module still exists. The raw sender checks the typed hexadecimal text, then converts
 * it, truncates it and sends the bytes without change.
 */
#include "runner/runner_actions.h"

#include "actions/action_gate.h"
#include "actions/action_host.h"
#include "actions/action_steps.h"
#include "actions/action_util.h"
#include "actions/attach_once.h"
#include "commands/ttcomxdlg.h"
#include "link/frame.h"
#include "link/options.h"
#include "runner/command_runner.h"
#include "runner/guage_dialog.h"
#include "runner/loop_dialogs.h"
#include "runner/tag_data_dialog.h"
#include "ui/int_edit.h"
#include "ui/radio_group.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>

namespace kx9 {

void AttachRunnerActions(ActionHost &host) { AttachOnce<RunnerActions>(host, QStringLiteral("RunnerActions")); }

RunnerActions::RunnerActions(ActionHost &host, QObject *parent) : QObject(parent), host_(host) {}

AppOptions &RunnerActions::opt() { return host_.appOptions(); }
TTComXDlg *RunnerActions::comm() { return host_.comm(); }

void RunnerActions::attach()
{
    // Each item is looked up by objectName through the host and wrapped by ActionGate::Attach, so
    // every handler passes through the same gate.
    const auto on = [this](const char *name, std::function<void()> handler) {
        ActionGate::Attach(host_.findAction(QLatin1String(name)), std::move(handler), host_);
    };
    on("N14", [this] { N14Click(); });
    on("ReadLoop1", [this] { ReadLoop1Click(); });
    on("Inventory16Slots1", [this] { Inventory16Slots1Click(); });
    on("MnRDLoopPolCmd", [this] { MnRDLoopPolCmdClick(); });
    on("MnRDLoopPolGet", [this] { MnRDLoopPolGetClick(); });
    on("MnCmdOutp", [this] { MnCmdOutpClick(); });
    // ON and OFF share one handler; the flag decides whether the EEPROM bits are set or cleared.
    on("MnTagTest1ON", [this] { MnTagTest1ONClick(true); });
    on("MnTagTest1OFF", [this] { MnTagTest1ONClick(false); });
    on("MnTagTest1Para", [this] { MnTagTest1ParaClick(); });
    on("MnRDLoop1", [this] { MnRDLoop1Click(); });
    on("MnTagData1", [this] { MnTagData1Click(); });
}

// ------------------------------------------------------------------ runner

void RunnerActions::N14Click()
{
    TCoomandDlg1 dlg(host_, host_.hostWindow());
    dlg.exec();
}

// ------------------------------------------------------------------ reader loops

void RunnerActions::ReadLoop1Click()
{
    // The dialog opens with the values from the last OK, so the loop parameters carry over between
    // uses while the program runs.
    TRFLoopDlg dlg(host_.hostWindow());
    dlg.EdBlockNum->setValue(mem_.LoopStartBlock);
    dlg.EdLen->setValue(mem_.LoopDataLength);
    dlg.EdAFI->setValue(mem_.LoopAfi);
    dlg.CBUseAFI->setChecked(mem_.LoopUseAfi);
    // ShowBits spreads the mode byte over the eight radio groups; TakeBits later gathers them
    // back, starting from the stored mode.
    ShowBits(dlg.RGMemSW, mem_.ReadLoopMode);
    if (dlg.exec() != kModalOk)
        return;
    mem_.LoopStartBlock = uint8_t(dlg.EdBlockNum->value());
    mem_.LoopDataLength = uint8_t(dlg.EdLen->value());
    mem_.LoopAfi = uint8_t(dlg.EdAFI->value());
    mem_.LoopUseAfi = dlg.CBUseAFI->isChecked();
    mem_.ReadLoopMode = uint8_t(TakeBits(dlg.RGMemSW, mem_.ReadLoopMode));
    // The flags byte is the read group's flags plus 0x20 when AFI is used; for example, group
    // flags 0x02 with AFI give 0x22, and without AFI 0x02.
    const uint8_t flags = uint8_t(GroupFlags(opt(), FlagGroup::Read) | (mem_.LoopUseAfi ? 0x20 : 0x00));
    // Without a module the values are still stored, but nothing is sent.
    if (TTComXDlg *c = comm())
        c->Read_Loop_Command_F2(mem_.ReadLoopMode, flags, mem_.LoopStartBlock, mem_.LoopDataLength, mem_.LoopAfi);
}

void RunnerActions::Inventory16Slots1Click()
{
    TInv16SDlg dlg(host_.hostWindow());
    dlg.EdAFI->setValue(mem_.LoopAfi);
    dlg.CBUseAFI->setChecked(mem_.LoopUseAfi);
    ShowBits(dlg.RGMemSW, mem_.Inv16Mode);
    // The mask is not offered here: length and bytes stay 0.
    dlg.MaskPanel->hide();
    if (dlg.exec() != kModalOk)
        return;
    mem_.LoopAfi = uint8_t(dlg.EdAFI->value());
    mem_.LoopUseAfi = dlg.CBUseAFI->isChecked();
    mem_.Inv16Mode = uint8_t(TakeBits(dlg.RGMemSW, mem_.Inv16Mode));
    // The mask bytes are packed with Inv16Mask[0] as the lowest byte, so a mask starting 0x12,
    // 0x34 followed by zeros gives 0x3412.
    uint64_t mask = 0;
    for (int i = 0; i < 8; ++i)
        mask |= uint64_t(mem_.Inv16Mask[i]) << (8 * i);
    // Unlike F2, the AFI use goes out as its own boolean argument, not as a bit in a flags byte.
    if (TTComXDlg *c = comm())
        c->Read_Loop_Command_F1(mem_.Inv16Mode, mem_.LoopUseAfi, mem_.LoopAfi, mem_.Inv16MaskLength, mask);
}

void RunnerActions::MnRDLoopPolCmdClick()
{
    TRDLoopPol1Dlg dlg(host_.hostWindow());
    dlg.EdBlockNum->setValue(mem_.LoopStartBlock);
    dlg.EdLen->setValue(mem_.LoopDataLength);
    dlg.EdAFI->setValue(mem_.LoopAfi);
    dlg.CBUseAFI->setChecked(mem_.LoopUseAfi);
    // The polling time always starts at 100 and the parameter byte at 0; neither is kept in mem_,
    // while block, length and AFI are.
    dlg.EdTime->setValue(100);
    ShowBits(dlg.RGMemSW, 0);
    if (dlg.exec() != kModalOk)
        return;
    mem_.LoopStartBlock = uint8_t(dlg.EdBlockNum->value());
    mem_.LoopDataLength = uint8_t(dlg.EdLen->value());
    mem_.LoopAfi = uint8_t(dlg.EdAFI->value());
    mem_.LoopUseAfi = dlg.CBUseAFI->isChecked();
    // TakeBits starts from 0 here, so only the bits chosen in the dialog make up the parameter
    // byte.
    const uint8_t param = uint8_t(TakeBits(dlg.RGMemSW, 0));
    const uint16_t time = uint16_t(dlg.EdTime->value());
    const uint8_t flags = uint8_t(GroupFlags(opt(), FlagGroup::Read) | (mem_.LoopUseAfi ? 0x20 : 0x00));
    if (TTComXDlg *c = comm())
        c->RDLoopPol_Command(flags, param, time, mem_.LoopStartBlock, mem_.LoopDataLength, mem_.LoopAfi);
}

// Only asks for the data the polling loop has gathered; no dialog is shown.
void RunnerActions::MnRDLoopPolGetClick()
{
    if (TTComXDlg *c = comm())
        c->RDLoopPolGet_Command();
}

// ------------------------------------------------------------------ raw sender

QString RunnerActions::rawTextFault(const QString &text)
{
    // FindHexPairFault gives the kind and the zero-based index of the first fault; the message
    // counts from one, so a fault at index 4 is reported as character 5.
    const std::optional<HexPairFault> fault = FindHexPairFault(text);
    if (!fault)
        return {};
    switch (fault->kind) {
    case HexPairFault::Empty:
        return tr("コマンド列が入力されていません。");
    case HexPairFault::NotHex:
        return tr("Input Error!! [NO Hex Data]\n%1文字目の「%2」は16進数ではありません。")
            .arg(fault->at + 1)
            .arg(text.at(fault->at));
    case HexPairFault::Unpaired:
        // Unpaired leaves the switch and takes the message below it.
        break;
    }
    return tr("%1文字目の「%2」が2桁になっていません（1バイトは16進2桁で入力してください）。")
        .arg(fault->at + 1)
        .arg(text.at(fault->at));
}

bool RunnerActions::askRawText(TCmdOutpDlg &dlg)
{
    // Repeats until Cancel or an acceptable text. Each refused text is kept in
    // mem_.LastRawCommand, and the same dialog is shown again with the text still in its box.
    for (;;) {
        if (dlg.exec() != kModalOk)
            return false;
        // A frame the operator did not mean must not reach the reader: the
        // pairing would read a stray character as a 0 and shift every byte
        // after a lone digit. The dialog comes back with the text. (A text
        // too long for any frame is refused by the caller.)
        const QString text = dlg.Edit1->text();
        if (text.size() > kMaxRawText)
            return true;
        const QString why = rawTextFault(text);
        if (why.isEmpty())
            return true;
        // Stored before the warning, so the refused text comes back in the box next time as well.
        mem_.LastRawCommand = text;
        QMessageBox::warning(host_.hostWindow(), dlg.windowTitle(), why);
    }
}

void RunnerActions::MnCmdOutpClick()
{
    TCmdOutpDlg dlg(host_.hostWindow());
    // Pre-filled with the last text that was sent or refused.
    dlg.Edit1->setText(mem_.LastRawCommand);
    if (!askRawText(dlg))
        return;
    const QString text = dlg.Edit1->text();
    // An over-long text is only logged and dropped; unlike a faulty text, it is not remembered.
    if (text.size() > kMaxRawText) {
        host_.AppLog(tr("文字列が不正です。"));
        return;
    }
    mem_.LastRawCommand = text;
    QByteArray bytes;
    // Leading blanks are removed before the digits are paired into bytes.
    HexTextToBytes(WithoutLeadingBlanks(text), bytes);
    // 512 characters make at most 256 bytes; the buffer never holds more.
    bytes.truncate(kMaxRawBytes);
    // Without a module the text stays remembered, but nothing goes out. For a frame of at least
    // three bytes that starts with STX, the third byte is recorded as the command code, so a frame
    // 02 xx F2 records 0xF2.
    TTComXDlg *c = comm();
    if (!c)
        return;
    // The operator typed the whole frame: it goes out as typed, no SUM added
    // or corrected, and whatever answers is shown by the router.
    c->ClearReplyState();
    // The reply to a typed frame is decoded as the reply to the command it
    // carries, not to whatever was sent before it.
    if (bytes.size() >= 3 && uint8_t(bytes.at(0)) == STX)
        c->setLastCommandCode(uint8_t(bytes.at(2)));
    // The frame is logged only when transmit logging is on: a caption line, then the bytes in hex.
    if (c->LogTx()) {
        c->CommLog(tr("コマンド発行"));
        c->CommLog(FormatHexBytes(bytes));
    }
    c->LinkSend(bytes);
    c->WaitAck();
}

// ------------------------------------------------------------------ tag test mode

void RunnerActions::MnTagTest1ONClick(bool on)
{
    TTComXDlg *c = comm();
    if (!c)
        return;
    // WaitAck runs the event loop, so the module can be destroyed inside any wait; the QPointer
    // lets every step check alive() before it touches c again.
    const QPointer<TTComXDlg> module(c);
    // Held for the whole sequence and released on every return path.
    QuietScope quiet(host_);
    const auto alive = [&module] { return !module.isNull(); };

    // 1. The mode as it is; its flags become SysMode. Without them nothing
    //    below could be set back as it was, so the sequence ends here.
    uint8_t mode = 0, mode2 = 0, flags = 0;
    if (!c->DousaModeSet_O(mode, mode2, flags) || !alive())
        return;
    opt().SysMode = flags;
    // 2. Command mode for the changes, not stored.
    c->DousaModeSet_N(false, 0x00, mode2, flags, opt().PolingTime);
    // Any failed acknowledgement stops the sequence where it stands.
    if (!c->WaitAck() || !alive())
        return;
    // 3. Memory switch 3, IO3 function: error output while testing.
    QByteArray w;
    // Word 16 of the first EEPROM is read, bit 0x01 of its second byte is set for ON or cleared
    // for OFF, and the whole word is written back. A reply shorter than two bytes stops the
    // sequence.
    if (!c->EEPROM_RDWR_CMD_RX(16, 1, w) || !alive() || w.size() < 2)
        return;
    w[1] = char(on ? (uint8_t(w[1]) | 0x01) : (uint8_t(w[1]) & ~0x01));
    c->EEPROM_RDWR_CMD_TX(16, 1, w);
    if (!c->WaitAck() || !alive())
        return;
    // 4. Memory switch 1, the no-read command.
    if (!c->EEPROM_RDWR_CMD_RX(4, 1, w) || !alive() || w.size() < 2)
        return;
    // Bit 0x10 of the first byte of word 4 changes in the same way.
    w[0] = char(on ? (uint8_t(w[0]) | 0x10) : (uint8_t(w[0]) & ~0x10));
    c->EEPROM_RDWR_CMD_TX(4, 1, w);
    if (!c->WaitAck() || !alive())
        return;
    // 5. Test mode 5 (or command mode), stored.
    if (!c->DousaModeSet_O(mode, mode2, flags) || !alive())
        return;
    // ON selects mode 0x54 and clears bit 0x08 of SysMode, so SysMode 0x0C becomes 0x04. OFF
    // selects 0x00 and keeps SysMode as read in step 1.
    uint8_t newMode = 0x00;
    if (on) {
        newMode = 0x54;
        opt().SysMode = uint8_t(opt().SysMode & ~0x08);
    }
    // Stored this time (true), and the flags sent are SysMode from step 1, not the flags read just
    // before.
    c->DousaModeSet_N(true, newMode, mode2, opt().SysMode, opt().PolingTime);
    c->WaitAck();
}

void RunnerActions::MnTagTest1ParaClick()
{
    TTComXDlg *c = comm();
    if (!c)
        return;
    const QPointer<TTComXDlg> module(c);
    QuietScope quiet(host_);
    const auto alive = [&module] { return !module.isNull(); };

    // The mode as it is, its flags kept in SysMode as the ON / OFF items do.
    uint8_t mode = 0, mode2 = 0, flags = 0;
    if (!c->DousaModeSet_O(mode, mode2, flags) || !alive())
        return;
    opt().SysMode = flags;
    // Switched to command mode, not stored, before any EEPROM access, as in the ON / OFF sequence.
    c->DousaModeSet_N(false, 0x00, mode2, flags, opt().PolingTime);
    if (!c->WaitAck() || !alive())
        return;

    // Two words come from each EEPROM: 3 and 14 through CMD, 4 and 10 through CMD2. Any read that
    // fails or returns fewer than two bytes ends the item before the dialog opens.
    QByteArray w3, w14, w2_4, w2_10;
    if (!c->EEPROM_RDWR_CMD_RX(3, 1, w3) || !alive() || w3.size() < 2)
        return;
    if (!c->EEPROM_RDWR_CMD_RX(14, 1, w14) || !alive() || w14.size() < 2)
        return;
    if (!c->EEPROM_RDWR_CMD2_RX(4, 1, w2_4) || !alive() || w2_4.size() < 2)
        return;
    if (!c->EEPROM_RDWR_CMD2_RX(10, 1, w2_10) || !alive() || w2_10.size() < 2)
        return;
    // Word 10 of the second EEPROM: its low byte holds the check-mode fields shown below, and its
    // high byte is kept only to be written back unchanged.
    mem_.TagTestCheckMode = uint8_t(w2_10[0]);
    mem_.TagTestWord10High = uint8_t(w2_10[1]);

    TKensaParaDlg dlg(host_.hostWindow());
    dlg.EdAFIValue->setValue(uint8_t(w3[1]));
    dlg.EdOUTPTime->setValue(uint8_t(w14[0]));
    dlg.EdInputChkTime->setValue(uint8_t(w14[1]));
    dlg.EdRdStAddr->setValue(uint8_t(w2_4[0]));
    dlg.EdDataLen->setValue(uint8_t(w2_4[1]));
    // Both groups show fields of the same check-mode byte; takeField later merges each field back
    // into that byte.
    dlg.RGCheckMode->showField(mem_.TagTestCheckMode, 0, 2);
    dlg.RGWriteData->showField(mem_.TagTestCheckMode, 2);
    // The result is kept and the module checked after the modal loop, which may outlive it. After
    // Cancel, only the mode restore below runs.
    const bool set = dlg.exec() == kModalOk;
    if (!alive())
        return;
    if (set) {
        // Builds a two-byte EEPROM word from its arguments, first byte first.
        const auto word = [](int a, int b) { return QByteArray{} + char(uint8_t(a)) + char(uint8_t(b)); };
        // Only the second byte of word 3 is the AFI; the first byte goes back as it was read.
        c->EEPROM_RDWR_CMD_TX(3, 1, word(uint8_t(w3[0]), dlg.EdAFIValue->value()));
        c->WaitAck();
        if (!alive())
            return;
        c->EEPROM_RDWR_CMD_TX(14, 1, word(dlg.EdOUTPTime->value(), dlg.EdInputChkTime->value()));
        c->WaitAck();
        if (!alive())
            return;
        c->EEPROM_RDWR_CMD2_TX(4, 1, word(dlg.EdRdStAddr->value(), dlg.EdDataLen->value()));
        c->WaitAck();
        if (!alive())
            return;
        // RGCheckMode's field is merged into the stored byte first, then RGWriteData's field into
        // that result, so bits outside both fields keep their values.
        mem_.TagTestCheckMode =
            uint8_t(dlg.RGWriteData->takeField(dlg.RGCheckMode->takeField(mem_.TagTestCheckMode, 0, 2), 2));
        c->EEPROM_RDWR_CMD2_TX(10, 1, word(mem_.TagTestCheckMode, mem_.TagTestWord10High));
        c->WaitAck();
        if (!alive())
            return;
    }
    // Back to the mode it was in, not stored.
    c->DousaModeSet_N(false, mode, mode2, flags, opt().PolingTime);
    c->WaitAck();
}

// ------------------------------------------------------------------ RDLoop parameter

void RunnerActions::MnRDLoop1Click()
{
    TTComXDlg *c = comm();
    if (!c)
        return;
    const QPointer<TTComXDlg> module(c);
    QuietScope quiet(host_);
    QByteArray w;
    // The outcome is not examined: a failed read leaves the values last used.
    if (c->EEPROM_RDWR_CMD2_RX(4, 1, w) && w.size() >= 2) {
        // Second-EEPROM word 4: start block in the first byte, length in the second, the same word
        // the tag test parameters show as read start and data length.
        mem_.RDLoopStartBlock = uint8_t(w[0]);
        mem_.RDLoopDataLength = uint8_t(w[1]);
    }
    // The dialog is not shown once the module is gone.
    if (!module)
        return;
    TRDLoopParamDlg dlg(host_.hostWindow());
    dlg.setWindowTitle(tr("RDLoopのパラメータの設定"));
    dlg.EdRdStAddr->setValue(mem_.RDLoopStartBlock);
    dlg.EdDataLen->setValue(mem_.RDLoopDataLength);
    if (dlg.exec() != kModalOk || !module)
        return;
    mem_.RDLoopStartBlock = uint8_t(dlg.EdRdStAddr->value());
    mem_.RDLoopDataLength = uint8_t(dlg.EdDataLen->value());
    // The values are stored in mem_ before the write, so the next opening shows them even if the
    // read back fails.
    c->EEPROM_RDWR_CMD2_TX(4, 1, QByteArray{} + char(mem_.RDLoopStartBlock) + char(mem_.RDLoopDataLength));
    c->WaitAck();
}

// ------------------------------------------------------------------ viewer

void RunnerActions::MnTagData1Click()
{
    // The viewer starts its own read once it is on screen; this only opens it modally.
    TDispTagDataDlg dlg(host_, host_.hostWindow());
    dlg.exec();
}

} // namespace kx9
