// kx9sim: a simulated KX9 reader/writer, with an optional gate and LAN module,
// reached over TCP, a pseudo-terminal and Telnet. See the kx9sim section of README.md.
#include "simcontrol.h"
#include "simcontrolsocket.h"
#include "simdevice.h"
#include "simgate.h"
#include "simlinks.h"
#include "simreader.h"
#include "simreplay.h"
#include "kx9_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QLocalServer>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

using namespace kx9sim;

namespace {
// Writes one line to stdout and flushes it at once. A test reading the pipe then sees READY, the
// LISTEN/PTY/TELNET lines and each control reply as soon as it is produced, not when the stdio
// buffer happens to fill.
void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Prints the message to stderr with the program name in front and returns exit status 2. Every
// setup error ends main through `return fail(...)`, so all of them exit with that same status.
int fail(const QString &msg)
{
    std::fprintf(stderr, "kx9sim: %s\n", qPrintable(msg));
    return 2;
}
} // namespace

// The order of steps matters. All options are parsed and checked first. Next the one Device is set
// up (log, reader id, ROM text, speed bits, gate, tags). Then the reader is restarted so power-up
// sees the edited EEPROM, and only after that are the links and control channels opened. READY is
// printed last.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kx9sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KX9_VERSION));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Simulated KX9 reader/writer, gate and LAN module"));
    const QCommandLineOption helpOpt = p.addHelpOption();
    const QCommandLineOption versionOpt = p.addVersionOption();
    const QCommandLineOption connectOpt(QStringLiteral("connect"), QStringLiteral("Connect to the monitor's server port."), QStringLiteral("HOST:PORT"));
    const QCommandLineOption listenOpt(QStringLiteral("listen"), QStringLiteral("Accept the monitor on this loopback port (0: any)."), QStringLiteral("PORT"));
    const QCommandLineOption ptyOpt(QStringLiteral("pty"), QStringLiteral("Serve the reader on a pseudo-terminal."));
    const QCommandLineOption telnetOpt(QStringLiteral("telnet"), QStringLiteral("LAN module Telnet console on this loopback port (0: any)."), QStringLiteral("PORT"));
    const QCommandLineOption bindOpt(QStringLiteral("bind"), QStringLiteral("Loopback address --listen and --telnet bind to (default 127.0.0.1)."), QStringLiteral("ADDR"));
    const QCommandLineOption tagsOpt(QStringLiteral("tags"), QStringLiteral("Tag population file."), QStringLiteral("FILE"));
    const QCommandLineOption demoOpt(QStringLiteral("demo"), QStringLiteral("A populated field and a W20 gate with a few people a minute passing."));
    const QCommandLineOption gateOpt(QStringLiteral("gate"), QStringLiteral("Gate on the line: W20 or W30."), QStringLiteral("MODEL"));
    const QCommandLineOption romOpt(QStringLiteral("rom"), QStringLiteral("ROM version text."), QStringLiteral("TEXT"));
    const QCommandLineOption idOpt(QStringLiteral("id"), QStringLiteral("Reader ID (R/W ID of the parameter record)."), QStringLiteral("N"));
    const QCommandLineOption baudOpt(QStringLiteral("baud"), QStringLiteral("Serial speed at power-up: 9600, 19200 or 38400."), QStringLiteral("BPS"));
    const QCommandLineOption logOpt(QStringLiteral("log"), QStringLiteral("Frame log file, - for stdout (default: stderr)."), QStringLiteral("FILE"));
    const QCommandLineOption controlOpt(QStringLiteral("control"), QStringLiteral("Read control commands from stdin."));
    const QCommandLineOption socketOpt(QStringLiteral("control-socket"), QStringLiteral("Read control commands from this local socket."), QStringLiteral("PATH"));
    const QCommandLineOption replayOpt(QStringLiteral("replay"), QStringLiteral("Answer each command with the reply recorded for it in this capture (pcapng from kx9monitor)."), QStringLiteral("FILE"));
    p.addOptions({connectOpt, listenOpt, ptyOpt, telnetOpt, bindOpt, tagsOpt, demoOpt, gateOpt, romOpt, idOpt, baudOpt, logOpt,
                  controlOpt, socketOpt, replayOpt});
    if (!p.parse(app.arguments()))
        return fail(p.errorText() + QStringLiteral("\nTry 'kx9sim --help'."));
    if (p.isSet(helpOpt)) {
        // "Usage: kx9sim", not the path it was started by (the man page is made from this).
        QString help = p.helpText();
        help.replace(QStringLiteral("Usage: ") + app.arguments().constFirst(), QStringLiteral("Usage: kx9sim"));
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    if (p.isSet(versionOpt)) {
        say("kx9sim " KX9_VERSION);
        return 0;
    }
    if (!p.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'\nTry 'kx9sim --help'.").arg(p.positionalArguments().first()));

    Device dev;
    QFile logFile;
    // With "-", the QFile is opened on the already open stdout stream, so no file named "-" is
    // created. Any other name is opened for append, so successive runs add to the same log. The
    // Device keeps a pointer to logFile, which lives until main returns.
    if (p.isSet(logOpt)) {
        logFile.setFileName(p.value(logOpt));
        const bool toStdout = p.value(logOpt) == QLatin1String("-");
        if (toStdout ? !logFile.open(stdout, QIODevice::WriteOnly) : !logFile.open(QIODevice::WriteOnly | QIODevice::Append))
            return fail(QStringLiteral("cannot write %1: %2").arg(logFile.fileName(), logFile.errorString()));
        dev.setLog(&logFile);
    }
    Reader *reader = dev.reader();
    if (p.isSet(idOpt)) {
        bool ok = false;
        // Base 0 accepts decimal, a 0x prefix for hex and a leading 0 for octal, so "0x1F" gives
        // 31. Anything above 255 is rejected because the value is stored as one byte.
        const uint id = p.value(idOpt).toUInt(&ok, 0);
        if (!ok || id > 255)
            return fail(QStringLiteral("--id wants 0..255"));
        reader->setReaderId(uint8_t(id));
    }
    // Without --rom, the default text carries the build date through __DATE__.
    reader->setRomText(p.isSet(romOpt) ? p.value(romOpt).toLatin1()
                                       : QByteArray("121 kx9sim " __DATE__));
    if (p.isSet(baudOpt)) {
        const int b = p.value(baudOpt).toInt();
        // Keeps the low six bits of area1 byte 8 and sets the top two from the speed: 9600 sets
        // 0x40, 38400 sets 0x80, and 19200 sets neither. For example, 0xC5 with --baud 19200
        // becomes 0x05. The new speed only takes hold at restart() below.
        uint8_t flags = uint8_t(reader->area1.at(8)) & 0x3F;
        if (b == 9600)
            flags |= 0x40;
        else if (b == 38400)
            flags |= 0x80;
        else if (b != 19200)
            return fail(QStringLiteral("--baud wants 9600, 19200 or 38400"));
        reader->area1[8] = char(flags);
    }
    // --demo puts in a W20 gate, but --gate is handled after it and replaces the model, so --demo
    // --gate W30 ends with a W30. Tags from --tags are added to the demo field, and loadTagFile
    // rejects any id already there.
    if (p.isSet(demoOpt)) {
        addDemoTags(dev);
        dev.setGate(20);
        // A few people a minute walk through the demo gate, so its count
        // dialog has something to show ("gate traffic off" stops them).
        dev.gate()->setTraffic(15000);
    }
    if (p.isSet(gateOpt)) {
        const QString g = p.value(gateOpt).toUpper();
        if (g != QLatin1String("W20") && g != QLatin1String("W30"))
            return fail(QStringLiteral("--gate wants W20 or W30"));
        dev.setGate(g == QLatin1String("W30") ? 30 : 20);
    }
    if (p.isSet(tagsOpt)) {
        const QString err = loadTagFile(p.value(tagsOpt), dev);
        if (!err.isEmpty())
            return fail(err);
    }
    // This runs after --baud has edited area1, so the speed and mode read at power-up include the
    // command-line settings.
    reader->restart(); // power-up: mode and speed from the EEPROM

    // A replay takes the unit over: the capture's replies instead of the model's.
    Replay replay;
    // The replay is attached after the restart and before any link opens. It writes to the frame
    // log only when one was opened, and gets nullptr otherwise.
    if (p.isSet(replayOpt)) {
        QString err;
        if (!replay.load(p.value(replayOpt), &err))
            return fail(QStringLiteral("--replay: ") + err);
        replay.attach(dev, logFile.isOpen() ? &logFile : nullptr);
    }

    // The servers stay on loopback: a test gives each simulator an address of
    // its own (127.x.y.z) so that the console can sit on its real port 23.
    QHostAddress bindAddress(QHostAddress::LocalHost);
    if (p.isSet(bindOpt)) {
        // setAddress fails on text that is not an address, and isLoopback then rejects any real
        // interface address.
        if (!bindAddress.setAddress(p.value(bindOpt)) || !bindAddress.isLoopback())
            return fail(QStringLiteral("--bind wants a loopback address (127.0.0.0/8 or ::1)"));
    }

    QString err;
    // Parses a decimal port and clears ok for non-numbers or for values above 65535, so "70000"
    // fails. Callers use the returned value only when ok is true.
    auto portOf = [](const QString &s, bool &ok) {
        const uint v = s.toUInt(&ok);
        ok = ok && v <= 65535;
        return quint16(v);
    };
    // Port 0 lets the system choose a port. The LISTEN line prints srv->port(), the port actually
    // bound, so a test learns it from stdout.
    if (p.isSet(listenOpt)) {
        bool ok;
        const quint16 port = portOf(p.value(listenOpt), ok);
        if (!ok)
            return fail(QStringLiteral("bad --listen port"));
        auto *srv = new TcpServerLink(dev, &app);
        if (!srv->listen(bindAddress, port, &err))
            return fail(QStringLiteral("--listen: ") + err);
        say("LISTEN " + QByteArray::number(srv->port()));
    }
    if (p.isSet(ptyOpt)) {
        auto *pty = new PtyLink(dev, &app);
        if (!pty->open(&err))
            return fail(QStringLiteral("--pty: ") + err);
        say("PTY " + pty->path().toLocal8Bit());
    }
    if (p.isSet(telnetOpt)) {
        bool ok;
        const quint16 port = portOf(p.value(telnetOpt), ok);
        if (!ok)
            return fail(QStringLiteral("bad --telnet port"));
        auto *tn = new TelnetConsoleServer(dev, &app);
        if (!tn->listen(bindAddress, port, &err))
            return fail(QStringLiteral("--telnet: ") + err);
        // The LAN module is marked present only once its Telnet console is listening.
        dev.lanPresent = true;
        say("TELNET " + QByteArray::number(tn->port()));
    }
    if (p.isSet(connectOpt)) {
        const QString hp = p.value(connectOpt);
        // lastIndexOf leaves any earlier colons in the host part, so "::1:5000" gives host "::1"
        // and port 5000. colon > 0 rejects an empty host such as ":5000". start() does not wait
        // for the connection to be made.
        const int colon = hp.lastIndexOf(':');
        bool ok = colon > 0;
        const quint16 port = ok ? portOf(hp.mid(colon + 1), ok) : 0;
        if (!ok)
            return fail(QStringLiteral("--connect wants HOST:PORT"));
        auto *cl = new TcpClientLink(dev, hp.left(colon), port, &app);
        cl->start();
    }

    Control control(dev);
    // Shared by stdin and the control socket: it trims the line, runs it, and returns the reply as
    // UTF-8. The quit is queued, so the reply is still returned and written before the event loop
    // stops.
    auto run = [&](const QByteArray &line) -> QByteArray {
        const QByteArray reply = control.exec(QString::fromUtf8(line).trimmed()).toUtf8();
        if (control.quitRequested())
            QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
        return reply;
    };

    // Holds a partial line between reads, because one read() may end in the middle of a command.
    QByteArray stdinBuf;
    if (p.isSet(controlOpt)) {
        auto *n = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(n, &QSocketNotifier::activated, &app, [&, n] {
            char buf[4096];
            const ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
            // got <= 0 means end of file or a read error. Disabling the notifier stops it firing
            // again on the dead descriptor before the quit takes effect.
            if (got <= 0) {
                // The controlling side is gone: a test that died takes its simulator along.
                n->setEnabled(false);
                QCoreApplication::quit();
                return;
            }
            stdinBuf.append(buf, int(got));
            int nl;
            // One read can hold several commands, and each gets one reply line. Blank lines get no
            // reply. Bytes after the last newline stay in stdinBuf until the rest of that line
            // arrives.
            while ((nl = stdinBuf.indexOf('\n')) >= 0) {
                const QByteArray line = stdinBuf.left(nl);
                stdinBuf.remove(0, nl + 1);
                if (!line.trimmed().isEmpty())
                    say(run(line));
            }
        });
    }
    if (p.isSet(socketOpt)) {
        auto *ls = new ControlSocketServer(run, &app);
        // Removes a socket file left over from an earlier run at the same path; otherwise listen
        // would fail.
        QLocalServer::removeServer(p.value(socketOpt));
        if (!ls->listen(p.value(socketOpt)))
            return fail(QStringLiteral("--control-socket: ") + ls->errorString());
    }
    // Printed after every LISTEN, PTY and TELNET line, so a test can wait for READY and then use
    // the ports it read. A --connect link may still be connecting at this point.
    say("READY");
    return app.exec();
}
