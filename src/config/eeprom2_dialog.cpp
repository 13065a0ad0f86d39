/*
 * Builds the editor for the reader's second parameter area as a tabbed dialog from base-class
 * helpers: a cascade page, the RF-loop and memory-switch pages, an "その他" page and an
 * inspection-mode page. ShowArea2 keeps the record it was given in shown_ and then fills the
 * controls from Eeprom2Values. TakeArea2 passes the controls' current values, together with that
 * kept record, to BuildEeprom2Area. TakeArea2 therefore depends on ShowArea2 having run first;
 * before that, shown_ is only value-initialised.
 */
#include "config/eeprom2_dialog.h"

#include "config/mode_logic.h"
#include "ui/dialog_parts.h"
#include "ui/int_edit.h"
#include "ui/radio_group.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx9 {

namespace {

// The two choices for a single-bit radio group, so an item's index equals the bit's value.
const QStringList kBit{QStringLiteral("0"), QStringLiteral("1")};

} // namespace

TSetEEPROM2Dlg::TSetEEPROM2Dlg(const ParamDialogContext &ctx, QWidget *parent) : ParamDialogBase(ctx, parent)
{
    setObjectName(QStringLiteral("TSetEEPROM2Dlg"));
    setWindowTitle(tr("Ｒ／ＷのEEPROM2の設定"));
    auto *top = new QVBoxLayout(this);
    // PageControl1 comes from the base class; stretch factor 1 gives the tabs all spare height
    // above the button row.
    top->addWidget(PageControl1, 1);

    {
        QWidget *page = addPage(tr("切り替え基板カスケード接続"));
        QGridLayout *grid = pageGrid(page);
        grid->addWidget(new QLabel(tr("使用するアンテナ数（0-8[0:未使用時]）"), page), 0, 0, 1, 3);
        grid->addWidget(new QLabel(tr("アンテナ出力"), page), 1, 1);
        addAntennaOutputs(grid);
        addNumber(grid, 12, QStringLiteral("EdChgWaitTime"), tr("切り替え後のウエイト時間"), 0, 8, 10,
                  QStringLiteral("ms"));
    }
    addRfLoopPage();
    buildSwitch7Page(true);
    buildSwitch8Page();
    {
        QWidget *page = addPage(tr("その他"));
        QGridLayout *grid = pageGrid(page);
        // Word 5 has a box on the form but no place in the record.
        IntEdit *mem5 = addNumber(grid, 0, QStringLiteral("EdMem5"), tr("アドレス５"), 0, 65535, 16);
        // The name is dropped from controls_ right after addNumber registered it, and the box is
        // disabled, so it stays visible without being an editable field of the record.
        controls_.remove(QStringLiteral("EdMem5"));
        mem5->setEnabled(false);
        addNumber(grid, 1, QStringLiteral("EdMem6"), tr("アドレス６"), 0, 65535, 16);
        addNumber(grid, 2, QStringLiteral("EdMem7"), tr("アドレス７"), 0, 65535, 16);
        addNumber(grid, 3, QStringLiteral("EdMem8"), tr("アドレス８"), 0, 65535, 16);
    }
    {
        QWidget *page = addPage(tr("検査モード"));
        QGridLayout *grid = pageGrid(page);
        grid->addWidget(addGroup(QStringLiteral("RGCheckMode"), QStringLiteral("Check Mode"),
                                 {QStringLiteral("Inventory"), QStringLiteral("Read"), QStringLiteral("Write"),
                                  QStringLiteral("Write/Read")},
                                 1),
                        0, 0, 2, 1);
        grid->addWidget(addGroup(QStringLiteral("RGWriteData"), QStringLiteral("Write Data"),
                                 {QStringLiteral("AFIValue"), QStringLiteral("0xCC, 0x55")}, 1),
                        0, 1);
        auto *bits = new QGridLayout;
        // One group for each of bits 3 to 7; b - 3 places them left to right, so bit3 is in column
        // 0 and bit7 in column 4.
        for (int b = 3; b < 8; ++b)
            bits->addWidget(addGroup(QStringLiteral("RBKensa1_bit%1").arg(b), QStringLiteral("bit%1").arg(b), kBit), 0,
                            b - 3);
        grid->addLayout(bits, 2, 0, 1, 2);
        auto *kensa = new QGridLayout;
        grid->addLayout(kensa, 3, 0, 1, 2);
        addNumber(kensa, 0, QStringLiteral("IntEdit1"), QStringLiteral("MemSwKensa2"), 0, 0xFFFF, 16);
        // Column 3 takes the spare width, which keeps the number box at the left.
        kensa->setColumnStretch(3, 1);
    }

    // The dialog's own two buttons ("OK", "キャンセル").
    top->addLayout(
        OkCancelRow(this, BtOK, BtCancel, QStringLiteral("OK"), tr("キャンセル"), ButtonNames::BtOK));
}

// The record is kept before setValues so that TakeArea2 can later build on the bytes as read.
void TSetEEPROM2Dlg::ShowArea2(const ParamArea2 &asRead)
{
    shown_ = asRead;
    setValues(Eeprom2Values(asRead));
}

// Builds a new record and leaves shown_ unchanged, so repeated calls without another ShowArea2 all
// start from the same read bytes.
ParamArea2 TSetEEPROM2Dlg::TakeArea2() const
{
    return BuildEeprom2Area(values(), shown_);
}

} // namespace kx9
