#pragma once
// Connection setup over TCP/IP: the reader's speed change and the port check
// when the reader sits behind a LAN module, whose RS-232C speed is set over
// its Telnet console.
#include <QString>
#include <functional>

namespace kx9 {

class ActionHost;

// How the reader's own speed change went: the reader refused the new mode
// flags (nothing was changed), took them and restarted, or its mode could not
// be read, so it was restarted and the line switched without knowing what
// speed it will come back at.
enum class ReaderSpeedSwitch { Refused, Switched, Unconfirmed };

// The one line that says a switch could not be confirmed (serial and TCP/IP alike).
QString ReaderSpeedUnconfirmedText(int targetBps);

// Changes the reader's speed to `targetBps` (9600, 19200 or 38400) and the
// LAN module's with it, then reconnects; logs "Change R/W Speed " when the
// connection is up again, or the unconfirmed line instead when the reader's
// mode could not be read. `serialVariant` changes the reader's own speed
// (mode flags, restart, reopen). The LAN connection dialog comes first, so
// that a cancel there leaves both as they were; a module that refuses the new
// speed is logged with the state the reader and the module are left in.
bool ChangeReaderSpeedOverLan(ActionHost &host, int targetBps, const std::function<ReaderSpeedSwitch()> &serialVariant);
// The same with a reader side that only says whether it switched.
bool ChangeReaderSpeedOverLan(ActionHost &host, int targetBps, const std::function<bool()> &serialVariant);

// The port check over TCP/IP: the module's speeds 19200, 9600 and 38400 in
// turn until the reader answers the ROM version query. True when found.
bool CheckPortsOverLan(ActionHost &host);

} // namespace kx9
