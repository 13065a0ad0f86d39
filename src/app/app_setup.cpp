#include "app/app_setup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <vector>

namespace kx9 {

namespace {

UiLanguage gLanguage = UiLanguage::Japanese;

// Translators live as long as the application: a removed translator takes its
// texts with it, so the ones of a replaced language are removed first.
std::vector<QTranslator *> &installed()
{
    static std::vector<QTranslator *> list;
    return list;
}

bool install(const QString &file, const QString &dir)
{
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(file, dir)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installed().push_back(t);
    return true;
}

} // namespace

bool ParseUiLanguage(const QString &text, UiLanguage *language)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("ja"))
        *language = UiLanguage::Japanese;
    else if (t == QLatin1String("en"))
        *language = UiLanguage::English;
    else
        return false;
    return true;
}

bool InstallLanguage(UiLanguage language)
{
    for (QTranslator *t : installed()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    installed().clear();
    gLanguage = language;
    if (language == UiLanguage::Japanese)
        return install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Embedded at build time from translations/kx9monitor_en.ts.
    return install(QStringLiteral("kx9monitor_en"), QStringLiteral(":/i18n"));
}

UiLanguage CurrentUiLanguage() { return gLanguage; }

} // namespace kx9
