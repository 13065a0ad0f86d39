#include "net/lan_speed.h"

#include "actions/action_host.h"
#include "commands/ttcomxdlg.h"
#include "link/options.h"
#include "net/lan_connection_dialog.h"
#include "net/lan_module.h"
#include "net/tcp_link_values.h"

#include <QCoreApplication>
#include <QPointer>

namespace kx9 {

namespace {
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::LanSpeed)
};

void freeDataConnection(CommModule &module)
{
    // The module's TCP port cannot carry data while its console changes the line.
    if (module.LinkMode() == 2 && module.Connected())
        module.LinkClose();
}
// The LAN module's line speed set over its console with the data connection
// free, then the data connection reopened. False when the module went away
// meanwhile; `set` tells whether the module took the speed.
bool setModuleSpeed(QPointer<TTComXDlg> &module, const QString &address, int code, const AppLogFn &appLog, bool &set)
{
    if (!module)
        return false;
    freeDataConnection(*module);
    set = LanModuleSetSpeed(module->logTarget(), module->LogRx(), address, code, appLog);
    if (!module)
        return false;
    module->ReconnectTcp();
    return true;
}
} // namespace

QString ReaderSpeedUnconfirmedText(int targetBps)
{
    return Text::tr("R/Wの通信スピードを確認できませんでした（動作モードの読み出しに応答がありません）。%1に切り替えました。")
        .arg(SpeedText(targetBps));
}

bool ChangeReaderSpeedOverLan(ActionHost &host, int targetBps, const std::function<bool()> &serialVariant)
{
    return ChangeReaderSpeedOverLan(host, targetBps, [&serialVariant] {
        return serialVariant && serialVariant() ? ReaderSpeedSwitch::Switched : ReaderSpeedSwitch::Refused;
    });
}

bool ChangeReaderSpeedOverLan(ActionHost &host, int targetBps, const std::function<ReaderSpeedSwitch()> &serialVariant)
{
    const int code = LanSpeedCodeOfBps(targetBps);
    if (code < 0 || !host.comm())
        return false;
    const AppLogFn appLog = [&host](const QString &line) { host.AppLog(line); };
    TcpLinkValues confirmed;
    if (!LanConnectionDialog(host, true, &confirmed))
        return false;
    const ReaderSpeedSwitch readerSide = serialVariant ? serialVariant() : ReaderSpeedSwitch::Refused;
    if (readerSide == ReaderSpeedSwitch::Refused)
        return false;
    QPointer<TTComXDlg> module = host.comm();
    bool set = false;
    if (!setModuleSpeed(module, confirmed.remoteAddress, code, appLog, set))
        return false;
    const QString speed = LanSpeedText(code);
    if (!set) {
        appLog(Text::tr("R/Wの通信スピードは%1に変更されましたが、LANモジュールの通信スピードを%1に設定できませんでした。"
                        "このままではR/Wと通信できません（ポートチェックで合わせ直せます）。")
                   .arg(speed));
        return false;
    }
    if (WaitForLanConnection(host) != LanWaitEnd::Connected) {
        appLog(Text::tr("R/WとLANモジュールの通信スピードは%1に変更済みです（未接続）。").arg(speed));
        return false;
    }
    // Nothing answered the mode query: the connection is up at the new
    // speed, but whether the reader is there too is not known.
    if (readerSide == ReaderSpeedSwitch::Unconfirmed) {
        appLog(ReaderSpeedUnconfirmedText(targetBps));
        return false;
    }
    appLog(QStringLiteral("Change R/W Speed "));
    return true;
}

bool CheckPortsOverLan(ActionHost &host)
{
    if (!host.comm())
        return false;
    const AppLogFn appLog = [&host](const QString &line) { host.AppLog(line); };
    TcpLinkValues confirmed;
    if (!LanConnectionDialog(host, true, &confirmed))
        return false;
    appLog(QStringLiteral("------- Check KX9 R/W ---------- "));
    appLog(Text::tr("------- しばらくお待ちください ---------- "));
    for (int code : {1, 0, 2}) {
        QPointer<TTComXDlg> module = host.comm();
        bool set = false;
        if (!setModuleSpeed(module, confirmed.remoteAddress, code, appLog, set))
            return false;
        if (!set)
            continue;
        // Cancel here ends the check.
        if (WaitForLanConnection(host) != LanWaitEnd::Connected || !module)
            return false;
        if (!module->IsLinkOpen())
            continue;
        module->RomVersionQuery();
        if (module->WaitAck()) {
            appLog(QStringLiteral("Find KX9 R/W "));
            appLog(QStringLiteral("Speed:") + LanSpeedText(code));
            return true;
        }
    }
    appLog(QStringLiteral("Not Find KX9 R/W "));
    return false;
}

} // namespace kx9
