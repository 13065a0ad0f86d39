#pragma once
// Every text a window shows a person, control by control: titles, labels,
// buttons, group boxes, check/radio captions, combo items, tool tips, table
// headings and cells, tab titles, message-box texts, menu and chart texts.
// Used to find texts left in Japanese when the program runs in English.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QBarCategoryAxis>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace kx9test {

struct ShownText {
    QString control;   // objectName (class name for an unnamed Qt part)
    QString text;
};

// A Japanese (or other CJK) character: CJK punctuation, kana and ideographs,
// and the full-width forms (full-width letters, half-width katakana).
inline bool HasCjk(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

inline QString ControlName(const QObject *o)
{
    if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
        return o->objectName();
    // An unnamed part is named by its class under the nearest named parent.
    QString name = QString::fromLatin1(o->metaObject()->className());
    for (const QObject *p = o->parent(); p; p = p->parent()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            return p->objectName() + u'/' + name;
    }
    return name;
}

namespace detail {

inline void add(QList<ShownText> &out, const QString &control, const QString &text)
{
    if (!text.trimmed().isEmpty())
        out.append({control, text});
}

inline void addAction(QList<ShownText> &out, const QAction *a)
{
    if (a->isSeparator())
        return;
    const QString name = ControlName(a);
    add(out, name, a->text());
    if (a->toolTip() != a->text() && a->toolTip() != QString(a->text()).remove(u'&'))
        add(out, name + QStringLiteral(" (tip)"), a->toolTip());
    add(out, name + QStringLiteral(" (status tip)"), a->statusTip());
    if (a->menu())
        add(out, name + QStringLiteral(" (menu)"), a->menu()->title());
}

inline void addModel(QList<ShownText> &out, const QString &name, const QAbstractItemView *view, bool cells)
{
    const QAbstractItemModel *m = view->model();
    if (!m)
        return;
    const auto *table = qobject_cast<const QTableView *>(view);
    const bool rowHeads = table && !table->verticalHeader()->isHidden();
    for (int c = 0; c < m->columnCount(); ++c)
        add(out, name + QStringLiteral(" (heading %1)").arg(c), m->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < m->rowCount() && (rowHeads || cells); ++r) {
        if (rowHeads)
            add(out, name + QStringLiteral(" (row heading %1)").arg(r), m->headerData(r, Qt::Vertical).toString());
        for (int c = 0; c < m->columnCount() && cells; ++c)
            add(out, name + QStringLiteral(" (cell %1,%2)").arg(r).arg(c), m->index(r, c).data().toString());
    }
}

inline void addChart(QList<ShownText> &out, const QString &name, QChart *chart)
{
    if (!chart)
        return;
    add(out, name + QStringLiteral(" (chart title)"), chart->title());
    for (QAbstractAxis *axis : chart->axes()) {
        add(out, name + QStringLiteral(" (axis)"), axis->titleText());
        if (auto *cat = qobject_cast<QBarCategoryAxis *>(axis))
            for (const QString &c : cat->categories())
                add(out, name + QStringLiteral(" (axis category)"), c);
    }
    for (QAbstractSeries *s : chart->series())
        add(out, name + QStringLiteral(" (series)"), s->name());
}

} // namespace detail

// The texts `root` and the controls inside it show. Controls hidden on
// purpose are left out (a control on a page not in front still counts: the
// operator reaches it by its tab). `cellsToo`: also the cells of tables and
// lists (off where they hold data only).
inline QList<ShownText> ShownTexts(QWidget *root, bool cellsToo = true)
{
    using namespace detail;
    QList<ShownText> out;
    add(out, ControlName(root) + QStringLiteral(" (title)"), root->windowTitle());
    const bool fileDialog = qobject_cast<QFileDialog *>(root) != nullptr;
    if (auto *fd = qobject_cast<QFileDialog *>(root))
        for (const QString &f : fd->nameFilters())
            add(out, ControlName(root) + QStringLiteral(" (filter)"), f);
    if (auto *box = qobject_cast<QMessageBox *>(root)) {
        add(out, ControlName(root) + QStringLiteral(" (text)"), box->text());
        add(out, ControlName(root) + QStringLiteral(" (informative text)"), box->informativeText());
        add(out, ControlName(root) + QStringLiteral(" (detailed text)"), box->detailedText());
    }
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (w != root && w->isHidden())
            continue;
        // Skipped as a whole: a hidden parent hides its children too.
        bool hiddenAbove = false;
        for (QWidget *p = w->parentWidget(); p && p != root && !hiddenAbove; p = p->parentWidget())
            hiddenAbove = p->isHidden() && !qobject_cast<QStackedWidget *>(p->parentWidget());
        if (hiddenAbove)
            continue;
        // A toolbar button is named by the item it shows.
        auto *toolButton = qobject_cast<QToolButton *>(w);
        const QString name = toolButton && toolButton->defaultAction() && !toolButton->defaultAction()->objectName().isEmpty()
                                 ? toolButton->defaultAction()->objectName() + QStringLiteral(" (button)")
                                 : ControlName(w);
        if (w != root) {
            add(out, name + QStringLiteral(" (tip)"), w->toolTip());
            add(out, name + QStringLiteral(" (what's this)"), w->whatsThis());
        }
        add(out, name + QStringLiteral(" (status tip)"), w->statusTip());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!qobject_cast<QMessageBox *>(root) || label->objectName() != QLatin1String("qt_msgbox_label"))
                add(out, name, label->text());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            add(out, name, b->text());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            add(out, name, g->title());
        } else if (auto *cb = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < cb->count(); ++i)
                add(out, name + QStringLiteral(" (item %1)").arg(i), cb->itemText(i));
            if (cb->isEditable() && cb->lineEdit())
                add(out, name + QStringLiteral(" (placeholder)"), cb->lineEdit()->placeholderText());
        } else if (auto *le = qobject_cast<QLineEdit *>(w)) {
            add(out, name + QStringLiteral(" (placeholder)"), le->placeholderText());
            // A read-only box shows the program's text; an editable one holds the operator's value.
            if (le->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) && !fileDialog)
                add(out, name, le->text());
        } else if (auto *sb = qobject_cast<QSpinBox *>(w)) {
            add(out, name + QStringLiteral(" (prefix)"), sb->prefix());
            add(out, name + QStringLiteral(" (suffix)"), sb->suffix());
            add(out, name + QStringLiteral(" (special value)"), sb->specialValueText());
        } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
            if (pe->isReadOnly())
                add(out, name, pe->toPlainText());
            add(out, name + QStringLiteral(" (placeholder)"), pe->placeholderText());
        } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
            if (te->isReadOnly())
                add(out, name, te->toPlainText());
        } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                add(out, name + QStringLiteral(" (tab %1)").arg(i), bar->tabText(i));
                add(out, name + QStringLiteral(" (tab tip %1)").arg(i), bar->tabToolTip(i));
            }
        } else if (qobject_cast<QHeaderView *>(w)) {
            // Read with the view it heads.
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            // A file dialog's lists are the folder's files: data.
            if (!fileDialog)
                addModel(out, name, view, cellsToo);
        } else if (auto *chartView = qobject_cast<QChartView *>(w)) {
            addChart(out, name, chartView->chart());
        } else if (auto *menu = qobject_cast<QMenu *>(w)) {
            add(out, name + QStringLiteral(" (menu)"), menu->title());
        }
        for (QAction *a : w->actions())
            addAction(out, a);
    }
    return out;
}

// Every menu title and item text (with its tips) under `root`'s menus, and
// every toolbar and pop-up item.
inline QList<ShownText> MenuTexts(QWidget *root)
{
    QList<ShownText> out;
    for (QMenu *m : root->findChildren<QMenu *>())
        detail::add(out, ControlName(m) + QStringLiteral(" (menu)"), m->title());
    for (QAction *a : root->findChildren<QAction *>())
        detail::addAction(out, a);
    return out;
}

} // namespace kx9test
