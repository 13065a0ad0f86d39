// The byte rules of the tag actions (raw CommCommand requests with their CRC,
// vendor inventory flags, data-write size, TI Light AFI block, byte cut of
// texts) and the password dialog's rows and byte order. Expected bytes are
// written out here; the CRCs were computed apart from the program.
#include "actions/action_util.h"
#include "actions/tag_action_util.h"
#include "actions/write_pwd_dialog.h"
#include "commands/ttcomxdlg.h"
#include "link/options.h"
#include "ui/int_edit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace kx9;

// Each private slot is one QtTest test, run in declaration order, and a slot ending in _data only
// builds the table of rows that the slot of the same name without the suffix then reads one row at
// a time through QFETCH.
class TestTagActionUtil : public QObject {
    Q_OBJECT
private slots:
    void crcCheckValue();
    void commRequests_data();
    void commRequests();
    void vendorInventoryFlags_data();
    void vendorInventoryFlags();
    void dataWriteCount_data();
    void dataWriteCount();
    void lightAfiBlock();
    void cutTextToBytes_data();
    void cutTextToBytes();
    void writePwdDialog();
};

// The first check compares against the well-known check value for this CRC. The second check makes
// sure the append helper puts the same value after the text rather than some other CRC.
void TestTagActionUtil::crcCheckValue()
{
    // The CRC of ISO/IEC 13239 over the ASCII text 123456789.
    QCOMPARE(IsoCrc16(QByteArray("123456789")), uint16_t(0x906E));
    // Appended low byte first.
    QByteArray r("123456789");
    // AppendIsoCrc16 grows the array in place by two bytes, which is why only the last two bytes
    // are compared and the nine text bytes before them are left unchecked.
    AppendIsoCrc16(r);
    // 0x906E written low byte first gives 6E then 90. A byte-swapped append would produce 906E
    // here and fail even though IsoCrc16 itself passes.
    QCOMPARE(r.right(2), QByteArray::fromHex("6E90"));
}

void TestTagActionUtil::commRequests_data()
{
    // Each row holds the bytes a request builder actually returned next to the bytes written out
    // by hand, so a failing row shows exactly which builder argument produced which difference.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("expected");
    // The expected bytes are grouped as written: a three-byte prefix, a three-byte request whose
    // last byte is the block number (05 here, 00 in the next row), and a two-byte CRC. Only the
    // block byte and the CRC change between the two read rows.
    QTest::newRow("Read block 5") << CommReadRequest(5) << QByteArray::fromHex("000107" "032005" "365D");
    QTest::newRow("Read block 0") << CommReadRequest(0) << QByteArray::fromHex("000107" "032000" "9B0A");
    // Against the short-block row below, the option flag changes only the first byte of the
    // request group (43 instead of 03). The payload is the four ASCII bytes of WXYZ, followed by
    // its own CRC.
    QTest::newRow("Write option flag") << CommWriteRequest(6, true, "WXYZ")
                                       << QByteArray::fromHex("000203" "432106" "5758595A" "ED67");
    // Fewer than four bytes (a block size below 4): zeros make up the rest.
    QTest::newRow("Write short block") << CommWriteRequest(6, false, "AB")
                                       << QByteArray::fromHex("000203" "032106" "41420000" "0F27");
    // The explicit length 8 keeps the two embedded zero bytes, which a plain C-string constructor
    // would stop at. Only the first four bytes survive and EFGH is dropped, so the expected bytes
    // and CRC match the short-block row exactly.
    QTest::newRow("Write extra bytes cut") << CommWriteRequest(6, false, QByteArray("AB\0\0EFGH", 8))
                                           << QByteArray::fromHex("000203" "032106" "41420000" "0F27");
    // The transmit request puts the payload after a 000000 prefix and the two bytes 23 02, then
    // adds a CRC over the result. The payload is the NXP tag's UID frame that the end-to-end
    // Transmit row also sends.
    QTest::newRow("Transmit") << CommTransmitRequest(QByteArray::fromHex("02436587000104E0"))
                              << QByteArray::fromHex("000000" "2302" "02436587000104E0" "54B7");
}

void TestTagActionUtil::commRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, expected);
    // Both sides are compared as spaced hex strings rather than raw arrays, so a failure prints
    // readable bytes for the whole frame.
    QCOMPARE(request.toHex(' '), expected.toHex(' '));
}

void TestTagActionUtil::vendorInventoryFlags_data()
{
    // ReadUidFlag and useSet are included in every row so the last row can prove that those
    // options are ignored by the flag builder.
    QTest::addColumn<int>("readOption");
    QTest::addColumn<int>("readUid");
    QTest::addColumn<bool>("oneSlot");
    QTest::addColumn<int>("afi");
    QTest::addColumn<int>("useSet");
    QTest::addColumn<int>("flags");
    // The rows show how the flags are made up. One slot adds 0x40, a non-zero AFI adds 0x20, and
    // bit 0 of ReadOptionFlag adds 0x10. With 16 slots, AFI 0 and no option, nothing is set.
    QTest::newRow("16 slots AFI 0") << 0 << 0 << false << 0 << 0 << 0x00;
    QTest::newRow("1 slot AFI 0") << 0 << 0 << true << 0 << 0 << 0x40;
    QTest::newRow("AFI 7 sets the AFI flag") << 0 << 0 << false << 7 << 0 << 0x20;
    // ReadOptionFlag 3 has bits 0 and 1 set, yet only 0x10 is added: 0x40 + 0x20 + 0x10 = 0x70.
    // This shows bit 1 has no effect on the result.
    QTest::newRow("option flag bit 0 only") << 3 << 0 << true << 7 << 0 << 0x70;
    // Built from nothing: neither the UID mode nor the override reaches these flags.
    QTest::newRow("no UID, no override") << 0 << 1 << false << 0 << 1 << 0x00;
}

void TestTagActionUtil::vendorInventoryFlags()
{
    QFETCH(int, readOption);
    QFETCH(int, readUid);
    QFETCH(bool, oneSlot);
    QFETCH(int, afi);
    QFETCH(int, useSet);
    QFETCH(int, flags);
    // A default AppOptions is built for every row, so fields not set here keep their defaults and
    // cannot leak from one row into the next.
    AppOptions o;
    o.ReadOptionFlag = readOption;
    o.ReadUidFlag = readUid;
    o.fUSESetOption = useSet;
    // Every bit of Prog15693FLAG is set, yet no row's expected flags contain the extra bits. This
    // proves that neither the override value nor fUSESetOption reaches these flags.
    o.Prog15693FLAG = 0xFF;
    QCOMPARE(int(VendorInventoryFlags(o, oneSlot, uint8_t(afi))), flags);
}

void TestTagActionUtil::dataWriteCount_data()
{
    // s6700 is the S6700Conf byte. 0xD8 selects Tag-it mode and 0xD4 the other mode, which are the
    // same two values the end-to-end fixture writes when it switches the reader.
    QTest::addColumn<int>("s6700");
    QTest::addColumn<int>("tagWriteNum");
    QTest::addColumn<int>("textBytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("told");
    // In Tag-it mode the count is the text length capped at 32, whatever TagWriteNum says. Here 40
    // bytes give 32, and 20 bytes give 20 even though TagWriteNum is 10.
    QTest::newRow("Tag-it mode 40 bytes") << 0xD8 << 200 << 40 << 32 << false;
    QTest::newRow("Tag-it mode ignores TagWriteNum") << 0xD8 << 10 << 20 << 20 << false;
    // In the other mode the count is the smaller of the text length and TagWriteNum: 300 bytes
    // against 200 gives 200, and 5 bytes give 5.
    QTest::newRow("ISO mode 300 bytes, TagWriteNum 200") << 0xD4 << 200 << 300 << 200 << false;
    QTest::newRow("short text") << 0xD4 << 200 << 5 << 5 << false;
    // A TagWriteNum above 255 is first held to 255 and a note is produced. The note appears even
    // when the text is shorter and decides the count, as the 12-byte row shows.
    QTest::newRow("TagWriteNum 300 limited to 255") << 0xD4 << 300 << 300 << 255 << true;
    QTest::newRow("TagWriteNum 300, short text") << 0xD4 << 300 << 12 << 12 << true;
    // A negative TagWriteNum gives a count of 0 and, unlike the over-255 case, leaves the note
    // empty.
    QTest::newRow("TagWriteNum negative") << 0xD4 << -5 << 12 << 0 << false;
}

void TestTagActionUtil::dataWriteCount()
{
    QFETCH(int, s6700);
    QFETCH(int, tagWriteNum);
    QFETCH(int, textBytes);
    QFETCH(int, count);
    QFETCH(bool, told);
    AppOptions o;
    o.S6700Conf = uint8_t(s6700);
    o.TagWriteNum = tagWriteNum;
    // The note starts empty, so a non-empty note after the call means DataWriteCount wrote one. A
    // null pointer for the note argument is not tried here.
    QString note;
    QCOMPARE(DataWriteCount(o, textBytes, &note), count);
    QCOMPARE(!note.isEmpty(), told);
    // When a note is expected it must mention both the limit 255 and the operator's own value (300
    // here), so that the message tells them what was changed.
    if (told)
        QVERIFY2(note.contains("255") && note.contains(QString::number(tagWriteNum)), qPrintable(note));
}

void TestTagActionUtil::lightAfiBlock()
{
    // The first byte of the block is replaced by the AFI and the rest is kept: C1 becomes 5A, and
    // C2 to C4 stay as they are.
    QCOMPARE(LightAfiBlock(0x5A, QByteArray::fromHex("C1C2C3C4"), 4), QByteArray::fromHex("5AC2C3C4"));
    // With 8-byte blocks every byte after the AFI is the block's own.
    QCOMPARE(LightAfiBlock(0x07, QByteArray::fromHex("C1C2C3C4C5C6C7C8"), 8),
             QByteArray::fromHex("07C2C3C4C5C6C7C8"));
}

void TestTagActionUtil::cutTextToBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("cut");
    // The limit counts encoded bytes, not characters, and the text is cut only at a character
    // boundary.
    QTest::newRow("fits") << "ABC" << 255 << "ABC";
    QTest::newRow("ASCII cut") << "ABCDEF" << 4 << "ABCD";
    // あ and い are two bytes each: the third byte would split い.
    QTest::newRow("no half character") << QString::fromUtf8("Aあい") << 4 << QString::fromUtf8("Aあ");
    // With a limit of 5, the 1 + 2 + 2 bytes fit exactly, so the text comes back unchanged.
    QTest::newRow("exact two-byte end") << QString::fromUtf8("Aあい") << 5 << QString::fromUtf8("Aあい");
    // Empty text with a positive limit returns empty text.
    QTest::newRow("empty") << "" << 10 << "";
}

void TestTagActionUtil::cutTextToBytes()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(QString, cut);
    QCOMPARE(CutTextToBytes(text, max), cut);
}

void TestTagActionUtil::writePwdDialog()
{
    // The dialog is built without a parent and never run modally, so its public member widgets can
    // be read and filled directly.
    TWritePwdDlg dlg;
    // The object name and window title are checked because the end-to-end dialog driver can find a
    // dialog by either one.
    QCOMPARE(dlg.objectName(), QString("TWritePwdDlg"));
    QCOMPARE(dlg.windowTitle(), QString("ダイアログ"));
    QCOMPARE(dlg.LbPassword->text(), QString("パスワード(HEX)"));
    QCOMPARE(dlg.Label1->text(), QString("上位バイト"));
    QCOMPARE(dlg.Label5->text(), QString("下位バイト"));
    // Byte 0 is the right-hand field of both rows.
    const uint8_t pass[4] = {0x44, 0x33, 0x22, 0x11};
    dlg.setPassword(pass);
    QCOMPARE(dlg.EdData3->text(), QString("11"));
    QCOMPARE(dlg.EdData0->text(), QString("44"));
    // password() reads the fields back in array order, 44 33 22 11, which is the same order
    // setPassword was given. A round trip therefore keeps the bytes in place.
    QCOMPARE(dlg.password(), QByteArray::fromHex("44332211"));
    dlg.EdWrdata3->setText("01");
    dlg.EdWrdata2->setText("02");
    dlg.EdWrdata1->setText("03");
    dlg.EdWrdata0->setText("04");
    // data() follows the same rule: EdWrdata0 supplies byte 0. Entering 01 to 04 from EdWrdata3
    // down to EdWrdata0 therefore gives 04 03 02 01.
    QCOMPARE(dlg.data(), QByteArray::fromHex("04030201"));

    // isVisible() is false for every widget of a window that has never been shown, so the dialog
    // must be shown and exposed before the visibility checks below mean anything.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(dlg.IntEd1->isVisible() && dlg.EdWrdata0->isVisible());
    // After the call the block number row, the data row and both byte-order labels must be hidden,
    // while the password fields and both buttons stay visible. Each failure names the widget
    // concerned.
    dlg.hideBlockAndDataRows();
    for (QWidget *w : std::initializer_list<QWidget *>{dlg.STTitle1, dlg.IntEd1, dlg.STTitle3, dlg.EdWrdata0,
                                                       dlg.EdWrdata1, dlg.EdWrdata2, dlg.EdWrdata3, dlg.Label1,
                                                       dlg.Label5})
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    for (QWidget *w : std::initializer_list<QWidget *>{dlg.EdData0, dlg.EdData3, dlg.OKBtn, dlg.CancelBtn})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
}

QTEST_MAIN(TestTagActionUtil)
#include "test_tag_action_util.moc"
