/*
 * Adds a checkable item to the File menu that starts and stops recording the link's frames into a
 * pcapng file through LinkCapture. AttachCaptureActions creates the item once, next to the exit
 * command, together with a CaptureActions object parented to the host window. That object owns the
 * capture and receives the item's triggers through ActionGate. After each toggle, and each stop
 * the capture reports on its own, the item's check mark and text are reset from the capture's
 * running state; starts, ends and aborts are logged through the host.
 */
#include "capture/capture_actions.h"

#include "actions/action_gate.h"
#include "actions/action_host.h"
#include "capture/link_capture.h"
#include "commands/ttcomxdlg.h"
#include "link/options.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace kx9 {

namespace {

// The texts this file shows.
struct Text {
    // Gives the texts here the translation context kx9::CaptureActions.
    Q_DECLARE_TR_FUNCTIONS(kx9::CaptureActions)
};

const char *const kItemName = "MnCapture";

class CaptureActions : public QObject {
public:
    CaptureActions(ActionHost &host, QAction *item, QObject *parent)
        : QObject(parent), host_(host), item_(item), capture_(new LinkCapture(this))
    {
        capture_->setObjectName(QStringLiteral("LinkCapture"));
        ActionGate::Attach(item_, [this] { toggle(); }, host_);
        // An empty reason is a normal end, logged with the file and its packet count; any other
        // reason is a failure, logged and shown with the file name plus ".part".
        connect(capture_, &LinkCapture::stoppedByItself, this, [this](const QString &reason) {
            showState();
            if (reason.isEmpty()) {
                host_.AppLog(Text::tr("キャプチャ終了: %1（%2 パケット）")
                                 .arg(QDir::toNativeSeparators(capture_->fileName()))
                                 .arg(capture_->packetCount()));
                return;
            }
            host_.AppLog(Text::tr("キャプチャ中止: %1").arg(reason));
            QMessageBox::warning(host_.hostWindow(), Text::tr("通信キャプチャ"),
                                 Text::tr("キャプチャファイルに書き込めません。キャプチャを中止しました。\n%1\n%2")
                                     .arg(QDir::toNativeSeparators(capture_->fileName() + QStringLiteral(".part")),
                                          reason));
        });
        showState();
    }

private:
    void showState()
    {
        const bool on = capture_->isRunning();
        item_->setChecked(on);
        item_->setText(on ? Text::tr("通信キャプチャの停止") : Text::tr("通信キャプチャの開始..."));
    }

    // showState runs after either branch, so a cancelled or failed start leaves the item unchecked
    // even though triggering the checkable action toggled its check mark.
    void toggle()
    {
        if (capture_->isRunning())
            finish();
        else
            begin();
        showState();
    }

    void begin()
    {
        TTComXDlg *comm = host_.comm();
        // Capture needs an existing link; without one, the operator is told and nothing starts.
        if (!comm) {
            QMessageBox::information(host_.hostWindow(), Text::tr("通信キャプチャ"),
                                     Text::tr("通信の準備ができていません。接続してから開始してください。"));
            return;
        }
        const QString path = askFile();
        if (path.isEmpty())
            return;
        if (!capture_->start(*comm, path)) {
            QMessageBox::warning(host_.hostWindow(), Text::tr("通信キャプチャ"),
                                 Text::tr("キャプチャファイルを作成できません。\n%1\n%2")
                                     .arg(QDir::toNativeSeparators(path), capture_->errorString()));
            return;
        }
        // The folder is remembered only after a successful start, and the next file dialog opens
        // there; until then it opens in ToolDataFolder.
        folder_ = QFileInfo(path).absolutePath();
        host_.AppLog(Text::tr("キャプチャ開始: %1").arg(QDir::toNativeSeparators(capture_->fileName())));
    }

    void finish()
    {
        // A failed stop is reported but not logged as an end; the item then shows whatever
        // isRunning reports.
        if (!capture_->stop()) {
            QMessageBox::warning(host_.hostWindow(), Text::tr("通信キャプチャ"),
                                 Text::tr("キャプチャファイルを保存できません。\n%1\n%2")
                                     .arg(QDir::toNativeSeparators(capture_->fileName()), capture_->errorString()));
            return;
        }
        host_.AppLog(Text::tr("キャプチャ終了: %1（%2 パケット）")
                         .arg(QDir::toNativeSeparators(capture_->fileName()))
                         .arg(capture_->packetCount()));
    }

    QString askFile()
    {
        QFileDialog dlg(host_.hostWindow());
        dlg.setObjectName(QStringLiteral("SaveCaptureDialog"));
        dlg.setWindowTitle(Text::tr("キャプチャファイルの保存"));
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setNameFilters({QStringLiteral("pcapng (*.pcapng)"), Text::tr("すべてのファイル (*)")});
        dlg.setDefaultSuffix(QStringLiteral("pcapng"));
        dlg.setDirectory(folder_.isEmpty() ? ToolDataFolder() : folder_);
        // Proposes a name stamped with the current date and time down to the second, so captures
        // started in different seconds get different names.
        dlg.selectFile(QStringLiteral("kx9-%1.pcapng")
                           .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"))));
        // A cancelled dialog returns an empty path, which begin treats as no capture.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {};
        return dlg.selectedFiles().constFirst();
    }

    ActionHost &host_;
    QPointer<QAction> item_;
    LinkCapture *capture_;
    QString folder_;
};

} // namespace

void AttachCaptureActions(ActionHost &host)
{
    QWidget *window = host.hostWindow();
    // Returns early if there is no window or the item already exists, so attaching twice adds
    // nothing.
    if (!window || host.findAction(QLatin1String(kItemName)))
        return;
    auto *menu = window->findChild<QMenu *>(QStringLiteral("MnFile"));
    if (!menu)
        return;
    auto *item = new QAction(menu);
    item->setObjectName(QLatin1String(kItemName));
    item->setCheckable(true);
    item->setStatusTip(Text::tr("送受信した全フレームを pcapng ファイルに記録します"));
    // Above the separator that precedes 終了(&X), or at the end of the menu.
    QAction *before = nullptr;
    const QList<QAction *> items = menu->actions();
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->objectName() == QLatin1String("MnExit")) {
            // Inserts above a separator directly before MnExit, otherwise above MnExit itself;
            // with no MnExit, before stays null and the item is appended.
            before = i > 0 && items[i - 1]->isSeparator() ? items[i - 1] : items[i];
            break;
        }
    }
    menu->insertAction(before, item);
    // The action object is parented to the window and the menu item to the menu, so each is
    // deleted with its parent.
    auto *actions = new CaptureActions(host, item, window);
    actions->setObjectName(QStringLiteral("CaptureActions"));
}

} // namespace kx9
