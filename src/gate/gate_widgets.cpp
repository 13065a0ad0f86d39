/*
 * Carries out the BitControls table. add records the entries in order; show reads each entry's
 * field from its word and sets the control, and take writes each control's value over a copy of
 * the read words. valueOf and setValueOf convert values for radio groups, combo boxes and number
 * edits.
 */
#include "gate/gate_widgets.h"

#include "gate/gate_bits.h"
#include "ui/int_edit.h"

#include <QComboBox>
#include <QCoreApplication>

namespace kx9::gate {

namespace {
// Provides tr() in the BitControls context for the placeholder text.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::gate::BitControls)
};
} // namespace

void BitControls::add(QWidget *control, int word, int lo, int width) { entries_.append({control, word, lo, width}); }

// Any other widget type gives -1, which FieldSet treats as keep the bits as read.
int BitControls::valueOf(const QWidget *control)
{
    if (auto *r = qobject_cast<const RadioGroup *>(control))
        return r->itemIndex();
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentIndex();
    if (auto *e = qobject_cast<const IntEdit *>(control))
        return e->value();
    return -1;
}

void BitControls::setValueOf(QWidget *control, int value)
{
    if (auto *r = qobject_cast<RadioGroup *>(control)) {
        r->setItemIndex(value);
    } else if (auto *c = qobject_cast<QComboBox *>(control)) {
        // For example, a value of 10 in an eight-entry list selects nothing and shows 0a as a
        // placeholder.
        const bool listed = value >= 0 && value < c->count();
        c->setCurrentIndex(listed ? value : -1);
        // The value read stays visible even when the list has no entry for it.
        c->setPlaceholderText(listed ? QString() : Text::tr("%1h:（一覧にない値）")
                                                       .arg(QString::number(value, 16).rightJustified(2, u'0')));
    } else if (auto *e = qobject_cast<IntEdit *>(control)) {
        e->setValue(value);
    }
}

void BitControls::show(const QList<uint16_t> &words) const
{
    // words.value() gives 0 for a word the list lacks.
    for (const Entry &e : entries_)
        setValueOf(e.control, FieldGet(words.value(e.word), e.lo, e.width));
}

QList<uint16_t> BitControls::take(const QList<uint16_t> &read) const
{
    QList<uint16_t> out = read;
    for (const Entry &e : entries_) {
        // Pads with zeros up to each entry's word, so a short read still gets every field.
        while (out.size() <= e.word)
            out.append(0);
        out[e.word] = uint16_t(FieldSet(out[e.word], e.lo, e.width, valueOf(e.control)));
    }
    return out;
}

} // namespace kx9::gate
