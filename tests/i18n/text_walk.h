#pragma once
// Walks the real main window item by item, against kx9sim: each menu,
// pop-up and toolbar item is triggered (hidden ones too), and every dialog or
// message box that appears has its texts read and is closed the way an
// operator backs out (Cancel, No, Escape), so nothing an item would write
// after OK ever goes out.
#include "shown_texts.h"

#include "app/main_window.h"
#include "link/event_wait.h"
#include "script/dialog_answerer.h"
#include "script/script_runner.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace kx9test {

struct TextFinding {
    QString item, dialog, control, text;
    // One line, a line break in the text written \\n.
    QString line() const
    {
        return QStringLiteral("%1 > %2 > %3: %4").arg(item, dialog, control, QString(text).replace(u'\n', QLatin1String("\\n")));
    }
};

class TextWalk : public QObject {
public:
    // `isExempt(dialog, control)`: what the control shows is not the
    // program's to translate (`control` as listed: "Name (heading 4)").
    TextWalk(kx9::TKX9AppForm *window, std::function<bool(const QString &, const QString &)> isExempt)
        : window_(window), isExempt_(std::move(isExempt))
    {
        timer_.setInterval(40);
        connect(&timer_, &QTimer::timeout, this, &TextWalk::poll);
        timer_.start();
    }

    // Triggers `item` and waits until what it opened has been read and closed
    // and nothing runs any more.
    void run(QAction *item)
    {
        item_ = item->objectName();
        // An item a mode switch or the profile disabled is enabled for the
        // walk (a hidden one reads as disabled too): only its texts count here.
        if (!item->isEnabled())
            item->setEnabled(true);
        item->trigger();
        settle();
    }

    // Reads the texts of the main window itself: menus, toolbar, panels, headings.
    void readWindow(const QStringList &dataControls)
    {
        item_ = QStringLiteral("(main window)");
        const QString dialog = window_->objectName();
        for (const ShownText &t : MenuTexts(window_))
            note(dialog, t);
        for (const ShownText &t : ShownTexts(window_, false))
            if (!dataControls.contains(t.control.section(u' ', 0, 0).section(u'/', 0, 0)))
                note(dialog, t);
    }

    // Until no dialog is open and no action or wait runs for a moment.
    bool settle(int ms = 20000)
    {
        QElapsedTimer quietFor;
        quietFor.start();
        return QTest::qWaitFor([&] {
            if (openDialog() || kx9::ActiveWaits() != 0)
                quietFor.restart();
            return quietFor.elapsed() > 150;
        }, ms);
    }

    // Every text seen, CJK or not, per item (for the dump).
    QStringList dump;
    QList<TextFinding> findings;
    // Dialogs (not message boxes) and message boxes each item showed.
    QHash<QString, QStringList> dialogsOf, boxesOf;
    QStringList stuck;   // dialogs that would not close

private:
    QWidget *openDialog() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != window_ && w->isVisible() && (qobject_cast<QDialog *>(w) || w->windowType() == Qt::Dialog))
                return w;
        return nullptr;
    }

    void note(const QString &dialog, const ShownText &t)
    {
        const QString line = QStringLiteral("%1 > %2 > %3: %4").arg(item_, dialog, t.control, t.text);
        if (seenLines_.contains(line))
            return;
        seenLines_.insert(line);
        dump << line;
        if (HasCjk(t.text) && !isExempt_(dialog, t.control))
            findings.append({item_, dialog, t.control, t.text});
    }

    void read(QWidget *dialog)
    {
        const QString name = ControlName(dialog);
        for (const ShownText &t : ShownTexts(dialog))
            note(name, t);
        QStringList &list = qobject_cast<QMessageBox *>(dialog) ? boxesOf[item_] : dialogsOf[item_];
        if (!list.contains(name))
            list << name;
    }

    void poll()
    {
        if (polling_)
            return;
        polling_ = true;
        const qint64 now = clock_.isValid() ? clock_.elapsed() : (clock_.start(), 0);
        // Read every window shown (a box that closes by itself too), then
        // close the one in front once it has had a moment to fill in.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w == window_ || !w->isVisible() || !(qobject_cast<QDialog *>(w) || w->windowType() == Qt::Dialog))
                continue;
            read(w);
        }
        QWidget *front = kx9::CurrentDialog(window_, kx9::ScriptRunner::kSelfClosingProperty);
        polling_ = false;
        // The press below may open the next box inside it: the polls go on in there.
        if (front) {
            if (front != front_) {
                front_ = front;
                frontSince_ = now;
                tries_ = 0;
            } else if (now - frontSince_ > 120 + 400 * tries_) {
                ++tries_;
                if (tries_ > 4) {
                    stuck << item_ + QStringLiteral(" > ") + ControlName(front);
                    front->hide();
                } else {
                    close(front);
                }
            }
        }
    }

    void close(QWidget *dialog)
    {
        read(dialog);   // its last texts (a reply may have filled it)
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            QAbstractButton *b = box->button(QMessageBox::Cancel);
            if (!b)
                b = box->button(QMessageBox::No);
            if (!b)
                b = box->escapeButton();
            if (!b)
                b = box->button(QMessageBox::Ok);
            if (!b && !box->buttons().isEmpty())
                b = box->buttons().first();
            if (b) {
                b->click();
                return;
            }
        }
        if (auto *d = qobject_cast<QDialog *>(dialog)) {
            QAbstractButton *cancel = qobject_cast<QFileDialog *>(d) ? nullptr : kx9::FindCancelButton(d);
            if (cancel && cancel->isEnabled() && cancel->isVisible() && tries_ <= 1)
                cancel->click();
            else
                d->reject();
            return;
        }
        dialog->close();
    }

    kx9::TKX9AppForm *window_;
    std::function<bool(const QString &, const QString &)> isExempt_;
    QTimer timer_;
    QString item_;
    QSet<QString> seenLines_;
    QPointer<QWidget> front_;
    qint64 frontSince_ = 0;
    int tries_ = 0;
    bool polling_ = false;
    QElapsedTimer clock_;
};

// The items a top-level menu holds, submenus opened, separators left out.
inline QList<QAction *> MenuItems(QMenu *menu)
{
    QList<QAction *> out;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            out += MenuItems(a->menu());
        else
            out << a;
    }
    return out;
}

} // namespace kx9test
