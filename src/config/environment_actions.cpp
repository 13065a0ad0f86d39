/*
 * Binds the "MnConfig1" menu item to MnConfig1Click, which copies the communication module's live
 * switches into a ModuleSettings and opens TConfig1Dlg on the application options. After "OK" it
 * takes the values back in stages and applies each stage at once: log switches, menu visibility,
 * reader ID, result-grid columns. comm() may return null; the module's switches are then left at
 * ModuleSettings defaults, and every module-side step is skipped. AttachEnvironmentActions creates
 * at most one instance per host through AttachOnce.
 */
#include "config/environment_actions.h"

#include "actions/action_host.h"
#include "actions/attach_once.h"
#include "commands/ttcomxdlg.h"
#include "config/environment_dialog.h"
#include "link/options.h"
#include "link/tag_list.h"
#include "ui/input_dialogs.h"

#include <QAction>
#include <QTableWidget>

namespace kx9 {

EnvironmentActions::EnvironmentActions(ActionHost &host, QObject *parent) : QObject(parent), ActionSteps(host) {}

void EnvironmentActions::setItemVisible(const char *name, bool visible)
{
    // An item the host does not have is ignored without error.
    if (QAction *a = host_.findAction(QLatin1String(name)))
        a->setVisible(visible);
}

void EnvironmentActions::applyGridColumns(const AppOptions &o)
{
    QWidget *w = host_.hostWindow();
    // The grid is found by object name under the host window; with no window or no such grid,
    // nothing changes.
    auto *grid = w ? w->findChild<QTableWidget *>(QStringLiteral("StringGrid1")) : nullptr;
    if (!grid)
        return;
    const bool inOut = o.fUseInOutFormat != 0;
    // The fifth column, for the in/out title, exists only while the in/out format is on. Turning
    // the format off drops it again.
    grid->setColumnCount(inOut ? 5 : 4);
    if (inOut) {
        // The grid's own heading writer keeps the heading style.
        if (auto *view = dynamic_cast<TagListView *>(grid))
            view->setCell(0, 4, o.InOutTitle);
        else
            grid->setHorizontalHeaderItem(4, new QTableWidgetItem(o.InOutTitle));
    }
    // Repaints the viewport so the new column count shows at once.
    grid->viewport()->update();
}

void EnvironmentActions::MnConfig1Click()
{
    AppOptions &o = host_.appOptions();
    // May be null; m then keeps its defaults when shown in the dialog.
    TTComXDlg *c = comm();
    ModuleSettings m;
    if (c) {
        m.fDispRecInfo = c->LogRx();
        m.fDispTxInfo = c->LogTx();
        m.fWrDebug1 = c->comDebug().fWrDebug1;
        m.fDispCont1 = c->comDebug().fDispCont1;
        m.IDNo = c->comDebug().IDNo;
    }
    TConfig1Dlg dlg(host_.hostWindow());
    dlg.ShowOptions(o, m);
    // Cancel, Escape or closing the window returns kModalCancel, so options and module are left
    // untouched.
    if (dlg.exec() != kModalOk)
        return;

    dlg.TakeModuleAndFlags(o, m);
    // comm() is fetched again rather than reusing c; if it is now null, the module steps are
    // skipped but the options are still taken.
    if ((c = comm())) {
        // The live switches and the ComDebug values saved at close alike.
        c->setLogRx(m.fDispRecInfo);
        c->setLogTx(m.fDispTxInfo);
        c->comDebug().fDispRecInfo = m.fDispRecInfo;
        c->comDebug().fDispTxInfo = m.fDispTxInfo;
        c->comDebug().fWrDebug1 = m.fWrDebug1;
        c->comDebug().fDispCont1 = m.fDispCont1;
    }
    dlg.TakeRomVersion(o);
    setItemVisible("MnSetSpeed", o.fVER121 != 0);
    setItemVisible("MnSetAnci", o.fVER121 != 0);
    dlg.TakeGateCommands(o);
    setItemVisible("MnGateCmd", o.fGateCmd != 0);
    // W301 needs both the gate commands and fW30 on; fW30 is not changed by this dialog.
    setItemVisible("W301", o.fGateCmd != 0 && o.fW30 != 0);
    dlg.TakeRequestOptions(o, m);
    // IDNo was just filled from the dialog's R/W ID box by TakeRequestOptions.
    if ((c = comm()))
        c->SetReaderId(m.IDNo);
    // Runs after TakeModuleAndFlags has updated fUseInOutFormat, so the column count follows the
    // new choice.
    applyGridColumns(o);
    dlg.TakeExtendedMenus(o);
    // "アンチコリジョン設定" ends up following this row, whatever the ROM row set.
    for (const char *name : {"MnInventoryAFI1", "MnSetBuz", "MnNoReadCmd", "MnSetRetry", "MnRDLoop1", "MnSetAnci",
                             "MnSetAFI", "MnAFI1", "MnSetRWIDNUM"})
        setItemVisible(name, o.fDispEXTSet1 != 0);
    dlg.TakeSwitches(o);
    dlg.TakeProgFlags(o);
    dlg.TakeLanguage(o);   // written with the other options; used from the next start
}

void EnvironmentActions::attach()
{
    // Binds the item's trigger to MnConfig1Click on this instance.
    attachItem("MnConfig1", [this] { MnConfig1Click(); });
}

void AttachEnvironmentActions(ActionHost &host) { AttachOnce<EnvironmentActions>(host, QStringLiteral("EnvironmentActions")); }

} // namespace kx9
