// The files the program writes do not depend on the language shown: in one
// session against kx9sim, the reader settings file (.KXI) saved from the
// parameter dialog and the grid's CSV export are written once in Japanese
// and once in English, and are the same bytes.
#include "files.h"
#include "monitor_host.h"

#include "app/app_setup.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>

using namespace kx9test;

class TestSameFiles : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { kx9::InstallLanguage(kx9::UiLanguage::Japanese); }

    void settingsFileAndGridCsv()
    {
        QVERIFY(kx9::InstallLanguage(kx9::UiLanguage::Japanese));
        QTemporaryDir dir;
        const QString tags = dir.filePath(QStringLiteral("tags.txt"));
        {
            QFile f(tags);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("E007000012345601 blocks=64 bs=4\n");   // one tag: two collide without anticollision
        }
        // The in/out column writes the option file's own (Japanese) texts.
        MonitorHost host({QStringLiteral("--tags"), tags},
                         QStringLiteral("fAllEEPROMSet=1\r\nfVER121=1\r\nfMenuDisp=1\r\nfUseInOutFormat=1\r\nInOutMode=0\r\n"));
        QVERIFY2(host.ok, qPrintable(host.error));

        // Auto-scan fills the grid; command mode stops the reports, so both
        // exports see the same rows.
        auto *grid = host.window->findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
        QVERIFY(grid);
        host.item(QStringLiteral("TBtSetATRMD"))->trigger();
        QVERIFY2(QTest::qWaitFor([grid] { return grid->item(0, 0) && !grid->item(0, 0)->text().isEmpty(); }, 10000),
                 qPrintable(host.log().join(u'\n')));
        host.item(QStringLiteral("TBtSetCmdMode"))->trigger();
        QTest::qWait(500);

        const struct {
            kx9::UiLanguage language;
            const char *tag;
        } runs[] = {{kx9::UiLanguage::Japanese, "ja"}, {kx9::UiLanguage::English, "en"}};
        for (const auto &run : runs) {
            QVERIFY(kx9::InstallLanguage(run.language));
            const QString csv = dir.filePath(QStringLiteral("grid_%1.csv").arg(QLatin1String(run.tag)));
            const QString kxi = dir.filePath(QStringLiteral("reader_%1.KXI").arg(QLatin1String(run.tag)));
            host.driver.expect(QStringLiteral("SaveDialog1")).chooseFile(csv);
            host.item(QStringLiteral("MnSaveFile"))->trigger();
            // The settings file's filter by its place, not by its caption (which follows the language).
            host.driver.expect(QStringLiteral("TAllSetRom1Dlg")).press(QStringLiteral("BtSave"));
            host.driver.expect(QStringLiteral("SaveDialog1")).chooseFile(kxi, QStringLiteral("0"));
            host.driver.expect(QStringLiteral("TAllSetRom1Dlg")).again().pressCancel();
            host.item(QStringLiteral("MnSetEEPROM"))->trigger();
            QVERIFY(host.driver.waitAllAnswered(15000));
            QVERIFY2(host.driver.ok(), qPrintable(host.driver.report()));
        }

        const QByteArray csvJa = ReadFileBytes(dir.filePath(QStringLiteral("grid_ja.csv")));
        const QByteArray kxiJa = ReadFileBytes(dir.filePath(QStringLiteral("reader_ja.KXI")));
        // The first row: number, count, data, UID, and the in/out text "入" in CP932.
        QVERIFY2(csvJa.startsWith("1,1,") && csvJa.contains(",\x93\xfc\r\n"), csvJa.toHex(' ').constData());
        QVERIFY2(kxiJa.startsWith("[KX9SET]") && kxiJa.contains("SETDATA259="), kxiJa.constData());
        QCOMPARE(ReadFileBytes(dir.filePath(QStringLiteral("grid_en.csv"))), csvJa);
        QCOMPARE(ReadFileBytes(dir.filePath(QStringLiteral("reader_en.KXI"))), kxiJa);
    }
};

QTEST_MAIN(TestSameFiles)
#include "test_same_files.moc"
