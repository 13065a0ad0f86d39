// The parameter record without widgets: defaults, the S6700 parity, the
// values the dialog controls take for an area and the bytes built back from
// them, and the field-by-field comparison.
#include "config/mode_logic.h"
#include "config/param_block.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kx9;

namespace {

// Copies n raw bytes into a QByteArray so areas can be compared as hex text; the template overload
// takes a whole fixed-size array.
QByteArray bytesOf(const uint8_t *p, int n) { return QByteArray(reinterpret_cast<const char *>(p), n); }
template <size_t N> QByteArray bytesOf(const std::array<uint8_t, N> &a) { return bytesOf(a.data(), int(N)); }

// Decodes hex into an N-byte area: a shorter string leaves the tail zero, a longer one is cut at
// N, and fromHex skips the spaces between bytes.
template <size_t N> std::array<uint8_t, N> areaOf(const char *hex)
{
    const QByteArray b = QByteArray::fromHex(hex);
    std::array<uint8_t, N> a{};
    for (size_t i = 0; i < N && i < size_t(b.size()); ++i)
        a[i] = uint8_t(b.at(int(i)));
    return a;
}

// Every byte is uniform over 0-255; with a seeded generator, each run sees the same areas, so a
// failure can be reproduced.
ParamArea1 randomArea1(QRandomGenerator &rng)
{
    ParamArea1 a{};
    for (auto &b : a)
        b = uint8_t(rng.bounded(256));
    return a;
}

} // namespace

class TestParamBlock : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void parity_data();
    void parity();
    void buildRules_data();
    void buildRules();
    void nothingChosenKeepsTheBitsRead_data();
    void nothingChosenKeepsTheBitsRead();
    void showValues_data();
    void showValues();
    void roundTripKeepsEveryControlledBit();
    void area2RoundTripAndByte0();
    void reducedBuildLeavesTheRestAsRead();
    void compareCoversEveryControlledBit();
    void compareIgnoresTheUncomparedBits();
    void wordsOfAnArea();
    void parameterNumbers();
};

// Pins both default areas byte by byte and shows how the 32-bit timers read: EdTimer2 is bytes
// 14-17, least significant first, so 1a 06 00 00 gives 0x061A = 1562, and 1562 × 3.2 µs ≈ 5.0 ms.
void TestParamBlock::defaults()
{
    QCOMPARE(bytesOf(DefaultParamArea1()).toHex(' '),
             QByteArray("00 00 00 00 d5 00 00 30 18 00 17 11 00 00 1a 06 00 00 1a 06 "
                        "00 00 01 00 05 00 05 0a 00 0a 30 1e 00 ff 1e 18 04 08 01 00"));
    QCOMPARE(bytesOf(DefaultParamArea2()).toHex(' '),
             QByteArray("00 00 00 00 00 00 01 04 00 00 00 00 00 00 00 00 00 00 00 00"));
    // The timers as the form shows them: 14.0 ms, 5.0 ms, 5.0 ms in 3.2 us steps.
    const ParamValues v = ShowValues1(DefaultParamArea1(), true);
    QCOMPARE(v.value("EdTimer1"), 4375);
    QCOMPARE(v.value("EdTimer2"), 1562);
    QCOMPARE(v.value("EdTimer3"), 1562);
    QCOMPARE(v.value("EdChkDataNum"), 5);
    QCOMPARE(v.value("EdTimRegData"), 0x18);
}

// The rows trace one rule: bit 0 is cleared, and bit 7 is set exactly when bits 1-6 hold an odd
// count. 0x54 has bits 2, 4 and 6 set, three ones, so it becomes 0xD4; 0xFF has six, so bit 7
// drops and bit 0 goes, giving 0x7E.
void TestParamBlock::parity_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("0x54 gains bit 7") << 0x54 << 0xD4;
    QTest::newRow("0x14 stays") << 0x14 << 0x14;
    QTest::newRow("0xFF loses bits 0 and 7") << 0xFF << 0x7E;
    QTest::newRow("default 0xD5") << 0xD5 << 0xD4;
    QTest::newRow("bit 7 alone is dropped") << 0x80 << 0x00;
    QTest::newRow("one bit") << 0x02 << 0x82;
    QTest::newRow("zero") << 0x00 << 0x00;
}

void TestParamBlock::parity()
{
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(int(S6700Parity(uint8_t(in))), out);
    // Bits 1..7 of every result hold an even number of ones.
    QCOMPARE(qPopulationCount(uint(out) & 0xFEu) % 2, 0);
}

// Each row shows an area, optionally changes one control, builds area 1 back and checks a single
// byte. sysMode feeds only byte 8 bits 0-1: 3 gives 0x18 | 3 = 0x1B, while 0xFC leaves 0x18, so
// its upper bits are dropped.
void TestParamBlock::buildRules_data()
{
    QTest::addColumn<QByteArray>("shown");      // area 1 shown in the dialog
    QTest::addColumn<QString>("control");       // a control then changed ("" for none)
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ver121");
    QTest::addColumn<int>("sysMode");
    QTest::addColumn<int>("byte");               // the byte to look at
    QTest::addColumn<int>("expected");
    const QByteArray def = bytesOf(DefaultParamArea1());
    QTest::newRow("default: byte 4 through the parity") << def << "" << 0 << true << 0 << 4 << 0xD4;
    QTest::newRow("default: byte 8 bits 0-1 from SysMode") << def << "" << 0 << true << 3 << 8 << 0x1B;
    QTest::newRow("default: byte 8 with SysMode 0") << def << "" << 0 << true << 0xFC << 8 << 0x18;
    QTest::newRow("default: byte 30 0x30") << def << "" << 0 << true << 0 << 30 << 0x30;
    QByteArray ports = def;
    ports[30] = char(0xB8);   // bits 3, 4, 5, 7: no control
    // 0xB8 keeps its bits 3, 4, 5 and 7, and RGPORTSEL2 adds bit 1, giving 0xBA.
    QTest::newRow("byte 30 unnamed bits as shown") << ports << "RGPORTSEL2" << 1 << true << 0 << 30 << 0xBA;
    QTest::newRow("port 7 selector is bit 6") << def << "RGPORTSEL7" << 1 << true << 0 << 30 << 0x70;
    QTest::newRow("scan mode 16 stores 0") << def << "EdScanM_mode" << 16 << true << 0 << 23 << 0x00;
    QTest::newRow("scan mode 15") << def << "EdScanM_mode" << 15 << true << 0 << 23 << 0x0F;
    QByteArray fast = def;
    fast[8] = char(0x98);
    QTest::newRow("fVER121 0: bit 7 builds back clear") << fast << "" << 0 << false << 0 << 8 << 0x18;
    QTest::newRow("fVER121 1: bit 7 kept") << fast << "" << 0 << true << 0 << 8 << 0x98;
    QByteArray both = def;
    both[8] = char(0xD8);
    QTest::newRow("bits 6 and 7: shown as 38.4, built as bit 7") << both << "" << 0 << true << 0 << 8 << 0x98;
    QTest::newRow("9600 item sets bit 6") << def << "CBSpeed" << 1 << true << 0 << 8 << 0x58;
    QTest::newRow("no speed item clears both") << both << "CBSpeed" << -1 << true << 0 << 8 << 0x18;
    QByteArray mode55 = def;
    mode55[9] = char(0x55);
    QTest::newRow("mode 0x55 is written as 0x00") << mode55 << "" << 0 << true << 0 << 9 << 0x00;
    QTest::newRow("mode item 10 is 0x56") << def << "ComboBox1" << 10 << true << 0 << 9 << 0x56;
    QTest::newRow("no mode item gives 0x00") << mode55 << "ComboBox1" << -1 << true << 0 << 9 << 0x00;
    // The box is ANDed with 7 and stored one bit up: 0xF & 7 = 7, and 7 << 1 = 0x0E, which
    // showValues reads back as 7.
    QTest::newRow("antenna box AND 7") << def << "EdSelAntena" << 0xF << true << 0 << 39 << 0x0E;
    // RGTag sits in bits 1-3 of byte 4: the default 0xD4 shows 2, and 4 gives 0xD0 | 0x08 = 0xD8;
    // bits 1-6 of 0xD8 hold three ones, so the parity keeps bit 7 set.
    QTest::newRow("tag protocol Tag-it") << def << "RGTag" << 4 << true << 0 << 4 << 0xD8;
    // 300 = 0x12C, so the low byte is 0x2C = 44.
    QTest::newRow("8-bit box takes the low 8 bits") << def << "EdRetry" << 300 << true << 0 << 22 << 44;
    QTest::newRow("16-bit user code low byte first") << def << "EdUserCode" << 0x1234 << true << 0 << 2 << 0x34;
    QTest::newRow("16-bit user code high byte") << def << "EdUserCode" << 0x1234 << true << 0 << 3 << 0x12;
    // 1000000 = 0x000F4240, so byte 16 gets 0x0F and byte 17 gets 0x00.
    QTest::newRow("32-bit timer top byte") << def << "EdTimer2" << 1000000 << true << 0 << 17 << 0x00;
    QTest::newRow("32-bit timer third byte") << def << "EdTimer2" << 1000000 << true << 0 << 16 << 0x0F;
}

void TestParamBlock::buildRules()
{
    QFETCH(QByteArray, shown);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(bool, ver121);
    QFETCH(int, sysMode);
    QFETCH(int, byte);
    QFETCH(int, expected);
    ParamArea1 area{};
    // The same shown bytes are also passed to BuildArea1 as the area read, so bits that no control
    // covers come from them.
    std::copy(shown.begin(), shown.end(), reinterpret_cast<char *>(area.data()));
    ParamValues v = ShowValues1(area, ver121);
    if (!control.isEmpty())
        v[control] = value;
    const ParamArea1 built = BuildArea1(v, uint8_t(sysMode), area);
    // Compared as hex text, so a failure prints both bytes readably.
    QCOMPARE(QString::number(built[byte], 16), QString::number(expected, 16));
}

// A control that shows nothing chosen (a radio group or list with item -1)
// gives back its field as it was read, in every area the dialogs build.
void TestParamBlock::nothingChosenKeepsTheBitsRead_data()
{
    QTest::addColumn<int>("builder");   // 0 full area 1, 1 reduced area 1, 2 full area 2, 3 EEPROM-2 dialog
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("read");
    QTest::newRow("full: switch 3 bit 0 clear") << 0 << "RGMemSW40" << 31 << 0xA2;
    QTest::newRow("full: switch 3 bit 0 set") << 0 << "RGMemSW40" << 31 << 0x5D;
    QTest::newRow("full: tag protocol, 3 bits") << 0 << "RGTag" << 4 << 0xD4;
    QTest::newRow("full: output mode list, 2 bits") << 0 << "CBMode2" << 6 << 0x01;
    QTest::newRow("reduced: switch 5 bit 0") << 1 << "RGMemSW50" << 38 << 0x00;
    QTest::newRow("area 2: switch 7 bit 1") << 2 << "RGMemSW71" << 8 << 0x00;
    QTest::newRow("EEPROM-2: check mode, 2 bits") << 3 << "RGCheckMode" << 18 << 0x02;
    QTest::newRow("EEPROM-2: inspection bit 7") << 3 << "RBKensa1_bit7" << 18 << 0x80;
}

// Builders 0 and 1 start from the default area 1, and builders 2 and 3 from the default area 2,
// with only the tested byte replaced, so that byte must come back whole.
void TestParamBlock::nothingChosenKeepsTheBitsRead()
{
    QFETCH(int, builder);
    QFETCH(QString, control);
    QFETCH(int, byte);
    QFETCH(int, read);
    int built = -1;
    if (builder <= 1) {
        ParamArea1 a = DefaultParamArea1();
        a[byte] = uint8_t(read);
        ParamValues v = ShowValues1(a, true);
        v[control] = -1;
        // The full build gets a[8] as sysMode, so byte 8 bits 0-1 also stay as read.
        built = builder == 0 ? BuildArea1(v, a[8], a)[byte] : BuildReducedArea1(v, a)[byte];
    } else {
        ParamArea2 a = DefaultParamArea2();
        a[byte] = uint8_t(read);
        ParamValues v = builder == 2 ? ShowValues2(a) : Eeprom2Values(a);
        // Checked first, so a misnamed control fails here instead of the row passing without
        // setting anything.
        QVERIFY(v.contains(control));
        v[control] = -1;
        // BuildArea2 takes byte 0 from a[0], the remembered value.
        built = builder == 2 ? BuildArea2(v, a[0], a)[byte] : BuildEeprom2Area(v, a)[byte];
    }
    QCOMPARE(QString::number(built, 16), QString::number(read, 16));
}

void TestParamBlock::showValues_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<bool>("ver121");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    const QByteArray def = bytesOf(DefaultParamArea1());
    QByteArray a = def;
    a[8] = char(0x98);
    QTest::newRow("fVER121 0, bit 7: no speed") << a << false << "CBSpeed" << -1;
    QTest::newRow("fVER121 1, bit 7: 38.4") << a << true << "CBSpeed" << 2;
    // With bits 6 and 7 both set, bit 7 wins and shows 38.4; buildRules builds this back as bit 7
    // alone.
    a[8] = char(0xD8);
    QTest::newRow("bit 6 ignored under bit 7") << a << true << "CBSpeed" << 2;
    a[8] = char(0x58);
    QTest::newRow("bit 6: 9600") << a << false << "CBSpeed" << 1;
    a = def;
    // The unknown code 0x55 shows item 0, which the build writes back as 0x00.
    a[9] = char(0x55);
    QTest::newRow("unknown mode shows item 0") << a << true << "ComboBox1" << 0;
    a[9] = char(0x24);
    QTest::newRow("EAS mode 1 is item 5") << a << true << "ComboBox1" << 5;
    a = def;
    // Byte 39 = 0x0E, taken one bit down, gives antenna 7.
    a[39] = char(0x0E);
    QTest::newRow("antenna number") << a << true << "EdSelAntena" << 7;
    a[2] = char(0x34);
    a[3] = char(0x12);
    QTest::newRow("user code") << a << true << "EdUserCode" << 0x1234;
    QTest::newRow("RGTag of the default") << def << true << "RGTag" << 2;
    QTest::newRow("RGSpeed of the default") << def << true << "RGSpeed" << 1;
    QTest::newRow("RGAmFm of the default") << def << true << "RGAmFm" << 0;
    QTest::newRow("RGModul of the default") << def << true << "RGModul" << 1;
    QTest::newRow("memory switch 2 bit 4") << def << true << "RGMemSw12" << 1;
    QTest::newRow("memory switch 2 bit 5") << def << true << "RGMemSw13" << 1;
    QTest::newRow("port default 8") << def << true << "RGPORTDefault8" << 1;
}

void TestParamBlock::showValues()
{
    QFETCH(QByteArray, area);
    QFETCH(bool, ver121);
    QFETCH(QString, control);
    QFETCH(int, value);
    ParamArea1 a{};
    std::copy(area.begin(), area.end(), reinterpret_cast<char *>(a.data()));
    const ParamValues v = ShowValues1(a, ver121);
    // The name is checked before the value, so a missing control is reported by name.
    QVERIFY2(v.contains(control), qPrintable(control));
    QCOMPARE(v.value(control), value);
}

void TestParamBlock::roundTripKeepsEveryControlledBit()
{
    // Whatever the reader holds comes back as it was, except where the rules
    // change it: byte 4 bits 0/7, byte 8 bits 0-1 and speed, byte 9's unknown codes.
    QRandomGenerator rng(1234);
    for (int round = 0; round < 200; ++round) {
        ParamArea1 a = randomArea1(rng);
        // Passed through the parity first, so byte 4 already has the form the build writes.
        a[4] = S6700Parity(a[4]);
        // Only a listed mode code survives the build, so byte 9 is drawn from ModeCodes().
        a[9] = ModeCodes()[rng.bounded(ModeCodes().size())].code;
        // Bits 6 and 7 together build back as bit 7 alone, so bit 6 is dropped here first.
        if ((a[8] & 0xC0) == 0xC0)
            a[8] &= 0xBF;
        // sysMode is taken from the area's own bits 0-1, so byte 8 round-trips.
        const uint8_t sysMode = a[8] & 3;
        const ParamArea1 b = BuildArea1(ShowValues1(a, true), sysMode, a);
        QCOMPARE(bytesOf(b).toHex(' '), bytesOf(a).toHex(' '));
    }
}

void TestParamBlock::area2RoundTripAndByte0()
{
    // Distinct nibbles in every byte make a swapped half or a swapped byte order visible.
    const ParamArea2 a = areaOf<20>("A5 08 21 43 65 87 10 20 5A A5 34 12 78 56 BC 9A F0 DE 01 80");
    const ParamArea2 b = BuildArea2(ShowValues2(a), 0x3C);
    // Byte 0 is skipped here because BuildArea2 writes the value it is given, which the next line
    // checks.
    QCOMPARE(bytesOf(b).mid(1).toHex(' '), bytesOf(a).mid(1).toHex(' '));
    QCOMPARE(int(b[0]), 0x3C);   // byte 0 is the remembered value, not a control's
    // Byte 2 = 0x21 gives antenna 1 its low nibble 1 and antenna 2 its high nibble 2; byte 5 =
    // 0x87 gives antenna 8 the value 8.
    const ParamValues v = ShowValues2(a);
    QCOMPARE(v.value("EdANT1_SELNUM"), 1);   // low nibble: odd antenna
    QCOMPARE(v.value("EdANT2_SELNUM"), 2);
    QCOMPARE(v.value("EdANT8_SELNUM"), 8);
    QCOMPARE(v.value("EdBuzFreq"), 0xDEF0);   // bytes 16-17
    QCOMPARE(v.value("EdMem8"), 0x9ABC);
    // Switch 8 bit 7 comes from byte 9 = 0xA5, and switch 7 bit 0 comes from byte 8 = 0x5A.
    QCOMPARE(v.value("RGMemSW87"), 1);
    QCOMPARE(v.value("RGMemSW70"), 0);
    // An antenna box is stored as its low 4 bits.
    ParamValues w = v;
    w["EdANT3_SELNUM"] = 0x1F;
    // Byte 3 = 0x43: the box 0x1F keeps only its low 4 bits, F, and the high nibble 4 stays,
    // giving 0x4F.
    QCOMPARE(int(BuildArea2(w, 0)[3]), 0x4F);
}

void TestParamBlock::reducedBuildLeavesTheRestAsRead()
{
    // Seeded, so the random read area is the same on every run.
    QRandomGenerator rng(99);
    const ParamArea1 read = randomArea1(rng);
    ParamValues v = ShowValues1(read, true);
    // Changing every control of the reduced dialog to 0 touches only their bits.
    for (const QString &name : ReducedControls())
        v[name] = 0;
    // 0x0102 is stored low byte first: byte 24 = 0x02 and byte 25 = 0x01.
    v["EdChkDataNum"] = 0x0102;
    const ParamArea1 b = BuildReducedArea1(v, read);
    QCOMPARE(int(b[23]), int(read[23]));               // scan mode as read
    QCOMPARE(b[30] & 0xB8, read[30] & 0xB8);           // unnamed port bits as read
    QCOMPARE(b[30] & 0x47, 0);
    QCOMPARE(int(b[8]), int(read[8]));                 // not on the reduced dialog
    QCOMPARE(int(b[4]), int(read[4]));
    QCOMPARE(int(b[24]), 0x02);
    QCOMPARE(int(b[25]), 0x01);
    // Bytes fully set by reduced-dialog controls become 0; the next list holds bytes that no
    // reduced control touches, and these must match the read area.
    for (int i : {0, 1, 2, 3, 6, 7, 22, 26, 27, 31, 32, 33, 38, 39})
        QVERIFY2(b[i] == 0, qPrintable(QString::number(i)));
    for (int i : {5, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 28, 29, 34, 35, 36, 37})
        QVERIFY2(b[i] == read[i], qPrintable(QString::number(i)));
}

void TestParamBlock::compareCoversEveryControlledBit()
{
    // Flipping any single bit that a control shows makes exactly that control NG.
    const ParamArea1 file = DefaultParamArea1();
    // These are the bits that no control shows: byte 4 bits 0 and 7 (the parity), byte 8 bits 0-1
    // (sysMode), and byte 30 bits 3, 4, 5 and 7.
    const QSet<int> uncompared = {4 * 8 + 0, 4 * 8 + 7, 8 * 8 + 0, 8 * 8 + 1, 30 * 8 + 3, 30 * 8 + 4, 30 * 8 + 5,
                                  30 * 8 + 7};
    for (int bit = 0; bit < 40 * 8; ++bit) {
        ParamArea1 reader = file;
        reader[bit / 8] ^= uint8_t(1u << (bit % 8));
        const QVector<FieldVerdict> v = CompareArea1(reader, file);
        QStringList ng;
        for (const FieldVerdict &f : v)
            if (!f.equal)
                ng << f.control;
        // Exactly one NG per flipped bit means no shown bit is covered by two controls or left
        // uncompared.
        QCOMPARE(ng.size(), uncompared.contains(bit) ? 0 : 1);
    }
    ParamArea2 f2 = DefaultParamArea2();
    // Starts at bit 8 because byte 0 of area 2 is never compared.
    for (int bit = 8; bit < 20 * 8; ++bit) {
        ParamArea2 r2 = f2;
        r2[bit / 8] ^= uint8_t(1u << (bit % 8));
        int ng = 0;
        for (const FieldVerdict &f : CompareArea2(r2, f2))
            ng += f.equal ? 0 : 1;
        QCOMPARE(ng, 1);
    }
}

void TestParamBlock::compareIgnoresTheUncomparedBits()
{
    ParamArea1 file = DefaultParamArea1();
    ParamArea1 reader = file;
    // The masks cover exactly the uncompared bits: 0x03 is bits 0-1, 0x81 is bits 0 and 7, and
    // 0xB8 is bits 3, 4, 5 and 7.
    reader[8] ^= 0x03;
    reader[4] ^= 0x81;
    reader[30] ^= 0xB8;
    QVERIFY(AllEqual(CompareArea1(reader, file)));
    ParamArea2 f2{}, r2{};
    r2[0] = 0x77;
    QVERIFY(AllEqual(CompareArea2(r2, f2)));
    // The default byte 36 is 0x04; with 8, only EdBlockSize differs, while the earlier flips must
    // still count as equal.
    reader[36] = 8;
    const QVector<FieldVerdict> v = CompareArea1(reader, file);
    QVERIFY(!AllEqual(v));
    for (const FieldVerdict &f : v)
        QCOMPARE(f.equal, f.control != QLatin1String("EdBlockSize"));
}

void TestParamBlock::wordsOfAnArea()
{
    ParamArea1 a = DefaultParamArea1();
    // Words are numbered from 1, word n being bytes 2n-2 and 2n-1: word 19 is bytes 36-37 = 04 08,
    // and words 11-20 fill bytes 20-39, 20 bytes in all.
    QCOMPARE(AreaWords(a, 19, 1).toHex(' '), QByteArray("04 08"));
    QCOMPARE(AreaWords(a, 11, 10).size(), 20);
    QVERIFY(AreaWords(a, 20, 2).isEmpty());   // past the area
    // Word 12 is bytes 22-23.
    QVERIFY(PutAreaWords(a, 12, QByteArray::fromHex("0305")));
    QCOMPARE(int(a[22]), 3);
    QCOMPARE(int(a[23]), 5);
    // Each of these is rejected: two words from word 20 would run past byte 39, one byte is not a
    // whole word, and word 0 does not exist.
    QVERIFY(!PutAreaWords(a, 20, QByteArray::fromHex("01020304")));
    QVERIFY(!PutAreaWords(a, 1, QByteArray::fromHex("01")));
    QVERIFY(!PutAreaWords(a, 0, QByteArray::fromHex("0102")));
}

void TestParamBlock::parameterNumbers()
{
    // Entries run from 0xA0 upward without gaps, so a number minus 0xA0 indexes its entry, as the
    // lookups below do.
    const auto &n = ParamNumbers();
    QCOMPARE(n.size(), 18);
    for (int i = 0; i < n.size(); ++i)
        QCOMPARE(int(n[i].number), 0xA0 + i);
    QCOMPARE(QByteArray(n[kParamTagBlockSize - 0xA0].meaning), QByteArray("tag block size"));
    QCOMPARE(QByteArray(n[kParamMemorySwitch3 - 0xA0].meaning), QByteArray("memory switch 3"));
}

QTEST_GUILESS_MAIN(TestParamBlock)
#include "test_param_block.moc"
