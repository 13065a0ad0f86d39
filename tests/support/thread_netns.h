#pragma once
// The calling thread moved into another network namespace for a while and
// back: a fresh one of its own (nothing but a loopback device, down), or one
// that `ip netns add NAME` made. Leaving (or the destructor) returns it to the
// namespace it came from.
#include <QString>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace kx9test {

class ThreadNetns {
public:
    ThreadNetns() = default;
    ThreadNetns(const ThreadNetns &) = delete;
    ThreadNetns &operator=(const ThreadNetns &) = delete;
    ~ThreadNetns() { leave(); }

    // Empty when entered, else why not (for QSKIP or a failure message).
    QString enterNew()
    {
        if (!keepHome())
            return why(QStringLiteral("cannot open the thread's network namespace"));
        if (::unshare(CLONE_NEWNET) != 0)
            return why(QStringLiteral("cannot make a network namespace"));
        return {};
    }
    QString enterNamed(const QString &name)
    {
        if (!keepHome())
            return why(QStringLiteral("cannot open the thread's network namespace"));
        const int ns = ::open(QStringLiteral("/run/netns/%1").arg(name).toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        const bool ok = ns >= 0 && ::setns(ns, CLONE_NEWNET) == 0;
        const QString failure = ok ? QString() : why(QStringLiteral("cannot enter network namespace %1").arg(name));
        if (ns >= 0)
            ::close(ns);
        return failure;
    }
    void leave()
    {
        if (home_ >= 0) {
            ::setns(home_, CLONE_NEWNET);
            ::close(home_);
            home_ = -1;
        }
    }

private:
    bool keepHome()
    {
        leave();
        home_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        return home_ >= 0;
    }
    static QString why(const QString &what)
    {
        return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
    }

    int home_ = -1;
};

} // namespace kx9test
