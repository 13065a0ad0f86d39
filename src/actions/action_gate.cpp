#include "actions/action_gate.h"

#include "actions/action_host.h"
#include "link/event_wait.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QPointer>

#include <exception>

namespace kx9 {

namespace {

// The texts this file shows.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::ActionGate)
};

int g_running = 0;

// The item of an exclusive group that was checked before the latest change,
// so a refused pick can give the check back. Kept on the group itself.
constexpr char kPreviousProperty[] = "kx9GatePrevious";
constexpr char kCurrentProperty[] = "kx9GateCurrent";

void trackGroup(QActionGroup *group)
{
    if (!group || group->property(kCurrentProperty).isValid())
        return;
    group->setProperty(kCurrentProperty, QVariant::fromValue(static_cast<QObject *>(group->checkedAction())));
    for (QAction *a : group->actions()) {
        QObject::connect(a, &QAction::toggled, group, [group, a](bool on) {
            if (!on)
                return;
            QObject *current = group->property(kCurrentProperty).value<QObject *>();
            if (current == a)
                return;
            group->setProperty(kPreviousProperty, QVariant::fromValue(current));
            group->setProperty(kCurrentProperty, QVariant::fromValue(static_cast<QObject *>(a)));
        });
    }
}

void putBack(QAction *a, bool checkedNow)
{
    if (!a->isCheckable())
        return;
    QActionGroup *group = a->actionGroup();
    if (group && group->isExclusive()) {
        if (!checkedNow)
            return;   // an exclusive pick only ever checks
        auto *previous = qobject_cast<QAction *>(group->property(kPreviousProperty).value<QObject *>());
        if (previous && previous != a)
            previous->setChecked(true);
        else
            a->setChecked(false);
        return;
    }
    a->setChecked(!checkedNow);
}
} // namespace


bool ActionGate::Run(const QString &what, const std::function<void()> &body, const Log &log)
{
    // Nothing starts inside another action (its dialogs and waits included)
    // or under any wait.
    if (g_running != 0 || ActiveWaits() != 0)
        return false;
    struct Count {
        Count() { ++g_running; }
        ~Count() { --g_running; }
    } count;
    QString failure;
    try {
        body();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = Text::tr("不明な例外");
    }
    if (!failure.isNull() && log)
        log(Text::tr("%1: 処理を中断しました (%2)").arg(what, failure));
    return true;
}

void ActionGate::Attach(QAction *action, std::function<void()> body, ActionHost &host)
{
    Attach(action, std::move(body), [&host](const QString &line) { host.AppLog(line); });
}

void ActionGate::Attach(QAction *action, std::function<void()> body, Log log)
{
    if (!action)
        return;
    trackGroup(action->actionGroup());
    const QPointer<QAction> item(action);
    QObject::connect(action, &QAction::triggered, action, [item, body = std::move(body), log = std::move(log)](bool checked) {
        // The item as the operator knows it: its caption without the accelerator mark.
        const QString what = item->text().isEmpty() ? item->objectName() : QString(item->text()).remove(QLatin1Char('&'));
        if (!Run(what, body, log) && item)
            putBack(item, checked);
    });
}

} // namespace kx9
