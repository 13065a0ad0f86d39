/*
 * Keeps the tags read, each with its own read count, and mirrors them to a grid view when one is
 * set. AddDataEntry keys an entry by its data text alone, and AddUidEntry keys it by UID and data
 * together. A key already seen bumps its count, and a new key is appended while the list is under
 * capacity. Entry i is shown on grid row i+1.
 */
#include "tag_list.h"

#include "options.h"

#include <QCoreApplication>

namespace kx9 {

namespace {
// The grid's base row count: ClearTagList shrinks the grid back to it, and addEntry grows the grid
// past it.
constexpr int kGridRows = 20;
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::TagList)
};
} // namespace

// A negative capacity becomes 0, so nothing is ever added; the reserve is capped so that a large
// capacity does not allocate up front.
TagList::TagList(int capacity) : capacity_(std::max(0, capacity))
{
    entries_.reserve(std::min(capacity_, 4096));
}

void TagList::writeInOut(int row)
{
    if (!view_ || !opts_ || !opts_->fUseInOutFormat)
        return;
    // No report carries an in/out code, so the code compared here is always 0.
    constexpr int inOutCode = 0;
    // A nonzero InOutMode writes the code itself, "0". Otherwise the text for the matching code is
    // written: with InCode 0 that is InString, and when neither code is 0 the cell is left
    // untouched.
    if (opts_->InOutMode != 0)
        view_->setCell(row, 4, QString::number(inOutCode));
    else if (inOutCode == opts_->InCode)
        view_->setCell(row, 4, opts_->InString);
    else if (inOutCode == opts_->OutCode)
        view_->setCell(row, 4, opts_->OutString);
}

void TagList::countEntry(int index)
{
    // The index always comes from byData_ or byUidData_, which point only at existing entries.
    TagListEntry &e = entries_[index];
    ++e.readCount;
    const int row = index + 1;
    lastUpdatedRow_ = row;
    if (!view_)
        return;
    view_->setCell(row, 1, QString::number(e.readCount));
    writeInOut(row);
    view_->repaintGrid();
}

void TagList::addEntry(const QString &dataText, const QString &uidText)
{
    // The size before the append: the third entry has index 2, sits on row 3 and makes the total
    // read "3".
    const int index = int(entries_.size());
    entries_.append(TagListEntry{dataText, uidText, 1});
    // Only the first entry with a key is indexed, as a scan would find it.
    if (!byData_.contains(dataText))
        byData_.insert(dataText, index);
    const auto uidKey = qMakePair(uidText, dataText);
    if (!byUidData_.contains(uidKey))
        byUidData_.insert(uidKey, index);
    const int row = index + 1;
    lastUpdatedRow_ = row;
    if (!view_)
        return;
    // The grid grows before the new row is written: a grid control drops
    // writes to rows it does not have yet.
    if (row >= kGridRows && view_->rowCount() < row + 1)
        view_->setRowCount(row + 1);
    view_->setCell(row, 3, uidText);
    view_->setCell(row, 2, dataText);
    view_->setCell(row, 1, QStringLiteral("1"));
    view_->setCell(row, 0, QString::number(row));
    writeInOut(row);
    view_->setCountText(Text::tr("読みとり総数： %1").arg(row));
    view_->repaintGrid();
}

void TagList::AddDataEntry(const QString &dataText)
{
    const auto it = byData_.constFind(dataText);
    if (it != byData_.constEnd()) {
        countEntry(it.value());
        return;
    }
    // When the list is full, new keys are dropped without notice, while keys already seen keep
    // counting.
    if (count() < capacity_)
        addEntry(dataText, QString());
}

void TagList::AddUidEntry(const QString &dataText, const QString &uidText)
{
    const auto it = byUidData_.constFind(qMakePair(uidText, dataText));
    if (it != byUidData_.constEnd()) {
        countEntry(it.value());
        return;
    }
    if (count() < capacity_)
        addEntry(dataText, uidText);
}

const TagListEntry &TagList::entry(int i) const
{
    // Out of range gives a default entry that stays valid for the life of the program.
    static const TagListEntry empty;
    return (i >= 0 && i < entries_.size()) ? entries_[i] : empty;
}

void TagList::ClearTagList()
{
    entries_.clear();
    byData_.clear();
    byUidData_.clear();
    if (!view_)
        return;
    // Column 4 is cleared only while the in/out format is on; row 0 is left as it is.
    const int columns = (opts_ && opts_->fUseInOutFormat) ? 5 : 4;
    for (int row = 1; row < view_->rowCount(); ++row)
        for (int col = 0; col < columns; ++col)
            view_->setCell(row, col, QString());
    if (view_->rowCount() > kGridRows)
        view_->setRowCount(kGridRows);
}

} // namespace kx9
