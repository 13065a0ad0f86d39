// Entries an operator should not have made, end to end against kx9sim: a
// number box that corrects an entry says so in the log (and a command the
// tag cannot take back waits for a second OK showing the corrected value);
// a text cut to a fixed number of block bytes ends at a whole character and
// the log says how much was kept. Frames are read from the simulator's log
// of what it received.
#include "e2e_fixture.h"

#include "commands/ttcomxdlg.h"
#include "link/main_state.h"
#include "link/options.h"

#include <QLineEdit>

using e2e::requestFrame;

namespace {

const char *kTagSpec = "tag add E004010012345678 dsfid=3A afi=07 ic=01 bs=4 blocks=28";

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void correctedEntries_data();
    void correctedEntries();
    void textCutAtCharacterBoundary_data();
    void textCutAtCharacterBoundary();

private:
    // Frames the simulator received since `before`, once it holds `count` of them (or 3 s passed).
    QList<QByteArray> framesSince(int before, int count);

    std::unique_ptr<e2e::Monitor> m_;
};

void TestBadInput::initTestCase()
{
    m_ = std::make_unique<e2e::Monitor>(QStringList{}, QStringLiteral("fMenuDisp=1\r\nEnabLockBlock=1\r\n"));
    QVERIFY2(m_->ok, qPrintable(m_->error));
    QCOMPARE(m_->sim.control(QString::fromLatin1(kTagSpec)).left(2), QString("OK"));
}

void TestBadInput::cleanupTestCase() { m_.reset(); }

void TestBadInput::init()
{
    kx9::AppOptions &o = m_->window->appOptions();
    o.WriteOptionFlag = 1;
    o.WriteUidFlag = 0;
    o.UidFlag = 0;
    o.fUSESetOption = 0;
    o.fBinaryWrite = 0;
    o.TagBlockSize = 4;
    m_->clearLog();
}

QList<QByteArray> TestBadInput::framesSince(int before, int count)
{
    (void)QTest::qWaitFor([&] { return m_->received() >= before + count; }, 3000);
    return m_->receivedSince(before);
}

void TestBadInput::correctedEntries_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");      // the box after the first OK
    QTest::addColumn<QString>("logLine");    // empty: no correction
    QTest::addColumn<bool>("held");          // the first OK leaves the dialog open
    QTest::addColumn<bool>("confirm");       // a held dialog: OK again (else Cancel)
    QTest::addColumn<QString>("data");       // the 'x' frame's DATA; empty: nothing sent

    const QString lockLine = QStringLiteral("ブロックＮＯ「ブロックＮＯを入力してください」の入力 \"%1\" を %2 に補正しました。");
    // A lock cannot be undone: the corrected block is shown and only the next OK sends it.
    QTest::newRow("LockBlock 4294967296") << "MnLockBlock" << "TInputIntDlg" << "IntEd" << "4294967296" << "255"
                                          << lockLine.arg("4294967296", "255") << true << true << "22FF10";
    QTest::newRow("LockBlock -1") << "MnLockBlock" << "TInputIntDlg" << "IntEd" << "-1" << "0"
                                  << lockLine.arg("-1", "0") << true << true << "220010";
    QTest::newRow("LockBlock empty") << "MnLockBlock" << "TInputIntDlg" << "IntEd" << "" << "0"
                                     << lockLine.arg("", "0") << true << true << "220010";
    QTest::newRow("LockBlock corrected, then Cancel") << "MnLockBlock" << "TInputIntDlg" << "IntEd" << "4294967296"
                                                      << "255" << lockLine.arg("4294967296", "255") << true << false
                                                      << "";
    QTest::newRow("LockBlock in range") << "MnLockBlock" << "TInputIntDlg" << "IntEd" << "20" << "20" << ""
                                        << false << true << "221410";
    QTest::newRow("Lock2Blocks 300") << "MnLock2Blocks" << "TInputIntDlg" << "IntEd" << "300" << "255"
                                     << lockLine.arg("300", "255") << true << true << "A3FF10";
    // A write can be written again: the correction is logged and sent at once.
    const QString afiLine = QStringLiteral("設定値の入力「データ（１６進）」の入力 \"%1\" を %2 に補正しました。");
    QTest::newRow("WriteAFI 100") << "MnWriteAFI" << "TInp3Data1Dlg" << "IntEd3" << "100" << "FF"
                                  << afiLine.arg("100", "FF") << false << true << "27FF10";
    QTest::newRow("WrietDSFID 4294967296") << "MnWrietDSFID" << "TInp3Data1Dlg" << "IntEd3" << "4294967296" << "FF"
                                           << afiLine.arg("4294967296", "FF") << false << true << "29FF10";
    QTest::newRow("WriteAFI in range") << "MnWriteAFI" << "TInp3Data1Dlg" << "IntEd3" << "7" << "07" << "" << false
                                       << true << "270710";
}

void TestBadInput::correctedEntries()
{
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, logLine);
    QFETCH(bool, held);
    QFETCH(bool, confirm);
    QFETCH(QString, data);

    QString shownAfterFirstOk;
    m_->driver.expect(dialog).setText(box, typed).press("OKBtn");
    if (held) {
        auto &second = m_->driver.expect(dialog).again().expectShown(box, shown).then([&](QWidget *d) {
            shownAfterFirstOk = d->findChild<QLineEdit *>(box)->text();
        });
        confirm ? second.press("OKBtn") : second.pressCancel();
    }
    const int before = m_->received();
    m_->item(item)->trigger();
    QVERIFY2(m_->driver.ok(), qPrintable(m_->driver.report()));

    const QStringList log = m_->log();
    if (logLine.isEmpty())
        QVERIFY2(log.filter("に補正しました。").isEmpty(), qPrintable(log.join('\n')));
    else
        QVERIFY2(log.count(logLine) == 1, qPrintable(log.join('\n')));
    if (held)
        QCOMPARE(shownAfterFirstOk, shown);

    // Nothing after the first OK of a held dialog, the corrected value after the second.
    if (data.isEmpty()) {
        // A frame sent anyway would be answered: a probe after it shows where it stood.
        m_->window->comm()->RomVersionQuery();
        const QList<QByteArray> sent = framesSince(before, 1);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent[0].at(2) != 'x');
        return;
    }
    const QList<QByteArray> sent = framesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].toHex(' '), requestFrame('x', QByteArray::fromHex(data.toLatin1())).toHex(' '));
}

void TestBadInput::textCutAtCharacterBoundary_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QString>("frame");     // command letter, then DATA in hex
    QTest::addColumn<QString>("logLine");   // empty: nothing was cut

    const QString cut = QStringLiteral("入力した %1 文字のうち、%2 バイトに収まる先頭の %3 文字を使用します。");
    // WriteSingleBlock: 21, block 1, four data bytes, flags 10.
    QTest::newRow("WriteSingleBlock abcあ") << "MnWriteSingleBlock" << "abcあ" << 4 << "x 2101616263" "00" "10"
                                            << cut.arg(4).arg(4).arg(3);
    QTest::newRow("WriteSingleBlock あいう") << "MnWriteSingleBlock" << "あいう" << 4 << "x 210182A082A2" "10"
                                             << cut.arg(3).arg(4).arg(2);
    QTest::newRow("WriteSingleBlock aあいう") << "MnWriteSingleBlock" << "aあいう" << 4 << "x 21016182A000" "10"
                                              << cut.arg(4).arg(4).arg(2);
    QTest::newRow("WriteSingleBlock 600 characters") << "MnWriteSingleBlock" << QString(600, QLatin1Char('Z')) << 4
                                                     << "x 21015A5A5A5A" "10" << cut.arg(600).arg(4).arg(4);
    QTest::newRow("WriteSingleBlock full-width, block size 3") << "MnWriteSingleBlock" << "ＡＢ" << 3
                                                               << "x 2101" "8260" "00" "10" << cut.arg(2).arg(3).arg(1);
    QTest::newRow("WriteSingleBlock fits") << "MnWriteSingleBlock" << "abあ" << 4 << "x 2101616282A0" "10" << "";
    QTest::newRow("WriteSingleBlock short") << "MnWriteSingleBlock" << "%s" << 4 << "x 21012573" "0000" "10" << "";
    // Tag-it PutBlock: 05, block 1, four data bytes, flags 00.
    QTest::newRow("PutBlock abcあ") << "MnPutBlock" << "abcあ" << 4 << "u 0501616263" "00" "00"
                                    << cut.arg(4).arg(4).arg(3);
    // Write2Blocks: A2, block 1, eight data bytes, flags 10.
    QTest::newRow("Write2Blocks 1234567あ") << "MnWrite2Blocks" << "1234567あ" << 4
                                            << "x A201" "31323334353637" "00" "10" << cut.arg(8).arg(8).arg(7);
}

void TestBadInput::textCutAtCharacterBoundary()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(int, blockSize);
    QFETCH(QString, frame);
    QFETCH(QString, logLine);
    m_->window->appOptions().TagBlockSize = blockSize;

    m_->driver.expect("TInp3Data2Dlg").setText("IntEd1", "1").setText("EdString", text).press("OKBtn");
    const int before = m_->received();
    m_->item(item)->trigger();
    QVERIFY2(m_->driver.ok(), qPrintable(m_->driver.report()));
    const QList<QByteArray> sent = framesSince(before, 1);
    QCOMPARE(sent.size(), 1);
    const QByteArray expected = requestFrame(frame.at(0).toLatin1(), QByteArray::fromHex(frame.mid(2).toLatin1()));
    QCOMPARE(sent[0].toHex(' '), expected.toHex(' '));

    const QStringList log = m_->log();
    if (logLine.isEmpty())
        QVERIFY2(log.filter("文字を使用します。").isEmpty(), qPrintable(log.join('\n')));
    else
        QVERIFY2(log.count(logLine) == 1, qPrintable(log.join('\n')));
    // The text is kept as typed for the next time.
    QCOMPARE(m_->window->mainState().LastDataText, text);
}

QTEST_MAIN(TestBadInput)
#include "test_bad_input_e2e.moc"
