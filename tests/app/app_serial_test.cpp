// Connection setup on a serial link, with the real main window offscreen and
// its real dialogs answered by the dialog driver, against kx9sim on a
// pseudo-terminal (and silent ptys of our own where no reader answers).
#include "app/serial_setup.h"
#include "commands/ttcomxdlg.h"
#include "link/ini_file.h"
#include "link/options.h"
#include "link/serial_ports.h"
#include "monitor_host.h"
#include "net/lan_speed.h"
#include "wire_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using kx9::TKX9AppForm;
using kx9test::DialogDriver;

namespace {

const QString kOpenFailure = QStringLiteral("がオープン出来ません!!\n\n  ポートを及びパラメータ設定を再確認してください。");

// A pty whose far end nobody answers on: what the monitor sends is kept.
class SilentPort {
public:
    SilentPort()
    {
        char name[128] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) == 0) {
            path_ = QString::fromLocal8Bit(name);
            ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        }
    }
    ~SilentPort()
    {
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }
    QString path() const { return path_; }
    QByteArray received()
    {
        char buf[4096];
        ssize_t n;
        while ((n = ::read(master_, buf, sizeof buf)) > 0)
            got_.append(buf, int(n));
        return got_;
    }

private:
    int master_ = -1, slave_ = -1;
    QString path_;
    QByteArray got_;
};

struct SerialRig : kx9test::WindowHost {
    // Only the mapped ports are listed, so no test touches the machine's own serial ports.
    void create(int comPort, const QMap<int, QString> &ports, const QByteArray &more = {})
    {
        QByteArray text = "[Option]\r\nUseUSB=0\r\nComPort=" + QByteArray::number(comPort) + "\r\nComSpeed=0\r\n" + more
            + "[ComPorts]\r\nSystemPorts=0\r\n";
        for (auto it = ports.begin(); it != ports.end(); ++it)
            text += "COM" + QByteArray::number(it.key()) + "=" + it.value().toLocal8Bit() + "\r\n";
        QVERIFY(writeOptions(text));
        createWindow();
    }
    bool run(int ms = 30000) { return startUp(ms) == TKX9AppForm::StartState::Running; }
    // The pane's text as shown, line by line.
    QStringList log() const
    {
        return window->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText().split(u'\n');
    }
    QComboBox *combo(const char *name) const { return window->findChild<QComboBox *>(QLatin1String(name)); }
    // What the option file holds once the window has closed (and saved it).
    int savedOption(const char *key)
    {
        window->close();
        kx9::IniFile ini;
        return ini.load(this->ini) ? ini.readInteger(QStringLiteral("Option"), QLatin1String(key), -1) : -1;
    }
    ~SerialRig()
    {
        if (window)
            window->close();
    }
};

// The ROM version query as it goes on the wire from reader ID 0.
const QByteArray kRomQuery = QByteArray::fromHex("02004F029000");

// The width a closed combo box gives its text (the box less frame and arrow).
// Empty when the panel's port box shows `expected` whole (its text area as
// wide as the text), else what is wrong: the box must not cut
// "COM5 (/dev/pts/0)" to "COM5 (/dev/pts".
QString portBoxProblem(QComboBox *box, const QString &expected)
{
    if (box->currentText() != expected)
        return QStringLiteral("the box shows \"%1\", not \"%2\"").arg(box->currentText(), expected);
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.currentText = box->currentText();
    const int room = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
    const int needed = QFontMetrics(box->font()).horizontalAdvance(expected);
    return room >= needed ? QString() : QStringLiteral("%1 px for the text, %2 px needed").arg(room).arg(needed);
}

int countOf(const QByteArray &hay, const QByteArray &needle)
{
    int n = 0;
    for (int i = hay.indexOf(needle); i >= 0; i = hay.indexOf(needle, i + 1))
        ++n;
    return n;
}

} // namespace

class AppSerialTest : public QObject {
    Q_OBJECT
private slots:
    void speedCodesAndModeFlags()
    {
        QCOMPARE(kx9::ComSpeedCodeOfListIndex(0), 1);   // "9600bps"
        QCOMPARE(kx9::ComSpeedCodeOfListIndex(1), 0);   // "19.2kbps"
        QCOMPARE(kx9::ComSpeedCodeOfListIndex(2), 2);
        QCOMPARE(kx9::ComSpeedBitsPerSecond(1), 9600);
        QCOMPARE(kx9::ComSpeedBitsPerSecond(7), 19200);
        QCOMPARE(kx9::ComSpeedCodeOfBps(57600), 2);
        QCOMPARE(int(kx9::ModeFlagsForSpeed(0x80, 9600)), 0x40);
        QCOMPARE(int(kx9::ModeFlagsForSpeed(0xC0, 19200)), 0x00);
        QCOMPARE(int(kx9::ModeFlagsForSpeed(0x18, 38400)), 0x98);
    }

    void openDialogPreselects_data()
    {
        QTest::addColumn<int>("comPort");
        QTest::addColumn<int>("row");
        QTest::newRow("COM1 is not COM10") << 1 << 0;
        QTest::newRow("COM3") << 3 << 2;
        QTest::newRow("missing port: first entry") << 7 << 0;
    }
    void openDialogPreselects()
    {
        QFETCH(int, comPort);
        QFETCH(int, row);
        kx9::TOpenCom1Dlg dlg;
        dlg.Show({{1, "/dev/ttyS0", "COM1", false}, {10, "/dev/ttyACM1", "COM10", false}, {3, "/dev/ttyS2", "COM3", false}},
                 comPort, 1);
        QCOMPARE(dlg.selectedRow(), row);
        QCOMPARE(dlg.STComPort->text(), dlg.LBComPort->item(row)->text());
        QCOMPARE(dlg.speedCode(), 1);
    }

    // Open without Auto Check: one probe on the configured port, then the
    // reader answers commands; the panel shows the port and speed.
    void startUpOpensTheConfiguredPort()
    {
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo"}), qPrintable(sim.errorString()));
        SerialRig rig;
        rig.create(5, {{5, sim.ptyPath()}});
        rig.driver.expect(QStringLiteral("TOpenCom1Dlg"))
            .expectShown(QStringLiteral("STComPort"), QStringLiteral("COM5 (%1)").arg(sim.ptyPath()))
            .expectShown(QStringLiteral("RGComSpeed"), QStringLiteral("1"))
            .pressOk();
        QVERIFY2(rig.run(), qPrintable(rig.driver.report()));
        QVERIFY2(rig.driver.ok(), qPrintable(rig.driver.report()));
        QVERIFY2(rig.log().contains(QStringLiteral("Find KX9 R/W")), qPrintable(rig.log().join(u'\n')));
        QCOMPARE(countOf(sim.frameLog(), "RX 02 00 4F 02 90 00"), 1);
        QCOMPARE(rig.combo("CBCOMPort")->currentData().toInt(), 5);
        QCOMPARE(rig.combo("CBSpeed")->currentText(), QStringLiteral("19.2kbps"));
        const QString wholePort = QStringLiteral("COM5 (%1)").arg(sim.ptyPath());
        QTRY_VERIFY2(portBoxProblem(rig.combo("CBCOMPort"), wholePort).isEmpty(),
                     qPrintable(portBoxProblem(rig.combo("CBCOMPort"), wholePort)));
        kx9::TTComXDlg *c = rig.window->comm();
        QVERIFY(c->RomVersionQuery());
        QVERIFY(c->WaitAck());

        // A burst of text reports larger than the receive ring and the pty's
        // own buffer: every one arrives, in order, none garbled.
        QStringList texts;
        c->SetTextReportDecoder([&](const QByteArray &t) { texts << QString::fromLatin1(t); });
        const int count = 5500;
        QByteArray burst;
        for (int i = 0; i < count; ++i)
            burst += kx9test::WireFrame('D', QByteArray::number(i).rightJustified(6, '0'), 1);
        QVERIFY(burst.size() > 64 * 1024);
        QCOMPARE(sim.control("send " + QString::fromLatin1(burst.toHex())), QStringLiteral("OK"));
        QTRY_VERIFY_WITH_TIMEOUT(texts.size() >= count, 30000);
        QCOMPARE(texts.size(), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(texts[i].toInt(), i);
        QCOMPARE(rig.log().count(QStringLiteral("SUM EEROR")), 0);
    }

    // Auto Check: a port that cannot be opened is reported and passed over,
    // a silent port gets a probe at every speed, and the reader is found on
    // the next port at its own speed.
    void autoCheckScansPortsAndSpeeds()
    {
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo"}), qPrintable(sim.errorString()));
        SilentPort silent;
        QVERIFY(!silent.path().isEmpty());
        SerialRig rig;
        // A folder exists but is no serial port: opening it fails.
        rig.create(2, {{2, rig.dir.path()}, {3, silent.path()}, {4, sim.ptyPath()}});
        rig.driver.setAnswerTimeout(30000);
        rig.driver.expect(QStringLiteral("TOpenCom1Dlg")).setChecked(QStringLiteral("CBAutoCheck")).pressOk();
        rig.driver.expectMessage(QStringLiteral("COM2") + kOpenFailure).pressOk();
        rig.driver.tolerate(QStringLiteral("WaitBox"));
        QVERIFY2(rig.run(40000), qPrintable(rig.driver.report()));
        QVERIFY2(rig.driver.ok(), qPrintable(rig.driver.report()));
        const QStringList log = rig.log();
        const int found = log.indexOf(QStringLiteral("Find KX9 R/W "));
        QVERIFY2(found >= 0, qPrintable(log.join(u'\n')));
        QCOMPARE(log.value(found + 1), QStringLiteral("PORT:4"));
        QCOMPARE(log.value(found + 2), QStringLiteral("Speed:19200"));
        // COM3 at 9600, 19200, 38400; COM4 heard noise at 9600, then answered at 19200.
        QCOMPARE(countOf(silent.received(), kRomQuery), 3);
        const QByteArray simLog = sim.frameLog();
        QCOMPARE(countOf(simLog, "RX 02 00 4F 02 90 00"), 2);   // the scan's find and the start-up probe
        QVERIFY2(simLog.contains("RX? "), simLog.constData());
        QVERIFY(simLog.indexOf("RX? ") < simLog.indexOf("RX 02 00 4F 02 90 00"));
    }

    // The start-up scan keeps where it found the reader, so the next plain
    // start opens it there; a scan that finds nothing keeps the configured
    // port and speed, and the panel shows the port and speed the link is on.
    void scanStoresWhereTheReaderAnswered_data()
    {
        QTest::addColumn<bool>("readerAttached");
        QTest::addColumn<int>("comPort");
        QTest::addColumn<int>("comSpeed");
        QTest::addColumn<int>("panelPort");
        QTest::addColumn<QString>("panelSpeed");
        QTest::newRow("found on COM4 at 9600") << true << 4 << 1 << 4 << "9600bps";
        QTest::newRow("nothing found") << false << 7 << 0 << 3 << "38.4kbps";
    }
    void scanStoresWhereTheReaderAnswered()
    {
        QFETCH(bool, readerAttached);
        QFETCH(int, comPort);
        QFETCH(int, comSpeed);
        QFETCH(int, panelPort);
        QFETCH(QString, panelSpeed);
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--baud", "9600"}), qPrintable(sim.errorString()));
        SilentPort silent;
        QVERIFY(!silent.path().isEmpty());
        SerialRig rig;
        QMap<int, QString> ports{{3, silent.path()}};
        if (readerAttached)
            ports[4] = sim.ptyPath();
        rig.create(7, ports);   // COM7 is not there; the scan starts on COM3
        rig.driver.setAnswerTimeout(30000);
        rig.driver.expect(QStringLiteral("TOpenCom1Dlg")).setChecked(QStringLiteral("CBAutoCheck")).pressOk();
        rig.driver.tolerate(QStringLiteral("WaitBox"));
        QVERIFY2(rig.run(40000), qPrintable(rig.driver.report()));
        QVERIFY2(rig.driver.ok(), qPrintable(rig.driver.report()));
        QVERIFY(rig.log().contains(readerAttached ? QStringLiteral("Find KX9 R/W ") : QStringLiteral("Not Find KX9 R/W ")));
        QCOMPARE(rig.window->appOptions().ComPort, comPort);
        QCOMPARE(rig.window->appOptions().ComSpeed, comSpeed);
        QCOMPARE(rig.combo("CBCOMPort")->currentData().toInt(), panelPort);
        QCOMPARE(rig.combo("CBSpeed")->currentText(), panelSpeed);
        QCOMPARE(rig.window->comm()->SerialPortNo(), panelPort);
        QCOMPARE(rig.savedOption("ComPort"), comPort);
        QCOMPARE(rig.savedOption("ComSpeed"), comSpeed);
    }

    // The box after "COMnがオープン出来ません!!" says why: the line setting the
    // port refused (which is then neither kept nor saved: the port goes back
    // to what it had), or the system's word on the device.
    void openFailureSaysWhy_data()
    {
        QTest::addColumn<bool>("lineSetting");
        QTest::newRow("parity, which a pty refuses") << true;
        QTest::newRow("a device that is no terminal") << false;
    }
    void openFailureSaysWhy()
    {
        QFETCH(bool, lineSetting);
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo"}), qPrintable(sim.errorString()));
        SerialRig rig;
        rig.create(5, {{5, sim.ptyPath()}, {6, rig.dir.path()}});
        rig.driver.expect(QStringLiteral("TOpenCom1Dlg")).pressOk();
        QVERIFY2(rig.run(), qPrintable(rig.driver.report()));
        if (lineSetting) {
            rig.driver.expect(QStringLiteral("TSerialParamDlg")).setItem(QStringLiteral("CBParity"), QStringLiteral("偶数")).pressOk();
            rig.driver.expectMessage(QStringLiteral("COM5") + kOpenFailure + QStringLiteral("\n\n通信パリティチェックの設定でエラーが発生しました"))
                .pressOk();
            rig.window->findChild<QAction *>(QStringLiteral("MnComPara"))->trigger();
        } else {
            rig.driver.expect(QStringLiteral("TPortSetDlg")).setIndex(QStringLiteral("RGSetPort"), 5).press(QStringLiteral("設定"));
            rig.driver.expectMessage(QStringLiteral("COM6") + kOpenFailure + QStringLiteral("\n\nポートをオープンできませんでした (")
                                     + rig.dir.path() + QStringLiteral(": "))
                .pressOk();
            rig.window->findChild<QAction *>(QStringLiteral("MnSetCOMPort"))->trigger();
        }
        QVERIFY2(rig.driver.ok(), qPrintable(rig.driver.report()));
        QCOMPARE(rig.driver.pendingAnswers(), 0);
        if (!lineSetting)
            return;
        QVERIFY2(rig.log().contains(QStringLiteral("設定NG: 通信パリティチェックの設定でエラーが発生しました（元の設定に戻しました）")),
                 qPrintable(rig.log().join(u'\n')));
        QVERIFY(!rig.log().contains(QStringLiteral("設定OK")));
        kx9::TTComXDlg *c = rig.window->comm();
        QCOMPARE(int(c->comDebug().ParityBits), 0);
        QVERIFY(c->IsLinkOpen());
        QVERIFY(c->RomVersionQuery());
        QVERIFY(c->WaitAck());
        rig.window->close();
        kx9::IniFile saved;
        QVERIFY(saved.load(rig.ini));
        QCOMPARE(saved.readInteger(QStringLiteral("ComDebug"), QStringLiteral("ParityBits"), -1), 0);
    }

    // A ComPort outside 1-255 is refused with a message, and the operator
    // picks a listed port; it is never cut to a byte (300 would be COM44).
    void comPortOutOfRangeIsRefused_data()
    {
        QTest::addColumn<int>("comPort");
        QTest::addColumn<bool>("listed");
        QTest::newRow("300, ports listed") << 300 << true;
        QTest::newRow("0, nothing listed") << 0 << false;
    }
    void comPortOutOfRangeIsRefused()
    {
        QFETCH(int, comPort);
        QFETCH(bool, listed);
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo"}), qPrintable(sim.errorString()));
        SilentPort silent;
        QVERIFY(!silent.path().isEmpty());
        SerialRig rig;
        QMap<int, QString> ports;
        if (listed)
            ports = {{5, sim.ptyPath()}, {44, silent.path()}};
        rig.create(comPort, ports);
        const QString refusal = QStringLiteral("オプションファイルの ComPort=%1 はポート番号の範囲（1～255）の外です。").arg(comPort);
        rig.driver.expectMessage(refusal).pressOk();
        if (listed) {
            rig.driver.expect(QStringLiteral("TOpenCom1Dlg"))
                .expectShown(QStringLiteral("STComPort"), QStringLiteral("COM5 (%1)").arg(sim.ptyPath()))
                .pressOk();
            QVERIFY2(rig.run(), qPrintable(rig.driver.report()));
            QCOMPARE(rig.window->appOptions().ComPort, 5);
            QCOMPARE(rig.window->comm()->SerialPortNo(), 5);
            QVERIFY(rig.log().contains(QStringLiteral("Find KX9 R/W")));
        } else {
            // Nothing to pick and nothing to fall back on: asked again until cancelled.
            rig.driver.expect(QStringLiteral("TOpenCom1Dlg"))
                .expectShown(QStringLiteral("STComPort"), QStringLiteral("シリアルポートが見つかりません"))
                .pressOk();
            rig.driver.expectMessage(refusal).pressOk();
            rig.driver.expect(QStringLiteral("TOpenCom1Dlg")).pressCancel();
            QCOMPARE(rig.startUp(), TKX9AppForm::StartState::Ended);
            QVERIFY(!rig.window->comm());
        }
        QVERIFY2(rig.driver.ok(), qPrintable(rig.driver.report()));
        QCOMPARE(rig.driver.pendingAnswers(), 0);
        QVERIFY(silent.received().isEmpty());
    }

    void checkPortsWithNothingAttached()
    {
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo"}), qPrintable(sim.errorString()));
        SerialRig rig;
        QMap<int, QString> ports;
        for (int n = 1; n <= 10; ++n)
            ports[n] = rig.dir.path();
        ports[11] = sim.ptyPath();
        rig.create(11, ports);
        rig.driver.expect(QStringLiteral("TOpenCom1Dlg")).pressOk();
        QVERIFY2(rig.run(), qPrintable(rig.driver.report()));
        for (int n = 1; n <= 10; ++n)
            rig.driver.expectMessage(QStringLiteral("COM%1").arg(n) + kOpenFailure).pressOk();
        rig.window->findChild<QAction *>(QStringLiteral("MnChkPort"))->trigger();
        QVERIFY2(rig.driver.ok(), qPrintable(rig.driver.report()));
        QCOMPARE(rig.driver.pendingAnswers(), 0);
        const QStringList log = rig.log();
        int at = log.indexOf(QStringLiteral("------- Check KX9 R/W ---------- "));
        QVERIFY(at >= 0);
        QCOMPARE(log.value(at + 1), QStringLiteral("------- しばらくお待ちください ---------- "));
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(log.value(at + 1 + n), QStringLiteral("Check PORT:%1").arg(n));
        QCOMPARE(log.value(at + 12), QStringLiteral("Not Find KX9 R/W "));
        QCOMPARE(rig.combo("CBCOMPort")->currentIndex(), -1);
        QCOMPARE(rig.combo("CBSpeed")->currentIndex(), -1);
    }

    // 19200 -> 9600: the stored mode flags get bit 6, the reader restarts, and
    // the port reopens at the new speed, where the reader answers again.
    void readerSpeedChange()
    {
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo"}), qPrintable(sim.errorString()));
        SerialRig rig;
        rig.create(5, {{5, sim.ptyPath()}});
        rig.driver.expect(QStringLiteral("TOpenCom1Dlg")).pressOk();
        QVERIFY2(rig.run(), qPrintable(rig.driver.report()));
        rig.window->findChild<QAction *>(QStringLiteral("Mn9600bps"))->trigger();
        const QByteArray simLog = sim.frameLog();
        QVERIFY2(simLog.contains("RX 02 00 4E 07 10 00 00 58 01 00 05"), simLog.constData());
        QVERIFY2(simLog.contains("RX 02 00 4E 01 9D"), simLog.constData());
        QCOMPARE(sim.control("get speed"), QStringLiteral("OK 9600"));
        QCOMPARE(rig.combo("CBSpeed")->currentText(), QStringLiteral("9600bps"));
        QCOMPARE(rig.window->appOptions().ComSpeed, 1);
        kx9::TTComXDlg *c = rig.window->comm();
        QVERIFY(c->RomVersionQuery());
        QVERIFY(c->WaitAck());
    }

    // A reader that refuses the new mode flags (NACK) or never answers the
    // setting keeps its speed: so do the option values, the panel and the line.
    void refusedSpeedChangeChangesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("NACK") << "fault nack 44 1 after 1";
        QTest::newRow("time-out") << "fault drop 1 after 1";
    }
    void refusedSpeedChangeChangesNothing()
    {
        QFETCH(QString, fault);
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo"}), qPrintable(sim.errorString()));
        SerialRig rig;
        rig.create(5, {{5, sim.ptyPath()}}, "SysMode=3\r\n");
        rig.driver.expect(QStringLiteral("TOpenCom1Dlg")).pressOk();
        QVERIFY2(rig.run(), qPrintable(rig.driver.report()));
        const QByteArray before = sim.frameLog();
        QCOMPARE(sim.control(fault), QStringLiteral("OK"));
        rig.window->findChild<QAction *>(QStringLiteral("Mn9600bps"))->trigger();
        const QByteArray after = sim.frameLog().mid(before.size());
        QVERIFY2(after.contains("RX 02 00 4E 07 10 00 00 58 01 00 05"), after.constData());   // the setting went out
        QVERIFY2(!after.contains("RX 02 00 4E 01 9D"), after.constData());                   // no restart
        QCOMPARE(sim.control("get speed"), QStringLiteral("OK 19200"));
        QCOMPARE(rig.window->appOptions().ComSpeed, 0);
        QCOMPARE(int(rig.window->appOptions().SysMode), 3);
        QCOMPARE(rig.combo("CBSpeed")->currentText(), QStringLiteral("19.2kbps"));
        const QString wholePort = QStringLiteral("COM5 (%1)").arg(sim.ptyPath());
        QTRY_VERIFY2(portBoxProblem(rig.combo("CBCOMPort"), wholePort).isEmpty(),
                     qPrintable(portBoxProblem(rig.combo("CBCOMPort"), wholePort)));
        kx9::TTComXDlg *c = rig.window->comm();
        QCOMPARE(c->SerialBitRate(), 19200);
        QVERIFY(c->RomVersionQuery());
        QVERIFY(c->WaitAck());
        QCOMPARE(rig.savedOption("ComSpeed"), 0);
        QCOMPARE(rig.savedOption("SysMode"), 3);
    }

    // The mode query unanswered: the reader is restarted and the line
    // switched all the same (it may already run at the target), and the log
    // says that the reader's speed could not be confirmed.
    void unansweredModeQuerySwitchesBlindAndSaysSo()
    {
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo"}), qPrintable(sim.errorString()));
        SerialRig rig;
        rig.create(5, {{5, sim.ptyPath()}});
        rig.driver.expect(QStringLiteral("TOpenCom1Dlg")).pressOk();
        QVERIFY2(rig.run(), qPrintable(rig.driver.report()));
        const int before = int(sim.frameLog().size());
        QCOMPARE(sim.control("fault drop 1"), QStringLiteral("OK"));
        rig.window->findChild<QAction *>(QStringLiteral("Mn9600bps"))->trigger();
        const QByteArray after = sim.frameLog().mid(before);
        QVERIFY2(!after.contains("RX 02 00 4E 07 10"), after.constData());   // no flags to set
        QVERIFY2(after.contains("RX 02 00 4E 01 9D"), after.constData());    // restarted all the same
        QCOMPARE(rig.log().count(kx9::ReaderSpeedUnconfirmedText(9600)), 1);
        QCOMPARE(rig.window->comm()->SerialBitRate(), 9600);
        QCOMPARE(rig.window->appOptions().ComSpeed, 1);
        QCOMPARE(rig.combo("CBSpeed")->currentText(), QStringLiteral("9600bps"));
    }

    void fastSpeedRefusedOnAnOldRom()
    {
        SimProcess sim;
        QVERIFY2(sim.start({"--pty", "--demo", "--rom", "120 old"}), qPrintable(sim.errorString()));
        SerialRig rig;
        rig.create(5, {{5, sim.ptyPath()}});
        rig.driver.expect(QStringLiteral("TOpenCom1Dlg")).pressOk();
        QVERIFY2(rig.run(), qPrintable(rig.driver.report()));
        const int before = sim.frameLog().size();
        rig.window->findChild<QAction *>(QStringLiteral("Mn384kbps"))->trigger();
        QVERIFY(rig.log().contains(QStringLiteral("このROMバージョンは対応していません")));
        const QByteArray after = sim.frameLog().mid(before);
        QCOMPARE(countOf(after, "RX "), 1);   // the version query, nothing else
        QVERIFY(after.contains("RX 02 00 4F 02 90 00"));
        QCOMPARE(sim.control("get speed"), QStringLiteral("OK 19200"));
    }
};

QTEST_MAIN(AppSerialTest)
#include "app_serial_test.moc"
