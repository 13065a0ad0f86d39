/*
 * Shows received tag data in a table whose row 0 is the horizontal header and whose data rows are
 * numbered from 1. Every grid row passed in or out is therefore one more than the QTableWidget row
 * it stands for. setCell, cell, rowCount and setRowCount do this shift, and csvBytes and
 * clearDataRows walk rows 1 onward, so the headings are never exported or cleared. Painting goes
 * through TagRowDelegate: when owner drawing is off it draws as usual; otherwise it draws the row
 * named by the lastUpdatedRow callback in red and the rest in black.
 */
#include "app/tag_grid.h"

#include "link/options.h"
#include "link/text_codec.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kx9 {

namespace {

// Draws a data row's text at 2 pixels from the cell's left edge and at its top
// edge, in the row's colour; selection and focus are drawn by the style.
class TagRowDelegate : public QStyledItemDelegate {
public:
    explicit TagRowDelegate(TagGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!grid_->ownerDrawn()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The style draws the item's background, selection and focus with the text removed; the
        // text is then drawn separately in the row colour.
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        painter->save();
        painter->setFont(opt.font);
        // Model row plus one is the grid row: model row 0 is grid row 1, so a callback returning 1
        // turns the first data row red.
        painter->setPen(grid_->rowTextColor(index.row() + 1));
        painter->drawText(opt.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter->restore();
    }

private:
    TagGrid *grid_;
};

const int kWidths[] = {41, 69, 288, 181};
constexpr int kDefaultWidth = 64;

} // namespace

TagGrid::TagGrid(QWidget *parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("StringGrid1"));
    setColumnCount(4);
    // One less than kStartRows, because the header counts as grid row 0.
    QTableWidget::setRowCount(kStartRows - 1);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultSectionSize(kDefaultWidth);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    // The grid's own drawing is in blue.
    QPalette pal = palette();
    // Only the delegate's default path uses this colour; the owner-drawn path picks red or black
    // per row.
    pal.setColor(QPalette::Text, Qt::blue);
    setPalette(pal);
    setItemDelegate(new TagRowDelegate(this));
}

void TagGrid::setHeadings(const AppOptions &options)
{
    const bool inOut = options.fUseInOutFormat != 0;
    // The fifth column exists only with the in/out format; the width table covers the first four
    // columns, and any further column gets the default 64.
    setColumnCount(inOut ? 5 : 4);
    setCell(0, 0, QStringLiteral("No."));
    setCell(0, 1, tr("データ数"));
    setCell(0, 2, tr("受信データ"));
    setCell(0, 3, tr("ＵＩＤ"));
    if (inOut)
        setCell(0, 4, options.InOutTitle);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, c < 4 ? kWidths[c] : kDefaultWidth);
}

void TagGrid::setCell(int row, int column, const QString &text)
{
    if (column < 0 || column >= columnCount() || row < 0)
        return;
    // Row 0 writes the header item, creating it in blue on first use.
    if (row == 0) {
        QTableWidgetItem *h = horizontalHeaderItem(column);
        if (!h) {
            h = new QTableWidgetItem;
            h->setForeground(Qt::blue);
            setHorizontalHeaderItem(column, h);
        }
        h->setText(text);
        return;
    }
    // Valid data rows run from 1 to the model's row count; rows beyond are ignored, and the table
    // is not grown.
    if (row > QTableWidget::rowCount())
        return;
    QTableWidgetItem *it = item(row - 1, column);
    if (!it) {
        // Clearing a cell that has no item creates none.
        if (text.isEmpty())
            return;
        it = new QTableWidgetItem;
        setItem(row - 1, column, it);
    }
    it->setText(text);
}

QString TagGrid::cell(int row, int column) const
{
    if (row == 0) {
        const QTableWidgetItem *h = horizontalHeaderItem(column);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem *it = item(row - 1, column);
    return it ? it->text() : QString();
}

int TagGrid::rowCount() const { return QTableWidget::rowCount() + 1; }

// Counts include the header: setRowCount(5) gives 4 model rows, and 0 or 1 gives none.
void TagGrid::setRowCount(int rows) { QTableWidget::setRowCount(qMax(rows, 1) - 1); }

void TagGrid::setCountText(const QString &text)
{
    // Without a sink, the text is dropped.
    if (countSink_)
        countSink_(text);
}

void TagGrid::repaintGrid() { viewport()->update(); }

void TagGrid::setOwnerDraw(std::function<bool()> enabled, std::function<int()> lastUpdatedRow)
{
    ownerDraw_ = std::move(enabled);
    lastUpdatedRow_ = std::move(lastUpdatedRow);
}

QColor TagGrid::rowTextColor(int gridRow) const
{
    // With no callback, the last row is 0 (the header), so every data row is black.
    const int last = lastUpdatedRow_ ? lastUpdatedRow_() : 0;
    return gridRow == last ? QColor(Qt::red) : QColor(Qt::black);
}

QByteArray TagGrid::csvBytes() const
{
    QString text;
    const int columns = columnCount();
    // Starts at row 1, so the headings are not exported; each row ends in CR LF, and the whole
    // text is encoded as CP932.
    for (int r = 1; r < rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c)
                text += QLatin1Char(',');
            text += cell(r, c);
        }
        text += QLatin1String("\r\n");
    }
    return EncodeCp932(text);
}

void TagGrid::clearDataRows()
{
    for (int r = 1; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c)
            setCell(r, c, QString());
    }
    // Shrinks back to kStartRows only when the grid has grown past it; a smaller grid keeps its
    // size.
    if (rowCount() > kStartRows)
        setRowCount(kStartRows);
    viewport()->update();
}

QString TagGrid::focusedCellText() const
{
    const QModelIndex i = currentIndex();
    // Adds one to the model row, because cell expects grid rows.
    return i.isValid() ? cell(i.row() + 1, i.column()) : QString();
}

// Replaces the chosen file's last extension with .csv and keeps the directory text exactly as
// given. Examples: /data/log.txt gives /data/log.csv, /data/a.b.txt gives /data/a.b.csv, and
// /data/log gives /data/log.csv.
QString CsvPathFor(const QString &chosenPath)
{
    const QFileInfo fi(chosenPath);
    const QString name = fi.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString dir = chosenPath.left(chosenPath.size() - name.size());
    return dir + base + QStringLiteral(".csv");
}

} // namespace kx9
