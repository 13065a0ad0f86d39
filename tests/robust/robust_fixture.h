#pragma once
// The real main window against kx9sim (the shared MonitorHost) over each link
// the monitor has: TCP with the monitor as client, TCP with the monitor as
// server (kx9sim connects to it), and the serial link on kx9sim's pty (mapped
// to COM5); and what the robustness tests ask of it.
#include "monitor_host.h"
#include "wire_frame.h"

#include "app/tag_grid.h"
#include "commands/ttcomxdlg.h"
#include "link/tag_list.h"

#include <QRegularExpression>

namespace robust {

using Link = kx9test::MonitorHost::Link;

inline QString LinkName(Link l)
{
    return l == Link::TcpClient ? QStringLiteral("tcp-client") : l == Link::TcpServer ? QStringLiteral("tcp-server")
                                                                                     : QStringLiteral("serial");
}

// The link a test binary runs on: its first argument (taken off before QTest
// sees the rest), tcp-client when none.
inline Link LinkFromArgs(int &argc, char **argv)
{
    Link link = Link::TcpClient;
    if (argc > 1 && argv[1][0] != '-') {
        const QByteArray a(argv[1]);
        link = a == "serial" ? Link::Serial : a == "tcp-server" ? Link::TcpServer : Link::TcpClient;
        for (int i = 1; i + 1 < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
    return link;
}

class Monitor : public kx9test::MonitorHost {
public:
    // `extraOptions` go to [Option], `extraComDebug` to [ComDebug] (each line ending in CR LF).
    explicit Monitor(Link link, const QStringList &simArgs = {}, const QString &extraOptions = {},
                     const QString &extraComDebug = {})
        : MonitorHost(simArgs, extraOptions, link, extraComDebug)
    {
    }

    kx9::TagList &tags() { return window->comm()->tagList(); }
    kx9::TagGrid *grid() { return window->grid(); }

    // Data rows of the grid that show anything.
    int filledGridRows()
    {
        int n = 0;
        for (int r = 1; r < grid()->rowCount(); ++r) {
            bool any = false;
            for (int c = 1; c < 4 && !any; ++c)
                any = !grid()->cell(r, c).isEmpty();
            n += any ? 1 : 0;
        }
        return n;
    }

    // Triggers `item` (answering its block-number dialog with `block` when not
    // empty) and waits up to `ms` for the action to log its time.
    bool runAndWait(const QString &itemName, const QString &block = {}, int ms = 8000)
    {
        QAction *a = item(itemName);
        if (!a)
            return false;
        if (!block.isEmpty())
            driver.expect(QStringLiteral("TInputIntDlg")).setText(QStringLiteral("IntEd"), block).press(QStringLiteral("OKBtn"));
        const int before = timeLines();
        a->trigger();
        return QTest::qWaitFor([&] { return timeLines() > before; }, ms);
    }

    int timeLines() const
    {
        static const QRegularExpression rx(QStringLiteral("^実行時間: "));
        return int(log().filter(rx).size());
    }

    // Link is up again (a dropped connection comes back by itself on TCP).
    bool waitConnected(int ms = 8000)
    {
        return QTest::qWaitFor([this] { return window->comm() && window->comm()->Connected(); }, ms);
    }
};

} // namespace robust
