/*
 * Searches a range of hosts that share three fixed address octets by ICMP echo and lists which of
 * them answered. The dialog holds the three octets plus a start and an end host number. Search
 * sends one echo per host in order and waits for its report while events are processed, so Cancel
 * can stop the loop between hosts. EdSTART doubles as the progress display, showing the host being
 * tried.
 */
#include "net/ping_dialog.h"

#include "link/event_wait.h"
#include "net/icmp_echo.h"
#include "net/lan_presets.h"
#include "net/net_widgets.h"
#include "ui/dialog_parts.h"
#include "ui/int_edit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx9 {

namespace {
// Upper bound on waiting for an echo report; this is separate from the operator's Wait Time, which
// is given to the echo itself.
constexpr uint32_t kReportWaitMs = 2000;
} // namespace

TPingDlg::TPingDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPingDlg"));
    setWindowTitle(tr("Pingの実行"));
    auto *lay = new QVBoxLayout(this);
    auto *grid = new QGridLayout;

    auto *prefix = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        EdTCPIP1[i] = NumberBox(this, QStringLiteral("EdTCPIP1_%1").arg(i + 1), 10, 0, 255, 44);
        prefix->addWidget(EdTCPIP1[i]);
        prefix->addWidget(new QLabel(QStringLiteral("."), this));
    }
    EdSTART = NumberBox(this, QStringLiteral("EdSTART"), 10, 0, 255, 44);
    // Host numbers are narrowed to 1..255; the defaults of 1 and 255 cover that whole range.
    EdSTART->setRange(1, 255);
    EdSTART->setValue(1);
    prefix->addWidget(EdSTART);
    prefix->addWidget(new QLabel(tr("～"), this));
    EdEnd = NumberBox(this, QStringLiteral("EdEnd"), 10, 0, 255, 44);
    EdEnd->setRange(1, 255);
    EdEnd->setValue(255);
    prefix->addWidget(EdEnd);
    prefix->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("IP Address"), this), 0, 0);
    grid->addLayout(prefix, 0, 1);

    // Wait Time in milliseconds, passed to each echo as its timeout; the default is 200.
    EdTime = NumberBox(this, QStringLiteral("EdTime"), 10, 0, 1000000, 80);
    EdTime->setValue(200);
    auto *time = new QHBoxLayout;
    time->addWidget(EdTime);
    time->addWidget(new QLabel(QStringLiteral("ms"), this));
    time->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("Wait Time"), this), 1, 0);
    grid->addLayout(time, 1, 1);
    lay->addLayout(grid);

    auto *buttons = new QHBoxLayout;
    BtSearch = new QPushButton(QStringLiteral("Search"), this);
    BtSearch->setObjectName(QStringLiteral("BtSearch"));
    BtSearch->setDefault(true);
    auto *d1 = new QPushButton(QStringLiteral("Default1(Board)"), this);
    d1->setObjectName(QStringLiteral("BtDefault1"));
    // Only Search is a default button, so Enter starts a search rather than loading a preset.
    d1->setAutoDefault(false);
    auto *d2 = new QPushButton(QStringLiteral("Default2(Reset)"), this);
    d2->setObjectName(QStringLiteral("BtDefault2"));
    d2->setAutoDefault(false);
    auto *cancel = new QPushButton(tr("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setAutoDefault(false);
    buttons->addWidget(BtSearch);
    buttons->addWidget(d1);
    buttons->addWidget(d2);
    buttons->addStretch();
    buttons->addWidget(cancel);
    lay->addLayout(buttons);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMinimumSize(320, 200);
    lay->addWidget(Memo1);

    CBDetail = new QCheckBox(tr("詳細メッセージ"), this);
    CBDetail->setObjectName(QStringLiteral("CBDetail"));
    CBDetail->setVisible(false);
    lay->addWidget(CBDetail);

    connect(BtSearch, &QPushButton::clicked, this, &TPingDlg::Search);
    connect(d1, &QPushButton::clicked, this, [this] { setPrefix(kBoardNetwork); });
    connect(d2, &QPushButton::clicked, this, [this] { setPrefix(kBoardResetNetwork); });
    connect(cancel, &QPushButton::clicked, this, &TPingDlg::reject);
    // The board network is preset when the dialog opens.
    setPrefix(kBoardNetwork);
}

void TPingDlg::setPrefix(const std::array<int, 3> &network)
{
    for (int i = 0; i < 3; ++i)
        EdTCPIP1[i]->setValue(network[i]);
}

void TPingDlg::colourSearch(bool on)
{
    // Searching: the host box and the list turn yellow; afterwards both take
    // the system's button face.
    for (QWidget *w : {static_cast<QWidget *>(EdSTART), static_cast<QWidget *>(Memo1)}) {
        QPalette p = w->palette();
        // Switching off takes the dialog's button colour as the base, not the widget's earlier
        // base colour.
        p.setColor(QPalette::Base, on ? QColor(Qt::yellow) : palette().color(QPalette::Button));
        w->setPalette(p);
    }
}

void TPingDlg::appendLine(const QString &line) { Memo1->appendPlainText(line); }

void TPingDlg::reject()
{
    // Search reads this flag after each host, so a cancel during a search ends its loop.
    stop_ = true;
    QDialog::reject();
}

void TPingDlg::Search()
{
    // A click on Search during the nested wait of a running search is ignored.
    if (searching_)
        return;
    // Read before the loop, because the loop overwrites EdSTART with each host: start 1 and end 3
    // try .1, .2 and .3 and leave 3 in the box.
    const int first = EdSTART->value();
    const int last = EdEnd->value();
    setWindowTitle(tr("検索中..."));
    colourSearch(true);
    const QString prefix = QStringLiteral("%1.%2.%3.").arg(EdTCPIP1[0]->value()).arg(EdTCPIP1[1]->value()).arg(EdTCPIP1[2]->value());
    // The fourth octet is filled in for each host inside the loop.
    uint8_t host[4] = {uint8_t(EdTCPIP1[0]->value()), uint8_t(EdTCPIP1[1]->value()), uint8_t(EdTCPIP1[2]->value()), 0};
    stop_ = false;
    const int timeout = EdTime->value();

    QPointer<TPingDlg> self(this);
    std::unique_ptr<IcmpEcho> icmp;
    // When start is after end, no ICMP handle is opened and the loop is skipped, so the search
    // ends at once.
    if (first <= last) {
        QString why;
        icmp = OpenIcmpEcho(&why);
        // Without a way to send, every host would read "No Find": say why instead.
        if (!icmp)
            QMessageBox::warning(this, tr("Pingの実行"), why);
    }
    searching_ = true;
    // self becomes null if the dialog is destroyed during a wait, and the loop then stops.
    for (int i = first; icmp && self && i <= last; ++i) {
        replied_ = false;
        EdSTART->setValue(i);
        host[3] = uint8_t(i);
        const QString address = prefix + QString::number(i);
        // The callback checks self because the report may arrive after the dialog is gone; it only
        // records the status and flags the reply.
        icmp->echo(host, timeout, [this, self](const EchoReport &r) {
            if (!self)
                return;
            status_ = int(r.status);
            replied_ = true;
        });
        // On WaitEnd::Gone the method returns at once without touching any member.
        if (WaitEvents(kReportWaitMs, [this] { return replied_; }, this) == WaitEnd::Gone)
            return;
        // No report within kReportWaitMs gives the time-over line; a report with any status other
        // than EchoReply counts as "No Find".
        if (!replied_)
            appendLine(tr("レスポンス待ち　タイムオーバー"));
        else if (status_ == int(EchoReport::Status::EchoReply))
            appendLine(QStringLiteral("  Find") + QStringLiteral(" : ") + address);
        else
            appendLine(QStringLiteral("  No Find") + QStringLiteral(" : ") + address);
        if (stop_)
            break;
    }
    // Reached after the loop ends or breaks; self is checked again because the last wait may have
    // outlived the dialog.
    if (!self)
        return;
    searching_ = false;
    setWindowTitle(tr("Pingの実行..."));
    colourSearch(false);
}

void PingDialog(QWidget *parent)
{
    // Modal and on the stack, so the dialog is destroyed as soon as exec returns.
    TPingDlg dlg(parent);
    dlg.exec();
}

} // namespace kx9
