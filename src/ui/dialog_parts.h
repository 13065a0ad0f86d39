#pragma once
// The parts every dialog is built from, made one way for all of them: the
// row of OK and Cancel, a named number box, an input dialog's box set up for
// one use, a field an action does not need, and the pages of a page control.
// The row comes back as a QHBoxLayout, which its caller always adds to a
// layout: the class is included for the conversion.
#include <QHBoxLayout>
#include <QList>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kx9 {

class IntEdit;

// ---- OK and Cancel

// The two ways the forms name their buttons; scripts press them by name.
enum class ButtonNames {
    BtOK,    // "BtOK" and "BtCancel"
    OKBtn,   // "OKBtn" and "CancelBtn"
};
// What OK does: close the dialog with accept() (modal result 1) once every
// number box shows the value it hands out, or only what the caller connects.
enum class OkAction { Accept, Own };

// OK and Cancel of `dlg`. OK is the dialog's default button: Enter in any of
// its fields presses it. Cancel never takes Enter, not even with the focus on
// it; a click (or Escape) calls the dialog's reject().
void MakeOkCancel(QDialog *dlg, QPushButton *&ok, QPushButton *&cancel, const QString &okText,
                  const QString &cancelText, ButtonNames names, OkAction action = OkAction::Accept);
// For a dialog whose OK sends something the tag cannot take back: when OK
// finds a number box that had to correct its entry, the dialog stays open
// showing the corrected values, and only the next OK accepts them.
void HoldCorrectedEntries(QDialog *dlg);
// True when OK must not close held `dlg` yet (see above); takes every box's
// correction, so the next OK goes through. For dialogs with their own OK.
bool HoldForCorrections(QDialog *dlg);
// The row: the widgets of `before` on the left (a button among them never
// takes Enter either), then OK and Cancel on the right.
QHBoxLayout *ButtonRow(QPushButton *ok, QPushButton *cancel, const QList<QWidget *> &before = {});
// Both at once, as most dialogs want them.
QHBoxLayout *OkCancelRow(QDialog *dlg, QPushButton *&ok, QPushButton *&cancel, const QString &okText,
                         const QString &cancelText, ButtonNames names, OkAction action = OkAction::Accept,
                         const QList<QWidget *> &before = {});

// ---- number boxes

// A box named `name`: radix 10 or 16, range lo..hi, showing lo; a `width`
// above 0 fixes its width.
IntEdit *NumberBox(QWidget *parent, const QString &name, int radix, qint64 lo, qint64 hi, int width = 0);
// An input dialog's box made ready for one action: radix, range and the value shown.
void SetBox(IntEdit *box, int radix, qint64 lo, qint64 hi, qint64 value);
// A prompt and field of an input dialog that the action does not use: the
// prompt blank, the field hidden.
void HideField(QLabel *prompt, QWidget *field);

// ---- pages

// A page control named "PageControl1", as the forms name theirs.
QTabWidget *NewPageControl(QWidget *parent);
// `page` (a new empty one when null) as the last page "title" of `tabs`,
// named TabSheet1, TabSheet2, ... by its place.
QWidget *AddPage(QTabWidget *tabs, const QString &title, QWidget *page = nullptr);

// The digit 0-9 that numbers a caption ("アンテナ１出力", "赤外線センサー３"):
// full-width in the Japanese texts, an ASCII digit in the English ones.
QString CaptionDigit(int n);

} // namespace kx9
