/*
 * Builds the LAN connection dialog, which edits the tool's TCP role, listen port and remote
 * address and port, and drives the reconnect that follows. showValues fills the boxes and
 * remembers the ports as shown. accept closes the dialog only when refusePort finds the chosen
 * role's port usable, and takeValues reads the boxes back. LanConnectionDialogAtStart copies the
 * values between the dialog and the options. LanConnectionDialog hands them to the communication
 * module, reconnects and waits through WaitForLanConnection, reopening the dialog with the chosen
 * values until the connection is up or the operator gives up.
 */
#include "net/lan_connection_dialog.h"

#include "actions/action_host.h"
#include "commands/ttcomxdlg.h"
#include "link/options.h"
#include "net/net_widgets.h"
#include "net/tcp_link_values.h"
#include "net/wait_box.h"
#include "ui/radio_group.h"
#include "ui/dialog_parts.h"
#include "ui/int_edit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx9 {


TSetTCPIPDlg::TSetTCPIPDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSetTCPIPDlg"));
    setWindowTitle(tr("LAN接続の設定"));
    auto *lay = new QVBoxLayout(this);

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), tr("動作モード"),
                                 {tr("クライアント"), tr("サーバー")}, 0, this);
    lay->addWidget(RadioGroup1);

    auto *server = new QGroupBox(tr("サーバモード"), this);
    auto *sl = new QHBoxLayout(server);
    sl->addWidget(new QLabel(tr("ポート番号"), server));
    EdTCPPort = NumberBox(server, QStringLiteral("EdTCPPort"), 10, 0, 65535, 70);
    sl->addWidget(EdTCPPort);
    sl->addStretch();
    lay->addWidget(server);

    auto *client = new QGroupBox(tr("クライアントモード"), this);
    auto *cl = new QGridLayout(client);
    cl->addWidget(new QLabel(tr("サーバのアドレス"), client), 0, 0);
    cl->addLayout(AddressRow(client, [](int i) { return QStringLiteral("EdTCPIP1_%1").arg(i + 1); }, EdTCPIP1), 0, 1);
    cl->addWidget(new QLabel(tr("ポート番号"), client), 1, 0);
    EdTCPServPort = NumberBox(client, QStringLiteral("EdTCPServPort"), 10, 0, 65535, 70);
    cl->addWidget(EdTCPServPort, 1, 1, Qt::AlignLeft);
    lay->addWidget(client);

    lay->addLayout(
        OkCancelRow(this, OKBtn, CancelBtn, tr("設定"), tr("キャンセル"), ButtonNames::OKBtn));
    connect(RadioGroup1, &RadioGroup::itemChosen, this, [this] { applyRole(); });
    // The role starts as server (index 1), matching the Values default; applyRole is called
    // directly so the boxes are set even if no itemChosen signal follows.
    RadioGroup1->setItemIndex(1);
    applyRole();
}

void TSetTCPIPDlg::accept()
{
    // A refused port keeps the dialog open after its message has been shown.
    if (!refusePort())
        QDialog::accept();
}

bool TSetTCPIPDlg::refusePort()
{
    // Only the port of the chosen role is used. A port the box would bring
    // into its range (65536 and more) or that is 0 or empty cannot be meant:
    // the link would drop and nothing would ever connect. A port shown as it
    // came and left alone is not the dialog's to judge: at start-up the
    // option check names the key it came from.
    const bool client = RadioGroup1->itemIndex() == 0;
    IntEdit *box = client ? EdTCPServPort : EdTCPPort;
    QString typed = box->text().trimmed();
    // When the box has corrected the input, the text the operator typed is judged instead of the
    // box's value. Typed 70000 shows as 65535, but it is refused as 70000, and the box gets 70000
    // back.
    const auto corrected = box->takeCorrection();
    if (corrected)
        typed = corrected->typed.trimmed();
    bool number = false;
    const qlonglong port = typed.toLongLong(&number);
    if (number && port >= 1 && port <= 65535)
        return false;
    // The exception compares the value only: 0 as shown passes, and so does 0 typed over a shown
    // 0.
    if (!corrected && number && port == (client ? shownRemotePort_ : shownListenPort_))
        return false;
    QMessageBox::warning(this, windowTitle(),
                         tr("ポート番号「%1」は使用できません。1～65535の範囲で入力してください。").arg(typed));
    // The typed text goes back into the box, selected, so the operator sees what was refused and
    // can type over it.
    box->setText(typed);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return true;
}

void TSetTCPIPDlg::applyRole()
{
    const bool client = RadioGroup1->itemIndex() == 0;
    // Client mode needs the server address and remote port; server mode needs only the listen
    // port.
    for (IntEdit *e : EdTCPIP1)
        e->setEnabled(client);
    EdTCPServPort->setEnabled(client);
    EdTCPPort->setEnabled(!client);
}

void TSetTCPIPDlg::setAddressText(const QString &text)
{
    // "192.168.1" fills 192, 168 and 1 and leaves 0 in the fourth box. A part that is not an
    // integer also becomes 0, because toInt returns 0 on failure; "1.2.3.4.5" therefore puts 0 in
    // the fourth box, whose text is "4.5".
    QString rest = text;
    for (int i = 0; i < 3; ++i) {
        const int dot = rest.indexOf(QLatin1Char('.'));
        const QString part = dot < 0 ? rest : rest.left(dot);
        rest = dot < 0 ? QString() : rest.mid(dot + 1);
        EdTCPIP1[i]->setValue(part.trimmed().toInt());
    }
    EdTCPIP1[3]->setValue(rest.trimmed().toInt());
}

QString TSetTCPIPDlg::addressText() const
{
    return AddressText(EdTCPIP1);
}

void TSetTCPIPDlg::showValues(const Values &v)
{
    RadioGroup1->setItemIndex(v.serverMode ? 1 : 0);
    EdTCPPort->setValue(v.listenPort);
    EdTCPServPort->setValue(v.remotePort);
    // The ports are read back from the boxes, so refusePort compares against the value as the box
    // shows it, after any limiting to the box's range.
    shownListenPort_ = EdTCPPort->value();
    shownRemotePort_ = EdTCPServPort->value();
    setAddressText(v.remoteAddress);
    applyRole();
}

TSetTCPIPDlg::Values TSetTCPIPDlg::takeValues() const
{
    Values v;
    // Index 0 is client; any other index is server.
    v.serverMode = RadioGroup1->itemIndex() == 0 ? 0 : 1;
    v.listenPort = EdTCPPort->value();
    v.remotePort = EdTCPServPort->value();
    v.remoteAddress = addressText();
    return v;
}

void TSetTCPIPDlg::setCheckMode(bool on)
{
    // Switching check mode off re-enables the choice but keeps the current role.
    if (on)
        RadioGroup1->setItemIndex(0);
    RadioGroup1->setEnabled(!on);
    applyRole();
}

void TSetTCPIPDlg::setConfirmCaption(const QString &caption) { OKBtn->setText(caption); }

bool LanConnectionDialogAtStart(QWidget *parent, AppOptions &options)
{
    TSetTCPIPDlg dlg(parent);
    dlg.setConfirmCaption(TSetTCPIPDlg::tr("接続"));
    // The options are written only when the dialog is accepted; Cancel leaves them untouched.
    dlg.showValues({options.fTCPServer, options.TCPPort, options.TCPServPort, options.TCPServAddr});
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const TSetTCPIPDlg::Values v = dlg.takeValues();
    options.fTCPServer = v.serverMode;
    options.TCPServPort = v.remotePort;
    options.TCPPort = v.listenPort;
    options.TCPServAddr = v.remoteAddress;
    return true;
}

namespace {
void setStatusHint(ActionHost &host, const QString &text)
{
    // The first panel of the main window's status bar carries the hints.
    if (QWidget *w = host.hostWindow()) {
        // Without a host window, or without a label of that name, the text is dropped.
        if (auto *panel = w->findChild<QLabel *>(QStringLiteral("StatusPanel0")))
            panel->setText(text);
    }
}
} // namespace

LanWaitEnd WaitForLanConnection(ActionHost &host)
{
    // The module is held through a QPointer so that its deletion during the wait leaves a null
    // pointer, which the wait predicate and the result test both check.
    QPointer<TTComXDlg> module = host.comm();
    if (!module)
        return LanWaitEnd::Cancelled;
    // A server whose listening port is 0 cannot listen, so the function returns without showing
    // the wait box.
    if (TcpValuesOf(*module).serverMode && module->ListeningPort() == 0)
        return LanWaitEnd::CannotListen;
    const QString waitText = TSetTCPIPDlg::tr("TCP/IP 接続中...");
    WaitBox box(host.hostWindow(), waitText, true);
    setStatusHint(host, waitText);
    // Ends true once the module reports a connection. It ends false on cancel, and the predicate
    // is also false if the module has gone.
    const bool up = box.waitFor([module] { return module && module->Connected(); });
    // The hint is cleared whether the wait succeeded or not.
    setStatusHint(host, QString());
    return up && module ? LanWaitEnd::Connected : LanWaitEnd::Cancelled;
}

bool LanConnectionDialog(ActionHost &host, bool checkMode, TcpLinkValues *confirmed)
{
    QPointer<TTComXDlg> module = host.comm();
    if (!module)
        return false;
    TcpLinkValues shown = TcpValuesOf(*module);
    // Each pass builds a fresh dialog showing the values last chosen, so the operator corrects
    // them rather than retyping them.
    for (;;) {
        TSetTCPIPDlg dlg(host.hostWindow());
        dlg.showValues({shown.serverMode, shown.listenPort, shown.remotePort, shown.remoteAddress});
        dlg.setCheckMode(checkMode);
        if (dlg.exec() != QDialog::Accepted || !module)
            return false;
        const TSetTCPIPDlg::Values v = dlg.takeValues();
        const TcpLinkValues chosen{v.serverMode, v.listenPort, v.remotePort, v.remoteAddress};
        // Closing first, then storing the values, then reconnecting makes the new role and ports
        // take effect on the reconnect.
        module->LinkClose();
        SetTcpValuesOf(*module, chosen);
        module->ReconnectTcp();
        // A module that is gone, or whose link mode is not 2 after the reconnect, ends the dialog
        // with false and no wait.
        if (!module || module->LinkMode() != 2)
            return false;
        switch (WaitForLanConnection(host)) {
        case LanWaitEnd::Connected:
            // confirmed is written only on success, so on false it keeps whatever the caller put
            // there.
            if (confirmed)
                *confirmed = chosen;
            return true;
        case LanWaitEnd::CannotListen:
            // The module has said why; the operator picks another port.
            shown = chosen;
            continue;
        case LanWaitEnd::Cancelled:
            // From a menu the operator goes back to the values, to change
            // them or to cancel the dialog; the tool goes on either way.
            if (!module)
                return false;
            shown = chosen;
            continue;
        }
    }
}

} // namespace kx9
