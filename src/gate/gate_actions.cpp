/*
 * Wires the gate menu items to handlers that query the gate through the current comm module, show
 * a dialog with the reply and, when the operator confirms, write the edited values back, logging
 * OK, NG or Error for each step. A GateActions object is attached to the host once. Each item runs
 * only while the host has a comm module, and it makes sure that module is watched before the
 * handler runs. Count reports pushed by the module reach GateCountMessage. It hands them to the
 * open W20 or W30 count dialog through the QPointer marks that countDialog sets while that dialog
 * runs, and otherwise writes them to the application log.
 */
#include "gate/gate_actions.h"

#include "actions/action_gate.h"
#include "actions/action_host.h"
#include "actions/attach_once.h"
#include "commands/ttcomxdlg.h"
#include "gate/count_dialogs.h"
#include "gate/gate_dialogs.h"
#include "link/options.h"
#include "ui/input_dialogs.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace kx9 {

namespace {

using namespace gate;

// Gives this file a tr() context, so the prompts below are translated under kx9::GateActions.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::GateActions)
};

class GateActions : public QObject {
public:
    GateActions(ActionHost &host, QObject *parent) : QObject(parent), host_(host) {}

    // Each on() looks its action up by name in the host and attaches the handler to it.
    void attach()
    {
        on("MnGateMode", &GateActions::MnGateModeClick);
        on("MnGeteEEPROM", &GateActions::MnGeteEEPROMClick);
        on("MnGateDispOutSate", &GateActions::MnGateDispOutSateClick);
        on("MnSensorState", &GateActions::MnSensorStateClick);
        on("MnGateEEPROM_READ", &GateActions::MnGateEEPROM_READClick);
        on("MnGateEEPROM_WRITE", &GateActions::MnGateEEPROM_WRITEClick);
        on("MnCountEEPROM", &GateActions::MnCountEEPROMClick);
        on("MnCountData", &GateActions::MnCountDataClick);
        on("MnContTimgRes", &GateActions::MnContTimgResClick);
        on("MnMelodyLEDCmd", &GateActions::MnMelodyLEDCmdClick);
        on("MnDispCountDlg", &GateActions::MnDispCountDlgClick);
        on("MnW30outinfo", &GateActions::MnW30outinfoClick);
        on("MnW30mcountvalu", &GateActions::MnW30mcountvaluClick);
        on("MnW30spkvolume", &GateActions::MnW30spkvolumeClick);
        on("MnW30ROM1", &GateActions::MnW30ROM1Click);
        on("MnW30GetType", &GateActions::MnW30GetTypeClick);
        on("MnW30GCount", &GateActions::MnW30GCountClick);
        on("MnW30ReStart", &GateActions::MnW30ReStartClick);
        on("MnW30Bps", &GateActions::MnW30BpsClick);
        on("MnW30ProgMode", &GateActions::MnW30ProgModeClick);
        on("IOBEEPROMCmd", &GateActions::IOBEEPROMCmdClick);
        // The module is made after the menus (and again after a new link):
        // its count reports are taken from the first idle moment it exists.
        if (auto *d = QAbstractEventDispatcher::instance())
            connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &GateActions::watchModule);
        // Also called once right away, so a module that already exists is watched without waiting
        // for the first idle moment.
        watchModule();
    }

private:
    using Handler = void (GateActions::*)(TTComXDlg &);

    void on(const char *name, Handler handler)
    {
        // With no comm module the item does nothing. Otherwise the module is watched before the
        // handler gets it, so reports it sends after this command reach GateCountMessage.
        ActionGate::Attach(host_.findAction(QLatin1String(name)), [this, handler] {
            TTComXDlg *c = host_.comm();
            if (!c)
                return;
            watchModule();
            (this->*handler)(*c);
        }, host_);
    }

    void watchModule()
    {
        TTComXDlg *c = host_.comm();
        // Connects once per module: the same module is skipped, and QPointer turns null when the
        // module is destroyed, so a new module is connected on the next call. A null module clears
        // the mark and connects nothing.
        if (c == watched_.data())
            return;
        watched_ = c;
        if (c)
            connect(c, &CommModule::gateCountReport, this, &GateActions::GateCountMessage);
    }

    // A count report from the receiver (tag 10 W20, 11 W30).
    void GateCountMessage(int tag, int count, const QByteArray &bytes)
    {
        // A report goes to a dialog only when its tag matches an open dialog. A tag 10 report with
        // no W20 dialog open, or any other tag, falls through to the log.
        if (tag == 10 && w20Count_) {
            w20Count_->ShowReport(count, bytes);
            return;
        }
        if (tag == 11 && w30Count_) {
            w30Count_->ShowReport(count, bytes);
            return;
        }
        host_.AppLog(ReportText(bytes));
    }

    AppOptions &opt() { return host_.appOptions(); }
    // The fW30 option picks the W30 layout for the dialogs that serve both gates.
    bool w30() { return opt().fW30 != 0; }
    QWidget *win() { return host_.hostWindow(); }
    void log(const char *text) { host_.AppLog(QString::fromUtf8(text)); }

    // ---- operating mode, memory switches, outputs, sensors

    void MnGateModeClick(TTComXDlg &c)
    {
        uint8_t mode = 0;
        // log() returns void, so "return log(...)" logs and leaves in one statement; a failed read
        // never shows the dialog.
        if (!c.G_GetModeCmd(mode))
            return log("Error: GateGetModeCmd");
        TGDousaModeDlg dlg(win());
        dlg.ShowMode(mode);
        log("OK: GateGetModeCmd");
        if (dlg.exec() != kModalOk)
            return;
        log(c.G_SetModeCmd(dlg.TakeMode(mode)) ? "OK: GateSetModeCmd" : "Error: GateSetModeCmd");
    }

    void MnGeteEEPROMClick(TTComXDlg &c)
    {
        QByteArray bytes;
        // Reads TGEEPROMDlg::kWords words from start 1. WordsFromBytes pads a short reply with 0,
        // so the dialog always gets kWords words.
        if (!c.GateGetEEPROMCmd(1, TGEEPROMDlg::kWords, bytes))
            return log("NG: GateGetEEPROMCmd");
        log("OK: GateGetEEPROMCmd");
        const QList<uint16_t> read = WordsFromBytes(bytes, TGEEPROMDlg::kWords);
        TGEEPROMDlg dlg(w30(), win());
        dlg.ShowWords(read);
        if (dlg.exec() != kModalOk)
            return;
        // The words as read go to TakeWords together with the edits, and the result is written
        // back to the same start and count.
        const QByteArray out = BytesFromWords(dlg.TakeWords(read));
        log(c.GateSetEEPROMCmd(1, TGEEPROMDlg::kWords, out) ? "OK: GateSetEEPROMCmd" : "NG: GateSetEEPROMCmd");
    }

    // Serves both menu items: w30Gate picks the read command (Cmd2 for the W30) and the write
    // command (_26 for the W30, _22 for the W20). A failed write logs nothing.
    void dispOut(TTComXDlg &c, bool w30Gate)
    {
        QByteArray state;
        if (!(w30Gate ? c.GateGetDispOutStateCmd2(state) : c.GateGetDispOutStateCmd(state)))
            return log("NG:GateGetDispOutStateCmd");
        TGDispOutStateDlg dlg(w30Gate, win());
        dlg.ShowState(state);
        log("OK:GateGetDispOutStateCmd");
        if (dlg.exec() != kModalOk)
            return;
        const QByteArray out = dlg.TakeState(state);
        if (w30Gate ? c.GateSetDispOutStateCmd_26(out) : c.GateSetDispOutStateCmd_22(out))
            log("OK: GateSetDispOutStateCmd");
    }
    void MnGateDispOutSateClick(TTComXDlg &c) { dispOut(c, false); }
    void MnW30outinfoClick(TTComXDlg &c) { dispOut(c, true); }

    void MnSensorStateClick(TTComXDlg &c)
    {
        QByteArray sw;
        uint8_t io = 0, person = 0;
        const bool swOk = c.GateGetSwSensorCmd(sw);
        log(swOk ? "OK:GateGetSwSensorCmd" : "NG:GateGetSwSensorCmd");
        // The three reads run as a chain: each runs only when the one before succeeded, and every
        // step logs. A failed first read therefore logs NG for all three, and the dialog shows
        // only when all three succeeded.
        const bool ioOk = swOk && c.GateGetIoSensorCmd(io);
        log(ioOk ? "OK:GateGetIoSensorCmd" : "NG:GateGetIoSensorCmd");
        const bool personOk = ioOk && c.GateGetPersonSensorCmd(person);
        log(personOk ? "OK:GateGetPersonSensorCmd" : "NG:GateGetPersonSensorCmd");
        if (!personOk)
            return;
        TSensorStateDlg dlg(w30(), win());
        dlg.ShowSensors(sw, io, person);
        dlg.exec();
    }

    void MnGateEEPROM_READClick(TTComXDlg &c)
    {
        // The dialog runs its own reads through this callback. It captures the module by reference
        // and lives only as long as dlg, inside this call.
        TEEPROM_ReadDlg dlg([&c](uint8_t start, uint8_t count, QByteArray &bytes) {
            return c.GateGetEEPROMCmd(start, count, bytes);
        }, win());
        dlg.exec();
    }

    void MnGateEEPROM_WRITEClick(TTComXDlg &c)
    {
        TEEPROM_WriteDlg dlg([&c](uint8_t start, uint8_t count, const QByteArray &bytes) {
            return c.GateSetEEPROMCmd(start, count, bytes);
        }, win());
        dlg.exec();
    }

    void MnMelodyLEDCmdClick(TTComXDlg &c)
    {
        TGBuzLedDlg dlg(win());
        // A cancelled dialog sends nothing; the command's result is not logged.
        if (dlg.exec() == kModalOk)
            c.GateCommCmd(dlg.TakeCommand());
    }

    // ---- W30 one-shot commands and values

    bool askNumber(const QString &caption, const QString &prompt, int max, uint8_t &value)
    {
        // The value read from the gate is the starting answer. The range 0..max bounds the answer,
        // so narrowing it to uint8_t keeps its value for the maxima used here (15 and 2).
        int v = value;
        if (!AskNumber(win(), caption, prompt, 10, 0, max, v))
            return false;
        value = uint8_t(v);
        return true;
    }

    void MnW30spkvolumeClick(TTComXDlg &c)
    {
        uint8_t volume = 0;
        // When the read fails, the item ends without asking.
        if (!c.GateGetSPKVolumeCmd(volume))
            return;
        if (askNumber(Text::tr("電子ボリューム値"),
                      Text::tr("電子ボリューム値（0:OFF, 8:Max）[書き込みは、内部EEPROM値へ]"), 15, volume))
            c.GateSetSPKVolumeCmd(volume);
    }

    void MnW30BpsClick(TTComXDlg &c)
    {
        uint8_t code = 0;
        if (!c.GateGetBPSSpeedComad(code))
            return;
        // Only codes 0 to 2 are accepted, and the code is written only when the operator confirms.
        if (askNumber(Text::tr("通信スピードの設定"), Text::tr("通信スピード(0:9600, 1:19.2k, 2:38.4k)"), 2, code))
            c.GateSetBPSSpeedComad(code);
    }

    // These one-shot commands send at once, with no dialog and no log line.
    void MnW30ROM1Click(TTComXDlg &c) { c.GateRomVersionQuery(); }
    void MnW30GetTypeClick(TTComXDlg &c) { c.GateModelNameQuery(); }
    void MnW30ReStartClick(TTComXDlg &c) { c.GateReStartComad(); }
    void MnW30ProgModeClick(TTComXDlg &c) { c.GateProgModeComad(); }
    // Sends a one-byte command through GateCommCmd and logs nothing.
    void IOBEEPROMCmdClick(TTComXDlg &c) { c.GateCommCmd(QByteArray(1, char(0x91))); }

    // ---- people counters

    static bool pollW20(TTComXDlg &c, CountValues &v)
    {
        // Fills sensors 1 and 2 only. The other four keep the values v had, which are zero for a
        // fresh CountValues.
        uint32_t p1 = 0, p2 = 0;
        uint16_t a1 = 0, a2 = 0;
        if (!c.GateRmcountvaluCmd(p1, p2, a1, a2))
            return false;
        v.people[0] = p1;
        v.people[1] = p2;
        v.alarms[0] = a1;
        v.alarms[1] = a2;
        return true;
    }

    // The W30 block; false also when it holds fewer than `minimum` bytes.
    static bool readW30(TTComXDlg &c, CountValues &v, bool &failed, int minimum)
    {
        QByteArray bytes;
        int count = 0;
        // `failed` tells a failed command apart from a short block, so callers can log NG only for
        // the former.
        failed = !c.GateRmcountvaluCmd2(bytes, count);
        if (failed || count < minimum)
            return false;
        // Only the first `count` bytes are decoded, as at most three 12-byte records. With minimum
        // 36 all three records are whole; with 24 the third may be missing and then keeps v's
        // earlier values.
        DecodeCountRecords(bytes.left(count), 3, v);
        return true;
    }

    template <class Dialog>
    void countDialog(QPointer<Dialog> &mark, Model model, GateCountDialog::Poller poll)
    {
        // The log path comes from the options for this model, and the poller is moved into the
        // dialog.
        Dialog dlg(CountLogPath(opt(), model), std::move(poll), win());
        // Its result is ignored: the dialog runs with or without a log file.
        dlg.CreateLogIfMissing();
        // While it is open this dialog takes the gate's count reports.
        mark = &dlg;
        // The count dialog runs for a long time; other gate items may not start meanwhile,
        // but its own polls must.
        dlg.exec();
        // Cleared once exec() returns, so reports stop going to the dialog before it is destroyed
        // at the end of this scope.
        mark = nullptr;
    }

    void MnDispCountDlgClick(TTComXDlg &)
    {
        // The poller fetches the module again on every tick instead of holding the one the item
        // started with. A module that is gone while the dialog is open therefore makes the poll
        // fail.
        countDialog(w20Count_, Model::W20, [this](CountValues &v) {
            TTComXDlg *c = host_.comm();
            return c && pollW20(*c, v);
        });
    }

    void MnW30GCountClick(TTComXDlg &)
    {
        countDialog(w30Count_, Model::W30, [this](CountValues &v) {
            TTComXDlg *c = host_.comm();
            bool failed = false;
            // A tick counts as good only with 36 bytes, three whole records. `failed` is not
            // looked at here.
            return c && readW30(*c, v, failed, 36);
        });
    }

    void MnCountDataClick(TTComXDlg &c)
    {
        CountValues v;
        // Reads with the same W20 poll that the count dialog uses.
        if (!pollW20(c, v))
            return log("NG: McountValue_Cmd");
        log("OK: McountValue_Cmd");
        TMCountValue dlg(Model::W20, win());
        dlg.ShowValues(v);
        if (dlg.exec() != kModalOk)
            return;
        const CountValues w = dlg.TakeValues();
        // Only sensors 1 and 2 are written back.
        log(c.GateWmcountvaluCmd(w.people[0], w.people[1], w.alarms[0], w.alarms[1]) ? "OK: McountValue_Cmd"
                                                                                       : "NG: McountValue_Cmd");
    }

    void MnW30mcountvaluClick(TTComXDlg &c)
    {
        CountValues v;
        bool failed = false;
        // 24 bytes, two records, are enough here. A short block ends the item quietly; only a
        // failed command logs NG.
        if (!readW30(c, v, failed, 24)) {
            if (failed)
                log("NG: McountValue_Cmd");
            return;
        }
        log("OK: McountValue_Cmd");
        TMCountValue dlg(Model::W30, win());
        dlg.ShowValues(v);
        if (dlg.exec() != kModalOk)
            return;
        // Encodes all three records that the dialog holds, 36 bytes, whether or not the read
        // filled the third.
        log(c.GateWmcountmodeCmd2(EncodeCountRecords(dlg.TakeValues(), 3)) ? "OK: McountValue_Cmd"
                                                                           : "NG: McountValue_Cmd");
    }

    void MnCountEEPROMClick(TTComXDlg &c)
    {
        uint16_t a = 0, b = 0, w3 = 0;
        // Reads three words. The same list goes to TakeWords with the edits, and the write sends
        // the three words in the same order.
        if (!c.GateRmcountmodeCmd(a, b, w3))
            return log("NG: McountMode_Cmd");
        const QList<uint16_t> read{a, b, w3};
        TMCountSetDlg dlg(w30(), win());
        log("OK: McountMode_Cmd");
        dlg.ShowWords(read);
        if (dlg.exec() != kModalOk)
            return;
        const QList<uint16_t> w = dlg.TakeWords(read);
        log(c.GateWmcountmodeCmd(w[0], w[1], w[2]) ? "OK: McountMode_Cmd" : "NG: McountMode_Cmd");
    }

    void MnContTimgResClick(TTComXDlg &c) { c.GateWadjusttimeCmd(); }

    ActionHost &host_;
    QPointer<TTComXDlg> watched_;
    // Set only while that dialog's exec() runs; GateCountMessage routes count reports by these
    // marks.
    QPointer<TGateCountDlg> w20Count_;
    QPointer<TGateCount2Dlg> w30Count_;
};

} // namespace

void AttachGateActions(ActionHost &host) { AttachOnce<GateActions>(host, QStringLiteral("GateActions")); }

} // namespace kx9
