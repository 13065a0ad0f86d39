/*
 * Runs the reader's mode menu items: the operating mode, the S6700 control byte, the EAS values,
 * transmitter on/off, restart and the error-rate counters. The dialog actions read the current
 * bytes from the reader through the host's communication object, show them in a dialog from
 * mode_dialogs, and on OK keep the result in AppOptions and send it back. attach() binds each menu
 * item name to one of these handlers or to a single-bit switch described by a WordBit.
 */
#include "config/mode_actions.h"

#include "actions/action_host.h"
#include "actions/action_steps.h"
#include "commands/ttcomxdlg.h"
#include "config/config_actions.h"
#include "config/mode_dialogs.h"
#include "link/main_state.h"
#include "link/options.h"
#include "ui/input_dialogs.h"

#include <QAction>
#include <QMessageBox>

namespace kx9 {

// Reads the reader's current S6700 byte, rewrites its protocol, modulation and AM/FSK bits for the
// family through S6700ForTagFamily, keeps the result in the options and writes it with the second
// argument true. The result is whether the reader acknowledged. If there is no communication
// object or the read fails, one error line is logged and the options stay as they were.
bool SetTagGroupS6700(ActionHost &host, TagFamily family)
{
    TTComXDlg *c = host.comm();
    uint8_t conf = 0;
    if (!c || !c->RX_S6700ModeSet(conf)) {
        host.AppLog(QStringLiteral("Error: KX9GetTagMode"));
        return false;
    }
    AppOptions &o = host.appOptions();
    o.S6700Conf = S6700ForTagFamily(conf, family);
    c->S6700ModeSet(o.S6700Conf, true);
    return c->WaitAck();
}

ModeActions::ModeActions(ActionHost &host, ConfigActions *config, QObject *parent)
    : QObject(parent), ActionSteps(host), config_(config)
{
}


// ---------------------------------------------------------------- operating mode

void ModeActions::MnSetDousaClick()
{
    TTComXDlg *c = comm();
    AppOptions &o = host_.appOptions();
    WindowDisabledScope disabled(host_.hostWindow());
    uint8_t code = 0, mode2 = 0, flags = 0;
    if (!c->DousaModeSet_O(code, mode2, flags)) {
        message(tr("リーダーライターとの通信が出来ません、接続を確認してください"));
        return;
    }
    // The reader's values are stored before the dialog opens, so a cancel still leaves the options
    // holding what the reader reported.
    o.Cmdmode = code;
    o.SysMode = flags;
    // Cleared once the mode has been read here; MnRestartClick sets it again.
    host_.mainState().ModeRereadFlag = false;

    TDousaMode1Dlg dlg(host_.hostWindow());
    dlg.setEnabled(true);
    // With fVER121 set, the speed list also offers "38.4kbps".
    dlg.Show(o.PolingTime, code, flags, o.fVER121 != 0);
    if (dlg.exec() != kModalOk)
        return;
    o.Cmdmode = dlg.TakeCode();
    o.SysMode = dlg.TakeFlags();
    o.PolingTime = dlg.TakePollingTime();
    // Not waited for: a refusal shows up in the receiver's log.
    if ((c = comm()))
        c->DousaModeSet_N(dlg.storeInEeprom(), o.Cmdmode, mode2, o.SysMode, o.PolingTime);
    // Passes true only when the chosen code is 0x00, the "コマンドモード" item of ModeCodes.
    host_.ApplyCommandModeGating(o.Cmdmode == 0x00);
}

void ModeActions::MnSetMode2Click(bool storeInEeprom)
{
    TTComXDlg *c = comm();
    AppOptions &o = host_.appOptions();
    WindowDisabledScope disabled(host_.hostWindow());
    // A reader that does not answer leaves the byte the tool last knew.
    uint8_t conf = 0;
    // The S6700 dialog then opens with that byte whether or not the read succeeded.
    if (c->RX_S6700ModeSet(conf))
        o.S6700Conf = conf;
    TModeSet2Dlg dlg(host_.hostWindow());
    dlg.setEnabled(true);
    // The menu item presets the EEPROM box: false from "MnSetMode2", true from "MnModeSet3".
    dlg.Show(o.S6700Conf, storeInEeprom);
    if (dlg.exec() != kModalOk)
        return;
    o.S6700Conf = dlg.TakeS6700();
    if ((c = comm()))
        c->S6700ModeSet(o.S6700Conf, dlg.storeInEeprom());
}

void ModeActions::MnEnableEAS1Click()
{
    AppOptions &o = host_.appOptions();
    TSetEAS1Dlg dlg(host_.hostWindow());
    dlg.Show(o.EAS_ON_VALUE, o.EAS_OFF_VALUE);
    if (dlg.exec() != kModalOk)
        return;
    // Both values are kept in the options, but only the ON value is sent to the reader below.
    o.EAS_ON_VALUE = dlg.TakeOnValue();
    o.EAS_OFF_VALUE = dlg.TakeOffValue();
    TTComXDlg *c = comm();
    if (!c)
        return;
    // Held for the whole exchange: the AFI write, the mode read and the mode write.
    QuietScope quiet(host_);
    c->AFI_RDWR_CMD_TX(o.EAS_ON_VALUE);
    if (!c->WaitAck())
        return;
    uint8_t code = 0, mode2 = 0, flags = 0;
    if (!c->DousaModeSet_O(code, mode2, flags))
        return;
    o.SysMode = flags;
    // Keeps the mode2 byte and flags just read, switches to code 0x24 ("EASモード１" in ModeCodes)
    // with the first argument true, and uses the stored polling time.
    c->DousaModeSet_N(true, 0x24, mode2, o.SysMode, o.PolingTime);
    c->WaitAck();
}

void ModeActions::MnTxONClick(uint8_t onOff)
{
    // Called with 1 from "MnTxON", 0 from "MnTXOFF" and 2 from "MnTXOFFON1".
    comm()->TXON_OFF_CMD(onOff);
}

void ModeActions::MnRestartClick()
{
    // Set before the restart is sent, so the flag is raised even if the command is not answered.
    host_.mainState().ModeRereadFlag = true;
    QuietScope quiet(host_);
    comm()->RESTART_CMD();
}

void ModeActions::MnGetErrRateClick()
{
    uint32_t s = 0, f = 0;
    // A failed read logs nothing; a successful one logs, for example, "成功率: 0.75[3, 1]" for 3
    // successes and 1 failure.
    if (!comm()->ERR_RATE_CMD_RX(s, f))
        return;
    host_.AppLog(SuccessRateText(s, f));
}

void ModeActions::MnClearErrRateClick()
{
    comm()->ERR_RATE_CMD_TX();
}

// ---------------------------------------------------------------- wiring

void ModeActions::attach()
{
    // Every item below is registered through attachItem with the same third argument, true.
    const auto on = [this](const char *name, std::function<void()> handler) { attachItem(name, std::move(handler), true); };
    on("MnSetDousa", [this] { MnSetDousaClick(); });
    on("MnSetMode2", [this] { MnSetMode2Click(false); });
    on("MnModeSet3", [this] { MnSetMode2Click(true); });
    on("MnEnableEAS1", [this] { MnEnableEAS1Click(); });
    on("MnTxON", [this] { MnTxONClick(1); });
    on("MnTXOFF", [this] { MnTxONClick(0); });
    on("MnTXOFFON1", [this] { MnTxONClick(2); });
    on("MnRestart", [this] { MnRestartClick(); });
    on("MnGetErrRate", [this] { MnGetErrRateClick(); });
    on("MnClearErrRate", [this] { MnClearErrRateClick(); });

    on("MnSetAFI", [this] { MnSetAFIClick(); });
    on("MnSetRWIDNUM", [this] { MnSetRWIDNUMClick(); });
    on("MnSetRetry", [this] { MnSetRetryClick(); });
    on("MnSetUserCode", [this] { MnSetUserCodeClick(); });
    on("MnSetMemSW", [this] { MnSetMemSWClick(); });
    on("MnSetWaitTimer", [this] { MnSetWaitTimerClick(); });
    // The two AFI items act on the same bit.
    const WordBit afi{4, true, 1}, buzzer{20, false, 4}, noRead{4, false, 4};
    on("MnAFIOff", [this, afi] { switchBit(afi, false); });
    on("MnAFIOn", [this, afi] { switchBit(afi, true); });
    on("MnInventoryAFI_OFF", [this, afi] { switchBit(afi, false); });
    on("MnInventoryAFI_ON", [this, afi] { switchBit(afi, true); });
    on("MnSetBuz_1", [this, buzzer] { switchBit(buzzer, false); });
    on("MnSetBuz_2", [this, buzzer] { switchBit(buzzer, true); });
    on("MnNoReadCmd_OFF", [this, noRead] { switchBit(noRead, false); });
    on("MnNoReadCmd_ON", [this, noRead] { switchBit(noRead, true); });
    // false selects the normal item and true the fast one; likewise at 259, false gives 5 kHz and
    // true 2 kHz.
    on("MnAntiNormal", [this] { MnAntiNormalClick(false); });
    on("MnAntiFast", [this] { MnAntiNormalClick(true); });
    on("MnBuzFreq5KHz", [this] { MnBuzFreq5KHzClick(false); });
    on("MnBuzFreq2KHz", [this] { MnBuzFreq5KHzClick(true); });
    on("MnEEPROM1", [this] { MnEEPROM1Click(); });
    on("EEPROM21", [this] { EEPROM21Click(); });
    on("MnReadEEPROM2", [this] { MnReadEEPROM2Click(); });
    on("MnSetEEPROM2", [this] { MnSetEEPROM2Click(); });
}

} // namespace kx9
