#pragma once
// What the network tests share: a loopback address of the test's own (the LAN
// module's console sits on its real port 23 there, so parallel tests never
// meet), kx9sim bound to it, and the test host with the real communication
// module connected to the simulator's data port.
#include "loopback.h"
#include "sim_process.h"
#include "test_host.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

namespace kx9test {

// kx9sim with the data port (ephemeral) and the console (23) on `address`.
inline bool StartLanSim(SimProcess &sim, const QString &address, const QStringList &more = {})
{
    return sim.start(QStringList{"--bind", address, "--listen", "0", "--telnet", "23"} + more);
}

class NetHost : public TestHost {
public:
    // The module as TCP client of the simulator's data port at `address`,
    // the options saying the same.
    NetHost(const QString &address, quint16 dataPort)
    {
        auto *hint = new QLabel(&window);
        hint->setObjectName(QStringLiteral("StatusPanel0"));
        addItems({"MnSetTCPIP1", "MnPing", "MnTelnet1"});
        options.UseUSB = 2;
        options.fTCPServer = 0;
        options.TCPServAddr = address;
        options.TCPServPort = dataPort;
        openModule(dataPort, address);
        window.show();
    }

    // The probe of the connection setup: ROM version query and its ACK.
    bool probe()
    {
        module->RomVersionQuery();
        return module->WaitAck();
    }
};

} // namespace kx9test
