/*
 * Asks the operator what to do when a port cannot be opened: retry, switch to a COM port, or
 * cancel, with an optional reason shown under the fixed message. Show resets the choice to Cancel
 * before exec, so closing the dialog by any means other than the Retry or COM-port buttons reports
 * Cancel. RunPortCheck builds one dialog on the stack for each call and returns the recorded
 * choice. SetUpUsbLink gives the CommModule a callback that runs it, together with the application
 * log.
 */
#include "ui/port_check_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx9 {

TPortCheck1::TPortCheck1(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPortCheck1"));
    setWindowTitle(tr("ポートのチェック"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(tr("ポートが開けません！！"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1);
    LbReason = new QLabel(this);
    LbReason->setObjectName(QStringLiteral("LbReason"));
    LbReason->setWordWrap(true);
    LbReason->hide();
    layout->addWidget(LbReason);

    auto *buttons = new QHBoxLayout;
    // Each button stores its choice in choice_ before closing, so choice() read after exec tells
    // which one was pressed. Auto-default is off so that giving focus to a button does not move
    // the Enter default away from BtRetry.
    auto button = [&](const char *name, const QString &caption, UsbPortCheckChoice choice) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, choice] {
            choice_ = choice;
            // Accepted for a way on, rejected for the end of the tool.
            if (choice == UsbPortCheckChoice::Cancel)
                reject();
            else
                accept();
        });
        buttons->addWidget(b);
        return b;
    };
    BtRetry = button("BtRetry", tr("再試行"), UsbPortCheckChoice::Retry);
    BtComPort = button("BtComPort", tr("ＣＯＭポート"), UsbPortCheckChoice::ComPort);
    BtCancel = button("BtCancel", tr("キャンセル"), UsbPortCheckChoice::Cancel);
    // Enter retries; Escape and the window's close box end the tool, as キャンセル does.
    BtRetry->setDefault(true);
    layout->addLayout(buttons);
}

void TPortCheck1::Show(const QString &reason)
{
    // Escape or the close box rejects without touching choice_, so the value set here is the
    // answer in those cases.
    choice_ = UsbPortCheckChoice::Cancel;
    LbReason->setText(reason);
    // An empty reason hides the label, and adjustSize then shrinks the dialog back to the fixed
    // message.
    LbReason->setVisible(!reason.isEmpty());
    adjustSize();
}

UsbPortCheckChoice RunPortCheck(QWidget *parent, const QString &reason)
{
    TPortCheck1 dlg(parent);
    dlg.Show(reason);
    dlg.exec();
    return dlg.choice();
}

void SetUpUsbLink(CommModule &module, QWidget *parent, std::function<void(const QString &)> appLog)
{
    module.SetAppLog(std::move(appLog));
    // If the parent widget is destroyed before the module calls back, QPointer yields null, and
    // the dialog then opens without a parent instead of using a dangling pointer.
    QPointer<QWidget> owner(parent);
    module.SetUsbPortCheck([owner](const QString &reason) { return RunPortCheck(owner, reason); });
}

} // namespace kx9
