/*
 * A modal viewer that, once shown, reads a whole tag through the host's module and shows the UID,
 * maker, DSFID, AFI, geometry and one grid row per block. readTag drives the read under a
 * cancellable progress box. identify takes the inventory reply, geometry uses a fixed layout or
 * asks for the system info, and runPlan reads blocks by the chosen plan, changing the reader's
 * block-size parameter and setting it back when the plan asks for it. Every request goes through
 * ask, which stops on cancel, on close or when the main window goes. The result stays in dump_ for
 * Save and Compare.
 */
#include "runner/tag_data_dialog.h"

#include "actions/action_host.h"
#include "commands/ttcomxdlg.h"
#include "link/byte_helpers.h"
#include "link/ini_file.h"
#include "runner/guage_dialog.h"
#include "ui/dialog_parts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kx9 {

namespace {

// Reader parameter number for the block size; it is read before a plan that sets it and restored
// afterwards.
constexpr uint8_t kBlockSizeParam = 0xAC;

QLineEdit *field(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Not auto-default, so these buttons never become the button that Enter presses.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TDispTagDataDlg::TDispTagDataDlg(ActionHost &host, QWidget *parent)
    : QDialog(parent), host_(host), window_(host.hostWindow())
{
    setObjectName(QStringLiteral("TDispTagDataDlg"));
    setWindowTitle(tr("タグのデータ"));
    setModal(true);

    // DispDir comes from the module's INI file and defaults to 1 (MSB first) when the key is
    // absent; without a module it keeps its initial value.
    if (TTComXDlg *c = host_.comm())
        iniPath_ = c->iniPath();
    if (!iniPath_.isEmpty()) {
        IniFile ini;
        ini.load(iniPath_);
        DispDir = ini.readInteger(QLatin1String(kSection), QLatin1String(kDispDirKey), 1);
    }

    EdDSFID = field(this, "EdDSFID");
    EdAFI = field(this, "EdAFI");
    EdUID = field(this, "EdUID");
    EdBlockNum = field(this, "EdBlockNum");
    EdBlockSize = field(this, "EdBlockSize");
    EdManufacturer = field(this, "EdManufacturer");
    const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    EdUID->setFont(mono);
    // Wide enough for eight hex bytes with their spaces, plus a margin.
    EdUID->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QStringLiteral("00 ")) * 8 + 12);

    auto *fields = new QGridLayout;
    const auto row = [&](int r, int col, const QString &text, QLineEdit *e) {
        auto *l = new QLabel(text, this);
        l->setBuddy(e);
        fields->addWidget(l, r, col);
        fields->addWidget(e, r, col + 1);
    };
    row(0, 0, QStringLiteral("UID(Hex)"), EdUID);
    row(0, 2, QStringLiteral("Tag Manufacturer"), EdManufacturer);
    row(1, 0, QStringLiteral("DSFID(Hex)"), EdDSFID);
    row(1, 2, QStringLiteral("AFI(Hex)"), EdAFI);
    row(2, 0, QStringLiteral("Block Number"), EdBlockNum);
    row(2, 2, QStringLiteral("Block Size"), EdBlockSize);
    fields->setColumnStretch(1, 2);
    fields->setColumnStretch(3, 1);

    StringGrid1 = new QTableWidget(0, 4, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // The data column's caption follows DispDir, which is read only here.
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Block Num."),
                                            DispDir != 0 ? QStringLiteral("data(MSB --- LSB)")
                                                         : QStringLiteral("data(LSB --- MSB)"),
                                            QStringLiteral("Security data"), QStringLiteral("Text")});
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setAlternatingRowColors(true);
    StringGrid1->setFont(mono);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setMinimumSize(520, 320);

    LbCompare = new QLabel(this);
    LbCompare->setObjectName(QStringLiteral("LbCompare"));
    LbCompare->setWordWrap(true);

    BtSave = button(this, "BtSave", tr("保存(&S)..."));
    BtCompare = button(this, "BtCompare", tr("再読込・比較(&R)"));
    connect(BtSave, &QPushButton::clicked, this, &TDispTagDataDlg::BtSaveClick);
    connect(BtCompare, &QPushButton::clicked, this, &TDispTagDataDlg::BtCompareClick);

    auto *lay = new QVBoxLayout(this);
    lay->addLayout(fields);
    lay->addWidget(StringGrid1, 1);
    lay->addWidget(LbCompare);
    // Both only close the viewer.
    lay->addLayout(OkCancelRow(this, OKBtn, CancelBtn, QStringLiteral("OK"), tr("キャンセル"),
                               ButtonNames::OKBtn, OkAction::Accept, {BtSave, BtCompare}));

    // Shows the header before any read, with the initial View values.
    showHeader();
}

TDispTagDataDlg::~TDispTagDataDlg()
{
    // Deletes the progress box if one is still held.
    delete guage_.data();
}

// Gives no module once the main window is gone, even while the host still holds one.
TTComXDlg *TDispTagDataDlg::comm() const { return window_ ? host_.comm() : nullptr; }

bool TDispTagDataDlg::hostGone() const
{
    // The main window closing ends a read: its module is closing, and every
    // further request would only wait out its time-out.
    return !window_ || !window_->isVisible() || !host_.comm();
}

bool TDispTagDataDlg::stopRequested() const
{
    // True after the viewer's own abort, once the progress box has stopped running, or when the
    // host is gone.
    return abort_ || (guage_ && !guage_->running()) || hostGone();
}

void TDispTagDataDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // started_ keeps a second show from starting another read.
    if (started_)
        return;
    started_ = true;
    // The read runs once the viewer is on screen, inside its own modal loop.
    QTimer::singleShot(0, this, &TDispTagDataDlg::readTag);
}

void TDispTagDataDlg::done(int r)
{
    saveDispDir();
    // During a read, done only records the result and sets abort_; readTag closes the viewer with
    // that result when the read returns. The display direction is saved in either case.
    if (reading_) {
        // The read ends at its next reply; the viewer closes then.
        closeRequest_ = r;
        abort_ = true;
        return;
    }
    QDialog::done(r);
}

void TDispTagDataDlg::saveDispDir()
{
    if (iniPath_.isEmpty())
        return;
    IniFile ini;
    ini.load(iniPath_);
    ini.writeInteger(QLatin1String(kSection), QLatin1String(kDispDirKey), DispDir);
    ini.save(iniPath_);
}

void TDispTagDataDlg::readTag()
{
    if (reading_)
        return;
    // self detects the viewer being deleted while processEvents or any wait runs the event loop;
    // after that no member may be touched.
    const QPointer<TDispTagDataDlg> self(this);
    reading_ = true;
    abort_ = false;
    BtSave->setEnabled(false);
    BtCompare->setEnabled(false);

    auto *g = new TGuage1Dlg(this);
    guage_ = g;
    // Unlike the original box, this one can be cancelled: a long read can
    // be stopped and what was read stays.
    g->Button1->setVisible(true);
    g->ProgressBar1->setRange(0, 100);
    g->setPosition(0);
    g->showInFront();
    // Lets the progress box paint before the first blocking request.
    QCoreApplication::processEvents();
    if (!self)
        return;
    if (guage_)
        guage_->setWindowTitle(QStringLiteral("Read Tag Data ..."));

    readInto();
    if (!self)
        return;

    delete guage_.data();
    reading_ = false;
    BtSave->setEnabled(true);
    BtCompare->setEnabled(true);
    emit readFinished();
    if (!self)
        return;
    // closeRequest_ is -1 when no close was asked for. If the main window went away during the
    // read, the viewer closes as rejected; otherwise a close asked for during the read takes its
    // recorded result.
    if (closeRequest_ < 0 && hostGone())
        closeRequest_ = QDialog::Rejected;
    if (closeRequest_ >= 0) {
        const int r = closeRequest_;
        closeRequest_ = -1;
        QDialog::done(r);
    }
}

void TDispTagDataDlg::readInto()
{
    // Everything from the previous read is cleared first, so a failed read shows an empty grid and
    // zero geometry rather than stale rows.
    dump_ = TagDump{};
    ViewAfi = 0;
    ViewBlockCount = ViewBlockSize = 0;
    resetGrid(0);
    showGeometry();
    const Step s = identify();
    // Only Failed brings a warning; Stop from cancelling or closing ends without a message.
    if (s != Step::Ok) {
        if (s == Step::Failed)
            QMessageBox::warning(this, windowTitle(), tr("タグのデータが読み込めません!!"));
        return;
    }
    TagPlanChoice choice;
    if (geometry(choice) != Step::Ok)
        return;
    runPlan(choice);
}

// Runs one request and its acknowledgement. The stop check comes before the sender is called and
// again after the wait, so a cancel during the wait wins over a good reply.
TDispTagDataDlg::Step TDispTagDataDlg::ask(const Sender &send)
{
    if (stopRequested())
        return Step::Stop;
    TTComXDlg *c = comm();
    if (!c)
        return Step::Stop;
    send(*c);
    // The wait runs the event loop: the module may be gone when it returns.
    const bool ok = c->WaitAck();
    if (stopRequested())
        return Step::Stop;
    return ok ? Step::Ok : Step::Failed;
}

TDispTagDataDlg::Step TDispTagDataDlg::identify()
{
    ViewMaker = 0;
    ViewChipCode = 0;
    ViewUid = QByteArray(8, '\0');
    ViewDsfid = 0;
    EdManufacturer->setText(ManufacturerName(0));
    Step s = ask([](TTComXDlg &c) { return c.ISO15693_Inventory(0x40); });
    if (s == Step::Ok) {
        // DATA: code, DSFID, UID (8 bytes). A reply cut short identifies nothing.
        const FrameView r = comm()->LastReply();
        // The reply must start with 0x01 and carry at least 10 data bytes: code, DSFID and the 8
        // UID bytes. The maker is UID byte 6, and the chip code comes from byte 5 as ViewChipCode
        // adjusts it.
        if (r.data(0) == 0x01 && r.dataSize() >= 10) {
            ViewUid = r.dataBytes(2, 8);
            ViewDsfid = r.data(1);
            ViewMaker = uint8_t(ViewUid.at(6));
            ViewChipCode = kx9::ViewChipCode(ViewMaker, uint8_t(ViewUid.at(5)));
        } else {
            s = Step::Failed;
        }
    }
    // The dump and header take whatever was found, which is zeros after a failure.
    dump_.uid = ViewUid;
    dump_.dsfid = ViewDsfid;
    dump_.maker = ViewMaker;
    showHeader();
    return s;
}

TDispTagDataDlg::Step TDispTagDataDlg::geometry(TagPlanChoice &choice)
{
    choice = ChooseTagPlan(ViewMaker, ViewChipCode);
    if (!choice.fromSystemInfo) {
        ViewBlockCount = choice.blockCount;
        ViewBlockSize = choice.blockSize;
        showGeometry();
        return Step::Ok;
    }
    Step s = ask([](TTComXDlg &c) { return c.ISO15693_GetSystemInfo(0x00); });
    if (s != Step::Ok)
        return s;
    // DATA: code, info flags, UID, then DSFID, AFI, memory size, IC reference
    // as the flags say. Without the memory size there is nothing to read.
    const FrameView r = comm()->LastReply();
    // The info flags decide which fields follow the UID at data offset 10: 0x01 DSFID (skipped),
    // 0x02 AFI, 0x04 memory size. With flags 0x07, the AFI is at 11 and the count and size are at
    // 12 and 13.
    const uint8_t flags = r.data(1);
    int pos = 10;
    if (flags & 0x01)
        ++pos;
    uint8_t afi = 0;
    if (flags & 0x02)
        afi = r.data(pos++);
    // The memory size is required, and has(pos + 1) checks that both of its bytes are present.
    if (r.data(0) != 0x2B || !(flags & 0x04) || !r.has(pos + 1))
        return Step::Failed;
    ViewAfi = afi;
    // Both fields are stored minus one: count byte 0x1B gives 28 blocks, and size byte 0x03 (low
    // five bits) gives 4 bytes.
    ViewBlockCount = int(r.data(pos)) + 1;
    ViewBlockSize = (r.data(pos + 1) & 0x1F) + 1;
    choice.blockCount = ViewBlockCount;
    choice.blockSize = ViewBlockSize;
    dump_.afi = ViewAfi;
    showGeometry();
    return Step::Ok;
}

TDispTagDataDlg::Step TDispTagDataDlg::runPlan(const TagPlanChoice &choice)
{
    dump_.blockSize = ViewBlockSize;
    uint8_t oldSize = 0;
    bool restore = false;
    // The size is changed only when the old value could be read, and only then is it restored; the
    // result of setting it is not checked.
    if (choice.setBlockSizeParam) {
        TTComXDlg *c = comm();
        if (!c || stopRequested())
            return Step::Stop;
        restore = c->RXParamData(kBlockSizeParam, oldSize);
        if (restore && !stopRequested()) {
            const uint8_t size = uint8_t(ViewBlockSize);
            ask([size](TTComXDlg &m) { return m.TxSetParamData(kBlockSizeParam, size); });
        }
    }

    Step s = Step::Stop;
    if (!stopRequested()) {
        switch (choice.plan) {
        case ReadPlan::SingleWithSec:
            resetGrid(ViewBlockCount);
            // Blocks 0 to count - 1, each with its security byte.
            s = singleBlocks(true, true, 0, ViewBlockCount);
            break;
        case ReadPlan::SingleNoSec:
            // Block 17 follows in its own row, the two rows before it stay empty.
            resetGrid(ViewBlockCount + 3);
            s = singleBlocks(false, true, 0, ViewBlockCount);
            // Block 17 is read only after every earlier block was read; with 15 blocks the grid
            // has 18 rows, so block 17 is its last row.
            if (s == Step::Ok)
                s = readBlock(17, false);
            break;
        case ReadPlan::TiBlocks:
            resetGrid(ViewBlockCount);
            s = tiBlocks();
            break;
        case ReadPlan::Chunks:
            resetGrid(ViewBlockCount);
            s = chunks();
            break;
        case ReadPlan::None:
            break;
        }
    }

    // The reader's block size goes back however the read ended, unless the
    // main window (and its link) has gone.
    if (restore && !hostGone()) {
        if (TTComXDlg *c = comm()) {
            c->TxSetParamData(kBlockSizeParam, oldSize);
            c->WaitAck();
        }
    }
    return s;
}

TDispTagDataDlg::Step TDispTagDataDlg::readBlock(int block, bool withSecurity)
{
    // withSecurity passes 0x10 as the request flag and moves the data offset from 1 to 2.
    const uint8_t b = uint8_t(block), f = withSecurity ? 0x10 : 0x00;
    const Step s = ask([b, f](TTComXDlg &c) { return c.ISO15693_ReadSingleBlock(b, f); });
    if (s != Step::Ok)
        return s;
    // DATA: code, (security byte), the block. A reply shorter than a block
    // ends the plan rather than showing bytes of an earlier read.
    const FrameView r = comm()->LastReply();
    const int at = withSecurity ? 2 : 1;
    // The reply must start with 0x20 and hold a whole block, and the index must lie inside
    // dump_.blocks.
    if (r.data(0) != 0x20 || r.dataSize() < at + ViewBlockSize || block >= dump_.blocks.size())
        return Step::Failed;
    TagDump::Block &blk = dump_.blocks[block];
    blk.read = true;
    blk.data = r.dataBytes(at, ViewBlockSize);
    blk.hasSecurity = withSecurity;
    blk.security = withSecurity ? r.data(1) : 0;
    showRow(block);
    return Step::Ok;
}

TDispTagDataDlg::Step TDispTagDataDlg::singleBlocks(bool withSecurity, bool progress, int firstBlock,
                                                    int lastBlock)
{
    const int n = ViewBlockCount;
    for (int i = firstBlock; i < lastBlock; ++i) {
        if (progress && guage_ && n > 0) {
            // The block about to be read already counts as done: with 16 blocks, block 0 shows 6%
            // and block 15 shows 100%.
            guage_->setPosition((i * 100 + 100) / n);
            guage_->setLabel(tr("%1 / %2 リード中").arg(i + 1).arg(n));
        }
        const Step s = readBlock(i, withSecurity);
        if (s != Step::Ok)
            return s;
    }
    return Step::Ok;
}

TDispTagDataDlg::Step TDispTagDataDlg::tiBlocks()
{
    const int n = ViewBlockCount;
    int k = 0;
    // Blocks 0 to n - 2 are read until the first failure; readBlock then runs once more for the
    // block where the pass stopped and gives the plan's result. With n = 12 and block 5 failing,
    // blocks 0 to 4 are read and then block 5 is tried again.
    for (; k < n - 1; ++k) {
        const Step s = readBlock(k, true);
        if (s == Step::Stop)
            return s;
        if (s == Step::Failed)
            break;
    }
    // The block where the pass stopped (the last one after a full pass) once more.
    return readBlock(k, true);
}

TDispTagDataDlg::Step TDispTagDataDlg::chunks()
{
    const int s = ViewBlockSize;
    for (const ChunkRequest &q : ChunkReads(ViewBlockCount, s)) {
        // The request's byte-count field goes out as the count: 16 blocks of 8 bytes send 128.
        const uint8_t first = uint8_t(q.firstBlock), count = uint8_t(q.field);
        const Step st = ask([first, count](TTComXDlg &c) { return c.ISO15693_ReadBytes(first, count, 0x00); });
        if (st != Step::Ok)
            return st;
        const FrameView r = comm()->LastReply();
        // The reply must start with 0xA0 and hold every byte asked for; it is cut into blocks of
        // ViewBlockSize bytes after the code byte. Rows already shown stay when a later request
        // fails.
        if (r.data(0) != 0xA0 || r.dataSize() < 1 + q.field)
            return Step::Failed;
        for (int b = 0; b < q.blocks; ++b) {
            const int block = q.firstBlock + b;
            if (block >= dump_.blocks.size())
                break;
            TagDump::Block &blk = dump_.blocks[block];
            blk.read = true;
            blk.data = r.dataBytes(1 + b * s, s);
            showRow(block);
        }
    }
    for (const ChunkRequest &q : SecurityReads(ViewBlockCount)) {
        const uint8_t first = uint8_t(q.firstBlock), count = uint8_t(q.field);
        // The second pass sends the count minus one and expects 0x2C and then one security byte
        // per block.
        const Step st = ask([first, count](TTComXDlg &c) { return c.ISO15693_GetMBlockSecSt(first, count, 0x00); });
        if (st != Step::Ok)
            return st;
        const FrameView r = comm()->LastReply();
        if (r.data(0) != 0x2C || r.dataSize() < 1 + q.blocks)
            return Step::Failed;
        for (int b = 0; b < q.blocks; ++b) {
            const int block = q.firstBlock + b;
            if (block >= dump_.blocks.size())
                break;
            TagDump::Block &blk = dump_.blocks[block];
            blk.hasSecurity = true;
            blk.security = r.data(1 + b);
            showRow(block);
        }
    }
    return Step::Ok;
}

// ------------------------------------------------------------------ display

void TDispTagDataDlg::showHeader()
{
    EdUID->setText(UidText(ViewUid));
    EdDSFID->setText(Hex2(ViewDsfid));
    EdManufacturer->setText(ManufacturerName(ViewMaker));
}

void TDispTagDataDlg::showGeometry()
{
    EdAFI->setText(Hex2(ViewAfi));
    EdBlockNum->setText(QString::number(ViewBlockCount));
    EdBlockSize->setText(QString::number(ViewBlockSize));
}

void TDispTagDataDlg::resetGrid(int rows)
{
    StringGrid1->clearContents();
    StringGrid1->setRowCount(rows);
    // Rows and dump_.blocks get the same size, so an index valid in one is valid in the other.
    dump_.blocks = QVector<TagDump::Block>(rows);
    dump_.blockSize = ViewBlockSize;
    const QFontMetrics fm(StringGrid1->font());
    const int pad = 16;
    StringGrid1->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("Block Num.")) + pad);
    // The data column fits ViewBlockSize bytes as "00 " each, for example eight widths for 8-byte
    // blocks, and is never narrower than its widest caption.
    StringGrid1->setColumnWidth(1, qMax(fm.horizontalAdvance(QStringLiteral("data(MSB --- LSB)")),
                                        fm.horizontalAdvance(QStringLiteral("00 ")) * qMax(1, ViewBlockSize))
                                       + pad);
    StringGrid1->setColumnWidth(2, fm.horizontalAdvance(QStringLiteral("Security data")) + pad);
}

void TDispTagDataDlg::showRow(int block)
{
    // Rows outside the grid or the dump are ignored.
    if (block < 0 || block >= StringGrid1->rowCount() || block >= dump_.blocks.size())
        return;
    const TagDump::Block &b = dump_.blocks.at(block);
    const auto set = [this, block](int col, const QString &text, Qt::Alignment align) {
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(align | Qt::AlignVCenter);
        StringGrid1->setItem(block, col, item);
    };
    set(0, QString::number(block), Qt::AlignRight);
    set(1, BlockHexText(b.data, DispDir != 0), Qt::AlignLeft);
    set(2, b.hasSecurity ? Hex2(b.security) : QString(), Qt::AlignHCenter);
    set(3, BlockCharText(b.data), Qt::AlignLeft);
}

void TDispTagDataDlg::markDifferences()
{
    const QColor differs(255, 205, 205);
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        // Rows in diff_ get a light red background and a tooltip showing the first read. Missing
        // cells are created so empty rows show the mark too, and all other rows lose any earlier
        // mark.
        const bool mark = diff_.contains(row);
        for (int col = 0; col < StringGrid1->columnCount(); ++col) {
            QTableWidgetItem *item = StringGrid1->item(row, col);
            if (!item && mark) {
                item = new QTableWidgetItem;
                StringGrid1->setItem(row, col, item);
            }
            if (!item)
                continue;
            item->setBackground(mark ? QBrush(differs) : QBrush());
            QString tip;
            if (mark) {
                const TagDump::Block none;
                const TagDump::Block &a = row < first_.blocks.size() ? first_.blocks.at(row) : none;
                tip = a.read ? tr("1回目: %1 %2")
                                   .arg(BlockHexText(a.data, DispDir != 0),
                                        a.hasSecurity ? Hex2(a.security) : QString())
                             : tr("1回目: 読めませんでした");
            }
            item->setToolTip(tip);
        }
    }
}

// ------------------------------------------------------------------ beyond the read

void TDispTagDataDlg::BtCompareClick()
{
    if (reading_)
        return;
    // The current dump is kept in first_ and the tag read again; readTag returns only when that
    // read is over.
    first_ = dump_;
    diff_.clear();
    LbCompare->clear();
    const QPointer<TDispTagDataDlg> self(this);
    readTag();
    // Nothing is compared if the viewer was deleted or closed during the read.
    if (!self || isHidden())
        return;
    diff_ = CompareDumps(first_, dump_);
    // A different UID marks every row, since the block positions of two tags have nothing to
    // compare.
    if (first_.uid != dump_.uid) {
        diff_.clear();
        for (int i = 0; i < StringGrid1->rowCount(); ++i)
            diff_ << i;
        LbCompare->setText(tr("比較: 1回目と別のタグを読みました（1回目 %1）").arg(UidText(first_.uid)));
    } else if (diff_.isEmpty()) {
        LbCompare->setText(tr("比較: 2回の読み出しは一致しました（%1 ブロック）").arg(dump_.readCount()));
    } else {
        QStringList blocks;
        for (int b : std::as_const(diff_))
            blocks << QString::number(b);
        LbCompare->setText(tr("比較: %1 ブロックが一致しません（ブロック %2）")
                               .arg(diff_.size())
                               .arg(blocks.join(QStringLiteral(", "))));
    }
    markDifferences();
}

void TDispTagDataDlg::BtSaveClick()
{
    if (reading_)
        return;
    QFileDialog dlg(this);
    dlg.setObjectName(QStringLiteral("SaveDialog1"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The hexadecimal dump is the second filter: chosen by position, so the
    // choice reads the same whatever language the captions are in.
    dlg.setNameFilters({tr("CSVファイル (*.csv)"), tr("ダンプファイル (*.txt)")});
    const auto isHexFilter = [&dlg](const QString &f) { return dlg.nameFilters().indexOf(f) == 1; };
    dlg.setDirectory(QCoreApplication::applicationDirPath());
    QByteArray uid = dump_.uid;
    std::reverse(uid.begin(), uid.end());
    // The default name uses the UID reversed, as the hex dump's UID line shows it.
    dlg.selectFile(QStringLiteral("tag_%1.csv").arg(QString::fromLatin1(uid.toHex().toUpper())));
    // The suffix follows the chosen filter, so a name typed without an extension gets .txt for the
    // dump and .csv otherwise.
    connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg, isHexFilter](const QString &f) {
        dlg.setDefaultSuffix(isHexFilter(f) ? QStringLiteral("txt") : QStringLiteral("csv"));
    });
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    SaveDump(dlg.selectedFiles().first(), isHexFilter(dlg.selectedNameFilter()));
}

bool TDispTagDataDlg::SaveDump(const QString &path, bool hexDump)
{
    const QByteArray bytes = hexDump ? DumpHex(dump_) : DumpCsv(dump_);
    // Written beside the target and renamed over it: a failed write leaves
    // an older file as it was.
    QString why;
    // On failure the path and the reason are shown, and false is returned.
    if (!ReplaceFileAtomically(path, bytes, &why)) {
        QMessageBox::warning(this, windowTitle(), tr("ファイルに書き込めません。\n%1\n%2").arg(path, why));
        return false;
    }
    return true;
}

} // namespace kx9
