#pragma once
// The small modal input dialogs the menu actions ask their parameters with.
// The controls are public so an action can set captions, prompts, radix, range
// and initial values on each use and read the values back after OK.
// exec() gives kModalOk (1) for OK and kModalCancel (2) for Cancel, Escape or
// closing the window.
#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx9 {

class IntEdit;

constexpr int kModalOk = 1;
constexpr int kModalCancel = 2;

class InputDialogBase : public QDialog {
    Q_OBJECT
public:
    explicit InputDialogBase(QWidget *parent);
    void reject() override;   // Cancel and closing both end with kModalCancel

    QPushButton *OKBtn = nullptr;     // "OK", the default button
    QPushButton *CancelBtn = nullptr; // "キャンセル", never pressed by Enter

protected:
    // OK and Cancel, right-aligned, for the subclass to place.
    QWidget *buttonRow();
};

// One number.
class TInputIntDlg : public InputDialogBase {
    Q_OBJECT
public:
    explicit TInputIntDlg(QWidget *parent = nullptr);
    QLabel *STTitle = nullptr;
    IntEdit *IntEd = nullptr;
};

// Up to three numbers (hexadecimal unless the action says otherwise); an
// action hides the fields it does not need and blanks their prompts.
class TInp3Data1Dlg : public InputDialogBase {
    Q_OBJECT
public:
    explicit TInp3Data1Dlg(QWidget *parent = nullptr);
    QLabel *STTitle1 = nullptr, *STTitle2 = nullptr, *STTitle3 = nullptr;
    IntEdit *IntEd1 = nullptr, *IntEd2 = nullptr, *IntEd3 = nullptr;
};

// Two numbers and a text. With the focus flag set, the text field takes the
// keyboard focus when the dialog opens (if it is shown), so a bar-code
// scanner's input lands in it.
class TInp3Data2Dlg : public InputDialogBase {
    Q_OBJECT
public:
    explicit TInp3Data2Dlg(bool focusOnString = false, QWidget *parent = nullptr);
    bool focusOnString() const { return focusOnString_; }
    QLabel *STTitle1 = nullptr, *STTitle2 = nullptr, *STTitle3 = nullptr;
    IntEdit *IntEd1 = nullptr, *IntEd2 = nullptr;
    QLineEdit *EdString = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool focusOnString_ = false;
};

// One number in a TInputIntDlg: caption, prompt, radix and range as given,
// showing `value` and taking the entry back into it on OK. False on Cancel,
// `value` unchanged. The dialog takes input also while an action keeps its
// owner window disabled.
// An entry for a command the tag cannot take back (a lock) is Irreversible:
// a corrected entry holds the dialog open for a second OK.
enum class EntryUse { Undoable, Irreversible };
bool AskNumber(QWidget *parent, const QString &caption, const QString &prompt, int radix, int lo, int hi,
               int &value, EntryUse use = EntryUse::Undoable);
// The block number of an action: "ブロックＮＯを入力してください", decimal 0..maximum.
// An empty caption is "ブロックＮＯ" (in the language shown).
bool AskBlockNo(QWidget *parent, uint8_t &block, const QString &caption = QString(),
                int maximum = 255, EntryUse use = EntryUse::Undoable);
// The same with the default caption and range.
bool AskBlockNo(QWidget *parent, uint8_t &block, EntryUse use);

// One block address and four data bytes, upper byte on the left.
class TWrData1Dlg : public InputDialogBase {
    Q_OBJECT
public:
    explicit TWrData1Dlg(QWidget *parent = nullptr);
    IntEdit *EdAddr = nullptr;
    IntEdit *EdData3 = nullptr, *EdData2 = nullptr, *EdData1 = nullptr, *EdData0 = nullptr;
};

} // namespace kx9
