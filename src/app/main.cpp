// kx9monitor: the operator's monitor and test tool for KX9 readers and gates.
#include "app/app_setup.h"
#include "app/main_window.h"
#include "link/options.h"
#include "script/field_check.h"
#include "script/script_parser.h"
#include "script/script_runner.h"
#include "kx9_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

// Reads the script named on the command line ("-" is standard input).
bool readScript(const QString &name, QString *text, QString *why)
{
    QFile f;
    bool opened = false;
    if (name == QLatin1String("-")) {
        // Opens the process's standard input stream instead of a named file.
        opened = f.open(stdin, QIODevice::ReadOnly);
    } else {
        f.setFileName(name);
        opened = f.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        *why = f.errorString();
        return false;
    }
    *text = QString::fromUtf8(f.readAll());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("kx9monitor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KX9_VERSION));

    // The command line is read before the window system is touched, so
    // --help and --version work on a console without a display.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(KX9_DESCRIPTION));
    // addHelpOption also registers --help-all, which is why that name is checked by string below.
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    QCommandLineOption iniOption(QStringLiteral("ini"), QStringLiteral("Option file to use instead of the one beside the executable."),
                                 QStringLiteral("PATH"));
    parser.addOption(iniOption);
    QCommandLineOption scriptOption(QStringLiteral("script"),
                                    QStringLiteral("Run an operator script through the menus and dialogs, unattended "
                                                   "(\"-\" reads it from standard input)."),
                                    QStringLiteral("FILE"));
    parser.addOption(scriptOption);
    QCommandLineOption fieldOption(QStringLiteral("field-check"),
                                   QStringLiteral("Run the read-only field check for the link of the option file and "
                                                  "write a bundle to send back into DIR (a new folder)."),
                                   QStringLiteral("DIR"));
    parser.addOption(fieldOption);
    QCommandLineOption langOption(QStringLiteral("lang"),
                                  QStringLiteral("Language of the texts shown for this run: ja (Japanese) or en (English); "
                                                 "overrides [Option] Language of the option file."),
                                  QStringLiteral("LANG"));
    parser.addOption(langOption);
    // The flag's name comes from a shared constant, so the error message below and the field check
    // itself use the same spelling.
    QCommandLineOption audibleOption(QLatin1String(kx9::kFieldCheckAudibleFlag),
                                     QStringLiteral("With --field-check: also sound the buzzer and light the LED "
                                                    "(otherwise those checks are skipped)."));
    parser.addOption(audibleOption);
    // Qt's own window-system options (-platform offscreen, -style ...) are
    // left to QApplication: accepted here, not listed.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // These take a value and are registered only so that parse() accepts them; QApplication later
    // reads them from argv itself.
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry", "style",
                             "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon", "session", "name", "title"}) {
        QCommandLineOption qt(QLatin1String(name), QString(), QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    // The same for Qt's options that take no value.
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qt{QString::fromLatin1(name)};
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    QStringList arguments;
    // No QCoreApplication exists yet, so its arguments() cannot be used; argv is decoded with the
    // local 8-bit encoding instead.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.parse(arguments)) {
        err << "kx9monitor: " << parser.errorText() << "\nTry 'kx9monitor --help'." << Qt::endl;
        // Exit code 2 marks every command-line or script usage error in this function; help and
        // version end with 0.
        return 2;
    }
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object Qt cannot name the program itself.
        out << parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("kx9monitor")) << Qt::flush;
        return 0;
    }
    if (parser.isSet(versionOption)) {
        out << "kx9monitor " << KX9_VERSION << Qt::endl;
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << "kx9monitor: unexpected argument '" << parser.positionalArguments().first()
            << "'\nTry 'kx9monitor --help'." << Qt::endl;
        return 2;
    }

    kx9::UiLanguage language = kx9::UiLanguage::Japanese;
    // A bad --lang value is reported before any window system is opened.
    if (parser.isSet(langOption) && !kx9::ParseUiLanguage(parser.value(langOption), &language)) {
        err << "kx9monitor: --lang takes ja or en, not '" << parser.value(langOption) << "'" << Qt::endl;
        return 2;
    }

    // Created only after help, version and syntax errors have returned, so those paths never need
    // a display.
    QApplication app(argc, argv);

    // These combination checks need no display, yet they run after the application object exists.
    if (parser.isSet(scriptOption) && parser.isSet(fieldOption)) {
        err << "kx9monitor: --script and --field-check cannot be used together" << Qt::endl;
        return 2;
    }
    if (parser.isSet(audibleOption) && !parser.isSet(fieldOption)) {
        err << "kx9monitor: --" << kx9::kFieldCheckAudibleFlag << " goes with --field-check" << Qt::endl;
        return 2;
    }
    // The same path serves the field check, the language lookup and the window.
    const QString iniPath = parser.isSet(iniOption) ? parser.value(iniOption) : kx9::DefaultOptionFilePath();
    if (!parser.isSet(langOption)) {
        // A value the program does not know shows Japanese; the window says so once.
        kx9::AppOptions options;
        kx9::LoadAppOptions(iniPath, options);
        // The return value is ignored: an unknown value leaves language at its Japanese default.
        kx9::ParseUiLanguage(options.Language, &language);
    }
    // A field check's log is always the Japanese one, so every bundle compares
    // with every other and with the replay of the checks that wrote it.
    if (parser.isSet(fieldOption))
        language = kx9::UiLanguage::Japanese;
    // A failed install is only a warning; the run goes on with whatever texts remain.
    if (!kx9::InstallLanguage(language)) {
        if (language == kx9::UiLanguage::Japanese)
            qWarning("kx9monitor: Qt's Japanese translation (qtbase_ja.qm) is not installed; standard buttons stay in English");
        else
            qWarning("kx9monitor: the English translation is missing from this build; texts stay in Japanese");
    }
    // The field check owns the rest of the run and returns its own exit code, so neither the
    // script runner nor the normal window below is created.
    if (parser.isSet(fieldOption)) {
        kx9::FieldCheckRun run;
        run.bundleDir = QDir(parser.value(fieldOption)).absolutePath();
        run.iniPath = iniPath;
        run.version = QStringLiteral(KX9_VERSION);
        run.audible = parser.isSet(audibleOption);
        return kx9::RunFieldCheck(
            run,
            [](const QString &ini, std::function<void(bool)> startedUp) -> std::unique_ptr<QWidget> {
                auto window = std::make_unique<kx9::TKX9AppForm>(ini);
                QObject::connect(window.get(), &kx9::TKX9AppForm::startUpFinished, window.get(), std::move(startedUp));
                return window;
            },
            out, err);
    }

    std::unique_ptr<kx9::ScriptRunner> runner;
    if (parser.isSet(scriptOption)) {
        QString text, why;
        if (!readScript(parser.value(scriptOption), &text, &why)) {
            err << "cannot read script " << parser.value(scriptOption) << ": " << why << Qt::endl;
            return 2;
        }
        kx9::ScriptParseError error;
        // On failure the program is empty and error carries the line and message printed below.
        auto program = kx9::ParseScript(text, &error);
        if (!program) {
            err << "line " << error.line << ": " << error.message << Qt::endl;
            return 2;
        }
        // The runner gets the parsed program and the two output streams; its ended signal ends the
        // event loop with the runner's own code.
        runner = std::make_unique<kx9::ScriptRunner>(std::move(*program), out, err);
        QObject::connect(runner.get(), &kx9::ScriptRunner::ended, &app, [](int code) { QCoreApplication::exit(code); });
        runner->beginStartup();   // the first answers are for the start-up dialogs
    }

    kx9::TKX9AppForm window(iniPath);
    if (runner) {
        // startUpFinished(true) starts the script on the window; false tells the runner the window
        // has closed.
        QObject::connect(&window, &kx9::TKX9AppForm::startUpFinished, runner.get(), [&](bool running) {
            if (running)
                runner->run(&window);
            else
                runner->windowClosed();
        });
    }
    window.show();
    // Returns when the event loop ends, either from the runner's exit call or when the window
    // closes.
    const int rc = app.exec();
    if (runner) {
        // If the window closed before the script ended, the runner is told, and its exit code
        // replaces the event loop's.
        if (!runner->finished())
            runner->windowClosed();
        return runner->exitCode();
    }
    return rc;
}
