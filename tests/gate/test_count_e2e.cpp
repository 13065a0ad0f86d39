// The people-count dialogs end to end against kx9sim's gate: polling, the
// "オート" mode with the gate's pushed reports, reports nobody shows, and the
// count logs on disk.
#include "gate_e2e.h"
#include "read_only_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

using gate_e2e::GateMonitor;

namespace {

// The exact bytes a W20 count log must hold right after the count dialog creates it: one header
// line ending in CRLF. Tests compare files against it byte for byte, so a change to the header
// text or its encoding breaks them.
const QByteArray kW20Header = QByteArray::fromHex(
    "93FA95742C8E9E8D8F2C906C909482502C83418389815B838082502C906C909482512C83418389815B83808251") + "\r\n";
// The W30 counterpart of kW20Header. The W30 test expects it both in the file made when
// TGateCount2Dlg opens and at the start of the file recreated on save.
const QByteArray kW30Header = QByteArray::fromHex(
    "93FA95742C8E9E8D8F2C906C90948250816993FC816A2C83418389815B83808250816993FC816A2C906C9094825081698F6F816A2C"
    "83418389815B8380825081698F6F816A2C906C90948251816993FC816A2C83418389815B83808251816993FC816A2C906C90948251"
    "81698F6F816A2C83418389815B8380825181698F6F816A2C906C90948252816993FC816A2C83418389815B83808252816993FC816A"
    "2C906C9094825281698F6F816A2C83418389815B8380825281698F6F816A") + "\r\n";
// Poll frames in the form pollsSince produces: upper-case hex with no separators. A test compares
// polls.count(kPoll...) with polls.size(), so it fails if any other frame was received while the
// dialog was open.
const QString kPollW20 = QStringLiteral("020147010703550D");
const QString kPollW30 = QStringLiteral("020147010B03590D");

// A file that cannot be opened reads as "<missing>" rather than as empty bytes.
// logPathFromAnOldOptionFile compares against this marker to show that no file was written beside
// the program.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Finds a QLabel by object name. If there is none, it returns "<no NAME>", so a comparison fails
// and shows which label was absent instead of dereferencing null.
QString field(QWidget *dlg, const char *name)
{
    auto *l = dlg->findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Waits (running the dialog's polls and reports) until every field shows its value.
bool waitFields(QWidget *dlg, const QList<std::pair<const char *, QString>> &want, int ms = 4000)
{
    // qWaitFor keeps processing events between checks, so the dialog's poll timer and the gate's
    // pushed reports run while this waits. The result is false if any field still differs after
    // ms, which defaults to 4000.
    return QTest::qWaitFor([&] {
        for (const auto &[name, value] : want)
            if (field(dlg, name) != value)
                return false;
        return true;
    }, ms);
}

// The index is the position in the order findChildren returns the radio buttons under RadioGroup1.
// The tests use 1 for "オート" and 0 for "マニュアル".
void chooseMode(QWidget *dlg, int index)
{
    auto *group = dlg->findChild<QWidget *>(QStringLiteral("RadioGroup1"));
    QTest::mouseClick(group->findChildren<QRadioButton *>().at(index), Qt::LeftButton);
}

// Each log line ends in "\r\n", so splitting on '\n' leaves an empty last part, and the
// second-to-last part is the last record, with its '\r' still on it. For example, "H\r\nR\r\n"
// gives ["H\r", "R\r", ""] and returns "R\r". A file with no newline gives an empty string.
QString lastLine(const QByteArray &file)
{
    const QList<QByteArray> lines = file.split('\n');
    return lines.size() >= 2 ? QString::fromLatin1(lines[lines.size() - 2]) : QString();
}

// A record line: date, time, then the values.
bool isRecord(const QString &line, const QString &values)
{
    // The pattern requires a four-digit year, slash-separated date, a time with seconds, and the
    // trailing '\r' that lastLine keeps. Only the text after the second comma is compared with
    // values, so the dialog's clock never affects a test.
    static const QRegularExpression rx(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d,\\d\\d:\\d\\d:\\d\\d,(.*)\r$"));
    const auto m = rx.match(line);
    return m.hasMatch() && m.captured(1) == values;
}

} // namespace

// All tests share one GateMonitor created in initTestCase. Before each test, init resets the gate
// and points both count-log options into a fresh temporary folder.
class TestCountE2e : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pollShowsTheCountsAndSaveAppendsThem();
    void saveBeforeAnyPollAppendsZeros();
    void autoStopsPollingWhilePushedReportsUpdate();
    void passingTrafficShowsInThePolls();
    void reportsNoDialogTakesGoToTheLog();
    void w30LogDeletedWhileOpenIsRecreatedOnSave();
    void logInReadOnlyFolder();
    void logPathFromAnOldOptionFile_data();
    void logPathFromAnOldOptionFile();

private:
    // Passes only when the driver has recorded no failures since init took its snapshot and no
    // queued expectation is left unanswered. A dialog that never opened therefore fails the test
    // too.
    bool driverOk() const { return m_->driver.failures().size() == failuresBefore_ && m_->driver.pendingAnswers() == 0; }
    QString driverReport() const { return m_->driver.report() + QStringLiteral("\nlog:\n") + m_->log().join(u'\n'); }
    // Turns each frame received after the counter value `from` into upper-case hex, so it can be
    // compared with kPollW20 or kPollW30.
    QStringList pollsSince(int from) const
    {
        QStringList out;
        for (const QByteArray &f : m_->receivedSince(from))
            out << QString::fromLatin1(f.toHex().toUpper());
        return out;
    }

    std::unique_ptr<GateMonitor> m_;
    std::unique_ptr<QTemporaryDir> dir_;
    // The driver's failure list keeps growing across tests on the shared monitor. driverOk counts
    // only the failures added after this snapshot.
    qsizetype failuresBefore_ = 0;
};

void TestCountE2e::initTestCase()
{
    m_ = std::make_unique<GateMonitor>();
    QVERIFY2(m_->ok, qPrintable(m_->error));
}

void TestCountE2e::init()
{
    // false here; the W30 test calls freshGate(true) itself before opening TGateCount2Dlg.
    QVERIFY(m_->freshGate(false));
    // Replacing the pointer deletes the previous test's folder, so log files never carry over from
    // one test to the next.
    dir_ = std::make_unique<QTemporaryDir>();
    m_->options().W20LogFile = dir_->filePath("W20LogFile.csv");
    m_->options().W30LogFile = dir_->filePath("W30LogFile.csv");
    // Clearing the log means later log().contains checks can only match lines from this test.
    m_->clearLog();
    failuresBefore_ = m_->driver.failures().size();
}

void TestCountE2e::cleanupTestCase() { m_.reset(); }

void TestCountE2e::pollShowsTheCountsAndSaveAppendsThem()
{
    // The gate's counters make the poll reply 05 00 00 00 0A 00 00 00 01 00 02 00.
    QCOMPARE(m_->sim.control("gate pass 1 5 1"), QString("OK"));
    QCOMPARE(m_->sim.control("gate pass 2 10 2"), QString("OK"));
    const QString path = m_->options().W20LogFile;
    const int before = m_->received();
    // Expectations are queued before the menu item is triggered. The first handles the dialog as
    // it opens, and "OKBtn" saves. The again() expectation then inspects the saved file while the
    // same dialog is still open, and "CancelBtn" closes it.
    m_->driver.expect("TGateCountDlg")
        .then([&](QWidget *dlg) {
            // Opening the dialog made the log with exactly its header line.
            QCOMPARE(readAll(path), kW20Header);
            QVERIFY2(waitFields(dlg, {{"EdPeople1", "5"}, {"EdAlarm1", "1"}, {"EdPeople2", "10"}, {"EdAlarm2", "2"}}),
                     qPrintable(driverReport()));
        })
        .press("OKBtn");
    m_->driver.expect("TGateCountDlg").again().then([&](QWidget *) {
        const QByteArray file = readAll(path);
        QVERIFY(file.startsWith(kW20Header));
        // Two CRLFs mean the header plus exactly one record from the single save.
        QCOMPARE(file.count("\r\n"), 2);
        QVERIFY2(isRecord(lastLine(file), "5,1,10,2"), file.constData());
    }).press("CancelBtn");
    m_->item("MnDispCountDlg")->trigger();
    QVERIFY2(driverOk(), qPrintable(driverReport()));
    const QStringList polls = pollsSince(before);
    QVERIFY(!polls.isEmpty());
    QCOMPARE(polls.count(kPollW20), polls.size());
    QVERIFY(m_->log().contains("RX:02 01 30 0D 07 05 00 00 00 0A 00 00 00 01 00 02 00 03 5C 0D "));
    // Closed: no more polls.
    const int after = m_->received();
    // With the dialog closed, 1.5 s with no new received frames shows that polling stopped with
    // it.
    QTest::qWait(1500);
    QCOMPARE(m_->received(), after);
}

void TestCountE2e::saveBeforeAnyPollAppendsZeros()
{
    QCOMPARE(m_->sim.control("gate pass 1 5 1"), QString("OK"));
    // Every poll fails, so nothing was ever read; polling goes on regardless.
    QCOMPARE(m_->sim.control("fault nack 44 100"), QString("OK"));
    const QString path = m_->options().W20LogFile;
    const int before = m_->received();
    m_->driver.expect("TGateCountDlg")
        .then([&](QWidget *) {
            // Waiting for at least two frames ensures the dialog has polled, and failed, more than
            // once before the save.
            QVERIFY(QTest::qWaitFor([&] { return m_->received() >= before + 2; }, 4000));
        })
        .press("OKBtn");
    m_->driver.expect("TGateCountDlg").again().then([&](QWidget *dlg) {
        QCOMPARE(field(dlg, "EdPeople1"), QString("0"));
        const QByteArray file = readAll(path);
        QCOMPARE(file.count("\r\n"), 2);
        // Nothing was ever read, so the save writes zeros for both people and alarm counts.
        QVERIFY2(isRecord(lastLine(file), "0,0,0,0"), file.constData());
    }).press("CancelBtn");
    m_->item("MnDispCountDlg")->trigger();
    QVERIFY2(driverOk(), qPrintable(driverReport()));
    QVERIFY(m_->log().contains("NACK 受信"));
}

void TestCountE2e::autoStopsPollingWhilePushedReportsUpdate()
{
    // Counting-mode word 2: report at every interruption.
    QVERIFY(m_->comm().GateWmcountmodeCmd(0x0033, 0x0001, 0x00FF));
    m_->driver.expect("TGateCountDlg")
        .then([&](QWidget *dlg) {
            // Waits for the first poll reply to be logged before switching modes, so the manual
            // poll is known to be running.
            QVERIFY(QTest::qWaitFor([&] { return m_->log().contains("GateRmcountvaluCmd: "); }, 3000));
            chooseMode(dlg, 1);    // "オート"
            // A poll already sent can still be answered. Only frames after this pause count toward
            // the 2.5 s quiet check.
            QTest::qWait(300);     // a poll under way finishes
            const int quiet = m_->received();
            QTest::qWait(2500);
            QCOMPARE(pollsSince(quiet), QStringList());
            // The gate's own reports still show.
            QCOMPARE(m_->sim.control("gate pass 1 3 1"), QString("OK"));
            QVERIFY(waitFields(dlg, {{"EdPeople1", "3"}, {"EdAlarm1", "1"}}));
            QCOMPARE(m_->sim.control("gate pass 2 4"), QString("OK"));
            QVERIFY(waitFields(dlg, {{"EdPeople1", "3"}, {"EdPeople2", "4"}}));
            QCOMPARE(pollsSince(quiet), QStringList());
            // A report of 11 count bytes is too short: nothing changes, nothing is logged.
            m_->clearLog();
            // The count part here is 11 bytes, which the comment above calls too short. The dialog
            // must ignore it and log nothing beyond the raw line.
            QCOMPARE(m_->sim.control("report G 806300000063000000630063"), QString("OK"));
            QTest::qWait(500);
            QCOMPARE(field(dlg, "EdPeople1"), QString("3"));
            // Exactly one log line, the received "RX:" frame, shows the short report produced no
            // parse output.
            QVERIFY2(m_->log().size() == 1 && m_->log()[0].startsWith("RX:"), qPrintable(m_->log().join('\n')));
            // "マニュアル" polls again.
            const int manual = m_->received();
            chooseMode(dlg, 0);
            QVERIFY(QTest::qWaitFor([&] { return pollsSince(manual).contains(kPollW20); }, 3000));
        })
        .press("CancelBtn");
    m_->item("MnDispCountDlg")->trigger();
    QVERIFY2(driverOk(), qPrintable(driverReport()));
}

// The demo gate's people walking through on their own (here one every 150 ms):
// the open dialog's polls show the counts rising, and "OK" saves them.
void TestCountE2e::passingTrafficShowsInThePolls()
{
    QCOMPARE(m_->sim.control("gate traffic on 150"), QString("OK traffic=150"));
    // The guard stops the simulated traffic even when a QVERIFY inside the dialog returns early.
    // The explicit stop at the end also checks the reply.
    const auto quiet = qScopeGuard([&] { m_->sim.control("gate traffic off"); });
    const QString path = m_->options().W20LogFile;
    auto people = [](QWidget *dlg, const char *name) { return field(dlg, name).toInt(); };
    m_->driver.expect("TGateCountDlg")
        .then([&](QWidget *dlg) {
            QVERIFY2(QTest::qWaitFor([&] { return people(dlg, "EdPeople1") > 0 && people(dlg, "EdPeople2") > 0; }, 8000),
                     qPrintable(driverReport()));
            const int seen = people(dlg, "EdPeople1");
            // A count seen rising after an earlier nonzero value proves repeated polls, not just a
            // single read.
            QVERIFY2(QTest::qWaitFor([&] { return people(dlg, "EdPeople1") > seen; }, 8000), qPrintable(driverReport()));
            // Every fifth walker carries an armed tag.
            QVERIFY2(QTest::qWaitFor([&] { return people(dlg, "EdAlarm1") + people(dlg, "EdAlarm2") > 0; }, 8000),
                     qPrintable(driverReport()));
        })
        .press("OKBtn");
    m_->driver.expect("TGateCountDlg").again().press("CancelBtn");
    m_->item("MnDispCountDlg")->trigger();
    QVERIFY2(driverOk(), qPrintable(driverReport()));
    const QByteArray file = readAll(path);
    QCOMPARE(file.count("\r\n"), 2);
    // mid(2) drops the date and time, and trimmed removes the '\r'. The values are then people 1,
    // alarms 1, people 2, alarms 2, in the same order as "5,1,10,2" in the first test.
    const QStringList values = lastLine(file).trimmed().split(u',').mid(2);
    QCOMPARE(values.size(), 4);
    QVERIFY2(values[0].toInt() > 0 && values[2].toInt() > 0, file.constData());
    QCOMPARE(m_->sim.control("gate traffic off"), QString("OK traffic=off"));
}

void TestCountE2e::reportsNoDialogTakesGoToTheLog()
{
    // No count dialog open: the bytes up to the first zero, as text.
    QCOMPARE(m_->sim.control("report G 80414243440000000000000000"), QString("OK"));
    // With no count dialog open, the report's bytes up to the first zero appear in the log as
    // text.
    QVERIFY2(QTest::qWaitFor([&] { return m_->log().contains("ABCD"); }, 3000), qPrintable(m_->log().join('\n')));
    // A W30 report while only the W20 dialog is open goes to the log as well.
    m_->clearLog();
    m_->driver.expect("TGateCountDlg")
        .then([&](QWidget *dlg) {
            // The report is a leading byte, the hex of the text, and 52 '0' characters of padding.
            // It is not a W20 report, so the open W20 dialog must leave its fields at 0 and the
            // text goes to the log.
            QCOMPARE(m_->sim.control(QStringLiteral("report G 81") + QString::fromLatin1(QByteArray("W30 report").toHex()) +
                                     QString(52, u'0')),
                     QString("OK"));
            QVERIFY(QTest::qWaitFor([&] { return m_->log().contains("W30 report"); }, 3000));
            QCOMPARE(field(dlg, "EdPeople1"), QString("0"));
        })
        .press("CancelBtn");
    m_->item("MnDispCountDlg")->trigger();
    QVERIFY2(driverOk(), qPrintable(driverReport()));
}

void TestCountE2e::w30LogDeletedWhileOpenIsRecreatedOnSave()
{
    QVERIFY(m_->freshGate(true));
    QCOMPARE(m_->sim.control("gate pass 6 7 2"), QString("OK"));
    const QString path = m_->options().W30LogFile;
    const int before = m_->received();
    m_->driver.expect("TGateCount2Dlg")
        .then([&](QWidget *dlg) {
            QCOMPARE(readAll(path), kW30Header);
            // Deleting the log while the dialog is open checks that saving recreates it with its
            // header instead of writing a bare record.
            QVERIFY(QFile::remove(path));
            QVERIFY(waitFields(dlg, {{"EdPeople6", "7"}, {"EdAlarm6", "2"}}));
        })
        .press("OKBtn");
    m_->driver.expect("TGateCount2Dlg").again().then([&](QWidget *) {
        const QByteArray file = readAll(path);
        QVERIFY(file.startsWith(kW30Header));
        QCOMPARE(file.count("\r\n"), 2);
        // Twelve values for the W30. Only the last pair is nonzero, from "gate pass 6 7 2".
        QVERIFY2(isRecord(lastLine(file), "0,0,0,0,0,0,0,0,0,0,7,2"), file.constData());
    }).press("CancelBtn");
    m_->item("MnW30GCount")->trigger();
    QVERIFY2(driverOk(), qPrintable(driverReport()));
    const QStringList polls = pollsSince(before);
    QVERIFY(!polls.isEmpty());
    QCOMPARE(polls.count(kPollW30), polls.size());
}

void TestCountE2e::logInReadOnlyFolder()
{
    kx9test::ReadOnlyFolder folder(dir_->filePath("ro"));
    QVERIFY2(folder.holds(), "the folder could not be made read-only");
    m_->options().W20LogFile = folder.filePath("W20LogFile.csv");
    QCOMPARE(m_->sim.control("gate pass 1 2"), QString("OK"));
    // The message is expected twice: once when opening fails to create the log, and again when
    // "OKBtn" tries to save.
    m_->driver.expectMessage("ログファイルが作成できません").pressStandard(QDialogButtonBox::Ok);
    m_->driver.expect("TGateCountDlg")
        .then([&](QWidget *dlg) { QVERIFY(waitFields(dlg, {{"EdPeople1", "2"}})); })
        .press("OKBtn");
    m_->driver.expectMessage("ログファイルが作成できません").pressStandard(QDialogButtonBox::Ok);
    m_->driver.expect("TGateCountDlg").again().then([&](QWidget *dlg) {
        // Still polling and showing.
        QVERIFY(dlg->isVisible());
        QCOMPARE(m_->sim.control("gate pass 1 3"), QString("OK"));
        // The gate's counter adds up: 2 from before plus 3 now shows 5. This proves polling
        // continued after both failed writes.
        QVERIFY(waitFields(dlg, {{"EdPeople1", "5"}}));
    }).press("CancelBtn");
    m_->item("MnDispCountDlg")->trigger();
    QVERIFY2(driverOk(), qPrintable(driverReport()));
    QVERIFY(!QFile::exists(m_->options().W20LogFile));
}

// The option file names the log: a bare name is the file beside the
// program, as the default one is; a Windows path brought from an old option
// file is named in a message at opening and at "保存(&S)", and no file
// with that text as its name appears.
void TestCountE2e::logPathFromAnOldOptionFile_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("windows");
    // The process id keeps the bare name unique, since this file lands beside the test program
    // rather than in the temporary folder.
    QTest::newRow("bare name") << QStringLiteral("count-e2e-%1.csv").arg(QCoreApplication::applicationPid()) << false;
    QTest::newRow("Windows path") << QStringLiteral("C:\\data\\count.csv") << true;
}

void TestCountE2e::logPathFromAnOldOptionFile()
{
    QFETCH(QString, option);
    QFETCH(bool, windows);
    // The expected place for a bare name is the program's own folder, not the working directory.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(option);
    QFile::remove(beside);
    // Started from another folder than its own, as from a desktop shortcut.
    const QString startedIn = QDir::currentPath();
    // The scope guard below restores the original working directory even if a check fails partway.
    QVERIFY(QDir::setCurrent(dir_->path()));
    const auto back = qScopeGuard([&startedIn] { QDir::setCurrent(startedIn); });
    const QString inCwd = QDir::current().filePath(option);
    m_->options().W20LogFile = option;
    QCOMPARE(m_->sim.control("gate pass 1 4 1"), QString("OK"));
    if (windows)
        m_->driver.expectMessage(option).pressStandard(QDialogButtonBox::Ok);
    m_->driver.expect("TGateCountDlg")
        .then([&](QWidget *dlg) { QVERIFY(waitFields(dlg, {{"EdPeople1", "4"}, {"EdAlarm1", "1"}})); })
        .press("OKBtn");
    if (windows)
        m_->driver.expectMessage(option).pressStandard(QDialogButtonBox::Ok);
    m_->driver.expect("TGateCountDlg").again().press("CancelBtn");
    m_->item("MnDispCountDlg")->trigger();
    QVERIFY2(driverOk(), qPrintable(driverReport()));
    const QByteArray written = readAll(beside);
    QFile::remove(beside);
    // For both rows, nothing may be created under the option's text in the working directory.
    QVERIFY(!QFile::exists(inCwd));
    if (windows) {
        // For a Windows path, no file appears beside the program either. The path is only named in
        // the two messages.
        QCOMPARE(written, QByteArray("<missing>"));
    } else {
        QVERIFY(written.startsWith(kW20Header));
        QVERIFY2(isRecord(lastLine(written), "4,1,0,0"), written.constData());
    }
    // Resolving the path for writing must leave the stored option text unchanged.
    QCOMPARE(m_->options().W20LogFile, option);   // the option itself is left as it was
}

QTEST_MAIN(TestCountE2e)
#include "test_count_e2e.moc"
