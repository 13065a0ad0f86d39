// Operator scripts run as a user would run them: the real kx9monitor binary,
// offscreen, answering its real dialogs, against kx9sim over loopback TCP (and
// on a pty, for the start-up port scan).
#include "../link/pty_pair.h"
#include "sim_process.h"
#include "loopback.h"
#include "monitor_process.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

using kx9test::MonitorRun;
const auto readText = kx9test::ReadText;

void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace

class TestScriptE2E : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    quint16 port_ = 0;
    SimProcess sim_;

    QString path(const QString &name) const { return dir_.filePath(name); }

    MonitorRun runScript(const QByteArray &script, int timeoutMs = 60000, const QString &ini = QStringLiteral("kx9monitor.ini"),
                         const QStringList &more = {})
    {
        writeText(path("script.txt"), script);
        return kx9test::RunMonitor(QStringLiteral(KX9_MONITOR_PATH),
                                   QStringList{"--ini", path(ini), "--script", path("script.txt")} + more, timeoutMs,
                                   dir_.path());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        port_ = kx9test::FreeLoopbackPort();
        QVERIFY(port_ != 0);
        // The monitor listens (TCP server mode) and the simulated reader connects to it.
        writeText(path("kx9monitor.ini"), QByteArray("[Option]\r\nUseUSB=2\r\nfTCPServer=1\r\nTCPPort=")
                                               + QByteArray::number(port_)
                                               + "\r\nTCPServAddr=127.0.0.1\r\nfUseGrobalIP=1\r\n");
        writeText(path("tags.txt"), "E007000012345601 blocks=64 bs=4\n");
        QVERIFY2(sim_.start({"--connect", QStringLiteral("127.0.0.1:%1").arg(port_), "--tags", path("tags.txt")}),
                 qPrintable(sim_.errorString()));
    }

    void writesAndReadsABlock()
    {
        const MonitorRun run = runScript(
            "# start-up: the LAN connection dialog\n"
            "dialog 接続\n"
            "menu TBtSetCmdMode\n"
            "wait 300\n"
            "menu MnWriteSingleBlock\n"
            "dialog IntEd1=3 EdString=AB ok\n"
            "expect-log \"ISO15693_WriteSingleBlock受信\"\n"
            "menu MnReadSingleBlock\n"
            "dialog IntEd=3 ok\n"
            "expect-log \"data(Hex): 41 42 00 00\"\n"
            "# auto-scan: the reader reports by itself and the grid lists what it read\n"
            "menu TBtSetATRMD\n"
            "wait 1500\n"
            "save-log log.txt\n"
            "save-grid grid.tsv\n"
            "quit\n");
        QVERIFY2(run.finished, qPrintable("the script did not end: " + run.err));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));

        const QStringList log = readText(path("log.txt")).split(u'\n');
        QVERIFY(log.contains(QStringLiteral("ISO15693_WriteSingleBlock受信")));
        QVERIFY(log.contains(QStringLiteral("ISO15693_ReadSingleBlock受信")));
        QVERIFY(log.contains(QStringLiteral("data(Hex): 41 42 00 00 ")));
        // The write went out as a real frame: block 3, the two letters zero-padded to the block size.
        QVERIFY2(readText(path("log.txt")).contains(QStringLiteral("21 03 41 42 00 00")), qPrintable(readText(path("log.txt"))));

        const QStringList grid = readText(path("grid.tsv")).split(u'\n');
        QCOMPARE(grid.value(0), QStringLiteral("No.\tデータ数\t受信データ\tＵＩＤ\t入／出"));
        QVERIFY2(grid.value(1).startsWith(QStringLiteral("1\t")), qPrintable(grid.join(u'|')));
        // The options were saved on the way out, the normal way.
        QVERIFY(readText(path("kx9monitor.ini")).contains(QStringLiteral("[ComDebug]")));
    }

    // The reader's stored parameters (an item the menu profile hides): the reduced dialog is
    // filled and written, and shows the written value when opened again.
    void writesTheParameterRecord()
    {
        const MonitorRun run = runScript("dialog 接続\n"
                                         "menu TBtSetCmdMode\n"
                                         "wait 300\n"
                                         "trigger MnSetEEPROM\n"
                                         "dialog EdRetry=9 BtOK\n"
                                         "trigger MnSetEEPROM\n"
                                         "expect-field EdRetry=9\n"
                                         "dump rom.txt\n"
                                         "dialog cancel\n"
                                         "quit\n");
        QVERIFY2(run.finished, qPrintable("the script did not end: " + run.err));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
        QVERIFY2(readText(path("rom.txt")).contains(QStringLiteral("EdRetry")), qPrintable(readText(path("rom.txt"))));
    }

    // A count dialog stays open while it polls the gate: "保存(&S)" pressed
    // three times appends three lines to the count log, then it is closed.
    void countDialogSavesWhileOpen()
    {
        const quint16 port = kx9test::FreeLoopbackPort();
        const QString log = path("W20LogFile.csv");
        writeText(path("gate.ini"), QStringLiteral("[Option]\r\nUseUSB=2\r\nfTCPServer=1\r\nTCPPort=%1\r\n"
                                                   "TCPServAddr=127.0.0.1\r\nfUseGrobalIP=1\r\nfGateCmd=1\r\nW20LogFile=%2\r\n")
                                        .arg(port)
                                        .arg(log)
                                        .toLocal8Bit());
        SimProcess gate;
        QVERIFY2(gate.start({"--connect", QStringLiteral("127.0.0.1:%1").arg(port), "--gate", "W20"}),
                 qPrintable(gate.errorString()));
        const MonitorRun run = runScript("dialog 接続\n"
                                         "menu TBtSetCmdMode\n"
                                         "wait 300\n"
                                         "menu MnDispCountDlg\n"
                                         "wait 1500\n"
                                         "dialog 保存(&S)\n"
                                         "wait 300\n"
                                         "dialog 保存(&S)\n"
                                         "dialog 保存(&S)\n"
                                         "dialog キャンセル(&C)\n"
                                         "quit\n",
                                         60000, QStringLiteral("gate.ini"));
        QVERIFY2(run.finished, qPrintable("the script did not end: " + run.err));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
        // The header (CP932, checked byte for byte by the gate tests) and three records.
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.last().isEmpty());
        static const QRegularExpression record(QStringLiteral("^\\d{4}/\\d{2}/\\d{2},\\d{2}:\\d{2}:\\d{2}(,\\d+){4}\r$"));
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(record.match(QString::fromLatin1(lines[i])).hasMatch(), lines[i].constData());
    }

    // The start-up LAN dialog as the operator sees it, written control by
    // control before it is confirmed.
    void dumpsTheLanConnectionDialog()
    {
        const MonitorRun run = runScript("dump lan.txt\n"
                                         "expect-field EdTCPPort=" + QByteArray::number(port_) + " RadioGroup1=1\n"
                                         "dialog 接続\n"
                                         "quit\n");
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err + run.out));
        const QStringList lines = readText(path("lan.txt")).split(u'\n', Qt::SkipEmptyParts);
        QStringList names;
        for (const QString &l : lines)
            names << l.section(u'\t', 0, 0);
        QCOMPARE(names, QStringList({"TSetTCPIPDlg", "RadioGroup1", "EdTCPPort", "EdTCPIP1_1", "EdTCPIP1_2", "EdTCPIP1_3",
                                     "EdTCPIP1_4", "EdTCPServPort", "OKBtn", "CancelBtn"}).mid(1));
        QVERIFY(lines.contains("RadioGroup1\tradio-group\t1\tenabled=1\tvisible=1"));
        QVERIFY(lines.contains(QStringLiteral("EdTCPPort\tnumber\t%1\tenabled=1\tvisible=1").arg(port_)));
        // Server mode: the client's address and port cannot be edited.
        QVERIFY2(lines.contains("EdTCPIP1_1\tnumber\t127\tenabled=0\tvisible=1"), qPrintable(lines.join(u'\n')));
        QVERIFY(lines.contains("EdTCPIP1_4\tnumber\t1\tenabled=0\tvisible=1"));
        QVERIFY(lines.filter(QRegularExpression("^EdTCPServPort\tnumber\t\\d+\tenabled=0\tvisible=1$")).size() == 1);
        QVERIFY(lines.contains("OKBtn\tbutton\t接続\tenabled=1\tvisible=1"));
        QVERIFY(lines.contains("CancelBtn\tbutton\tキャンセル\tenabled=1\tvisible=1"));
    }

    // The command runner's continuous run, as an operator drives it: the
    // progress box in front of the modal runner is answered while the run
    // goes on, the runner's own log lines are waited for meanwhile, and
    // Button1 ends the run.
    void commandRunnerRunsUntilItsProgressBoxIsCancelled()
    {
        const int before = int(sim_.receivedFrames().size());
        const MonitorRun run = runScript("dialog 接続\n"
                                         "menu TBtSetCmdMode\n"
                                         "wait 300\n"
                                         "menu N14\n"
                                         "dialog CBCommand=Inventory CBfLoop=1 ok\n"
                                         "expect-log \"command OK\"\n"
                                         "wait 300\n"
                                         "expect-log \"command OK\"\n"
                                         "dump progress.txt\n"
                                         "dialog Button1\n"
                                         "dump runner.txt\n"
                                         "dialog cancel\n"
                                         "quit\n");
        QVERIFY2(run.finished, qPrintable("the script did not end: " + run.err));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));

        const QStringList progress = readText(path("progress.txt")).split(u'\n');
        QVERIFY2(progress.contains(QStringLiteral("Label1\tlabel\tコマンド実行中...\tenabled=1\tvisible=1")),
                 qPrintable(progress.join(u'\n')));
        QVERIFY(progress.contains(QStringLiteral("Button1\tbutton\tCancel\tenabled=1\tvisible=1")));
        // After Button1 the run has ended: the runner shows its count, and its
        // log holds one outcome per request the reader received.
        const QStringList runner = readText(path("runner.txt")).split(u'\n');
        const QStringList count = runner.filter(QRegularExpression(QStringLiteral("^STCount\tlabel\tOK: \\d+  NG: 0\t")));
        QVERIFY2(count.size() == 1, qPrintable(runner.join(u'\n')));
        const int ok = count.first().section(u'\t', 2, 2).section(u' ', 1, 1).toInt();
        QVERIFY(ok >= 2);
        const QString memo = runner.filter(QRegularExpression(QStringLiteral("^Memo1\t"))).value(0);
        QCOMPARE(int(memo.count(QStringLiteral("command OK"))), ok);
        int inventories = 0;
        for (const QByteArray &f : sim_.receivedFrames().mid(before))
            inventories += f.size() > 4 && f.at(2) == 'x' && f.at(4) == 0x01;
        QCOMPARE(inventories, ok);
    }

    // Auto Check at start-up probes two silent ports before the reader's:
    // about 2.4 s a probe at each of three speeds, so its wait box stays up
    // far longer than an answer waits. The script waits behind it while the
    // probes go out, and goes on once the reader is found.
    void startUpScanOfSilentPorts()
    {
        SimProcess reader;
        QVERIFY2(reader.start({"--pty", "--demo"}), qPrintable(reader.errorString()));
        kx9test::PtyPair silent3, silent4;
        QVERIFY(silent3.ok() && silent4.ok());
        writeText(path("scan.ini"), QStringLiteral("[Option]\r\nUseUSB=0\r\nComPort=3\r\nComSpeed=0\r\n"
                                                   "[ComDebug]\r\nfDispTxInfo=1\r\n"
                                                   "[ComPorts]\r\nSystemPorts=0\r\nCOM3=%1\r\nCOM4=%2\r\nCOM5=%3\r\n")
                                        .arg(silent3.path(), silent4.path(), reader.ptyPath())
                                        .toLocal8Bit());
        const MonitorRun run = runScript("dialog CBAutoCheck=1 ok\n"
                                         "expect-log \"Find KX9 R/W\"\n"
                                         "expect-log PORT:5\n"
                                         "quit\n",
                                         120000, QStringLiteral("scan.ini"));
        QVERIFY2(run.finished, qPrintable("the script did not end: " + run.err));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
    }

    // A failed expect line fails its check and the script goes on with the
    // next one; a skip names its reason; the summary counts all three.
    void checksReportEachVerdictAndGoOn()
    {
        const MonitorRun run = runScript("dialog 接続\n"
                                         "menu TBtSetCmdMode\n"
                                         "wait 300\n"
                                         "check rom \"a ROM version reply\"\n"
                                         "menu MnGetRomVer\n"
                                         "expect-log \"ROMバージョン取得\"\n"
                                         "check never \"a line that never comes\"\n"
                                         "expect-log \"no such line\" 300\n"
                                         "expect-log \"ROMバージョン取得\" 300\n"
                                         "check again \"a second ROM version reply\"\n"
                                         "skip-if-log \"ROMバージョン取得\" \"seen before this check only\" 300\n"
                                         "menu MnGetRomVer\n"
                                         "skip-if-log \"ROMバージョン取得\" \"answered again\"\n"
                                         "expect-log \"no such line either\" 300\n"
                                         "end-check\n"
                                         "quit\n");
        QVERIFY2(run.finished, qPrintable("the script hung: " + run.err));
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts).filter(QRegularExpression("^(PASS|FAIL|SKIP|checks:)"));
        QCOMPARE(lines, (QStringList{
                            "PASS rom: a ROM version reply",
                            "FAIL never: expected a line that never comes (line 8: log line \"no such line\" did not appear within 300 ms)",
                            "SKIP again: answered again",
                            "checks: 1 passed, 1 failed, 1 skipped",
                        }));
    }

    // The same work in either language: items and controls by objectName,
    // buttons also by the caption shown in the language of the run (Qt's
    // own buttons follow it too), log lines as shown.
    void scriptsInEitherLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QByteArray>("script");
        const QByteArray readBack = "menu TBtSetCmdMode\n"
                                    "wait 300\n"
                                    "menu MnWriteSingleBlock\n"
                                    "dialog IntEd1=5 EdString=CD ok\n"
                                    "menu MnReadSingleBlock\n"
                                    "dialog IntEd=5 ok\n"
                                    "expect-log \"data(Hex): 43 44 00 00\"\n";
        QTest::newRow("ja, by caption") << "ja" << "dialog 接続\n" + readBack + "menu MnSaveFile\ndialog キャンセル\nquit\n";
        QTest::newRow("en, by caption") << "en" << "dialog OKBtn\n" + readBack + "menu MnSaveFile\ndialog Cancel\nquit\n";
        // After the English texts are in: the program's own button by its English caption.
        QTest::newRow("en, the program's caption") << "en" << "dialog Connect\n" + readBack + "quit\n";
        QTest::newRow("en, by name and ok/cancel") << "en" << "dialog ok\n" + readBack
                                                              + "menu MnReadSingleBlock\ndialog cancel\nquit\n";
    }
    void scriptsInEitherLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QByteArray, script);
        const MonitorRun run = runScript(script, 60000, QStringLiteral("kx9monitor.ini"), {"--lang", lang});
        QVERIFY2(run.finished, qPrintable("the script did not end: " + run.err));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
    }

    // Which language a run shows: the option file's choice, --lang over it,
    // and a value the program does not know (Japanese, said once in the log).
    void languageOfTheRun_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::newRow("file en") << QByteArray("Language=en\r\n") << QStringList{} << QByteArray("dialog Connect\nquit\n") << 0
                                 << QString();
        QTest::newRow("--lang ja over file en") << QByteArray("Language=en\r\n") << QStringList{"--lang", "ja"}
                                                << QByteArray("dialog 接続\nquit\n") << 0 << QString();
        QTest::newRow("--lang en over file ja") << QByteArray("Language=ja\r\n") << QStringList{"--lang", "en"}
                                                << QByteArray("dialog Connect\nquit\n") << 0 << QString();
        QTest::newRow("file fr")
            << QByteArray("Language=fr\r\n") << QStringList{}
            << QByteArray("dialog 接続\nexpect-log \"[Option] Language=fr は使えません（ja または en）。日本語で表示します。\"\nquit\n")
            << 0 << QString();
        QTest::newRow("--lang fr") << QByteArray() << QStringList{"--lang", "fr"} << QByteArray("quit\n") << 2
                                   << QStringLiteral("--lang takes ja or en, not 'fr'");
    }
    void languageOfTheRun()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, flags);
        QFETCH(QByteArray, script);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        writeText(path("language.ini"), QByteArray("[Option]\r\nUseUSB=2\r\nfTCPServer=1\r\nTCPPort=")
                                             + QByteArray::number(port_)
                                             + "\r\nTCPServAddr=127.0.0.1\r\nfUseGrobalIP=1\r\n" + language);
        const MonitorRun run = runScript(script, 40000, QStringLiteral("language.ini"), flags);
        QVERIFY2(run.finished, qPrintable("the script did not end: " + run.err));
        QVERIFY2(run.exitCode == exitCode, qPrintable(run.err + run.out));
        if (!error.isEmpty())
            QVERIFY2(run.err.contains(error), qPrintable(run.err));
        // The run's choice is not stored: the file keeps what it said.
        QFile after(path("language.ini"));
        QVERIFY(after.open(QIODevice::ReadOnly));
        const QByteArray text = after.readAll();
        QVERIFY2(language.isEmpty() ? !text.contains("Language=") : text.contains(language), text.constData());
    }

    void failingScripts_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::newRow("expected line never comes")
            << QByteArray("dialog 接続\nwait 100\nexpect-log \"no such line\" 500\nquit\n") << 1
            << QStringLiteral("line 3: log line \"no such line\" did not appear within 500 ms");
        QTest::newRow("dialog with no answer")
            << QByteArray("dialog 接続\nmenu TBtSetCmdMode\nwait 300\nmenu MnReadSingleBlock\nquit\n") << 1
            << QStringLiteral("line 4: a dialog opened with no answer for it: kx9::TInputIntDlg");
        QTest::newRow("disabled item")
            << QByteArray("dialog 接続\nmenu MnReadSingleBlock\ndialog IntEd=1 ok\n") << 1
            << QStringLiteral("line 2: menu item MnReadSingleBlock is disabled");
        QTest::newRow("answer that no dialog takes")
            << QByteArray("dialog 接続\nmenu TBtSetCmdMode\nmessage\n") << 1
            << QStringLiteral("line 3: no dialog opened for this message answer within 10 s");
        // A start-up dialog left unanswered fails the line that needs the window, or the end.
        QTest::newRow("quit with the start-up dialog unanswered")
            << QByteArray("quit\n") << 1 << QStringLiteral("line 1: a dialog opened with no answer for it: kx9::TSetTCPIPDlg");
        QTest::newRow("menu with the start-up dialog unanswered")
            << QByteArray("wait 100\nmenu MnReadSingleBlock\nquit\n") << 1
            << QStringLiteral("line 2: a dialog opened with no answer for it: kx9::TSetTCPIPDlg");
        QTest::newRow("end with the start-up dialog unanswered")
            << QByteArray("wait 100\n") << 1 << QStringLiteral("line 1: a dialog opened with no answer for it: kx9::TSetTCPIPDlg");
        // The data connection moved to a port where nothing accepts: the wait
        // box retries and logs the same error line again and again, which is
        // no progress.
        QTest::newRow("wait box that only repeats itself")
            << QByteArray("dialog 接続\nmenu TBtSetCmdMode\nwait 300\nmenu MnSetTCPIP1\ndialog RadioGroup1=0 EdTCPIP1_1=127 EdTCPIP1_2=0 EdTCPIP1_3=0 "
                          "EdTCPIP1_4=1 EdTCPServPort=")
                   + QByteArray::number(kx9test::FreeLoopbackPort()) + " OKBtn\nquit\n"
            << 1 << QStringLiteral("line 5: kx9::WaitBox");
        QTest::newRow("parse error") << QByteArray("dialog 接続\nfly away\n") << 2
                                     << QStringLiteral("line 2: unknown command \"fly\"");
    }
    void failingScripts()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        const MonitorRun run = runScript(script, 40000);
        QVERIFY2(run.finished, qPrintable("the script hung: " + run.err));
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestScriptE2E)
#include "test_script_e2e.moc"
