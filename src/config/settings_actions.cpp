/*
 * Binds the main window's menu items to handlers that query the reader through comm(), usually
 * open a modal form with what was read, and send what the operator chose. comm() is fetched again
 * after each modal dialog, and nothing is sent if it then returns null. One SettingsActions lives
 * per host window as its direct child named SettingsActions, and AttachSettingsActions looks it up
 * before creating another. The parameter and antenna handlers read area words, edit them in place
 * and write the same words back, so bits that no control touches keep the values read.
 */
#include "config/settings_actions.h"

#include "actions/action_host.h"
#include "actions/action_util.h"
#include "commands/ttcomxdlg.h"
#include "actions/action_steps.h"
#include "actions/mode_switch.h"
#include "config/eeprom2_dialog.h"
#include "config/environment_dialog.h"
#include "config/mode_actions.h"
#include "config/param_io.h"
#include "config/peripheral_dialogs.h"
#include "config/rw_param_dialog.h"
#include "link/main_state.h"
#include "link/event_wait.h"
#include "link/options.h"
#include "link/tag_list.h"
#include "link/text_codec.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>

namespace kx9 {

namespace {

constexpr int kRestartPauseMs = 200;

} // namespace

SettingsActions::SettingsActions(ActionHost &host, QObject *parent) : QObject(parent), ActionSteps(host) {}


// An objectName the host does not know is ignored.
void SettingsActions::setItemVisible(const char *name, bool visible)
{
    if (QAction *a = host_.findAction(QLatin1String(name)))
        a->setVisible(visible);
}

// ---------------------------------------------------------------- R/W parameter dialog

void SettingsActions::MnSetPara3Click()
{
    // The scope ends before the log line, so only the sequence itself, dialog included, runs under
    // it.
    bool r = false;
    {
        QuietScope busy(host_);
        r = rwParamSequence();
    }
    host_.AppLog(r ? QStringLiteral("SET EEPROM : OK") : QStringLiteral("SET EEPROM : NG"));
}

bool SettingsActions::rwParamSequence()
{
    TTComXDlg *c = comm();
    uint8_t code = 0, mode2 = 0, flags = 0;
    // There are three outcomes: no answer is NG, an answer outside command mode is OK with nothing
    // written, and command mode (0x00) goes on to the read.
    if (!c->DousaModeSet_O(code, mode2, flags)) {
        message(QStringLiteral("リーダーライターとの通信が出来ません、接続を確認してください"));
        return false;
    }
    if (code != 0x00) {
        message(QStringLiteral("コマンドモードに変更してから、再実行してください"));
        return true;   // nothing failed: the query itself was answered
    }
    // A non-negative compare means ROM 1.21 or later; this one flag decides the area-2 read, the
    // area-2 write and the dialog's extra controls.
    const bool rom121 = c->RomVersionCompare(121) >= 0;
    ParamArea1 a1{};
    ParamArea2 a2{};
    QByteArray words;
    // If either read fails, the sequence ends as NG before the dialog opens.
    if (!c->EEPROM_RDWR_CMD_RX(1, kArea1Words, words) || !PutAreaWords(a1, 1, words))
        return false;
    if (rom121 && (!c->EEPROM_RDWR_CMD2_RX(4, 1, words) || !PutAreaWords(a2, 4, words)))
        return false;

    TParamSet3Dlg dlg(rom121, host_.hostWindow());
    dlg.setEnabled(true);   // its owner is disabled, the dialog is the operator's
    dlg.ShowParams(a1, a2);
    // The lambda reads exportFolder at click time, so a change made while the dialog is open is
    // used.
    connect(&dlg, &TParamSet3Dlg::panelCtrlClicked, this, [this, rom121] {
        // A second click while the export still waits for the reader is ignored.
        TTComXDlg *m = comm();
        if (m && !m->InWait())
            ExportReaderSettings(host_, rom121, exportFolder);
    });
    // Cancelling writes nothing and still logs OK.
    if (dlg.exec() != kModalOk)
        return true;
    dlg.TakeParams(a1, a2);
    if (!(c = comm()))
        return false;

    // Area 2 is written only after area 1 succeeded; a failure in either leaves written false, but
    // the sequence still goes on to the restart.
    bool written = WriteArea1Words(*c, a1, 1, kArea1Words);
    if (written && rom121)
        written = WriteArea2Words(*c, a2, 4, 1);

    // The tool's block size follows the family even when the write was refused: 8 for Fujitsu and
    // 4 otherwise, the same values RGTagSelClick puts in the box.
    if (dlg.selectTag()) {
        const TagFamily family = dlg.family();
        host_.appOptions().TagBlockSize = family == TagFamily::Fujitsu ? 8 : 4;
        SetTagGroupS6700(host_, family);
    }
    // The restart runs whatever the writes got back: the reader takes what it stored.
    if (!(c = comm()))
        return false;
    c->RESTART_CMD();
    // The receiver keeps running meanwhile, so the restart's own ACK is
    // routed before the next query goes out.
    PauseEvents(kRestartPauseMs);
    if (!(c = comm()))
        return false;
    ModeReading mode;
    const bool r = c->DousaModeSet_O(mode.code, mode.mode2, mode.flags);
    // Code 0x00 means the reader came back in command mode; in that case the menus are left as
    // they are.
    if (r && mode.code != 0x00) {
        host_.ApplyMenuProfile();
        // The pop-up mode items "オートスキャン" and "連続インベントリ"; other
        // modes send nothing. The query just made stands for the one a first
        // switch after start-up would make.
        if (mode.code == 0x01 || mode.code == 0x50)
            PressModeButton(host_, QLatin1String(mode.code == 0x01 ? "TBtSetATRMD" : "TBtSetTest1Mode"), &mode);
    }
    // A refused write is a failure even when the reader answers after its restart.
    return r && written;
}

// ---------------------------------------------------------------- antenna and I/O port dialog

void SettingsActions::antennaDialog(AntennaUse use)
{
    // The scope spans the reads, the dialog, the cascade editor opened from it and the writes.
    QuietScope busy(host_);
    TTComXDlg *c = comm();
    ParamArea1 area{};
    const QVector<int> words = AntennaUseWords(use);
    // Each word is read on its own into its own index of area; the first failure ends the handler
    // with nothing shown.
    for (int w : words) {
        QByteArray bytes;
        const bool read = c->EEPROM_RDWR_CMD_RX(uint8_t(w), 1, bytes) && PutAreaWords(area, w, bytes);
        // The switch words are checked once more, as the switches do; the
        // port-function word stands on its own read.
        const bool checked = w == 16 || c->WaitAck();
        if (!read || !checked)
            return;
    }
    TSetAnt1Rom1Dlg dlg(use, host_.hostWindow());
    dlg.setEnabled(true);
    dlg.ShowWords(area);
    // The lambda holds the stack dialog by reference; it fires only from inside exec(), while dlg
    // still exists.
    connect(&dlg, &TSetAnt1Rom1Dlg::cascadeRequested, this, [this, &dlg] { BtSetCascadeClick(&dlg); });
    if (dlg.exec() != kModalOk)
        return;
    dlg.TakeWords(area);
    // Written one word at a time, in the order they were read.
    for (int w : words) {
        if (!(c = comm()) || !WriteArea1Words(*c, area, w, 1))
            return;   // the words already written stay written
    }
}

void SettingsActions::BtSetCascadeClick(QWidget *over)
{
    // Returns at once while the module is inside a wait, so the editor never starts a read on top
    // of one.
    TTComXDlg *c = comm();
    if (!c || c->InWait())
        return;
    QuietScope busy(host_);
    ParamArea2 area{};
    QByteArray bytes;
    // Reads words 1 to 3 of area 2; bytes 2 to 5 hold the eight antenna selectors.
    if (!c->EEPROM_RDWR_CMD2_RX(1, 3, bytes) || !PutAreaWords(area, 1, bytes))
        return;
    ParamDialogContext ctx;
    ctx.options = &host_.appOptions();
    TSetEEPROM2Dlg dlg(ctx, over);
    // Only the antenna outputs: the other pages show the form as it is made
    // and are neither filled nor read back.
    for (const QString &title : {QStringLiteral("RFLOOPモード"), QStringLiteral("MemSw7"), QStringLiteral("MemSw8")})
        for (int i = 0; i < dlg.PageControl1->count(); ++i)
            if (dlg.PageControl1->tabText(i) == title)
                dlg.PageControl1->setTabVisible(i, false);
    // The wait-time box and its labels are hidden by hand; any label reading ms under the same
    // parent is hidden too, and a form without the box skips this.
    if (QWidget *wait = dlg.control(QStringLiteral("EdChgWaitTime"))) {
        wait->setVisible(false);
        for (QLabel *l : wait->parentWidget()->findChildren<QLabel *>())
            if (l->buddy() == wait || l->text() == QLatin1String("ms"))
                l->setVisible(false);
    }
    ParamValues v;
    // Each byte holds two 4-bit selectors, with the odd-numbered output in the low nibble: 0x31
    // shows EdANT1_SELNUM as 1 and EdANT2_SELNUM as 3.
    for (int k = 0; k < 4; ++k) {
        v.insert(QStringLiteral("EdANT%1_SELNUM").arg(2 * k + 1), area[2 + k] & 0x0F);
        v.insert(QStringLiteral("EdANT%1_SELNUM").arg(2 * k + 2), area[2 + k] >> 4);
    }
    dlg.setValues(v);
    if (dlg.exec() != kModalOk)
        return;
    const ParamValues got = dlg.values();
    // Values are cut to 4 bits on the way back, so an entered 17 is stored as 1, while 1 and 3
    // rebuild 0x31.
    for (int k = 0; k < 4; ++k) {
        const int odd = got.value(QStringLiteral("EdANT%1_SELNUM").arg(2 * k + 1)) & 0x0F;
        const int even = got.value(QStringLiteral("EdANT%1_SELNUM").arg(2 * k + 2)) & 0x0F;
        area[2 + k] = uint8_t(odd | (even << 4));
    }
    // Bytes 0 and 1 go back as they were read.
    if ((c = comm()))
        WriteArea2Words(*c, area, 1, 3);
}

// ---------------------------------------------------------------- peripherals

void SettingsActions::MnSetBuz1Click(bool askNumber)
{
    // MnSetBuz1 sends sound 0 without asking; MnSetBuz2 asks for a number from 0 to 8, and
    // cancelling sends nothing.
    int sound = 0;
    if (askNumber && !AskNumber(host_.hostWindow(), QStringLiteral("ブザーＮＯの設定"),
                                QStringLiteral("ＮＯを入力してください"), 10, 0, 8, sound))
        return;
    if (TTComXDlg *c = comm())
        c->Buzzer_Command(uint8_t(sound));
}

void SettingsActions::MnLED1Click()
{
    TLEDContDlg dlg(host_.hostWindow());
    if (dlg.exec() != kModalOk)
        return;
    // dlg.time() & 0xFF turns 300 into 44; led is 0 or 1 and the mode is 0 to 2.
    if (TTComXDlg *c = comm())
        c->SET_LEDCONT(uint8_t(dlg.led()), uint8_t(dlg.controlMode()), uint8_t(dlg.time() & 0xFF));
}

void SettingsActions::MnGetRomVerClick() { comm()->RomVersionQuery(); }

void SettingsActions::MnIOPORT1InClick() { comm()->Port_Read_Command(); }

void SettingsActions::MnIOPORT2InClick()
{
    // Reuses the two-number form: both boxes are hex 0 to FF and the text field is hidden; the
    // first box is the port and the second its value.
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    dlg.setWindowTitle(QStringLiteral("汎用ポートの設定"));
    dlg.STTitle1->setText(QStringLiteral("ポートの指示(HEX)"));
    SetBox(dlg.IntEd1, 16, 0, 0xFF, 0);
    dlg.STTitle2->setText(QStringLiteral("ポートの設定値(HEX)"));
    SetBox(dlg.IntEd2, 16, 0, 0xFF, 0);
    HideField(dlg.STTitle3, dlg.EdString);
    if (dlg.exec() != kModalOk)
        return;
    if (TTComXDlg *c = comm())
        c->Port_Write_Command(uint8_t(dlg.IntEd1->value()), uint8_t(dlg.IntEd2->value()));
}

void SettingsActions::MnGetPWModeClick() { comm()->POWERDOWN_CMD_O(); }

void SettingsActions::MnSimpleReadClick()
{
    TTComXDlg *c = comm();
    c->Simple_Read_Command();
    // Getting no reply of any kind logs the same error as an unknown frame kind.
    if (!c->WaitAnyReply()) {
        host_.AppLog(QStringLiteral("コマンドエラー"));
        return;
    }
    // A copy: the reassembly buffer is the receiver's.
    const QByteArray frame = c->RxFrame().bytes();
    const FrameView f(frame);
    const QByteArray data = f.dataBytes();   // what LEN announced and what arrived
    const auto text = [](const QByteArray &bytes) {
        QByteArray b = bytes;
        // Every zero byte is dropped, not only trailing ones: A, zero, B logs AB.
        b.replace(char(0), QByteArray());   // a zero byte adds nothing
        return DecodeCp932(b);
    };
    // '1' logs only the NAK, 'D' logs the data as text, and 'd' splits the data into a UID and the
    // text after it.
    switch (f.kind()) {
    case '1':
        host_.AppLog(QStringLiteral("NAK 受信"));
        break;
    case 'D':
        host_.AppLog(QStringLiteral("D_command 受信"));
        host_.AppLog(text(data));
        break;
    case 'd': {
        host_.AppLog(QStringLiteral("d_command 受信"));
        // The UID most significant byte first; a report shorter than a UID
        // shows the bytes it has, never bytes it did not bring.
        host_.AppLog(UidText(data.left(8)));
        // With 10 data bytes, the UID takes 8 and the text 2; with 5, all five go to the UID and
        // the text line is empty.
        host_.AppLog(text(data.mid(8)));
        break;
    }
    default:
        host_.AppLog(QStringLiteral("コマンドエラー"));
        break;
    }
}

void SettingsActions::MnSelAntenaClick()
{
    TTComXDlg *c = comm();
    uint8_t antenna = 0;
    // The current antenna is read first and offered as the default; an unanswered query ends the
    // handler.
    if (!c->SELANTENA_CMD_O(antenna))
        return;   // the wait has said why
    int chosen = antenna;
    // The box accepts 0 to 63, and the value goes out as one byte.
    if (!AskNumber(host_.hostWindow(), QStringLiteral("アンテナの選択[0-7]"),
                   QStringLiteral("アンテナの番号（アンテナ 1-->0）"), 10, 0, 63, chosen))
        return;
    if (!(c = comm()))
        return;
    c->SELANTENA_CMD_N(uint8_t(chosen));
    c->WaitAck();
}

void SettingsActions::MnReadRAM1Click()
{
    // The address box is hex 0 to FFFF and the length is 1 to 4 bytes; the middle field is hidden.
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setWindowTitle(QStringLiteral("ＲＡＭデータの取得"));
    dlg.STTitle1->setText(QStringLiteral("アドレス(HEX)"));
    SetBox(dlg.IntEd1, 16, 0, 0xFFFF, 0);
    HideField(dlg.STTitle2, dlg.IntEd2);
    dlg.STTitle3->setText(QStringLiteral("データ長"));
    SetBox(dlg.IntEd3, 10, 1, 4, 1);
    if (dlg.exec() != kModalOk)
        return;
    if (TTComXDlg *c = comm())
        c->RAM_Read_Command(uint16_t(dlg.IntEd1->value()), uint8_t(dlg.IntEd3->value()));
}

void SettingsActions::MnWriteRAM1Click()
{
    TInp3Data1Dlg dlg(host_.hostWindow());
    dlg.setWindowTitle(QStringLiteral("ＲＡＭデータの設定(HEX)"));
    dlg.STTitle1->setText(QStringLiteral("アドレス（HEX）"));
    dlg.STTitle2->setText(QStringLiteral("書き込むデータ(HEX)"));
    // Both take full 32-bit values.
    IntEdit *address = dlg.IntEd1;
    IntEdit *value = dlg.IntEd2;
    for (IntEdit *b : {address, value}) {
        b->setRadix(16);
        b->setRange(0, IntEdit::kUnsignedMax);
        b->setValue(0);
    }
    dlg.STTitle3->setText(QStringLiteral("データ長"));
    SetBox(dlg.IntEd3, 10, 1, 4, 1);
    if (dlg.exec() != kModalOk)
        return;
    const int n = dlg.IntEd3->value();
    // The command sends the n most significant bytes of what it is given, so
    // the n low-order bytes of the value go first in line.
    const uint32_t shifted = n >= 4 ? uint32_t(value->value()) : uint32_t(value->value()) << (8 * (4 - n));
    // The address box allows 32 bits, but only the low 16 are sent: 0x12345 addresses 0x2345.
    if (TTComXDlg *c = comm())
        c->RAM_Write_Command(uint16_t(address->value() & 0xFFFF), uint8_t(n), shifted);
}

void SettingsActions::MnPolWrite1Click()
{
    AppOptions &o = host_.appOptions();
    MainState &st = host_.mainState();
    TInp3Data2Dlg dlg(false, host_.hostWindow());
    dlg.setWindowTitle(QStringLiteral("設定値の入力"));
    dlg.STTitle1->setText(QStringLiteral("ブロックＮＯ"));
    // The block number and text start from the values of the last poll write and are stored back
    // before sending.
    SetBox(dlg.IntEd1, 10, 0, 255, st.MultiFirstBlock);
    dlg.STTitle2->setText(QStringLiteral("ポーリング時間(*10ms)"));
    SetBox(dlg.IntEd2, 10, 0, 255, 500);   // the box's range makes it 255
    dlg.STTitle3->setText(QStringLiteral("データ（文字列）"));
    dlg.EdString->setText(st.LastDataText);
    if (dlg.exec() != kModalOk)
        return;
    st.MultiFirstBlock = uint8_t(dlg.IntEd1->value());
    st.LastDataText = dlg.EdString->text();
    // n is the CP932 byte length of the text capped at TagWriteNum, with a negative option
    // counting as 0: "ABCDE" with TagWriteNum 4 gives 4.
    const int n = std::min<int>(int(EncodeCp932(st.LastDataText).size()), std::max(0, o.TagWriteNum));
    const QByteArray data = TextToBlockBytes(st.LastDataText, n);
    // Bit 4 comes from WriteOptionFlag's low bit and bits 0–1 from WriteUidFlag: 1 and 2 give
    // 0x12.
    const uint8_t flags = uint8_t((o.WriteOptionFlag & 1) * 0x10 + (o.WriteUidFlag & 3));
    if (TTComXDlg *c = comm())
        c->PolWrite(st.MultiFirstBlock, data, flags, o.SysMode, uint16_t(dlg.IntEd2->value()));
}

void SettingsActions::MnSelRyClick()
{
    TTComXDlg *c = comm();
    const uint8_t port = c->Port_Read_Command();   // 0 when it was not answered
    TRYSelDlg dlg(host_.hostWindow());
    // Only the low 3 bits of the port pick the preselected antenna, so a port value of 0x0D shows
    // index 5.
    dlg.setAntenna(port & 7);
    if (dlg.exec() != kModalOk)
        return;
    // The choice goes to port 0x07 as an index from 0 to 7.
    if ((c = comm()))
        c->Port_Write_Command(0x07, uint8_t(dlg.antenna()));
}

// ---------------------------------------------------------------- environment

void SettingsActions::applyGridColumns(const AppOptions &o)
{
    // With no host window or no StringGrid1, everything is left as it is.
    QWidget *w = host_.hostWindow();
    auto *grid = w ? w->findChild<QTableWidget *>(QStringLiteral("StringGrid1")) : nullptr;
    if (!grid)
        return;
    const bool inOut = o.fUseInOutFormat != 0;
    // Without the in/out format there are four columns, so switching the format off drops the
    // fifth column.
    grid->setColumnCount(inOut ? 5 : 4);
    if (inOut) {
        // The grid's own heading writer keeps the heading style.
        if (auto *view = dynamic_cast<TagListView *>(grid))
            view->setCell(0, 4, o.InOutTitle);
        else
            grid->setHorizontalHeaderItem(4, new QTableWidgetItem(o.InOutTitle));
    }
    grid->viewport()->update();
}

void SettingsActions::MnConfig1Click()
{
    AppOptions &o = host_.appOptions();
    TTComXDlg *c = comm();
    ModuleSettings m;
    // Without a module the dialog shows ModuleSettings defaults; this item is attached without
    // needing a module.
    if (c) {
        m.fDispRecInfo = c->LogRx();
        m.fDispTxInfo = c->LogTx();
        m.fWrDebug1 = c->comDebug().fWrDebug1;
        m.fDispCont1 = c->comDebug().fDispCont1;
        m.IDNo = c->comDebug().IDNo;
    }
    TConfig1Dlg dlg(host_.hostWindow());
    dlg.ShowOptions(o, m);
    if (dlg.exec() != kModalOk)
        return;

    dlg.TakeModuleAndFlags(o, m);
    // The module settings are applied only to a module that is present after the dialog closes.
    if ((c = comm())) {
        // The live switches and the ComDebug values saved at close alike.
        c->setLogRx(m.fDispRecInfo);
        c->setLogTx(m.fDispTxInfo);
        c->comDebug().fDispRecInfo = m.fDispRecInfo;
        c->comDebug().fDispTxInfo = m.fDispTxInfo;
        c->comDebug().fWrDebug1 = m.fWrDebug1;
        c->comDebug().fDispCont1 = m.fDispCont1;
    }
    dlg.TakeRomVersion(o);
    // MnSetSpeed and MnSetAnci follow the ROM 1.21 flag.
    setItemVisible("MnSetSpeed", o.fVER121 != 0);
    setItemVisible("MnSetAnci", o.fVER121 != 0);
    dlg.TakeGateCommands(o);
    setItemVisible("MnGateCmd", o.fGateCmd != 0);
    // W301 needs both the gate commands and fW30.
    setItemVisible("W301", o.fGateCmd != 0 && o.fW30 != 0);
    dlg.TakeRequestOptions(o, m);
    // The reader ID taken from the request options is set on the module.
    if ((c = comm()))
        c->SetReaderId(m.IDNo);
    applyGridColumns(o);
    dlg.TakeExtendedMenus(o);
    // "アンチコリジョン設定" ends up following this row, whatever the ROM row set.
    for (const char *name : {"MnInventoryAFI1", "MnSetBuz", "MnNoReadCmd", "MnSetRetry", "MnRDLoop1", "MnSetAnci",
                             "MnSetAFI", "MnAFI1", "MnSetRWIDNUM"})
        setItemVisible(name, o.fDispEXTSet1 != 0);
    dlg.TakeSwitches(o);
    dlg.TakeProgFlags(o);
}

// ---------------------------------------------------------------- wiring

void SettingsActions::attach()
{
    // needsModule defaults to true; only MnConfig1 passes false.
    const auto on = [this](const char *name, std::function<void()> handler, bool needsModule = true) {
        attachItem(name, std::move(handler), needsModule);
    };
    on("MnSetPara3", [this] { MnSetPara3Click(); });
    on("MnKX9P80C1", [this] { antennaDialog(AntennaUse::KX9P80C); });
    on("MnSelAnt2", [this] { antennaDialog(AntennaUse::SwitchBoard); });
    on("MnSetIO1", [this] { antennaDialog(AntennaUse::IoPorts); });
    on("MnSetBuz1", [this] { MnSetBuz1Click(false); });
    on("MnSetBuz2", [this] { MnSetBuz1Click(true); });
    on("MnLED1", [this] { MnLED1Click(); });
    on("MnGetRomVer", [this] { MnGetRomVerClick(); });
    on("MnIOPORT1In", [this] { MnIOPORT1InClick(); });
    on("MnIOPORT2In", [this] { MnIOPORT2InClick(); });
    on("MnGetPWMode", [this] { MnGetPWModeClick(); });
    on("MnSimpleRead", [this] { MnSimpleReadClick(); });
    on("MnSelAntena", [this] { MnSelAntenaClick(); });
    on("MnReadRAM1", [this] { MnReadRAM1Click(); });
    on("MnWriteRAM1", [this] { MnWriteRAM1Click(); });
    on("MnPolWrite1", [this] { MnPolWrite1Click(); });
    on("MnSelRy", [this] { MnSelRyClick(); });
    on("MnConfig1", [this] { MnConfig1Click(); }, false);
}

void AttachSettingsActions(ActionHost &host)
{
    // A second call finds the existing child and returns.
    if (FindSettingsActions(host))
        return;
    // Parented to the host window, which owns and deletes it; with no host window it has no
    // parent, and FindSettingsActions cannot find it.
    auto *actions = new SettingsActions(host, host.hostWindow());
    actions->setObjectName(QStringLiteral("SettingsActions"));
    actions->attach();
}

SettingsActions *FindSettingsActions(ActionHost &host)
{
    QWidget *w = host.hostWindow();
    // Only direct children are searched, so an object of the same name deeper in the window is not
    // returned.
    return w ? w->findChild<SettingsActions *>(QStringLiteral("SettingsActions"), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace kx9
