// The tag memory viewer "タグのデータ" against kx9sim tags of every maker: the
// grid against kx9sim's own memory and lock state, the maker name, the
// chunked plan's requests as literal hex, the reader's block size parameter
// set and put back, Cancel and closing in the middle of a read, the saved
// dump files (the same bytes in either language), the read-twice comparison
// and the display direction option.
#include "runner_fixture.h"

#include "app/app_setup.h"
#include "link/ini_file.h"
#include "runner/tag_data.h"
#include "runner/tag_data_dialog.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using e2e::requestFrame;
using runner_test::Hex;

namespace {

// Calls `onShow` for every viewer that is shown.
class ViewerWatch : public QObject {
public:
    // Set by each test just before it triggers the viewer and cleared right after; while it is
    // empty, shown viewers are ignored.
    std::function<void(kx9::TDispTagDataDlg *)> onShow;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only Show events of TDispTagDataDlg objects reach the handler; any other object or event
        // passes by untouched.
        if (e->type() == QEvent::Show)
            if (auto *v = qobject_cast<kx9::TDispTagDataDlg *>(o); v && onShow)
                onShow(v);
        // Returning false lets every event go on to its target, so watching never changes what the
        // viewer or any other widget receives.
        return false;
    }
};

// What the viewer displayed once its read ended, copied out of its fields and grid so the test can
// check it after the dialog is gone.
struct Shown {
    QString uid, dsfid, afi, blocks, size, maker, dataHeading;
    QList<QStringList> rows;   // every grid row: block, data, security
    // Stays false in a default Shown, so a viewer that closed without readFinished, or was never
    // shown, is told apart from one that was captured.
    bool finished = false;
};

// Reads the header fields, the heading of grid column 1 and every grid row at the moment it is
// called, which is inside a readFinished handler.
Shown capture(kx9::TDispTagDataDlg *v)
{
    Shown s;
    s.uid = v->EdUID->text();
    s.dsfid = v->EdDSFID->text();
    s.afi = v->EdAFI->text();
    s.blocks = v->EdBlockNum->text();
    s.size = v->EdBlockSize->text();
    s.maker = v->EdManufacturer->text();
    s.dataHeading = v->StringGrid1->horizontalHeaderItem(1)->text();
    for (int r = 0; r < v->StringGrid1->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < 3; ++c)
            row << (v->StringGrid1->item(r, c) ? v->StringGrid1->item(r, c)->text() : QString());
        s.rows << row;
    }
    s.finished = true;
    return s;
}

// Turns kx9sim's hex for a block into the text the viewer shows through the same BlockHexText, so
// the expected cell follows the byte order passed in.
QString shownHex(const QString &simHex, bool msbFirst)
{
    return kx9::BlockHexText(QByteArray::fromHex(simHex.toLatin1()), msbFirst);
}

} // namespace

class TestViewer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void eachMaker_data();
    void eachMaker();
    void noTagAnswers();
    void cancelKeepsWhatWasRead();
    void closingTheViewerEndsTheRead();
    void savedDumpEqualsTheTag();
    void savedDumpIsTheSameInEnglish();
    void readTwiceMarksTheDifference();
    void displayDirectionOption();
    void closingTheMainWindowEndsTheRead();

private:
    // Opens the viewer with `tag` alone in the field (none when empty) and
    // returns what it showed after its read; `whenShown` replaces that default
    // (capture and close) with the test's own handling of the viewer.
    Shown view(const QString &tag, QList<QByteArray> *sent = nullptr,
               std::function<void(kx9::TDispTagDataDlg *)> whenShown = {});
    // One monitor and its kx9sim serve every test except closingTheMainWindowEndsTheRead, so
    // settings written by one test carry into the next; view() clears the field each time.
    std::unique_ptr<e2e::Monitor> m_;
    // Installed application-wide in initTestCase and removed in cleanupTestCase before m_ is
    // reset.
    ViewerWatch watch_;
};

void TestViewer::initTestCase()
{
    m_ = runner_test::StartMonitor();
    QVERIFY2(m_->ok, qPrintable(m_->error));
    m_->driver.tolerate("TDispTagDataDlg");
    m_->driver.tolerate("TGuage1Dlg");
    // An application-wide filter sees the Show event of every widget, which is how viewers opened
    // from inside the menu action are found.
    qApp->installEventFilter(&watch_);
    // The reader's own block size parameter (3): the viewer sets the tag's and puts 3 back.
    QVERIFY(m_->sim.control("eeprom set area1 19 0304").startsWith("OK"));
}

void TestViewer::cleanupTestCase()
{
    qApp->removeEventFilter(&watch_);
    m_.reset();
}

Shown TestViewer::view(const QString &tag, QList<QByteArray> *sent, std::function<void(kx9::TDispTagDataDlg *)> whenShown)
{
    // Clearing first leaves exactly the given tag in the field, or none for an empty tag; a
    // refused tag is only warned about, and the test's own checks then fail.
    m_->sim.control("tag remove all");
    if (!tag.isEmpty() && !m_->sim.control("tag add " + tag).startsWith("OK"))
        qWarning("kx9sim refused %s", qPrintable(tag));
    Shown shown;
    // The handler holds shown by reference; this works because trigger() below returns only after
    // the viewer is done, since shown is returned right after it.
    watch_.onShow = [&shown, whenShown](kx9::TDispTagDataDlg *v) {
        if (whenShown) {
            whenShown(v);
            return;
        }
        // Capturing on readFinished and then accepting closes the viewer, which lets the trigger()
        // call return.
        QObject::connect(v, &kx9::TDispTagDataDlg::readFinished, v, [v, &shown] {
            shown = capture(v);
            v->accept();
        });
    };
    // The frame count before the trigger lets receivedSince return only this viewing's requests.
    const int before = m_->received();
    m_->item("MnTagData1")->trigger();
    // Cleared so that a viewer shown later, outside this call, cannot reach a handler holding a
    // reference to this call's local shown.
    watch_.onShow = nullptr;
    if (sent)
        *sent = m_->receivedSince(before);
    return shown;
}

void TestViewer::eachMaker_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("security");
    QTest::addColumn<bool>("param");        // block size parameter set and put back
    QTest::addColumn<QStringList>("reads");  // the plan's read requests (DATA in hex), when checked

    QTest::newRow("Philips 28x4, chunks")
        << "E004010012345678 dsfid=3A afi=07 bs=4 blocks=28 text=PHILIPS_MEMORY_DUMP lock=1,5"
        << "Philips" << 28 << 4 << 28 << true << true << QStringList{"a0007000", "2c001b00"};
    QTest::newRow("TI 0x80 64x4, chunks")
        << "E007800012345601 bs=4 blocks=64 text=TEXAS lock=63" << "Texas Instruments" << 64 << 4 << 64 << true << true
        << QStringList{"a0008000", "a0208000", "2c003f00"};
    QTest::newRow("TI 0xC4 12x4, blocks") << "E007C40012345602 bs=4 blocks=12 text=TAGIT_HF_I lock=3"
                                          << "Texas Instruments" << 12 << 4 << 12 << true << true << QStringList{};
    // The tag holds 18 blocks, but the viewer reports 15 and shows 18 rows, with row 17 read and
    // rows 15 and 16 blank; there is no security column and the block size parameter is left
    // alone.
    QTest::newRow("Infineon 15x4 and block 17") << "E005010012345603 bs=4 blocks=18 text=MYD_LIGHT_MEMORY"
                                                << "Infineon Technologies" << 15 << 4 << 18 << false << false
                                                << QStringList{};
    QTest::newRow("Infineon 128x8, chunks")
        << "E005100012345604 bs=8 blocks=128 text=MYD_VICINITY lock=127" << "Infineon Technologies" << 128 << 8 << 128
        << true << false
        << QStringList{"a0008000", "a0108000", "a0208000", "a0308000", "a0408000", "a0508000", "a0608000", "a0708000",
                       "2c007f00"};
    QTest::newRow("ST 16x4") << "E002000012345605 bs=4 blocks=16 text=STM lock=0" << "STMicroelectronics" << 16 << 4
                             << 16 << true << true << QStringList{};
    QTest::newRow("Fujitsu 32x8") << "E008010012345606 bs=8 blocks=32 text=FUJITSU_EIGHT_BYTE lock=2" << "Fujitsu" << 32
                                  << 8 << 32 << true << true << QStringList{};
    QTest::newRow("maker 0x16") << "E016000012345607 bs=4 blocks=8 text=OTHER" << "Unknown" << 8 << 4 << 8 << true
                                << true << QStringList{};
}

void TestViewer::eachMaker()
{
    QFETCH(QString, tag);
    QFETCH(QString, maker);
    QFETCH(int, blocks);
    QFETCH(int, size);
    QFETCH(int, rows);
    QFETCH(bool, security);
    QFETCH(bool, param);
    QFETCH(QStringList, reads);
    // The UID is the first word of the kx9sim tag line; it is also used for the block get queries.
    const QString id = tag.section(' ', 0, 0);
    QList<QByteArray> sent;
    const Shown s = view(tag, &sent);
    QVERIFY(s.finished);
    QCOMPARE(s.maker, maker);
    QCOMPARE(s.blocks, QString::number(blocks));
    QCOMPARE(s.size, QString::number(size));
    QByteArray uid = QByteArray::fromHex(id.toLatin1());
    // For example, E004010012345678 is expected as "E0 04 01 00 12 34 56 78 ": upper case, space
    // separated, with a trailing space.
    QCOMPARE(s.uid, QString::fromLatin1(uid.toHex(' ').toUpper() + ' '));
    QCOMPARE(s.dataHeading, QString("data(MSB --- LSB)"));
    QCOMPARE(s.rows.size(), rows);

    // Every block shown as kx9sim holds it, with its lock state.
    for (int b = 0; b < rows; ++b) {
        // In the Infineon 15x4 case (blocks 15, rows 18), rows 15 and 16 are beyond and must be
        // blank, while row 17 is checked like a read block; in every other row of the table rows
        // equals blocks, so nothing is beyond.
        const bool beyond = b >= blocks && !(b == 17 && rows == 18);
        if (beyond) {
            QCOMPARE(s.rows.at(b), (QStringList{"", "", ""}));
            continue;
        }
        const QString reply = m_->sim.control(QStringLiteral("block get %1 %2").arg(id).arg(b));
        QVERIFY2(reply.startsWith("OK "), qPrintable(reply));
        // The reply is "OK " followed by the block's hex as its first word, and it ends with
        // "locked" for a locked block.
        const QString hex = reply.mid(3).section(' ', 0, 0);
        QCOMPARE(s.rows.at(b).at(0), QString::number(b));
        QCOMPARE(s.rows.at(b).at(1), shownHex(hex, true));
        // When security is false the third column must be empty; otherwise it holds "01" for
        // locked blocks and "00" for the rest.
        QCOMPARE(s.rows.at(b).at(2), security ? QString(reply.endsWith("locked") ? "01" : "00") : QString());
    }

    // The requests: inventory first, then the plan's reads as literal hex.
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.first().toHex(' '), requestFrame('x', Hex("0140")).toHex(' '));
    QStringList tagReads;
    for (const QByteArray &f : sent)
        if (f.at(2) == 'x' && (uint8_t(f.at(4)) == 0xA0 || uint8_t(f.at(4)) == 0x2C))
            tagReads << QString::fromLatin1(f.mid(4, uint8_t(f.at(3))).toHex());
    // An empty reads list means this row does not check the read requests.
    if (!reads.isEmpty())
        QCOMPARE(tagReads, reads);
    // The reader's block size: read, set to the tag's, put back.
    const QByteArray getParam = requestFrame('O', Hex("AC"));
    const QByteArray setParam = requestFrame('N', Hex("AC") + char(size));
    if (param) {
        QVERIFY(sent.contains(getParam));
        QVERIFY(sent.contains(setParam));
        // Bytes 2 to 5 of the last frame are command 'N' (0x4e), length 2, parameter AC and value
        // 3, so putting the reader's 3 back is the last request of the viewing.
        QCOMPARE(sent.last().mid(2, 4).toHex(' '), QByteArray("4e 02 ac 03"));
    } else {
        // Without param, the viewer must not even read the block size parameter.
        QVERIFY(!sent.contains(getParam));
    }
}

void TestViewer::noTagAnswers()
{
    // With no tag in the field, the viewer reports the failure in a message box, which the driver
    // answers with OK.
    m_->driver.expectMessage("タグのデータが読み込めません!!").pressStandard(QDialogButtonBox::Ok);
    QList<QByteArray> sent;
    const Shown s = view(QString(), &sent);
    QVERIFY2(m_->driver.ok(), qPrintable(m_->driver.report()));
    QCOMPARE(s.maker, QString("Unknown"));
    // The UID field shows eight zero bytes when no tag answered.
    QCOMPARE(s.uid, QString("00 00 00 00 00 00 00 00 "));
    QCOMPARE(s.rows.size(), 0);
    // Exactly one frame goes out, so nothing follows the failed inventory, not even the block size
    // parameter.
    QCOMPARE(sent.size(), 1);   // the inventory alone
}

void TestViewer::cancelKeepsWhatWasRead()
{
    Shown shown;
    QList<QByteArray> sent;
    // Sixty-four blocks make a long read, which gives the poll time to cancel partway through.
    view("E008010012345606 bs=4 blocks=64 text=CANCEL_ME", &sent, [&shown](kx9::TDispTagDataDlg *v) {
        auto *poll = new QTimer(v);
        QObject::connect(poll, &QTimer::timeout, v, [v, poll] {
            // Polls every 5 ms until at least five blocks have been read and the progress box
            // exists, then clicks its Button1; the poll stops first so that it clicks only once.
            if (v->dump().readCount() >= 5 && v->progress()) {
                poll->stop();
                v->progress()->Button1->click();
            }
        });
        poll->start(5);
        QObject::connect(v, &kx9::TDispTagDataDlg::readFinished, v, [v, &shown] {
            shown = capture(v);
            v->accept();
        });
    });
    QVERIFY(shown.finished);
    int read = 0;
    // Counts the leading rows that carry a block number, that is, the blocks read before the
    // cancel took effect.
    while (read < shown.rows.size() && !shown.rows.at(read).at(0).isEmpty())
        ++read;
    // At least the five seen before the click and fewer than ten, which allows for a few blocks
    // still in flight when Cancel is pressed.
    QVERIFY2(read >= 5 && read < 10, qPrintable(QString::number(read)));
    for (int b = read; b < shown.rows.size(); ++b)
        QCOMPARE(shown.rows.at(b), (QStringList{"", "", ""}));
    for (int b = 0; b < read; ++b) {
        const QString hex = m_->sim.control(QStringLiteral("block get E008010012345606 %1").arg(b)).mid(3).section(' ', 0, 0);
        QCOMPARE(shown.rows.at(b).at(1), shownHex(hex, true));
    }
    // The block size parameter was put back after the cancelled read.
    QCOMPARE(sent.last().mid(2, 4).toHex(' '), QByteArray("4e 02 ac 03"));
}

void TestViewer::closingTheViewerEndsTheRead()
{
    QList<QByteArray> sent;
    bool closed = false;
    view("E008010012345606 bs=4 blocks=64", &sent, [&closed](kx9::TDispTagDataDlg *v) {
        // Rejects the viewer 600 ms in, while the 64-block read is still going.
        QTimer::singleShot(600, v, [v] { v->reject(); });
        QObject::connect(v, &QDialog::finished, v, [&closed] { closed = true; });
    });
    QVERIFY(closed);
    // The progress box, TGuage1Dlg, must not be left open once the viewer has closed.
    QVERIFY(!runner_test::OpenWidget<QDialog>("TGuage1Dlg"));
    int blockReads = 0;
    for (const QByteArray &f : sent)
        blockReads += (f.at(2) == 'x' && uint8_t(f.at(4)) == 0x20) ? 1 : 0;
    // Some blocks were read, but the read stopped well before all 64.
    QVERIFY2(blockReads > 0 && blockReads < 20, qPrintable(QString::number(blockReads)));
    QCOMPARE(sent.last().mid(2, 4).toHex(' '), QByteArray("4e 02 ac 03"));
    // Nothing more goes out once the viewer has closed.
    const int after = m_->received();
    QTest::qWait(400);
    QCOMPARE(m_->received(), after);
}

void TestViewer::savedDumpEqualsTheTag()
{
    const QString csv = m_->dir.filePath("dump.csv");
    const QString txt = m_->dir.filePath("dump.txt");
    // The two expectations answer the two save dialogs in order: the first click saves the CSV and
    // the second the dump text, each chosen by its filter.
    m_->driver.expect("SaveDialog1").chooseFile(csv, "CSVファイル (*.csv)");
    m_->driver.expect("SaveDialog1").chooseFile(txt, "ダンプファイル (*.txt)");
    const QString id = "E004010012345678";
    view(id + " bs=4 blocks=28 text=SAVED_TO_A_FILE lock=2", nullptr, [](kx9::TDispTagDataDlg *v) {
        QObject::connect(v, &kx9::TDispTagDataDlg::readFinished, v, [v] {
            // Deferred with a zero timer so the saves and the accept run after readFinished's
            // handlers have returned.
            QTimer::singleShot(0, v, [v] {
                v->BtSave->click();
                v->BtSave->click();
                v->accept();
            });
        });
    });
    QVERIFY2(m_->driver.ok(), qPrintable(m_->driver.report()));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.first(), QByteArray("Block,Data(Hex),Security\r"));
    // For example, 28 blocks give 30 parts: the heading, 28 block lines and the empty part after
    // the final "\r\n"; each part keeps its "\r".
    QCOMPARE(lines.size(), 1 + 28 + 1);   // heading, 28 blocks, the empty rest after the last CR LF
    for (int b = 0; b < 28; ++b) {
        const QString reply = m_->sim.control(QStringLiteral("block get %1 %2").arg(id).arg(b));
        // Each expected line is the block number, kx9sim's hex upper-cased and in its own order,
        // then 01 or 00 for the lock; here block 2 is the locked one.
        const QByteArray expected = QStringLiteral("%1,%2,%3\r")
                                        .arg(b)
                                        .arg(reply.mid(3).section(' ', 0, 0).toUpper())
                                        .arg(reply.endsWith("locked") ? "01" : "00")
                                        .toLatin1();
        QCOMPARE(lines.at(1 + b), expected);
    }
    QFile h(txt);
    QVERIFY(h.open(QIODevice::ReadOnly));
    const QByteArray dump = h.readAll();
    QVERIFY(dump.startsWith("UID: E0 04 01 00 12 34 56 78\r\n"));
    QVERIFY(dump.contains("0000: 53 41 56 45 44 5F 54 4F 5F 41 5F 46 49 4C 45 00  SAVED_TO_A_FILE.\r\n"));
}

void TestViewer::savedDumpIsTheSameInEnglish()
{
    // The same tag saved through the Japanese and the English captions of the
    // save dialog: the filter chosen decides the format in both, and the files
    // do not change with the language.
    const QString id = "E004010012345678";
    QByteArray csv[2], txt[2], titles[2];
    for (int english = 0; english < 2; ++english) {
        const QString csvPath = m_->dir.filePath(QStringLiteral("lang%1.csv").arg(english));
        const QString txtPath = m_->dir.filePath(QStringLiteral("lang%1.txt").arg(english));
        // Only the second pass switches to English; the first uses the Japanese already in place.
        if (english)
            QVERIFY(kx9::InstallLanguage(kx9::UiLanguage::English));
        m_->driver.expect("SaveDialog1").chooseFile(csvPath, english ? "CSV files (*.csv)" : "CSVファイル (*.csv)");
        m_->driver.expect("SaveDialog1").chooseFile(txtPath, english ? "Dump files (*.txt)" : "ダンプファイル (*.txt)");
        // The window title is recorded when the viewer is shown, before the read, to check each
        // language's caption.
        view(id + " bs=4 blocks=28 text=SAVED_TO_A_FILE lock=2", nullptr, [&titles, english](kx9::TDispTagDataDlg *v) {
            titles[english] = v->windowTitle().toUtf8();
            QObject::connect(v, &kx9::TDispTagDataDlg::readFinished, v, [v] {
                QTimer::singleShot(0, v, [v] {
                    v->BtSave->click();
                    v->BtSave->click();
                    v->accept();
                });
            });
        });
        // Japanese is put back after each pass, so the next pass and the following tests start
        // from it.
        kx9::InstallLanguage(kx9::UiLanguage::Japanese);
        QVERIFY2(m_->driver.ok(), qPrintable(m_->driver.report()));
        QFile c(csvPath), t(txtPath);
        QVERIFY(c.open(QIODevice::ReadOnly) && t.open(QIODevice::ReadOnly));
        csv[english] = c.readAll();
        txt[english] = t.readAll();
    }
    QCOMPARE(titles[0], QByteArray("タグのデータ"));
    QCOMPARE(titles[1], QByteArray("Tag Data"));
    QVERIFY(csv[0].startsWith("Block,Data(Hex),Security\r\n"));
    QVERIFY(txt[0].startsWith("UID: E0 04 01 00 12 34 56 78\r\n"));
    QCOMPARE(csv[1], csv[0]);
    QCOMPARE(txt[1], txt[0]);
}

void TestViewer::readTwiceMarksTheDifference()
{
    const QString id = "E004010012345678";
    SimProcess &sim = m_->sim;
    QList<int> diff;
    QString verdict;
    QColor marked, unmarked;
    view(id + " bs=4 blocks=28 text=COMPARE_ME", nullptr, [&](kx9::TDispTagDataDlg *v) {
        // Kept in a shared_ptr so every copy of the handler counts the same readFinished calls.
        auto reads = std::make_shared<int>(0);
        QObject::connect(v, &kx9::TDispTagDataDlg::readFinished, v, [&, v, reads] {
            if (++*reads == 1) {
                // The tag changes between the two reads.
                sim.control(QStringLiteral("block set %1 2 AABBCCDD").arg(id));
                // Clicking BtCompare starts the second read, whose readFinished takes the branch
                // below.
                QTimer::singleShot(0, v, [v] { v->BtCompare->click(); });
                return;
            }
            QTimer::singleShot(0, v, [&, v] {
                diff = v->differences();
                verdict = v->LbCompare->text();
                // Block 2 was changed between the reads and block 3 was not, so their backgrounds
                // must differ.
                marked = v->StringGrid1->item(2, 1)->background().color();
                unmarked = v->StringGrid1->item(3, 1)->background().color();
                v->accept();
            });
        });
    });
    QCOMPARE(diff, QList<int>{2});
    QCOMPARE(verdict, QString("比較: 1 ブロックが一致しません（ブロック 2）"));
    QVERIFY(marked != unmarked);
}

void TestViewer::displayDirectionOption()
{
    kx9::IniFile ini;
    ini.load(m_->ini);
    // With dispdir 0 the heading turns to "data(LSB --- MSB)" and data 01020304 shows as "01 02 03
    // 04 ".
    ini.writeInteger("DispTagData", "dispdir", 0);
    QVERIFY(ini.save(m_->ini));
    const Shown s = view("E004010012345678 bs=4 blocks=4 data=01020304");
    QCOMPARE(s.dataHeading, QString("data(LSB --- MSB)"));
    QCOMPARE(s.rows.at(0).at(1), QString("01 02 03 04 "));
    // Written back (unchanged) when the viewer closed.
    kx9::IniFile after;
    after.load(m_->ini);
    // The viewer writes dispdir back when it closes, keeping the 0 it read.
    QCOMPARE(after.readInteger("DispTagData", "dispdir", -1), 0);
    // The earlier ini object still holds the loaded settings; setting 1 and saving again makes the
    // same block show as "04 03 02 01 ".
    ini.writeInteger("DispTagData", "dispdir", 1);
    QVERIFY(ini.save(m_->ini));
    QCOMPARE(view("E004010012345678 bs=4 blocks=4 data=01020304").rows.at(0).at(1), QString("04 03 02 01 "));
}

void TestViewer::closingTheMainWindowEndsTheRead()
{
    // This test needs a monitor of its own because it closes the main window; m_ stays open for
    // the other tests.
    auto m = runner_test::StartMonitor();
    QVERIFY2(m->ok, qPrintable(m->error));
    m->driver.tolerate("TDispTagDataDlg");
    m->driver.tolerate("TGuage1Dlg");
    QVERIFY(m->sim.control("tag add E008010012345606 bs=4 blocks=64").startsWith("OK"));
    bool closed = false;
    kx9::TKX9AppForm *window = m->window.get();
    // Set directly rather than through view(), because view() works on m_.
    watch_.onShow = [&closed, window](kx9::TDispTagDataDlg *v) {
        // Closes the main window 600 ms into the 64-block read.
        QTimer::singleShot(600, window, [window] { window->close(); });
        QObject::connect(v, &QDialog::finished, v, [&closed] { closed = true; });
    };
    const int before = m->received();
    m->item("MnTagData1")->trigger();
    watch_.onShow = nullptr;
    QVERIFY(closed);
    QVERIFY(!runner_test::OpenWidget<QDialog>("TGuage1Dlg"));
    // The frames sent from the trigger until the viewer closed; the same count 500 ms later means
    // nothing went out after the close.
    const int sent = m->received() - before;
    QTest::qWait(500);
    QCOMPARE(m->received() - before, sent);
    // Fewer than 20 frames in all means the read stopped early.
    QVERIFY(sent < 20);
}

QTEST_MAIN(TestViewer)
#include "test_viewer_e2e.moc"
