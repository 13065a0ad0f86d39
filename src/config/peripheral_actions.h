#pragma once
// The reader's peripherals of "汎用コマンド": buzzer, LED, ROM version, I/O
// port read and write, power state, simple read, antenna selection and,
// among the items the menu profile hides, RAM read and write, the polling
// write and the antenna relay selection. Attached to the main window's items
// by objectName.
#include "actions/action_steps.h"

#include <QObject>

namespace kx9 {

class ActionHost;

class PeripheralActions : public QObject, private ActionSteps {
    Q_OBJECT
public:
    explicit PeripheralActions(ActionHost &host, QObject *parent = nullptr);
    void attach();

    void MnSetBuz1Click(bool askNumber);   // "ブザー音１" / "ブザー音２"
    void MnLED1Click();
    void MnGetRomVerClick();
    void MnIOPORT1InClick();
    void MnIOPORT2InClick();
    void MnGetPWModeClick();
    void MnSimpleReadClick();
    void MnSelAntenaClick();
    void MnReadRAM1Click();
    void MnWriteRAM1Click();
    void MnPolWrite1Click();
    void MnSelRyClick();
};

// Attaches the actions to the host's items (once per host: a second call does nothing).
void AttachPeripheralActions(ActionHost &host);

} // namespace kx9
