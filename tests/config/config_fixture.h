#pragma once
// What the configuration tests share: the test host with the real
// communication module connected to kx9sim on a loopback port, and the
// configuration actions attached to its "EEPROMの設定..." item and to the
// items of the modes, editors and switches, as the main window offers them.
#include "config/config_actions.h"
#include "sim_process.h"
#include "test_host.h"
#include "wire_frame.h"

#include <QAction>

namespace kx9test {

class ConfigHost : public TestHost {
public:
    explicit ConfigHost(quint16 simPort)
    {
        addItem(QStringLiteral("MnSetEEPROM"), QStringLiteral("EEPROMの設定..."));
        // The items of the modes, editors and switches, as the main menu names them.
        addItems({"MnSetDousa", "MnSetMode2", "MnModeSet3", "MnEnableEAS1", "MnTxON", "MnTXOFF",
                  "MnTXOFFON1", "MnRestart", "MnGetErrRate", "MnClearErrRate", "MnSetAFI",
                  "MnSetRWIDNUM", "MnSetRetry", "MnSetUserCode", "MnSetMemSW", "MnSetWaitTimer",
                  "MnAFIOff", "MnAFIOn", "MnInventoryAFI_OFF", "MnInventoryAFI_ON", "MnSetBuz_1",
                  "MnSetBuz_2", "MnNoReadCmd_OFF", "MnNoReadCmd_ON", "MnAntiNormal", "MnAntiFast",
                  "MnBuzFreq5KHz", "MnBuzFreq2KHz", "MnEEPROM1", "EEPROM21", "MnReadEEPROM2",
                  "MnSetEEPROM2"});
        options.UseUSB = 2;
        openModule(simPort);
        kx9::AttachConfigActions(*this);
        window.show();
    }
};

} // namespace kx9test
