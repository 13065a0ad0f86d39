/*
 * Builds the two peripheral forms and hands their choices back as plain ints to the command
 * senders; neither form sends anything itself. Both end with kModalCancel when cancelled or
 * closed, and each constructor sets the defaults an operator sees first.
 */
#include "config/peripheral_dialogs.h"

#include "config/param_widgets.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"
#include "ui/radio_group.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <climits>

namespace kx9 {

TLEDContDlg::TLEDContDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TLEDContDlg"));
    setWindowTitle(tr("LED制御"));
    auto *top = new QVBoxLayout(this);
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), tr("LEDの選択"),
                                 {tr("緑"), tr("赤")}, 0, this);
    top->addWidget(RadioGroup1);
    auto *grid = new QGridLayout;
    top->addLayout(grid);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({tr("指定時間ON/OFF"), tr("点滅"), tr("常時ON/OFF")});
    auto *modeLabel = new QLabel(tr("動作モード"), this);
    modeLabel->setBuddy(ComboBox1);
    grid->addWidget(modeLabel, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    EdTime = new IntEdit(this);
    EdTime->setObjectName(QStringLiteral("EdTime"));
    // The box has no limit of its own: the command takes the low 8 bits.
    EdTime->setRange(0, INT_MAX);
    auto *timeLabel = new QLabel(tr("点灯時間／ON/OFF"), this);
    timeLabel->setBuddy(EdTime);
    grid->addWidget(timeLabel, 1, 0);
    grid->addWidget(EdTime, 1, 1);
    grid->addWidget(new QLabel(tr("（時間：*50ms、ON->1,OFF->0）"), this), 2, 0, 1, 2);

    top->addLayout(
        OkCancelRow(this, OKBtn, CancelBtn, QStringLiteral("OK"), tr("キャンセル"), ButtonNames::OKBtn));

    // The defaults are green, on for the given time, and 5 units, that is 5 × 50 ms = 250 ms.
    RadioGroup1->setItemIndex(0);
    ComboBox1->setCurrentIndex(0);
    EdTime->setValue(5);
}

// Ends with kModalCancel rather than QDialog's own rejected code, so a caller comparing exec()
// with kModalOk treats キャンセル and the close box alike.
void TLEDContDlg::reject() { done(kModalCancel); }
// Any index but 1, including nothing chosen, gives green.
int TLEDContDlg::led() const { return RadioGroup1->itemIndex() == 1 ? 1 : 0; }
// An empty combo reports -1, which goes out as mode 0.
int TLEDContDlg::controlMode() const { return ComboBox1->currentIndex() < 0 ? 0 : ComboBox1->currentIndex(); }
// Not masked here: MnLED1Click keeps only the low byte, so 300 goes out as 44.
int TLEDContDlg::time() const { return EdTime->value(); }

TRYSelDlg::TRYSelDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TRYSelDlg"));
    setWindowTitle(tr("アンテナの選択"));
    auto *top = new QVBoxLayout(this);
    QStringList items;
    for (int i = 1; i <= 8; ++i)
        items << tr("アンテナ%1").arg(CaptionDigit(i));
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), tr("アンテナの選択"), items, 2, this);
    top->addWidget(RadioGroup1);
    top->addLayout(
        OkCancelRow(this, OKBtn, CancelBtn, tr("設定"), tr("キャンセル"), ButtonNames::OKBtn));
    RadioGroup1->setItemIndex(0);
}

void TRYSelDlg::reject() { done(kModalCancel); }
// takeItem is handed shown_, the index last passed to setAntenna.
int TRYSelDlg::antenna() const { return RadioGroup1->takeItem(shown_); }

void TRYSelDlg::setAntenna(int index)
{
    shown_ = index;
    RadioGroup1->setItemIndex(index);
}

} // namespace kx9
