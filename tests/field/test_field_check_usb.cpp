// The field check over USB, in this process: the USB bus of the tests
// carries kx9sim's reader model, so the check runs through RunFieldCheck,
// the same code `kx9monitor --field-check` runs, with the real main window.
#include "../link/tst_link_usb_fake.h"
#include "app/main_window.h"
#include "link/ini_file.h"
#include "script/field_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kReader = QStringLiteral("USB bus 1 port 2 ID 1209:0001");
const QString kTag = QStringLiteral("E007000012345601");

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What the field check must leave as it found it.
QStringList readerState(kx9test::FakeUsbBus::Device &dev)
{
    QStringList state;
    for (const char *cmd : {"get mode", "get area1", "get area2", "tags", "gate get"})
        state << QString::fromLatin1(cmd) + QStringLiteral(" -> ") + dev.control(QString::fromLatin1(cmd));
    return state;
}

// The main window the way kx9monitor builds it for a field check.
std::unique_ptr<QWidget> monitorWindow(const QString &ini, std::function<void(bool)> startedUp)
{
    auto window = std::make_unique<kx9::TKX9AppForm>(ini);
    QObject::connect(window.get(), &kx9::TKX9AppForm::startUpFinished, window.get(), std::move(startedUp));
    return window;
}

} // namespace

class TestFieldCheckUsb : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Every check passes, the buzzer and LED too (with the flag), and the
    // reader's mode, parameter areas, tags and gate are as they were.
    void passesEveryCheckAndChangesNothing()
    {
        kx9test::FakeUsbBus bus;
        kx9test::FakeUsbBus::Device &dev = bus.addReader(kReader);
        QCOMPARE(dev.control(QStringLiteral("tag add %1 blocks=64 bs=4").arg(kTag)).left(2), QStringLiteral("OK"));
        QCOMPARE(dev.control(QStringLiteral("block set %1 0 11223344").arg(kTag)).left(2), QStringLiteral("OK"));
        QCOMPARE(dev.control(QStringLiteral("gate model W20")), QStringLiteral("OK"));
        const QString ini = dir_.filePath(QStringLiteral("usb.ini"));
        kx9::IniFile options;
        options.writeInteger(QStringLiteral("Option"), QStringLiteral("UseUSB"), 1);
        options.writeInteger(QStringLiteral("Option"), QStringLiteral("fUseGrobalIP"), 1);
        options.writeInteger(QStringLiteral("Option"), QStringLiteral("TagBlockSize"), 4);
        QVERIFY(options.save(ini));
        const QString iniBefore = readText(ini);
        const QStringList before = readerState(dev);

        kx9::FieldCheckRun run;
        run.bundleDir = dir_.filePath(QStringLiteral("usb-bundle"));
        run.iniPath = ini;
        run.version = QStringLiteral("test");
        run.audible = true;
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        const int code = kx9::RunFieldCheck(run, monitorWindow, out, err);
        out.flush();
        err.flush();
        QVERIFY2(code == 0, qPrintable(errText + outText));

        const QDir bundle(run.bundleDir);
        const QStringList lines = readText(bundle.filePath(QStringLiteral("summary.txt"))).split(u'\n', Qt::SkipEmptyParts);
        const QStringList names{"rom-version",       "mode-query",           "inventory-1-slot", "inventory-16-slots",
                                "get-system-info",   "read-single-block",    "read-multiple-blocks",
                                "parameter-record",  "gate-sensors",         "gate-counts", "buzzer", "led"};
        QCOMPARE(lines.size(), names.size() + 1);
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(lines[i].startsWith(QStringLiteral("PASS %1: ").arg(names[i])), qPrintable(lines[i]));
        QCOMPARE(lines.last(), QStringLiteral("checks: %1 passed, 0 failed, 0 skipped").arg(names.size()));
        for (const QString &l : lines)
            QVERIFY2(outText.contains(l), qPrintable(outText));

        // The reader as it was, and it heard every check over USB.
        QCOMPARE(readerState(dev), before);
        QVERIFY(dev.control(QStringLiteral("block get %1 0").arg(kTag)).contains(QStringLiteral("11223344")));
        const QList<QByteArray> frames = dev.simFrames("RX");
        // One buzzer command, one LED control: the audible checks and nothing else.
        QCOMPARE(std::count_if(frames.begin(), frames.end(),
                               [](const QByteArray &f) {
                                   return f.size() > 4 && (f[2] == 'B' || (f[2] == 'N' && uint8_t(f[4]) == 0x55));
                               }),
                 2);
        QCOMPARE(dev.claims, 0);   // the window let go of the reader

        // The bundle.
        QCOMPARE(readText(bundle.filePath(QStringLiteral("options.ini"))), iniBefore);
        QCOMPARE(readText(ini), iniBefore);
        QCOMPARE(readText(bundle.filePath(QStringLiteral("version.txt"))), QStringLiteral("kx9monitor test\n"));
        QVERIFY(readText(bundle.filePath(QStringLiteral("log.txt"))).contains(QStringLiteral("ISO15693_ReadMultiBlock受信")));
        QVERIFY(readText(bundle.filePath(QStringLiteral("grid.tsv"))).startsWith(QStringLiteral("No.\t")));
        QFile cap(bundle.filePath(QStringLiteral("capture.pcapng")));
        QVERIFY(cap.open(QIODevice::ReadOnly));
        QCOMPARE(cap.read(4), QByteArray("\x0a\x0d\x0d\x0a", 4));
        QVERIFY(cap.size() > 1000);
    }
};

QTEST_MAIN(TestFieldCheckUsb)
#include "test_field_check_usb.moc"
