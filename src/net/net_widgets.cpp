/*
 * Builds the address and radio-button rows the network dialogs share, and reads an address back as
 * text. Widgets are parented to the given widget; the returned layouts are unparented for the
 * caller to insert.
 */
#include "net/net_widgets.h"

#include "ui/dialog_parts.h"
#include "ui/int_edit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace kx9 {

QHBoxLayout *AddressRow(QWidget *parent, const std::function<QString(int)> &name, std::array<IntEdit *, 4> &boxes)
{
    auto *row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // Decimal boxes limited to 0..255; the array is filled in place so the caller keeps the
        // pointers for AddressText.
        boxes[i] = NumberBox(parent, name(i), 10, 0, 255, 44);
        row->addWidget(boxes[i]);
        if (i < 3)
            row->addWidget(new QLabel(QStringLiteral("."), parent));
    }
    row->addStretch();
    return row;
}

QButtonGroup *RadioRow(QWidget *group, QHBoxLayout *row, const QStringList &captions)
{
    auto *buttons = new QButtonGroup(group);
    for (int i = 0; i < captions.size(); ++i) {
        auto *r = new QRadioButton(captions[i], group);
        // The id is the caption's index, so the checked id maps straight back to the list: the
        // second caption is id 1.
        buttons->addButton(r, i);
        row->addWidget(r);
    }
    return buttons;
}

QString AddressText(const std::array<IntEdit *, 4> &b)
{
    return QStringLiteral("%1.%2.%3.%4").arg(b[0]->value()).arg(b[1]->value()).arg(b[2]->value()).arg(b[3]->value());
}

} // namespace kx9
