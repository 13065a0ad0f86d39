/*
 * Lays out two captioned number boxes, the read start block and the data length, in a grid held at
 * the top by a stretch. Each caption label is the buddy of its box, which is how
 * IntEdit::fieldName finds the field's name for correction messages.
 */
#include "ui/rf_loop_page.h"

#include "ui/dialog_parts.h"
#include "ui/int_edit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kx9 {

RfLoopPage::RfLoopPage(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch(1);
    EdRdStAddr = NumberBox(this, QStringLiteral("EdRdStAddr"), 10, 0, 255);
    EdDataLen = NumberBox(this, QStringLiteral("EdDataLen"), 10, 0, 255);
    const struct {
        const char *caption;
        IntEdit *box;
    } rows[] = {{QT_TRANSLATE_NOOP("kx9::RfLoopPage", "読み出しスタートブロック（0-255）"), EdRdStAddr},
                {QT_TRANSLATE_NOOP("kx9::RfLoopPage", "読み出しデータ長（0-255)"), EdDataLen}};
    for (int r = 0; r < 2; ++r) {
        // The captions are only marked by QT_TRANSLATE_NOOP and are translated here under the same
        // context that tr() uses in title().
        auto *label = new QLabel(QCoreApplication::translate("kx9::RfLoopPage", rows[r].caption), this);
        label->setBuddy(rows[r].box);
        grid->addWidget(label, r, 0);
        grid->addWidget(rows[r].box, r, 1);
    }
}

QString RfLoopPage::title() { return tr("RFLOOPモード"); }

} // namespace kx9
