#pragma once
// The monitor's main window started against a kx9sim that listens on a
// loopback port (the shared MonitorHost): the option file points the
// monitor's TCP client at it and the start-up LAN dialog is confirmed by the
// dialog driver.
#include "monitor_host.h"
#include "wire_frame.h"

namespace e2e {

// An 'x' (or other) request frame as the reader should see it.
inline QByteArray requestFrame(char command, const QByteArray &data, uint8_t id = 0)
{
    return kx9test::WireFrame(command, data, id);
}

using Monitor = kx9test::MonitorHost;

} // namespace e2e
