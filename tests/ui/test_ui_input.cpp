// The number box and the four input dialogs, on the real widgets, offscreen.
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace kx9;

namespace {

// Runs `act` on the dialog once its modal loop runs, and returns exec()'s result.
int execWith(QDialog &dlg, std::function<void()> act)
{
    // A zero-delay timer with the dialog as context fires only once exec() has started its event
    // loop, so act runs while the dialog is modal. QTRY_VERIFY polls because the dialog is shown
    // inside exec().
    QTimer::singleShot(0, &dlg, [&dlg, act] {
        QTRY_VERIFY(dlg.isVisible());
        act();
    });
    return dlg.exec();
}

// The four input dialogs by number, in the order the tables use.
std::unique_ptr<InputDialogBase> makeDialog(int dialog)
{
    // Numbers 0 to 3 match the loops in modalResults_data and enterWithTheFocusOnCancel_data. Any
    // other number falls through to TWrData1Dlg.
    switch (dialog) {
    case 0: return std::make_unique<TInputIntDlg>();
    case 1: return std::make_unique<TInp3Data1Dlg>();
    case 2: return std::make_unique<TInp3Data2Dlg>();
    default: return std::make_unique<TWrData1Dlg>();
    }
}

// Replaces the box's contents instead of inserting at the cursor: focus, select all, delete, then
// type. With empty text the box is left blank, which the "dec empty -> min" row relies on.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace

// Each slot with a _data twin runs once per table row. QFETCH reads that row's columns and QTEST
// compares against the column it names.
class TestUiInput : public QObject {
    Q_OBJECT
private slots:
    void numberBoxSetValue_data();
    void numberBoxSetValue();
    void numberBoxTyped_data();
    void numberBoxTyped();
    void numberBoxRefusesForeignCharacters();
    void numberBoxRadixChangeKeepsValue();
    void numberBoxKinds_data();
    void numberBoxKinds();

    void modalResults_data();
    void modalResults();
    void enterWithTheFocusOnCancel_data();
    void enterWithTheFocusOnCancel();
    void inputIntDialogControls();
    void inp3Data1Controls();
    void inp3Data2FocusFlag();
    void wrData1Controls();
};

void TestUiInput::numberBoxSetValue_data()
{
    QTest::addColumn<int>("radix");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // setValue clamps into [min, max]. Hex text is upper case and padded to the digit count of
    // max: 10 in 0..255 shows "0A" because FF has two digits, and 0xAB in 0..0xFFFF shows "00AB".
    // Decimal is never padded here.
    QTest::newRow("dec inside") << 10 << 0 << 255 << 17 << 17 << "17";
    QTest::newRow("dec above") << 10 << 0 << 255 << 300 << 255 << "255";
    QTest::newRow("dec below") << 10 << 5 << 10 << -3 << 5 << "5";
    QTest::newRow("hex inside padded") << 16 << 0 << 255 << 10 << 10 << "0A";
    QTest::newRow("hex above") << 16 << 0 << 255 << 0x1FF << 255 << "FF";
    QTest::newRow("hex 16 bit width") << 16 << 0 << 0xFFFF << 0xAB << 0xAB << "00AB";
}

// The range is set before the value so that the clamp uses this row's bounds. value() is read as
// qint64.
void TestUiInput::numberBoxSetValue()
{
    QFETCH(int, radix);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, set);
    QFETCH(int, value);
    IntEdit e;
    e.setRadix(radix);
    e.setRange(min, max);
    e.setValue(set);
    QCOMPARE(e.value(), qint64(value));
    QTEST(e.text(), "text");
}

void TestUiInput::numberBoxTyped_data()
{
    QTest::addColumn<int>("radix");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // The range is 0..255 in every row. Text beyond it, even eleven digits, ends at 255, and empty
    // text ends at the minimum 0.
    QTest::newRow("dec 300 -> 255") << 10 << "300" << 255 << "255";
    QTest::newRow("dec 42") << 10 << "42" << 42 << "42";
    QTest::newRow("dec empty -> min") << 10 << "" << 0 << "0";
    QTest::newRow("dec many digits -> max") << 10 << "99999999999" << 255 << "255";
    QTest::newRow("hex 1f") << 16 << "1f" << 31 << "1F";
    QTest::newRow("hex 100 -> FF") << 16 << "100" << 255 << "FF";
}

void TestUiInput::numberBoxTyped()
{
    QFETCH(int, radix);
    QFETCH(QString, typed);
    QFETCH(int, value);
    // The box sits in a shown window beside a second edit so focus can really leave it. The
    // rewritten text is checked only after that.
    QWidget w;
    auto *e = new IntEdit(&w);
    auto *other = new QLineEdit(&w);
    e->setRadix(radix);
    e->setRange(0, 255);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    typeInto(e, typed);
    // Before editing ends the value handed out is already limited.
    QCOMPARE(e->value(), qint64(value));
    // Moving focus away ends editing, and the text is rewritten in its clamped form: "300" becomes
    // "255" and "1f" becomes "1F".
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QTEST(e->text(), "text");
    QCOMPARE(e->value(), qint64(value));
}

void TestUiInput::numberBoxRefusesForeignCharacters()
{
    // No window is shown, so keyClicks go straight to the widget. In decimal, 'x' and 'F' are
    // refused, leaving "12". In hex, 'g' and '-' are refused, since the range 0..255 has no
    // negatives.
    IntEdit e;
    e.setRadix(10);
    e.setRange(0, 255);
    e.clear();
    QTest::keyClicks(&e, "1x2F");
    QCOMPARE(e.text(), QString("12"));
    e.setRadix(16);
    e.clear();
    QTest::keyClicks(&e, "g1-F");
    QCOMPARE(e.text(), QString("1F"));
}

// Changing the radix reformats the held 200 as "C8". Narrowing the range afterwards clamps the
// held value itself to 100, shown in hex as "64".
void TestUiInput::numberBoxRadixChangeKeepsValue()
{
    IntEdit e;
    e.setRange(0, 255);
    e.setValue(200);
    e.setRadix(16);
    QCOMPARE(e.text(), QString("C8"));
    e.setRange(0, 100);
    QCOMPARE(e.value(), 100);
    QCOMPARE(e.text(), QString("64"));
}

void TestUiInput::numberBoxKinds_data()
{
    QTest::addColumn<int>("radix");
    QTest::addColumn<int>("digits");
    QTest::addColumn<qint64>("min");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<qint64>("set");
    QTest::addColumn<bool>("stored");   // setStoredValue instead of setValue
    QTest::addColumn<QString>("typed");   // keys typed afterwards (none when null)
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    // u32 is the unsigned 32-bit maximum. Rows with a max beyond it expect the value to stop at
    // u32. Rows with a negative min make the box signed, where the cap is 2147483647.
    const qint64 u32 = 0xFFFFFFFFLL;
    auto row = [](const char *name, int radix, int digits, qint64 min, qint64 max, qint64 set, bool stored,
                  const QString &typed, const QString &text, qint64 value) {
        QTest::newRow(name) << radix << digits << min << max << set << stored << typed << text << value;
    };
    // Radix and digit count.
    row("hex unsigned 32-bit: eight digits", 16, 0, 0, u32, 0xFFFFFFFFLL, false, {}, "FFFFFFFF", u32);
    row("hex zero in eight digits", 16, 0, 0, u32, 0, false, {}, "00000000", 0);
    row("hex 8-digit count on a byte", 16, 8, 0, 255, 0x1F, false, {}, "0000001F", 0x1F);
    row("dec digit count", 10, 3, 0, 255, 7, false, {}, "007", 7);
    row("dec without digit count", 10, 0, 0, 255, 7, false, {}, "7", 7);
    row("hex typed lower case", 16, 0, 0, u32, 0, false, "89abcdef", "89ABCDEF", 0x89ABCDEFLL);
    // Unsigned and signed 32-bit values.
    row("unsigned 4294967295", 10, 0, 0, u32, u32, false, {}, "4294967295", u32);
    row("unsigned range ends at 32 bits", 10, 0, 0, u32 + 10, u32 + 5, false, {}, "4294967295", u32);
    row("signed negative", 10, 0, -100, 100, -42, false, {}, "-42", -42);
    row("signed hex", 16, 0, -255, 255, -31, false, {}, "-1F", -31);
    // The range -5..u32 is signed, so setting u32 clamps to 2^31-1 = 2147483647 instead of the
    // range's max.
    row("signed range ends at 31 bits", 10, 0, -5, u32, u32, false, {}, "2147483647", 2147483647LL);
    row("signed typed negative", 10, 0, -100, 100, 0, false, "-7", "-7", -7);
    // Clamping: whatever is set or typed lands in the range.
    row("set above", 10, 0, 0, 1000000, 5000000, false, {}, "1000000", 1000000);
    row("set below", 10, 0, 1, 255, 0, false, {}, "1", 1);
    row("typed above", 10, 0, 0, 1000000, 0, false, "5000000", "1000000", 1000000);
    // A typed minus cannot stay in a box whose minimum is 0. "-5" ends at 0, and the hex row shows
    // "00" because max 255 sets two digits.
    row("typed negative in an unsigned box", 10, 0, 0, 1000000, 9, false, "-5", "0", 0);
    row("typed negative in a hex box", 16, 0, 0, 255, 9, false, "-1", "00", 0);
    // Nine hex digits exceed 32 bits and clamp to FFFFFFFF. A lone "-" parses as nothing and ends
    // at the minimum 3.
    row("typed nine hex digits", 16, 0, 0, u32, 0, false, "123456789", "FFFFFFFF", u32);
    row("typed lone minus", 10, 0, 3, 9, 5, false, "-", "3", 3);
    // A stored value: shown as the number it is, handed back while untouched.
    row("stored above the range", 10, 0, 0, 1000000, u32, true, {}, "4294967295", u32);
    row("stored -1 in an unsigned box", 10, 0, 0, 1000000, -1, true, {}, "4294967295", u32);
    row("stored below the range", 10, 0, 1, 255, 0, true, {}, "0", 0);
    row("stored hex above the range", 16, 0, 0, 0xFF, 0x1234, true, {}, "1234", 0x1234);
    row("stored 32 bits in a signed box", 10, 0, -10, 10, 0x80000000LL, true, {}, "-2147483648", -2147483648LL);
    row("stored inside the range", 10, 0, 0, 1000000, 77, true, {}, "77", 77);
    row("stored, then typed: clamped", 10, 0, 0, 1000000, u32, true, "4294967295", "1000000", 1000000);
    row("stored, then typed negative", 10, 0, 0, 1000000, u32, true, "-5", "0", 0);
}

// The setup order matches the other tests: radix, then digits, then range, then the value.
void TestUiInput::numberBoxKinds()
{
    QFETCH(int, radix);
    QFETCH(int, digits);
    QFETCH(qint64, min);
    QFETCH(qint64, max);
    QFETCH(qint64, set);
    QFETCH(bool, stored);
    QFETCH(QString, typed);
    QWidget w;
    auto *e = new IntEdit(&w);
    auto *other = new QLineEdit(&w);
    e->setRadix(radix);
    e->setDigits(digits);
    e->setRange(min, max);
    if (stored)
        e->setStoredValue(set);
    else
        e->setValue(set);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The operator enters the box (and types, when the row says so) and leaves it.
    e->setFocus();
    QTRY_VERIFY(e->hasFocus());
    // A null typed string, from {}, means the box is only entered and left, so a stored value must
    // survive a focus round trip. An empty non-null string would clear the box instead.
    if (!typed.isNull())
        typeInto(e, typed);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QTEST(e->text(), "text");
    QTEST(e->value(), "value");
    // The value is also exposed as a Qt property. toLongLong keeps 32-bit unsigned values from
    // being truncated in the comparison.
    QCOMPARE(e->property("value").toLongLong(), e->value());
}

void TestUiInput::modalResults_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("how");   // 0 OK button, 1 Cancel button, 2 Escape, 3 close, 4 Return
    QTest::addColumn<int>("result");
    // Five ways of closing are tried on each of the four dialogs. Only the OK button and Return
    // are expected to accept.
    for (int d = 0; d < 4; ++d) {
        const QByteArray n = QByteArray::number(d);
        QTest::newRow(n + " OK") << d << 0 << kModalOk;
        QTest::newRow(n + " Cancel") << d << 1 << kModalCancel;
        QTest::newRow(n + " Escape") << d << 2 << kModalCancel;
        QTest::newRow(n + " close") << d << 3 << kModalCancel;
        QTest::newRow(n + " Return") << d << 4 << kModalOk;
    }
}

void TestUiInput::modalResults()
{
    QFETCH(int, dialog);
    QFETCH(int, how);
    std::unique_ptr<InputDialogBase> dlg = makeDialog(dialog);
    InputDialogBase *d = dlg.get();
    // d is a raw pointer, valid throughout because dlg owns the dialog and outlives exec().
    const int r = execWith(*d, [d, how] {
        switch (how) {
        case 0: QTest::mouseClick(d->OKBtn, Qt::LeftButton); break;
        case 1: QTest::mouseClick(d->CancelBtn, Qt::LeftButton); break;
        case 2: QTest::keyClick(d, Qt::Key_Escape); break;
        case 3: d->close(); break;
        // Return goes to whichever widget holds the focus, or to the dialog if none does, so the
        // default-button path starts from the dialog's initial focus.
        default: QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Return); break;
        }
    });
    QTEST(r, "result");
}

// OK is the default button: Enter presses it even while Cancel has the focus.
void TestUiInput::enterWithTheFocusOnCancel_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("key");
    const char *names[] = {"TInputIntDlg", "TInp3Data1Dlg", "TInp3Data2Dlg", "TWrData1Dlg"};
    for (int d = 0; d < 4; ++d) {
        QTest::newRow(QByteArray(names[d]) + " Return") << d << int(Qt::Key_Return);
        QTest::newRow(QByteArray(names[d]) + " Enter") << d << int(Qt::Key_Enter);
    }
}

void TestUiInput::enterWithTheFocusOnCancel()
{
    QFETCH(int, dialog);
    QFETCH(int, key);
    std::unique_ptr<InputDialogBase> dlg = makeDialog(dialog);
    InputDialogBase *d = dlg.get();
    // Focus is put on Cancel first to show that Return or Enter still triggers OK, the default
    // button, rather than the focused one.
    const int r = execWith(*d, [d, key] {
        d->CancelBtn->setFocus();
        QTRY_VERIFY(d->CancelBtn->hasFocus());
        QTest::keyClick(d->CancelBtn, Qt::Key(key));
        // If the key closed nothing, done(-1) ends the modal loop so the test fails on the result
        // instead of waiting forever.
        if (d->isVisible())
            d->done(-1);   // the key pressed nothing
    });
    QCOMPARE(r, kModalOk);
    QVERIFY(d->OKBtn->isDefault());
}

void TestUiInput::inputIntDialogControls()
{
    TInputIntDlg dlg;
    // The titles and captions are fixed Japanese strings compared literally. findChild by object
    // name checks that the names are set too.
    QCOMPARE(dlg.windowTitle(), QString("ダイアログ"));
    QCOMPARE(dlg.findChild<QLabel *>("STTitle")->text(), QString("STTitle"));
    QCOMPARE(dlg.findChild<QPushButton *>("OKBtn")->text(), QString("OK"));
    QCOMPARE(dlg.findChild<QPushButton *>("CancelBtn")->text(), QString("キャンセル"));
    QVERIFY(dlg.OKBtn->isDefault());
    auto *ed = dlg.findChild<IntEdit *>("IntEd");
    QVERIFY(ed);
    // With the range set before exec, clicking OK after typing "999" takes focus from the box, and
    // the value clamps to 255.
    ed->setRange(0, 255);
    const int r = execWith(dlg, [&] {
        typeInto(ed, "999");
        QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    });
    QCOMPARE(r, kModalOk);
    QCOMPARE(ed->value(), 255);
    QCOMPARE(ed->text(), QString("255"));
}

void TestUiInput::inp3Data1Controls()
{
    TInp3Data1Dlg dlg;
    for (const char *n : {"IntEd1", "IntEd2", "IntEd3"}) {
        auto *e = dlg.findChild<IntEdit *>(n);
        QVERIFY2(e, n);
        QCOMPARE(e->radix(), 16);
    }
    for (const char *n : {"STTitle1", "STTitle2", "STTitle3"})
        QVERIFY2(dlg.findChild<QLabel *>(n), n);
    // The two fields are hidden before exec to check they stay hidden when the dialog is shown,
    // while IntEd3 still takes the hex input "7e" as 0x7E.
    dlg.IntEd1->hide();
    dlg.IntEd2->hide();
    const int r = execWith(dlg, [&] {
        QVERIFY(!dlg.IntEd1->isVisible());
        QVERIFY(dlg.IntEd3->isVisible());
        typeInto(dlg.IntEd3, "7e");
        QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    });
    QCOMPARE(r, kModalOk);
    QCOMPARE(dlg.IntEd3->value(), 0x7E);
}

void TestUiInput::inp3Data2FocusFlag()
{
    // The constructor flag decides the opening focus. With true the text field receives "ABC".
    // With false the keys land elsewhere and the text field stays empty, and Return accepts in
    // both cases.
    for (bool flag : {false, true}) {
        TInp3Data2Dlg dlg(flag);
        QVERIFY(dlg.findChild<QLineEdit *>("EdString"));
        QVERIFY(dlg.findChild<IntEdit *>("IntEd1"));
        QVERIFY(dlg.findChild<IntEdit *>("IntEd2"));
        QWidget *focused = nullptr;
        const int r = execWith(dlg, [&] {
            // The 50 ms wait lets the dialog settle its initial focus before focusWidget() is
            // read.
            QTest::qWait(50);
            focused = QApplication::focusWidget();
            // Typing goes wherever the focus is, as a scanner's keystrokes would.
            QTest::keyClicks(focused, "ABC");
            QTest::keyClick(focused, Qt::Key_Return);
        });
        QCOMPARE(r, kModalOk);
        if (flag) {
            QCOMPARE(focused, static_cast<QWidget *>(dlg.EdString));
            QCOMPARE(dlg.EdString->text(), QString("ABC"));
        } else {
            QVERIFY(focused != dlg.EdString);
            QVERIFY(dlg.EdString->text().isEmpty());
        }
    }
    // A hidden text field never takes the focus.
    TInp3Data2Dlg dlg(true);
    dlg.EdString->hide();
    QWidget *focused = nullptr;
    execWith(dlg, [&] {
        QTest::qWait(50);
        focused = QApplication::focusWidget();
        // reject() ends the modal loop; the result is not needed.
        dlg.reject();
    });
    QVERIFY(focused != dlg.EdString);
}

void TestUiInput::wrData1Controls()
{
    TWrData1Dlg dlg;
    QCOMPARE(dlg.windowTitle(), QString("１ブロック書込"));
    QStringList labels;
    for (auto *l : dlg.findChildren<QLabel *>())
        labels << l->text();
    for (const char *t : {"アドレス(HEX)", "データ(HEX)", "上位バイト", "下位バイト"})
        QVERIFY2(labels.contains(QString::fromUtf8(t)), t);
    // The list order 3, 2, 1, 0 matches the names array and the left-to-right order checked below.
    const QList<IntEdit *> data{dlg.EdData3, dlg.EdData2, dlg.EdData1, dlg.EdData0};
    const char *names[] = {"EdData3", "EdData2", "EdData1", "EdData0"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(dlg.findChild<IntEdit *>(names[i]), data[i]);
        QCOMPARE(data[i]->radix(), 16);
        // Each data field is a hex byte, with maximum 255.
        QCOMPARE(data[i]->maximum(), 255);
    }
    // Upper byte on the left: the fields run left to right 3, 2, 1, 0.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Positions are compared only after the window is exposed, once the layout has placed the
    // fields; each field must lie left of the next.
    for (int i = 0; i + 1 < 4; ++i)
        QVERIFY(data[i]->x() < data[i + 1]->x());
    QCOMPARE(dlg.findChild<IntEdit *>("EdAddr"), dlg.EdAddr);
    QCOMPARE(dlg.EdAddr->radix(), 16);
}

// QTEST_MAIN supplies main() and the application object. The moc include provides the meta-object
// code for the class declared in this file.
QTEST_MAIN(TestUiInput)
#include "test_ui_input.moc"
