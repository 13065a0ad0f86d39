/*
 * Builds the modal input dialogs and the helpers that ask for a number with them. InputDialogBase
 * creates OK and Cancel through MakeOkCancel, so OK accepts with result 1 (kModalOk), while
 * Cancel, Escape or closing go through its reject() override to kModalCancel. Each subclass then
 * places its named labels and number boxes and adds buttonRow() last. AskNumber fills a
 * TInputIntDlg on each call, runs it with exec() and copies the box back only on OK. AskBlockNo
 * wraps AskNumber with the block-number caption and prompt.
 */
#include "ui/input_dialogs.h"

#include "ui/dialog_parts.h"
#include "ui/int_edit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace kx9 {

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

IntEdit *makeNumber(QWidget *parent, const char *name, int radix)
{
    // Every box starts with the given radix, range 0..255 and 0 shown; callers such as AskNumber
    // reset range and value with SetBox.
    return NumberBox(parent, QLatin1String(name), radix, 0, 255);
}

// Three prompt/field rows, then the buttons.
void threeRows(QWidget *dlg, QLabel *const (&prompts)[3], QWidget *const (&fields)[3], QWidget *buttons)
{
    // The grid is installed on dlg itself: prompts in column 0 and fields in column 1 of rows 0-2,
    // with the button row spanning both columns in row 3.
    auto *g = new QGridLayout(dlg);
    for (int i = 0; i < 3; ++i) {
        g->addWidget(prompts[i], i, 0);
        g->addWidget(fields[i], i, 1);
    }
    g->addWidget(buttons, 3, 0, 1, 2);
}

} // namespace

InputDialogBase::InputDialogBase(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("ダイアログ"));
    setModal(true);
    // Uses the default OkAction::Accept, so OK calls accept() and exec() returns 1, which equals
    // kModalOk.
    MakeOkCancel(this, OKBtn, CancelBtn, QStringLiteral("OK"), tr("キャンセル"), ButtonNames::OKBtn);
}

void InputDialogBase::reject()
{
    // QDialog::reject() would end with 0; done(2) makes Cancel, Escape and the close box all give
    // kModalCancel.
    done(kModalCancel);
}

QWidget *InputDialogBase::buttonRow()
{
    auto *row = new QWidget(this);
    QHBoxLayout *h = ButtonRow(OKBtn, CancelBtn);
    // Zero margins keep the row in line with the other rows, instead of insetting it a second time
    // inside the dialog's own layout.
    h->setContentsMargins(0, 0, 0, 0);
    row->setLayout(h);
    return row;
}

TInputIntDlg::TInputIntDlg(QWidget *parent) : InputDialogBase(parent)
{
    setObjectName(QStringLiteral("TInputIntDlg"));
    STTitle = makeLabel(this, "STTitle", QStringLiteral("STTitle"));
    IntEd = makeNumber(this, "IntEd", 10);
    auto *v = new QVBoxLayout(this);
    v->addWidget(STTitle);
    v->addWidget(IntEd);
    v->addWidget(buttonRow());
}

TInp3Data1Dlg::TInp3Data1Dlg(QWidget *parent) : InputDialogBase(parent)
{
    setObjectName(QStringLiteral("TInp3Data1Dlg"));
    STTitle1 = makeLabel(this, "STTitle1", QStringLiteral("STTitle"));
    STTitle2 = makeLabel(this, "STTitle2", QStringLiteral("STTitle"));
    STTitle3 = makeLabel(this, "STTitle3", QStringLiteral("STTitle"));
    IntEd1 = makeNumber(this, "IntEd1", 16);
    IntEd2 = makeNumber(this, "IntEd2", 16);
    IntEd3 = makeNumber(this, "IntEd3", 16);
    threeRows(this, {STTitle1, STTitle2, STTitle3}, {IntEd1, IntEd2, IntEd3}, buttonRow());
}

TInp3Data2Dlg::TInp3Data2Dlg(bool focusOnString, QWidget *parent)
    : InputDialogBase(parent), focusOnString_(focusOnString)
{
    setObjectName(QStringLiteral("TInp3Data2Dlg"));
    STTitle1 = makeLabel(this, "STTitle1", QStringLiteral("STTitle"));
    STTitle2 = makeLabel(this, "STTitle2", QStringLiteral("STTitle"));
    STTitle3 = makeLabel(this, "STTitle3", QStringLiteral("STTitle"));
    IntEd1 = makeNumber(this, "IntEd1", 10);
    IntEd2 = makeNumber(this, "IntEd2", 10);
    EdString = new QLineEdit(this);
    EdString->setObjectName(QStringLiteral("EdString"));
    threeRows(this, {STTitle1, STTitle2, STTitle3}, {IntEd1, IntEd2, EdString}, buttonRow());
}

void TInp3Data2Dlg::showEvent(QShowEvent *event)
{
    InputDialogBase::showEvent(event);
    // Spontaneous show events come from the window system, for example on a restore. Only a show
    // caused by the program moves the focus, and a text field that is hidden is left alone.
    if (focusOnString_ && !event->spontaneous() && EdString->isVisibleTo(this)) {
        EdString->setFocus(Qt::OtherFocusReason);
        // The dialog's own first-focus choice runs after the show event; take it back then.
        QTimer::singleShot(0, EdString, [e = EdString] { e->setFocus(Qt::OtherFocusReason); });
    }
}

bool AskNumber(QWidget *parent, const QString &caption, const QString &prompt, int radix, int lo, int hi,
               int &value, EntryUse use)
{
    TInputIntDlg dlg(parent);
    if (use == EntryUse::Irreversible)
        HoldCorrectedEntries(&dlg);
    dlg.setEnabled(true);   // a window, so its disabled owner does not disable it
    dlg.setWindowTitle(caption);
    dlg.STTitle->setText(prompt);
    // The value passed in is the one shown, so the caller's previous entry is offered again.
    SetBox(dlg.IntEd, radix, lo, hi, value);
    // Cancel, Escape or closing leave `value` untouched and return false.
    if (dlg.exec() != kModalOk)
        return false;
    // The box is read after exec() has returned; the dialog still exists because it lives in this
    // stack frame.
    value = dlg.IntEd->value();
    return true;
}

bool AskBlockNo(QWidget *parent, uint8_t &block, const QString &caption, int maximum, EntryUse use)
{
    // The block is widened to int for AskNumber, which shows it and writes the entry back; the
    // range 0..maximum bounds the value that comes back.
    int value = block;
    const QString title = caption.isEmpty() ? InputDialogBase::tr("ブロックＮＯ") : caption;
    if (!AskNumber(parent, title, InputDialogBase::tr("ブロックＮＯを入力してください"), 10, 0, maximum, value, use))
        return false;
    block = uint8_t(value);
    return true;
}

bool AskBlockNo(QWidget *parent, uint8_t &block, EntryUse use)
{
    // An empty caption makes the other overload use its default title "ブロックＮＯ".
    return AskBlockNo(parent, block, QString(), 255, use);
}

TWrData1Dlg::TWrData1Dlg(QWidget *parent) : InputDialogBase(parent)
{
    setObjectName(QStringLiteral("TWrData1Dlg"));
    setWindowTitle(tr("１ブロック書込"));
    // EdData3 is the upper byte: it sits in column 1 under the upper-byte label, and EdData0 sits
    // in column 4 under the right-aligned lower-byte label.
    EdAddr = makeNumber(this, "EdAddr", 16);
    EdData3 = makeNumber(this, "EdData3", 16);
    EdData2 = makeNumber(this, "EdData2", 16);
    EdData1 = makeNumber(this, "EdData1", 16);
    EdData0 = makeNumber(this, "EdData0", 16);
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(tr("アドレス(HEX)"), this), 0, 0);
    g->addWidget(EdAddr, 0, 1);
    g->addWidget(new QLabel(tr("データ(HEX)"), this), 1, 0);
    g->addWidget(EdData3, 1, 1);
    g->addWidget(EdData2, 1, 2);
    g->addWidget(EdData1, 1, 3);
    g->addWidget(EdData0, 1, 4);
    g->addWidget(new QLabel(tr("上位バイト"), this), 2, 1);
    auto *low = new QLabel(tr("下位バイト"), this);
    low->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(low, 2, 4);
    // Row 3 spans all five columns: the label column and the four data columns.
    g->addWidget(buttonRow(), 3, 0, 1, 5);
}

} // namespace kx9
