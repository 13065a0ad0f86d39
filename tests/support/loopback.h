#pragma once
// A loopback address of the test's own: the LAN module's console sits on its
// real port 23 there, so tests running in parallel never meet.
#include <QHostAddress>
#include <QString>
#include <QTcpServer>

#include <unistd.h>

namespace kx9test {

// 127.x.y.z from the process id and a counter: a new one for every call.
inline QString OwnLoopbackAddress()
{
    static int calls = 0;
    const int pid = int(::getpid());
    const int a = 20 + (calls++ % 200);
    return QStringLiteral("127.%1.%2.%3").arg(a).arg((pid / 250) % 250 + 1).arg(pid % 250 + 2);
}

// Empty when port 23 can be bound on `address`, else why not (for QSKIP).
inline QString ConsolePortRefusal(const QString &address)
{
    QTcpServer probe;
    if (probe.listen(QHostAddress(address), 23))
        return {};
    return QStringLiteral("cannot bind the console port 23 on %1 (%2): needs root or CAP_NET_BIND_SERVICE")
        .arg(address, probe.errorString());
}

// A loopback TCP port that was free a moment ago (0 if none could be had),
// for a listener that the program under test opens itself.
inline quint16 FreeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace kx9test

// In a test function: `address` becomes a loopback address of the test's own
// for the console's port 23, or the test is skipped saying why it cannot be.
#define KX9_OWN_CONSOLE_ADDRESS(address)                                      \
    do {                                                                      \
        (address) = kx9test::OwnLoopbackAddress();                            \
        const QString kx9Refusal_ = kx9test::ConsolePortRefusal(address);     \
        if (!kx9Refusal_.isEmpty())                                           \
            QSKIP(qPrintable(kx9Refusal_));                                   \
    } while (false)
