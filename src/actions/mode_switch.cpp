/*
 * Switches the reader's operating mode from a menu item or toolbar button, and sets the TX-off
 * bits first when asked. QuickModeSwitch takes the reader's current mode once, while MainState's
 * ModeRereadFlag is set. That reading comes either from the caller or from a DousaModeSet_O query,
 * and its flags go into SysMode. It then maps the sender's objectName to a mode code and runs
 * TxOffStep before auto-scan or test mode 1 when fInvTxOff is set. Last, it applies the host's
 * command-mode gating and sends the mode with DousaModeSet_N. PressModeButton checks the toolbar
 * action first and then runs the same switch.
 */
#include "actions/mode_switch.h"

#include "actions/action_host.h"
#include "actions/action_steps.h"
#include "commands/ttcomxdlg.h"
#include "link/main_state.h"
#include "link/options.h"
#include "ui/input_dialogs.h"

#include <QAction>

namespace kx9 {

namespace {

constexpr uint8_t kMemorySwitch3 = 0xAB;   // numbered parameter
// ORed into the value read, so the other bits of memory switch 3 keep what the reader holds: a
// read of 0x05 is written back as 0x1D.
constexpr uint8_t kTxOffBits = 0x18;       // TX off at inventory (bit 3) and at anticollision (bit 4)

} // namespace

void TxOffStep(ActionHost &host)
{
    TTComXDlg *c = host.comm();
    if (!c)
        return;
    // Held for both the read and the write below, so the window stays disabled and the log quiet
    // until the write's ack has been waited for.
    QuietScope quiet(host);
    uint8_t memSwitch3 = 0;
    // The write-back happens only after a successful read; if the read fails nothing is written.
    if (c->RXParamData(kMemorySwitch3, memSwitch3)) {
        c->TxSetParamData(kMemorySwitch3, uint8_t(memSwitch3 | kTxOffBits));
        c->WaitAck();
    }
}

void QuickModeSwitch(ActionHost &host, const QString &sender, const ModeReading *justRead)
{
    TTComXDlg *c = host.comm();
    AppOptions &o = host.appOptions();
    MainState &st = host.mainState();
    uint8_t mode2 = 0;
    // The flag is cleared even when the query fails; in that case SysMode keeps its stored value
    // and mode2 stays 0.
    if (st.ModeRereadFlag && (justRead || c)) {
        ModeReading read;
        if (justRead)
            read = *justRead;
        // Short-circuit: with a caller's reading the reader is not queried again and that reading
        // is taken as it stands.
        if (justRead || c->DousaModeSet_O(read.code, read.mode2, read.flags)) {
            o.SysMode = read.flags;
            mode2 = read.mode2;
        }
        st.ModeRereadFlag = false;
    }

    // Any sender not matched below keeps 0x00, command mode.
    uint8_t code = 0x00;
    if (sender == QLatin1String("MnAutoScan") || sender == QLatin1String("TBtSetATRMD")) {
        if (o.fInvTxOff != 0)
            TxOffStep(host);
        code = 0x01;
    } else if (sender == QLatin1String("Test11") || sender == QLatin1String("TBtSetTest1Mode")) {
        if (o.fInvTxOff != 0)
            TxOffStep(host);
        code = 0x50;
    } else if (sender == QLatin1String("Test21")) {
        // Cancel keeps the old block number; the mode is switched either way.
        AskBlockNo(host.hostWindow(), st.LastBlockNo);
        code = 0x51;
    } else if (sender == QLatin1String("Test31")) {
        code = 0x52;
    } else if (sender == QLatin1String("Test41")) {
        code = 0x53;
    } else if (sender == QLatin1String("Test51")) {
        code = 0x54;
    }

    // The gating argument is true exactly when command mode (0x00) was chosen.
    host.ApplyCommandModeGating(code == 0x00);
    // The connection is fetched from the host again rather than reusing c; when there is none, the
    // mode is not sent.
    if ((c = host.comm()))
        c->DousaModeSet_N(false, code, mode2, o.SysMode, o.PolingTime);
}

void PressModeButton(ActionHost &host, const QString &button, const ModeReading *justRead)
{
    // A button that cannot be found is skipped, but the switch still runs with that button's name
    // as the sender.
    if (QAction *b = host.findAction(button))
        b->setChecked(true);
    QuickModeSwitch(host, button, justRead);
}

} // namespace kx9
