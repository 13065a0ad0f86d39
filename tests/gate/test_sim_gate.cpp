// kx9sim's gate model on its own: the control words that set up and show its
// state, and what its commands change. (The wire-level behaviour is covered
// end to end against the monitor.)
#include "simgate.h"

#include <QTest>

using kx9sim::Gate;

namespace {

// One frame handed to the gate's send callback: its kind byte and payload, appended in call order
// so a test can index the replies.
struct Sent {
    uint8_t kind;
    QByteArray data;
};

QStringList words(const char *line) { return QString::fromLatin1(line).split(u' '); }

// Reads one key out of a "get" reply of space-separated key=value pairs; matching on key plus "="
// keeps "speed" from picking up "nextspeed=2".
QString value(const QString &get, const QString &key)
{
    for (const QString &kv : get.split(u' '))
        if (kv.startsWith(key + u'='))
            return kv.mid(key.size() + 1);
    // A sentinel no expected value equals, so a missing key fails the compare instead of passing.
    return QStringLiteral("<none>");
}

} // namespace

class TestSimGate : public QObject {
    Q_OBJECT
private slots:
    void getShowsEveryWrite();
    void setPreparesState();
    void halfCountPairsInterruptions();
    void passReportsWhenAsked();
    void trafficWalksThroughUntilStopped();
    void badControlWords_data();
    void badControlWords();
};

void TestSimGate::getShowsEveryWrite()
{
    // A gate built with true reports model W30 in "get".
    Gate g(true);
    QList<Sent> sent;
    g.setSend([&](uint8_t k, const QByteArray &d) { sent.append({k, d}); });
    g.handle(QByteArray::fromHex("210301ABCD"));
    g.handle(QByteArray::fromHex("23110022003300"));
    g.handle(QByteArray::fromHex("2A020000009600"));
    g.handle(QByteArray::fromHex("9C02"));
    g.handle(QByteArray::fromHex("9B") + "583914270");
    // Each handled write gets exactly one reply, and every reply has kind '0'.
    QCOMPARE(sent.size(), 5);
    for (const Sent &s : sent)
        QCOMPARE(s.kind, uint8_t('0'));
    const QString get = g.control(words("get"));
    QVERIFY(get.startsWith("OK model=W30 mode=00 "));
    // The first write's payload bytes AB CD show up here as word CDAB.
    QCOMPARE(value(get, "words"), QStringLiteral("5151,2824,CDAB,2341,2453,1424,0004"));
    // The payload 11 00 22 00 33 00 is read as low-byte-first words: 0011, 0022, 0033.
    QCOMPARE(value(get, "countmode"), QStringLiteral("0011,0022,0033"));
    // The melody write is kept whole, its command byte included, and shown as hex.
    QCOMPARE(value(get, "melody"), QStringLiteral("2A020000009600"));
    QCOMPARE(value(get, "speed"), QStringLiteral("1"));
    QCOMPARE(value(get, "nextspeed"), QStringLiteral("2"));
    QCOMPARE(value(get, "prog"), QStringLiteral("1"));
}

// The "set" words change state without sending; only the four handled commands below produce
// replies, which return the prepared values.
void TestSimGate::setPreparesState()
{
    Gate g(false);
    QList<Sent> sent;
    g.setSend([&](uint8_t k, const QByteArray &d) { sent.append({k, d}); });
    QCOMPARE(g.control(words("set mode 80")), QStringLiteral("OK"));
    QCOMPARE(g.control(words("set word 3 1098")), QStringLiteral("OK"));
    QCOMPARE(g.control(words("set out 81 F0 00")), QStringLiteral("OK"));
    QCOMPARE(g.control(words("set people 2 70000")), QStringLiteral("OK"));
    QCOMPARE(g.control(words("set alarms 1 9")), QStringLiteral("OK"));
    g.handle(QByteArray::fromHex("00"));
    g.handle(QByteArray::fromHex("010301"));
    g.handle(QByteArray::fromHex("02"));
    g.handle(QByteArray::fromHex("07"));
    QCOMPARE(sent.size(), 4);
    QCOMPARE(sent[0].data, QByteArray::fromHex("0080"));
    // Word 3 set to 1098 comes back low byte first: 98 10.
    QCOMPARE(sent[1].data, QByteArray::fromHex("0103019810"));
    QCOMPARE(sent[2].data, QByteArray::fromHex("0281F0"));
    // People 2 = 70000 = 0x11170, sent as 70 11 01 00; alarms 1 = 9 is sent as 09 00.
    QCOMPARE(sent[3].data, QByteArray::fromHex("07 00000000 70110100 0900 0000"));
}

void TestSimGate::halfCountPairsInterruptions()
{
    Gate g(false);
    g.setSend([](uint8_t, const QByteArray &) {});
    // With this count mode, passes at sensor 1 count by halves: three passes show one person, the
    // fourth shows two.
    QCOMPARE(g.control(words("set countmode 0133 0000 00FF")), QStringLiteral("OK"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(g.control(words("pass 1")), QStringLiteral("OK"));
    QCOMPARE(value(g.control(words("get")), "people"), QStringLiteral("1,0"));
    QCOMPARE(g.control(words("pass 1")), QStringLiteral("OK"));
    QCOMPARE(value(g.control(words("get")), "people"), QStringLiteral("2,0"));
}

void TestSimGate::passReportsWhenAsked()
{
    Gate g(true);
    QList<Sent> sent;
    g.setSend([&](uint8_t k, const QByteArray &d) { sent.append({k, d}); });
    QCOMPARE(g.control(words("pass 4 2 1")), QStringLiteral("OK"));
    // With the factory count mode, a pass changes the counts but sends no frame.
    QVERIFY(sent.isEmpty());    // factory words: no automatic transmission
    QCOMPARE(g.control(words("set countmode 0033 0001 00FF")), QStringLiteral("OK"));
    QCOMPARE(g.control(words("pass 5 1")), QStringLiteral("OK"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].kind, uint8_t('G'));
    // One lead byte plus 36 bytes, the three 12-byte hex rows below.
    QCOMPARE(sent[0].data.size(), 37);
    QCOMPARE(sent[0].data.toHex(), QByteArray("81"
                                              "000000000000000000000000"
                                              "000000000200000000000100"
                                              "010000000000000000000000"));
    // "report" sends one more frame on request, whatever the count mode.
    QCOMPARE(g.control(words("report")), QStringLiteral("OK"));
    QCOMPARE(sent.size(), 2);
    QCOMPARE(g.control(words("sensors 01 A5 2A 01")), QStringLiteral("OK"));
    g.handle(QByteArray::fromHex("03"));
    // Command 03 answers with only the first two of the four sensor bytes.
    QCOMPARE(sent.last().data, QByteArray::fromHex("0301A5"));
}

void TestSimGate::badControlWords_data()
{
    QTest::addColumn<QString>("line");
    // Each row is a line the parser must reject, leaving the state as it was.
    QTest::newRow("sensor 7") << "pass 7";
    QTest::newRow("people not a number") << "pass 1 x";
    QTest::newRow("word 32") << "set word 32 0000";
    QTest::newRow("word value too wide") << "set word 1 12345";
    QTest::newRow("mode not hex") << "set mode zz";
    QTest::newRow("sensors short") << "sensors 01 02 03";
    QTest::newRow("people of sensor 3 on a W20") << "set people 3 1";
    QTest::newRow("traffic every 0 ms") << "traffic on 0";
    QTest::newRow("traffic neither on nor off") << "traffic sometimes";
    QTest::newRow("unknown") << "frobnicate";
}

// People walk through by themselves, the sensors in turn, every fifth with
// an armed tag, until the traffic stops.
void TestSimGate::trafficWalksThroughUntilStopped()
{
    Gate g(false);
    g.setSend([](uint8_t, const QByteArray &) {});
    QCOMPARE(g.control(words("traffic")), QStringLiteral("OK traffic=off"));
    QCOMPARE(g.control(words("traffic on 20")), QStringLiteral("OK traffic=20"));
    // QTRY_VERIFY keeps the event loop running, so the 20 ms traffic timer can add people.
    QTRY_VERIFY_WITH_TIMEOUT(g.people[0] + g.people[1] >= 10, 5000);
    QCOMPARE(g.control(words("traffic off")), QStringLiteral("OK traffic=off"));
    const QString stopped = g.control(words("get"));
    QVERIFY2(g.people[0] >= 5 && g.people[1] >= 5, qPrintable(stopped));
    // Sensors take turns, so their counts never differ by more than one.
    QVERIFY2(qAbs(int(g.people[0]) - int(g.people[1])) <= 1, qPrintable(stopped));
    // Every fifth person carries an armed tag, so total alarms equal total people / 5, rounded
    // down.
    QCOMPARE(g.alarms[0] + g.alarms[1], (g.people[0] + g.people[1]) / 5);
    QTest::qWait(100);
    // After a 100 ms wait the state is unchanged, so "off" really stopped the timer.
    QCOMPARE(g.control(words("get")), stopped);
    // "traffic on" with no interval uses 15000 ms.
    QCOMPARE(g.control(words("traffic on")), QStringLiteral("OK traffic=15000"));
}

void TestSimGate::badControlWords()
{
    QFETCH(QString, line);
    Gate g(false);
    g.setSend([](uint8_t, const QByteArray &) {});
    const QString before = g.control(words("get"));
    QVERIFY(g.control(line.split(u' ')).startsWith("ERR"));
    // A rejected line must leave the full "get" snapshot unchanged, not just fail its reply.
    QCOMPARE(g.control(words("get")), before);
}

// QTEST_MAIN provides the event loop that QTRY_VERIFY_WITH_TIMEOUT and qWait run the traffic timer
// on.
QTEST_MAIN(TestSimGate)
#include "test_sim_gate.moc"
