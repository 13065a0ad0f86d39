// The radio group's one rule for the bits it stands for: a chosen item is
// written into its field, a group that shows nothing chosen gives back the
// bits that were read.
#include "ui/radio_group.h"

#include <QRadioButton>
#include <QTest>

using namespace kx9;

namespace {

QStringList items(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString::number(i);
    return l;
}

QString hex(uint32_t v) { return QString::number(v, 16); }

} // namespace

class TestUiRadioGroup : public QObject {
    Q_OBJECT
private slots:
    void fieldTakenBack_data();
    void fieldTakenBack();
    void bitsOfAByte();
};

void TestUiRadioGroup::fieldTakenBack_data()
{
    QTest::addColumn<int>("count");     // items of the group
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("width");
    QTest::addColumn<uint>("read");
    QTest::addColumn<int>("pick");      // the item chosen after showing `read`; -1 clears, -2 leaves it
    QTest::addColumn<uint>("taken");
    QTest::newRow("item 1 sets the bit") << 2 << 3 << 1 << 0x00u << 1 << 0x08u;
    QTest::newRow("item 0 clears the bit") << 2 << 3 << 1 << 0xFFu << 0 << 0xF7u;
    QTest::newRow("as shown") << 2 << 3 << 1 << 0x5Au << -2 << 0x5Au;
    QTest::newRow("nothing chosen keeps a clear bit") << 2 << 3 << 1 << 0xF7u << -1 << 0xF7u;
    QTest::newRow("nothing chosen keeps a set bit") << 2 << 3 << 1 << 0x08u << -1 << 0x08u;
    QTest::newRow("nothing chosen keeps a 2-bit field") << 4 << 0 << 2 << 0x06u << -1 << 0x06u;
    QTest::newRow("item 3 of bits 6-7") << 4 << 6 << 2 << 0x15u << 3 << 0xD5u;
    // A value the group has no item for shows nothing chosen, and goes back as it was.
    QTest::newRow("value without an item") << 3 << 1 << 2 << 0x07u << -2 << 0x07u;
}

void TestUiRadioGroup::fieldTakenBack()
{
    QFETCH(int, count);
    QFETCH(int, lo);
    QFETCH(int, width);
    QFETCH(uint, read);
    QFETCH(int, pick);
    QFETCH(uint, taken);
    RadioGroup g(QStringLiteral("RGTest"), QStringLiteral("test"), items(count), 0, nullptr);
    g.showField(read, lo, width);
    if (pick != -2)
        g.setItemIndex(pick);
    QCOMPARE(hex(g.takeField(read, lo, width)), hex(taken));
    if (width == 1) {
        uint8_t byte = uint8_t(read);
        g.takeBit(byte, lo);
        QCOMPARE(hex(byte), hex(taken));
    }
    QCOMPARE(g.takeItem(42), g.itemIndex() < 0 ? 42 : int((taken >> lo) & ((1u << width) - 1u)));
}

// Eight one-bit groups for the bits of a mode byte: a cleared group keeps its bit.
void TestUiRadioGroup::bitsOfAByte()
{
    QWidget owner;
    QList<RadioGroup *> groups;
    for (int i = 0; i < 8; ++i)
        groups << new RadioGroup(QStringLiteral("RGMemSW%1").arg(i), QString(), items(2), 2, &owner);
    ShowBits(groups, 0xA5);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(groups[i]->itemIndex(), (0xA5 >> i) & 1);
    groups[1]->setItemIndex(-1);
    groups[2]->setItemIndex(-1);
    groups[7]->setItemIndex(0);
    QCOMPARE(hex(TakeBits(groups, 0xA5)), hex(0x25));
    QCOMPARE(hex(TakeBits(groups, 0xFF)), hex(0x27));   // bits 1 and 2 as read, bit 7 cleared
    // From bit 2 on, as the command runner's six flag groups: bits 0-1 are not
    // theirs, bits 3 and 4 (the cleared groups) stay as read.
    QCOMPARE(hex(TakeBits(groups.mid(0, 6), 0x1B, 2)), hex(0x9F));
}

QTEST_MAIN(TestUiRadioGroup)
#include "test_ui_radio_group.moc"
