/*
 * Handlers for the ISO 15693 menu items and the operating-mode controls. Each handler asks its
 * parameters in a modal dialog seeded from MainState, writes the accepted entries back there,
 * derives the request flags from AppOptions, and passes the command as a lambda to run(); write
 * handlers first check the data size with BlockWriteRefusal. attach() wires every item by name
 * through the action gate and gathers the three toolbar mode buttons into one exclusive check
 * group.
 */
#include "actions/command_actions.h"

#include "actions/action_host.h"
#include "actions/mode_switch.h"
#include "commands/ttcomxdlg.h"
#include "link/main_state.h"
#include "link/options.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

namespace kx9 {

CommandActions::CommandActions(ActionHost &host, QObject *parent) : QObject(parent), ActionSteps(host) {}


bool CommandActions::askSingleBlockText(uint8_t &block, QByteArray &bytes)
{
    // One input dialog serves block number and text, its second field hidden; the text is fitted
    // to TagBlockSize bytes by blockBytes, which logs a line when it had to cut.
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    dlg.setWindowTitle(tr("設定値の入力"));
    dlg.STTitle1->setText(tr("ブロックＮＯ"));
    SetBox(dlg.IntEd1, 10, 0, 255, st().LastBlockNo);
    HideField(dlg.STTitle2, dlg.IntEd2);
    dlg.STTitle3->setText(tr("データ（%1文字）").arg(opt().TagBlockSize));
    dlg.EdString->setText(st().LastDataText);
    if (dlg.exec() != kModalOk)
        return false;
    // The entries are kept in MainState as soon as the dialog is accepted, so the next dialog
    // reopens with them even if the write is then refused.
    st().LastBlockNo = uint8_t(dlg.IntEd1->value());
    st().LastDataText = dlg.EdString->text();
    block = st().LastBlockNo;
    bytes = blockBytes(st().LastDataText, opt().TagBlockSize);
    return true;
}

bool CommandActions::refuseWrite(int dataBytes, int overhead, uint8_t flags)
{
    // True means the caller stops, the operator having seen the reason; false means the data fits.
    const QString why = BlockWriteRefusal(dataBytes, overhead, flags);
    if (why.isEmpty())
        return false;
    QMessageBox::warning(host_.hostWindow(), tr("書き込みできません"), why);
    return true;
}

// ---------------------------------------------------------------- ISO 15693 menu

void CommandActions::MnInventoryClick(bool oneSlot)
{
    // Inventory flags ignore the UID settings; only the slot choice and the optional bit 0x20 go
    // in.
    const uint8_t f = InventoryFlags(opt(), oneSlot);
    run([f](TTComXDlg &c) { return c.ISO15693_Inventory(f); }, true);
}

void CommandActions::Inventory21Click()
{
    const uint8_t f = Inventory2Flags(opt());
    // fInventory2 is truncated to one byte for the command's parameter.
    const uint8_t param = uint8_t(opt().fInventory2);
    run([f, param](TTComXDlg &c) { return c.ISO15693_Inventory2(f, param); }, true);
}

void CommandActions::MnStayQuitClick()
{
    // The UID bytes are fetched from the module inside the lambda, so they are the ones current
    // when it runs.
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Uid, true);
    // No wait: a reply to it is left to the decoder.
    run([f](TTComXDlg &c) { return c.StayQuiet(f, c.CurrentUidBytes()); }, false);
}

void CommandActions::MnReadSingleBlockClick()
{
    uint8_t block = st().LastBlockNo;
    // AskBlockNo edits block in place; a cancel returns before LastBlockNo changes.
    if (!AskBlockNo(host_.hostWindow(), block))
        return;
    st().LastBlockNo = block;
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Read, true);
    run([=](TTComXDlg &c) { return c.ISO15693_ReadSingleBlock(block, f); }, true);
}

void CommandActions::MnWriteSingleBlockClick()
{
    uint8_t block = 0;
    QByteArray bytes;
    // fBinaryWrite switches to the four-field numeric entry; its data fields start at zero every
    // time, only the block number is remembered.
    if (opt().fBinaryWrite != 0) {
        TWrData1Dlg dlg(host_.hostWindow());
        dlg.EdAddr->setValue(st().LastBlockNo);
        for (IntEdit *e : {dlg.EdData3, dlg.EdData2, dlg.EdData1, dlg.EdData0})
            e->setValue(0);
        if (dlg.exec() != kModalOk)
            return;
        st().LastBlockNo = uint8_t(dlg.EdAddr->value());
        block = st().LastBlockNo;
        // EdData3, shown leftmost, becomes the fourth byte of the block; a TagBlockSize above 4 is
        // zero-filled.
        bytes = BinaryBlockBytes(uint8_t(dlg.EdData3->value()), uint8_t(dlg.EdData2->value()),
                                 uint8_t(dlg.EdData1->value()), uint8_t(dlg.EdData0->value()),
                                 opt().TagBlockSize);
    } else if (!askSingleBlockText(block, bytes)) {
        return;
    }
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Write, true);
    // Overhead 3 covers code, block and flags; with 4-byte blocks and a UID mode other than 1 the
    // limit is 252, so the write goes ahead.
    if (refuseWrite(opt().TagBlockSize, 3, f))
        return;
    run([=](TTComXDlg &c) { return c.ISO15693_WriteSingleBlock(block, bytes, f); }, true);
}

void CommandActions::MnLockBlockClick()
{
    uint8_t block = st().LastBlockNo;
    if (!AskBlockNo(host_.hostWindow(), block, EntryUse::Irreversible))
        return;
    st().LastBlockNo = block;
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Write, true);
    run([=](TTComXDlg &c) { return c.ISO15693_LockBlock(block, f); }, true);
}

bool CommandActions::askFirstAndCount(bool withText)
{
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    dlg.setWindowTitle(tr("設定値の入力"));
    dlg.STTitle1->setText(tr("ブロックＮＯ"));
    dlg.STTitle2->setText(tr("ブロック数"));
    // Both counters are bounded 0..255 like the uint8_t fields they go back into; the text field
    // appears only for the write.
    SetBox(dlg.IntEd1, 10, 0, 255, st().MultiFirstBlock);
    SetBox(dlg.IntEd2, 10, 0, 255, st().MultiBlockCount);
    if (withText) {
        dlg.STTitle3->setText(tr("データ（文字列）"));
        dlg.EdString->setText(st().LastDataText);
    } else {
        dlg.STTitle3->setText(QString());
        dlg.EdString->hide();
    }
    if (dlg.exec() != kModalOk)
        return false;
    st().MultiFirstBlock = uint8_t(dlg.IntEd1->value());
    st().MultiBlockCount = uint8_t(dlg.IntEd2->value());
    if (withText)
        st().LastDataText = dlg.EdString->text();
    return true;
}

void CommandActions::MnReadMultiBlockClick()
{
    if (!askFirstAndCount(false))
        return;
    const uint8_t first = st().MultiFirstBlock, count = st().MultiBlockCount;
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Read, true);
    run([=](TTComXDlg &c) { return c.ISO15693_ReadMultiBlock(first, count, f); }, true);
}

void CommandActions::MnWriteMultiBlockClick()
{
    if (!askFirstAndCount(true))
        return;
    const uint8_t first = st().MultiFirstBlock, count = st().MultiBlockCount;
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Write, true);
    // count is the number of blocks minus one: count 3 with 4-byte blocks gives 16 bytes, while
    // count 255 gives 1024, above the limit of 251 for overhead 4, and is refused.
    const int n = (int(count) + 1) * opt().TagBlockSize;
    if (refuseWrite(n, 4, f))
        return;
    // The text is encoded only after the size check, so a refused write logs no cut note.
    const QByteArray bytes = blockBytes(st().LastDataText, n);
    run([=](TTComXDlg &c) { return c.ISO15693_WriteMultiBlock(first, count, bytes, f); }, true);
}

void CommandActions::MnSelectTagClick()
{
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Uid, true);
    run([f](TTComXDlg &c) { return c.ISO15693_SelectTag(f, c.CurrentUidBytes()); }, true);
}

void CommandActions::MnResetToReadyClick()
{
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Uid, true);
    run([f](TTComXDlg &c) { return c.ISO15693_ResetToReady(f); }, true);
}

bool CommandActions::askAfiDsfid(uint8_t &value)
{
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setWindowTitle(tr("設定値の入力"));
    HideField(dlg.STTitle1, dlg.IntEd1);
    HideField(dlg.STTitle2, dlg.IntEd2);
    dlg.STTitle3->setText(tr("データ（１６進）"));
    // AFI and DSFID share LastAfiDsfid, entered in hex; only its low byte seeds the box.
    SetBox(dlg.IntEd3, 16, 0, 255, st().LastAfiDsfid & 0xFF);
    if (dlg.exec() != kModalOk)
        return false;
    st().LastAfiDsfid = uint16_t(dlg.IntEd3->value());
    value = uint8_t(st().LastAfiDsfid);
    return true;
}

void CommandActions::MnWriteAFIClick()
{
    uint8_t afi = 0;
    if (!askAfiDsfid(afi))
        return;
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Write, true);
    run([=](TTComXDlg &c) { return c.ISO15693_WriteAFI(afi, f); }, true);
}

void CommandActions::MnLockAFIClick()
{
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Write, true);
    run([f](TTComXDlg &c) { return c.ISO15693_LockAFI(f); }, true);
}

void CommandActions::MnWrietDSFIDClick()
{
    uint8_t dsfid = 0;
    if (!askAfiDsfid(dsfid))
        return;
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Write, true);
    run([=](TTComXDlg &c) { return c.ISO15693_WrietDSFID(dsfid, f); }, true);
}

void CommandActions::MNLockDSFIDClick()
{
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Write, true);
    run([f](TTComXDlg &c) { return c.ISO15693_LockDSFID(f); }, true);
}

void CommandActions::MnGetSystemInfoClick()
{
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Uid, true);
    // The summary is logged only when run reports success, and is read from MainState's
    // TagSystemInfo.
    if (!run([f](TTComXDlg &c) { return c.ISO15693_GetSystemInfo(f); }, true))
        return;
    for (const QString &line : SystemInfoLines(st().TagSystemInfo))
        log(line);
}

void CommandActions::MnGetMBlockSecStClick()
{
    if (!askFirstAndCount(false))
        return;
    const uint8_t first = st().MultiFirstBlock, count = st().MultiBlockCount;
    // Security status takes the UID group's flags, not the read group's.
    const uint8_t f = RequestFlagsFor(opt(), FlagGroup::Uid, true);
    run([=](TTComXDlg &c) { return c.ISO15693_GetMBlockSecSt(first, count, f); }, true);
}

void CommandActions::MnWrite2BlocksClick()
{
    // The start block comes from MultiFirstBlock, shared with the multi-block dialogs.
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    dlg.setWindowTitle(tr("設定値の入力"));
    dlg.STTitle1->setText(tr("ブロックＮＯ"));
    SetBox(dlg.IntEd1, 10, 0, 255, st().MultiFirstBlock);
    HideField(dlg.STTitle2, dlg.IntEd2);
    dlg.STTitle3->setText(tr("データ（文字列）"));
    dlg.EdString->setText(st().LastDataText);
    if (dlg.exec() != kModalOk)
        return;
    st().MultiFirstBlock = uint8_t(dlg.IntEd1->value());
    st().LastDataText = dlg.EdString->text();
    const uint8_t first = st().MultiFirstBlock;
    // Two blocks always take 8 bytes of text, whatever TagBlockSize is, and no size check is made.
    const QByteArray bytes = blockBytes(st().LastDataText, 8);
    const uint8_t f = TwoBlockFlags(opt());
    run([=](TTComXDlg &c) { return c.ISO15693_Write2Blocks(first, bytes, f); }, true);
}

void CommandActions::MnLock2BlocksClick()
{
    uint8_t block = st().LastBlockNo;
    if (!AskBlockNo(host_.hostWindow(), block, EntryUse::Irreversible))
        return;
    st().LastBlockNo = block;
    // Lock2Blocks uses the same fixed flags as Write2Blocks; the override does not apply.
    const uint8_t f = TwoBlockFlags(opt());
    run([=](TTComXDlg &c) { return c.ISO15693_Lock2Blocks(block, f); }, true);
}

void CommandActions::Read1BlockSelect1Click()
{
    uint8_t block = st().LastBlockNo;
    if (!AskBlockNo(host_.hostWindow(), block))
        return;
    st().LastBlockNo = block;
    // Here the group flags are never overridden, and bit 0x04 is added to them.
    const uint8_t f = uint8_t(GroupFlags(opt(), FlagGroup::Read) | 0x04);
    run([=](TTComXDlg &c) { return c.ISO15693_ReadSingleBlock(block, f); }, false, false);
}

void CommandActions::Write1BlockSelect1Click()
{
    uint8_t block = 0;
    QByteArray bytes;
    if (!askSingleBlockText(block, bytes))
        return;
    const uint8_t f = uint8_t(GroupFlags(opt(), FlagGroup::Write) | 0x04);
    if (refuseWrite(opt().TagBlockSize, 3, f))
        return;
    run([=](TTComXDlg &c) { return c.ISO15693_WriteSingleBlock(block, bytes, f); }, false, false);
}

// ---------------------------------------------------------------- operating mode

void CommandActions::MnSetCmdModeClick(const QString &sender) { QuickModeSwitch(host_, sender); }

void CommandActions::MnGetModeClick()
{
    // The mode query bypasses run and the size checks: it sends directly when a module exists and
    // does nothing otherwise, with no reply wait here.
    if (TTComXDlg *c = comm())
        c->DousaModeSetN(0x00);
}

void CommandActions::MnGetS6700ModeClick()
{
    if (TTComXDlg *c = comm())
        c->DousaModeSetN(0x09);
}

// ---------------------------------------------------------------- wiring

void CommandActions::attach()
{
    // Every item is attached without needsModule, so each handler runs even before the module
    // exists.
    const auto on = [this](const char *name, std::function<void()> handler) { attachItem(name, std::move(handler)); };
    on("MnInventory1Slot1", [this] { MnInventoryClick(true); });
    on("MnInventory16Slots1", [this] { MnInventoryClick(false); });
    on("Inventory21", [this] { Inventory21Click(); });
    on("MnStayQuit", [this] { MnStayQuitClick(); });
    on("MnReadSingleBlock", [this] { MnReadSingleBlockClick(); });
    on("MnWriteSingleBlock", [this] { MnWriteSingleBlockClick(); });
    on("MnLockBlock", [this] { MnLockBlockClick(); });
    on("MnReadMultiBlock", [this] { MnReadMultiBlockClick(); });
    on("MnWriteMultiBlock", [this] { MnWriteMultiBlockClick(); });
    on("MnSelectTag", [this] { MnSelectTagClick(); });
    on("MnResetToReady", [this] { MnResetToReadyClick(); });
    on("MnWriteAFI", [this] { MnWriteAFIClick(); });
    on("MnLockAFI", [this] { MnLockAFIClick(); });
    on("MnWrietDSFID", [this] { MnWrietDSFIDClick(); });
    on("MNLockDSFID", [this] { MNLockDSFIDClick(); });
    on("MnGetSystemInfo", [this] { MnGetSystemInfoClick(); });
    on("MnGetMBlockSecSt", [this] { MnGetMBlockSecStClick(); });
    on("MnWrite2Blocks", [this] { MnWrite2BlocksClick(); });
    on("MnLock2Blocks", [this] { MnLock2BlocksClick(); });
    on("Read1BlockSelect1", [this] { Read1BlockSelect1Click(); });
    on("Write1BlockSelect1", [this] { Write1BlockSelect1Click(); });

    // The three toolbar mode buttons are one exclusive group of check buttons.
    QActionGroup *group = nullptr;
    // The group must exist before the buttons are attached below, because Attach tracks a group's
    // checked item only if the action already belongs to it when wired; missing buttons are
    // skipped, and one already in a group keeps that group.
    for (const char *name : {"TBtSetCmdMode", "TBtSetATRMD", "TBtSetTest1Mode"}) {
        QAction *a = host_.findAction(QLatin1String(name));
        if (!a)
            continue;
        a->setCheckable(true);
        if (!a->actionGroup()) {
            if (!group) {
                // Created only when some button needs it, and owned by this object.
                group = new QActionGroup(this);
                group->setExclusive(true);
            }
            group->addAction(a);
        }
    }
    // A refused press gives the check back to the button that had it.
    for (const char *name : {"TBtSetCmdMode", "TBtSetATRMD", "TBtSetTest1Mode"}) {
        // Each press passes its own item name to QuickModeSwitch.
        const QString sender = QLatin1String(name);
        on(name, [this, sender] { MnSetCmdModeClick(sender); });
    }
    // The menu items reach the same switch but are not put in the group.
    for (const char *name : {"MnAutoScan", "MnSetCmdMode", "Test11", "Test21", "Test31", "Test41", "Test51"}) {
        const QString sender = QLatin1String(name);
        on(name, [this, sender] { MnSetCmdModeClick(sender); });
    }
    // The pop-up items "コマンドモード", "オートスキャン" and "連続インベントリ" are
    // the main window's: they press the toolbar button, which lands here.
    on("MnGetMode", [this] { MnGetModeClick(); });
    on("MnGetS6700Mode", [this] { MnGetS6700ModeClick(); });
}

} // namespace kx9
