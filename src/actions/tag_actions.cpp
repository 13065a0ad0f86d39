/*
 * Handles the vendor tag menus (TAG-IT, my-d, TI, TI Light, Philips, Fujitsu, ST) and the general
 * commands. Most handlers follow the same path. They ask for their entries in a modal dialog and
 * store accepted values back into MainState (st()), action memory (mem_) or AppOptions (opt()), so
 * the next dialog opens with them. Then they build the request flags and hand run a lambda that
 * issues the command on the connection. MnLightAFI1 and MnDataWrite use the connection directly
 * because they need a reply or an ack between steps. attach wires each handler to its QAction by
 * objectName.
 */
#include "actions/tag_actions.h"

#include "actions/action_host.h"
#include "actions/action_util.h"
#include "actions/tag_action_util.h"
#include "actions/write_pwd_dialog.h"
#include "commands/ttcomxdlg.h"
#include "link/frame.h"
#include "link/main_state.h"
#include "link/options.h"
#include "link/text_codec.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace kx9 {

namespace {

// The prompts several dialogs share, translated when shown.
QString blockNoText() { return TagActions::tr("ブロックＮＯ"); }
QString valuesCaption() { return TagActions::tr("設定値の入力"); }
QString blockCountText() { return TagActions::tr("ブロック数"); }
QString afiHexText() { return TagActions::tr("AFI値(Hex)"); }
QString textPrompt() { return TagActions::tr("データ（文字列）"); }
// Block 11 of a TI Light tag holds the password, block 10 the AFI in byte 0.
constexpr uint8_t kLightPasswordBlock = 11;
constexpr uint8_t kLightAfiBlock = 10;
// ORed with the two UID bits: for example, WriteUidFlag 2 gives 0x12.
constexpr uint8_t kOptionFlag = 0x10;
// The protected TI commands always address the tag by its UID, with the option flag.
constexpr uint8_t kTiPasswordFlags = 0x11;

// Only the two low bits of ReadUidFlag and WriteUidFlag count, so a stored 7 gives 3.
uint8_t readUid(const AppOptions &o) { return uint8_t(o.ReadUidFlag & 3); }
uint8_t writeUid(const AppOptions &o) { return uint8_t(o.WriteUidFlag & 3); }

} // namespace

TagActions::TagActions(ActionHost &host, QObject *parent) : QObject(parent), ActionSteps(host) {}

// No is the default button, so pressing Enter does not confirm an irreversible action.
bool TagActions::confirm(const QString &text)
{
    QMessageBox box(QMessageBox::Question, tr("確認"), text, QMessageBox::Yes | QMessageBox::No,
                    host_.hostWindow());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// ---------------------------------------------------------------- shared dialogs

bool TagActions::askBlockAndText(const QString &caption, const QString &textPrompt, bool irreversible)
{
    // The dialog opens with LastBlockNo and LastDataText. Both are overwritten only on OK, and
    // callers read them back from st() after this returns true.
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    if (irreversible)
        HoldCorrectedEntries(&dlg);
    dlg.setWindowTitle(caption);
    dlg.STTitle1->setText(blockNoText());
    SetBox(dlg.IntEd1, 10, 0, 255, st().LastBlockNo);
    HideField(dlg.STTitle2, dlg.IntEd2);
    dlg.STTitle3->setText(textPrompt);
    dlg.EdString->setText(st().LastDataText);
    if (dlg.exec() != kModalOk)
        return false;
    st().LastBlockNo = uint8_t(dlg.IntEd1->value());
    st().LastDataText = dlg.EdString->text();
    return true;
}

// countMinimum lets ReadBytes require at least one byte while the other callers accept a count of
// 0. Cancel leaves MultiFirstBlock and MultiBlockCount unchanged.
bool TagActions::askFirstAndCount(int countMinimum, const QString &countPrompt, const QString &caption,
                                  bool irreversible)
{
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    if (irreversible)
        HoldCorrectedEntries(&dlg);
    dlg.setWindowTitle(caption);
    dlg.STTitle1->setText(blockNoText());
    dlg.STTitle2->setText(countPrompt);
    SetBox(dlg.IntEd1, 10, 0, 255, st().MultiFirstBlock);
    SetBox(dlg.IntEd2, 10, countMinimum, 255, st().MultiBlockCount);
    HideField(dlg.STTitle3, dlg.EdString);
    if (dlg.exec() != kModalOk)
        return false;
    st().MultiFirstBlock = uint8_t(dlg.IntEd1->value());
    st().MultiBlockCount = uint8_t(dlg.IntEd2->value());
    return true;
}

// Shared by the TI and Philips multi-block inventory handlers. The AFI is edited in base 16 and
// stored in mem_.InventoryAfi, so every AFI prompt opens with the last AFI entered.
bool TagActions::askBlockCountAfi()
{
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setWindowTitle(valuesCaption());
    dlg.STTitle1->setText(blockNoText());
    dlg.STTitle2->setText(blockCountText());
    dlg.STTitle3->setText(afiHexText());
    SetBox(dlg.IntEd1, 10, 0, 255, st().LastBlockNo);
    SetBox(dlg.IntEd2, 10, 0, 255, st().MultiBlockCount);
    SetBox(dlg.IntEd3, 16, 0, 255, mem_.InventoryAfi);
    if (dlg.exec() != kModalOk)
        return false;
    st().LastBlockNo = uint8_t(dlg.IntEd1->value());
    st().MultiBlockCount = uint8_t(dlg.IntEd2->value());
    mem_.InventoryAfi = uint8_t(dlg.IntEd3->value());
    return true;
}

bool TagActions::askAfi(const QString &caption)
{
    // The value is edited in a local copy, so a cancelled prompt leaves InventoryAfi as it was.
    int afi = mem_.InventoryAfi;
    if (!AskNumber(host_.hostWindow(), caption, afiHexText(), 16, 0, 255, afi))
        return false;
    mem_.InventoryAfi = uint8_t(afi);
    return true;
}

// ---------------------------------------------------------------- TAG-IT

void TagActions::MnGetBlockClick()
{
    uint8_t block = st().LastBlockNo;
    if (!AskBlockNo(host_.hostWindow(), block, tr("GetBlock コマンド"), 32))
        return;
    // The block number is stored only after the entry was accepted.
    st().LastBlockNo = block;
    const uint8_t f = GroupFlags(opt(), FlagGroup::Uid);
    // The lambda captures block and f by value, so the request does not depend on state changing
    // before it is sent.
    run([=](TTComXDlg &c) { return c.TAGIT_GETBLOCK_CMD(block, f); }, false);
}

void TagActions::MnGetVersionClick()
{
    const uint8_t f = GroupFlags(opt(), FlagGroup::Uid);
    run([=](TTComXDlg &c) { return c.TAGIT_GETVERSION_CMD(f); }, false);
}

void TagActions::tagItBlockWrite(bool lock)
{
    // lock selects both the caption and the irreversible-entry handling of the dialog.
    if (!askBlockAndText(lock ? tr("PutBlockLock コマンド") : tr("PutBlock　コマンド"),
                         tr("データ（４文字）"), lock))
        return;
    const uint8_t block = st().LastBlockNo;
    const QByteArray data = blockBytes(st().LastDataText, 4);
    const uint8_t f = GroupFlags(opt(), FlagGroup::Uid);
    if (lock)
        run([=](TTComXDlg &c) { return c.TAGIT_PUTBLOCKLOCK_CMD(block, data, f); }, false);
    else
        run([=](TTComXDlg &c) { return c.TAGIT_PUTBLOCK_CMD(block, data, f); }, false);
}

void TagActions::MnPutBlockClick() { tagItBlockWrite(false); }
void TagActions::MnPutBlockLockClick() { tagItBlockWrite(true); }

void TagActions::MnLockBlock2Click()
{
    uint8_t block = st().LastBlockNo;
    if (!AskBlockNo(host_.hostWindow(), block, tr("LockBlock　コマンド"), 255, EntryUse::Irreversible))
        return;
    st().LastBlockNo = block;
    const uint8_t f = GroupFlags(opt(), FlagGroup::Uid);
    run([=](TTComXDlg &c) { return c.TAGIT_LOCKBLOCK_CMD(block, f); }, false);
}

void TagActions::MnSID_PollClick()
{
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setWindowTitle(tr("SID_Poll　コマンド"));
    dlg.STTitle1->setText(tr("マスクビット長"));
    // Mask length 0 to 31; both entries are kept in action memory for the next poll.
    SetBox(dlg.IntEd1, 10, 0, 31, mem_.SidPollMaskLength);
    HideField(dlg.STTitle2, dlg.IntEd2);
    dlg.STTitle3->setText(tr("データ（１６進）"));
    // The whole 32-bit mask, as eight hexadecimal digits.
    SetBox(dlg.IntEd3, 16, 0, IntEdit::kUnsignedMax, mem_.SidPollMask);
    if (dlg.exec() != kModalOk)
        return;
    mem_.SidPollMaskLength = uint8_t(dlg.IntEd1->value());
    mem_.SidPollMask = uint32_t(dlg.IntEd3->value());
    const uint8_t len = mem_.SidPollMaskLength;
    const uint32_t m = mem_.SidPollMask;
    // The values are copied out of mem_ before the lambda captures them.
    run([=](TTComXDlg &c) { return c.TAGIT_SID_POLL_CMD(0, len, m); }, false);
}

void TagActions::MnQuietClick()
{
    const uint8_t f = GroupFlags(opt(), FlagGroup::Uid);
    run([=](TTComXDlg &c) { return c.TAGIT_QUIET_CMD(f); }, false);
}

// ---------------------------------------------------------------- my-d

void TagActions::MnMydRead1Click()
{
    uint8_t block = st().LastBlockNo;
    if (!AskBlockNo(host_.hostWindow(), block, blockNoText(), 255))
        return;
    st().LastBlockNo = block;
    // Reads take the Read flag group, the my-d writes below the Write group.
    const uint8_t f = GroupFlags(opt(), FlagGroup::Read);
    run([=](TTComXDlg &c) { return c.Myd_ReadCommand(block, f); }, false);
}

void TagActions::mydWrite(bool reread)
{
    if (!askBlockAndText(tr("書き込みデータの入力"), tr("データ（８文字）")))
        return;
    const uint8_t block = st().LastBlockNo;
    const QByteArray data = blockBytes(st().LastDataText, 8);
    const uint8_t f = GroupFlags(opt(), FlagGroup::Write);
    if (reread)
        run([=](TTComXDlg &c) { return c.Myd_WriteRereadCommand(block, data, f); }, false);
    else
        run([=](TTComXDlg &c) { return c.Myd_WriteCommand(block, data, f); }, false);
}

void TagActions::MnMydWrite1Click() { mydWrite(false); }
void TagActions::MnMydWriteReread1Click() { mydWrite(true); }

void TagActions::MnMydWriteByte1Click()
{
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setWindowTitle(tr("書き込みデータの設定"));
    dlg.STTitle1->setText(blockNoText());
    dlg.STTitle2->setText(tr("アドレス位置（0-9）"));
    dlg.STTitle3->setText(tr("データ(hex: 0-ff)"));
    SetBox(dlg.IntEd1, 10, 0, 255, st().LastBlockNo);
    // Position and value open at 0 each time; only the block number is remembered.
    SetBox(dlg.IntEd2, 10, 0, 9, 0);
    SetBox(dlg.IntEd3, 16, 0, 255, 0);
    if (dlg.exec() != kModalOk)
        return;
    st().LastBlockNo = uint8_t(dlg.IntEd1->value());
    const uint8_t block = st().LastBlockNo;
    const uint8_t pos = uint8_t(dlg.IntEd2->value());
    const uint8_t value = uint8_t(dlg.IntEd3->value());
    const uint8_t f = GroupFlags(opt(), FlagGroup::Write);
    run([=](TTComXDlg &c) { return c.Myd_WriteByteCommand(block, pos, value, f); }, false);
}

// ---------------------------------------------------------------- TI

void TagActions::MnTIInventoryRead11Click(bool oneSlot)
{
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    dlg.setWindowTitle(valuesCaption());
    dlg.STTitle1->setText(blockNoText());
    dlg.STTitle2->setText(afiHexText());
    SetBox(dlg.IntEd1, 10, 0, 255, st().LastBlockNo);
    SetBox(dlg.IntEd2, 16, 0, 255, mem_.InventoryAfi);
    HideField(dlg.STTitle3, dlg.EdString);
    if (dlg.exec() != kModalOk)
        return;
    st().LastBlockNo = uint8_t(dlg.IntEd1->value());
    mem_.InventoryAfi = uint8_t(dlg.IntEd2->value());
    const uint8_t block = st().LastBlockNo, afi = mem_.InventoryAfi;
    // The flags are built from the AFI just entered, so an AFI of 0 leaves bit 5 clear.
    const uint8_t f = VendorInventoryFlags(opt(), oneSlot, afi);
    run([=](TTComXDlg &c) { return c.TI_InventoryRead(block, f, afi); }, false);
}

void TagActions::MnTIInventoryMultiRead11Click(bool oneSlot)
{
    if (!askBlockCountAfi())
        return;
    // All three inputs are read back from the state that askBlockCountAfi has just stored.
    const uint8_t block = st().LastBlockNo, count = st().MultiBlockCount, afi = mem_.InventoryAfi;
    const uint8_t f = VendorInventoryFlags(opt(), oneSlot, afi);
    run([=](TTComXDlg &c) { return c.TI_InventoryMultiRead(block, count, f, afi); }, false);
}

void TagActions::MnTIInventoryGetSystemInfo11Click(bool oneSlot)
{
    if (!askAfi(valuesCaption()))
        return;
    const uint8_t afi = mem_.InventoryAfi;
    const uint8_t f = VendorInventoryFlags(opt(), oneSlot, afi);
    run([=](TTComXDlg &c) { return c.TI_InventoryGetSystemInfo(f, afi); }, false);
}

void TagActions::MnTIInventoryGetSecInfo11Click(bool oneSlot)
{
    if (!askBlockCountAfi())
        return;
    const uint8_t block = st().LastBlockNo, count = st().MultiBlockCount, afi = mem_.InventoryAfi;
    const uint8_t f = VendorInventoryFlags(opt(), oneSlot, afi);
    run([=](TTComXDlg &c) { return c.TI_InventoryGetSecInfo(block, count, f, afi); }, false);
}

// ---------------------------------------------------------------- TI Light

void TagActions::MnWrLightPassClick()
{
    TWrData1Dlg dlg(host_.hostWindow());
    // The address is fixed to block 11 and cannot be edited.
    dlg.EdAddr->setValue(kLightPasswordBlock);
    dlg.EdAddr->setEnabled(false);
    dlg.EdData0->setValue(opt().PassData[0]);
    dlg.EdData1->setValue(opt().PassData[1]);
    dlg.EdData2->setValue(opt().PassData[2]);
    dlg.EdData3->setValue(opt().PassData[3]);
    if (dlg.exec() != kModalOk)
        return;
    uint8_t *pass = opt().PassData;
    pass[0] = uint8_t(dlg.EdData0->value());
    pass[1] = uint8_t(dlg.EdData1->value());
    pass[2] = uint8_t(dlg.EdData2->value());
    pass[3] = uint8_t(dlg.EdData3->value());
    // The four password bytes go in reverse order, pass[3] first, into a block of TagBlockSize
    // bytes.
    const QByteArray bytes = BinaryBlockBytes(pass[3], pass[2], pass[1], pass[0], opt().TagBlockSize);
    const uint8_t f = uint8_t(kOptionFlag | writeUid(opt()));
    run([=](TTComXDlg &c) { return c.ISO15693_WriteSingleBlock(kLightPasswordBlock, bytes, f); }, true, true);
}

void TagActions::MnSetRPClick()
{
    if (!confirm(tr("RPビットを有効とする為に、Lockしますが宜しいですか？")))
        return;
    const uint8_t f = uint8_t(writeUid(opt()) | kOptionFlag);
    // This locks block 11, the password block, and runs only after the confirmation.
    run([=](TTComXDlg &c) { return c.ISO15693_LockBlock(kLightPasswordBlock, f); }, true);
}

void TagActions::MnLightAFI1Click()
{
    if (!askAfi(tr("AFI値の設定")))
        return;
    const uint8_t afi = mem_.InventoryAfi;
    TTComXDlg *c = comm();
    if (!c)
        return;
    // Keeps the window disabled across the read, the checks and the write.
    WindowDisabledScope busy(host_.hostWindow());
    // Read-modify-write: the AFI is byte 0 of block 10 and the rest of the
    // block must stay as the tag holds it. Without an acknowledged read there
    // is nothing to keep, and the buffer would hold another read's bytes
    // (another block, another tag): writing them would destroy the block.
    c->ISO15693_ReadSingleBlock(kLightAfiBlock, 0x00);
    if (!c->WaitAck()) {
        log(tr("AFI値の設定: ブロック10を読み込めなかったため、書き込みを中止しました"));
        return;
    }
    // A negative TagBlockSize is treated as 0.
    const int blockSize = qMax(0, opt().TagBlockSize);
    // For example, with TagBlockSize 8 and only 4 bytes read, the handler logs and returns without
    // writing.
    if (c->LastReadCount < blockSize) {
        log(tr("AFI値の設定: ブロック10の読み込みデータが%1バイトしかないため、書き込みを中止しました")
                .arg(c->LastReadCount));
        return;
    }
    // Only the block's own bytes are taken from the read buffer; byte 0 is then replaced by the
    // AFI.
    const QByteArray block = LightAfiBlock(afi, c->LastReadData.left(blockSize), blockSize);
    // The write uses the option flag alone, with no UID bits.
    c->ISO15693_WriteSingleBlock(kLightAfiBlock, block, kOptionFlag);
    c->WaitAck();
}

void TagActions::WriteSingleBlockPwd1Click()
{
    TWritePwdDlg dlg(host_.hostWindow());
    dlg.setWindowTitle(QStringLiteral("Write Single Block Pwd Command"));
    dlg.setPassword(opt().PassData);
    dlg.STTitle1->setText(tr("ブロックＮＯ（０－Ｂ）"));
    // The block number is entered in hex, 0 to 0x0B.
    SetBox(dlg.IntEd1, 16, 0, 0x0B, st().LastBlockNo);
    dlg.STTitle3->setText(tr("データ(HEX)"));
    // The data opens as four zero bytes each time; only the password and the block number are
    // remembered.
    dlg.setData(QByteArray(4, '\0'));
    if (dlg.exec() != kModalOk)
        return;
    const QByteArray pass = dlg.password();
    // The password entered is stored back into PassData, so the next password dialog and
    // MnWrLightPass open with it.
    for (int i = 0; i < 4; ++i)
        opt().PassData[i] = uint8_t(pass.at(i));
    st().LastBlockNo = uint8_t(dlg.IntEd1->value());
    const uint8_t block = st().LastBlockNo;
    const QByteArray data = dlg.data();
    // CurrentUidBytes is called inside the lambda, so the UID is taken when the command is sent.
    run([=](TTComXDlg &c) { return c.TI_WRSIBK_Psw(kTiPasswordFlags, c.CurrentUidBytes(), pass, block, data); },
        true);
}

void TagActions::MnKill1Click()
{
    if (!confirm(tr("KILLコマンドを実行するとタグが使用できなくなりますが、コマンドを実行しますか？")))
        return;
    // The password dialog opens only after Yes.
    TWritePwdDlg dlg(host_.hostWindow());
    HoldCorrectedEntries(&dlg);
    dlg.setWindowTitle(QStringLiteral("KILL Command"));
    dlg.setPassword(opt().PassData);
    // Only the password row is left for KILL.
    dlg.hideBlockAndDataRows();
    if (dlg.exec() != kModalOk)
        return;
    const QByteArray pass = dlg.password();
    for (int i = 0; i < 4; ++i)
        opt().PassData[i] = uint8_t(pass.at(i));
    run([=](TTComXDlg &c) { return c.TI_KillCommand(kTiPasswordFlags, c.CurrentUidBytes(), pass); }, true);
}

// ---------------------------------------------------------------- Philips

void TagActions::InventoryRead11Click(bool oneSlot)
{
    if (!askBlockCountAfi())
        return;
    const uint8_t block = st().LastBlockNo, count = st().MultiBlockCount, afi = mem_.InventoryAfi;
    const uint8_t f = VendorInventoryFlags(opt(), oneSlot, afi);
    run([=](TTComXDlg &c) { return c.SLI_InventoryRead(block, count, f, afi); }, false);
}

void TagActions::FastInventoryRead11Click(bool oneSlot)
{
    if (!askBlockCountAfi())
        return;
    const uint8_t block = st().LastBlockNo, count = st().MultiBlockCount, afi = mem_.InventoryAfi;
    const uint8_t f = VendorInventoryFlags(opt(), oneSlot, afi);
    run([=](TTComXDlg &c) { return c.SLI_FastInventoryRead(block, count, f, afi); }, false);
}

void TagActions::MnSetEAS1Click()
{
    // The EAS commands pass the two UID bits alone, with no option flag; EASAlarm takes the read
    // bits instead of the write bits.
    const uint8_t f = writeUid(opt());
    run([=](TTComXDlg &c) { return c.SLI_SetEASCommand(f); }, true);
}

void TagActions::MnResetEAS1Click()
{
    const uint8_t f = writeUid(opt());
    run([=](TTComXDlg &c) { return c.SLI_ResetEASCommand(f); }, true);
}

void TagActions::MnLockEAS1Click()
{
    const uint8_t f = writeUid(opt());
    run([=](TTComXDlg &c) { return c.SLI_LockEASCommand(f); }, true);
}

void TagActions::MnEASAlarm1Click()
{
    const uint8_t f = readUid(opt());
    run([=](TTComXDlg &c) { return c.SLI_EASAlarmCommand(f); }, true);
}

// ---------------------------------------------------------------- Fujitsu

void TagActions::MnMB89EAS1Click()
{
    run([](TTComXDlg &c) { return c.MB89_EASCommand(0x00); }, true);
}

void TagActions::MnFujiEASONClick(bool on)
{
    const uint8_t f = GroupFlags(opt(), FlagGroup::Write);
    // on sends 1, off sends 0; attach binds MnFujiEASON and MnFujiEASOFF to the two values.
    run([=](TTComXDlg &c) { return c.MB89_WriteEASCommand(on ? 1 : 0, f); }, true);
}

void TagActions::MnMB89RefreshClick()
{
    const uint8_t f = GroupFlags(opt(), FlagGroup::Write);
    run([=](TTComXDlg &c) { return c.MB89_RefreshCommand(f); }, true);
}

void TagActions::MnMB89ReadMulitiBlocksUnlimited1Click()
{
    if (!askFirstAndCount(0, blockCountText(), valuesCaption()))
        return;
    const uint8_t first = st().MultiFirstBlock, count = st().MultiBlockCount;
    const uint8_t f = GroupFlags(opt(), FlagGroup::Read);
    run([=](TTComXDlg &c) { return c.MB89_RDMULIBLOCKSCommand(first, count, f); }, true);
}

// ---------------------------------------------------------------- ST

void TagActions::MnACTIVATEEAS1Click()
{
    const uint8_t f = writeUid(opt());
    run([=](TTComXDlg &c) { return c.LRI_ACTIVATEEAS(f); }, true);
}

void TagActions::MnDEACTIVATEEAS1Click()
{
    const uint8_t f = writeUid(opt());
    run([=](TTComXDlg &c) { return c.LRI_DEACTIVATEEAS(f); }, true);
}

void TagActions::POOLEAS1Click()
{
    run([](TTComXDlg &c) { return c.LRI_POOLEAS(0x00); }, true);
}

// ---------------------------------------------------------------- general commands

void TagActions::MnPowerDownClick()
{
    run([](TTComXDlg &c) { return c.POWERDOWN_CMD_N(); }, false);
}

void TagActions::MnGetErrStatusClick()
{
    run([](TTComXDlg &c) { return c.Get_ERROR_STATUS(); }, false);
}

void TagActions::ReadBytes1Click()
{
    // At least one byte must be requested here.
    if (!askFirstAndCount(1, tr("データ数[1-255]"), tr("読み取り範囲の入力")))
        return;
    const uint8_t first = st().MultiFirstBlock, count = st().MultiBlockCount;
    const uint8_t f = GroupFlags(opt(), FlagGroup::Read);
    run([=](TTComXDlg &c) { return c.ISO15693_ReadBytes(first, count, f); }, true, true);
}

void TagActions::WriteBytes1Click()
{
    // The choice of hex or text entry is fixed when the handler starts.
    const bool binary = opt().fBinaryWrite != 0;
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    dlg.setWindowTitle(valuesCaption());
    dlg.STTitle1->setText(blockNoText());
    SetBox(dlg.IntEd1, 10, 0, 255, st().MultiFirstBlock);
    HideField(dlg.STTitle2, dlg.IntEd2);
    if (binary) {
        dlg.STTitle3->setText(tr("データ（Hex）[１バイト２桁 例：00 01 02 03]"));
        dlg.EdString->clear();
    } else {
        dlg.STTitle3->setText(textPrompt());
        dlg.EdString->setText(st().LastDataText);
    }
    if (dlg.exec() != kModalOk)
        return;
    st().MultiFirstBlock = uint8_t(dlg.IntEd1->value());
    QByteArray bytes;
    if (binary) {
        // The hex text is cut to 255 characters before parsing, and the count stored is the number
        // of bytes parsed.
        HexTextToBytes(dlg.EdString->text().left(255), bytes);
        st().MultiBlockCount = uint8_t(bytes.size());
    } else {
        // The text is cut by CutTextToBytes to 255 and sent as its CP932 encoding.
        st().LastDataText = CutTextToBytes(dlg.EdString->text(), 255);
        bytes = EncodeCp932(st().LastDataText);
    }
    const uint8_t first = st().MultiFirstBlock;
    const uint8_t f = GroupFlags(opt(), FlagGroup::Write);
    // An empty entry is sent as it is (count 0); only what one frame cannot
    // carry is refused.
    if (!bytes.isEmpty()) {
        // An overhead of 4 and the flags go to BlockWriteRefusal. A non-empty reason is shown in a
        // warning box, and nothing is sent.
        const QString why = BlockWriteRefusal(int(bytes.size()), 4, f);
        if (!why.isEmpty()) {
            QMessageBox::warning(host_.hostWindow(), tr("書き込みできません"), why);
            return;
        }
    }
    run([=](TTComXDlg &c) { return c.ISO15693_WriteBytes_A1(first, bytes, f); }, true, true);
}

void TagActions::MnLockBytes1Click()
{
    if (!askFirstAndCount(0, blockCountText(), valuesCaption(), true))
        return;
    const uint8_t first = st().MultiFirstBlock, count = st().MultiBlockCount;
    // Unlike the other handlers, the flags come from RequestFlagsFor with the Read group and true.
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Read, true);
    run([=](TTComXDlg &c) { return c.ISO15693_WriteBytes_F3(first, count, f); }, true, true);
}

void TagActions::MnGetUIDNumClick()
{
    run([](TTComXDlg &c) { return c.GETUIDNUMBER_CMD(); }, false);
}

void TagActions::GetUIDDataClick()
{
    // The index opens at 1 each time and accepts 1 to 255.
    int chosen = 1;
    if (!AskNumber(host_.hostWindow(), tr("ＵＩＤデータの取得"),
                   tr("取得するUIDの番号を入力してください(１～)"), 10, 1, 255, chosen))
        return;
    const uint8_t index = uint8_t(chosen);
    run([=](TTComXDlg &c) { return c.GETUIDDATA_CMD(index); }, false);
}

void TagActions::MnQUIT_Cmd1Click(uint8_t mode)
{
    // attach passes 0, 1 or 2 for the three QUIT items.
    run([=](TTComXDlg &c) { return c.QUIT_command(mode); }, false);
}

void TagActions::MnCommRead1Click()
{
    uint8_t block = st().LastBlockNo;
    if (!AskBlockNo(host_.hostWindow(), block, blockNoText(), 255))
        return;
    st().LastBlockNo = block;
    // The raw request is built before run, so the lambda captures the finished bytes.
    const QByteArray raw = CommReadRequest(block);
    run([=](TTComXDlg &c) { return c.ISO15693_CommCmd(raw); }, false);
}

void TagActions::MnCommWrite1Click()
{
    if (!askBlockAndText(valuesCaption(), tr("データ（%1文字）").arg(opt().TagBlockSize)))
        return;
    const QByteArray text = blockBytes(st().LastDataText, opt().TagBlockSize);
    // Only the first 4 bytes of the block text are used. The option flag is bit 0 of
    // WriteOptionFlag.
    const QByteArray raw = CommWriteRequest(st().LastBlockNo, (opt().WriteOptionFlag & 1) != 0, text.left(4));
    run([=](TTComXDlg &c) { return c.ISO15693_CommCmd(raw); }, false);
}

void TagActions::MnTransmit1Click()
{
    // The UID is read from the connection when the request is sent.
    run([](TTComXDlg &c) { return c.ISO15693_CommCmd(CommTransmitRequest(c.CurrentUidBytes())); }, false);
}

// ---------------------------------------------------------------- data write

void TagActions::MnDataWriteClick()
{
    // Passed to the dialog and deciding whether the field opens empty.
    const bool scanner = opt().fBarCodeReader != 0;
    TInp3Data2Dlg dlg(scanner, host_.hostWindow());
    dlg.setWindowTitle(tr("タグデータの書き込み"));
    HideField(dlg.STTitle1, dlg.IntEd1);
    HideField(dlg.STTitle2, dlg.IntEd2);
    dlg.STTitle3->setText(textPrompt());
    // A scanner types into an empty field; by hand the last text is offered again.
    if (scanner)
        dlg.EdString->clear();
    else
        dlg.EdString->setText(opt().TagDataStr);
    if (dlg.exec() != kModalOk)
        return;
    opt().TagDataStr = dlg.EdString->text();
    QString note;
    // The count comes from the text's CP932 byte length. For example, 40 bytes in Tag-it mode are
    // cut to 32, and a limit note is logged before anything is sent.
    const int n = DataWriteCount(opt(), int(EncodeCp932(opt().TagDataStr).size()), &note);
    if (!note.isEmpty())
        log(note);
    opt().TagDataNum = uint16_t(n);
    // The stored count n is also the number of bytes taken for the 'J' command.
    const QByteArray bytes = blockBytes(opt().TagDataStr, n);
    TTComXDlg *c = comm();
    if (!c)
        return;
    WindowDisabledScope busy(host_.hostWindow());
    c->DousaModeSet_J(bytes);
    const bool ok = c->WaitAck();
    // The buzzer gets 0 after an ack and 1 otherwise, and the log line matches.
    c->Buzzer_Command(ok ? 0 : 1);
    log(ok ? tr("書き込み成功！！") : tr("書き込み失敗！！"));
}

// ---------------------------------------------------------------- EAS values

void TagActions::MnEASON1Click()
{
    // The EAS ON and EAS OFF items write the configured value as the tag's AFI.
    const uint8_t afi = opt().EAS_ON_VALUE;
    const uint8_t f = GroupFlags(opt(), FlagGroup::Write);
    run([=](TTComXDlg &c) { return c.ISO15693_WriteAFI(afi, f); }, false);
}

void TagActions::MnEASOFF1Click()
{
    const uint8_t afi = opt().EAS_OFF_VALUE;
    const uint8_t f = GroupFlags(opt(), FlagGroup::Write);
    run([=](TTComXDlg &c) { return c.ISO15693_WriteAFI(afi, f); }, false);
}

// ---------------------------------------------------------------- wiring

void TagActions::attach()
{
    // Each name must match a QAction's objectName, and the handler runs when that item fires.
    const auto on = [this](const char *name, std::function<void()> handler) { attachItem(name, std::move(handler)); };
    on("MnGetBlock", [this] { MnGetBlockClick(); });
    on("MnGetVersion", [this] { MnGetVersionClick(); });
    on("MnPutBlock", [this] { MnPutBlockClick(); });
    on("MnPutBlockLock", [this] { MnPutBlockLockClick(); });
    on("MnLockBlock2", [this] { MnLockBlock2Click(); });
    on("MnSID_Poll", [this] { MnSID_PollClick(); });
    on("MnQuiet", [this] { MnQuietClick(); });

    on("MnMydRead1", [this] { MnMydRead1Click(); });
    on("MnMydWrite1", [this] { MnMydWrite1Click(); });
    on("MnMydWriteByte1", [this] { MnMydWriteByte1Click(); });
    on("MnMydWriteReread1", [this] { MnMydWriteReread1Click(); });

    // The items ending in 11 pass true (one slot) and those ending in 161 pass false.
    on("MnTIInventoryRead11", [this] { MnTIInventoryRead11Click(true); });
    on("MnTIInventoryRead161", [this] { MnTIInventoryRead11Click(false); });
    on("MnTIInventoryMultiRead11", [this] { MnTIInventoryMultiRead11Click(true); });
    on("MnTIInventoryMultiRead161", [this] { MnTIInventoryMultiRead11Click(false); });
    on("MnTIInventoryGetSystemInfo11", [this] { MnTIInventoryGetSystemInfo11Click(true); });
    on("MnTIInventoryGetSystemInfo161", [this] { MnTIInventoryGetSystemInfo11Click(false); });
    on("MnTIInventoryGetSecInfo11", [this] { MnTIInventoryGetSecInfo11Click(true); });
    on("MnTIInventoryGetSecInfo161", [this] { MnTIInventoryGetSecInfo11Click(false); });

    on("MnWrLightPass", [this] { MnWrLightPassClick(); });
    on("MnSetRP", [this] { MnSetRPClick(); });
    on("MnLightAFI1", [this] { MnLightAFI1Click(); });
    on("WriteSingleBlockPwd1", [this] { WriteSingleBlockPwd1Click(); });
    on("MnKill1", [this] { MnKill1Click(); });

    on("InventoryRead11", [this] { InventoryRead11Click(true); });
    on("InventoryRead161", [this] { InventoryRead11Click(false); });
    on("FastInventoryRead11", [this] { FastInventoryRead11Click(true); });
    on("FastInventoryRead161", [this] { FastInventoryRead11Click(false); });
    on("MnSetEAS1", [this] { MnSetEAS1Click(); });
    on("MnResetEAS1", [this] { MnResetEAS1Click(); });
    on("MnLockEAS1", [this] { MnLockEAS1Click(); });
    on("MnEASAlarm1", [this] { MnEASAlarm1Click(); });

    on("MnMB89EAS1", [this] { MnMB89EAS1Click(); });
    on("MnFujiEASON", [this] { MnFujiEASONClick(true); });
    on("MnFujiEASOFF", [this] { MnFujiEASONClick(false); });
    on("MnMB89Refresh", [this] { MnMB89RefreshClick(); });
    on("MnMB89ReadMulitiBlocksUnlimited1", [this] { MnMB89ReadMulitiBlocksUnlimited1Click(); });

    on("MnACTIVATEEAS1", [this] { MnACTIVATEEAS1Click(); });
    on("MnDEACTIVATEEAS1", [this] { MnDEACTIVATEEAS1Click(); });
    on("POOLEAS1", [this] { POOLEAS1Click(); });

    on("MnPowerDown", [this] { MnPowerDownClick(); });
    on("MnGetErrStatus", [this] { MnGetErrStatusClick(); });
    on("ReadBytes1", [this] { ReadBytes1Click(); });
    on("WriteBytes1", [this] { WriteBytes1Click(); });
    on("MnLockBytes1", [this] { MnLockBytes1Click(); });
    on("MnGetUIDNum", [this] { MnGetUIDNumClick(); });
    on("GetUIDData", [this] { GetUIDDataClick(); });
    on("MnQUIT_Cmd1", [this] { MnQUIT_Cmd1Click(0); });
    on("MnQUIT_Cmd2", [this] { MnQUIT_Cmd1Click(1); });
    on("MnQUIT_Cmd3", [this] { MnQUIT_Cmd1Click(2); });
    on("MnCommRead1", [this] { MnCommRead1Click(); });
    on("MnCommWrite1", [this] { MnCommWrite1Click(); });
    on("MnTransmit1", [this] { MnTransmit1Click(); });

    // The toolbar button TBtDataWrite forwards to this item. The item sits in
    // the menu "コマンド", which the menu profile hides, and Qt does not fire
    // the shortcut of an item in a hidden menu: Ctrl+W is the button's, so it
    // also follows the button's command-mode gating.
    on("MnDataWrite", [this] { MnDataWriteClick(); });
    // The shortcut is set only when the button has none, so one already assigned is kept.
    if (QAction *button = host_.findAction(QStringLiteral("TBtDataWrite")); button && button->shortcut().isEmpty())
        button->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));

    on("MnEASON1", [this] { MnEASON1Click(); });
    on("MnEASOFF1", [this] { MnEASOFF1Click(); });
}

} // namespace kx9
