#include "config/reader_param_actions.h"

#include "actions/action_host.h"
#include "actions/action_util.h"
#include "actions/attach_once.h"
#include "actions/mode_switch.h"
#include "commands/ttcomxdlg.h"
#include "config/eeprom2_dialog.h"
#include "config/mode_actions.h"
#include "config/param_io.h"
#include "config/rw_param_dialog.h"
#include "link/event_wait.h"
#include "link/options.h"
#include "ui/input_dialogs.h"
#include "ui/rf_loop_page.h"

#include <QLabel>
#include <QTabWidget>

namespace kx9 {

namespace {
constexpr int kRestartPauseMs = 200;
} // namespace

ReaderParamActions::ReaderParamActions(ActionHost &host, QObject *parent) : QObject(parent), ActionSteps(host) {}

// ---------------------------------------------------------------- R/W parameter dialog

void ReaderParamActions::MnSetPara3Click()
{
    bool r = false;
    {
        QuietScope busy(host_);
        r = rwParamSequence();
    }
    host_.AppLog(r ? QStringLiteral("SET EEPROM : OK") : QStringLiteral("SET EEPROM : NG"));
}

bool ReaderParamActions::rwParamSequence()
{
    TTComXDlg *c = comm();
    uint8_t code = 0, mode2 = 0, flags = 0;
    if (!c->DousaModeSet_O(code, mode2, flags)) {
        message(tr("リーダーライターとの通信が出来ません、接続を確認してください"));
        return false;
    }
    if (code != 0x00) {
        message(tr("コマンドモードに変更してから、再実行してください"));
        return true;   // nothing failed: the query itself was answered
    }
    const bool rom121 = c->RomVersionCompare(121) >= 0;
    ParamArea1 a1{};
    ParamArea2 a2{};
    QByteArray words;
    if (!c->EEPROM_RDWR_CMD_RX(1, kArea1Words, words) || !PutAreaWords(a1, 1, words))
        return false;
    if (rom121 && (!c->EEPROM_RDWR_CMD2_RX(4, 1, words) || !PutAreaWords(a2, 4, words)))
        return false;

    TParamSet3Dlg dlg(rom121, host_.hostWindow());
    dlg.setEnabled(true);   // its owner is disabled, the dialog is the operator's
    dlg.ShowParams(a1, a2);
    connect(&dlg, &TParamSet3Dlg::panelCtrlClicked, this, [this, rom121] {
        // A second click while the export still waits for the reader is ignored.
        if (comm() && ActiveWaits() == 0)
            ExportReaderSettings(host_, rom121, exportFolder);
    });
    if (dlg.exec() != kModalOk)
        return true;
    dlg.TakeParams(a1, a2);
    if (!(c = comm()))
        return false;

    bool written = WriteArea1Words(*c, a1, 1, kArea1Words);
    if (written && rom121)
        written = WriteArea2Words(*c, a2, 4, 1);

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

void ReaderParamActions::antennaDialog(AntennaUse use)
{
    QuietScope busy(host_);
    TTComXDlg *c = comm();
    ParamArea1 area{};
    const QVector<int> words = AntennaUseWords(use);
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
    connect(&dlg, &TSetAnt1Rom1Dlg::cascadeRequested, this, [this, &dlg] { BtSetCascadeClick(&dlg); });
    if (dlg.exec() != kModalOk)
        return;
    dlg.TakeWords(area);
    for (int w : words) {
        if (!(c = comm()) || !WriteArea1Words(*c, area, w, 1))
            return;   // the words already written stay written
    }
}

void ReaderParamActions::BtSetCascadeClick(QWidget *over)
{
    // Clicked inside the antenna dialog: never under one of its own waits.
    TTComXDlg *c = comm();
    if (!c || ActiveWaits() != 0)
        return;
    QuietScope busy(host_);
    ParamArea2 area{};
    QByteArray bytes;
    if (!c->EEPROM_RDWR_CMD2_RX(1, 3, bytes) || !PutAreaWords(area, 1, bytes))
        return;
    ParamDialogContext ctx;
    ctx.options = &host_.appOptions();
    TSetEEPROM2Dlg dlg(ctx, over);
    // Only the antenna outputs: the other pages show the form as it is made
    // and are neither filled nor read back.
    for (const QString &title : {RfLoopPage::title(), QStringLiteral("MemSw7"), QStringLiteral("MemSw8")})
        for (int i = 0; i < dlg.PageControl1->count(); ++i)
            if (dlg.PageControl1->tabText(i) == title)
                dlg.PageControl1->setTabVisible(i, false);
    if (QWidget *wait = dlg.control(QStringLiteral("EdChgWaitTime"))) {
        wait->setVisible(false);
        for (QLabel *l : wait->parentWidget()->findChildren<QLabel *>())
            if (l->buddy() == wait || l->text() == QLatin1String("ms"))
                l->setVisible(false);
    }
    ParamValues v;
    for (int k = 0; k < 4; ++k) {
        v.insert(QStringLiteral("EdANT%1_SELNUM").arg(2 * k + 1), area[2 + k] & 0x0F);
        v.insert(QStringLiteral("EdANT%1_SELNUM").arg(2 * k + 2), area[2 + k] >> 4);
    }
    dlg.setValues(v);
    if (dlg.exec() != kModalOk)
        return;
    const ParamValues got = dlg.values();
    for (int k = 0; k < 4; ++k) {
        const int odd = got.value(QStringLiteral("EdANT%1_SELNUM").arg(2 * k + 1)) & 0x0F;
        const int even = got.value(QStringLiteral("EdANT%1_SELNUM").arg(2 * k + 2)) & 0x0F;
        area[2 + k] = uint8_t(odd | (even << 4));
    }
    if ((c = comm()))
        WriteArea2Words(*c, area, 1, 3);
}

void ReaderParamActions::attach()
{
    attachItem("MnSetPara3", [this] { MnSetPara3Click(); }, true);
    attachItem("MnKX9P80C1", [this] { antennaDialog(AntennaUse::KX9P80C); }, true);
    attachItem("MnSelAnt2", [this] { antennaDialog(AntennaUse::SwitchBoard); }, true);
    attachItem("MnSetIO1", [this] { antennaDialog(AntennaUse::IoPorts); }, true);
}

void AttachReaderParamActions(ActionHost &host) { AttachOnce<ReaderParamActions>(host, QStringLiteral("ReaderParamActions")); }

} // namespace kx9
