#pragma once
// Widgets the gate dialogs are built from: the table that ties each control
// of a word-editing dialog (radio groups, lists, number boxes) to its bits.
#include "ui/radio_group.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QComboBox;

namespace kx9 {

class IntEdit;

namespace gate {

// The controls of a dialog that edits words bit field by bit field. Words
// are numbered from 0 in the order the dialog shows them.
class BitControls {
public:
    void add(QWidget *control, int word, int lo, int width);
    // Each control from its bits; a value without an item leaves the control
    // with no selection (a combo box then names the value in its place).
    void show(const QList<uint16_t> &words) const;
    // `read` with every field replaced by its control's value. A control with
    // no selection keeps the bits as read, as do the bits no control covers.
    QList<uint16_t> take(const QList<uint16_t> &read) const;
    // The value a control hands over (-1 for no selection).
    static int valueOf(const QWidget *control);
    static void setValueOf(QWidget *control, int value);

private:
    struct Entry {
        QWidget *control;
        int word, lo, width;
    };
    QList<Entry> entries_;
};

} // namespace gate
} // namespace kx9
