#pragma once
// The quick switch of the reader's operating mode: the toolbar mode buttons,
// their pop-up items (F5, F6, F8) and the mode menu items, and the R/W
// parameter dialog, which follows the mode the reader comes back in after its
// restart by pressing the pop-up item of that mode. All of them go through
// here, so SysMode, the mode buttons and the TX-off step behave the same
// whoever asked.
#include <QString>
#include <cstdint>

namespace kx9 {

class ActionHost;

// What an operating-mode query (DousaModeSet_O) answered.
struct ModeReading {
    uint8_t code = 0;
    uint8_t mode2 = 0;
    uint8_t flags = 0;
};

// Before auto-scan or continuous inventory (with fInvTxOff): memory switch 3
// read and written back with its two TX-off bits set, quietly (window
// disabled, log suppressed), the write waited for.
void TxOffStep(ActionHost &host);

// The switch for `sender`, the objectName of the item or button that asked
// (it decides the mode; any other sender means command mode). The first
// switch after start-up or a restart reads the reader's mode first and
// keeps its flags in SysMode; later ones send SysMode as stored and mode
// byte 2 as 0. `justRead` is a mode query the caller has just made, which
// then stands for that first read instead of asking the reader again.
// Cmdmode is never changed; the switch is not waited for.
void QuickModeSwitch(ActionHost &host, const QString &sender, const ModeReading *justRead = nullptr);

// A pop-up mode item: the toolbar `button` pressed (the group releases the
// others), then the switch as if that button had been clicked.
void PressModeButton(ActionHost &host, const QString &button, const ModeReading *justRead = nullptr);

} // namespace kx9
