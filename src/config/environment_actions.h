#pragma once
// "環境設定...": the tool's own options, and what "OK" changes at once in the
// main window (menus, result grid, the module's switches).
#include "actions/action_steps.h"

#include <QObject>

namespace kx9 {

class ActionHost;
struct AppOptions;

class EnvironmentActions : public QObject, private ActionSteps {
    Q_OBJECT
public:
    explicit EnvironmentActions(ActionHost &host, QObject *parent = nullptr);
    void attach();

    void MnConfig1Click();

private:
    void applyGridColumns(const AppOptions &o);
    void setItemVisible(const char *name, bool visible);
};

// Attaches the action to the host's item (once per host: a second call does nothing).
void AttachEnvironmentActions(ActionHost &host);

} // namespace kx9
