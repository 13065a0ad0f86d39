#pragma once
// The real main window as the tests start it (header only: a test that
// includes it links kx9app).
//
//   WindowHost   the window on an option file of its own in a temporary
//                folder, the dialog driver that answers its dialogs, and its
//                start-up run to the end.
//   MonitorHost  that window against kx9sim on one of the monitor's links:
//                TCP with the monitor as client or as server, the serial link
//                on kx9sim's pty (mapped to COM5), or TCP with the LAN
//                module's console on port 23 of a loopback address of the
//                test's own.
#include "app/log_pane.h"
#include "app/main_window.h"
#include "dialog_driver.h"
#include "loopback.h"
#include "sim_process.h"

#include <QAction>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace kx9test {

class WindowHost {
public:
    WindowHost() : ini(dir.filePath(QStringLiteral("kx9monitor.ini"))) {}

    // `text` as the option file; false when it cannot be written.
    bool writeOptions(const QByteArray &text)
    {
        QFile f(ini);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
    }
    // The window on the option file, not shown yet.
    void createWindow() { window = std::make_unique<kx9::TKX9AppForm>(ini); }
    // Shows the window and waits up to `ms` until its start-up has ended,
    // running or not; returns where it stands.
    kx9::TKX9AppForm::StartState startUp(int ms = 15000)
    {
        using State = kx9::TKX9AppForm::StartState;
        window->show();
        (void)QTest::qWaitFor([this] {
            return window->startState() == State::Running || window->startState() == State::Ended;
        }, ms);
        return window->startState();
    }

    QAction *item(const QString &name) { return window->findAction(name); }
    QStringList log() const { return window->logPane()->lines(); }
    void clearLog() { window->logPane()->clearLog(); }

    QTemporaryDir dir;
    QString ini;   // the option file
    DialogDriver driver;
    std::unique_ptr<kx9::TKX9AppForm> window;
};

class MonitorHost : public WindowHost {
public:
    enum class Link { TcpClient, TcpServer, Serial, Lan, Tcp = TcpClient };

    // Starts kx9sim (with `simArgs`) and the main window, the start-up dialog
    // confirmed; check ok and error. `extraOptions` go to [Option],
    // `extraComDebug` to [ComDebug] (each line ending in CR LF). On Lan,
    // skipped says why when port 23 is refused. `seeStartDialog` sees the
    // start-up dialog as it is shown, before it is confirmed.
    explicit MonitorHost(const QStringList &simArgs = {}, const QString &extraOptions = {},
                         Link link = Link::TcpClient, const QString &extraComDebug = {},
                         const std::function<void(QWidget *)> &seeStartDialog = {})
        : link_(link)
    {
        QStringList linkArgs;
        quint16 serverPort = 0;
        if (link == Link::Serial) {
            linkArgs = {QStringLiteral("--pty")};
        } else if (link == Link::TcpServer) {
            // A port that was free a moment ago; kx9sim retries until the monitor listens there.
            serverPort = kx9test::FreeLoopbackPort();
            linkArgs = {QStringLiteral("--connect"), QStringLiteral("%1:%2").arg(address).arg(serverPort)};
        } else {
            linkArgs = {QStringLiteral("--listen"), QStringLiteral("0")};
        }
        if (link == Link::Lan) {
            address = OwnLoopbackAddress();
            skipped = ConsolePortRefusal(address);
            if (!skipped.isEmpty())
                return;
            linkArgs += {QStringLiteral("--bind"), address, QStringLiteral("--telnet"), QStringLiteral("23")};
        }
        if (!sim.start(linkArgs + simArgs)) {
            error = QStringLiteral("kx9sim: ") + sim.errorString();
            return;
        }
        const bool serial = link == Link::Serial;
        QString linkOptions;
        if (serial)
            linkOptions = QStringLiteral("UseUSB=0\r\nComPort=5\r\nComSpeed=0\r\n");
        else if (link == Link::TcpServer)
            linkOptions = QStringLiteral("UseUSB=2\r\nfUseGrobalIP=1\r\nfTCPServer=1\r\nTCPServAddr=%1\r\nTCPPort=%2\r\n")
                              .arg(address)
                              .arg(serverPort);
        else
            linkOptions = QStringLiteral("UseUSB=2\r\nfUseGrobalIP=1\r\nfTCPServer=0\r\nTCPServAddr=%1\r\nTCPServPort=%2\r\n")
                              .arg(address)
                              .arg(sim.listenPort());
        const QString ports = serial ? QStringLiteral("[ComPorts]\r\nSystemPorts=0\r\nCOM5=%1\r\n").arg(sim.ptyPath())
                                     : QString();
        if (!writeOptions(QStringLiteral("[Option]\r\n%1fTimeOut=1\r\nTagBlockSize=4\r\n"
                                         "fDufaultTab=1\r\n%2\r\n[ComDebug]\r\nfDispTxInfo=1\r\nfDispRecInfo=1\r\n%3%4")
                              .arg(linkOptions, extraOptions, extraComDebug, ports)
                              .toLocal8Bit())) {
            error = QStringLiteral("cannot write the option file");
            return;
        }
        createWindow();
        driver.expect(serial ? QStringLiteral("TOpenCom1Dlg") : QStringLiteral("TSetTCPIPDlg"))
            .then([seeStartDialog](QWidget *dialog) {
                if (seeStartDialog)
                    seeStartDialog(dialog);
            })
            .press(QStringLiteral("OKBtn"));
        if (startUp() != kx9::TKX9AppForm::StartState::Running) {
            error = QStringLiteral("the monitor did not start: ") + driver.report();
            return;
        }
        ok = true;
    }
    // The window goes before the simulator it talks to.
    ~MonitorHost() { window.reset(); }

    Link link() const { return link_; }
    int received() const { return int(sim.receivedFrames().size()); }
    // Frames received by the simulator since `from` (an earlier received()).
    QList<QByteArray> receivedSince(int from) const { return sim.receivedFrames().mid(from); }

    SimProcess sim;
    QString address = QStringLiteral("127.0.0.1");
    QString skipped;
    QString error;
    bool ok = false;

private:
    Link link_;
};

} // namespace kx9test
