// One rule for every action: none starts while another runs or while a reply
// wait is active. Each case holds a reply back in kx9sim, picks an item of
// another family from a timer inside that wait (as a click or a shortcut
// would), and looks at the wire, the log and the item's control afterwards.
#include "e2e_fixture.h"

#include "link/event_wait.h"
#include "link/options.h"

#include <QActionGroup>
#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>

#include <stdexcept>

using e2e::Monitor;

namespace {

const QString kTimeout = QStringLiteral("レスポンス待ち　タイムオーバー");

// The check states of the toolbar's mode buttons and the capture item.
QString checkStates(Monitor &m)
{
    QString s;
    for (const char *name : {"TBtSetCmdMode", "TBtSetATRMD", "TBtSetTest1Mode", "MnCapture"}) {
        QAction *a = m.item(QLatin1String(name));
        s += QStringLiteral("%1=%2 ").arg(QLatin1String(name)).arg(a ? int(a->isChecked()) : -1);
    }
    return s;
}

} // namespace

class TestActionGate : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nothingStartsInsideAnotherActionsWait_data();
    void nothingStartsInsideAnotherActionsWait();
    void aModeButtonPressedDuringAWaitKeepsItsState();
    void nothingStartsDuringASerialPortCheck();
    void aThrowingActionGivesBackWindowAndLog();
    void aServerPortInUseBringsTheLanDialogBack();

private:
    // Starts `outer` (its dialog answered by `answer`), with the reply to its
    // first frame dropped, and triggers `inner` 700 ms into its wait. Returns
    // the frames kx9sim received meanwhile as upper-case hex.
    QStringList runInsideWait(const QString &outer, const std::function<void()> &answer, const QString &inner,
                              int outerFrames);
    std::unique_ptr<Monitor> m_;
};

void TestActionGate::init()
{
    m_ = std::make_unique<Monitor>(QStringList{QStringLiteral("--gate"), QStringLiteral("W20")},
                                   QStringLiteral("fGateCmd=1\r\nfMenuDisp=1\r\nfAllEEPROMSet=0\r\n"));
    QVERIFY2(m_->ok, qPrintable(m_->error));
}

void TestActionGate::cleanup()
{
    if (m_ && m_->window)
        m_->window->close();
    m_.reset();
    kx9::SetWaitStartHook({});
}

QStringList TestActionGate::runInsideWait(const QString &outer, const std::function<void()> &answer,
                                          const QString &inner, int outerFrames)
{
    const int timeoutsBefore = int(m_->log().count(kTimeout));
    const int before = m_->received();
    if (m_->sim.control(QStringLiteral("fault drop 1")) != QLatin1String("OK"))
        return {QStringLiteral("<fault knob refused>")};
    if (answer)
        answer();
    QAction *innerItem = m_->item(inner);
    if (!innerItem)
        return {QStringLiteral("<no item %1>").arg(inner)};
    bool innerFired = false;
    QTimer::singleShot(700, innerItem, [&] {
        innerFired = true;
        innerItem->trigger();
    });
    m_->item(outer)->trigger();
    // The outer action ends with its own time-out line.
    (void)QTest::qWaitFor([&] { return innerFired && m_->log().count(kTimeout) > timeoutsBefore; }, 6000);
    (void)QTest::qWaitFor([&] { return m_->received() >= before + outerFrames; }, 3000);
    QTest::qWait(300);   // nothing more may follow
    QStringList hex;
    for (const QByteArray &f : m_->receivedSince(before))
        hex << QString::fromLatin1(f.toHex().toUpper());
    if (!innerFired)
        hex << QStringLiteral("<inner item never fired>");
    if (m_->log().count(kTimeout) != timeoutsBefore + 1)
        hex << QStringLiteral("<%1 time-out lines>").arg(m_->log().count(kTimeout) - timeoutsBefore);
    return hex;
}

void TestActionGate::nothingStartsInsideAnotherActionsWait_data()
{
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QStringList>("frames");   // exactly what the outer action sends
    const QStringList readBlock0{QStringLiteral("0200780320000003A00D")};
    QTest::newRow("gate item in a ReadSingleBlock wait") << "MnReadSingleBlock" << "MnSensorState" << readBlock0;
    QTest::newRow("reader info item") << "MnReadSingleBlock" << "MnGetRomVer" << readBlock0;
    QTest::newRow("mode item") << "MnReadSingleBlock" << "MnTxON" << readBlock0;
    QTest::newRow("parameter record") << "MnReadSingleBlock" << "MnSetEEPROM" << readBlock0;
    QTest::newRow("runner item") << "MnReadSingleBlock" << "MnTagTest1ON" << readBlock0;
    QTest::newRow("tag viewer") << "MnReadSingleBlock" << "MnTagData1" << readBlock0;
    QTest::newRow("LAN dialog") << "MnReadSingleBlock" << "MnSetTCPIP1" << readBlock0;
    QTest::newRow("ping dialog") << "MnReadSingleBlock" << "MnPing" << readBlock0;
    QTest::newRow("serial speed item") << "MnReadSingleBlock" << "Mn9600bps" << readBlock0;
    QTest::newRow("serial port check") << "MnReadSingleBlock" << "MnChkPort" << readBlock0;
    QTest::newRow("capture item") << "MnReadSingleBlock" << "MnCapture" << readBlock0;
    QTest::newRow("pop-up mode item") << "MnReadSingleBlock" << "MnSetAuto1" << readBlock0;
    // The other way round: an ISO item inside the gate family's first wait
    // (an unanswered sensor query ends the gate item there).
    QTest::newRow("ISO item in a gate wait") << "MnSensorState" << "MnInventory16Slots1"
                                             << QStringList{"020047010303500D"};
}

void TestActionGate::nothingStartsInsideAnotherActionsWait()
{
    QFETCH(QString, outer);
    QFETCH(QString, inner);
    QFETCH(QStringList, frames);
    const QString states = checkStates(*m_);
    const auto answer = [&] {
        if (outer == QLatin1String("MnReadSingleBlock"))
            m_->driver.expect(QStringLiteral("TInputIntDlg")).setText(QStringLiteral("IntEd"), QStringLiteral("0")).pressOk();
    };
    QCOMPARE(runInsideWait(outer, answer, inner, int(frames.size())), frames);
    QVERIFY2(m_->driver.waitAllAnswered(3000) && m_->driver.ok(), qPrintable(m_->driver.report()));
    QCOMPARE(checkStates(*m_), states);
    QVERIFY(m_->window->isEnabled());
}

void TestActionGate::aModeButtonPressedDuringAWaitKeepsItsState()
{
    // The button as the operator's click leaves it: checked by the click,
    // then given back to the one that had the check.
    QAction *cmd = m_->item(QStringLiteral("TBtSetCmdMode"));
    QAction *auto_ = m_->item(QStringLiteral("TBtSetATRMD"));
    QVERIFY(cmd && auto_);
    cmd->setChecked(true);
    const QString states = checkStates(*m_);
    m_->driver.expect(QStringLiteral("TInputIntDlg")).setText(QStringLiteral("IntEd"), QStringLiteral("0")).pressOk();
    const QStringList sent = runInsideWait(QStringLiteral("MnReadSingleBlock"), {}, QStringLiteral("TBtSetATRMD"), 1);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(checkStates(*m_), states);
    QVERIFY(cmd->isChecked());
    QVERIFY(!auto_->isChecked());
}

void TestActionGate::nothingStartsDuringASerialPortCheck()
{
    // The reader on a pty at 19200: the check's 9600 probe of COM5 waits in
    // vain for two seconds, and picks land inside that wait.
    cleanup();
    Monitor m({}, QStringLiteral("fMenuDisp=1\r\n"), Monitor::Link::Serial);
    QVERIFY2(m.ok, qPrintable(m.error));
    const int before = m.received();
    // COM1 to COM4 do not exist here: each says so on the way to COM5.
    for (int n = 1; n <= 4; ++n)
        m.driver.expectMessage(QStringLiteral("COM%1がオープン出来ません!!").arg(n)).pressOk();
    int fired = 0;
    QTimer::singleShot(700, m.window.get(), [&] {
        ++fired;
        m.item(QStringLiteral("MnInventory16Slots1"))->trigger();
        m.item(QStringLiteral("MnChkPort"))->trigger();   // a second check
        m.item(QStringLiteral("MnPing"))->trigger();
    });
    m.item(QStringLiteral("MnChkPort"))->trigger();
    QCOMPARE(fired, 1);
    QTest::qWait(300);
    const QStringList log = m.log();
    QCOMPARE(log.count(QStringLiteral("------- Check KX9 R/W ---------- ")), 1);
    QCOMPARE(log.count(QStringLiteral("Find KX9 R/W ")), 1);
    QVERIFY2(log.contains(QStringLiteral("PORT:5")), qPrintable(log.join('\n')));
    // Only the check's probes (ROM version queries) reached the reader.
    for (const QByteArray &f : m.receivedSince(before))
        QVERIFY2(f.size() > 2 && f.at(2) == 'O', f.toHex(' ').constData());
    QVERIFY2(m.driver.ok(), qPrintable(m.driver.report()));
}

void TestActionGate::aThrowingActionGivesBackWindowAndLog()
{
    // The reduced parameter dialog's first read is quiet (log suspended,
    // window disabled): the hook throws from inside that read's wait.
    kx9::SetWaitStartHook([] { throw std::runtime_error("test failure inside a wait"); });
    m_->item(QStringLiteral("MnSetEEPROM"))->trigger();
    kx9::SetWaitStartHook({});
    QVERIFY(m_->window->isEnabled());
    const QStringList log = m_->log();
    QVERIFY2(!log.filter(QStringLiteral("test failure inside a wait")).isEmpty(), qPrintable(log.join('\n')));
    // Logging is back on, and the next action starts and is logged (the
    // failed read's own request reaches kx9sim first).
    QTRY_COMPARE_WITH_TIMEOUT(m_->received(), 1, 3000);
    const int before = m_->received();
    m_->window->AppLog(QStringLiteral("after the failure"));
    QVERIFY(m_->log().contains(QStringLiteral("after the failure")));
    m_->item(QStringLiteral("MnGetRomVer"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_->received(), before + 1, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_->log().filter(QStringLiteral("RX:")).isEmpty(), 3000);
    QVERIFY2(m_->driver.ok(), qPrintable(m_->driver.report()));
}

void TestActionGate::aServerPortInUseBringsTheLanDialogBack()
{
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    const QString port = QString::number(taken.serverPort());
    m_->driver.expect(QStringLiteral("TSetTCPIPDlg"))
        .setIndex(QStringLiteral("RadioGroup1"), 1)
        .setText(QStringLiteral("EdTCPPort"), port)
        .press(QStringLiteral("OKBtn"));
    m_->driver.expectMessage(QStringLiteral("TCPポート%1で接続を待つことが出来ません!!").arg(port)).pressOk();
    // The dialog again, with the values chosen: the operator gives up.
    m_->driver.expect(QStringLiteral("TSetTCPIPDlg")).expectShown(QStringLiteral("EdTCPPort"), port).pressCancel();
    m_->item(QStringLiteral("MnSetTCPIP1"))->trigger();
    QVERIFY2(m_->driver.waitAllAnswered(8000) && m_->driver.ok(), qPrintable(m_->driver.report()));
    QVERIFY(m_->window->isVisible());
    QCOMPARE(m_->window->startState(), kx9::TKX9AppForm::StartState::Running);
}

QTEST_MAIN(TestActionGate)
#include "test_action_gate.moc"
