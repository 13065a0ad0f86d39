/*
 * Edits the line settings of one COM port with five combo boxes. Show keeps the given parameters
 * in shown_ and selects the matching entries. Take starts from shown_ and overwrites bit rate,
 * data bits, parity and stop bits only where a combo has a selection, so a value the dialog could
 * not show comes back unchanged. EditSerialParams runs Show, exec and Take in that order and
 * writes the caller's parameters only on OK. SerialParamDialog hands that editor to the CommModule
 * as a callback.
 */
#include "ui/serial_param_dialog.h"

#include "link/comm_module.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace kx9 {

namespace {

// The rates every Linux serial driver takes; another rate in the option file
// is shown as an extra entry so it survives the dialog.
const int kBitRates[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400};

QComboBox *makeCombo(QWidget *parent, const char *name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    // Items are added in list order, so each entry's index is its position in the list, which
    // parity and stop bits rely on.
    c->addItems(items);
    return c;
}

int flowIndex(FlowControl f)
{
    // flowIndex and flowAt are inverses over the three entries. Any FlowControl other than
    // Hardware or XonXoff is shown as "なし" and comes back as None.
    switch (f) {
    case FlowControl::Hardware: return 0;
    case FlowControl::XonXoff: return 1;
    default: return 2;
    }
}

FlowControl flowAt(int index)
{
    return index == 0 ? FlowControl::Hardware : index == 1 ? FlowControl::XonXoff : FlowControl::None;
}

} // namespace

TSerialParamDlg::TSerialParamDlg(QWidget *parent) : InputDialogBase(parent)
{
    setObjectName(QStringLiteral("TSerialParamDlg"));
    QStringList rates;
    for (int r : kBitRates)
        rates << QString::number(r);
    CBBitRate = makeCombo(this, "CBBitRate", rates);
    CBDataBits = makeCombo(this, "CBDataBits", {"5", "6", "7", "8"});
    // Index = the value kept in the option file.
    CBParity = makeCombo(this, "CBParity", {tr("なし"), tr("奇数"), tr("偶数")});
    CBStopBits = makeCombo(this, "CBStopBits", {"1", "1.5", "2"});
    CBStopBits->setToolTip(tr("1.5 はデータビット 5 のときだけ使えます"));
    CBFlowCtrl = makeCombo(this, "CBFlowCtrl",
                           {tr("ハードウェア (RTS/CTS)"), QStringLiteral("Xon / Xoff"), tr("なし")});

    auto *form = new QFormLayout;
    form->addRow(tr("通信速度 (bit/s)"), CBBitRate);
    form->addRow(tr("データビット"), CBDataBits);
    form->addRow(tr("パリティ"), CBParity);
    form->addRow(tr("ストップビット"), CBStopBits);
    form->addRow(tr("フロー制御"), CBFlowCtrl);
    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(buttonRow());
    // This fills the combos from a default SerialLineParams so the dialog starts in a defined
    // state. Port number 1 affects only the title.
    Show(SerialLineParams{}, 1);
}

void TSerialParamDlg::Show(const SerialLineParams &p, int portNo)
{
    shown_ = p;
    setWindowTitle(tr("COM%1 の通信パラメータ").arg(portNo));
    const QString rate = QString::number(p.BitRate);
    int i = CBBitRate->findText(rate);
    // A rate missing from kBitRates, such as 14400, is appended and selected. A rate of 0 or less
    // leaves nothing selected, so Take keeps the shown value.
    if (i < 0 && p.BitRate > 0) {
        CBBitRate->addItem(rate);
        i = CBBitRate->count() - 1;
    }
    CBBitRate->setCurrentIndex(i);
    // A size outside 5 to 8 makes findText return -1, which leaves nothing selected.
    CBDataBits->setCurrentIndex(CBDataBits->findText(QString::number(p.CharSize)));
    // Parity and stop bits use the value itself as the index. A value outside 0 to 2 clears the
    // selection.
    CBParity->setCurrentIndex(p.Parity >= 0 && p.Parity <= 2 ? p.Parity : -1);
    CBStopBits->setCurrentIndex(p.StopBits >= 0 && p.StopBits <= 2 ? p.StopBits : -1);
    CBFlowCtrl->setCurrentIndex(flowIndex(p.Flow));
}

SerialLineParams TSerialParamDlg::Take() const
{
    // Fields whose combo has no selection keep the value that was passed to Show.
    SerialLineParams p = shown_;
    if (CBBitRate->currentIndex() >= 0)
        p.BitRate = CBBitRate->currentText().toInt();
    if (CBDataBits->currentIndex() >= 0)
        p.CharSize = CBDataBits->currentText().toInt();
    if (CBParity->currentIndex() >= 0)
        p.Parity = CBParity->currentIndex();
    if (CBStopBits->currentIndex() >= 0)
        p.StopBits = CBStopBits->currentIndex();
    // Flow is always rewritten. An index of -1 would map to None.
    p.Flow = flowAt(CBFlowCtrl->currentIndex());
    return p;
}

bool EditSerialParams(QWidget *parent, SerialLineParams &params, int portNo)
{
    TSerialParamDlg dlg(parent);
    dlg.Show(params, portNo);
    // Any result other than kModalOk leaves params untouched.
    if (dlg.exec() != kModalOk)
        return false;
    params = dlg.Take();
    return true;
}

void SerialParamDialog(QWidget *parent, CommModule &module)
{
    module.SerialParamDialog(
        [parent](SerialLineParams &params, int portNo) { return EditSerialParams(parent, params, portNo); });
}

} // namespace kx9
