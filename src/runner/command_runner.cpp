/*
 * Builds and drives the command runner. The OK button reads a command name, either chosen or typed
 * in an editable combo. prepare() asks for that command's parameters in a small input dialog and
 * packs them into a Sender closure. runCommand() then sends it once, or repeatedly under a
 * progress box until Cancel. passOnce() sends through the communication module, waits for its
 * acknowledgement, and logs and counts the outcome. While the dialog is shown, the module's log
 * goes to Memo1 and is put back on close or destruction. Sending and waiting process events, so
 * the dialog and module are watched with QPointer, and a close asked for mid-run waits in
 * closeRequest_ until the run ends.
 */
#include "runner/command_runner.h"

#include "actions/action_host.h"
#include "actions/action_util.h"
#include "commands/ttcomxdlg.h"
#include "link/event_wait.h"
#include "link/options.h"
#include "runner/guage_dialog.h"
#include "runner/runner_widgets.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"
#include "ui/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx9 {

namespace {

// RunnerLog empties the log when it reaches this many lines, so it never holds more than 1000
// lines.
constexpr int kRunnerLogLimit = 1000;
// Milliseconds of event processing after each StayQuiet send, in a continuous run and for a single
// send alike.
constexpr int kStayQuietPauseMs = 100;

// Values are positions in CommandNames(): prepare() switches on the index found there, so the two
// orders must stay the same.
enum Command {
    Inventory, StayQuiet, ReadSingleBlock, WriteSingleBlock, ReadMultiBlock, WriteMultiBlock, SelectTag,
    ResetToReady, WriteAFI, WriteDSFID, GetSystemInfo, GetMBlockSecSt
};

// A two-choice group whose choices read 0 and 1, with its items given object names by nameItems().
RadioGroup *flagGroup(const char *name, const QString &title, QWidget *parent)
{
    auto *g = new RadioGroup(QLatin1String(name), title,
                             {QStringLiteral("0"), QStringLiteral("1")}, 2, parent);
    g->nameItems();
    return g;
}

} // namespace

// Built once on the first call and then shared; OKBtnClick matches typed text against it exactly,
// case included.
const QStringList &TCoomandDlg1::CommandNames()
{
    static const QStringList names = {
        QStringLiteral("Inventory"),      QStringLiteral("StayQuiet"),    QStringLiteral("ReadSingleBlock"),
        QStringLiteral("WriteSingleBlock"), QStringLiteral("ReadMultiBlock"), QStringLiteral("WriteMultiBlock"),
        QStringLiteral("SelectTag"),      QStringLiteral("ResetToReady"), QStringLiteral("WriteAFI"),
        QStringLiteral("WriteDSFID"),     QStringLiteral("GetSystemInfo"), QStringLiteral("GetMBlockSecSt"),
    };
    return names;
}

// window_ is a QPointer, so once the main window is destroyed comm() returns null and hostGone()
// reports true.
TCoomandDlg1::TCoomandDlg1(ActionHost &host, QWidget *parent)
    : QDialog(parent), host_(host), window_(host.hostWindow())
{
    setObjectName(QStringLiteral("TCoomandDlg1"));
    setWindowTitle(tr("コマンドの実行"));
    setModal(true);

    auto *options = new QGroupBox(tr("オプション"), this);
    options->setObjectName(QStringLiteral("GroupBox1"));
    auto *og = new QGridLayout(options);
    og->addWidget(new QLabel(tr("ＵＩＤの指定"), options), 0, 0);
    CBUidFlag = new QComboBox(options);
    CBUidFlag->setObjectName(QStringLiteral("CBUidFlag"));
    CBUidFlag->addItems({tr("指定しない"), tr("コマンドで指定"), tr("カレントのＵＩＤを使用する")});
    og->addWidget(CBUidFlag, 0, 1, 1, 2);
    RGSelect = flagGroup("RGSelect", QStringLiteral("select_flag"), options);
    RGAddress = flagGroup("RGAddress", QStringLiteral("address_flag"), options);
    RGOption = flagGroup("RGOption", QStringLiteral("option_flag"), options);
    RGAFI = flagGroup("RGAFI", QStringLiteral("AFI_flag"), options);
    RGNBSlots = flagGroup("RGNBSlots", QStringLiteral("Nb_slots_flag"), options);
    RBDummy1 = flagGroup("RBDummy1", tr("未使用"), options);
    // This order is the bit order handed to both TakeBits and ShowBits; reordering the list
    // changes which control sets which flag bit.
    const QList<RadioGroup *> groups = {RGSelect, RGAddress, RGOption, RGAFI, RGNBSlots, RBDummy1};
    // Two rows of three, starting at grid row 1: i / 3 picks the row and i % 3 the column, so i =
    // 4 (RGNBSlots) lands at row 2, column 1.
    for (int i = 0; i < groups.size(); ++i)
        og->addWidget(groups.at(i), 1 + i / 3, i % 3);

    auto *commandBox = new QGroupBox(this);
    commandBox->setObjectName(QStringLiteral("GroupBox2"));
    auto *cg = new QGridLayout(commandBox);
    cg->addWidget(new QLabel(tr("コマンド"), commandBox), 0, 0);
    CBCommand = new QComboBox(commandBox);
    CBCommand->setObjectName(QStringLiteral("CBCommand"));
    // Typed text is accepted too; a name not in the list runs nothing.
    CBCommand->setEditable(true);
    // Typed text is never added as a new entry, so the list keeps exactly the twelve names.
    CBCommand->setInsertPolicy(QComboBox::NoInsert);
    CBCommand->addItems(CommandNames());
    CBCommand->setCurrentIndex(0);
    cg->addWidget(CBCommand, 0, 1);
    CBfLoop = new QCheckBox(tr("連続実行する"), commandBox);
    CBfLoop->setObjectName(QStringLiteral("CBfLoop"));
    cg->addWidget(CBfLoop, 0, 2);

    Memo1 = new LogMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMinimumSize(460, 220);

    STCount = new QLabel(this);
    STCount->setObjectName(QStringLiteral("STCount"));

    // OK runs the command and the runner stays open.
    MakeOkCancel(this, OKBtn, CancelBtn, QStringLiteral("OK"), tr("キャンセル"), ButtonNames::OKBtn,
                 OkAction::Own);
    connect(OKBtn, &QPushButton::clicked, this, &TCoomandDlg1::OKBtnClick);

    auto *lay = new QVBoxLayout(this);
    lay->addWidget(options);
    lay->addWidget(commandBox);
    lay->addWidget(Memo1, 1);
    // The OK/NG counter sits in the button row beside the buttons.
    lay->addLayout(ButtonRow(OKBtn, CancelBtn, {STCount}));

    // Starts from RunnerFlags, which is 0 in a new dialog, so the UID combo shows its first entry.
    showFlags(RunnerFlags);
    STCount->setText(QStringLiteral("OK: 0  NG: 0"));
}

TCoomandDlg1::~TCoomandDlg1()
{
    // Without this the module would keep logging into Memo1 after Memo1 is destroyed.
    restoreLog();
}

uint8_t TCoomandDlg1::composeFlags() const
{
    // The radio groups give bits 2 to 7, and a group with nothing chosen keeps that bit of
    // RunnerFlags. The low two bits are then replaced by the UID combo index, with an empty combo
    // (index -1) counted as 0. Example: groups giving 0b00010100 and combo index 2 give (20 & ~3)
    // | 2 = 22.
    const uint32_t bits = TakeBits({RGSelect, RGAddress, RGOption, RGAFI, RGNBSlots, RBDummy1}, RunnerFlags, 2);
    return uint8_t((bits & ~3u) | uint32_t(qMax(0, CBUidFlag->currentIndex()) & 3));
}

void TCoomandDlg1::showFlags(uint8_t flags)
{
    // The low two bits choose the combo entry; the other bits drive the six groups.
    CBUidFlag->setCurrentIndex(flags & 3);
    ShowBits({RGSelect, RGAddress, RGOption, RGAFI, RGNBSlots, RBDummy1}, flags, 2);
}

void TCoomandDlg1::RunnerLog(const QString &text)
{
    // The whole log is emptied at the limit, not trimmed line by line.
    if (Memo1->lineCount() >= kRunnerLogLimit)
        Memo1->clearLog();
    Memo1->appendLine(text);
}

TTComXDlg *TCoomandDlg1::comm() const
{
    // Null once the main window has gone, even while host_ could still hand back a module.
    return window_ ? host_.comm() : nullptr;
}

bool TCoomandDlg1::hostGone() const
{
    // The main window closing ends a run: its module is closing and every
    // further command would only wait out its time-out.
    return !window_ || !window_->isVisible() || !host_.comm();
}

void TCoomandDlg1::showEvent(QShowEvent *event)
{
    // Called on every show; redirectLog() does nothing when already redirected, so repeated shows
    // keep the target saved first.
    redirectLog();
    QDialog::showEvent(event);
}

// Remembers the module and its current target once, so restoreLog() can put the target back. With
// no module yet, nothing happens and the next show tries again.
void TCoomandDlg1::redirectLog()
{
    if (redirected_)
        return;
    TTComXDlg *c = comm();
    if (!c)
        return;
    redirected_ = c;
    previousTarget_ = c->logTarget();
    c->setLogTarget(Memo1);
}

void TCoomandDlg1::restoreLog()
{
    // The old target is put back only while Memo1 is still the target, so a target set by
    // something else since then is left alone. A destroyed module leaves redirected_ null and is
    // skipped.
    if (redirected_ && redirected_->logTarget() == Memo1)
        redirected_->setLogTarget(previousTarget_);
    redirected_ = nullptr;
}

void TCoomandDlg1::done(int r)
{
    // Cancel, Escape or any other close during a run lands here; the value waits in closeRequest_
    // and runCommand() closes the dialog once the run is over.
    if (running_) {
        // Takes effect once the run has ended.
        closeRequest_ = r;
        return;
    }
    restoreLog();
    QDialog::done(r);
}

void TCoomandDlg1::countOutcome(bool ok)
{
    if (ok)
        ++ok_;
    else
        ++ng_;
    STCount->setText(QStringLiteral("OK: %1  NG: %2").arg(ok_).arg(ng_));
}

void TCoomandDlg1::OKBtnClick()
{
    if (running_)
        return;   // one run at a time; the progress box's Cancel ends it
    // Stored before prepare(), which copies RunnerFlags into each closure it builds.
    RunnerFlags = composeFlags();
    const QString text = CBCommand->currentText();
    // indexOf finds only an exact match; empty or unknown text gives -1, and only "no command" is
    // logged.
    const int index = text.isEmpty() ? -1 : int(CommandNames().indexOf(text));
    if (index < 0) {
        RunnerLog(QStringLiteral("no command"));
        return;
    }
    RunnerLog(CommandNames().at(index));
    runCommand(index, CBfLoop->isChecked());
}

// Each case copies its values into the closure, so every pass of a continuous run sends the same
// request. Values typed in a dialog are kept in the Runner* fields as the next defaults, even when
// the write is then refused. Returns false, with send left unset, on Cancel, on refusal, or for an
// index outside the enum.
bool TCoomandDlg1::prepare(int index, Sender &send)
{
    const uint8_t f = RunnerFlags;
    const AppOptions &opt = host_.appOptions();
    switch (index) {
    case Inventory:
        send = [f](TTComXDlg &c) { return c.ISO15693_Inventory(f); };
        return true;
    case StayQuiet:
        send = [f](TTComXDlg &c) { return c.StayQuiet(f, c.CurrentUidBytes()); };
        return true;
    case SelectTag:
        send = [f](TTComXDlg &c) { return c.ISO15693_SelectTag(f, c.CurrentUidBytes()); };
        return true;
    case ResetToReady:
        send = [f](TTComXDlg &c) { return c.ISO15693_ResetToReady(f); };
        return true;
    case GetSystemInfo:
        send = [f](TTComXDlg &c) { return c.ISO15693_GetSystemInfo(f); };
        return true;
    case ReadSingleBlock: {
        // AskBlockNo returns false on Cancel; it is handed RunnerBlockNo, whose value is then
        // sent.
        if (!AskBlockNo(this, RunnerBlockNo))
            return false;
        const uint8_t block = RunnerBlockNo;
        send = [block, f](TTComXDlg &c) { return c.ISO15693_ReadSingleBlock(block, f); };
        return true;
    }
    case WriteSingleBlock: {
        TInp3Data2Dlg dlg(false, this);
        dlg.setWindowTitle(tr("設定値の入力"));
        dlg.STTitle1->setText(tr("ブロックＮＯ"));
        // Decimal entry limited to 0..255, starting from the last block number used.
        SetBox(dlg.IntEd1, 10, 0, 255, RunnerBlockNo);
        HideField(dlg.STTitle2, dlg.IntEd2);
        dlg.STTitle3->setText(tr("データ（%1文字）").arg(opt.TagBlockSize));
        dlg.EdString->setText(RunnerDataText);
        if (dlg.exec() != kModalOk)
            return false;
        RunnerBlockNo = uint8_t(dlg.IntEd1->value());
        RunnerDataText = dlg.EdString->text();
        // A non-empty reason refuses the write with a warning, and nothing is sent.
        const QString why = BlockWriteRefusal(opt.TagBlockSize, 3, f);
        if (!why.isEmpty()) {
            QMessageBox::warning(this, tr("書き込みできません"), why);
            return false;
        }
        // Converted once: every pass of a continuous run sends the same bytes.
        QString cut;
        // The text becomes exactly TagBlockSize bytes; a note about dropped text comes back in cut
        // and goes to the application log.
        const QByteArray bytes = TextToBlockBytes(RunnerDataText, opt.TagBlockSize, &cut);
        if (!cut.isEmpty())
            host_.AppLog(cut);
        const uint8_t block = RunnerBlockNo;
        send = [block, bytes, f](TTComXDlg &c) { return c.ISO15693_WriteSingleBlock(block, bytes, f); };
        return true;
    }
    case ReadMultiBlock:
    case WriteMultiBlock:
    case GetMBlockSecSt: {
        // Only WriteMultiBlock takes text; the read and security-status commands hide the text
        // field.
        const bool withText = index == WriteMultiBlock;
        TInp3Data2Dlg dlg(false, this);
        dlg.setWindowTitle(tr("設定値の入力"));
        dlg.STTitle1->setText(tr("ブロックＮＯ"));
        dlg.STTitle2->setText(tr("ブロック数"));
        SetBox(dlg.IntEd1, 10, 0, 255, RunnerFirstBlock);
        SetBox(dlg.IntEd2, 10, 0, 255, RunnerBlockCount);
        if (withText) {
            dlg.STTitle3->setText(tr("データ（文字列）"));
            dlg.EdString->setText(RunnerDataText);
        } else {
            dlg.STTitle3->setText(QString());
            dlg.EdString->hide();
        }
        if (dlg.exec() != kModalOk)
            return false;
        RunnerFirstBlock = uint8_t(dlg.IntEd1->value());
        RunnerBlockCount = uint8_t(dlg.IntEd2->value());
        const uint8_t first = RunnerFirstBlock, count = RunnerBlockCount;
        if (index == ReadMultiBlock) {
            send = [=](TTComXDlg &c) { return c.ISO15693_ReadMultiBlock(first, count, f); };
            return true;
        }
        if (index == GetMBlockSecSt) {
            send = [=](TTComXDlg &c) { return c.ISO15693_GetMBlockSecSt(first, count, f); };
            return true;
        }
        // Read only on this path, so the other two commands never change the saved text.
        RunnerDataText = dlg.EdString->text();
        // The count field is one less than the number of blocks. With count 3 and a block size of
        // 4, four blocks and 16 bytes are sent; count 0 still writes one block.
        const int n = (int(count) + 1) * opt.TagBlockSize;
        // The action buffer holds 256 bytes: a larger request is refused, as
        // the menu action does, rather than cut.
        const QString why = BlockWriteRefusal(n, 4, f);
        if (!why.isEmpty()) {
            QMessageBox::warning(this, tr("書き込みできません"), why);
            return false;
        }
        QString cut;
        const QByteArray bytes = TextToBlockBytes(RunnerDataText, n, &cut);
        if (!cut.isEmpty())
            host_.AppLog(cut);
        send = [=](TTComXDlg &c) { return c.ISO15693_WriteMultiBlock(first, count, bytes, f); };
        return true;
    }
    case WriteAFI:
    case WriteDSFID: {
        TInp3Data1Dlg dlg(this);
        dlg.setWindowTitle(tr("設定値の入力"));
        HideField(dlg.STTitle1, dlg.IntEd1);
        HideField(dlg.STTitle2, dlg.IntEd2);
        dlg.STTitle3->setText(tr("データ（１６進）"));
        // Entered in hexadecimal, 0..255, starting from the last value used.
        SetBox(dlg.IntEd3, 16, 0, 255, RunnerAfiDsfid);
        if (dlg.exec() != kModalOk)
            return false;
        RunnerAfiDsfid = uint8_t(dlg.IntEd3->value());
        const uint8_t v = RunnerAfiDsfid;
        if (index == WriteAFI)
            send = [v, f](TTComXDlg &c) { return c.ISO15693_WriteAFI(v, f); };
        else
            send = [v, f](TTComXDlg &c) { return c.ISO15693_WrietDSFID(v, f); };
        return true;
    }
    default:
        // OKBtnClick only passes indexes 0 to 11, so this path is taken only for a value outside
        // the enum.
        return false;
    }
}

void TCoomandDlg1::runCommand(int index, bool continuous)
{
    Sender send;
    if (!prepare(index, send))
        return;
    // Counters reset only once parameters are accepted, so a cancelled input dialog leaves the
    // last run's figures on show.
    ok_ = ng_ = 0;
    STCount->setText(QStringLiteral("OK: 0  NG: 0"));
    // The run processes events, during which the dialog can be destroyed; self tells whether
    // members may still be touched afterwards.
    const QPointer<TCoomandDlg1> self(this);
    running_ = true;
    if (continuous)
        runContinuously(send, index == StayQuiet);
    else
        runOnce(send, index == StayQuiet);
    if (!self)
        return;
    running_ = false;
    // When the main window went away during the run, the runner closes as rejected unless a close
    // was already asked for.
    if (hostGone() && closeRequest_ < 0)
        closeRequest_ = QDialog::Rejected;
    if (closeRequest_ >= 0) {
        const int r = closeRequest_;
        // Cleared before done(), which now closes the dialog because running_ is false.
        closeRequest_ = -1;
        done(r);
    }
}

// One command and its outcome; false when the run must end because the main
// window (and with it the module) has gone.
bool TCoomandDlg1::passOnce(const Sender &send, bool stayQuiet)
{
    // Both pointers are checked after sending and waiting, since either object can be destroyed
    // while events are processed.
    const QPointer<TCoomandDlg1> self(this);
    TTComXDlg *c = comm();
    if (!c || hostGone())
        return false;
    const QPointer<TTComXDlg> module(c);
    send(*c);
    if (stayQuiet) {
        // No reply is waited for in a run; the pause paces the passes.
        PauseEvents(kStayQuietPauseMs);
        // The pass ends without an outcome line or count; the run goes on while both objects still
        // exist.
        return self && module;
    }
    // The result decides the OK or NG line and which counter rises.
    const bool ok = c->WaitAck();
    if (!self || !module)
        return false;
    RunnerLog(ok ? QStringLiteral("command OK") : QStringLiteral("command NG"));
    countOutcome(ok);
    // A slot connected to this signal may destroy the dialog, so self is checked again before
    // returning.
    emit outcomeLogged(ok);
    return self != nullptr;
}

void TCoomandDlg1::runOnce(const Sender &send, bool stayQuiet)
{
    // Any command but StayQuiet goes through passOnce(); a single run ignores its return value.
    if (!stayQuiet) {
        passOnce(send, false);
        return;
    }
    // A single StayQuiet waits for the reply but shows nothing of it.
    const QPointer<TCoomandDlg1> self(this);
    TTComXDlg *c = comm();
    if (!c || hostGone())
        return;
    const QPointer<TTComXDlg> module(c);
    send(*c);
    // The acknowledgement result is dropped: nothing is logged or counted.
    c->WaitAck();
    if (self && module)
        PauseEvents(kStayQuietPauseMs);
}

void TCoomandDlg1::runContinuously(const Sender &send, bool stayQuiet)
{
    const QPointer<TCoomandDlg1> self(this);
    // Parented to the runner and watched through guage_, which progress() exposes during the run.
    auto *guage = new TGuage1Dlg(this);
    guage_ = guage;
    guage->setWindowTitle(tr("コマンド連続実行"));
    guage->setLabel(tr("コマンド実行中..."));
    // Only the Cancel button and the label show; the percentage panel is hidden, since a
    // continuous run has no end point to measure.
    guage->Button1->setVisible(true);
    guage->Panel2->setVisible(false);
    guage->ProgressBar1->setVisible(false);
    // Lets pending events run before the box shows; they may destroy the runner, hence the check
    // that follows.
    QCoreApplication::processEvents();
    if (!self)
        return;
    guage->showInFront();
    QCoreApplication::processEvents();
    // Each pass first processes events so a Cancel click reaches the box. The loop ends on Cancel,
    // when the runner or the box is gone, or when passOnce() returns false.
    for (;;) {
        if (!self || !guage_)
            break;
        QCoreApplication::processEvents();
        if (!self || !guage_ || !guage_->running())
            break;
        if (!passOnce(send, stayQuiet))
            break;
    }
    // The box may already have been destroyed along with its parent; guage_ is then null and
    // nothing is deleted.
    if (guage_)
        delete guage_.data();
}

} // namespace kx9
