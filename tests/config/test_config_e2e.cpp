// "EEPROMの設定..." end to end: the real communication module against kx9sim
// over loopback TCP, the real dialogs answered by the dialog driver. What the
// reader got is read from the simulator's frame log, what it holds from its
// control interface.
#include "config_fixture.h"
#include "dialog_driver.h"

#include "config/param_io.h"
#include "config/settings_file.h"
#include "link/event_wait.h"
#include "link/text_codec.h"
#include "script/dialog_answerer.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using kx9test::ConfigHost;
using kx9test::DialogDriver;
using kx9test::WireFrame;
using kx9::ReaderParamBlock;

namespace {

// A reader record unlike the defaults in every byte the dialogs show: byte 4
// with a proper parity, byte 8 with bits 0-1 clear (the tests' SysMode 0)
// and one speed bit, byte 9 a listed mode code.
const QByteArray kArea1 = QByteArray::fromHex("0C2A3412D4A5A45798500F0140000A0000001403000003A50600050A"
                                              "0032B99AC35A281A1008A55B");
// Loaded as area 2 at word 1 by init, next to kArea1 as area 1; the tests copy these tables and
// change single bytes by index to form the frames and the simulator contents they expect.
const QByteArray kArea2 = QByteArray::fromHex("7703214365870204A55A3412785634121000BEEF");

// Upper-case hex with no separators, the form the simulator's "eeprom set <area> <first word>"
// control command takes after the word number; bytes 0C 2A become "0C2A".
QString hexWords(const QByteArray &b) { return QString::fromLatin1(b.toHex().toUpper()); }

// Whole area as the simulator holds it, read through its control interface.
QByteArray simArea(SimProcess &sim, const char *which)
{
    const QString r = sim.control(QStringLiteral("eeprom get %1").arg(QLatin1String(which)));
    // Any reply not starting with "OK " gives an empty array, so a following QCOMPARE fails with a
    // visible difference instead of parsing an error text as hex; mid(3) strips the "OK " prefix.
    return r.startsWith(QLatin1String("OK ")) ? QByteArray::fromHex(r.mid(3).toLatin1()) : QByteArray();
}

// Expected read request: an 'O' frame whose data is only the sub-command, the first word and the
// word count, built with the same WireFrame helper so it compares byte for byte with the
// simulator's frame log.
QByteArray rx(uint8_t sub, uint8_t first, uint8_t count)
{
    return WireFrame('O', QByteArray() + char(sub) + char(first) + char(count));
}

// Expected write request: a 'N' frame with the same three bytes followed by the written words from
// `area`.
QByteArray tx(uint8_t sub, uint8_t first, uint8_t count, const QByteArray &area)
{
    // Words are numbered from 1 and hold two bytes each, so first 12 and count 3 take area bytes
    // 22 to 27, and first 4 and count 1 take bytes 6 and 7.
    return WireFrame('N', QByteArray() + char(sub) + char(first) + char(count) + area.mid((first - 1) * 2, 2 * count));
}

// Precondition: a1 holds at least 40 bytes and a2 at least 20, since both copies read that many
// without a check.
ReaderParamBlock blockOf(const QByteArray &a1, const QByteArray &a2)
{
    ReaderParamBlock b;
    std::copy(a1.begin(), a1.begin() + 40, reinterpret_cast<char *>(b.area1.data()));
    std::copy(a2.begin(), a2.begin() + 20, reinterpret_cast<char *>(b.area2.data()));
    return b;
}

// A writer that stands by on a FIFO: it opens it (blocking until a reader
// does), writes `text` and closes. Released at the end whether anyone read.
class FifoWriter {
public:
    // The thread's open() with O_WRONLY blocks until some reader opens the FIFO, so the
    // constructor returns at once and the test can go on to trigger the load.
    FifoWriter(const QString &path, const QByteArray &text) : name_(QFile::encodeName(path))
    {
        // The lambda captures its own copies of the name and text, so the thread never touches the
        // FifoWriter object.
        thread_ = std::thread([name = name_, text] {
            const int fd = ::open(name.constData(), O_WRONLY);
            if (fd >= 0) {
                // The result is ignored: a short or failed write only shows as a different record
                // in the load.
                [[maybe_unused]] const ssize_t n = ::write(fd, text.constData(), size_t(text.size()));
                ::close(fd);
            }
        });
    }
    // Opening the read end with O_NONBLOCK succeeds on a FIFO even with no writer yet, and it
    // releases a writer still blocked in open(), so join() cannot hang when the load never read
    // the FIFO.
    ~FifoWriter()
    {
        // A reader of our own lets a writer still waiting in open() go on.
        const int fd = ::open(name_.constData(), O_RDONLY | O_NONBLOCK);
        thread_.join();
        // Closed only after join, so the writer never writes into a FIFO that has lost its last
        // reader.
        if (fd >= 0)
            ::close(fd);
    }

private:
    // Encoded file-system form of the path, as ::open needs it.
    QByteArray name_;
    std::thread thread_;
};

QString backgroundOf(QWidget *dlg, const QString &name)
{
    for (const kx9::ControlState &c : kx9::ReadControls(dlg))
        if (c.name == name)
            return c.background;
    return QStringLiteral("<none>");
}

} // namespace

// init builds a new simulator, host and dialog driver for each test, and cleanup checks the driver
// and releases all three.
class TestConfigE2e : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fullDialogWritesWhatWasChanged();
    void fullDialogKeepsUnsignedTimers();
    void halfWritesStopAtTheFirstRefusal();
    void failedReadShowsNoDialog_data();
    void failedReadShowsNoDialog();
    void reducedDialogReadsAndWritesItsWords();
    void checkAgainstASettingsFile();
    void checkWithATypedNameAndAFailedRead();
    void saveFromTheDialog();
    void exportToTheFixedFile();
    void checkTakesNoInputWhileItReads();
    void loadRefusesWhatIsNoSettingsFile_data();
    void loadRefusesWhatIsNoSettingsFile();

private:
    // The tests read results right after this returns, so each dialog it opens must be answered by
    // expectations queued on the driver beforehand.
    void trigger() { host_->findAction(QStringLiteral("MnSetEEPROM"))->trigger(); }
    // Used as a mark before trigger; receivedSince(mark) then yields only the frames the action
    // sent.
    int received() const { return int(sim_->receivedFrames().size()); }
    QList<QByteArray> receivedSince(int from) const { return sim_->receivedFrames().mid(from); }

    // Released in the reverse order of creation: driver, then host, then simulator.
    std::unique_ptr<SimProcess> sim_;
    std::unique_ptr<ConfigHost> host_;
    std::unique_ptr<DialogDriver> driver_;
};

// Both areas are loaded from word 1 before the host connects; the options select the full dialog,
// no half-area transfers and SysMode 0, which the tests override one at a time.
void TestConfigE2e::init()
{
    sim_ = std::make_unique<SimProcess>();
    // Port 0 lets the simulator choose a free port, read back through listenPort().
    QVERIFY2(sim_->start({QStringLiteral("--listen"), QStringLiteral("0")}), qPrintable(sim_->errorString()));
    QCOMPARE(sim_->control(QStringLiteral("eeprom set area1 1 ") + hexWords(kArea1)), QString("OK"));
    QCOMPARE(sim_->control(QStringLiteral("eeprom set area2 1 ") + hexWords(kArea2)), QString("OK"));
    host_ = std::make_unique<ConfigHost>(sim_->listenPort());
    // qWaitFor runs the event loop, so the module's connection can complete within the 5 s.
    QVERIFY(QTest::qWaitFor([this] { return host_->connected(); }, 5000));
    host_->options.fAllEEPROMSet = 1;
    host_->options.fVER121 = 1;
    host_->options.fP15 = 0;
    host_->options.SysMode = 0;
    driver_ = std::make_unique<DialogDriver>();
}

void TestConfigE2e::cleanup()
{
    // Checked in cleanup so that an unexpected, unanswered or wrongly shown dialog fails every
    // test, even one whose body ended early.
    if (driver_)
        QVERIFY2(driver_->ok(), qPrintable(driver_->report()));
    driver_.reset();
    // The host, which holds the connection, goes before the simulator it is connected to.
    host_.reset();
    sim_.reset();
}

// The dialog first shows what the reader holds; two fields are changed and OK pressed; it comes
// back with the typed retry count and is cancelled, and the main window must be disabled while it
// is open and enabled again afterwards.
void TestConfigE2e::fullDialogWritesWhatWasChanged()
{
    bool windowWasDisabled = false;
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .expectShown(QStringLiteral("EdRetry"), QStringLiteral("3"))
        .expectShown(QStringLiteral("EdMem10"), QStringLiteral("EFBE"))
        .expectShown(QStringLiteral("EdFName"), QString())
        .then([&](QWidget *) { windowWasDisabled = !host_->window.isEnabled(); })
        .setText(QStringLiteral("EdRetry"), QStringLiteral("7"))
        .setText(QStringLiteral("EdRdStAddr"), QStringLiteral("9"))
        .press(QStringLiteral("BtOK"));
    // Shown again after the write, as entered.
    driver_->expect(QStringLiteral("TAllSetRom1Dlg")).expectShown(QStringLiteral("EdRetry"), QStringLiteral("7")).pressCancel();
    // Marks for the frames and log lines this trigger produces.
    const int from = received();
    const int line = int(host_->all.size());
    trigger();
    QVERIFY(windowWasDisabled);
    QVERIFY(host_->window.isEnabled());

    QByteArray a1 = kArea1, a2 = kArea2;
    // Retry count is area-1 byte 22 (low byte of word 12); EdRdStAddr is area-2 byte 6.
    a1[22] = 7;
    a2[6] = 9;
    const QList<QByteArray> frames = receivedSince(from);
    // Two reads (area 1 as 20 words, area 2 as 10 words under sub-command 0x72), then two writes
    // of the whole areas in the same order.
    QCOMPARE(frames.size(), 4);
    QCOMPARE(frames[0].toHex(' '), rx(0x70, 1, 20).toHex(' '));
    QCOMPARE(frames[1].toHex(' '), rx(0x72, 1, 10).toHex(' '));
    QCOMPARE(frames[2].toHex(' '), tx(0x70, 1, 20, a1).toHex(' '));
    QCOMPARE(frames[3].toHex(' '), tx(0x72, 1, 10, a2).toHex(' '));
    QCOMPARE(simArea(*sim_, "area1").toHex(' '), a1.toHex(' '));
    QCOMPARE(simArea(*sim_, "area2").toHex(' '), a2.toHex(' '));
    const QStringList log = host_->linesSince(line);
    // Each transfer reports exactly once.
    for (const char *l : {"OK: RxEepromData", "OK: RxEepromData2", "OK: TxEepromData", "OK: TxEepromData2"})
        QCOMPARE(log.count(QString::fromUtf8(l)), 1);
    QVERIFY(log.indexOf("OK: TxEepromData") < log.indexOf("OK: TxEepromData2"));
    // The remembered area-2 byte 0 went back as read.
    QCOMPARE(int(kx9::FindConfigActions(*host_)->area2Byte0), 0x77);
}

// Timer values with the top bit set must be shown as unsigned 32-bit numbers, and a negative entry
// is written as 0.
void TestConfigE2e::fullDialogKeepsUnsignedTimers()
{
    // The reader holds FFFFFFFF in the write ACK and read interval timers
    // (area 1 bytes 10-13 and 14-17, low byte first).
    QByteArray a1 = kArea1;
    // Bytes 10 to 17 cover both four-byte timers, so each reads back as 4294967295.
    a1.replace(10, 8, QByteArray(8, char(0xFF)));
    QCOMPARE(sim_->control(QStringLiteral("eeprom set area1 1 ") + hexWords(a1)), QString("OK"));
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .expectShown(QStringLiteral("EdTimer1"), QStringLiteral("4294967295"))
        .expectShown(QStringLiteral("EdTimer2"), QStringLiteral("4294967295"))
        .setText(QStringLiteral("EdTimer2"), QStringLiteral("-5"))
        .press(QStringLiteral("BtOK"));
    // The second showing reflects the write: EdTimer2 reads "0".
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .expectShown(QStringLiteral("EdTimer1"), QStringLiteral("4294967295"))
        .expectShown(QStringLiteral("EdTimer2"), QStringLiteral("0"))
        .pressCancel();
    const int from = received();
    trigger();

    QByteArray want = a1;
    want.replace(14, 4, QByteArray(4, '\0'));   // the typed negative timer: 0
    const QList<QByteArray> frames = receivedSince(from);
    QCOMPARE(frames.size(), 4);
    // frames[2] is the area-1 write; both reads and the area-2 write sit around it.
    QCOMPARE(frames[2].toHex(' '), tx(0x70, 1, 20, want).toHex(' '));
    QCOMPARE(simArea(*sim_, "area1").toHex(' '), want.toHex(' '));
}

// With fP15 set, area 1 travels in two halves of 10 words, area 2 not at all, and the MemSw7 page
// is hidden; "eeprom nack 1" makes the simulator refuse the first write.
void TestConfigE2e::halfWritesStopAtTheFirstRefusal()
{
    host_->options.fP15 = 1;
    QCOMPARE(sim_->control(QStringLiteral("eeprom nack 1")), QString("OK"));
    QStringList visiblePages;
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .then([&](QWidget *dlg) {
            // Runs on the first showing, before any field is changed.
            auto *tabs = dlg->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    visiblePages << tabs->tabText(i);
        })
        .setText(QStringLiteral("EdTagId"), QStringLiteral("5"))
        .press(QStringLiteral("BtOK"));
    // The refused first half brings the dialog back; this time both halves go.
    driver_->expect(QStringLiteral("TAllSetRom1Dlg")).expectShown(QStringLiteral("EdTagId"), QStringLiteral("5")).press(QStringLiteral("BtOK"));
    driver_->expect(QStringLiteral("TAllSetRom1Dlg")).pressCancel();
    const int from = received();
    const int line = int(host_->all.size());
    trigger();

    QVERIFY(!visiblePages.contains(QStringLiteral("MemSw7")));
    QCOMPARE(visiblePages.size(), 10);
    QByteArray a1 = kArea1;
    // EdTagId is area-1 byte 0.
    a1[0] = 5;
    const QList<QByteArray> frames = receivedSince(from);
    QCOMPARE(frames.size(), 5);   // no area 2 at all
    QCOMPARE(frames[0].toHex(' '), rx(0x70, 1, 10).toHex(' '));
    QCOMPARE(frames[1].toHex(' '), rx(0x70, 11, 10).toHex(' '));
    // The refused write of words 1-10 stops the save before words 11-20; the repeat sends both
    // halves.
    QCOMPARE(frames[2].toHex(' '), tx(0x70, 1, 10, a1).toHex(' '));   // refused
    QCOMPARE(frames[3].toHex(' '), tx(0x70, 1, 10, a1).toHex(' '));
    QCOMPARE(frames[4].toHex(' '), tx(0x70, 11, 10, a1).toHex(' '));
    const QStringList log = host_->linesSince(line);
    QCOMPARE(log.count(QStringLiteral("ERROR: TxEepromData")), 1);
    QCOMPARE(log.count(QStringLiteral("OK: TxEepromData")), 1);
    // The refusal is logged before the later success.
    QVERIFY(log.indexOf("ERROR: TxEepromData") < log.indexOf("OK: TxEepromData"));
    QVERIFY(!log.join('\n').contains("TxEepromData2"));
    // The refused write left nothing behind: the simulator holds exactly what the repeat wrote.
    QCOMPARE(simArea(*sim_, "area1").toHex(' '), a1.toHex(' '));
    QVERIFY(host_->window.isEnabled());
}

// Columns: the dialog options, the simulator fault, how many read requests go out before the
// action gives up, and log lines that must appear in that order.
void TestConfigE2e::failedReadShowsNoDialog_data()
{
    QTest::addColumn<int>("fAllEEPROMSet");
    QTest::addColumn<int>("fP15");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("reads");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("full: area 1 refused") << 1 << 0 << "eeprom nack-read 1" << 1
                                          << QStringList{"ERROR: RxEepromData"};
    QTest::newRow("full: area 2 refused") << 1 << 0 << "eeprom nack-read 2" << 2
                                          << QStringList{"OK: RxEepromData", "ERROR: RxEepromData2"};
    // A reader that drops the first request times out, and the timeout is logged before the read
    // error.
    QTest::newRow("full: silent reader") << 1 << 0 << "fault drop 1" << 1
                                         << QStringList{"レスポンス待ち　タイムオーバー", "ERROR: RxEepromData"};
    // Halves: the refused second read is the second half of area 1, so it is still reported as
    // RxEepromData.
    QTest::newRow("full, halves: second half refused") << 1 << 1 << "eeprom nack-read 2" << 2
                                                       << QStringList{"ERROR: RxEepromData"};
    // The reduced dialog reads its words one range at a time; the third range is refused.
    QTest::newRow("reduced: third read refused") << 0 << 0 << "eeprom nack-read 3" << 3 << QStringList{"NACK 受信"};
}

void TestConfigE2e::failedReadShowsNoDialog()
{
    QFETCH(int, fAllEEPROMSet);
    QFETCH(int, fP15);
    QFETCH(QString, fault);
    QFETCH(int, reads);
    QFETCH(QStringList, lines);
    host_->options.fAllEEPROMSet = fAllEEPROMSet;
    host_->options.fP15 = fP15;
    QCOMPARE(sim_->control(fault), QString("OK"));
    const int from = received();
    const int line = int(host_->all.size());
    trigger();   // any dialog shown would be the driver's failure
    const QList<QByteArray> frames = receivedSince(from);
    // Reading stops at the failing request; nothing further is sent.
    QCOMPARE(frames.size(), reads);
    for (const QByteArray &f : frames)
        QCOMPARE(f.at(2), 'O');
    const QStringList log = host_->linesSince(line);
    // Ordered search: each line is looked for only after the previous match, e.g. a first match at
    // 4 makes the next search start at 5; a line that is missing gives -1 and fails next > at.
    int at = -1;
    for (const QString &l : lines) {
        const int next = int(log.indexOf(l, at + 1));
        QVERIFY2(next > at, qPrintable(l + QStringLiteral(" not in order in:\n") + log.join('\n')));
        at = next;
    }
    QVERIFY(!log.join('\n').contains("OK: TxEepromData"));
    QVERIFY(host_->window.isEnabled());
}

// The reduced dialog reads and writes six word ranges of area 1: words 1-2, 4, 12-14, 16, 17 and
// 20, writing word 4 first.
void TestConfigE2e::reducedDialogReadsAndWritesItsWords()
{
    host_->options.fAllEEPROMSet = 0;
    // Turns on the transmit log lines counted at the end.
    host_->module->setLogTx(1);
    // The first write (word 4) is refused: the other five still go.
    QCOMPARE(sim_->control(QStringLiteral("eeprom nack 1")), QString("OK"));
    driver_->expect(QStringLiteral("TSetRom1Dlg"))
        .expectShown(QStringLiteral("EdUserCode"), QString::number(0x1234))
        .expectShown(QStringLiteral("RGPORTSEL1"), QStringLiteral("1"))
        .setText(QStringLiteral("EdRetry"), QStringLiteral("9"))
        .setText(QStringLiteral("EdProdCode"), QStringLiteral("200"))
        .setIndex(QStringLiteral("RGPORTSEL1"), 0)
        .setIndex(QStringLiteral("RGMemSw9"), 0)
        .setIndex(QStringLiteral("RGMemSW67"), 1)
        .press(QStringLiteral("BtOK"));
    const int from = received();
    const int line = int(host_->all.size());
    trigger();

    QByteArray a = kArea1;
    // EdProdCode is byte 1, EdRetry byte 22; RGPORTSEL1 index 0 clears bit 0 of byte 30, RGMemSw9
    // index 0 clears bit 1 of byte 7, and RGMemSW67 index 1 sets bit 7 of byte 39.
    a[1] = char(200);
    a[22] = 9;
    a[30] = char(uint8_t(a[30]) & ~0x01);   // scan mode (byte 23) and bits 3, 4, 5, 7 as read
    a[7] = char(uint8_t(a[7]) & ~0x02);
    a[39] = char(uint8_t(a[39]) | 0x80);
    const QList<QByteArray> frames = receivedSince(from);
    // Six reads then six writes, each write covering the same range as a read.
    QCOMPARE(frames.size(), 12);
    const QList<QByteArray> want = {rx(0x70, 1, 2),       rx(0x70, 4, 1),       rx(0x70, 12, 3),
                                    rx(0x70, 16, 1),      rx(0x70, 17, 1),      rx(0x70, 20, 1),
                                    tx(0x70, 4, 1, a),    tx(0x70, 1, 2, a),    tx(0x70, 12, 3, a),
                                    tx(0x70, 16, 1, a),   tx(0x70, 17, 1, a),   tx(0x70, 20, 1, a)};
    for (int i = 0; i < want.size(); ++i)
        QCOMPARE(frames[i].toHex(' '), want[i].toHex(' '));
    // The reader holds everything but the refused word 4.
    QByteArray held = a;
    // Word 4 is bytes 6 and 7; the refused write left the reader's bytes there.
    held[6] = kArea1[6];
    held[7] = kArea1[7];
    QCOMPARE(simArea(*sim_, "area1").toHex(' '), held.toHex(' '));
    // Only the first read is quiet: its transmit lines are missing from the log.
    QCOMPARE(host_->suspends, 1);
    // Six reads less the quiet first one give five receive lines; all six writes are logged.
    QCOMPARE(host_->linesSince(line).count(QStringLiteral("EEPROM_RDWR_CMD RX: ")), 5);
    QCOMPARE(host_->linesSince(line).count(QStringLiteral("EEPROM_RDWR_CMD TX: ")), 6);
    QVERIFY(host_->window.isEnabled());
}

// Check compares the reader with a loaded settings file and colours each field by the result.
void TestConfigE2e::checkAgainstASettingsFile()
{
    host_->options.OkColor = 0x0000FF00;   // green
    // The colour options hold red in the low byte: 0x0000FF00 shows as "#00ff00" and 0x00FF0000 as
    // "#0000ff".
    host_->options.NgColor = 0x00FF0000;   // blue
    // The file differs from the reader only where nothing is compared:
    // byte 8 bits 0-1, the parity bit of byte 4 and area-2 byte 0.
    ReaderParamBlock file = blockOf(kArea1, kArea2);
    file.area1[8] |= 0x03;
    file.area1[4] |= 0x01;
    file.area2[0] = 0x00;
    const QString path = host_->dir.filePath(QStringLiteral("reader.KXI"));
    QString why;
    QVERIFY2(kx9::WriteSettingsFile(path, file, true, &why), qPrintable(why));

    int framesBeforeFirstCheck = -1, framesAfterFirstCheck = -1;
    QString retryAfterLoad, fileNameShown;
    // Check before any load shows a message and reads nothing from the reader.
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .then([&](QWidget *) { framesBeforeFirstCheck = received(); })
        .press(QStringLiteral("BtCheck1"));
    driver_->expectMessage(QStringLiteral("設定ファイル情報が読み込まれていません！！")).pressOk();
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .again()
        .then([&](QWidget *) { framesAfterFirstCheck = received(); })
        .setText(QStringLiteral("EdRetry"), QStringLiteral("100"))
        .press(QStringLiteral("BtLoad"));
    driver_->expect(QStringLiteral("OpenDialog1")).chooseFile(path, QStringLiteral("設定ファイル"));
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .again()
        .then([&](QWidget *dlg) {
            retryAfterLoad = dlg->findChild<QLineEdit *>(QStringLiteral("EdRetry"))->text();
            fileNameShown = dlg->findChild<QLineEdit *>(QStringLiteral("EdFName"))->text();
        })
        .press(QStringLiteral("BtCheck1"));
    driver_->expectMessage(QStringLiteral("OK: 設定値は一致しました")).pressOk();
    // Now the reader's retry count and antenna 1 differ from the file.
    QString ngRetry, okTagId, ngAntenna1, okAntenna2;
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .again()
        .then([&](QWidget *) {
            // Area-1 word 12 covers bytes 22-23, so the reader's retry count becomes 9; area-2
            // word 2 covers bytes 2-3.
            sim_->control(QStringLiteral("eeprom set area1 12 09A5"));
            sim_->control(QStringLiteral("eeprom set area2 2 2443"));
        })
        .press(QStringLiteral("BtCheck1"));
    driver_->expectMessage(QStringLiteral("NG: 設定値は一致しませんでした")).pressOk();
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .again()
        .expectShown(QStringLiteral("EdRetry"), QStringLiteral("9"))   // the reader's value, coloured
        .then([&](QWidget *dlg) {
            ngRetry = backgroundOf(dlg, QStringLiteral("EdRetry"));
            okTagId = backgroundOf(dlg, QStringLiteral("EdTagId"));
            ngAntenna1 = backgroundOf(dlg, QStringLiteral("EdANT1_SELNUM"));
            okAntenna2 = backgroundOf(dlg, QStringLiteral("EdANT2_SELNUM"));
        })
        .pressCancel();
    trigger();

    // Equal counts prove the check without a loaded file sent no request.
    QCOMPARE(framesAfterFirstCheck, framesBeforeFirstCheck);   // nothing was read
    QCOMPARE(retryAfterLoad, QStringLiteral("3"));
    QCOMPARE(fileNameShown, path);
    QCOMPARE(ngRetry, QStringLiteral("#0000ff"));
    QCOMPARE(okTagId, QStringLiteral("#00ff00"));
    // Antenna 1 takes a fixed red where other mismatches take NgColor.
    QCOMPARE(ngAntenna1, QStringLiteral("#ff0000"));   // red whatever NgColor says
    QCOMPARE(okAntenna2, QStringLiteral("#00ff00"));
    QVERIFY(host_->window.isEnabled());
}

// A check against a typed but unloaded file name, then a check whose read the reader refuses.
void TestConfigE2e::checkWithATypedNameAndAFailedRead()
{
    host_->options.OkColor = 0x0000FF00;
    host_->options.NgColor = 0x00FF0000;
    // A name typed without loading: the reader is compared with an all-zero record.
    QString afiBg, memBg;
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .setText(QStringLiteral("EdFName"), QStringLiteral("typed.KXI"))
        .press(QStringLiteral("BtCheck1"));
    driver_->expectMessage(QStringLiteral("NG: 設定値は一致しませんでした")).pressOk();
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .again()
        .then([&](QWidget *dlg) {
            afiBg = backgroundOf(dlg, QStringLiteral("EdAFIValue"));
            memBg = backgroundOf(dlg, QStringLiteral("RGMemSW80"));
            // Set inside the callback so only the second check's read is refused.
            sim_->control(QStringLiteral("eeprom nack-read 1"));
        })
        .setText(QStringLiteral("EdAFIValue"), QStringLiteral("00"))
        .press(QStringLiteral("BtCheck1"));
    // A failed read is "not equal"; the dialog keeps its values and colours.
    driver_->expectMessage(QStringLiteral("NG: 設定値は一致しませんでした")).pressOk();
    QString afiAfter, afiBgAfter;
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .again()
        .then([&](QWidget *dlg) {
            afiAfter = dlg->findChild<QLineEdit *>(QStringLiteral("EdAFIValue"))->text();
            afiBgAfter = backgroundOf(dlg, QStringLiteral("EdAFIValue"));
        })
        .pressCancel();
    const int line = int(host_->all.size());
    trigger();
    QCOMPARE(afiBg, QStringLiteral("#0000ff"));   // 0xA5 against 0
    QCOMPARE(memBg, QStringLiteral("#00ff00"));   // memory switch 8 bit 0 is 0 in both
    // The value typed before the failed check is kept.
    QCOMPARE(afiAfter, QStringLiteral("00"));
    QCOMPARE(afiBgAfter, QStringLiteral("#0000ff"));
    QVERIFY(host_->linesSince(line).contains(QStringLiteral("ERROR: RxEepromData")));
}

// Default fills the dialog, a save under "abc.txt" with filter "0" produces abc.KXI, and a save
// over a read-only file fails with a message and leaves it unchanged.
void TestConfigE2e::saveFromTheDialog()
{
    const QString dir = host_->dir.path();
    const QString readOnly = QDir(dir).filePath(QStringLiteral("locked.KXI"));
    {
        QFile f(readOnly);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[KX9SET]\nSETDATA0=1\n");
    }
    // Write permission removed, so the dialog's save over this file fails.
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    driver_->expect(QStringLiteral("TAllSetRom1Dlg")).press(QStringLiteral("BtDefault"));
    driver_->expect(QStringLiteral("TAllSetRom1Dlg")).again().press(QStringLiteral("BtSave"));
    driver_->expect(QStringLiteral("SaveDialog1")).chooseFile(QDir(dir).filePath(QStringLiteral("abc.txt")), QStringLiteral("0"));
    driver_->expect(QStringLiteral("TAllSetRom1Dlg")).again().press(QStringLiteral("BtSave"));
    driver_->expect(QStringLiteral("SaveDialog1")).chooseFile(readOnly, QStringLiteral("設定ファイル"));
    driver_->expectMessage(QStringLiteral("設定ファイルを保存できませんでした")).pressOk();
    driver_->expect(QStringLiteral("TAllSetRom1Dlg")).again().expectShown(QStringLiteral("EdFName"), QString()).pressCancel();
    // Set before trigger; the saved record differs from DefaultParamArea1 only in bytes 4 and 8.
    host_->options.SysMode = 0x02;
    const int from = received();
    trigger();

    // The ".txt" name was not used; the file appears as abc.KXI.
    QVERIFY(!QFile::exists(QDir(dir).filePath(QStringLiteral("abc.txt"))));
    const ReaderParamBlock saved = kx9::ReadSettingsFile(QDir(dir).filePath(QStringLiteral("abc.KXI")), true);
    kx9::ParamArea1 want = kx9::DefaultParamArea1();
    want[4] = 0xD4;
    want[8] = 0x1A;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(saved.area1.data()), 40).toHex(' '),
             QByteArray(reinterpret_cast<const char *>(want.data()), 40).toHex(' '));
    QVERIFY(saved.area2 == kx9::DefaultParamArea2());
    QFile f(readOnly);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[KX9SET]\nSETDATA0=1\n"));
    // Only the dialog's two opening reads reached the reader.
    QCOMPARE(receivedSince(from).size(), 2);   // the two reads: a save sends nothing
}

// Export writes the reader's record to the fixed file KX9RWConf.KXI, keeping other sections
// already in it.
void TestConfigE2e::exportToTheFixedFile()
{
    const QString dir = host_->dir.path();
    const QString path = kx9::ExportFilePath(dir);
    QCOMPARE(QFileInfo(path).fileName(), QString("KX9RWConf.KXI"));
    // Another section in the file survives the export.
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is written as CP932 with CRLF line ends, as the export writes it.
        f.write(kx9::EncodeCp932(QStringLiteral("[メモ]\r\n機番=３\r\n")));
    }
    QVERIFY(kx9::ExportReaderSettings(*host_, true, dir));
    ReaderParamBlock got = kx9::ReadSettingsFile(path, true);
    QVERIFY(got.area1 == blockOf(kArea1, kArea2).area1);
    QVERIFY(got.area2 == blockOf(kArea1, kArea2).area2);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    f.close();
    // The existing section stays first and the KX9SET section follows it.
    QVERIFY(written.startsWith(kx9::EncodeCp932(QStringLiteral("[メモ]\r\n機番=３\r\n[KX9SET]\r\nSETDATA0=12\r\n"))));

    // An older reader has no area 2: zeros are written for it.
    QVERIFY(kx9::ExportReaderSettings(*host_, false, dir));
    got = kx9::ReadSettingsFile(path, true);
    QVERIFY(got.area2 == kx9::ParamArea2{});
    const int readsOld = received();
    QVERIFY(!receivedSince(0).isEmpty());

    // A read that fails writes nothing and says why in the log.
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // The simulator's "fault nack" command with this argument makes the next export's area-1 read
    // fail.
    QCOMPARE(sim_->control(QStringLiteral("fault nack 41")), QString("OK"));
    const int line = int(host_->all.size());
    QVERIFY(!kx9::ExportReaderSettings(*host_, true, dir));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    f.close();
    const QString log = host_->linesSince(line).join('\n');
    QVERIFY2(log.contains("ERROR: RxEepromData") && log.contains("KX9RWConf.KXI は書き込みませんでした"), qPrintable(log));
    // Only one request went out: area 2 was not asked for once area 1 failed.
    QCOMPARE(received(), readsOld + 1);   // area 2 was not asked for after the failure
}

// While "&Check" waits for the reader the dialog is disabled: the
// operator's clicks on Load, Save, a second Check or the write would start
// inside the wait. Given back when the read is over.
void TestConfigE2e::checkTakesNoInputWhileItReads()
{
    // A loaded file is needed, else Check shows its message without reading.
    const QString path = host_->dir.filePath(QStringLiteral("reader.KXI"));
    QString why;
    QVERIFY2(kx9::WriteSettingsFile(path, blockOf(kArea1, kArea2), true, &why), qPrintable(why));
    bool inWait = false, dialogEnabled = true, loadEnabled = true, enabledAfter = false;
    driver_->expect(QStringLiteral("TAllSetRom1Dlg")).press(QStringLiteral("BtLoad"));
    driver_->expect(QStringLiteral("OpenDialog1")).chooseFile(path, QStringLiteral("設定ファイル"));
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .again()
        // The reader never answers the check's read: its wait runs its full time.
        .then([&](QWidget *) { QCOMPARE(sim_->control(QStringLiteral("fault drop")), QString("OK")); })
        .press(QStringLiteral("BtCheck1"));
    // Met while the check's wait is still running, as inWait records; the dialog and its Load
    // button must be disabled at that point.
    driver_->expect(QStringLiteral("TAllSetRom1Dlg")).again().then([&](QWidget *dlg) {
        inWait = kx9::ActiveWaits() > 0;
        dialogEnabled = dlg->isEnabled();
        loadEnabled = dlg->findChild<QPushButton *>(QStringLiteral("BtLoad"))->isEnabled();
    });
    // The timed-out read counts as a mismatch.
    driver_->expectMessage(QStringLiteral("NG: 設定値は一致しませんでした")).pressOk();
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .again()
        .then([&](QWidget *dlg) { enabledAfter = dlg->isEnabled(); })
        .pressCancel();
    trigger();
    QVERIFY(inWait);
    QVERIFY(!dialogEnabled);
    QVERIFY(!loadEnabled);
    QVERIFY(enabledAfter);
    QVERIFY(host_->window.isEnabled());
}

// "Load" reads only a regular file of at most 1 MiB: a FIFO would block the
// window in the read (here a writer stands by, so a load that does read it
// gets a record), a larger file is no settings file. A refused file leaves
// the dialog as it was; a file of exactly 1 MiB is read.
void TestConfigE2e::loadRefusesWhatIsNoSettingsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("FIFO") << "fifo" << "通常のファイルではないため、設定ファイルとして読み込めません。";
    QTest::newRow("1 MiB and a byte") << "large" << "ファイルが大きすぎるため（1 MiB まで）、設定ファイルとして読み込めません。";
    QTest::newRow("exactly 1 MiB") << "limit" << QString();
}

// A FIFO or a file padded to the size limit, or one byte past it, is offered to Load.
void TestConfigE2e::loadRefusesWhatIsNoSettingsFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString path = host_->dir.filePath(QStringLiteral("in.KXI"));
    // SETDATA22 is area-1 byte 22, the retry count, so a load that reads the file shows "9".
    const QByteArray text = "[KX9SET]\r\nSETDATA22=9\r\n";
    std::unique_ptr<FifoWriter> writer;
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        writer = std::make_unique<FifoWriter>(path, text);
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(text), text.size());
        // resize() pads with zero bytes after the text, making the file exactly
        // kMaxSettingsFileBytes or one byte more.
        QVERIFY(f.resize(kx9::kMaxSettingsFileBytes + (kind == QLatin1String("large") ? 1 : 0)));
    }

    QString retry, fileName;
    driver_->expect(QStringLiteral("TAllSetRom1Dlg")).press(QStringLiteral("BtLoad"));
    driver_->expect(QStringLiteral("OpenDialog1")).chooseFile(path, QStringLiteral("設定ファイル"));
    if (!message.isEmpty())
        driver_->expectMessage(message).pressOk();
    driver_->expect(QStringLiteral("TAllSetRom1Dlg"))
        .again()
        .then([&](QWidget *dlg) {
            retry = dlg->findChild<QLineEdit *>(QStringLiteral("EdRetry"))->text();
            fileName = dlg->findChild<QLineEdit *>(QStringLiteral("EdFName"))->text();
        })
        .pressCancel();
    trigger();
    // Released after trigger: the destructor unblocks the writer if the load never opened the
    // FIFO.
    writer.reset();
    // Checked here as well as in cleanup, so dialog failures are reported before the field
    // comparisons.
    QVERIFY2(driver_->ok(), qPrintable(driver_->report()));
    if (message.isEmpty()) {
        QCOMPARE(retry, QStringLiteral("9"));
        QCOMPARE(fileName, path);
    } else {
        // A refused file leaves the reader's retry count and no file name.
        QCOMPARE(retry, QStringLiteral("3"));   // the reader's value, as shown before
        QCOMPARE(fileName, QString());
    }
    // The refused load neither read nor replaced the FIFO.
    if (kind == QLatin1String("fifo"))
        QVERIFY(!QFileInfo(path).isFile());   // still the FIFO
}

// Builds the application object and runs every private slot; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestConfigE2e)
#include "test_config_e2e.moc"
