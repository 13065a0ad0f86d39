#pragma once
// The one number box of the tool: a one-line field with a radix (10 or 16), a
// range, a digit count and 32-bit values, signed or unsigned. Whatever is set
// or typed, the value it hands out is inside the range: a value outside it
// becomes the nearest bound, and the text is rewritten to match when editing
// ends. The one exception is a value read from a device (setStoredValue):
// it is shown as the number it is and handed back unchanged until the
// operator edits the text.
#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <optional>

namespace kx9 {

class IntEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(qlonglong value READ value WRITE setValue USER true)
public:
    // The numbers a box can hold: a range whose minimum is negative makes a
    // signed 32-bit box, any other range an unsigned 32-bit one.
    static constexpr qint64 kSignedMin = INT32_MIN;
    static constexpr qint64 kSignedMax = INT32_MAX;
    static constexpr qint64 kUnsignedMax = UINT32_MAX;

    explicit IntEdit(QWidget *parent = nullptr);

    int radix() const { return radix_; }
    void setRadix(int radix);   // 16 for hexadecimal, anything else is decimal

    qint64 minimum() const { return min_; }
    qint64 maximum() const { return max_; }
    // Limited to the 32-bit numbers of the box's kind (see above).
    void setRange(qint64 minimum, qint64 maximum);
    bool isSigned() const { return min_ < 0; }

    // The least number of digits a value is shown with, zeros in front. 0
    // (the default): a hexadecimal box is as wide as its maximum, a decimal
    // one takes the digits its value needs.
    int digits() const { return digits_; }
    void setDigits(int digits);

    // The value of the text as typed, limited to the range (an empty text
    // gives the minimum), or the stored value while its text is untouched.
    qint64 value() const;
    // Sets a value, limited to the range.
    void setValue(qint64 value);
    // Shows a value read from a device as the number it is, even outside the
    // range; value() hands it back unchanged until the text is edited. A
    // value wider than the box's kind is taken as 32 bits of it, so a signed
    // -1 stored in an unsigned box shows as 4294967295.
    void setStoredValue(qint64 value);
    // Shows what value() hands over: a typed entry brought into the range (as
    // when the focus leaves the box); a stored value stays as it is.
    void normalise();

    // Text of a value in this box's radix and digit count (hexadecimal upper case).
    QString formatValue(qint64 value) const;

    // An entry that normalise() had to change into another number (out of
    // range, empty, not a number): the text as it was typed and the value
    // used instead. Kept until taken, so that OK can tell it happened even
    // when the focus left the box before.
    struct Correction {
        QString typed;
        qint64 used = 0;
    };
    std::optional<Correction> takeCorrection();
    // Where boxes report each entry they corrected, one line naming the field,
    // what was typed and what is used (the main window's log). Empty: nowhere.
    static void setCorrectionLog(std::function<void(const QString &)> log);
    // What the line calls this box: the label in front of it, else its objectName.
    QString fieldName() const;

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void updateValidator();
    void showNumber(qint64 value);
    qint64 clamp(qint64 value) const;
    qint64 asKind(qint64 value) const;

    int radix_ = 10;
    int digits_ = 0;
    qint64 min_ = 0;
    qint64 max_ = 255;
    std::optional<qint64> stored_;   // set by setStoredValue, dropped by any other text
    std::optional<Correction> corrected_;
    bool showing_ = false;           // the box writes its own text
};

} // namespace kx9
