/*
 * Runs the "EEPROMの設定..." menu item. With a link to the reader, it disables the main window and
 * opens either the full or the reduced parameter dialog, as fAllEEPROMSet chooses. The full flow
 * reads the whole record, then reopens the dialog after each write, sending area 1 (in two 10-word
 * blocks when fP15 is set) and, with fVER121, area 2. The reduced flow reads six groups of words,
 * shows its dialog once and writes the same groups back. Both hand area2Byte0 to their dialog
 * through ParamDialogContext; ModeActions reaches the same byte through the pointer given at
 * attach time.
 */
#include "config/config_actions.h"

#include "actions/action_gate.h"
#include "actions/attach_once.h"
#include "actions/action_host.h"
#include "actions/action_steps.h"
#include "commands/ttcomxdlg.h"
#include "config/mode_actions.h"
#include "config/param_dialogs.h"
#include "config/param_io.h"
#include "link/options.h"
#include "ui/input_dialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace kx9 {

ConfigActions::ConfigActions(ActionHost &host, QObject *parent) : QObject(parent), host_(host) {}

void ConfigActions::attach()
{
    // The menu item is found by its objectName, MnSetEEPROM.
    ActionGate::Attach(host_.findAction(QStringLiteral("MnSetEEPROM")), [this] { MnSetEEPROMClick(); }, host_);
}

void ConfigActions::MnSetEEPROMClick()
{
    // Without a link, nothing happens and the window is never disabled.
    if (!host_.comm())
        return;
    WindowDisabledScope disabled(host_.hostWindow());
    if (host_.appOptions().fAllEEPROMSet != 0)
        fullDialogFlow();
    else
        reducedDialogFlow();
}

void ConfigActions::fullDialogFlow()
{
    const AppOptions &o = host_.appOptions();
    ReaderParamBlock read;
    // A failed read ends the flow before any dialog is built.
    if (!ReadReaderParams(host_, read))
        return;

    ParamDialogContext ctx;
    ctx.options = &host_.appOptions();
    ctx.area2Byte0 = &area2Byte0;
    // Lets the dialog read the reader again through the same host while it is open.
    ctx.readReader = [this](ReaderParamBlock &b) { return ReadReaderParams(host_, b); };
    TAllSetRom1Dlg dlg(ctx, host_.hostWindow());
    dlg.setEnabled(true);   // its owner is disabled, the dialog is the operator's
    // With fP15, area 2 is neither shown nor written, and area 1 goes out as words 1-10 and then
    // 11-20.
    if (o.fP15 != 0)
        dlg.hideAreaTwoPages();
    dlg.EdFName->clear();
    dlg.ShowParamArea1(read.area1);
    if (o.fVER121 != 0)
        dlg.ShowParamArea2(read.area2);

    // The dialog comes back after every write with the values as entered.
    while (dlg.exec() == kModalOk) {
        TTComXDlg *comm = host_.comm();
        if (!comm)
            return;
        const ParamArea1 a1 = dlg.TakeParamArea1();
        if (o.fP15 != 0) {
            // If the first block fails, the second block is not sent; the error is logged and the
            // dialog reopens.
            if (!WriteArea1Words(*comm, a1, 1, 10)) {
                host_.AppLog(QStringLiteral("ERROR: TxEepromData"));
                continue;
            }
            host_.AppLog(WriteArea1Words(*comm, a1, 11, 10) ? QStringLiteral("OK: TxEepromData")
                                                             : QStringLiteral("ERROR: TxEepromData"));
            continue;
        }
        // Without fP15, all kArea1Words words go in one write, starting at word 1. Area 2 follows
        // only under the same fVER121 flag that decided whether it was shown.
        host_.AppLog(WriteArea1Words(*comm, a1, 1, kArea1Words) ? QStringLiteral("OK: TxEepromData")
                                                                 : QStringLiteral("ERROR: TxEepromData"));
        if (o.fVER121 != 0) {
            const ParamArea2 a2 = dlg.TakeParamArea2();
            host_.AppLog(WriteArea2Words(*comm, a2, 1, kArea2Words) ? QStringLiteral("OK: TxEepromData2")
                                                                     : QStringLiteral("ERROR: TxEepromData2"));
        }
    }
}

void ConfigActions::reducedDialogFlow()
{
    TTComXDlg *comm = host_.comm();
    // The link was checked by MnSetEEPROMClick just before. The zero-initialised area keeps zeros
    // in every word not in the read table; the write table names the same words, so those zeros
    // are never sent.
    ParamArea1 read{};
    // The words the reduced dialog has fields in, in the order they are read.
    struct Words {
        int first, count;
    };
    static const Words reads[] = {{1, 2}, {4, 1}, {12, 3}, {16, 1}, {17, 1}, {20, 1}};
    for (const Words &w : reads) {
        // Only the first read, words 1-2, runs inside a QuietScope; reset() ends it before the
        // result is checked.
        std::optional<QuietScope> quiet;
        if (w.first == 1)
            quiet.emplace(host_);
        QByteArray words;
        const bool ok = comm->EEPROM_RDWR_CMD_RX(uint8_t(w.first), uint8_t(w.count), words) &&
                        PutAreaWords(read, w.first, words);
        quiet.reset();
        // Any read that fails or cannot be placed abandons the flow before the dialog is shown.
        if (!ok)
            return;
    }

    ParamDialogContext ctx;
    ctx.options = &host_.appOptions();
    ctx.area2Byte0 = &area2Byte0;
    TSetRom1Dlg dlg(ctx, host_.hostWindow());
    dlg.setEnabled(true);
    dlg.ShowParamArea1(read);
    if (dlg.exec() != kModalOk)
        return;
    const ParamArea1 a = dlg.TakeParamArea1();
    // Every write is sent, whatever the ones before it got back.
    static const Words writes[] = {{4, 1}, {1, 2}, {12, 3}, {16, 1}, {17, 1}, {20, 1}};
    for (const Words &w : writes) {
        // The link is fetched again before each write, and the flow stops if it is gone.
        comm = host_.comm();
        if (!comm)
            return;
        WriteArea1Words(*comm, a, w.first, w.count);
    }
}

void AttachConfigActions(ActionHost &host)
{
    // ModeActions is attached only once ConfigActions exists, and it receives the pointer it uses
    // for area2Byte0.
    auto *actions = AttachOnce<ConfigActions>(host, QStringLiteral("ConfigActions"));
    // The modes, the single-field editors and the switches share the
    // remembered area-2 byte 0 with the parameter dialogs.
    if (actions)
        AttachOnce<ModeActions>(host, QStringLiteral("ModeActions"), actions);
}

ConfigActions *FindConfigActions(ActionHost &host)
{
    QWidget *w = host.hostWindow();
    // Only direct children of the host window named ConfigActions are searched; a host without a
    // window gives null.
    return w ? w->findChild<ConfigActions *>(QStringLiteral("ConfigActions"), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace kx9
