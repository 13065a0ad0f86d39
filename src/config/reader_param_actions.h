#pragma once
// "R/Wのパラメータ設定..." (Ctrl+Alt+P) with the tag family, the reader
// restart and the tool following the mode the reader comes back in (a
// Ctrl+click on its panel exports the reader's record to KX9RWConf.KXI), and
// the antenna switching and I/O port dialog in its three uses, with the
// cascade editor writing at once. Attached to the main window's items by
// objectName.
#include "config/antenna_dialogs.h"

#include "actions/action_steps.h"

#include <QObject>
#include <QString>

namespace kx9 {

class ActionHost;

class ReaderParamActions : public QObject, private ActionSteps {
    Q_OBJECT
public:
    explicit ReaderParamActions(ActionHost &host, QObject *parent = nullptr);
    void attach();

    void MnSetPara3Click();
    void antennaDialog(AntennaUse use);   // MnKX9P80C1Click, MnSelAnt2Click, MnSetIO1Click
    // "カスケード接続の設定..." inside the antenna dialog `over`.
    void BtSetCascadeClick(QWidget *over);

    // Where the panel's Ctrl+click export writes KX9RWConf.KXI (empty: beside
    // the executable, or the user's data folder for an installed tool).
    QString exportFolder;

private:
    // The sequence of the R/W parameter dialog; its result flag.
    bool rwParamSequence();
};

// Attaches the actions to the host's items (once per host: a second call does nothing).
void AttachReaderParamActions(ActionHost &host);

} // namespace kx9
