// Operator scripts on dialogs that do not simply open and close: kept open
// across waits, shown twice, opening a file dialog, shown without blocking
// (also in front of a modal dialog while its run goes on), wait boxes that
// close by themselves, clicked with modifier keys, and dumped control by
// control. The runner is the real one, driving a small window of test
// dialogs in this process.
#include "script/script_parser.h"
#include "script/script_runner.h"
#include "ui/int_edit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Logs every press and double-click it receives with the keys held.
class Panel : public QLabel {
public:
    // Named Panel1 so scripts click it by that name; the minimum size gives the clicks an area to
    // land on.
    Panel(QPlainTextEdit *log, QWidget *parent) : QLabel(QStringLiteral("panel"), parent), log_(log)
    {
        setObjectName(QStringLiteral("Panel1"));
        setMinimumSize(80, 30);
    }

protected:
    // Each press logs "press" with the keys held; a ctrl click, for example, logs "press ctrl".
    void mousePressEvent(QMouseEvent *e) override { log_->appendPlainText("press " + keys(e)); }
    // Qt delivers a press before the double-click, so a double-click logs "press ..." and then
    // "double ..." with the same keys.
    void mouseDoubleClickEvent(QMouseEvent *e) override { log_->appendPlainText("double " + keys(e)); }

private:
    // Keys are listed in the fixed order shift, ctrl, alt and joined by "+", as in "shift+ctrl";
    // with no key held the result is "none".
    static QString keys(const QMouseEvent *e)
    {
        QStringList k;
        if (e->modifiers() & Qt::ShiftModifier)
            k << "shift";
        if (e->modifiers() & Qt::ControlModifier)
            k << "ctrl";
        if (e->modifiers() & Qt::AltModifier)
            k << "alt";
        return k.isEmpty() ? QStringLiteral("none") : k.join(u'+');
    }
    QPlainTextEdit *log_;
};

// The object name is what a script's dialog line can use, such as BtSave; scripts can also press a
// button by its caption, such as 保存(&S) or 閉じる.
QPushButton *addButton(QDialog *d, QLayout *lay, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, d);
    b->setObjectName(QString::fromLatin1(name));
    lay->addWidget(b);
    return b;
}

// The monitor's shape in small: a log page named Memo1, menu items, a toolbar.
class TestWindow : public QMainWindow {
public:
    // Initialised before the constructor body runs, so the Panel made there gets a valid log
    // pointer.
    QPlainTextEdit *log = new QPlainTextEdit(this);
    // The folder the file dialog in load() starts in, which runScript sets to the test's temporary
    // folder.
    QString dir;

    TestWindow()
    {
        setObjectName(QStringLiteral("TestWindow"));
        auto *central = new QWidget(this);
        auto *lay = new QVBoxLayout(central);
        log->setObjectName(QStringLiteral("Memo1"));
        lay->addWidget(log);
        lay->addWidget(new Panel(log, central));
        setCentralWidget(central);

        QMenu *menu = menuBar()->addMenu(QStringLiteral("テスト"));
        item(menu, "MnKeepOpen", [this] { keepOpen(); });
        item(menu, "MnTwice", [this] { twice(); });
        item(menu, "MnLoad", [this] { load(); });
        item(menu, "MnProgress", [this] { progress(); });
        item(menu, "MnRunner", [this] { runner(); });
        item(menu, "MnScan", [this] { scan(true); });
        item(menu, "MnScanStalled", [this] { scan(false); });
        item(menu, "MnShow", [this] { showControls(); });
        // Hidden but enabled: a trigger line runs it, while a menu line refuses it as hidden.
        item(menu, "MnHidden", [this] { log->appendPlainText("hidden item ran"); })->setVisible(false);
        // Hidden and disabled, so even a trigger line must refuse it and nothing gets logged.
        QAction *off = item(menu, "MnHiddenOff", [this] { log->appendPlainText("disabled item ran"); });
        off->setVisible(false);
        off->setEnabled(false);
        QToolBar *bar = addToolBar(QStringLiteral("tools"));
        // A toolbar action named TBtTool, which clicksWithModifierKeys clicks by that name.
        QAction *tool = bar->addAction(QStringLiteral("道具"));
        tool->setObjectName(QStringLiteral("TBtTool"));
        connect(tool, &QAction::triggered, this, [this] { log->appendPlainText("tool button clicked"); });
    }

private:
    // The name serves both as the menu text and as the object name that menu and trigger lines
    // look up.
    QAction *item(QMenu *menu, const char *name, std::function<void()> run)
    {
        QAction *a = menu->addAction(QString::fromLatin1(name));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, run);
        return a;
    }

    // Saves as often as the operator presses, while a timer keeps ticking.
    void keepOpen()
    {
        QDialog d(this);
        d.setObjectName(QStringLiteral("KeepOpenDlg"));
        auto *lay = new QHBoxLayout(&d);
        auto *name = new QLineEdit(&d);
        name->setObjectName(QStringLiteral("EdName"));
        lay->addWidget(name);
        // Counts presses across the whole exec(); the lambda holds references to saves and name,
        // which live until exec() returns.
        int saves = 0;
        connect(addButton(&d, lay, "BtSave", QStringLiteral("保存(&S)")), &QPushButton::clicked, &d,
                [&] { log->appendPlainText(QStringLiteral("saved %1 %2").arg(++saves).arg(name->text())); });
        connect(addButton(&d, lay, "BtClose", QStringLiteral("閉じる")), &QPushButton::clicked, &d, &QDialog::accept);
        // The timer runs for the dialog's life and logs "tick" every 50 ms, so log lines appear
        // between presses while the script waits.
        QTimer tick;
        connect(&tick, &QTimer::timeout, &d, [this] { log->appendPlainText("tick"); });
        tick.start(50);
        d.exec();
        // Logged once, after exec() has returned.
        log->appendPlainText("closed");
    }

    // One dialog object, shown a second time after its OK.
    void twice()
    {
        QDialog d(this);
        d.setObjectName(QStringLiteral("TwiceDlg"));
        auto *lay = new QHBoxLayout(&d);
        auto *name = new QLineEdit(&d);
        name->setObjectName(QStringLiteral("EdName"));
        lay->addWidget(name);
        connect(addButton(&d, lay, "OKBtn", QStringLiteral("OK")), &QPushButton::clicked, &d, &QDialog::accept);
        // The same dialog object runs exec() twice; each accepted run logs its number and the
        // field's text, as in "answer 1: a" and then "answer 2: b".
        for (int i = 1; i <= 2; ++i)
            if (d.exec() == QDialog::Accepted)
                log->appendPlainText(QStringLiteral("answer %1: %2").arg(i).arg(name->text()));
    }

    // A dialog whose button opens a file dialog, as settings files are loaded.
    void load()
    {
        QDialog d(this);
        d.setObjectName(QStringLiteral("LoadDlg"));
        auto *lay = new QHBoxLayout(&d);
        auto *file = new QLabel(&d);
        file->setObjectName(QStringLiteral("LbFile"));
        lay->addWidget(file);
        connect(addButton(&d, lay, "BtLoad", QStringLiteral("Load")), &QPushButton::clicked, &d, [&] {
            QString filter;
            // The chosen filter is written to filter; when the script picks index 1 it is the
            // second one, "すべてのファイル (*)".
            const QString path = QFileDialog::getOpenFileName(&d, QStringLiteral("開く"), dir,
                                                              QStringLiteral("設定ファイル (*.KXI);;すべてのファイル (*)"),
                                                              &filter);
            file->setText(path);
            log->appendPlainText(QStringLiteral("loaded %1 with %2").arg(path, filter));
        });
        connect(addButton(&d, lay, "OKBtn", QStringLiteral("OK")), &QPushButton::clicked, &d, &QDialog::accept);
        d.exec();
    }

    // A box shown without blocking while the action works, until its Cancel.
    void progress()
    {
        QDialog box(this);
        box.setObjectName(QStringLiteral("ProgressDlg"));
        auto *lay = new QHBoxLayout(&box);
        auto *count = new QLabel(QStringLiteral("0"), &box);
        count->setObjectName(QStringLiteral("LbCount"));
        lay->addWidget(count);
        bool cancelled = false;
        connect(addButton(&box, lay, "BtCancel", QStringLiteral("Cancel")), &QPushButton::clicked, &box,
                [&] { cancelled = true; });
        // Uses show() rather than exec(), so the loop below keeps the box up while qWait lets
        // events, and the script, run.
        box.show();
        int n = 0;
        // At most 400 rounds of 25 ms, about 10 s, after which the log reads "progress ran out" if
        // nothing cancelled.
        while (!cancelled && n < 400) {
            count->setText(QString::number(++n));
            QTest::qWait(25);
        }
        log->appendPlainText(QStringLiteral("progress %1").arg(cancelled ? "cancelled" : "ran out"));
    }

    // The command runner's shape: a modal dialog with a log of its own whose
    // OK runs passes until the Cancel of the progress box it shows without
    // blocking; the box stays up until the pass in hand is over.
    void runner()
    {
        QDialog d(this);
        d.setObjectName(QStringLiteral("RunnerDlg"));
        auto *lay = new QVBoxLayout(&d);
        auto *memo = new QPlainTextEdit(&d);
        memo->setObjectName(QStringLiteral("Memo1"));
        lay->addWidget(memo);
        connect(addButton(&d, lay, "OKBtn", QStringLiteral("OK")), &QPushButton::clicked, &d, [&] {
            // The box is a child of the runner dialog and is shown without blocking while d stays
            // modal behind it.
            QDialog box(&d);
            box.setObjectName(QStringLiteral("ProgressBox"));
            auto *boxLay = new QHBoxLayout(&box);
            bool running = true;
            connect(addButton(&box, boxLay, "Button1", QStringLiteral("&Cancel")), &QPushButton::clicked, &box,
                    [&] { running = false; });
            box.show();
            int n = 0;
            // Capped, so a script that cannot reach the box fails instead of hanging.
            while (running && n < 60) {
                // Pass lines go to the dialog's own Memo1 and not to the window's log, which gets
                // only the summary line.
                memo->appendPlainText(QStringLiteral("pass %1").arg(++n));
                QTest::qWait(150);
            }
            log->appendPlainText(QStringLiteral("run %1 after %2 passes").arg(running ? "ran out" : "cancelled").arg(n));
        });
        connect(addButton(&d, lay, "CancelBtn", QStringLiteral("キャンセル")), &QPushButton::clicked, &d, &QDialog::reject);
        d.exec();
        log->appendPlainText(QStringLiteral("runner closed"));
    }

    // A wait box that closes by itself after twelve seconds, as a port scan's
    // does, naming each step it takes (or, stalled, showing nothing new).
    void scan(bool moving)
    {
        QDialog box(this);
        box.setObjectName(QStringLiteral("ScanBox"));
        box.setProperty("kx9SelfClosing", true);
        // Modal, yet shown with show(), so the loop below keeps running while the box is up.
        box.setModal(true);
        auto *lay = new QHBoxLayout(&box);
        auto *step = new QLabel(&box);
        step->setObjectName(QStringLiteral("LbStep"));
        lay->addWidget(step);
        box.show();
        // Ends early once something has hidden the box, and the log then reads "scan stopped".
        for (int i = 1; i <= 12 && box.isVisible(); ++i) {
            // In stalled mode the label stays empty, so the box shows nothing new for all twelve
            // seconds.
            if (moving)
                step->setText(QStringLiteral("step %1").arg(i));
            QTest::qWait(1000);
        }
        // Still visible after twelve rounds means nothing else closed it, and the log reads "scan
        // done".
        log->appendPlainText(box.isVisible() ? QStringLiteral("scan done") : QStringLiteral("scan stopped"));
    }

    // One control of each kind, for the dump.
    void showControls()
    {
        QDialog d(this);
        d.setObjectName(QStringLiteral("ShowDlg"));
        auto *lay = new QVBoxLayout(&d);
        // A hex edit holding 0x1F, which the dump and expect-field show as "1F".
        auto *hex = new kx9::IntEdit(&d);
        hex->setObjectName(QStringLiteral("EdHex"));
        hex->setRadix(16);
        hex->setRange(0, 255);
        hex->setValue(0x1F);
        lay->addWidget(hex);
        auto *red = new QLineEdit(QStringLiteral("alarm"), &d);
        red->setObjectName(QStringLiteral("EdRed"));
        QPalette p = red->palette();
        p.setColor(QPalette::Base, QColor(255, 0, 0));
        red->setPalette(p);
        // Disabled with a red base, so the dump shows enabled=0 and bg=#ff0000; the snapshot test
        // also looks for this red.
        red->setEnabled(false);
        lay->addWidget(red);
        auto *combo = new QComboBox(&d);
        combo->setObjectName(QStringLiteral("CBSpeed"));
        combo->addItems({QStringLiteral("9600"), QStringLiteral("19200")});
        combo->setCurrentIndex(1);
        lay->addWidget(combo);
        auto *group = new QGroupBox(QStringLiteral("動作"), &d);
        group->setObjectName(QStringLiteral("RadioGroup1"));
        auto *gl = new QHBoxLayout(group);
        for (int i = 0; i < 3; ++i) {
            auto *r = new QRadioButton(QString::number(i), group);
            gl->addWidget(r);
            // Only the third button, index 2, is checked, which the dump gives as the group's
            // value 2.
            r->setChecked(i == 2);
        }
        lay->addWidget(group);
        auto *check = new QCheckBox(QStringLiteral("有効"), &d);
        check->setObjectName(QStringLiteral("CBUse"));
        check->setChecked(true);
        // Hidden but checked, so it is dumped as 1 with visible=0.
        check->setVisible(false);
        lay->addWidget(check);
        // The newline and the tab appear escaped as \n and \t in the dump.
        auto *memo = new QPlainTextEdit(QStringLiteral("line one\nline\ttwo"), &d);
        memo->setObjectName(QStringLiteral("MemoDlg"));
        lay->addWidget(memo);
        // The second row has no items, so the dump ends with an empty "\t" row after "1\tE004".
        auto *grid = new QTableWidget(2, 2, &d);
        grid->setObjectName(QStringLiteral("GridDlg"));
        grid->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("UID")});
        grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("E004")));
        lay->addWidget(grid);
        connect(addButton(&d, lay, "OKBtn", QStringLiteral("OK")), &QPushButton::clicked, &d, &QDialog::accept);
        d.exec();
    }
};

// The result of one script run: ended is false when the run timed out or did not parse, in which
// case exitCode stays -1; log is the text of the window's Memo1.
struct Run {
    bool ended = false;
    int exitCode = -1;
    QString out, err, log;
};

} // namespace

class TestScriptDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // Each call builds a fresh TestWindow, so no window state passes from one run to the next.
    Run runScript(const QString &text, int timeoutMs = 30000)
    {
        Run result;
        kx9::ScriptParseError error;
        auto program = kx9::ParseScript(text, &error);
        // A parse error returns before any window exists, with only err set.
        if (!program) {
            result.err = QStringLiteral("parse error line %1: %2").arg(error.line).arg(error.message);
            return result;
        }
        TestWindow window;
        window.dir = dir_.path();
        window.show();
        // The runner writes its output and errors into result's strings through these streams.
        QTextStream out(&result.out), err(&result.err);
        {
            // The runner lives only inside this block, so it is gone before leftover dialogs are
            // rejected.
            kx9::ScriptRunner runner(std::move(*program), out, err);
            QEventLoop loop;
            connect(&runner, &kx9::ScriptRunner::ended, &loop, &QEventLoop::quit);
            // A guard so that a run which never emits ended still returns after timeoutMs;
            // finished() then leaves ended false.
            QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
            runner.beginStartup();
            runner.run(&window);
            loop.exec();
            result.ended = runner.finished();
            result.exitCode = runner.exitCode();
        }
        // Nothing may be left open by a script, passed or failed.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &window && w->isVisible() && qobject_cast<QDialog *>(w))
                qobject_cast<QDialog *>(w)->reject();
        result.log = window.log->toPlainText();
        return result;
    }

    // The full path of name inside the given temporary folder.
    static QString path(const QTemporaryDir &d, const char *name) { return d.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void dialogStaysOpenAcrossWaitsAndPresses()
    {
        const Run r = runScript(QStringLiteral("menu MnKeepOpen\n"
                                               "dialog EdName=first BtSave\n"
                                               "wait 200\n"
                                               "dialog BtSave\n"
                                               "expect-log tick\n"
                                               "dialog EdName=third 保存(&S)\n"
                                               "wait 100\n"
                                               "dialog 閉じる\n"
                                               "expect-log closed\n"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QStringList lines = r.log.split(u'\n');
        // indexOf gives -1 for a missing line, which fails the order check below.
        const int s1 = lines.indexOf("saved 1 first"), s2 = lines.indexOf("saved 2 first"), s3 = lines.indexOf("saved 3 third");
        QVERIFY2(s1 >= 0 && s2 > s1 && s3 > s2, qPrintable(r.log));
        // The dialog's timer ran between the presses, and it closed only at the end.
        QVERIFY(lines.mid(s1, s2 - s1).contains("tick"));
        QCOMPARE(lines.indexOf("closed") > s3, true);
        QCOMPARE(lines.count("closed"), 1);
    }

    void dialogShownTwiceIsAnsweredTwice()
    {
        // "ok" answers the OK button; the script writes it in lower case.
        const Run r = runScript(QStringLiteral("menu MnTwice\ndialog EdName=a ok\ndialog EdName=b ok\n"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.log.contains("answer 1: a\nanswer 2: b"), qPrintable(r.log));
    }

    void fileDialogOpenedFromADialog()
    {
        const QString file = path(dir_, "reader.txt");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const Run r = runScript(QStringLiteral("menu MnLoad\n"
                                               "dialog BtLoad\n"
                                               "file \"%1\" 1\n"
                                               "expect-field LbFile=%1\n"
                                               "dialog ok\n").arg(file));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.log.contains(QStringLiteral("loaded %1 with すべてのファイル (*)").arg(file)), qPrintable(r.log));

        // A filter the dialog does not have fails on its line, and leaves nothing open.
        const Run bad = runScript(QStringLiteral("menu MnLoad\ndialog BtLoad\nfile \"%1\" 設定\ndialog ok\n").arg(file));
        QCOMPARE(bad.exitCode, 1);
        QVERIFY2(bad.err.contains("line 3: file dialog") && bad.err.contains("has no filter \"設定\""), qPrintable(bad.err));
    }

    void windowShownWithoutBlocking()
    {
        // The wait lets the box count for a while before "dialog cancel" presses its Cancel, and
        // the loop then logs "progress cancelled".
        const Run r = runScript(QStringLiteral("menu MnProgress\nwait 150\ndialog cancel\nexpect-log \"progress cancelled\"\n"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    }

    // The progress box of a run in a modal dialog: the run goes on while the
    // lines wait and look for the dialog's own log lines; Button1 ends it, and
    // the dialog's Cancel right after goes to the dialog, not to the box that
    // is still closing.
    void progressBoxInFrontOfAModalDialog()
    {
        const Run r = runScript(QStringLiteral("menu MnRunner\n"
                                               "dialog ok\n"
                                               "expect-log \"pass 2\"\n"
                                               "wait 200\n"
                                               "expect-log \"pass 4\"\n"
                                               "dialog Button1\n"
                                               "dialog cancel\n"
                                               "expect-log \"runner closed\"\n"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err + r.log));
        const QStringList lines = r.log.split(u'\n');
        // Only two lines reach the window's log, because the pass lines went to the dialog's
        // Memo1.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(QLatin1String("run cancelled after ")), qPrintable(r.log));
        // In "run cancelled after 7 passes" the count is the fourth word; it must be at least 4
        // because "pass 4" was seen before Button1 was pressed.
        QVERIFY(lines[0].section(u' ', 3, 3).toInt() >= 4);
        QCOMPARE(lines[1], QStringLiteral("runner closed"));
    }

    void waitBoxFailsOnlyWhenNothingMoves_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("log");
        // Twelve seconds, longer than any answer waits, but every second a new step.
        QTest::newRow("box that names each step") << QStringLiteral("MnScan") << 0 << QString() << QStringLiteral("scan done");
        // The stalled box fails after 10 s with no progress, and its log still reads "scan
        // stopped", so the box was closed before its twelve seconds ran out.
        QTest::newRow("box where nothing moves")
            << QStringLiteral("MnScanStalled") << 1
            << QStringLiteral("line 1: QDialog 'ScanBox' \"\" stayed open with no progress (no new log line or dialog) for 10 s")
            << QStringLiteral("scan stopped");
    }
    void waitBoxFailsOnlyWhenNothingMoves()
    {
        QFETCH(QString, item);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        QFETCH(QString, log);
        // Both rows expect "scan done", but only the box that names each step gets there.
        const Run r = runScript(QStringLiteral("menu %1\nexpect-log \"scan done\"\n").arg(item));
        QVERIFY(r.ended);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(error.isEmpty() ? r.err.isEmpty() : r.err.contains(error), qPrintable(r.err));
        QCOMPARE(r.log, log);
    }

    void clicksWithModifierKeys()
    {
        // Modifier keys follow the control's name, joined by "+"; the plain click has none.
        const Run r = runScript(QStringLiteral("click Panel1 ctrl\n"
                                               "double-click Panel1 shift+ctrl\n"
                                               "click Panel1\n"
                                               "click TBtTool\n"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.log.split(u'\n'),
                 QStringList({"press ctrl", "press shift+ctrl", "double shift+ctrl", "press none", "tool button clicked"}));
    }

    void hiddenItems()
    {
        // A trigger line runs the hidden item.
        const Run r = runScript(QStringLiteral("trigger MnHidden\n"));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(r.log, QStringLiteral("hidden item ran"));

        // A menu line refuses the same item because it is hidden.
        const Run hidden = runScript(QStringLiteral("menu MnHidden\n"));
        QVERIFY2(hidden.err.contains("line 1: menu item MnHidden is hidden"), qPrintable(hidden.err));
        // The disabled item fails on the second script line, after the wait on the first.
        const Run off = runScript(QStringLiteral("wait 10\ntrigger MnHiddenOff\n"));
        QCOMPARE(off.exitCode, 1);
        QVERIFY2(off.err.contains("line 2: menu item MnHiddenOff is disabled"), qPrintable(off.err));
        // Neither "hidden item ran" nor "disabled item ran" may appear.
        QVERIFY(!off.log.contains("ran"));
    }

    void dumpShowsEveryControl()
    {
        const QString file = path(dir_, "controls.txt");
        const Run r = runScript(QStringLiteral("menu MnShow\ndump \"%1\"\nexpect-field EdHex=1F CBSpeed=\"19200 [1]\"\ndialog ok\n")
                                    .arg(file));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Each line gives the name, the kind and the value, then the enabled and visible flags,
        // with bg added only for the red edit.
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Controls are listed in the order they were added; the three unnamed radio buttons appear
        // only through RadioGroup1's value.
        const QStringList expected = {
            "EdHex\tnumber\t1F\tenabled=1\tvisible=1",
            "EdRed\tline\talarm\tenabled=0\tvisible=1\tbg=#ff0000",
            "CBSpeed\tcombo\t19200 [1]\tenabled=1\tvisible=1",
            "RadioGroup1\tradio-group\t2\tenabled=1\tvisible=1",
            "CBUse\tcheck\t1\tenabled=1\tvisible=0",
            "MemoDlg\ttext\tline one\\nline\\ttwo\tenabled=1\tvisible=1",
            "GridDlg\tgrid\tNo.\\tUID\\n1\\tE004\\n\\t\tenabled=1\tvisible=1",
            "OKBtn\tbutton\tOK\tenabled=1\tvisible=1",
        };
        QCOMPARE(lines, expected);

        const Run wrong = runScript(QStringLiteral("menu MnShow\nexpect-field EdHex=20 200\ndialog ok\n"));
        QCOMPARE(wrong.exitCode, 1);
        // The mismatch message names the control, what it shows and what was expected.
        QVERIFY2(wrong.err.contains("line 2: 'EdHex' shows \"1F\", expected \"20\""), qPrintable(wrong.err));
    }

    // The picture is of the dialog in front: its red box is in it.
    void snapshotOfTheDialogInFront()
    {
        const QString file = path(dir_, "controls.png");
        const Run r = runScript(QStringLiteral("menu MnShow\nsnapshot \"%1\"\ndialog ok\n").arg(file));
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QImage picture(file);
        QVERIFY(!picture.isNull());
        bool red = false;
        // Looks for any pixel of pure red, like the base colour given to EdRed.
        for (int y = 0; y < picture.height() && !red; ++y) {
            for (int x = 0; x < picture.width() && !red; ++x)
                red = picture.pixelColor(x, y) == QColor(Qt::red);
        }
        QVERIFY(red);
    }

    void failuresNeverHang_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("error");
        // Each row ends in an error, and the run must still end with exit code 1 instead of
        // hanging.
        QTest::newRow("dialog left open at the end")
            << QStringLiteral("menu MnKeepOpen\ndialog BtSave\n")
            << QStringLiteral("line 1: a dialog opened with no answer for it: QDialog 'KeepOpenDlg'");
        // The second menu line is never reached; the failure is reported against the first line,
        // whose dialog got no answer.
        QTest::newRow("menu while a dialog waits")
            << QStringLiteral("menu MnTwice\nmenu MnKeepOpen\n")
            << QStringLiteral("line 1: a dialog opened with no answer for it: QDialog 'TwiceDlg'");
        QTest::newRow("message answer for a dialog")
            << QStringLiteral("menu MnTwice\nmessage\n")
            << QStringLiteral("line 2: expected a message box, but QDialog 'TwiceDlg'");
        QTest::newRow("file answer for a dialog")
            << QStringLiteral("menu MnTwice\nfile /tmp/x\n")
            << QStringLiteral("line 2: expected a file dialog, but QDialog 'TwiceDlg'");
        QTest::newRow("button that is not there")
            << QStringLiteral("menu MnKeepOpen\ndialog BtNone\n")
            << QStringLiteral("line 2: no button BtNone in QDialog 'KeepOpenDlg'");
    }
    void failuresNeverHang()
    {
        QFETCH(QString, script);
        QFETCH(QString, error);
        const Run r = runScript(script);
        QVERIFY(r.ended);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(error), qPrintable(r.err));
    }
};

QTEST_MAIN(TestScriptDialogs)
#include "test_script_dialogs.moc"
