#pragma once
// A titled group of radio buttons that hands out the index of its chosen
// item, as the dialogs store it (a bit, a small code, a list position).
//
// One rule for every dialog: a group that shows nothing chosen (a value read
// that has no item, or a script that cleared it) gives back the bits that
// were read, untouched.
#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <cstdint>

class QButtonGroup;
class QRadioButton;

namespace kx9 {

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex USER true)
public:
    // Items fill `columns` columns row by row (0: all in one row), or column
    // by column with `columnsFirst`.
    enum class Fill { RowsFirst, ColumnsFirst };
    RadioGroup(const QString &title, const QStringList &items, int columns = 0, QWidget *parent = nullptr,
               Fill fill = Fill::RowsFirst);
    // The same, named: scripts and the dialog driver find a group by its objectName.
    RadioGroup(const QString &name, const QString &title, const QStringList &items, int columns, QWidget *parent,
               Fill fill = Fill::RowsFirst);

    // -1 when no item is chosen.
    int itemIndex() const;
    // An index outside the items clears the choice.
    void setItemIndex(int index);
    int count() const;
    QRadioButton *item(int index) const;
    // Shown, but the operator cannot change it.
    void setDisplayOnly();
    // Names the buttons objectName_0, objectName_1, ... for the dialogs whose
    // scripts press single items.
    void nameItems();

    // A field of `width` bits from bit `lo` shown as the item of its value
    // (a value without an item shows nothing chosen) ...
    void showField(uint32_t value, int lo, int width = 1);
    // ... and taken back into `read`: the field replaced by the chosen item,
    // or `read` as it is when nothing is chosen.
    uint32_t takeField(uint32_t read, int lo, int width = 1) const;
    // One bit of `byte` taken back in place, by the same rule.
    void takeBit(uint8_t &byte, int bit) const;
    // The chosen item, or `read` when nothing is chosen.
    int takeItem(int read) const;

signals:
    // The operator or the program chose item `index`.
    void itemChosen(int index);

private:
    QButtonGroup *buttons_;
};

// Groups of one bit each, group i for bit `firstBit` + i: shown from `value`
// and taken back into `read` by the rule above.
void ShowBits(const QList<RadioGroup *> &groups, uint32_t value, int firstBit = 0);
uint32_t TakeBits(const QList<RadioGroup *> &groups, uint32_t read, int firstBit = 0);

} // namespace kx9
