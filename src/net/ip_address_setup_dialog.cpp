/*
 * Shows a dialog in which the operator sets the PC's TCP/IP role, port numbers and the address to
 * connect to, with the PC's own addresses and masks listed as a guide. showValues fills the table,
 * matches the configured address against those networks and selects a row. Selecting a row, by
 * code or by click, disables the address bytes that row's mask fixes. The filling_ flag keeps the
 * grid's own signals from re-entering selectRow while the code moves the selection.
 * IpAddressSetupDialog runs showValues, exec and then takeValues, in that order.
 */
#include "net/ip_address_setup_dialog.h"

#include "net/net_widgets.h"
#include "ui/dialog_parts.h"
#include "ui/int_edit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kx9 {


TSetIPAddr1Dlg::TSetIPAddr1Dlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSetIPAddr1Dlg"));
    setWindowTitle(tr("ＰＣ側のＴＣＰ／ＩＰの設定"));
    auto *lay = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("ＰＣのTCP/IPの設定"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    lay->addWidget(heading);

    // One row per local address, two read-only columns; rows are set only by showValues.
    StringGrid1 = new QTableWidget(0, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("IP Address"), QStringLiteral("NET MASK")});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGrid1->setMinimumHeight(110);
    // The selected row: cyan background, black text, focused or not.
    QPalette pal = StringGrid1->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::Highlight, Qt::cyan);
        pal.setColor(g, QPalette::HighlightedText, Qt::black);
    }
    StringGrid1->setPalette(pal);
    lay->addWidget(StringGrid1);

    auto *RGIPMode = new QGroupBox(tr("TCP/IP動作モード（PC側）"), this);
    RGIPMode->setObjectName(QStringLiteral("RGIPMode"));
    auto *ml = new QHBoxLayout(RGIPMode);
    // The code treats button id 1 as server and id 0 as client throughout, in applyMode,
    // showValues and takeValues.
    modes_ = RadioRow(RGIPMode, ml, {tr("クライアント"), tr("サーバー")});
    ml->addSpacing(16);
    ml->addWidget(new QLabel(tr("ポート番号"), RGIPMode));
    Ed_SPortNum = NumberBox(RGIPMode, QStringLiteral("Ed_SPortNum"), 10, 0, 65535, 70);
    ml->addWidget(Ed_SPortNum);
    ml->addStretch();
    lay->addWidget(RGIPMode);

    auto *dest = new QGroupBox(tr("接続先"), this);
    auto *dl = new QGridLayout(dest);
    dl->addWidget(new QLabel(tr("IPアドレス"), dest), 0, 0);
    dl->addLayout(AddressRow(dest, [](int i) { return QStringLiteral("Ed_CIP%1").arg(i + 1); }, Ed_CIP), 0, 1);
    dl->addWidget(new QLabel(tr("ポート番号"), dest), 1, 0);
    Ed_CPortNum = NumberBox(dest, QStringLiteral("Ed_CPortNum"), 10, 0, 65535, 70);
    dl->addWidget(Ed_CPortNum, 1, 1, Qt::AlignLeft);
    lay->addWidget(dest);

    BtNetwork = new QPushButton(tr("ネットワーク接続..."), this);
    BtNetwork->setObjectName(QStringLiteral("BtNetwork"));
    QPushButton *ok = nullptr, *cancel = nullptr;
    lay->addLayout(OkCancelRow(this, ok, cancel, tr("接続"), tr("キャンセル"),
                               ButtonNames::OKBtn, OkAction::Accept, {BtNetwork}));

    connect(BtNetwork, &QPushButton::clicked, this, [this] { OpenNetworkConnectionsPanel(this); });
    // idToggled also fires for the button being switched off; only the button switched on
    // re-applies the mode.
    connect(modes_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            applyMode();
    });
    // currentCellChanged reports row -1 when the grid has no current cell, for example after the
    // table is emptied, so such rows are ignored.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!filling_ && row >= 0)
            selectRow(row, true);
    });
    // A click on the row already selected copies its address too (the boxes
    // may show the configured address or the operator's edits).
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (!filling_ && row >= 0)
            selectRow(row, true);
    });
    // Server is the default until showValues sets the stored mode; the direct applyMode call sets
    // the port boxes even if no toggle signal fires.
    modes_->button(1)->setChecked(true);
    applyMode();
}

int TSetIPAddr1Dlg::MatchingEntry(const QList<LocalAddress> &addresses, const std::array<uint8_t, 4> &address)
{
    int found = -1;
    for (int i = 0; i < addresses.size(); ++i) {
        const LocalAddress &e = addresses[i];
        if (e.mask == std::array<uint8_t, 4>{})
            continue;
        bool same = true;
        for (int b = 0; b < 3; ++b) {
            if (e.mask[b] == 255 && e.address[b] != address[b])
                same = false;
        }
        if (same)
            found = i;
    }
    return found;
}

void TSetIPAddr1Dlg::showAddress(const std::array<uint8_t, 4> &address)
{
    for (int i = 0; i < 4; ++i)
        Ed_CIP[i]->setValue(address[i]);
}

void TSetIPAddr1Dlg::selectRow(int row, bool copyAddress)
{
    // Setting the current cell emits currentCellChanged; filling_ stops that signal from calling
    // selectRow again.
    selected_ = row;
    filling_ = true;
    StringGrid1->setCurrentCell(row, 0);
    StringGrid1->selectRow(row);
    filling_ = false;
    // row has to index addresses_; callers pass a grid row or a MatchingEntry result, and both lie
    // within it.
    const LocalAddress &e = addresses_[row];
    if (copyAddress)
        showAddress(e.address);
    // A network byte fixed by the mask is not the operator's to change.
    for (int i = 0; i < 4; ++i)
        Ed_CIP[i]->setEnabled(e.mask[i] != 255);
}

void TSetIPAddr1Dlg::applyMode()
{
    // Server mode uses only the listening port and client mode only the destination port; the
    // destination address boxes follow selectRow's mask rule instead.
    const bool server = modes_->checkedId() == 1;
    Ed_SPortNum->setEnabled(server);
    Ed_CPortNum->setEnabled(!server);
}

void TSetIPAddr1Dlg::showValues(const QList<LocalAddress> &addresses, int TCPPort, int fTCPServer, int TCPServPort,
                                const QString &TCPServAddr)
{
    // addresses_ is stored before the grid is filled, so any row selection can read it.
    addresses_ = addresses;
    // Keeps cell changes during the rebuild from selecting a row and overwriting the address boxes
    // before the configured address has been matched.
    filling_ = true;
    StringGrid1->setRowCount(int(addresses.size()));
    for (int i = 0; i < addresses.size(); ++i) {
        StringGrid1->setItem(i, 0, new QTableWidgetItem(addresses[i].addressText()));
        StringGrid1->setItem(i, 1, new QTableWidgetItem(addresses[i].maskText()));
    }
    filling_ = false;

    // A configured address that is not dotted text compares as 0.0.0.0 and is shown as such.
    std::array<uint8_t, 4> configured{};
    DottedBytes(TCPServAddr, configured);
    const int match = MatchingEntry(addresses, configured);

    // Checking the button emits idToggled, which already calls applyMode; the call at the end
    // covers a button that was already checked.
    modes_->button(fTCPServer ? 1 : 0)->setChecked(true);
    Ed_SPortNum->setValue(TCPPort);
    Ed_CPortNum->setValue(TCPServPort);

    if (match >= 0) {
        selectRow(match, false);
        showAddress(configured);
    } else if (!addresses.isEmpty()) {
        selectRow(0, true);
    } else {
        // No address of our own to go by: show the configured one, every byte editable.
        selected_ = -1;
        showAddress(configured);
        for (IntEdit *e : Ed_CIP)
            e->setEnabled(true);
    }
    applyMode();
}

void TSetIPAddr1Dlg::takeValues(int &TCPPort, int &fTCPServer, int &TCPServPort, QString &TCPServAddr) const
{
    // Written as 0 or 1, whatever non-zero value showValues received.
    fTCPServer = modes_->checkedId() == 1 ? 1 : 0;
    TCPPort = Ed_SPortNum->value();
    TCPServPort = Ed_CPortNum->value();
    TCPServAddr = AddressText(Ed_CIP);
}

// Runs the dialog modally on the PC's current address list; on Cancel it returns false and leaves
// all four outputs as they were.
bool IpAddressSetupDialog(QWidget *parent, int &TCPPort, int &fTCPServer, int &TCPServPort, QString &TCPServAddr)
{
    TSetIPAddr1Dlg dlg(parent);
    dlg.showValues(LocalAddressList(), TCPPort, fTCPServer, TCPServPort, TCPServAddr);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    dlg.takeValues(TCPPort, fTCPServer, TCPServPort, TCPServAddr);
    return true;
}

void OpenNetworkConnectionsPanel(QWidget *parent)
{
    // Tools are tried in this order. One not found on the PATH, or one that fails to start, passes
    // to the next. The first tool started ends the search without waiting for it.
    for (const char *tool : {"nm-connection-editor", "gnome-control-center", "systemsettings"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
        if (path.isEmpty())
            continue;
        QStringList args;
        // Only gnome-control-center is given the panel to open as an argument.
        if (QLatin1String(tool) == QLatin1String("gnome-control-center"))
            args << QStringLiteral("network");
        if (QProcess::startDetached(path, args))
            return;
    }
    // Reached only when no tool could be started.
    QMessageBox::information(parent, TSetIPAddr1Dlg::tr("ネットワーク接続"),
                             TSetIPAddr1Dlg::tr("ネットワーク接続の設定画面が見つかりません。\n"
                                                "デスクトップのネットワーク設定、または ip addr / nmcli で確認してください。"));
}

} // namespace kx9
