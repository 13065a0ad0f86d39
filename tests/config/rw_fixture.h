#pragma once
// What the tests of the "設定" dialogs and the peripheral commands share: the
// test host with the real communication module connected to kx9sim on a
// loopback port, and the menu items and toolbar mode buttons these actions
// attach to.
#include "config/environment_actions.h"
#include "config/peripheral_actions.h"
#include "config/reader_param_actions.h"
#include "sim_process.h"
#include "test_host.h"
#include "wire_frame.h"

#include <QAction>
#include <QTest>

namespace kx9test {

class RwHost : public TestHost {
public:
    explicit RwHost(quint16 simPort)
    {
        addItems({"MnSetPara3", "MnKX9P80C1", "MnSelAnt2", "MnSetIO1", "MnSetBuz1", "MnSetBuz2",
                  "MnLED1", "MnGetRomVer", "MnIOPORT1In", "MnIOPORT2In", "MnGetPWMode", "MnSimpleRead",
                  "MnSelAntena", "MnReadRAM1", "MnWriteRAM1", "MnPolWrite1", "MnSelRy", "MnConfig1"});
        addModeButtons({"TBtSetCmdMode", "TBtSetATRMD", "TBtSetTest1Mode"});
        options.UseUSB = 2;
        openModule(simPort);
        kx9::AttachReaderParamActions(*this);
        kx9::AttachPeripheralActions(*this);
        kx9::AttachEnvironmentActions(*this);
        window.show();
    }
};

} // namespace kx9test
