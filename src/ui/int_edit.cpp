#include "ui/int_edit.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace kx9 {

namespace {

// More digits than any 32-bit value has in either radix: a longer entry is
// refused while typing, a shorter one that is still too big reads as the maximum.
constexpr int kTypedDigits = 12;

std::function<void(const QString &)> &correctionLog()
{
    static std::function<void(const QString &)> log;
    return log;
}

// The layout inside `layout` (itself included) that holds `w` directly.
QLayout *layoutHolding(QLayout *layout, QWidget *w)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(w) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout *found = layoutHolding(layout->itemAt(i)->layout(), w))
            return found;
    return nullptr;
}

QString labelText(QLayoutItem *item)
{
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text().remove(QLatin1Char('&')).trimmed() : QString();
}

} // namespace

void IntEdit::setCorrectionLog(std::function<void(const QString &)> log) { correctionLog() = std::move(log); }

std::optional<IntEdit::Correction> IntEdit::takeCorrection()
{
    std::optional<Correction> c;
    c.swap(corrected_);
    return c;
}

QString IntEdit::fieldName() const
{
    const QWidget *top = window();
    for (QLabel *l : top->findChildren<QLabel *>())
        if (l->buddy() == this && !l->text().isEmpty())
            return l->text().remove(QLatin1Char('&')).trimmed();
    QString name;
    QWidget *owner = parentWidget();
    if (QLayout *lay = owner ? layoutHolding(owner->layout(), const_cast<IntEdit *>(this)) : nullptr) {
        const int at = lay->indexOf(const_cast<IntEdit *>(this));
        if (auto *grid = qobject_cast<QGridLayout *>(lay)) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            if (column > 0)
                name = labelText(grid->itemAtPosition(row, column - 1));
        } else if (at > 0) {
            name = labelText(lay->itemAt(at - 1));
        }
    }
    return name.isEmpty() ? objectName() : name;
}

IntEdit::IntEdit(QWidget *parent) : QLineEdit(parent)
{
    updateValidator();
    setValue(0);
    connect(this, &QLineEdit::editingFinished, this, &IntEdit::normalise);
    // Any text the box did not write itself (the operator's keys, a script,
    // setText) replaces a stored value.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!showing_) {
            stored_.reset();
            corrected_.reset();   // typed again: the earlier correction is past
        }
    });
}

void IntEdit::setRadix(int radix)
{
    const qint64 v = value();
    const bool stored = stored_.has_value();
    radix_ = radix == 16 ? 16 : 10;
    updateValidator();
    stored ? setStoredValue(v) : setValue(v);
}

void IntEdit::setRange(qint64 minimum, qint64 maximum)
{
    if (maximum < minimum)
        std::swap(minimum, maximum);
    const qint64 v = value();
    const bool stored = stored_.has_value();
    if (minimum < 0) {
        min_ = std::max(minimum, kSignedMin);
        max_ = std::clamp(maximum, min_, kSignedMax);
    } else {
        min_ = std::min(minimum, kUnsignedMax);
        max_ = std::min(maximum, kUnsignedMax);
    }
    updateValidator();
    stored ? setStoredValue(v) : setValue(v);
}

void IntEdit::setDigits(int digits)
{
    const qint64 v = value();
    const bool stored = stored_.has_value();
    digits_ = std::clamp(digits, 0, kTypedDigits);
    stored ? setStoredValue(v) : setValue(v);
}

qint64 IntEdit::clamp(qint64 value) const
{
    return std::clamp(value, min_, max_);
}

qint64 IntEdit::asKind(qint64 value) const
{
    const auto bits = uint32_t(value);
    return isSigned() ? qint64(int32_t(bits)) : qint64(bits);
}

qint64 IntEdit::value() const
{
    if (stored_)
        return *stored_;
    const QString t = text().trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return min_;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, radix_);
    if (!ok)   // more digits than 64 bits hold: beyond any range
        return t.startsWith(QLatin1Char('-')) ? min_ : max_;
    return clamp(v);
}

QString IntEdit::formatValue(qint64 value) const
{
    int width = digits_;
    if (width == 0 && radix_ == 16)
        width = int(QString::number(std::max<qint64>(max_, 0), 16).size());
    const QString digits =
        QString::number(value < 0 ? -value : value, radix_).toUpper().rightJustified(width, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

void IntEdit::showNumber(qint64 value)
{
    const QString t = formatValue(value);
    if (t == text())
        return;
    showing_ = true;
    setText(t);
    showing_ = false;
}

void IntEdit::setValue(qint64 value)
{
    stored_.reset();
    showNumber(clamp(value));
}

void IntEdit::setStoredValue(qint64 value)
{
    const qint64 v = asKind(value);
    if (v == clamp(v)) {
        setValue(v);
        return;
    }
    showNumber(v);
    stored_ = v;
}

void IntEdit::normalise()
{
    // A stored value stays as it was shown; anything typed is brought into range.
    if (stored_)
        return;
    const QString typed = text();
    const qint64 used = value();
    setValue(used);
    bool number = false;
    const qint64 asTyped = typed.trimmed().toLongLong(&number, radix_);
    if (number && asTyped == used)
        return;
    // The operator sees what is used instead of what was typed.
    corrected_ = Correction{typed, used};
    if (const auto &log = correctionLog())
        log(tr("%1「%2」の入力 \"%3\" を %4 に補正しました。")
                .arg(window()->windowTitle(), fieldName(), typed, formatValue(used)));
}

void IntEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    normalise();
}

void IntEdit::updateValidator()
{
    // Only the radix's digits, after a minus sign: a negative entry is taken
    // and brought into the range like any other, never refused while typing.
    const QString digits = radix_ == 16 ? QStringLiteral("[0-9A-Fa-f]") : QStringLiteral("[0-9]");
    const QRegularExpression re(QStringLiteral("^-?%1{0,%2}$").arg(digits).arg(kTypedDigits));
    auto *old = validator();
    setValidator(new QRegularExpressionValidator(re, this));
    if (old && old->parent() == this)
        delete old;
}

} // namespace kx9
