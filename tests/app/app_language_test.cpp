// The main window in English: every menu item, toolbar button, pop-up item,
// page tab, grid heading and connection panel caption in English, with the
// objectNames and shortcuts of the Japanese window, access keys unique in
// each menu, and the grid export the same file in both languages.
#include "app_fixture.h"

#include "app/app_setup.h"
#include "app/main_window.h"
#include "app/tag_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

using namespace kx9test;
using kx9::TKX9AppForm;
using kx9::UiLanguage;

namespace {

bool hasJapanese(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// What one named action shows.
struct Face {
    QString text, toolTip, statusTip;
    QKeySequence shortcut;
};

QMap<QString, Face> facesOf(TKX9AppForm &w)
{
    QMap<QString, Face> out;
    for (QAction *a : w.findChildren<QAction *>()) {
        if (a->objectName().isEmpty() || a->isSeparator())
            continue;
        out.insert(a->objectName(), {a->text(), a->toolTip(), a->statusTip(), a->shortcut()});
    }
    return out;
}

// The access key of a caption ("E&xit" -> 'x'); "&&" is a plain ampersand.
QChar accessKey(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// "menu: key" for every access key used twice among `actions`.
QStringList repeatedKeys(const QString &menu, const QList<QAction *> &actions)
{
    QStringList out;
    QMap<QChar, QString> seen;
    for (QAction *a : actions) {
        const QChar key = accessKey(a->text());
        if (key.isNull())
            continue;
        if (seen.contains(key))
            out << QStringLiteral("%1: '%2' in \"%3\" and \"%4\"").arg(menu, key, seen.value(key), a->text());
        seen.insert(key, a->text());
    }
    return out;
}

// Installs a language for one test and puts Japanese back at its end.
struct LanguageScope {
    explicit LanguageScope(UiLanguage language) { installed = kx9::InstallLanguage(language); }
    ~LanguageScope() { kx9::InstallLanguage(UiLanguage::Japanese); }
    bool installed = false;
};

} // namespace

class AppLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void englishWindowKeepsNamesAndShowsNoJapanese()
    {
        AppFixture ja;
        ja.create(AppFixture::TcpServerOptions());
        const QMap<QString, Face> japanese = facesOf(*ja.window);

        LanguageScope english(UiLanguage::English);
        QVERIFY(english.installed);
        AppFixture en;
        en.create(AppFixture::TcpServerOptions());
        TKX9AppForm &w = *en.window;
        const QMap<QString, Face> shown = facesOf(w);

        // The same items under the same names and keys: scripts and actions find them in either language.
        QCOMPARE(shown.keys(), japanese.keys());
        QStringList found;
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            QCOMPARE(it->shortcut, japanese.value(it.key()).shortcut);
            for (const QString &t : {it->text, it->toolTip, it->statusTip}) {
                if (hasJapanese(t))
                    found << it.key() + QStringLiteral(": ") + t;
            }
        }
        auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(tabs);
        for (int i = 0; i < tabs->count(); ++i)
            found << tabs->tabText(i);
        // The in/out column's heading is the option file's InOutTitle: data, not a caption.
        for (int c = 0; c < 4; ++c)
            found << w.grid()->cell(0, c);
        found << w.serialPanel().CBReOpen->text() << w.serialPanel().BtReOpen->text();
        found.removeIf([](const QString &t) { return !hasJapanese(t); });
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

        QStringList top;
        for (QAction *a : w.menuBar()->actions())
            top << a->text();
        QCOMPARE(top, (QStringList{"&File", "Command", "General", "ISO15693", "my-d", "Custom", "TAG-IT", "Gate", "W30",
                                   "Settings", "&Help"}));
        QCOMPARE(w.findAction(QStringLiteral("MnExit"))->text(), QStringLiteral("E&xit"));
        QCOMPARE(w.findAction(QStringLiteral("MnReadSingleBlock"))->text(), QStringLiteral("ReadSingleBlock"));
        QCOMPARE(w.grid()->cell(0, 3), QStringLiteral("UID"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Log"));

        QStringList clashes = repeatedKeys(QStringLiteral("menu bar"), w.menuBar()->actions());
        for (QMenu *m : w.findChildren<QMenu *>())
            clashes << repeatedKeys(m->objectName(), m->actions());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    void japaneseComesBackAfterEnglish()
    {
        {
            LanguageScope english(UiLanguage::English);
            QVERIFY(english.installed);
        }
        AppFixture f;
        f.create(AppFixture::TcpServerOptions());
        QCOMPARE(f.window->menuBar()->actions().first()->text(), QStringLiteral("ファイル(&F)"));
        QCOMPARE(f.window->findAction(QStringLiteral("MnSetPara3"))->text(), QStringLiteral("R/Wのパラメータ設定..."));
        QCOMPARE(f.window->grid()->cell(0, 1), QStringLiteral("データ数"));
    }

    // The export holds the data rows as shown: the headings and the language do not enter the file.
    void gridExportIsTheSameFileInBothLanguages()
    {
        const auto exportWith = [](UiLanguage language) {
            LanguageScope scope(language);
            AppFixture f;
            f.create(AppFixture::TcpServerOptions() + "fUseInOutFormat=1\r\n");
            kx9::TagGrid *grid = f.window->grid();
            grid->setCell(1, 0, QStringLiteral("1"));
            grid->setCell(1, 1, QStringLiteral("8"));
            grid->setCell(1, 2, QStringLiteral("タグ01"));
            grid->setCell(1, 3, QStringLiteral("E0 04 01 00 12 34 56 78"));
            const QString path = f.dir.filePath(QStringLiteral("datalist.csv"));
            return f.window->WriteGridCsv(path) ? ReadFileBytes(path) : QByteArray();
        };
        const QByteArray japanese = exportWith(UiLanguage::Japanese);
        QVERIFY(japanese.startsWith(kx9::EncodeCp932(QStringLiteral("1,8,タグ01,E0 04 01 00 12 34 56 78,\r\n"))));
        QCOMPARE(exportWith(UiLanguage::English), japanese);
    }
};

QTEST_MAIN(AppLanguageTest)
#include "app_language_test.moc"
