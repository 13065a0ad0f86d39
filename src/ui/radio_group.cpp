/*
 * Builds a titled box of exclusive radio buttons whose button ids are the item indices, so the
 * checked id is the item index and -1 means nothing is chosen. Items are placed in a grid row by
 * row or column by column. itemChosen fires only for the button that turns on. The field helpers
 * map bits of a register value to an item through FieldGet and FieldSet. ShowBits and TakeBits
 * apply one-bit groups to consecutive bits.
 */
#include "ui/radio_group.h"

#include "link/byte_helpers.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace kx9 {

RadioGroup::RadioGroup(const QString &title, const QStringList &items, int columns, QWidget *parent, Fill fill)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    const int n = int(items.size());
    // A columns value of 0 puts every item in one row. qMax keeps cols at 1 for an empty list, so
    // the division below never divides by zero. For example, 5 items in 2 columns give rows =
    // (5+1)/2 = 3.
    const int cols = columns > 0 ? columns : qMax(n, 1);
    const int rows = (n + cols - 1) / cols;
    for (int i = 0; i < n; ++i) {
        auto *r = new QRadioButton(items[i], this);
        buttons_->addButton(r, i);
        // Row-first with 2 columns puts item 4 at row 2, column 0. Column-first with 3 rows puts
        // it at row 1 (4%3), column 1 (4/3).
        if (fill == Fill::RowsFirst)
            grid->addWidget(r, i / cols, i % cols);
        else
            grid->addWidget(r, i % qMax(rows, 1), i / qMax(rows, 1));
    }
    buttons_->setExclusive(true);
    // idToggled fires both for the button going off and for the one going on, so a single change
    // emits itemChosen once.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            emit itemChosen(id);
    });
}

RadioGroup::RadioGroup(const QString &name, const QString &title, const QStringList &items, int columns,
                       QWidget *parent, Fill fill)
    : RadioGroup(title, items, columns, parent, fill)
{
    setObjectName(name);
}

int RadioGroup::itemIndex() const { return buttons_->checkedId(); }

int RadioGroup::count() const { return int(buttons_->buttons().size()); }

QRadioButton *RadioGroup::item(int index) const { return qobject_cast<QRadioButton *>(buttons_->button(index)); }

void RadioGroup::setItemIndex(int index)
{
    // A valid index checks its button, and exclusivity unchecks the previously checked one.
    if (QAbstractButton *b = buttons_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group never lets go of its last checked button by itself.
    buttons_->setExclusive(false);
    // Every button is cleared while exclusivity is off, so checkedId becomes -1. Exclusivity is
    // then turned back on so that later clicks behave as radio buttons again.
    for (QAbstractButton *b : buttons_->buttons())
        b->setChecked(false);
    buttons_->setExclusive(true);
}

void RadioGroup::setDisplayOnly()
{
    for (QAbstractButton *b : buttons_->buttons()) {
        // Clicks pass through and focus is refused, so neither mouse nor keyboard can change the
        // choice. setItemIndex still changes it from code.
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->setFocusPolicy(Qt::NoFocus);
    }
}

void RadioGroup::nameItems()
{
    // The names use the objectName at the time of the call, so the group must be named first. For
    // example, a group "RgMode" gives RgMode_0, RgMode_1, and so on.
    for (int i = 0; i < count(); ++i)
        item(i)->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
}

// A field value that has no button, such as 3 in a three-item group, clears the choice through
// setItemIndex.
void RadioGroup::showField(uint32_t value, int lo, int width) { setItemIndex(FieldGet(value, lo, width)); }

uint32_t RadioGroup::takeField(uint32_t read, int lo, int width) const
{
    return FieldSet(read, lo, width, itemIndex());
}

// The default width of 1 replaces just bit `bit`, and the result is narrowed back to 8 bits.
void RadioGroup::takeBit(uint8_t &byte, int bit) const { byte = uint8_t(takeField(byte, bit)); }

int RadioGroup::takeItem(int read) const { return itemIndex() < 0 ? read : itemIndex(); }

void ShowBits(const QList<RadioGroup *> &groups, uint32_t value, int firstBit)
{
    // Group i shows bit firstBit + i. With firstBit 4, three groups cover bits 4, 5 and 6.
    for (int i = 0; i < groups.size(); ++i)
        groups.at(i)->showField(value, firstBit + i);
}

uint32_t TakeBits(const QList<RadioGroup *> &groups, uint32_t read, int firstBit)
{
    // Each group's result is passed on to the next group, so all the bits collect into one value
    // that starts as `read`.
    for (int i = 0; i < groups.size(); ++i)
        read = groups.at(i)->takeField(read, firstBit + i);
    return read;
}

} // namespace kx9
