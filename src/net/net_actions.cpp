/*
 * Wires three menu actions to the network operations: the TCP/IP connection dialog, the ping
 * search and the network board settings. AttachNetActions hands NetActions to AttachOnce under the
 * name "NetActions", and each action runs through ActionGate with the host.
 */
#include "net/net_actions.h"

#include "actions/action_gate.h"
#include "actions/action_host.h"
#include "actions/attach_once.h"
#include "net/lan_connection_dialog.h"
#include "net/lan_module.h"
#include "net/network_board_dialog.h"
#include "net/ping_dialog.h"

#include <QAction>
#include <QObject>
#include <QWidget>

namespace kx9 {

namespace {

class NetActions : public QObject {
public:
    NetActions(ActionHost &host, QObject *parent) : QObject(parent), host_(host) {}

    void attach()
    {
        on(QStringLiteral("MnSetTCPIP1"), [this] { LanConnectionDialog(host_, false); });
        on(QStringLiteral("MnPing"), [this] { PingDialog(host_.hostWindow()); });
        on(QStringLiteral("MnTelnet1"), [this] { NetworkBoardSettings(host_, kept_); });
    }

private:
    void on(const QString &name, std::function<void()> run)
    {
        ActionGate::Attach(host_.findAction(name), std::move(run), host_);
    }

    ActionHost &host_;
    // Shared by every run of the board settings action, so what one run reads or writes seeds the
    // next dialog.
    LanModuleSettings kept_;
};

} // namespace

void AttachNetActions(ActionHost &host) { AttachOnce<NetActions>(host, QStringLiteral("NetActions")); }

} // namespace kx9
