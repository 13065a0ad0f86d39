// In English, the main window and every dialog and message box its items
// open show no Japanese: each menu, pop-up and toolbar item is triggered
// against kx9sim (hidden ones too) and every text read is checked. The same
// walk in Japanese proves the walk reaches what it claims: every item whose
// caption ends in "..." opened a dialog, and the Japanese texts are found.
//
// One test function per language, one data row per part of the menu, so
// ctest runs the parts side by side (tests/i18n/CMakeLists.txt).
// KX9_TEXT_DUMP=FILE writes every text read, CJK or not.
#include "monitor_host.h"
#include "text_walk.h"

#include "app/app_setup.h"

#include <QFile>
#include <cstdio>
#include <QMenuBar>
#include <QToolBar>

using namespace kx9test;

namespace {

// Items the walk leaves alone, with why.
const QHash<QString, QString> &skippedItems()
{
    static const QHash<QString, QString> skipped{
        {QStringLiteral("MnExit"), QStringLiteral("ends the program")},
    };
    return skipped;
}

// Items that do nothing a person would see, with why (the walk checks every
// other item showed a box, wrote to the log or sent a frame).
const QHash<QString, QString> &noAction()
{
    const QString kHiddenWithoutAction = QStringLiteral("hidden by the menu profile, no action");
    static const QHash<QString, QString> items{
        {QStringLiteral("MnCopy1"), QStringLiteral("copies the focused cell to the clipboard")},
        // Kept hidden by the menu profile and tied to no action.
        {QStringLiteral("MnDataClear"), kHiddenWithoutAction},
        {QStringLiteral("MnLEDBuz1"), kHiddenWithoutAction},
        {QStringLiteral("MnWriteExtPort1"), kHiddenWithoutAction},
        {QStringLiteral("MnGetCurrentUid1"), kHiddenWithoutAction},
        {QStringLiteral("MnSetCurrentUid1"), kHiddenWithoutAction},
        {QStringLiteral("MnGetModelName1"), kHiddenWithoutAction},
        {QStringLiteral("MnScanMode1"), kHiddenWithoutAction},
        {QStringLiteral("MnDoubleReadTime"), kHiddenWithoutAction},
        {QStringLiteral("MnTimingReg"), kHiddenWithoutAction},
        {QStringLiteral("MnTxOffTime"), kHiddenWithoutAction},
        {QStringLiteral("MnBlockSize"), kHiddenWithoutAction},
        {QStringLiteral("MnAntennaSet"), kHiddenWithoutAction},
        {QStringLiteral("MnInvTriggerOff"), kHiddenWithoutAction},
        {QStringLiteral("MnInvTriggerOn"), kHiddenWithoutAction},
        {QStringLiteral("MnFreqSet"), kHiddenWithoutAction},
        {QStringLiteral("MnSelTagTI"), kHiddenWithoutAction},
        {QStringLiteral("MnSelTagFuji"), kHiddenWithoutAction},
        {QStringLiteral("ToolButton2"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData1"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData2"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData3"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData4"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData5"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData6"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData7"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData8"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData9"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData10"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData11"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData12"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData13"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData14"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData15"), kHiddenWithoutAction},
        {QStringLiteral("MnParamData16"), kHiddenWithoutAction},
    };
    return items;
}

// Texts that are not the program's to translate. Tag data needs no
// exemption: the walk's field holds one tag with empty memory and kx9sim's
// replies are ASCII, so data shown as text is never Japanese.
bool isExempt(const QString &dialog, const QString &control)
{
    // The language choice names each language in its own words ("日本語").
    if (control.section(u' ', 0, 0) == QLatin1String("CBLanguage"))
        return true;
    // The grid's in/out column is headed by the option file's InOutTitle ("入／出").
    return dialog == QLatin1String("TKX9AppForm") && control == QLatin1String("StringGrid1 (heading 4)");
}

// Every switch on that shows an item, a gate (W30) on the line, and no
// system serial port looked at (the port items list the mapped ones only).
const char *const kWalkOptions = "fGateCmd=1\r\nfW30=1\r\nfW30Cmd=1\r\nfDispEXTSet1=1\r\nEnabLockBlock=1\r\n"
                                 "fCustomCmd1=1\r\nfUseInv16SlotsCmd=1\r\nfCmdOutpStr=1\r\nfCommComand=1\r\n"
                                 "fSetBuzFreq=1\r\nfMenuDisp=1\r\n";

// The parts of the walk: the main window's own items (toolbar, pop-up, File
// and Help) and each top-level menu, the long settings menu in two halves;
// then what another link or option shows: the serial link's start-up and
// port dialogs, and the reduced parameter dialog.
struct Part {
    QStringList menus;
    int half = 0;   // 0: all items, 1/2: first/second half
    bool window = false;   // the window's own texts and its items outside the menu bar
    bool startDialog = false;   // the start-up dialog's texts
    QStringList only;      // these items instead of menus
    MonitorHost::Link link = MonitorHost::Link::TcpClient;
    QString options = QLatin1String(kWalkOptions) + QLatin1String("fAllEEPROMSet=1\r\n");
};

const QMap<QString, Part> &parts()
{
    static const QMap<QString, Part> p = [] {
        QMap<QString, Part> m;
        m[QStringLiteral("window")] = {{QStringLiteral("MnFile"), QStringLiteral("MnHelp")}, 0, true, true};
        m[QStringLiteral("command")] = {{QStringLiteral("MnCommand")}};
        m[QStringLiteral("general")] = {{QStringLiteral("MnGeneralCmd")}};
        m[QStringLiteral("iso15693")] = {{QStringLiteral("MnISO15693")}};
        m[QStringLiteral("custom")] = {{QStringLiteral("MnMyd"), QStringLiteral("MnCustomCmd"), QStringLiteral("MnTagit")}};
        m[QStringLiteral("gate")] = {{QStringLiteral("MnGateCmd"), QStringLiteral("W301")}};
        m[QStringLiteral("settings1")] = {{QStringLiteral("MnSetting")}, 1};
        m[QStringLiteral("settings2")] = {{QStringLiteral("MnSetting")}, 2};
        Part serial;
        serial.startDialog = true;
        serial.link = MonitorHost::Link::Serial;
        serial.only = {QStringLiteral("MnSetEEPROM"), QStringLiteral("MnSetCOMPort"), QStringLiteral("MnComPara"),
                       QStringLiteral("MnChkPort")};
        serial.options = QLatin1String(kWalkOptions);   // the reduced parameter dialog
        m[QStringLiteral("serial")] = serial;
        return m;
    }();
    return p;
}

struct WalkResult {
    QList<TextFinding> findings;
    QHash<QString, QStringList> dialogsOf, boxesOf;
    QStringList items, stuck, dump;
    QStringList idle;   // items that showed, sent and logged nothing
    QHash<QString, QString> captions;   // item -> its caption
    QHash<QString, QStringList> logOf;  // item -> the log lines it wrote
    QString error;
};

WalkResult walk(const Part &part)
{
    WalkResult r;
    QTemporaryDir tags;
    QFile f(tags.filePath(QStringLiteral("tags.txt")));
    if (!f.open(QIODevice::WriteOnly) || f.write("E007000012345601 blocks=64 bs=4\n") <= 0) {
        r.error = QStringLiteral("cannot write the tag file");
        return r;
    }
    f.close();
    // The start-up dialog, read before it is confirmed.
    QList<ShownText> startTexts;
    QString startName;
    MonitorHost host({QStringLiteral("--tags"), f.fileName(), QStringLiteral("--gate"), QStringLiteral("W30")},
                     part.options, part.link,
                     // (on the serial link the host maps its own port and no other)
                     part.link == MonitorHost::Link::Serial ? QString() : QStringLiteral("[ComPorts]\r\nSystemPorts=0\r\n"),
                     [&](QWidget *dialog) {
                         startName = ControlName(dialog);
                         startTexts = ShownTexts(dialog);
                     });
    if (!host.ok) {
        r.error = host.error;
        return r;
    }
    kx9::TKX9AppForm &w = *host.window;
    TextWalk walker(&w, isExempt);
    QAction *commandMode = host.item(QStringLiteral("TBtSetCmdMode"));
    auto toCommandMode = [&](bool again = false) {
        if (again || !commandMode->isChecked()) {
            commandMode->trigger();
            walker.settle();
        }
    };

    QList<QAction *> items;
    if (part.startDialog) {
        if (startTexts.isEmpty())
            r.error = QStringLiteral("the start-up dialog was not read");
        for (const ShownText &t : startTexts)
            if (HasCjk(t.text) && !isExempt(startName, t.control))
                r.findings.append({QStringLiteral("(start-up)"), startName, t.control, t.text});
    }
    if (part.window) {
        // The grid's cells are the tags read (its headings are read); the
        // log is checked line by line below.
        walker.readWindow({QStringLiteral("Memo1")});
        // The toolbar and the pop-up items: the window's items in no menu of the bar.
        QSet<QAction *> inBar;
        for (QAction *top : w.menuBar()->actions())
            if (top->menu())
                for (QAction *a : MenuItems(top->menu()))
                    inBar.insert(a);
        for (QAction *a : w.findChildren<QAction *>())
            if (!a->objectName().isEmpty() && !a->isSeparator() && !a->menu() && !inBar.contains(a))
                items << a;
    }
    for (const QString &name : part.only) {
        if (QAction *a = host.item(name))
            items << a;
        else
            r.error += QStringLiteral("no item ") + name;
    }
    for (const QString &menu : part.menus) {
        auto *m = w.findChild<QMenu *>(menu);
        if (!m) {
            r.error = QStringLiteral("no menu ") + menu;
            return r;
        }
        QList<QAction *> in = MenuItems(m);
        if (part.half == 1)
            in = in.mid(0, in.size() / 2);
        else if (part.half == 2)
            in = in.mid(in.size() / 2);
        items += in;
    }
    for (QAction *a : items) {
        if (skippedItems().contains(a->objectName()))
            continue;
        toCommandMode();
        r.items << a->objectName();
        r.captions.insert(a->objectName(), a->text());
        const QStringList logBefore = host.log();
        const int sent = host.received();
        walker.run(a);
        // An item that reads first and then shows its dialog finds no dialog
        // when an earlier item left the reader in a mode that refuses the
        // read (the Test items): once more, the reader in command mode again.
        if (a->text().endsWith(QLatin1String("...")) && walker.dialogsOf.value(a->objectName()).isEmpty()) {
            toCommandMode(true);
            walker.run(a);
        }
        const QStringList logAfter = host.log();
        if (logAfter.size() >= logBefore.size() && logAfter.mid(0, logBefore.size()) == logBefore)
            r.logOf.insert(a->objectName(), logAfter.mid(logBefore.size()));
        if (host.log() == logBefore && host.received() == sent && walker.dialogsOf.value(a->objectName()).isEmpty()
            && walker.boxesOf.value(a->objectName()).isEmpty())
            r.idle << a->objectName();
    }
    toCommandMode();
    // What the items wrote to the log is shown too.
    QSet<QString> logged;
    for (const QString &line : host.log())
        if (HasCjk(line) && !logged.contains(line)) {
            logged.insert(line);
            r.findings.append({QStringLiteral("(log)"), w.objectName(), QStringLiteral("Memo1"), line});
        }
    r.findings = walker.findings + r.findings;
    r.dialogsOf = walker.dialogsOf;
    r.boxesOf = walker.boxesOf;
    r.stuck = walker.stuck;
    r.dump = walker.dump;
    if (!host.driver.ok())
        r.error += host.driver.report();
    return r;
}

void writeDump(const QString &tag, const WalkResult &r)
{
    const QString path = qEnvironmentVariable("KX9_TEXT_DUMP");
    if (path.isEmpty())
        return;
    QFile f(path + u'.' + tag);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write((r.dump.join(u'\n') + u'\n').toUtf8());
}

QString findingsText(const QList<TextFinding> &findings)
{
    QStringList lines;
    for (const TextFinding &f : findings)
        lines << f.line();
    return lines.join(u'\n');
}

} // namespace

class TestUiTexts : public QObject {
    Q_OBJECT
private slots:
    void english_data() { rows(); }
    void english()
    {
        QFETCH(QString, part);
        QVERIFY(kx9::InstallLanguage(kx9::UiLanguage::English));
        const WalkResult r = walk(parts().value(part));
        kx9::InstallLanguage(kx9::UiLanguage::Japanese);
        writeDump(QStringLiteral("en.") + part, r);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QVERIFY2(r.stuck.isEmpty(), qPrintable(QStringLiteral("dialogs that would not close: ") + r.stuck.join(u", ")));
        // One line a finding (a failure message would be cut short).
        if (!r.findings.isEmpty())
            std::fprintf(stdout, "Japanese texts in English (item > dialog > control: text):\n%s\n",
                         qPrintable(findingsText(r.findings)));
        QVERIFY2(r.findings.isEmpty(), qPrintable(QStringLiteral("%1 Japanese texts in English, listed above").arg(r.findings.size())));
    }

    // The same walk in Japanese: it opens what the items open, and finds the
    // Japanese texts, so the English walk cannot pass by seeing nothing.
    void japanese_data() { rows(); }
    void japanese()
    {
        QFETCH(QString, part);
        QVERIFY(kx9::InstallLanguage(kx9::UiLanguage::Japanese));
        const WalkResult r = walk(parts().value(part));
        writeDump(QStringLiteral("ja.") + part, r);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QVERIFY2(r.stuck.isEmpty(), qPrintable(QStringLiteral("dialogs that would not close: ") + r.stuck.join(u", ")));
        QVERIFY(!r.items.isEmpty());
        // An item whose caption promises a dialog ("...") showed one.
        QStringList silent;
        for (const QString &item : r.items)
            if (r.captions.value(item).endsWith(QLatin1String("...")) && r.dialogsOf.value(item).isEmpty()
                && !noAction().contains(item))
                silent << item + QStringLiteral(" (") + r.captions.value(item) + QStringLiteral(", boxes: ")
                              + r.boxesOf.value(item).join(u' ') + QStringLiteral(", log: ")
                              + r.logOf.value(item).join(QLatin1String(" | ")) + u')';
        // Every other item did something a person sees: a box, a log line, a frame to the reader.
        QStringList idle;
        for (const QString &item : r.idle)
            if (!noAction().contains(item))
                idle << item;
        QVERIFY2(idle.isEmpty(), qPrintable(QStringLiteral("items that did nothing: ") + idle.join(u", ")));
        QVERIFY2(silent.isEmpty(), qPrintable(QStringLiteral("items with \"...\" that opened no dialog: ") + silent.join(u", ")));
        QVERIFY2(!r.findings.isEmpty(), "the Japanese walk read no Japanese text");
    }

private:
    void rows()
    {
        QTest::addColumn<QString>("part");
        for (const QString &p : parts().keys())
            QTest::newRow(qPrintable(p)) << p;
    }
};

QTEST_MAIN(TestUiTexts)
#include "test_ui_texts.moc"
