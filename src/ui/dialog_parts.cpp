/*
 * Builds the parts every dialog shares, so each form names and wires them the same way.
 * MakeOkCancel creates and connects the two buttons. With OkAction::Accept, pressing OK first
 * normalises every IntEdit in the dialog and then asks HoldForCorrections whether to stay open;
 * that check looks at the dialog property set by HoldCorrectedEntries. ButtonRow and OkCancelRow
 * lay the buttons out, and the remaining functions set up number boxes, hide unused fields and
 * name tab pages by their position.
 */
#include "ui/dialog_parts.h"

#include <QCoreApplication>

#include "ui/int_edit.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace kx9 {

void MakeOkCancel(QDialog *dlg, QPushButton *&ok, QPushButton *&cancel, const QString &okText,
                  const QString &cancelText, ButtonNames names, OkAction action)
{
    const bool bt = names == ButtonNames::BtOK;
    ok = new QPushButton(okText, dlg);
    ok->setObjectName(bt ? QStringLiteral("BtOK") : QStringLiteral("OKBtn"));
    ok->setDefault(true);
    cancel = new QPushButton(cancelText, dlg);
    cancel->setObjectName(bt ? QStringLiteral("BtCancel") : QStringLiteral("CancelBtn"));
    // A push button with the focus would otherwise become the default for as
    // long as it has it, and Enter would cancel.
    cancel->setAutoDefault(false);
    // With OkAction::Own nothing is connected to OK here; what pressing it does is left to the
    // caller.
    if (action == OkAction::Accept)
        QObject::connect(ok, &QPushButton::clicked, dlg, [dlg] {
            // The boxes show what the action receives, also when OK is
            // pressed without the focus ever leaving a box.
            for (IntEdit *e : dlg->findChildren<IntEdit *>())
                e->normalise();
            // accept() ends the dialog with result 1. A held dialog stays open for another OK when
            // any of its boxes reports a correction.
            if (!HoldForCorrections(dlg))
                dlg->accept();
        });
    // reject() is virtual, so a dialog that overrides it gets its own result; InputDialogBase, for
    // example, ends with kModalCancel.
    QObject::connect(cancel, &QPushButton::clicked, dlg, [dlg] { dlg->reject(); });
}

namespace {
const char kHoldProperty[] = "kx9HoldCorrectedEntries";
} // namespace

void HoldCorrectedEntries(QDialog *dlg) { dlg->setProperty(kHoldProperty, true); }

bool HoldForCorrections(QDialog *dlg)
{
    // Without the property, which only HoldCorrectedEntries sets, OK never holds and no box's
    // correction is taken.
    if (!dlg->property(kHoldProperty).toBool())
        return false;
    bool corrected = false;
    for (IntEdit *e : dlg->findChildren<IntEdit *>())
        corrected = e->takeCorrection().has_value() || corrected;
    return corrected;
}

QHBoxLayout *ButtonRow(QPushButton *ok, QPushButton *cancel, const QList<QWidget *> &before)
{
    auto *row = new QHBoxLayout;
    for (QWidget *w : before) {
        // Only push buttons lose auto-default; labels and other widgets are added unchanged.
        if (auto *b = qobject_cast<QPushButton *>(w))
            b->setAutoDefault(false);
        row->addWidget(w);
    }
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

QHBoxLayout *OkCancelRow(QDialog *dlg, QPushButton *&ok, QPushButton *&cancel, const QString &okText,
                         const QString &cancelText, ButtonNames names, OkAction action, const QList<QWidget *> &before)
{
    MakeOkCancel(dlg, ok, cancel, okText, cancelText, names, action);
    return ButtonRow(ok, cancel, before);
}

IntEdit *NumberBox(QWidget *parent, const QString &name, int radix, qint64 lo, qint64 hi, int width)
{
    auto *e = new IntEdit(parent);
    e->setObjectName(name);
    SetBox(e, radix, lo, hi, lo);
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

void SetBox(IntEdit *box, int radix, qint64 lo, qint64 hi, qint64 value)
{
    box->setRadix(radix);
    box->setRange(lo, hi);
    box->setValue(value);
}

void HideField(QLabel *prompt, QWidget *field)
{
    prompt->clear();
    field->setVisible(false);
}

QTabWidget *NewPageControl(QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    return tabs;
}

QWidget *AddPage(QTabWidget *tabs, const QString &title, QWidget *page)
{
    if (!page)
        page = new QWidget(tabs);
    // The name uses the count from before the tab is added, so the first page is TabSheet1 and the
    // third is TabSheet3.
    page->setObjectName(QStringLiteral("TabSheet%1").arg(tabs->count() + 1));
    tabs->addTab(page, title);
    return page;
}

QString CaptionDigit(int n)
{
    // The ten digits as the language in use writes them in a caption.
    const QString digits = QCoreApplication::translate("kx9::CaptionDigit", "０１２３４５６７８９");
    // Outside 0-9 the number is written in ASCII digits, so 12 gives "12".
    if (n < 0 || n > 9)
        return QString::number(n);
    // A translation that is not exactly ten characters long falls back to the full-width digit at
    // U+FF10 + n; for example, 3 gives U+FF13.
    return digits.size() == 10 ? digits.mid(n, 1) : QString(QChar(0xFF10 + n));
}

} // namespace kx9
