// The gate dialogs on their real widgets, offscreen: bytes to controls and
// back, the bits no control covers, fields whose control shows no selection,
// the voice lists, and the count dialogs' polling, reports, log and chart.
#include "dialog_driver.h"
#include "gate/count_dialogs.h"
#include "gate/gate_dialogs.h"
#include "read_only_folder.h"
#include "ui/int_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kx9;
using namespace kx9::gate;

namespace {

// Looks up a child of type T by object name and logs a warning naming it when none matches.
// Callers use the result at once, so the warning names the missing control before the null pointer
// is used.
template <class T>
T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qWarning("no %s", qPrintable(name));
    return c;
}

// Hands the named widget, whatever its type, to BitControls::valueOf. The tests read -1 as a
// control that shows no selection, for example a field whose value has no item in its list.
int indexOf(QWidget *dlg, const QString &name) { return BitControls::valueOf(dlg->findChild<QWidget *>(name)); }

// Every control an operator can reach to its first item or to 0.
void clearAll(QWidget *dlg)
{
    // Hidden radio groups are skipped, so only what an operator could reach is cleared. The
    // TakeState checks then show that bits under hidden groups go back as read.
    for (auto *g : dlg->findChildren<RadioGroup *>())
        if (!g->isHidden())
            g->item(0)->click();
    // Combo boxes go to their first item and IntEdits to 0, so after this call any bit still set
    // in a taken word belongs to no reachable control.
    for (auto *c : dlg->findChildren<QComboBox *>())
        c->setCurrentIndex(0);
    for (auto *e : dlg->findChildren<IntEdit *>())
        e->setValue(0);
}

// The count dialogs show their values in QLabels, so a field's text is read straight from the
// label of that name.
QString fieldText(QWidget *dlg, const QString &name) { return child<QLabel>(dlg, name)->text(); }

} // namespace

// QTest runs each private slot as a test, and each slot ending in _data supplies the rows for the
// test of the same name.
class TestGateDialogs : public QObject {
    Q_OBJECT
private slots:
    void modeBit7IsWrittenBackAsRead();
    void memorySwitchesRoundTrip();
    void memorySwitchBitsWithoutControlSurvive();
    void fieldWithoutItemKeepsTheValueRead_data();
    void fieldWithoutItemKeepsTheValueRead();
    void voiceLists();
    void dispOutStateW20AndW30();
    void sensorStates();
    void rawWriteBytes_data();
    void rawWriteBytes();
    void rawReadShowsHex();
    void melodyCommand();
    void countModeWords();
    void countValueEditor();
    void countDialogTimer();
    void pollIsNeverReentered();
    void countReports();
    void chartFollowsTheValues();
    void readOnlyLogFolderKeepsTheDialogUsable();
};

void TestGateDialogs::modeBit7IsWrittenBackAsRead()
{
    TGDousaModeDlg dlg;
    // 0x80 sets only bit 7, and all six groups show index 0, so bit 7 has no group of its own.
    dlg.ShowMode(0x80);
    for (RadioGroup *g : {dlg.RG_bit01, dlg.RG_bit2, dlg.RG_bit3, dlg.RG_bit4, dlg.RG_bit5, dlg.RG_bit6})
        QCOMPARE(g->itemIndex(), 0);
    dlg.RG_bit01->item(3)->click();
    dlg.RG_bit5->item(1)->click();
    // Item 3 of bits 0-1 gives 0x03 and item 1 of bit 5 gives 0x20. Bit 7 comes from the byte
    // passed in, so the result is 0xA3.
    QCOMPARE(dlg.TakeMode(0x80), uint8_t(0x80 | 0x03 | 0x20));
    // 0x2D: in/out sensors "入" (1), reverse, error response, person sensor off, EAS mode.
    dlg.ShowMode(0x2D);
    // 0x2D is 0010 1101: bits 0-1 hold 01, bits 2, 3 and 5 are set, and bits 4 and 6 are clear.
    QCOMPARE(dlg.RG_bit01->itemIndex(), 1);
    QCOMPARE(dlg.RG_bit2->itemIndex(), 1);
    QCOMPARE(dlg.RG_bit3->itemIndex(), 1);
    QCOMPARE(dlg.RG_bit4->itemIndex(), 0);
    QCOMPARE(dlg.RG_bit5->itemIndex(), 1);
    QCOMPARE(dlg.RG_bit6->itemIndex(), 0);
    QCOMPARE(dlg.TakeMode(0x2D), uint8_t(0x2D));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("ゲートの動作モード"));
    QCOMPARE(dlg.OKBtn->text(), QStringLiteral("設定(&S)"));
}

void TestGateDialogs::memorySwitchesRoundTrip()
{
    TGEEPROMDlg dlg(true);
    // Word 1 = 0xA5C3: L C3 = 1100 0011, H A5 = 1010 0101.
    const QList<uint16_t> words{0xA5C3, 0x2824, 0x1002, 0x2341, 0x2453, 0x1424, 0x0004};
    dlg.ShowWords(words);
    // L 0xC3 gives bits 0-2 = 011 = 3, bits 3-4 = 00 and bits 5-7 = 110 = 6. H 0xA5 gives bits 0-1
    // = 1, bits 2-4 = 001 = 1, bits 5-6 = 01 = 1 and bit 7 = 1.
    QCOMPARE(indexOf(&dlg, "EEP1_Lbit012"), 3);
    QCOMPARE(indexOf(&dlg, "EEP1_Lbit34"), 0);
    QCOMPARE(indexOf(&dlg, "EEP1_Lbit567"), -1);   // 6: the list has no item for it
    QCOMPARE(indexOf(&dlg, "EEP1_Hbit01"), 1);
    QCOMPARE(indexOf(&dlg, "EEP1_Hbit234"), 1);
    QCOMPARE(indexOf(&dlg, "EEP1_Hbit56"), 1);
    QCOMPARE(indexOf(&dlg, "EEP1_Hbit7"), 1);
    // Word 2 is 0x2824, so L 0x24 holds 2 in bits 4-7 and H 0x28 holds 010 = 2 in bits 2-4. Word 5
    // is 0x2453, so L 0x53 gives 3 and 5. Word 7 is 0x0004, which gives volume 4.
    QCOMPARE(indexOf(&dlg, "EEP2_Lbit4567"), 2);
    QCOMPARE(indexOf(&dlg, "EEP2_Hbit234"), 2);
    QCOMPARE(indexOf(&dlg, "EEP3_Lbit4567"), 0);
    QCOMPARE(indexOf(&dlg, "EEP3_Hbit4567"), 1);
    QCOMPARE(indexOf(&dlg, "EEP4_Hbit0123"), 3);
    QCOMPARE(indexOf(&dlg, "EEP5_Lbit0123"), 3);
    QCOMPARE(indexOf(&dlg, "EEP5_Lbit4567"), 5);
    QCOMPARE(indexOf(&dlg, "EEP6_Hbit2"), 1);
    QCOMPARE(indexOf(&dlg, "EdVolume"), 4);
    // When nothing has changed, every word goes back exactly as it was read.
    QCOMPARE(dlg.TakeWords(words), words);
    // A change lands in its own bits only.
    child<QComboBox>(&dlg, "EEP3_Hbit0123")->setCurrentIndex(12);
    child<IntEdit>(&dlg, "EEP2_Lbit4567")->setValue(15);
    QList<uint16_t> expected = words;
    expected[1] = 0x28F4;
    expected[2] = 0x1C02;
    QCOMPARE(dlg.TakeWords(words), expected);
}

void TestGateDialogs::memorySwitchBitsWithoutControlSurvive()
{
    // Word 3 L bit 3, word 4 L bit 4, word 5 H bit 0, word 6 H bit 7, word 7 bits 4-15.
    const QList<uint16_t> uncovered{0x0000, 0x0000, 0x0008, 0x0010, 0x0100, 0x8000, 0xFFF0};
    // Both models are checked. Every word is read as all ones and every reachable control is then
    // cleared, so the bits still set are exactly those no control covers.
    for (bool w30 : {false, true}) {
        TGEEPROMDlg dlg(w30);
        QList<uint16_t> read;
        for (int i = 0; i < 7; ++i)
            read << uint16_t(0xFFFF);
        dlg.ShowWords(read);
        clearAll(&dlg);
        QCOMPARE(dlg.TakeWords(read), uncovered);
        // The seventh tab exists on both models but is shown only on W30.
        QCOMPARE(dlg.PageControl1->isTabVisible(6), w30);
        QCOMPARE(dlg.PageControl1->count(), 7);
        QCOMPARE(dlg.PageControl1->tabText(0), QStringLiteral("メモリースイッチ１"));
        QCOMPARE(dlg.PageControl1->tabText(6), QStringLiteral("メモリースイッチ7"));
    }
}

void TestGateDialogs::fieldWithoutItemKeepsTheValueRead_data()
{
    QTest::addColumn<bool>("w30");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("word");       // memory switch number
    QTest::addColumn<uint16_t>("value");  // the word as read
    // 3-bit field, 4 items: 5, 6, 7 have none.
    QTest::newRow("buzzer sound 5") << false << "EEP1_Lbit012" << 1 << uint16_t(0xFFFD);
    QTest::newRow("lamp 7 at H bits 5-7") << false << "EEP2_Hbit567" << 2 << uint16_t(0xE000);
    QTest::newRow("base time 6") << true << "EEP6_Lbit123" << 6 << uint16_t(0x000C);
    // 4-bit "音声出力回数" with two items.
    QTest::newRow("voice count 9") << false << "EEP4_Lbit0123" << 4 << uint16_t(0x0009);
    // W20 voice lists: 8 entries for in/out, 4 for errors.
    QTest::newRow("W20 in voice 9") << false << "EEP3_Lbit4567" << 3 << uint16_t(0x0090);
    // 0x5F00 puts 15 in bits 8-11, and the 5 in bits 12-15 lets the test catch a spill into the
    // neighbouring field. 0x4000 puts 4 in bits 12-15, which is past the four error entries.
    QTest::newRow("W20 out voice 15") << false << "EEP3_Hbit0123" << 3 << uint16_t(0x5F00);
    QTest::newRow("W20 error voice 4") << false << "EEP3_Hbit4567" << 3 << uint16_t(0x4000);
}

void TestGateDialogs::fieldWithoutItemKeepsTheValueRead()
{
    QFETCH(bool, w30);
    QFETCH(QString, control);
    QFETCH(int, word);
    QFETCH(uint16_t, value);
    TGEEPROMDlg dlg(w30);
    // All seven words are zero except the one under test, so any change in the other words would
    // show in the final comparison.
    QList<uint16_t> read(7, 0);
    read[word - 1] = value;
    dlg.ShowWords(read);
    QCOMPARE(indexOf(&dlg, control), -1);
    if (auto *c = dlg.findChild<QComboBox *>(control)) {
        // The value read is named where the list has no entry for it.
        const int v = FieldGet(value, control == "EEP3_Lbit4567" ? 4 : control == "EEP3_Hbit0123" ? 8 : 12, 4);
        QCOMPARE(c->placeholderText(), QStringLiteral("%1h:（一覧にない値）").arg(v, 2, 16, QChar(u'0')));
        QCOMPARE(c->currentText(), QString());
    }
    // Written back as read: neither all ones in the field nor a spill into its neighbours.
    QCOMPARE(dlg.TakeWords(read), read);
}

void TestGateDialogs::voiceLists()
{
    // W20 has 8 in/out voices and 4 error voices, while W30 has 16 of each. Each entry starts with
    // its value as two lowercase hex digits, and entry 10 has the same text in both W30 lists.
    const QStringList a20 = VoiceListA(false), b20 = VoiceListB(false), a30 = VoiceListA(true), b30 = VoiceListB(true);
    QCOMPARE(a20.size(), 8);
    QCOMPARE(b20.size(), 4);
    QCOMPARE(a30.size(), 16);
    QCOMPARE(b30.size(), 16);
    QCOMPARE(a20[6], QStringLiteral("06h:ウー　・　・　・     (音階：右上り後右下り)"));
    QCOMPARE(b20[3], QStringLiteral("03h:ピンポンパンポン(音階：右上り後右下り)"));
    QCOMPARE(b30[4], QStringLiteral("04h:おはようございます"));
    QCOMPARE(a30[9], QStringLiteral("09h:不正持ち出しです。カウンターまでお戻りください"));
    QCOMPARE(a30[10], b30[10]);
    QCOMPARE(a30[10], QStringLiteral("0ah:カード読取エラーです"));
    // W30: value 9 is an entry.
    TGEEPROMDlg dlg(true);
    QList<uint16_t> read(7, 0);
    // 0x0090 puts 9 in word 3 bits 4-7. On W20 this value has no item, but the W30 list of 16
    // selects index 9.
    read[2] = 0x0090;
    dlg.ShowWords(read);
    QCOMPARE(dlg.EEP3_Lbit4567->currentIndex(), 9);
    QCOMPARE(dlg.EEP3_Lbit4567->count(), 16);
}

void TestGateDialogs::dispOutStateW20AndW30()
{
    TGDispOutStateDlg w20(false);
    // W20 hides the third tab and the DOS2_bit5 group, but DOS2_bit3 stays visible. It also gives
    // DOS1_bit7 a different title from W30.
    QVERIFY(!w20.PageControl1->isTabVisible(2));
    QVERIFY(w20.findChild<QWidget *>("DOS2_bit5")->isHidden());
    QVERIFY(!w20.findChild<QWidget *>("DOS2_bit3")->isHidden());
    QCOMPARE(w20.DOS1_bit7->title(), QStringLiteral("基板上のタグ読取確認用LED"));
    // Byte 1 is 0x81, which sets bits 0 and 7, and byte 2 is 0xF0, which sets bit 4.
    w20.ShowState(QByteArray::fromHex("81F0"));
    QCOMPARE(indexOf(&w20, "DOS1_bit0"), 1);
    QCOMPARE(indexOf(&w20, "DOS1_bit7"), 1);
    QCOMPARE(indexOf(&w20, "DOS2_bit4"), 1);
    clearAll(&w20);
    child<RadioGroup>(&w20, "DOS2_bit1")->item(1)->click();
    // Bits 4-7 of byte 2 go back as read (F0), whatever the hidden groups say.
    QCOMPARE(w20.TakeState(QByteArray::fromHex("81F0")), QByteArray::fromHex("00F2"));

    TGDispOutStateDlg w30(true);
    QVERIFY(w30.PageControl1->isTabVisible(2));
    QCOMPARE(w30.DOS1_bit7->title(), QStringLiteral("焦電センサー入力確認用ＬＥＤ"));
    QCOMPARE(w30.PageControl1->tabText(2), QStringLiteral("汎用I/O"));
    QCOMPARE(child<RadioGroup>(&w30, "DOS3_bit3")->title(), QStringLiteral("汎用ＩＯ４"));
    QCOMPARE(child<RadioGroup>(&w30, "DOS3_bit0")->item(1)->text(), QStringLiteral("1"));
    // Byte 2 is 0xE0, which sets bit 7. Byte 3 is 0xA5 = 1010 0101, so bit 0 is set and bit 1 is
    // clear.
    w30.ShowState(QByteArray::fromHex("00E0A5"));
    QCOMPARE(indexOf(&w30, "DOS2_bit7"), 1);
    QCOMPARE(indexOf(&w30, "DOS3_bit0"), 1);
    QCOMPARE(indexOf(&w30, "DOS3_bit1"), 0);
    clearAll(&w30);
    child<RadioGroup>(&w30, "DOS2_bit6")->item(1)->click();
    child<RadioGroup>(&w30, "DOS3_bit1")->item(1)->click();
    // On W30 every bit of byte 2 has a control, so it becomes 0x40. Byte 3 keeps its upper four
    // bits as read (0xA0) and takes 0x02 from the four general I/O groups, giving 0xA2.
    QCOMPARE(w30.TakeState(QByteArray::fromHex("00E0A5")), QByteArray::fromHex("0040A2"));
}

void TestGateDialogs::sensorStates()
{
    TSensorStateDlg w20(false);
    // The first byte 0x01 drives SW_bit0. The second byte is shown as hex text in ST_DIPSW. 0x2A =
    // 0010 1010 sets IO bits 1, 3 and 5, and the last argument drives Person_bit0.
    w20.ShowSensors(QByteArray::fromHex("01A5"), 0x2A, 0x01);
    QCOMPARE(indexOf(&w20, "SW_bit0"), 1);
    QCOMPARE(w20.ST_DIPSW->text(), QStringLiteral("A5"));
    QCOMPARE(indexOf(&w20, "IO_bit0"), 0);
    QCOMPARE(indexOf(&w20, "IO_bit1"), 1);
    QCOMPARE(indexOf(&w20, "Person_bit0"), 1);
    // W20 hides IO_bit2, while W30 shows IO_bit5.
    QVERIFY(w20.findChild<QWidget *>("IO_bit2")->isHidden());
    TSensorStateDlg w30(true);
    w30.ShowSensors(QByteArray::fromHex("000F"), 0x2A, 0x00);
    QCOMPARE(w30.ST_DIPSW->text(), QStringLiteral("0F"));
    QCOMPARE(indexOf(&w30, "IO_bit3"), 1);
    QCOMPARE(indexOf(&w30, "IO_bit5"), 1);
    QCOMPARE(indexOf(&w30, "Person_bit0"), 0);
    QVERIFY(!w30.findChild<QWidget *>("IO_bit5")->isHidden());
    // Display only: a click changes nothing.
    QTest::mouseClick(child<RadioGroup>(&w30, "SW_bit0")->item(1), Qt::LeftButton);
    QCOMPARE(indexOf(&w30, "SW_bit0"), 0);
}

void TestGateDialogs::rawWriteBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("bytes");
    // The hex text is read as one word and written low byte first, count times, so "1234" becomes
    // 34 12. Text that is not hex, or empty text, gives the word 0, and a count of 0 gives no
    // bytes.
    QTest::newRow("1234 twice") << "1234" << 2 << QByteArray::fromHex("34123412");
    QTest::newRow("not hexadecimal") << "xyz" << 1 << QByteArray::fromHex("0000");
    QTest::newRow("empty") << "" << 1 << QByteArray::fromHex("0000");
    QTest::newRow("ffff") << "ffff" << 3 << QByteArray::fromHex("FFFFFFFFFFFF");
    QTest::newRow("no words") << "12" << 0 << QByteArray();
}

void TestGateDialogs::rawWriteBytes()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QByteArray, bytes);
    QCOMPARE(TEEPROM_WriteDlg::WriteBytes(text, count), bytes);
}

void TestGateDialogs::rawReadShowsHex()
{
    int calls = 0;
    bool succeed = true;
    // The fake read returns two fixed bytes followed by the start and count it received, so the
    // text shown proves which values the dialog passed.
    TEEPROM_ReadDlg dlg([&](uint8_t start, uint8_t count, QByteArray &bytes) {
        ++calls;
        if (!succeed)
            return false;
        bytes = QByteArray::fromHex("0A1B") + QByteArray(1, char(start)) + QByteArray(1, char(count));
        return true;
    });
    QCOMPARE(dlg.windowTitle(), QStringLiteral("EEPROM_READ"));
    QCOMPARE(dlg.IntEd1->maximum(), 14);
    QVERIFY(dlg.EdString->text().isEmpty());
    dlg.IntEd1->setValue(3);
    dlg.IntEd2->setValue(2);
    dlg.actionButton->click();
    // Each byte is shown as two uppercase hex digits followed by a space, including the last one.
    QCOMPARE(dlg.EdString->text(), QStringLiteral("0A 1B 03 02 "));
    succeed = false;
    // The failed read is still attempted, as the call count shows, but the text from the previous
    // read stays.
    dlg.actionButton->click();
    QCOMPARE(calls, 2);
    QCOMPARE(dlg.EdString->text(), QStringLiteral("0A 1B 03 02 "));
}

void TestGateDialogs::melodyCommand()
{
    TGBuzLedDlg dlg;
    // The command starts with 0x2A. With the defaults the second byte is 02, and after the mode
    // and both check boxes are set it is 0D.
    QCOMPARE(dlg.TakeCommand(), QByteArray::fromHex("2A020000009600"));
    dlg.CB_CmdMode->setCurrentIndex(1);
    dlg.CBOnryou->setChecked(true);
    dlg.CBUseTime->setChecked(true);
    dlg.EdOto->setValue(7);
    dlg.EdOnryou->setValue(200);
    dlg.CBLanpMode->setCurrentIndex(3);
    dlg.EdTime->setValue(65535);
    // Tone 7, volume 200 (C8) and lamp mode 3 follow in that order, and a time of 65535 fills the
    // last two bytes.
    QCOMPARE(dlg.TakeCommand(), QByteArray::fromHex("2A0D07C803FFFF"));
}

void TestGateDialogs::countModeWords()
{
    TMCountSetDlg w20(false);
    // W20 hides the third tab, the one that holds word 3's W30 settings.
    QVERIFY(!w20.PageControl1->isTabVisible(2));
    const QList<uint16_t> read{0x0033, 0x0A12, 0x00FF};
    // Word 1 0x0033 sets bits 0 and 4 and has H = 0. Word 2 L 0x12 holds 2 in bits 0-3 and 1 in
    // bits 4-5, and its H byte 0x0A is 10. Word 3 0x00FF sets bit 7.
    w20.ShowWords(read);
    QCOMPARE(indexOf(&w20, "EEP11_Lb0"), 1);
    QCOMPARE(indexOf(&w20, "EEP11_Lb4"), 1);
    QCOMPARE(indexOf(&w20, "EEP11_Hb0"), 0);
    QCOMPARE(indexOf(&w20, "EEP12_Lb03"), 2);
    QCOMPARE(indexOf(&w20, "CBInterVal"), 1);
    QCOMPARE(indexOf(&w20, "EEP12_Hb"), 10);
    QCOMPARE(indexOf(&w20, "RG_MW3_7"), 1);
    QCOMPARE(w20.TakeWords(read), read);
    // Unlisted bits stay: word 1 bits 2-3, 6-7, 9-15; word 2 bits 6-7; word 3 bits 11-15.
    TMCountSetDlg w30(true);
    QVERIFY(w30.PageControl1->isTabVisible(2));
    const QList<uint16_t> ones{0xFFFF, 0xFFFF, 0xFFFF};
    w30.ShowWords(ones);
    // Every field holds a value: the combos 15 and 3 have no item.
    QCOMPARE(indexOf(&w30, "EEP12_Lb03"), -1);
    QCOMPARE(indexOf(&w30, "CBInterVal"), -1);
    QCOMPARE(w30.TakeWords(ones), ones);
    clearAll(&w30);
    // After clearing, only the bits listed above stay set: 0x0C, 0xC0 and 0xFE00 in word 1, 0xC0
    // in word 2, and 0xF800 in word 3.
    QCOMPARE(w30.TakeWords(ones), (QList<uint16_t>{0xFECC, 0x00C0, 0xF800}));
    QCOMPARE(child<RadioGroup>(&w30, "RG_MW3_10")->item(0)->text(), QStringLiteral("有効"));
}

void TestGateDialogs::countValueEditor()
{
    TMCountValue w20(Model::W20);
    // W20 shows only the first tab and W30 only the second, so each model edits its own set of
    // fields.
    QVERIFY(w20.PageControl1->isTabVisible(0));
    QVERIFY(!w20.PageControl1->isTabVisible(1));
    CountValues v;
    v.people = {4294967295u, 7};
    v.alarms = {65535, 2};
    w20.ShowValues(v);
    // The largest 32-bit count is shown in full decimal, and the values come back from TakeValues
    // unchanged.
    QCOMPARE(child<QLineEdit>(&w20, "S1Mcount")->text(), QStringLiteral("4294967295"));
    QCOMPARE(child<IntEdit>(&w20, "S2Acount")->text(), QStringLiteral("2"));
    QCOMPARE(w20.TakeValues(), v);
    QCOMPARE(w20.OKBtn->text(), QStringLiteral("設定"));
    QCOMPARE(w20.CancelBtn->text(), QStringLiteral("Close"));

    TMCountValue w30(Model::W30);
    QVERIFY(w30.PageControl1->isTabVisible(1));
    QVERIFY(!w30.PageControl1->isTabVisible(0));
    CountValues x;
    x.people = {1, 2, 3, 4, 5, 6};
    x.alarms = {11, 12, 13, 14, 15, 16};
    w30.ShowValues(x);
    // EdCount1..12: per record people A, people B, alarms A, alarms B.
    const QStringList shown{"1", "2", "11", "12", "3", "4", "13", "14", "5", "6", "15", "16"};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(child<QLineEdit>(&w30, QStringLiteral("EdCount%1").arg(i + 1))->text(), shown[i]);
    // EdCount5 holds people[2]. A value above the 32-bit range, once editing is finished, is taken
    // as 4294967295.
    child<QLineEdit>(&w30, "EdCount5")->setText("99999999999");
    child<QLineEdit>(&w30, "EdCount5")->editingFinished();
    QCOMPARE(w30.TakeValues().people[2], 4294967295u);
}

void TestGateDialogs::countDialogTimer()
{
    QTemporaryDir dir;
    // The poll callback always fails here, so the fields keep their starting zeros while the timer
    // is checked.
    TGateCountDlg dlg(dir.filePath("log.csv"), [](CountValues &) { return false; });
    QCOMPARE(dlg.windowTitle(), QStringLiteral("人数カウントダイアログ"));
    QCOMPARE(dlg.IntEdit1->value(), 1);
    QCOMPARE(dlg.RadioGroup1->itemIndex(), 0);
    QVERIFY(dlg.pollTimer()->isActive());
    // The interval is the seconds in IntEdit1 times 1000.
    QCOMPARE(dlg.pollTimer()->interval(), 1000);
    for (const char *f : {"EdPeople1", "EdAlarm1", "EdPeople2", "EdAlarm2"})
        QCOMPARE(fieldText(&dlg, f), QStringLiteral("0"));
    dlg.IntEdit1->setText("5");
    QCOMPARE(dlg.pollTimer()->interval(), 5000);
    // An interval of 0 stops the timer, and any later nonzero value starts it again.
    dlg.IntEdit1->setText("0");
    QVERIFY(!dlg.pollTimer()->isActive());
    dlg.IntEdit1->setText("2");
    QVERIFY(dlg.pollTimer()->isActive());
    QCOMPARE(dlg.pollTimer()->interval(), 2000);
    // Auto mode stops the timer and keeps it stopped even when the interval changes. Back in
    // manual mode the timer restarts with the latest interval, 3 s.
    dlg.RadioGroup1->item(1)->click();      // "オート"
    QVERIFY(!dlg.pollTimer()->isActive());
    dlg.IntEdit1->setText("3");
    QVERIFY(!dlg.pollTimer()->isActive());
    dlg.RadioGroup1->item(0)->click();      // "マニュアル"
    QVERIFY(dlg.pollTimer()->isActive());
    QCOMPARE(dlg.pollTimer()->interval(), 3000);

    // An empty callback is accepted. The W30 dialog has six lanes, with fields up to EdAlarm6.
    TGateCount2Dlg w30(dir.filePath("log30.csv"), {});
    QCOMPARE(w30.windowTitle(), QStringLiteral("人数カウントダイアログ２"));
    QCOMPARE(w30.findChildren<QGroupBox *>().first()->title(), QStringLiteral("通路１（入）"));
    QVERIFY(w30.findChild<QLabel *>("EdAlarm6"));
}

void TestGateDialogs::pollIsNeverReentered()
{
    QTemporaryDir dir;
    TGateCountDlg *self = nullptr;
    int polls = 0;
    // The lambda captures self by reference, so self can be set after the dialog is built and
    // before the first tick.
    TGateCountDlg dlg(dir.filePath("log.csv"), [&](CountValues &v) {
        ++polls;
        // A tick while this poll waits (the wait runs the event loop).
        self->PollTick();
        v.people[0] = 5;
        return true;
    });
    self = &dlg;
    dlg.PollTick();
    // One poll, even though a tick arrived while it was running: the nested tick returned without
    // polling, and the busy flag is clear afterwards.
    QCOMPARE(polls, 1);
    QVERIFY(!dlg.pollBusy());
    QCOMPARE(fieldText(&dlg, "EdPeople1"), QStringLiteral("5"));
    // A failed poll keeps the values.
    TGateCountDlg failing(dir.filePath("log2.csv"), [](CountValues &v) {
        v.people[0] = 77;
        return false;
    });
    // The callback wrote 77 but returned false, and the field still shows 0.
    failing.PollTick();
    QCOMPARE(fieldText(&failing, "EdPeople1"), QStringLiteral("0"));
    // "オート" does not poll.
    failing.RadioGroup1->item(1)->click();
    int autoPolls = 0;
    // The comma expression counts the call and then returns true.
    TGateCountDlg automatic(dir.filePath("log3.csv"), [&](CountValues &) { return ++autoPolls, true; });
    automatic.RadioGroup1->item(1)->click();
    // In auto mode a tick does not call the callback.
    automatic.PollTick();
    QCOMPARE(autoPolls, 0);
}

void TestGateDialogs::countReports()
{
    QTemporaryDir dir;
    TGateCountDlg w20(dir.filePath("a.csv"), {});
    // One 12-byte record: people 5 and 10 as little-endian 32-bit values, then alarms 1 and 2 as
    // 16-bit values. The report count is one more than the number of bytes.
    const QByteArray block = QByteArray::fromHex("050000000A00000001000200");
    // 11 bytes (count 12): not a whole record.
    QVERIFY(!w20.ShowReport(12, block.left(11)));
    // Both short reports are refused and no field changes.
    QVERIFY(!w20.ShowReport(11, block.left(10)));
    QCOMPARE(fieldText(&w20, "EdPeople1"), QStringLiteral("0"));
    QVERIFY(w20.ShowReport(13, block));
    QCOMPARE(fieldText(&w20, "EdPeople1"), QStringLiteral("5"));
    // The fields run people A, alarm A, people B, alarm B, so they read 5, 1, 10, 2.
    QCOMPARE(fieldText(&w20, "EdAlarm1"), QStringLiteral("1"));
    QCOMPARE(fieldText(&w20, "EdPeople2"), QStringLiteral("10"));
    QCOMPARE(fieldText(&w20, "EdAlarm2"), QStringLiteral("2"));
    // A count that claims more than the bytes brought reads no further than them.
    QVERIFY(w20.ShowReport(200, QByteArray::fromHex("070000000800000003000400")));
    QCOMPARE(fieldText(&w20, "EdPeople1"), QStringLiteral("7"));

    TGateCount2Dlg w30(dir.filePath("b.csv"), {});
    QByteArray three;
    for (int lane = 0; lane < 3; ++lane) {
        CountValues v;
        // Lane n holds 10n+1 and 10n+2 as people and 10n+3 and 10n+4 as alarms, so each field
        // shows which lane it came from.
        v.people[0] = uint32_t(10 * lane + 1);
        v.people[1] = uint32_t(10 * lane + 2);
        v.alarms[0] = uint16_t(10 * lane + 3);
        v.alarms[1] = uint16_t(10 * lane + 4);
        three += EncodeCountRecords(v, 1);
    }
    QVERIFY(!w30.ShowReport(23, three.left(22)));          // below 24: ignored
    // Count 24..36: 23..35 bytes. Only the whole records are shown.
    QVERIFY(w30.ShowReport(24, three.left(23)));
    QCOMPARE(fieldText(&w30, "EdPeople1"), QStringLiteral("1"));
    QCOMPARE(fieldText(&w30, "EdAlarm2"), QStringLiteral("4"));
    QCOMPARE(fieldText(&w30, "EdPeople3"), QStringLiteral("0"));
    // 35 bytes hold two whole records, so lane 2 appears with 11 and 14 while lane 3 stays at 0.
    QVERIFY(w30.ShowReport(36, three.left(35)));
    QCOMPARE(fieldText(&w30, "EdPeople3"), QStringLiteral("11"));
    QCOMPARE(fieldText(&w30, "EdAlarm4"), QStringLiteral("14"));
    QCOMPARE(fieldText(&w30, "EdPeople5"), QStringLiteral("0"));
    QVERIFY(w30.ShowReport(37, three));
    QCOMPARE(fieldText(&w30, "EdPeople5"), QStringLiteral("21"));
    QCOMPARE(fieldText(&w30, "EdAlarm6"), QStringLiteral("24"));
}

void TestGateDialogs::chartFollowsTheValues()
{
    QTemporaryDir dir;
    TGateCountDlg dlg(dir.filePath("a.csv"), {});
    // There is one series per shown field, in the same order, so series 2 is the second people
    // count and series 3 the second alarm count.
    QCOMPARE(dlg.series().size(), 4);
    QCOMPARE(dlg.series()[0]->name(), QStringLiteral("人数１"));
    QCOMPARE(dlg.series()[3]->name(), QStringLiteral("アラーム２"));
    QCOMPARE(dlg.series()[0]->count(), 0);
    dlg.ShowReport(13, QByteArray::fromHex("050000000A00000001000200"));
    dlg.ShowReport(13, QByteArray::fromHex("060000000C00000001000300"));
    // Each accepted report adds one point to every series. The second report's values 6 and 3 land
    // at index 1, and the x values never go backwards.
    QCOMPARE(dlg.series()[0]->count(), 2);
    QCOMPARE(dlg.series()[0]->at(1).y(), 6.0);
    QCOMPARE(dlg.series()[2]->at(0).y(), 10.0);
    QCOMPARE(dlg.series()[3]->at(1).y(), 3.0);
    QVERIFY(dlg.series()[0]->at(1).x() >= dlg.series()[0]->at(0).x());
    TGateCount2Dlg w30(dir.filePath("b.csv"), {});
    // W30 has 12 series, four for each of its three records.
    QCOMPARE(w30.series().size(), 12);
    QCOMPARE(w30.series()[6]->name(), QStringLiteral("人数２（出）"));
}

void TestGateDialogs::readOnlyLogFolderKeepsTheDialogUsable()
{
    QTemporaryDir dir;
    // ReadOnlyFolder makes a folder that cannot be written to, and holds() reports whether that
    // worked. The log path points inside it.
    kx9test::ReadOnlyFolder folder(dir.filePath("ro"));
    QVERIFY2(folder.holds(), "the folder could not be made read-only");
    const QString path = folder.filePath("W20LogFile.csv");
    kx9test::DialogDriver driver;
    // The driver is armed before each call that should raise the message, and it answers that
    // message with OK.
    driver.expectMessage(QStringLiteral("ログファイルが作成できません")).pressStandard(QDialogButtonBox::Ok);
    int polls = 0;
    TGateCountDlg dlg(path, [&](CountValues &v) {
        ++polls;
        v.people[1] = 42;
        return true;
    });
    QVERIFY(!dlg.CreateLogIfMissing());
    QVERIFY2(driver.waitAllAnswered(5000), qPrintable(driver.report()));
    dlg.show();
    driver.expectMessage(QStringLiteral("ログファイルが作成できません")).pressStandard(QDialogButtonBox::Ok);
    // Pressing OK tries to create the log again and raises the same message. The dialog stays open
    // afterwards.
    dlg.OKBtn->click();
    QVERIFY2(driver.waitAllAnswered(5000), qPrintable(driver.report()));
    QVERIFY2(driver.ok(), qPrintable(driver.report()));
    QVERIFY(!QFile::exists(path));
    // Still open and working: polling goes on and the fields follow.
    QVERIFY(dlg.isVisible());
    dlg.PollTick();
    QCOMPARE(polls, 1);
    // EdPeople2 shows people[1], and the timer still follows the interval, so the failed log
    // leaves polling and the fields working.
    QCOMPARE(fieldText(&dlg, "EdPeople2"), QStringLiteral("42"));
    dlg.IntEdit1->setText("4");
    QCOMPARE(dlg.pollTimer()->interval(), 4000);
}

// QTEST_MAIN supplies main() and the application object. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestGateDialogs)
#include "test_gate_dialogs.moc"
