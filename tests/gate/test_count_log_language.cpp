// A count log is one file whatever language the window speaks: the same
// session written with the English texts installed gives the same bytes as
// in Japanese, and a log started in Japanese and continued in English is
// the file an all-Japanese session writes.
#include "app/app_setup.h"
#include "gate/count_dialogs.h"
#include "gate/gate_bits.h"
#include "link/text_codec.h"

#include <QFile>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTest>

using namespace kx9;
using namespace kx9::gate;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Two saves of one session: a fixed clock, so the bytes can be compared.
struct Save {
    CountValues values;
    QDateTime at;
};

QList<Save> session()
{
    Save a, b;
    a.values.people = {5, 10, 3, 4, 0, 70000};
    a.values.alarms = {1, 2, 0, 0, 65535, 9};
    a.at = QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3));
    b.values.people = {6, 12, 3, 5, 1, 70001};
    b.values.alarms = {1, 3, 0, 1, 65535, 9};
    b.at = QDateTime(QDate(2024, 3, 7), QTime(9, 6, 0));
    return {a, b};
}

// Writes `saves` through CountLog into `path` (created with its header when missing).
bool write(Model m, const QString &path, const QList<Save> &saves)
{
    CountLog log(m, path);
    if (!log.ensureExists(nullptr))
        return false;
    for (const Save &s : saves)
        if (!log.append(s.values, s.at, nullptr))
            return false;
    return true;
}

// The W20 count report bytes of one record: people A, people B, alarms A, alarms B.
QByteArray w20Report(uint32_t p1, uint32_t p2, uint16_t a1, uint16_t a2)
{
    CountValues v;
    v.people[0] = p1;
    v.people[1] = p2;
    v.alarms[0] = a1;
    v.alarms[1] = a2;
    return EncodeCountRecords(v, 1);
}

// A log through the W20 count dialog: created at open, two reports each saved
// with "保存(&S)". The date and time of each record are the dialog's clock and
// are cut off; the rest of every line is kept byte for byte.
QByteArray dialogSession(const QString &path)
{
    TGateCountDlg dlg(path, {});
    dlg.CreateLogIfMissing();
    dlg.ShowReport(13, w20Report(5, 10, 1, 2));
    dlg.OKBtnClick();
    dlg.ShowReport(13, w20Report(6, 12, 1, 3));
    dlg.OKBtnClick();
    QList<QByteArray> lines = readAll(path).split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        QList<QByteArray> f = lines[i].split(',');
        if (f.size() > 2)
            lines[i] = f.mid(2).join(',');
    }
    return lines.join('\n');
}

} // namespace

class TestCountLogLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void englishIsInstalled();
    void sameSessionSameBytes_data();
    void sameSessionSameBytes();
    void dialogWritesTheSameLog();
};

void TestCountLogLanguage::cleanup()
{
    // Whatever a test did, the next starts in the default language.
    InstallLanguage(UiLanguage::Japanese);
    QCOMPARE(CurrentUiLanguage(), UiLanguage::Japanese);
}

void TestCountLogLanguage::englishIsInstalled()
{
    // The comparisons below mean something only when the window really
    // speaks English: its titles differ from the file's header then.
    const QStringList fileColumns = CountLogHeader(Model::W20).split(u',').mid(2);
    QCOMPARE(CountColumnTitles(Model::W20), fileColumns);
    QVERIFY(InstallLanguage(UiLanguage::English));
    QCOMPARE(CountColumnTitles(Model::W20),
             QStringList({QStringLiteral("People 1"), QStringLiteral("Alarms 1"), QStringLiteral("People 2"),
                          QStringLiteral("Alarms 2")}));
    QCOMPARE(CountLogHeader(Model::W20).split(u',').mid(2), fileColumns);
    TGateCount2Dlg w30(QString(), {});
    QCOMPARE(w30.windowTitle(), QStringLiteral("People counter 2"));
    QCOMPARE(w30.series()[6]->name(), QStringLiteral("People 2 (out)"));
}

void TestCountLogLanguage::sameSessionSameBytes_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("W20") << int(Model::W20);
    QTest::newRow("W30") << int(Model::W30);
}

void TestCountLogLanguage::sameSessionSameBytes()
{
    QFETCH(int, model);
    const Model m = Model(model);
    QTemporaryDir dir;
    const QList<Save> saves = session();

    const QString japanese = dir.filePath(QStringLiteral("ja.csv"));
    QVERIFY(write(m, japanese, saves));
    const QByteArray expected = readAll(japanese);
    QVERIFY(expected.startsWith(EncodeCp932(CountLogHeader(m)) + "\r\n"));
    QCOMPARE(expected.count("\r\n"), 3);

    // Started in Japanese: the header and the first record.
    const QString mixed = dir.filePath(QStringLiteral("mixed.csv"));
    QVERIFY(write(m, mixed, saves.mid(0, 1)));

    QVERIFY(InstallLanguage(UiLanguage::English));
    QCOMPARE(CurrentUiLanguage(), UiLanguage::English);
    const QString english = dir.filePath(QStringLiteral("en.csv"));
    QVERIFY(write(m, english, saves));
    QCOMPARE(readAll(english), expected);
    // ... and continued in English.
    QVERIFY(write(m, mixed, saves.mid(1)));
    QCOMPARE(readAll(mixed), expected);
}

void TestCountLogLanguage::dialogWritesTheSameLog()
{
    QTemporaryDir dir;
    const QByteArray japanese = dialogSession(dir.filePath(QStringLiteral("ja.csv")));
    QVERIFY(japanese.startsWith(EncodeCp932(CountLogHeader(Model::W20)) + "\r\n"));
    QVERIFY(japanese.contains("\n5,1,10,2\r\n6,1,12,3\r\n"));
    QVERIFY(InstallLanguage(UiLanguage::English));
    QCOMPARE(dialogSession(dir.filePath(QStringLiteral("en.csv"))), japanese);
}

QTEST_MAIN(TestCountLogLanguage)
#include "test_count_log_language.moc"
