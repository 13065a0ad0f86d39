// The mode and area-2 dialogs on their real widgets, offscreen, and the byte
// rules under them: what a dialog shows for the bytes it is given and the
// bytes it builds back from what the operator chose.
#include "config/antenna_dialogs.h"
#include "config/eeprom2_dialog.h"
#include "config/environment_dialog.h"
#include "config/mode_dialogs.h"
#include "config/mode_logic.h"
#include "config/param_dialogs.h"
#include "config/param_widgets.h"
#include "config/peripheral_dialogs.h"
#include "config/rw_param_dialog.h"
#include "link/options.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"
#include "ui/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <iterator>
#include <memory>

using namespace kx9;

// Each private slot runs as one QtTest case on real dialog objects; a slot ending in _data fills
// rows that QTest feeds, one run per row, to the slot of the same name without the suffix.
class TestModeDialogs : public QObject {
    Q_OBJECT
private slots:
    void s6700FromTheDialog_data();
    void s6700FromTheDialog();
    void s6700ForATagFamily_data();
    void s6700ForATagFamily();
    void successRate_data();
    void successRate();
    void area2Data();

    void modeDialogShowsAndBuilds();
    void pollingTimeOnlyInPollingMode();
    void speedListFollowsTheRomOption();
    void s6700DialogShowsAndBuilds();
    void easDialog();
    void eeprom2RoundTripsEveryByte();
    void eeprom2BuildingRules();
    void wideBoxHoldsThirtyTwoBits();

    void nothingChosenKeepsTheBitsShown_data();
    void nothingChosenKeepsTheBitsShown();
    void enterWithTheFocusOnCancel_data();
    void enterWithTheFocusOnCancel();
};

void TestModeDialogs::s6700FromTheDialog_data()
{
    // The three ints are the radio indexes the dialog hands over. The rows show how the byte is
    // built: 0x44 for 10% FSK 1/4, plus 0x10 for 100%, 0x20 for ASK and 0x08 for 1/256. Bit 7 is
    // then set when bits 1-6 hold an odd number of ones. For example, 0x44+0x20 = 0x64 has three
    // such ones and becomes 0xE4.
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("modul");
    QTest::addColumn<int>("amfm");
    QTest::addColumn<int>("byte");
    // 0x54 before the parity: three ones in bits 1-6 set bit 7.
    QTest::newRow("100% FSK 1/4") << 0 << 1 << 0 << 0xD4;
    // 0x44 has ones only in bits 2 and 6, an even count, so bit 7 is not added.
    QTest::newRow("10% FSK 1/4 (parity stays clear)") << 0 << 0 << 0 << 0x44;
    QTest::newRow("10% ASK 1/4") << 0 << 0 << 1 << 0xE4;
    // 0x44+0x10+0x20+0x08 = 0x7C has five ones in bits 1-6, so bit 7 turns it into 0xFC.
    QTest::newRow("100% ASK 1/256") << 1 << 1 << 1 << 0xFC;
    QTest::newRow("10% FSK 1/256") << 1 << 0 << 0 << 0xCC;
}

void TestModeDialogs::s6700FromTheDialog()
{
    QFETCH(int, tag);
    QFETCH(int, modul);
    QFETCH(int, amfm);
    QFETCH(int, byte);
    // The int() casts make a failure print both sides as integers rather than as characters.
    QCOMPARE(int(S6700FromDialog(tag, modul, amfm)), byte);
}

void TestModeDialogs::s6700ForATagFamily_data()
{
    // In every row the result depends on the family alone, whatever byte was held before. Fujitsu
    // gives 0xE4 (10% ASK 1/4 in the table above) and the other family gives 0xD4 (100% FSK 1/4).
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("fujitsu");
    QTest::addColumn<int>("byte");
    QTest::newRow("Fujitsu from D4") << 0xD4 << true << 0xE4;
    QTest::newRow("TI from D4") << 0xD4 << false << 0xD4;
    // Tag-it, bit 0 set, low data rate: all of it replaced.
    QTest::newRow("TI from Tag-it 09") << 0x09 << false << 0xD4;
    QTest::newRow("Fujitsu from Tag-it 09") << 0x09 << true << 0xE4;
    // 0xFF has every bit set, and still none of it survives into the result.
    QTest::newRow("TI from 10% AM 1/256 (FF)") << 0xFF << false << 0xD4;
}

void TestModeDialogs::s6700ForATagFamily()
{
    QFETCH(int, from);
    QFETCH(bool, fujitsu);
    QFETCH(int, byte);
    // The bool column picks one of the two TagFamily values, so each row converts for exactly one
    // family.
    QCOMPARE(int(S6700ForTagFamily(uint8_t(from), fujitsu ? TagFamily::Fujitsu : TagFamily::TiMydPhilips)), byte);
}

void TestModeDialogs::successRate_data()
{
    // The expected line is s/(s+f) with at most three decimals and no trailing zeros, followed by
    // both counts in brackets. So 1 and 2 give 0.333, 2 and 1 give 0.6666 rounded to 0.667, and 0
    // and 0 print 0 rather than dividing by zero.
    QTest::addColumn<uint>("s");
    QTest::addColumn<uint>("f");
    QTest::addColumn<QString>("line");
    QTest::newRow("1/2") << 1u << 2u << QStringLiteral("成功率: 0.333[1, 2]");
    QTest::newRow("nothing counted") << 0u << 0u << QStringLiteral("成功率: 0[0, 0]");
    QTest::newRow("all good") << 5u << 0u << QStringLiteral("成功率: 1[5, 0]");
    QTest::newRow("rounded up") << 2u << 1u << QStringLiteral("成功率: 0.667[2, 1]");
    QTest::newRow("trailing zeros") << 1u << 1u << QStringLiteral("成功率: 0.5[1, 1]");
    // The sum of two full counters must not wrap.
    QTest::newRow("full counters") << 0xFFFFFFFFu << 0xFFFFFFFFu << QStringLiteral("成功率: 0.5[4294967295, 4294967295]");
}

void TestModeDialogs::successRate()
{
    QFETCH(uint, s);
    QFETCH(uint, f);
    QFETCH(QString, line);
    // SuccessRateText gets the raw unsigned counters, so the full-counter row reaches it with both
    // at 0xFFFFFFFF. A 32-bit sum there would come to 0xFFFFFFFE and give a rate above 1 instead
    // of 0.5.
    QCOMPARE(SuccessRateText(s, f), line);
}

void TestModeDialogs::area2Data()
{
    // Area2DataBytes lays the value out low byte first; a word count of 2 or more gives four
    // bytes, so 3 yields the same four bytes as 2.
    QCOMPARE(Area2DataBytes(0x11223344u, 2), QByteArray::fromHex("44332211"));
    QCOMPARE(Area2DataBytes(0x11223344u, 3), QByteArray::fromHex("44332211"));
    // One word, or zero, gives only the low two bytes, 44 33; the upper half of the value is
    // dropped.
    QCOMPARE(Area2DataBytes(0x11223344u, 1), QByteArray::fromHex("4433"));
    QCOMPARE(Area2DataBytes(0x11223344u, 0), QByteArray::fromHex("4433"));
    // Area2DataValue reads the bytes back low byte first, for four bytes as for two.
    QCOMPARE(Area2DataValue(QByteArray::fromHex("44332211")), 0x11223344u);
    QCOMPARE(Area2DataValue(QByteArray::fromHex("BBAA")), 0xAABBu);
    // A start word of 0 becomes 1, while 7 passes unchanged. The count is held to 1-2: 0 becomes 1
    // and 3 becomes 2, the same limits the byte layout above follows.
    QCOMPARE(Area2StartWord(0), 1);
    QCOMPARE(Area2StartWord(7), 7);
    QCOMPARE(Area2WordCount(0), 1);
    QCOMPARE(Area2WordCount(3), 2);
}

void TestModeDialogs::modeDialogShowsAndBuilds()
{
    // Show takes the polling time, the mode code, the flags byte, and whether the speed list gets
    // its third item, 38.4kbps. TakeFlags and TakeCode rebuild the bytes from the controls.
    TDousaMode1Dlg dlg;
    // Flags 0xAB: bits 0-1 = 3, anticollision 0, continuous 1, buzzer 0, UID 1, bit 7 (38.4k).
    dlg.Show(9, 0x50, 0xAB, true);
    QCOMPARE(dlg.ComboBox1->currentText(), QStringLiteral("連続インベントリ"));
    QCOMPARE(dlg.RGAntiCol->itemIndex(), 0);
    QCOMPARE(dlg.GbReadMode->itemIndex(), 1);
    QCOMPARE(dlg.GbBuzzer->itemIndex(), 0);
    QCOMPARE(dlg.RGTxData->itemIndex(), 1);
    QCOMPARE(dlg.CBSpeed->currentText(), QStringLiteral("38.4kbps"));
    QCOMPARE(dlg.EdPolTime->value(), 9);
    QVERIFY(!dlg.CBWriteEEPROM->isChecked());
    // Nothing has changed yet, so both bytes come back exactly as shown.
    QCOMPARE(int(dlg.TakeFlags()), 0xAB);
    QCOMPARE(int(dlg.TakeCode()), 0x50);

    // Bits 0-1 stay as passed in; the rest as chosen.
    dlg.RGAntiCol->setItemIndex(1);
    dlg.GbBuzzer->setItemIndex(1);
    dlg.RGTxData->setItemIndex(0);
    dlg.CBSpeed->setCurrentIndex(1);
    dlg.ComboBox1->setCurrentIndex(5);
    // The result is 0x5F. Bits 0-1 keep 3 from the 0xAB shown, anticollision adds 0x04, the
    // continuous read mode still chosen adds 0x08, and the buzzer adds 0x10. UID cleared drops
    // 0x20, and speed item 1 (9600bps) sets bit 6 alone, 0x40, where bit 7 was set before.
    QCOMPARE(int(dlg.TakeFlags()), 0x03 | 0x04 | 0x08 | 0x10 | 0x40);
    // List item 5 is built back as code 0x24.
    QCOMPARE(int(dlg.TakeCode()), 0x24);

    // A code the list does not have shows as command mode and is built back as 0x00.
    dlg.Show(5, 0x55, 0x00, true);
    // Item 0 is the command mode; Show falls back to it for 0x55, and TakeCode then gives 0x00,
    // not 0x55.
    QCOMPARE(dlg.ComboBox1->currentIndex(), 0);
    QCOMPARE(int(dlg.TakeCode()), 0x00);
}

void TestModeDialogs::pollingTimeOnlyInPollingMode()
{
    TDousaMode1Dlg dlg;
    // Code 0x01 does not select the polling mode, so the polling time box and its label start
    // hidden.
    dlg.Show(5, 0x01, 0x18, true);
    // isVisible is true only for a dialog shown on screen, so it is shown and exposed before any
    // visibility check.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(!dlg.EdPolTime->isVisible());
    QVERIFY(!dlg.LbPolTime->isVisible());
    dlg.ComboBox1->setCurrentIndex(3);   // ポーリングモード
    QVERIFY(dlg.EdPolTime->isVisible());
    QVERIFY(dlg.LbPolTime->isVisible());
    QVERIFY(dlg.LbPolTimeUnit->isVisible());
    QCOMPARE(dlg.LbPolTimeUnit->text(), QStringLiteral("× ２００ｍｓ"));
    // A change of the speed list keeps the rule.
    dlg.CBSpeed->setCurrentIndex(2);
    QVERIFY(dlg.EdPolTime->isVisible());
    // Index 2 is another mode, and the box hides again as soon as the index changes, with no OK
    // pressed.
    dlg.ComboBox1->setCurrentIndex(2);
    QVERIFY(!dlg.EdPolTime->isVisible());
    // Shown again in the polling mode: the box comes back at once.
    dlg.Show(12, 0x03, 0x18, true);
    QVERIFY(dlg.EdPolTime->isVisible());
    // TakePollingTime returns the box's value, the 12 given to Show.
    QCOMPARE(dlg.TakePollingTime(), uint16_t(12));
    dlg.reject();
    // reject() leaves the dialog's result at kModalCancel.
    QCOMPARE(dlg.result(), kModalCancel);
}

void TestModeDialogs::speedListFollowsTheRomOption()
{
    TDousaMode1Dlg dlg;
    // With the last argument false the list has two items: index 0 leaves bits 6-7 clear and index
    // 1, 9600bps, stands for bit 6 (0x40).
    dlg.Show(5, 0, 0x80, false);
    QCOMPARE(dlg.CBSpeed->count(), 2);
    // Bit 7 has no item on an older reader: nothing is chosen, and both bits are built clear.
    QCOMPARE(dlg.CBSpeed->currentIndex(), -1);
    // Both speed bits come back clear, so a 38.4k setting the list cannot show is built back as
    // the index-0 speed.
    QCOMPARE(int(dlg.TakeFlags() & 0xC0), 0);
    dlg.Show(5, 0, 0x40, true);
    QCOMPARE(dlg.CBSpeed->count(), 3);
    QCOMPARE(dlg.CBSpeed->currentText(), QStringLiteral("9600bps"));
    // Bit 7 wins over bit 6.
    dlg.Show(5, 0, 0xC0, true);
    // Index 2 is 38.4kbps, and only 0x80 is built back: bit 6 of the shown 0xC0 is lost.
    QCOMPARE(dlg.CBSpeed->currentIndex(), 2);
    QCOMPARE(int(dlg.TakeFlags() & 0xC0), 0x80);
}

void TestModeDialogs::s6700DialogShowsAndBuilds()
{
    // Show takes the S6700 byte and whether the store-to-EEPROM box starts ticked. TakeS6700
    // builds the byte from the three radio groups by the rule in s6700FromTheDialog.
    TModeSet2Dlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("タグの動作モードの設定"));
    QCOMPARE(dlg.BtOK->text(), QStringLiteral("設定"));
    // Tag-it (bits 1-3 = 4), 100%, FSK: offered as ISO15693(1/256).
    dlg.Show(0xD8, false);
    QCOMPARE(dlg.RGTag1->itemIndex(), 1);
    QCOMPARE(dlg.RGModul->itemIndex(), 1);
    QCOMPARE(dlg.RGAmFm->itemIndex(), 0);
    QVERIFY(!dlg.CBWriteEEPROM->isChecked());
    // 0x44+0x10+0x08 = 0x5C has four ones in bits 1-6, an even count, so bit 7 stays clear. The
    // Tag-it value 4 in bits 1-3 is not kept.
    QCOMPARE(int(dlg.TakeS6700()), 0x5C);
    dlg.Show(0xE4, true);
    QCOMPARE(dlg.RGTag1->itemIndex(), 0);
    QCOMPARE(dlg.RGModul->itemIndex(), 0);
    QCOMPARE(dlg.RGAmFm->itemIndex(), 1);
    QVERIFY(dlg.CBWriteEEPROM->isChecked());
    // 0xE4 reads as item 0, 10% and ASK, and is built back unchanged.
    QCOMPARE(int(dlg.TakeS6700()), 0xE4);
}

void TestModeDialogs::easDialog()
{
    TSetEAS1Dlg dlg;
    // Show takes the on and off values, and the boxes display them in hex without a prefix.
    dlg.Show(0x31, 0x30);
    QCOMPARE(dlg.IntEdit1->text(), QStringLiteral("31"));
    QCOMPARE(dlg.IntEdit2->text(), QStringLiteral("30"));
    dlg.IntEdit1->setText(QStringLiteral("1FF"));   // more than a byte: the box holds 255
    // "1FF" is 511, more than a byte, so the box holds 255.
    QCOMPARE(int(dlg.TakeOnValue()), 0xFF);
}

void TestModeDialogs::eeprom2RoundTripsEveryByte()
{
    // Every bit of bytes 1-19 has a control; out-of-range nibbles and bytes
    // (antenna 15, wait time 0x77) go back as read, byte 0 has no control.
    const QByteArray read = QByteArray::fromHex("5A77F10F8899A5C3123456789ABCDEF01357FEDC");
    // The area starts zeroed and the 20 read bytes are copied over it byte for byte.
    ParamArea2 a{};
    std::copy(read.begin(), read.end(), reinterpret_cast<char *>(a.data()));
    AppOptions o;
    ParamDialogContext ctx;
    ctx.options = &o;
    TSetEEPROM2Dlg dlg(ctx);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Ｒ／ＷのEEPROM2の設定"));
    QStringList pages;
    for (int i = 0; i < dlg.PageControl1->count(); ++i)
        pages << dlg.PageControl1->tabText(i);
    // The tab titles and their order are both checked.
    QCOMPARE(pages, QStringList({"切り替え基板カスケード接続", "RFLOOPモード", "MemSw7", "MemSw8", "その他", "検査モード"}));
    dlg.ShowArea2(a);
    // Every byte comes back as it went in, the out-of-range ones included, so showing and then
    // taking loses nothing.
    QCOMPARE(dlg.TakeArea2(), a);
    // Byte 2 holds antenna 1 in its low nibble and antenna 2 in its high one: F1 gives 1 and 15.
    QCOMPARE(qobject_cast<IntEdit *>(dlg.control("EdANT1_SELNUM"))->value(), 1);
    QCOMPARE(qobject_cast<IntEdit *>(dlg.control("EdANT2_SELNUM"))->value(), 15);
    QCOMPARE(qobject_cast<RadioGroup *>(dlg.control("RGCheckMode"))->itemIndex(), 2);
    // IntEdit1 shows byte 19, 0xDC, as four hex digits.
    QCOMPARE(qobject_cast<IntEdit *>(dlg.control("IntEdit1"))->text(), QStringLiteral("00DC"));
}

void TestModeDialogs::eeprom2BuildingRules()
{
    AppOptions o;
    ParamDialogContext ctx;
    ctx.options = &o;
    TSetEEPROM2Dlg dlg(ctx);
    ParamArea2 a{};
    // Byte 0 has no control; 0x42 is set only to see that it survives.
    a[0] = 0x42;
    dlg.ShowArea2(a);
    // Controls are looked up by object name through the dialog's control() and cast to their
    // widget type.
    auto box = [&](const char *n) { return qobject_cast<IntEdit *>(dlg.control(QLatin1String(n))); };
    auto grp = [&](const char *n) { return qobject_cast<RadioGroup *>(dlg.control(QLatin1String(n))); };
    box("EdANT1_SELNUM")->setText("8");
    box("EdANT4_SELNUM")->setText("3");
    box("EdChgWaitTime")->setText("9");        // above 0-8: the box holds 8
    box("IntEdit1")->setText("1FF");           // byte 19 takes the low 8 bits
    box("EdBuzFreq")->setText("1234");
    box("EdMem7")->setText("BEEF");
    grp("RGMemSW71")->setItemIndex(1);
    grp("RGMemSW87")->setItemIndex(1);
    grp("RGCheckMode")->setItemIndex(2);
    grp("RGWriteData")->setItemIndex(1);
    grp("RBKensa1_bit7")->setItemIndex(1);
    const ParamArea2 b = dlg.TakeArea2();
    QCOMPARE(int(b[0]), 0x42);
    // Byte 1 is the wait time, held to 8.
    QCOMPARE(int(b[1]), 8);
    // Antennas 1 and 2 share byte 2: 8 in the low nibble and 0 in the high one.
    QCOMPARE(int(b[2]), 0x08);
    // Byte 3 packs antennas 3 and 4 the same way: 0 low and 3 high make 0x30.
    QCOMPARE(int(b[3]), 0x30);
    // RGMemSW71 item 1 gives bit 1 of byte 8, and RGMemSW87 item 1 gives bit 7 of byte 9.
    QCOMPARE(int(b[8]), 0x02);
    QCOMPARE(int(b[9]), 0x80);
    // EdMem7's 0xBEEF is stored low byte first in bytes 12-13.
    QCOMPARE(int(b[12]), 0xEF);
    QCOMPARE(int(b[13]), 0xBE);
    // 1234 is 0x04D2, so bytes 16-17 get D2 and 04.
    QCOMPARE(int(b[16]), 1234 & 0xFF);
    QCOMPARE(int(b[17]), 1234 >> 8);
    // Byte 18 collects the bits of three groups: RGCheckMode, RGWriteData and RBKensa1_bit7
    // together give 0x86.
    QCOMPARE(int(b[18]), 0x02 | 0x04 | 0x80);
    // Only the low byte of 0x1FF fits, 0xFF.
    QCOMPARE(int(b[19]), 0xFF);
}

void TestModeDialogs::wideBoxHoldsThirtyTwoBits()
{
    // The editors' 32-bit fields are the dialog's own boxes, found by their name.
    TInp3Data1Dlg dlg;
    IntEdit *w = dlg.IntEd3;
    // The pointer member and the child found by name are the same widget, and only one child has
    // that name.
    QCOMPARE(dlg.findChild<QWidget *>(QStringLiteral("IntEd3")), static_cast<QWidget *>(w));
    QCOMPARE(dlg.findChildren<QWidget *>(QStringLiteral("IntEd3")).size(), 1);
    w->setRadix(16);
    // Values are passed as long long, so the whole unsigned 32-bit range fits.
    w->setRange(0, 0xFFFFFFFFLL);
    w->setValue(0xFFFFFFFFLL);
    QCOMPARE(w->text(), QStringLiteral("FFFFFFFF"));
    w->setText(QStringLiteral("100000000"));   // one more: the box holds its maximum
    QCOMPARE(w->value(), 0xFFFFFFFFLL);
    w->setRadix(10);
    w->setValue(4294967295LL);
    QCOMPARE(w->text(), QStringLiteral("4294967295"));
    w->setValue(-5);
    // Below the range the value is held at the minimum, 0.
    QCOMPARE(w->value(), 0LL);
}

// A group the operator (or a script) leaves with nothing chosen gives back
// the bits the dialog was shown, not 0.
void TestModeDialogs::nothingChosenKeepsTheBitsShown_data()
{
    QTest::addColumn<int>("dialog");      // 0 operating mode (flags), 1 S6700 byte, 2 EEPROM-2 byte 8
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("taken");
    QTest::newRow("anticollision bit 2") << 0 << "RGAntiCol" << 0x07 << 0x07;
    QTest::newRow("buzzer bit 4") << 0 << "GbBuzzer" << 0x10 << 0x10;
    QTest::newRow("modulation 100%") << 1 << "RGModul" << 0xD4 << 0xD4;
    QTest::newRow("ASK") << 1 << "RGAmFm" << 0xE4 << 0xE4;
    QTest::newRow("tag speed: Tag-it protocol kept") << 1 << "RGTag1" << 0xD8 << 0xD8;
    QTest::newRow("EEPROM-2 switch 7 bit 1") << 2 << "RGMemSW71" << 0x02 << 0x02;
}

void TestModeDialogs::nothingChosenKeepsTheBitsShown()
{
    QFETCH(int, dialog);
    QFETCH(QString, group);
    QFETCH(int, shown);
    QFETCH(int, taken);
    AppOptions o;
    ParamDialogContext ctx;
    ctx.options = &o;
    TDousaMode1Dlg mode;
    TModeSet2Dlg s6700;
    TSetEEPROM2Dlg eeprom2(ctx);
    // The row picks the dialog to inspect, while all three are shown the same byte.
    QDialog *dlg = dialog == 0 ? static_cast<QDialog *>(&mode) : dialog == 1 ? static_cast<QDialog *>(&s6700) : &eeprom2;
    ParamArea2 area{};
    area[8] = uint8_t(shown);
    // The mode dialog gets 0x00 as its code; only its flags come from the row.
    mode.Show(5, 0x00, uint8_t(shown), true);
    s6700.Show(uint8_t(shown), false);
    eeprom2.ShowArea2(area);
    // The group is searched for by object name inside the chosen dialog only, so a name missing
    // there fails the QVERIFY below.
    auto *g = dlg->findChild<RadioGroup *>(group);
    QVERIFY(g);
    // An index of -1 leaves the group with no button chosen.
    g->setItemIndex(-1);
    QCOMPARE(g->itemIndex(), -1);
    // For the EEPROM-2 dialog only byte 8 of the built area is compared, the byte the row's value
    // was put in.
    const int got = dialog == 0 ? mode.TakeFlags() : dialog == 1 ? s6700.TakeS6700() : eeprom2.TakeArea2()[8];
    // Both sides are compared as hex strings, so a mismatch prints the bytes the way the rows
    // write them.
    QCOMPARE(QString::number(got, 16), QString::number(taken, 16));
}

// OK is every dialog's default button; Cancel never takes Enter, not even
// with the focus on it.
void TestModeDialogs::enterWithTheFocusOnCancel_data()
{
    QTest::addColumn<int>("dialog");
    // The row index doubles as the switch case below, so this order must match the cases. Index 10
    // falls to the default, TRYSelDlg.
    const char *names[] = {"TDousaMode1Dlg", "TModeSet2Dlg",  "TSetEAS1Dlg",     "TSetEEPROM2Dlg",
                           "TAllSetRom1Dlg", "TSetRom1Dlg",   "TParamSet3Dlg",   "TSetAnt1Rom1Dlg",
                           "TConfig1Dlg",    "TLEDContDlg",   "TRYSelDlg"};
    for (int d = 0; d < int(std::size(names)); ++d)
        QTest::newRow(names[d]) << d;
}

void TestModeDialogs::enterWithTheFocusOnCancel()
{
    QFETCH(int, dialog);
    AppOptions o;
    ParamDialogContext ctx;
    ctx.options = &o;
    std::unique_ptr<QDialog> dlg;
    switch (dialog) {
    case 0: dlg = std::make_unique<TDousaMode1Dlg>(); break;
    case 1: dlg = std::make_unique<TModeSet2Dlg>(); break;
    case 2: dlg = std::make_unique<TSetEAS1Dlg>(); break;
    case 3: dlg = std::make_unique<TSetEEPROM2Dlg>(ctx); break;
    case 4: dlg = std::make_unique<TAllSetRom1Dlg>(ctx); break;
    case 5: dlg = std::make_unique<TSetRom1Dlg>(ctx); break;
    case 6: dlg = std::make_unique<TParamSet3Dlg>(true); break;
    case 7: dlg = std::make_unique<TSetAnt1Rom1Dlg>(AntennaUse::SwitchBoard); break;
    case 8: dlg = std::make_unique<TConfig1Dlg>(); break;
    case 9: dlg = std::make_unique<TLEDContDlg>(); break;
    default: dlg = std::make_unique<TRYSelDlg>(); break;
    }
    // The dialogs name their buttons one of two ways, BtOK/BtCancel or OKBtn/CancelBtn. The second
    // pair is looked up only when no BtOK exists.
    auto *ok = dlg->findChild<QPushButton *>(QStringLiteral("BtOK"));
    auto *cancel = dlg->findChild<QPushButton *>(QStringLiteral("BtCancel"));
    if (!ok) {
        ok = dlg->findChild<QPushButton *>(QStringLiteral("OKBtn"));
        cancel = dlg->findChild<QPushButton *>(QStringLiteral("CancelBtn"));
    }
    QVERIFY(ok && cancel);
    QVERIFY(ok->isDefault());
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    cancel->setFocus();
    // Focus changes go through the event loop, so QTRY_VERIFY keeps processing events until Cancel
    // holds focus or the timeout runs out.
    QTRY_VERIFY(cancel->hasFocus());
    QTest::keyClick(cancel, Qt::Key_Return);
    QVERIFY(!dlg->isVisible());
    // The dialog closes with kModalOk, so Return went to the default OK button and not to the
    // focused Cancel.
    QCOMPARE(dlg->result(), kModalOk);
}

QTEST_MAIN(TestModeDialogs)
#include "test_mode_dialogs.moc"
