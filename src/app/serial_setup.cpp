/*
 * Sets up the serial link to the reader: a start-up dialog either opens a chosen listed port at a
 * chosen speed or scans for the reader, and later flows reconnect from the panel, change the port
 * or line parameters, switch the reader's own bit rate, or scan COM1 to COM10. Every flow works
 * through the main window `w_`: its AppOptions ComPort and ComSpeed, and its link from comm(),
 * which may be null and is checked first. A probe is a ROM version query followed by an ACK wait
 * on an open link. After a port or speed change, FillSerialPanel refills the connection panel so
 * its combos match.
 */
#include "app/serial_setup.h"

#include "actions/action_steps.h"
#include "app/main_window.h"
#include "commands/ttcomxdlg.h"
#include "link/event_wait.h"
#include "link/options.h"
#include "link/serial_ports.h"
#include "net/lan_speed.h"
#include "net/wait_box.h"
#include "ui/dialog_parts.h"
#include "ui/radio_group.h"
#include "ui/serial_param_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace kx9 {

namespace {

// Bit rates a scan tries on each port, in this order; the first that answers ends the scan, so
// 9600 is recorded if both 9600 and 38400 would answer.
constexpr int kScanSpeeds[] = {9600, 19200, 38400};

// Gives the button an object name, so it can be found by name like the dialog's other widgets.
QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// Clears bits 7 and 6, then sets one bit for the speed: 38400 sets bit 7, 9600 sets bit 6, and
// 19200 or any other rate leaves both clear. Example: flags 0xC5 with 9600 gives 0x05 | 0x40 =
// 0x45.
uint8_t ModeFlagsForSpeed(uint8_t flags, int bps)
{
    flags &= 0x3F;
    if (bps == 38400)
        flags |= 0x80;
    else if (bps == 9600)
        flags |= 0x40;
    return flags;
}

// ------------------------------------------------------------------ dialogs

TOpenCom1Dlg::TOpenCom1Dlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TOpenCom1Dlg"));
    setWindowTitle(tr("シリアルポートのオープン"));
    auto *lay = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    LBComPort = new QListWidget(this);
    LBComPort->setObjectName(QStringLiteral("LBComPort"));
    LBComPort->setMinimumWidth(220);
    top->addWidget(LBComPort);
    RGComSpeed = new RadioGroup(QStringLiteral("RGComSpeed"), tr("通信速度"),
                                {SpeedText(9600), SpeedText(19200), SpeedText(38400)}, 1, this);
    top->addWidget(RGComSpeed);
    lay->addLayout(top);
    STComPort = new QLabel(this);
    STComPort->setObjectName(QStringLiteral("STComPort"));
    lay->addWidget(STComPort);
    CBAutoCheck = new QCheckBox(QStringLiteral("Auto Check"), this);
    CBAutoCheck->setObjectName(QStringLiteral("CBAutoCheck"));
    lay->addWidget(CBAutoCheck);
    QPushButton *devices = button(this, "BtPortCheck", tr("ポートの確認..."));
    QPushButton *open = nullptr, *cancel = nullptr;
    lay->addLayout(OkCancelRow(this, open, cancel, QStringLiteral("Open"), tr("キャンセル"),
                               ButtonNames::OKBtn, OkAction::Accept, {devices}));
    // The label mirrors the selected row, so selecting a row in Show also fills it; with an empty
    // list, Show writes the label itself.
    connect(LBComPort, &QListWidget::currentTextChanged, STComPort, &QLabel::setText);
    connect(devices, &QPushButton::clicked, this, [this] { ShowSerialDevices(this); });
}

void TOpenCom1Dlg::Show(const QList<ComPortEntry> &ports, int comPort, int speedCode)
{
    LBComPort->clear();
    int pick = -1;
    const QString wanted = QStringLiteral("COM%1").arg(comPort);
    for (int i = 0; i < ports.size(); ++i) {
        LBComPort->addItem(ports[i].text);
        // pick < 0 keeps the first match; later entries that also contain the text are not chosen.
        if (pick < 0 && ports[i].text.contains(wanted))
            pick = i;
    }
    // An empty list leaves no row selected; the label then says whether the configured number
    // passes IsComNumber and will be used.
    if (!ports.isEmpty())
        LBComPort->setCurrentRow(pick < 0 ? 0 : pick);
    else if (IsComNumber(comPort))
        STComPort->setText(tr("シリアルポートが見つかりません（COM%1 を使用します）").arg(comPort));
    else
        STComPort->setText(tr("シリアルポートが見つかりません"));
    RGComSpeed->setItemIndex(ComSpeedListIndex(speedCode));
}

// Returns -1 when no row is selected; OpenSerialAtStart treats that as row 0.
int TOpenCom1Dlg::selectedRow() const { return LBComPort->currentRow(); }
int TOpenCom1Dlg::speedCode() const { return ComSpeedCodeOfListIndex(RGComSpeed->itemIndex()); }
bool TOpenCom1Dlg::autoCheck() const { return CBAutoCheck->isChecked(); }

TPortSetDlg::TPortSetDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPortSetDlg"));
    setWindowTitle(tr("COMポートの設定"));
    auto *lay = new QVBoxLayout(this);
    QStringList names;
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("COM%1").arg(i);
    RGSetPort = new RadioGroup(QStringLiteral("RGSetPort"), tr("ポートの指定"), names, 1, this);
    lay->addWidget(RGSetPort);
    QPushButton *ok = nullptr, *cancel = nullptr;
    lay->addLayout(
        OkCancelRow(this, ok, cancel, tr("設定"), tr("キャンセル"), ButtonNames::OKBtn));
}

void TPortSetDlg::Show(int port)
{
    // A port the list does not have shows nothing chosen.
    RGSetPort->setItemIndex(port >= 1 && port <= RGSetPort->count() ? port - 1 : -1);
}

// Index 0 maps to COM1 and so on; ChangePort skips the reopen when this returns 0.
int TPortSetDlg::port() const { return RGSetPort->itemIndex() + 1; }

void ShowSerialDevices(QWidget *parent)
{
    // Hardware viewers a desktop may have; the first one installed is opened.
    for (const char *viewer : {"hardinfo", "kinfocenter", "lshw-gtk", "gnome-device-manager"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(viewer));
        // A viewer that is found but fails to start falls through to the next name; when none
        // starts, the message says where the device files are.
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    QMessageBox::information(parent, SerialSetup::tr("ポートの確認"),
                             SerialSetup::tr("シリアルポートは /dev/ttyS*（本体のポート）、/dev/ttyUSB*、/dev/ttyACM*"
                                            "（USB シリアル変換器）です。\n"
                                            "変換器ごとの名前は /dev/serial/by-id/ にあります。\n"
                                            "COM 番号はオプションファイルの [ComPorts] で割り当てられます"
                                            "（例: COM5=/dev/serial/by-id/...）。\n"
                                            "ポートを開くには dialout グループの権限が必要です。"));
}

// ------------------------------------------------------------------ flows

SerialSetup::SerialSetup(TKX9AppForm &window) : QObject(&window), w_(window) {}

QList<ComPortEntry> SerialSetup::ports() const { return ListComPorts(w_.iniPath()); }

// Needs an open link; sends the ROM version query and reports whether an ACK came back, so false
// covers both a closed link and a silent reader.
bool SerialSetup::probe()
{
    TTComXDlg *c = w_.comm();
    if (!c || !c->IsLinkOpen())
        return false;
    c->RomVersionQuery();
    return c->WaitAck();
}

// Turns the probe into the text that is logged; a closed link gets its own text before any query
// is sent.
QString SerialSetup::probeResult()
{
    TTComXDlg *c = w_.comm();
    if (!c || !c->IsLinkOpen())
        return QStringLiteral("NG: Port Open");
    return probe() ? QStringLiteral("Find KX9 R/W") : QStringLiteral("Not Find KX9 R/W");
}

void SerialSetup::refuseComPort(int comPort)
{
    QMessageBox::warning(&w_, tr("シリアルポートのオープン"),
                         tr("オプションファイルの ComPort=%1 はポート番号の範囲（1～255）の外です。\n"
                                        "一覧から開くポートを選んでください。")
                             .arg(comPort));
}

// Warns about an out-of-range ComPort, shows the open dialog, then either scans or creates the
// link on the chosen row and speed; finally it probes whatever link exists and logs the result.
bool SerialSetup::OpenSerialAtStart()
{
    AppOptions &o = w_.appOptions();
    const QList<ComPortEntry> list = ports();
    // A number no port can have (a hand-edited file) is never opened as some
    // other port: the operator picks one from the list.
    const bool portKnown = IsComNumber(o.ComPort);
    if (!portKnown)
        refuseComPort(o.ComPort);
    TOpenCom1Dlg dlg(&w_);
    dlg.Show(list, o.ComPort, o.ComSpeed);
    bool open = dlg.exec() == QDialog::Accepted;
    // With nothing listed the configured port is the only one to try.
    while (open && !portKnown && list.isEmpty()) {
        refuseComPort(o.ComPort);
        open = dlg.exec() == QDialog::Accepted;
    }
    if (open) {
        // Auto Check ignores the selected row and speed; the scan stores whatever it finds itself.
        if (dlg.autoCheck()) {
            // Nothing listed: the configured port is the one to try.
            QList<ComPortEntry> scan = list;
            if (scan.isEmpty())
                scan.append({o.ComPort, QString(), QStringLiteral("COM%1").arg(o.ComPort), false});
            ScanReaderPorts(scan);
        } else {
            // An empty list keeps the configured port, because row 0 fails the size check; with a
            // list, no selection means the first entry.
            const int row = dlg.selectedRow() < 0 ? 0 : dlg.selectedRow();
            if (row < list.size())
                o.ComPort = list[row].number;
            o.ComSpeed = dlg.speedCode();
            // CreateModule also runs when the list was empty, using the configured number.
            w_.CreateModule(o.ComPort, o.ComSpeed);
        }
    }
    QString result;
    // Without a link, result stays empty and an empty line is still passed to AppLog.
    if (w_.comm()) {
        QuietScope quiet(w_);
        w_.receiveTimer()->start();
        result = probeResult();
    }
    w_.AppLog(result);
    return open;
}

// Tries each listed port at each speed in kScanSpeeds until a probe answers. The existing link is
// reused by setting its bit rate and reopening it on the port; the module is created only if none
// exists yet. Example: with COM1, COM2 and COM3 listed and the reader on COM3 at 38400, the answer
// comes after COM3 at 9600 and 19200.
void SerialSetup::ScanReaderPorts(const QList<ComPortEntry> &list)
{
    const QString heading = QStringLiteral("------- Check KX9 R/W ----------");
    WaitBox box(&w_, heading, false);
    box.show();
    w_.setStatusHint(heading);
    int foundPort = 0, foundBps = 0;
    {
        // The probes' own lines stay out of the log (their frames do not); the
        // window takes no input meanwhile.
        WindowDisabledScope disabled(&w_);
        box.setEnabled(true);
        // Turns the log switch off for the scan and sets it back to true on every exit from this
        // block, whatever its value was before.
        struct AppLogOff {
            TKX9AppForm &w;
            explicit AppLogOff(TKX9AppForm &window) : w(window) { w.setLogSwitch(false); }
            ~AppLogOff() { w.setLogSwitch(true); }
        } logOff(w_);
        for (const ComPortEntry &entry : list) {
            // Lets queued events, such as the label's repaint, run before each port.
            QCoreApplication::processEvents();
            const int n = entry.number;
            for (int bps : kScanSpeeds) {
                box.setLabel(QStringLiteral("Check PORT:%1 %2").arg(n).arg(SpeedText(bps)));
                // The first attempt may create the link; after that the same link object is moved
                // between ports and speeds.
                if (!w_.comm()) {
                    w_.CreateModule(n, ComSpeedCodeOfBps(bps));
                } else {
                    w_.comm()->SetSerialBitRate(bps);
                    w_.comm()->LinkReopenOnPort(n);
                }
                w_.receiveTimer()->start();
                // A port that does not open is left after its first speed; its remaining speeds
                // are not tried.
                if (!w_.comm() || !w_.comm()->IsLinkOpen())
                    break;   // the next port
                if (probe()) {
                    foundPort = n;
                    foundBps = bps;
                    break;
                }
            }
            // Stops at the first answer; later ports are not probed.
            if (foundPort)
                break;
        }
    }
    if (foundPort) {
        // Where the reader answered is where the next start opens it; a scan
        // that found nothing leaves the configured port and speed alone.
        AppOptions &o = w_.appOptions();
        o.ComPort = foundPort;
        o.ComSpeed = ComSpeedCodeOfBps(foundBps);
        w_.AppLog(QStringLiteral("Find KX9 R/W "));
        w_.AppLog(QStringLiteral("PORT:%1").arg(foundPort));
        w_.AppLog(QStringLiteral("Speed:%1").arg(foundBps));
    } else {
        w_.AppLog(QStringLiteral("Not Find KX9 R/W "));
    }
    w_.setStatusHint(QString());
    box.close();
}

// Rebuilds the port combo from the current port list, with each entry's number as item data. It
// selects the entry whose number equals `port`; if none matches, nothing is selected (index -1).
// Example: port 10 with entries COM1 and COM10 selects index 1.
void SerialSetup::FillSerialPanel(int port, int speedCode)
{
    const SerialPanel &panel = w_.serialPanel();
    QComboBox *speed = panel.CBSpeed, *com = panel.CBCOMPort;
    // The re-open box is cleared each time the panel is refilled.
    panel.CBReOpen->setChecked(false);
    speed->setCurrentIndex(ComSpeedListIndex(speedCode));
    com->clear();
    int pick = -1;
    for (const ComPortEntry &e : ports()) {
        // The number itself, so COM1 never takes COM10's entry.
        if (e.number == port)
            pick = com->count();
        com->addItem(e.text, e.number);
    }
    com->setCurrentIndex(pick);
}

void SerialSetup::FillSerialPanelFromLink()
{
    // The link's actual port and bit rate take precedence over the options; the options are used
    // only when there is no link.
    const AppOptions &o = w_.appOptions();
    const TTComXDlg *c = w_.comm();
    if (c)
        FillSerialPanel(c->SerialPortNo(), ComSpeedCodeOfBps(c->SerialBitRate()));
    else
        FillSerialPanel(o.ComPort, o.ComSpeed);
}

// Stores the panel's port and speed in the options before reopening, so they are kept even when
// the reopen or the probe fails. The bit rate and the port are both applied before the probe.
void SerialSetup::ReconnectFromPanel()
{
    const SerialPanel &panel = w_.serialPanel();
    QComboBox *speed = panel.CBSpeed, *com = panel.CBCOMPort;
    TTComXDlg *c = w_.comm();
    if (!c)
        return;
    // With no port chosen, nothing changes, not even the options.
    if (com->currentIndex() < 0) {
        QMessageBox::information(&w_, tr("再接続"), tr("接続するCOMポートを選択してください。"));
        return;
    }
    AppOptions &o = w_.appOptions();
    o.ComPort = com->currentData().toInt();
    o.ComSpeed = ComSpeedCodeOfListIndex(speed->currentIndex());
    c->SetSerialBitRate(ComSpeedBitsPerSecond(o.ComSpeed));
    c->LinkReopenOnPort(o.ComPort);
    QString result;
    {
        QuietScope quiet(w_);
        w_.receiveTimer()->start();
        result = probeResult();
    }
    w_.AppLog(result);
    panel.CBReOpen->setChecked(false);
}

// After the dialog, accepted or not, ComPort is read back from the link, so the options and the
// panel follow the port that is actually open; the speed shown stays the configured one.
void SerialSetup::ChangePort()
{
    TTComXDlg *c = w_.comm();
    if (!c)
        return;
    TPortSetDlg dlg(&w_);
    dlg.Show(c->SerialPortNo());
    // port() is 0 when no radio button is chosen, and then the link is not moved.
    if (dlg.exec() == QDialog::Accepted && dlg.port() > 0)
        c->LinkReopenOnPort(dlg.port());
    AppOptions &o = w_.appOptions();
    o.ComPort = c->SerialPortNo();
    FillSerialPanel(o.ComPort, o.ComSpeed);
}

// The parameter dialog works on the link directly; port and speed are then read back from the link
// into the options and the panel.
void SerialSetup::ChangeSerialParams()
{
    TTComXDlg *c = w_.comm();
    if (!c)
        return;
    SerialParamDialog(&w_, *c);
    AppOptions &o = w_.appOptions();
    o.ComPort = c->SerialPortNo();
    o.ComSpeed = ComSpeedCodeOfBps(c->SerialBitRate());
    FillSerialPanel(o.ComPort, o.ComSpeed);
}

// Only 38400 is checked against the ROM version, and a compare result of -1 against 121 refuses
// it; every other rate is accepted whenever a link exists.
bool SerialSetup::ReaderTakesSpeed(int bps)
{
    TTComXDlg *c = w_.comm();
    if (!c)
        return false;
    if (bps == 38400 && c->RomVersionCompare(121) == -1) {
        w_.AppLog(tr("このROMバージョンは対応していません"));
        return false;
    }
    return true;
}

ReaderSpeedSwitch SerialSetup::SwitchReaderSpeed(int bps)
{
    // A QPointer becomes null if the link object is destroyed while a wait runs events, so it is
    // tested after each call that waits.
    QPointer<TTComXDlg> c = w_.comm();
    if (!c)
        return ReaderSpeedSwitch::Refused;
    AppOptions &o = w_.appOptions();
    uint8_t mode = 0, mode2 = 0, flags = 0;
    // A mode that cannot be read is not a refusal: the restart and the new
    // line speed may bring back a reader that already runs at the target.
    ReaderSpeedSwitch outcome = ReaderSpeedSwitch::Unconfirmed;
    // Reads the current mode; only when that succeeds are the speed bits rewritten and sent back
    // with the configured polling time.
    if (c->DousaModeSet_O(mode, mode2, flags) && c) {
        flags = ModeFlagsForSpeed(flags, bps);
        c->DousaModeSet_N(true, mode, mode2, flags, o.PolingTime);
        // A refused setting leaves the reader as it was, and so the flags,
        // the speed, the panel and the line here.
        if (!c->WaitAck() || !c)
            return ReaderSpeedSwitch::Refused;
        // SysMode is stored only after the reader has acknowledged the new flags.
        o.SysMode = flags;
        outcome = ReaderSpeedSwitch::Switched;
    }
    if (!c)
        return ReaderSpeedSwitch::Refused;
    // From here the stored speed changes whatever the outcome; then the reader is restarted and,
    // after the pauses, the line is reopened at the new rate.
    o.ComSpeed = ComSpeedCodeOfBps(bps);
    PauseEvents(100);
    if (c) {
        QuietScope quiet(w_);
        c->RESTART_CMD();
    }
    PauseEvents(200);
    if (c) {
        c->SetSerialBitRate(bps);
        c->LinkReopen();
    }
    // The panel is refilled from the stored options, even when the link vanished during the
    // pauses.
    FillSerialPanel(o.ComPort, o.ComSpeed);
    return outcome;
}

// Scans COM1 to COM10 on the existing link only and never creates one. Each port tried is logged,
// because the log switch stays on here.
void SerialSetup::CheckPorts()
{
    if (!w_.comm())
        return;
    w_.AppLog(QStringLiteral("------- Check KX9 R/W ---------- "));
    w_.AppLog(tr("------- しばらくお待ちください ---------- "));
    int foundPort = 0, foundBps = 0;
    // !foundPort ends the port loop after the port that answered. Example: an answer on COM2 at
    // 19200 leaves COM3 to COM10 untried.
    for (int n = 1; n <= 10 && !foundPort; ++n) {
        w_.AppLog(QStringLiteral("Check PORT:%1").arg(n));
        for (int bps : kScanSpeeds) {
            // Looked up at every step: the window may close inside a wait.
            TTComXDlg *c = w_.comm();
            if (!c)
                return;
            c->SetSerialBitRate(bps);
            c->LinkReopenOnPort(n);
            if (!c->IsLinkOpen())
                break;
            if (probe()) {
                foundPort = n;
                foundBps = bps;
                break;
            }
        }
    }
    // The link is looked up once more, because it may be gone after the last probe.
    TTComXDlg *c = w_.comm();
    if (!c)
        return;
    if (foundPort) {
        w_.AppLog(QStringLiteral("Find KX9 R/W "));
        w_.AppLog(QStringLiteral("PORT:%1").arg(foundPort));
        w_.AppLog(QStringLiteral("Speed:%1").arg(foundBps));
        AppOptions &o = w_.appOptions();
        // The link is still on the found port and rate, because both loops stop right after the
        // answering probe.
        o.ComPort = c->SerialPortNo();
        o.ComSpeed = ComSpeedCodeOfBps(c->SerialBitRate());
        FillSerialPanel(o.ComPort, o.ComSpeed);
    } else {
        w_.AppLog(QStringLiteral("Not Find KX9 R/W "));
        // With no answer, both panel combos lose their selection; the options keep their values.
        w_.serialPanel().CBSpeed->setCurrentIndex(-1);
        w_.serialPanel().CBCOMPort->setCurrentIndex(-1);
    }
}

} // namespace kx9
