/*
 * Shows and edits the LAN module's settings, and runs the whole read, edit and write cycle over
 * the module's Telnet console. NetworkBoardSettings confirms the connection first, frees the
 * module's data link, opens the console and reads what it can into a copy of the kept settings;
 * whatever was not read is marked unread in the dialog. TParaSet1Dlg moves values between its
 * widgets and LanModuleSettings through showSettings and takeSettings, and its accept decides
 * which keys get written. Once the console is closed, the data connection is reopened.
 */
#include "net/network_board_dialog.h"

#include "actions/action_host.h"
#include "commands/ttcomxdlg.h"
#include "net/lan_connection_dialog.h"
#include "net/net_widgets.h"
#include "net/tcp_link_values.h"
#include "net/telnet_link.h"
#include "ui/radio_group.h"
#include "ui/dialog_parts.h"
#include "ui/int_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kx9 {

namespace {
// Result lines for the application log after a write attempt; both go through tr so that
// translations apply.
QString setOkLine() { return TParaSet1Dlg::tr("------------- 設定　OK! -----------------"); }
QString setNgLine() { return TParaSet1Dlg::tr("///////////// 設定　NG! /////////////////"); }

// Puts a box and an optional unit label on one row; an empty unit adds only the box and the
// stretch.
QHBoxLayout *withUnit(QWidget *box, const QString &unit, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addWidget(box);
    if (!unit.isEmpty())
        row->addWidget(new QLabel(unit, parent));
    row->addStretch();
    return row;
}
} // namespace

TParaSet1Dlg::TParaSet1Dlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TParaSet1Dlg"));
    setWindowTitle(tr("ネットワークボードの設定"));
    auto *lay = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    int row = 0;

    // The MAC address is the module's own: shown, never edited.
    auto *mac = new QHBoxLayout;
    const char *macNames[] = {"EdMacAdr01", "EdMacAdr02", "EdMacAdr03", "EdMacAdr1", "EdMacAdr2", "EdMacAdr3"};
    for (int i = 0; i < 6; ++i) {
        // Created as radix 10 and then switched to hexadecimal display; takeSettings still reads
        // them back, so the MAC returns to the module unchanged.
        EdMac[i] = NumberBox(this, QLatin1String(macNames[i]), 10, 0, 255, 36);
        EdMac[i]->setRadix(16);
        EdMac[i]->setReadOnly(true);
        EdMac[i]->setFocusPolicy(Qt::NoFocus);
        mac->addWidget(EdMac[i]);
        if (i < 5)
            mac->addWidget(new QLabel(QStringLiteral("-"), this));
    }
    mac->addStretch();
    grid->addWidget(new QLabel(tr("MACアドレス"), this), row, 0);
    grid->addLayout(mac, row++, 1);

    grid->addWidget(new QLabel(QStringLiteral("TCP/IP"), this), row, 0);
    // The zero-based index gives the names EdTCPIP1_1 to EdTCPIP1_4.
    grid->addLayout(AddressRow(this, [](int i) { return QStringLiteral("EdTCPIP1_%1").arg(i + 1); }, EdTCPIP1), row++, 1);
    EdPort1 = NumberBox(this, QStringLiteral("EdPort1"), 10, 0, 65535, 70);
    grid->addWidget(new QLabel(QStringLiteral("PORT"), this), row, 0);
    grid->addLayout(withUnit(EdPort1, QString(), this), row++, 1);

    grid->addWidget(new QLabel(tr("TCP/IP（接続先）"), this), row, 0);
    grid->addLayout(AddressRow(this, [](int i) { return QStringLiteral("EdTCPIP2_%1").arg(i + 1); }, EdTCPIP2), row++, 1);
    EdPort2 = NumberBox(this, QStringLiteral("EdPort2"), 10, 0, 65535, 70);
    grid->addWidget(new QLabel(tr("PORT（接続先）"), this), row, 0);
    grid->addLayout(withUnit(EdPort2, QString(), this), row++, 1);

    // Mask length as a count of significant bits, 0..32.
    Edmask = NumberBox(this, QStringLiteral("Edmask"), 10, 0, 32, 44);
    grid->addWidget(new QLabel(tr("マスク長"), this), row, 0);
    grid->addLayout(withUnit(Edmask, tr("(マスク有効桁数)"), this), row++, 1);

    CBAutoConnect = new QCheckBox(tr("自動接続モード使用"), this);
    CBAutoConnect->setObjectName(QStringLiteral("CBAutoConnect"));
    grid->addWidget(CBAutoConnect, row++, 1);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The item order defines speedIndex: 0 is 9600, 1 is 19200 and 2 is 38400.
    ComboBox1->addItems({QStringLiteral("9600bps"), QStringLiteral("19.2kbps"), QStringLiteral("38.4kbps")});
    grid->addWidget(new QLabel(tr("通信スピード"), this), row, 0);
    grid->addLayout(withUnit(ComboBox1, QString(), this), row++, 1);

    EdTxTiming = NumberBox(this, QStringLiteral("EdTxTiming"), 10, 0, 65535, 70);
    grid->addWidget(new QLabel(tr("送信タイミング"), this), row, 0);
    grid->addLayout(withUnit(EdTxTiming, QStringLiteral("ms"), this), row++, 1);

    EdChkTimer = NumberBox(this, QStringLiteral("EdChkTimer"), 10, 0, 65535, 70);
    grid->addWidget(new QLabel(tr("無通信監視タイマー"), this), row, 0);
    grid->addLayout(withUnit(EdChkTimer, QStringLiteral("min"), this), row++, 1);

    // Item 0 is OFF and item 1 is ON; showSettings and takeSettings map keepAlive to these
    // indices.
    keep_ = new RadioGroup(QStringLiteral("RGKeep"), tr("キープ・アライブ"),
                           {QStringLiteral("OFF"), QStringLiteral("ON")}, 0, this);
    keep_->setItemIndex(0);
    grid->addWidget(keep_, row++, 0, 1, 2);
    lay->addLayout(grid);

    // The factory settings are not the tool's to restore.
    auto *factory = new QPushButton(tr("出荷時設定"), this);
    factory->setObjectName(QStringLiteral("BtFactory"));
    factory->setVisible(false);
    QPushButton *ok = nullptr, *cancel = nullptr;
    lay->addLayout(OkCancelRow(this, ok, cancel, tr("設定"), tr("キャンセル"),
                               ButtonNames::OKBtn, OkAction::Accept, {factory}));

    // Starts from default-constructed settings, so every box holds a defined value before the real
    // ones are shown.
    showSettings(LanModuleSettings{});
}

void TParaSet1Dlg::showSettings(const LanModuleSettings &s)
{
    for (int i = 0; i < 6; ++i)
        EdMac[i]->setValue(s.mac[i]);
    for (int i = 0; i < 4; ++i) {
        EdTCPIP1[i]->setValue(s.ownAddress[i]);
        EdTCPIP2[i]->setValue(s.destAddress[i]);
    }
    EdPort1->setValue(s.ownPort);
    EdPort2->setValue(s.destPort);
    Edmask->setValue(s.mask);
    CBAutoConnect->setChecked(s.autoConnect);
    // The clamp means an out-of-range index never clears the selection: 5 shows 38.4kbps (2) and
    // -1 shows 9600bps (0).
    ComboBox1->setCurrentIndex(std::clamp(s.speedIndex, 0, 2));
    EdTxTiming->setValue(s.txTiming);
    // Any keepAlive value other than 1 shows as OFF.
    keep_->setItemIndex(s.keepAlive == 1 ? 1 : 0);
    EdChkTimer->setValue(s.chkTimer);
}

LanModuleSettings TParaSet1Dlg::takeSettings() const
{
    LanModuleSettings s;
    for (int i = 0; i < 6; ++i)
        s.mac[i] = EdMac[i]->value();
    for (int i = 0; i < 4; ++i) {
        s.ownAddress[i] = EdTCPIP1[i]->value();
        s.destAddress[i] = EdTCPIP2[i]->value();
    }
    s.ownPort = EdPort1->value();
    s.destPort = EdPort2->value();
    s.mask = Edmask->value();
    s.autoConnect = CBAutoConnect->isChecked();
    // currentIndex is -1 when nothing is selected; that is stored as 0.
    s.speedIndex = std::max(ComboBox1->currentIndex(), 0);
    s.txTiming = EdTxTiming->value();
    s.keepAlive = keep_->itemIndex() == 1 ? 1 : 0;
    s.chkTimer = EdChkTimer->value();
    return s;
}

void TParaSet1Dlg::accept()
{
    // Reset on every press so that a choice made under an earlier, cancelled question does not
    // carry over; with nothing unread, every writable key goes out.
    writeKeys_ = kWritableLanKeys;
    if (!unread_) {
        QDialog::accept();
        return;
    }
    // The boxes of settings that were never read hold values nobody saw on
    // this module; storing them in it needs the operator's word.
    QStringList names;
    // Walks the LanKey values from LIp to Timr in enum order and lists the name of each one marked
    // unread.
    for (int k = int(LanKey::LIp); k <= int(LanKey::Timr); ++k) {
        if (unread_ & Bit(LanKey(k)))
            names << QStringLiteral("  ") + LanKeyName(LanKey(k));
    }
    // True when at least one writable key was read; only then is "No" offered, because writing
    // only the read keys would otherwise write nothing.
    const bool someRead = (kWritableLanKeys & ~unread_) != 0;
    QString text = tr("次の設定値はネットワークボードから読み込めませんでした。\n%1\n\n").arg(names.join(QLatin1Char('\n')));
    text += tr("「はい」: 表示中の値をすべて書き込み、ボードに保存します。\n");
    if (someRead)
        text += tr("「いいえ」: 読み込めた設定値だけを書き込み、ボードに保存します。\n");
    text += tr("「キャンセル」: 何も書き込まずに設定画面へ戻ります。");
    QMessageBox box(QMessageBox::Warning, windowTitle(), text,
                    QMessageBox::Yes | (someRead ? QMessageBox::No : QMessageBox::NoButton) | QMessageBox::Cancel, this);
    // Cancel is the default, so pressing Enter does not write values nobody saw.
    box.setDefaultButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        QDialog::accept();
        break;
    case QMessageBox::No:
        // Only the keys that were read: if LIp alone was unread, every writable key except LIp is
        // written.
        writeKeys_ = kWritableLanKeys & ~unread_;
        QDialog::accept();
        break;
    // Cancel, or closing the box, leaves the settings dialog open with nothing written.
    default:
        break;
    }
}

void NetworkBoardSettings(ActionHost &host, LanModuleSettings &kept)
{
    const AppLogFn appLog = [&host](const QString &line) { host.AppLog(line); };
    // Set before the connection dialog, so even a cancel there leaves autoConnect on in kept.
    kept.autoConnect = true;
    TcpLinkValues confirmed;
    // A cancel ends the operation here; otherwise confirmed carries the values the operator
    // confirmed, among them the remote address the console connects to.
    if (!LanConnectionDialog(host, true, &confirmed))
        return;
    // Held as a QPointer so that a comm dialog destroyed while the nested dialogs run is noticed
    // before ReconnectTcp.
    QPointer<TTComXDlg> module = host.comm();
    if (!module)
        return;
    // The module's data connection must be free while its console is used.
    if (module->LinkMode() == 2 && module->Connected())
        module->LinkClose();
    {
        // The console of the module whose address the operator just confirmed.
        TTelNetCont1Dlg link;
        // The console logs to the comm dialog's log target under that dialog's receive-logging
        // switch.
        link.TelnetOpen(module->logTarget(), module->LogRx(), confirmed.remoteAddress);
        TParaSet1Dlg dlg(host.hostWindow());
        LanModuleWake(link);
        // Reads into a copy, so kept changes only where a read value is copied below or when the
        // dialog is accepted.
        LanModuleSettings shown = kept;
        const LanKeys read = LanModuleRead(link, shown, appLog);
        // Of the read values, only the own address and port go into kept at once, so even a
        // cancelled dialog remembers them for next time.
        if (read & Bit(LanKey::LIp))
            kept.ownAddress = shown.ownAddress;
        if (read & Bit(LanKey::LPt))
            kept.ownPort = shown.ownPort;
        dlg.showSettings(shown);
        // Every key not read is marked unread; setUnread keeps only the writable ones.
        dlg.setUnread(~read);
        if (dlg.exec() == QDialog::Accepted) {
            // The console may have dropped while the dialog was open; then nothing is written and
            // kept stays as it was.
            if (link.isConnected()) {
                kept = dlg.takeSettings();
                // Writes only the keys chosen in accept; the result of the write picks the OK or
                // the NG line.
                appLog(LanModuleWrite(link, kept, appLog, dlg.writeKeys()) ? setOkLine() : setNgLine());
            } else {
                appLog(TParaSet1Dlg::tr("接続が切断されました"));
                appLog(setNgLine());
            }
        }
    }
    // Runs after the block has destroyed the Telnet link, which disconnects the console, so the
    // console is free before the data connection reopens.
    if (module)
        module->ReconnectTcp();
}

} // namespace kx9
