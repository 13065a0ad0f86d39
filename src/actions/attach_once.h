#pragma once
// How an action family joins the host: one object of the family, named and a
// child of the host window, attached to the window's items. A second call for
// the same host finds it there and does nothing.
#include "actions/action_host.h"

#include <QWidget>

#include <utility>

namespace kx9 {

// Makes `T(host, args..., window)`, names it `name` and calls its attach();
// null when the host already has one.
template <class T, class... Args>
T *AttachOnce(ActionHost &host, const QString &name, Args &&...args)
{
    QWidget *window = host.hostWindow();
    if (window && window->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return nullptr;
    auto *actions = new T(host, std::forward<Args>(args)..., window);
    actions->setObjectName(name);
    actions->attach();
    return actions;
}

} // namespace kx9
