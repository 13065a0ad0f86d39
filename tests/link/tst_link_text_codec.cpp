// Tag bytes and file text through the CP932 converter: what a reader of the
// grid, the log or a file sees for each kind of byte sequence, and that a
// byte the converter cannot read is shown, never lost.
#include "link/text_codec.h"
#include "link_test_util.h"

#include <QtTest>

using namespace kx9;

namespace {
// What the converter shows for a byte it cannot read (the code page's
// substitute, SUB).
const QChar kBad(0x1A);
} // namespace

class TestLinkTextCodec : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Cp932Available()); }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << kx9test::hex("41 42 5C") << QStringLiteral("AB\\");
        QTest::newRow("kana and kanji") << kx9test::hex("82 A0 8A BF") << QStringLiteral("あ漢");
        QTest::newRow("NEC special") << kx9test::hex("87 40") << QStringLiteral("①");
        QTest::newRow("half-width kana") << kx9test::hex("B1 DF") << QStringLiteral("ｱﾟ");
        QTest::newRow("controls kept as they are") << kx9test::hex("1A 1C 7F")
                                                   << QString(QChar(0x1A)) + QChar(0x1C) + QChar(0x7F);
        QTest::newRow("lone lead byte inside") << kx9test::hex("41 81 20") << QStringLiteral("A") + kBad + QStringLiteral(" ");
        QTest::newRow("byte that is no character") << kx9test::hex("41 A0") << QStringLiteral("A") + kBad;
        // A lead byte at the end is shown as the one inside, not dropped.
        QTest::newRow("lone lead byte at the end") << kx9test::hex("41 81") << QStringLiteral("A") + kBad;
        QTest::newRow("lone lead byte alone") << kx9test::hex("81") << QString(kBad);
        QTest::newRow("upper lead byte at the end") << kx9test::hex("82 A0 E0") << QStringLiteral("あ") + kBad;
        QTest::newRow("extension lead byte at the end") << kx9test::hex("31 FC") << QStringLiteral("1") + kBad;
        QTest::newRow("lead byte before a zero at the end")
            << kx9test::hex("41 81 00") << QStringLiteral("A") + kBad + QChar(0);
        QTest::newRow("zero before a lead byte at the end")
            << kx9test::hex("41 00 81") << QStringLiteral("A") + QChar(0) + kBad;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(DecodeCp932(bytes), text);
        QCOMPARE(DecodeCp932(bytes.constData(), int(bytes.size())), text);
        // Whatever follows, the bytes read the same.
        QCOMPARE(DecodeCp932(bytes + ' '), text + u' ');
    }
};

QTEST_GUILESS_MAIN(TestLinkTextCodec)
#include "tst_link_text_codec.moc"
