/*
 * Builds the two EEPROM parameter dialogs on a shared base. ParamDialogBase creates the tab
 * control and the pages, and records each value-bearing control by objectName in controls_.
 * values() and setValues() then move a ParamValues map between those widgets and the record
 * functions ShowValues1/2, BuildArea1/2 and BuildReducedArea1. The full dialog TAllSetRom1Dlg
 * remembers the area it last showed (shown1_, shown2_) as the base for building it back, and adds
 * loading, saving and checking against a settings file. The reduced dialog TSetRom1Dlg shows fewer
 * pages and builds area 1 over the words as read. Pages must be built before values are shown,
 * because setValues only reaches controls already in the table.
 */
#include "config/param_dialogs.h"

#include "actions/action_steps.h"
#include "config/param_widgets.h"
#include "ui/radio_group.h"
#include "link/options.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"
#include "ui/rf_loop_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kx9 {

namespace {

// The two values of an unnamed bit, written full-width in Japanese.
QStringList zeroOne()
{
    // Translated, so the bit captions follow the language in use; kBit below stays plain ASCII for
    // the raw bit pages.
    return {QCoreApplication::translate("kx9::ParamDialogBase", "０"),
            QCoreApplication::translate("kx9::ParamDialogBase", "１")};
}
// Item captions of the plain bit groups on the MemSw7 and MemSw8 pages; item 0 is bit value 0 and
// item 1 is bit value 1.
const QStringList kBit{QStringLiteral("0"), QStringLiteral("1")};

// Radio groups in a grid, two to a row unless said otherwise.
void placeGroups(QGridLayout *grid, const QList<QWidget *> &groups, int perRow = 2)
{
    // Group i goes to row i / perRow, column i % perRow. With perRow 4, eight groups fill two rows
    // and group 5 lands at row 1, column 1.
    for (int i = 0; i < groups.size(); ++i)
        grid->addWidget(groups[i], i / perRow, i % perRow);
}

} // namespace

// ---------------------------------------------------------------- shared parts

ParamDialogBase::ParamDialogBase(const ParamDialogContext &ctx, QWidget *parent) : QDialog(parent), ctx_(ctx)
{
    // The tab control is created here so that every build helper can add pages; each subclass then
    // places it in its own top layout.
    PageControl1 = NewPageControl(this);
}

// Escape and the window's close button end the dialog with kModalCancel rather than
// QDialog::Rejected, the same code the cancel path is meant to give.
void ParamDialogBase::reject() { done(kModalCancel); }

QWidget *ParamDialogBase::addPage(const QString &title) { return AddPage(PageControl1, title); }

IntEdit *ParamDialogBase::addNumber(QGridLayout *grid, int row, const QString &name, const QString &caption, int lo,
                                    int hi, int radix, const QString &hint)
{
    // A nested layout only has a parent widget once it sits in a page's layout, so callers add the
    // grid to its outer layout before calling this; otherwise the box and label get no parent.
    QWidget *page = grid->parentWidget();
    IntEdit *edit = NumberBox(page, name, radix, lo, hi);
    auto *label = new QLabel(caption, page);
    label->setBuddy(edit);   // with a buddy "&&" shows as one "&"
    // Label in column 0, box in column 1, optional hint in column 2 of the same row.
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    if (!hint.isEmpty())
        grid->addWidget(new QLabel(hint, page), row, 2);
    // Registering the box makes it take part in values() and setValues(); a second control under
    // the same name would replace the first in the map.
    controls_.insert(name, edit);
    return edit;
}

RadioGroup *ParamDialogBase::addGroup(const QString &name, const QString &title, const QStringList &items,
                                           int columns)
{
    auto *g = new RadioGroup(name, title, items, columns, this);
    // Only controls entered in controls_ are read or written by name; the group's own objectName
    // is the key the field tables use.
    controls_.insert(name, g);
    return g;
}

QComboBox *ParamDialogBase::addList(const QString &name, const QStringList &items)
{
    auto *c = new QComboBox(this);
    // The objectName is what the field tables and the comparison colouring use to find this list.
    c->setObjectName(name);
    c->addItems(items);
    controls_.insert(name, c);
    return c;
}

// The grid sits on top with a stretch under it, so rows stay packed at the top of the page. It is
// attached before returning, which addNumber's parent lookup depends on.
QGridLayout *ParamDialogBase::pageGrid(QWidget *page)
{
    auto *outer = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch(1);
    return grid;
}

// With namedBits, bits 0 and 1 get captions and the loop carries on from bit 2; without, all eight
// groups RGMemSW70..RGMemSW77 are plain "bitN" groups with 0/1 items.
void ParamDialogBase::buildSwitch7Page(bool namedBits)
{
    QWidget *page = addPage(QStringLiteral("MemSw7"));
    auto *outer = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    QList<QWidget *> bits;
    if (namedBits) {
        bits << addGroup(QStringLiteral("RGMemSW70"), tr("Inventoryコマンド時、EOF発行"),
                         {tr("しない"), tr("する")});
        bits << addGroup(QStringLiteral("RGMemSW71"), tr("ブザー周波数の設定"),
                         {tr("5KHz固定"), tr("設定周波数")});
    }
    // Starts at the number of groups already made, so names stay contiguous: two named bits lead
    // to RGMemSW72..RGMemSW77 here.
    for (int b = int(bits.size()); b < 8; ++b)
        bits << addGroup(QStringLiteral("RGMemSW7%1").arg(b), QStringLiteral("bit%1").arg(b), kBit);
    placeGroups(grid, bits, 4);
    // The buzzer frequency box sits in its own grid under the bit groups; the stretch on column 3
    // keeps its three columns at the left.
    auto *freq = new QGridLayout;
    outer->addLayout(freq);
    outer->addStretch(1);
    addNumber(freq, 0, QStringLiteral("EdBuzFreq"), tr("ブザー周波数"), 0, 65535, 10,
              tr("1000000／100*8*2*設定値　KHZ"));
    freq->setColumnStretch(3, 1);
}

void ParamDialogBase::addAntennaOutputs(QGridLayout *grid)
{
    QWidget *page = grid->parentWidget();
    // Stage labels take rows 2 and 7. Outputs 1-4 go to rows 3-6 (2 + i) and outputs 5-8 to rows
    // 8-11 (3 + i), skipping row 7 for the second label. For example, output 5 is placed at row 8.
    grid->addWidget(new QLabel(tr("１段目"), page), 2, 0);
    grid->addWidget(new QLabel(tr("２段目"), page), 7, 0);
    for (int i = 1; i <= 8; ++i)
        addNumber(grid, i <= 4 ? 2 + i : 3 + i, QStringLiteral("EdANT%1_SELNUM").arg(i),
                  tr("アンテナ%1出力").arg(CaptionDigit(i)), 0, 8);
}

void ParamDialogBase::buildSwitch8Page()
{
    QWidget *page = addPage(QStringLiteral("MemSw8"));
    QList<QWidget *> bits;
    for (int b = 0; b < 8; ++b)
        bits << addGroup(QStringLiteral("RGMemSW8%1").arg(b), QStringLiteral("bit%1").arg(b), kBit);
    placeGroups(pageGrid(page), bits, 4);
}

void ParamDialogBase::addRfLoopPage()
{
    // Only the page's start address and length boxes are entered in the control table, so those
    // two alone take part in values() and setValues().
    auto *page = new RfLoopPage(PageControl1);
    AddPage(PageControl1, RfLoopPage::title(), page);
    for (IntEdit *e : {page->EdRdStAddr, page->EdDataLen})
        controls_.insert(e->objectName(), e);
}

void ParamDialogBase::addButtons(const QList<QWidget *> &before)
{
    // Relies on each constructor having installed a QVBoxLayout on the dialog before this call;
    // the button row is added below the tab control, with the extra buttons in `before` passed
    // along.
    static_cast<QVBoxLayout *>(layout())->addLayout(OkCancelRow(this, BtOK, BtCancel, tr("書き込み(&O)"),
                                                                tr("キャンセル(&C)"), ButtonNames::BtOK,
                                                                OkAction::Accept, before));
}

// One entry per registered control: a number box gives its number, a radio group its item index, a
// list its current index (-1 when nothing is selected). Registered widgets of any other type give
// no entry, and boxes taken out of the table never appear.
ParamValues ParamDialogBase::values() const
{
    ParamValues v;
    for (auto it = controls_.constBegin(); it != controls_.constEnd(); ++it) {
        if (auto *e = qobject_cast<IntEdit *>(it.value()))
            v.insert(it.key(), e->value());
        else if (auto *g = qobject_cast<RadioGroup *>(it.value()))
            v.insert(it.key(), g->itemIndex());
        else if (auto *c = qobject_cast<QComboBox *>(it.value()))
            v.insert(it.key(), c->currentIndex());
    }
    return v;
}

// Names without a control on this dialog are skipped: controls_.value returns null and every cast
// then fails. Controls not named in `v` keep what they show.
void ParamDialogBase::setValues(const ParamValues &v)
{
    for (auto it = v.constBegin(); it != v.constEnd(); ++it) {
        QWidget *w = controls_.value(it.key());
        if (auto *e = qobject_cast<IntEdit *>(w)) {
            e->setStoredValue(it.value());
            // A value shown from a record counts as unchanged, not as an edit.
            e->setModified(false);
        } else if (auto *g = qobject_cast<RadioGroup *>(w)) {
            g->setItemIndex(int(it.value()));
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            // A value at or past the item count clears the selection. For example, index 2 on a
            // two-item list gives -1; values below the count, including -1, are passed on as they
            // are.
            c->setCurrentIndex(it.value() < c->count() ? int(it.value()) : -1);
        }
    }
}

// The reduced variant leaves out EdRWID and stops after the retry box; the running row counter
// closes the gap left by the missing box.
void ParamDialogBase::buildCodesPage(bool reduced)
{
    QWidget *page = addPage(tr("各コードの設定"));
    auto *outer = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch(1);
    int row = 0;
    const QString t32 = QStringLiteral("× 3.2 usec");
    addNumber(grid, row++, QStringLiteral("EdUserCode"), tr("ユーザーコード　　　 ："), 0, 65535, 10,
              tr("（0 - 65535）"));
    addNumber(grid, row++, QStringLiteral("EdProdCode"), tr("製品コード　　　 　　　："), 0, 255, 10,
              tr("（0 - 255）"));
    addNumber(grid, row++, QStringLiteral("EdTagId"), tr("タグＩＤ　　　　　 　 　　："), 0, 255, 10,
              tr("（0 - 15）"));
    if (!reduced)
        addNumber(grid, row++, QStringLiteral("EdRWID"), tr("R/W ＩＤ　　　　 　 　　："), 0, 255);
    addNumber(grid, row++, QStringLiteral("EdChkDataNum"), tr("チェックするデータ数："), 1, 255);
    addNumber(grid, row++, QStringLiteral("EdOUTPTime"), tr("LED&&ポート出力時間："), 1, 255, 10,
              QStringLiteral("× 50ms"));
    addNumber(grid, row++, QStringLiteral("EdInputChkTime"), tr("入力信号チェック時間："), 1, 255, 10,
              QStringLiteral("× 10ms"));
    addNumber(grid, row++, QStringLiteral("EdRetry"), tr("リトライ回数："), 0, 255);
    // AFI, timers, timing register, block sizes and the unused timer are not on the reduced
    // dialog, so BuildReducedArea1 takes them from the words as read.
    if (reduced)
        return;
    addNumber(grid, row++, QStringLiteral("EdAFIValue"), tr("AFI値："), 0, 255, 16, QStringLiteral("(Hex)"));
    // The timers are unsigned 32-bit fields, and their boxes unsigned ones: a
    // stored FFFFFFFF shows as 4294967295, a typed negative entry becomes 0.
    addNumber(grid, row++, QStringLiteral("EdTimer1"), tr("ライト時のＡＣＫ待ち時間："), 0, 1000000, 10, t32);
    addNumber(grid, row++, QStringLiteral("EdTimer2"), tr("リード間隔時間："), 0, 1000000, 10, t32);
    addNumber(grid, row++, QStringLiteral("EdTimer3"), tr("ライト時のﾍﾞﾘﾌｧｲﾃﾞｰﾀ待ち時間："), 0, 1000000, 10,
              t32);
    addNumber(grid, row++, QStringLiteral("EdTXOffTime1"), tr("TX OFF時間："), 0, 255, 10,
              QStringLiteral("× 100 usec"));
    addNumber(grid, row++, QStringLiteral("EdTimRegData"), tr("タイミングレジスタ値："), 0, 255, 16,
              QStringLiteral("Hex"));
    addNumber(grid, row++, QStringLiteral("EdBlockSize"), tr("ブロックサイズ："), 0, 255);
    addNumber(grid, row++, QStringLiteral("EdmydBlockSize"), tr("my-dブロックサイズ："), 0, 255);
    addNumber(grid, row++, QStringLiteral("EdChkDataTime"), tr("タイマー（未使用）："), 0, 255, 10,
              QStringLiteral("× 200 msec"));
}

// The long-range output list sits above the grid. The carrier group and its note share a container
// widget, so together they fill one grid cell.
void ParamDialogBase::buildSwitch1Page()
{
    QWidget *page = addPage(tr("メモリスイッチ１"));
    auto *outer = new QVBoxLayout(page);
    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel(tr("出力モード（ロングレンジ）"), page));
    modeRow->addWidget(addList(QStringLiteral("CBMode2"), {QStringLiteral("TX1"), QStringLiteral("TX2"),
                                                            QStringLiteral("TX1/TX2"), QStringLiteral("TX1+TX2")}));
    modeRow->addStretch(1);
    outer->addLayout(modeRow);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch(1);
    auto *carrier = new QWidget(page);
    auto *carrierBox = new QVBoxLayout(carrier);
    carrierBox->setContentsMargins(0, 0, 0, 0);
    carrierBox->addWidget(addGroup(QStringLiteral("RG5VCONT"), tr("送信キャリアのON/OFF制御"),
                                   {tr("行わない"), tr("行う")}));
    carrierBox->addWidget(new QLabel(tr("（トリガー、ポーリングモード時）"), carrier));
    RadioGroup *ascii = addGroup(QStringLiteral("RGDCMDASCII"), tr("'D'コマンド、アスキーフォーマット"),
                                 {tr("未対応"), tr("対応")});
    // Disabled but still registered: it shows the stored bit, and values() returns it unchanged,
    // so building the area writes the same bit back.
    ascii->setEnabled(false);
    placeGroups(grid, {carrier,
                       addGroup(QStringLiteral("RGRF5VOFF_ST"), tr("パワーダウンモード"),
                                {tr("ＯＦＦ"), tr("ＯＮ")}),
                       addGroup(QStringLiteral("RGBRCOMD"), tr("ノーリードコマンド"),
                                {tr("未使用"), tr("使用")}),
                       addGroup(QStringLiteral("RGCHKDATANUM"), tr("タグのデータ数チェック"),
                                {tr("しない"), tr("する")}),
                       ascii,
                       addGroup(QStringLiteral("RGTWICECHK"), tr("システム予約（０固定）"),
                                {tr("しない"), tr("する")})});
}

void ParamDialogBase::buildSwitch2Page()
{
    QWidget *page = addPage(tr("メモリスイッチ２"));
    const QStringList noYes{tr("しない"), tr("する")};
    RadioGroup *slot = addGroup(QStringLiteral("RGMemSw14"), tr("スロット切り替え時間（i-code2対応）"),
                                {tr("固定"), tr("指定時間")});
    // Like the ASCII group, this one is shown and written back but cannot be edited.
    slot->setEnabled(false);
    // List order sets the grid cell: two groups to a row, so the slot group at index 6 lands at
    // row 3, column 0.
    placeGroups(pageGrid(page),
                {addGroup(QStringLiteral("RGD_NOCHK"), tr("データのフォーマットチェック"),
                          {tr("する"), tr("しない")}),
                 addGroup(QStringLiteral("RGMemSw9"), tr("書込コマンドのｲﾝﾍﾞﾝﾄﾘ時のＡＦＩのチェック"), noYes),
                 addGroup(QStringLiteral("RGMemSw10"), tr("書込コマンド時オプションフラグを０とする"),
                          {tr("ｵﾌﾟｼｮﾝ１"), tr("ｵﾌﾟｼｮﾝ０")}),
                 addGroup(QStringLiteral("RGMemSw11"), tr("書込コマンド時のUIDの使用"), noYes),
                 addGroup(QStringLiteral("RGMemSw12"), tr("書き込み後のべリファイ（ACK未受信時）"), noYes),
                 addGroup(QStringLiteral("RGMemSw13"), tr("タグの自動識別"), noYes), slot,
                 addGroup(QStringLiteral("RGMemSw15"), tr("パワーダウンモード時のモード"),
                          {QStringLiteral("WAIT"), QStringLiteral("STOP")})});
}

void ParamDialogBase::buildSwitch3Page()
{
    QWidget *page = addPage(tr("メモリースイッチ３"));
    const QStringList noYes{tr("しない"), tr("する")};
    // Eight groups, one per bit of the switch byte named RGMemSW40..RGMemSW47, placed two to a
    // row.
    placeGroups(pageGrid(page),
                {addGroup(QStringLiteral("RGMemSW40"), tr("ＩＯ３の機能選択"),
                          {tr("RS485制御"), tr("エラー出力")}),
                 addGroup(QStringLiteral("RGMemSW41"), tr("Tag-it HF-I 2BlockWrite使用"),
                          {tr("使用しない"), tr("使用する")}),
                 addGroup(QStringLiteral("RGMemSW42"), tr("インベントリコマンド間隔"),
                          {tr("高速"), tr("等間隔")}),
                 addGroup(QStringLiteral("RGMemSW43"), tr("インベントリコマンド時のTXOFF"), noYes),
                 addGroup(QStringLiteral("RGMemSW44"), tr("アンチコリジョン時のTXOFF"), noYes),
                 addGroup(QStringLiteral("RGMemSW45"), tr("UIDを使用したCRCの計算"), noYes),
                 addGroup(QStringLiteral("RGMemSW46"), QStringLiteral("Timing Register"),
                          {tr("設定しない"), tr("設定する")}),
                 addGroup(QStringLiteral("RGMemSW47"), tr("検波信号の出力"),
                          {tr("ＯＦＦ"), tr("出力する")})});
}

void ParamDialogBase::buildPortsPage()
{
    QWidget *page = addPage(tr("Ｉ／Ｏポートの設定"));
    auto *outer = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch(1);
    grid->addWidget(new QLabel(tr("入／出力ポート"), page), 0, 2);
    grid->addWidget(new QLabel(tr("デフォルト値"), page), 0, 3);
    // Ports with an entry get a group choosing between that fixed use and a plain port; the null
    // entries (ports 4, 5, 6 and 8) get no such group. The marked texts are registered under this
    // class's context, so the tr(use) call below finds their translations.
    static const char *const fixedUse[8] = {"LED", QT_TRANSLATE_NOOP("kx9::ParamDialogBase", "トリガー"), "RS485",
                                            nullptr, nullptr, nullptr,
                                            QT_TRANSLATE_NOOP("kx9::ParamDialogBase", "ブザー"), nullptr};
    for (int port = 1; port <= 8; ++port) {
        // Row equals port number, which leaves row 0 for the column headings.
        const int row = port;
        grid->addWidget(new QLabel(tr("Ｉ／Ｏポート%1").arg(CaptionDigit(port)), page), row, 0);
        if (const char *use = fixedUse[port - 1])
            grid->addWidget(addGroup(QStringLiteral("RGPORTSEL%1").arg(port), QString(),
                                     {tr(use), tr("ポート")}),
                            row, 1);
        grid->addWidget(addGroup(QStringLiteral("RGPORTIO%1").arg(port), QString(),
                                 {tr("入力"), tr("出力")}),
                        row, 2);
        grid->addWidget(addGroup(QStringLiteral("RGPORTDefault%1").arg(port), QString(),
                                 {QStringLiteral("0"), QStringLiteral("1")}),
                        row, 3);
    }
}

void ParamDialogBase::buildSwitch5Page(bool reduced)
{
    QWidget *page = addPage(tr("メモリースイッチ５"));
    const QStringList noYes{tr("しない"), tr("する")};
    const QStringList offOn{tr("無効"), tr("有効")};
    // Same objectName in both dialogs so the field tables find bit 6 either way; only the caption
    // differs between the full and reduced pages.
    RadioGroup *bit6 = reduced ? addGroup(QStringLiteral("RGMemSW56"), tr("ビット６"), zeroOne())
                               : addGroup(QStringLiteral("RGMemSW56"), tr("通信スピード 9600bps/38.4kbps"),
                                          {QStringLiteral("9600"), QStringLiteral("38.4")});
    placeGroups(pageGrid(page),
                {addGroup(QStringLiteral("RGMemSW50"), tr("1BlockRead/Write時リトライする（P25）"), noYes),
                 addGroup(QStringLiteral("RGMemSW51"), tr("スレッシュホールドの設定を行う for AM"), offOn),
                 addGroup(QStringLiteral("RGMemSW52"), tr("アンチコリジョン時のデータ長０の処理"), offOn),
                 addGroup(QStringLiteral("RGMemSW53"), tr("スロット切替EOF制御(P45,P55)"),
                          {QStringLiteral("10%/100%"), QStringLiteral("100%")}),
                 addGroup(QStringLiteral("RGMemSW54"), tr("自励式ブザーの使用"), noYes),
                 addGroup(QStringLiteral("RGMemSW55"), tr("インベントリ時のトリガー入力"), offOn), bit6,
                 addGroup(QStringLiteral("RGMemSW57"), tr("ビット７"), zeroOne())});
}

void ParamDialogBase::buildSwitch6Page()
{
    QWidget *page = addPage(tr("メモリースイッチ６"));
    const QStringList offOn{tr("無効"), tr("有効")};
    auto *outer = new QVBoxLayout(page);
    auto *antenna = new QGridLayout;
    outer->addLayout(antenna);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch(1);
    // The number box sits on the page so its label lines up with it.
    addNumber(antenna, 0, QStringLiteral("EdSelAntena"), tr("アンテナの選択："), 0, 7, 16);
    antenna->setColumnStretch(3, 1);
    // The groups for bits 1-3 have no group on this page; the antenna number box above takes that
    // place.
    placeGroups(grid, {addGroup(QStringLiteral("RGMemSW60"), tr("外部アンテナの自動切り替え機能"), offOn),
                       addGroup(QStringLiteral("RGMemSW64"), tr("自動切替のポートの選択(P45,P55)"),
                                {tr("通常ポート"), tr("拡張ポート")}),
                       addGroup(QStringLiteral("RGMemSW65"), tr("カスケード接続"),
                                {tr("しない"), tr("する")}),
                       addGroup(QStringLiteral("RGMemSW66"), tr("自動切り替え時のパワー制御"),
                                {tr("行う"), tr("行わない")}),
                       addGroup(QStringLiteral("RGMemSW67"), tr("アンテナのIDを出力する（識別機能有効）"),
                                offOn)});
}

// ---------------------------------------------------------------- full dialog

TAllSetRom1Dlg::TAllSetRom1Dlg(const ParamDialogContext &ctx, QWidget *parent) : ParamDialogBase(ctx, parent)
{
    setObjectName(QStringLiteral("TAllSetRom1Dlg"));
    setWindowTitle(tr("R/WのEEPROMの設定"));
    auto *top = new QVBoxLayout(this);
    auto *fileRow = new QHBoxLayout;
    EdFName = new QLineEdit(this);
    EdFName->setObjectName(QStringLiteral("EdFName"));
    auto *fileLabel = new QLabel(tr("設定ファイル"), this);
    fileLabel->setBuddy(EdFName);
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(EdFName, 1);
    top->addLayout(fileRow);
    top->addWidget(PageControl1, 1);

    // Page order here is the tab order; hideAreaTwoPages finds pages by their titles, so the
    // titles used there must match those given here.
    buildCodesPage(false);

    {
        QWidget *page = addPage(tr("S6700制御モード"));
        auto *grid = pageGrid(page);
        RadioGroup *tag = addGroup(QStringLiteral("RGTag"), tr("タグの選択"),
                                        {QStringLiteral("Direct Mode"), QStringLiteral("ISO14443(A)"),
                                         QStringLiteral("ISO15693(1/4)"), QStringLiteral("Reserved"),
                                         QStringLiteral("Tag-it"), QStringLiteral("Reserved"),
                                         QStringLiteral("ISO15693(1/256)"), QStringLiteral("Configuration commnads")},
                                        1);
        // The tag list spans three rows in column 0 with its items in one column; the three
        // two-item groups stack beside it in column 1.
        grid->addWidget(tag, 0, 0, 3, 1);
        grid->addWidget(addGroup(QStringLiteral("RGModul"), QStringLiteral("Modulation Depth"),
                                 {QStringLiteral("10%"), QStringLiteral("100%")}),
                        0, 1);
        grid->addWidget(addGroup(QStringLiteral("RGAmFm"), QStringLiteral("AM/FSK"),
                                 {QStringLiteral("FSK"), QStringLiteral("AM")}),
                        1, 1);
        grid->addWidget(addGroup(QStringLiteral("RGSpeed"), QStringLiteral("Baurd rate"),
                                 {QStringLiteral("Low Baud rate"), QStringLiteral("High Baud rate")}),
                        2, 1);
    }

    {
        QWidget *page = addPage(tr("動作モード"));
        auto *outer = new QVBoxLayout(page);
        auto *grid = new QGridLayout;
        outer->addLayout(grid);
        outer->addStretch(1);
        QStringList modes;
        // Items follow ModeCodes order, so a list index is exactly what ModeItemForCode gives and
        // ModeCodeForItem takes.
        for (const ModeCodeItem &m : ModeCodes())
            modes << QCoreApplication::translate("kx9::ModeCodes", m.text);
        grid->addWidget(new QLabel(tr("動作モード："), page), 0, 0);
        grid->addWidget(addList(QStringLiteral("ComboBox1"), modes), 0, 1);
        grid->addWidget(new QLabel(tr("ポート状態："), page), 1, 0);
        grid->addWidget(addGroup(QStringLiteral("RGAntiCol"), tr("アンチコリジョン"),
                                 {tr("単独読み取り"), tr("複数同時読み取り")}),
                        1, 1);
        grid->addWidget(new QLabel(tr("読み取りﾓｰﾄﾞ ："), page), 2, 0);
        grid->addWidget(addGroup(QStringLiteral("GbReadMode"), tr("読み取りモード"),
                                 {tr("シングル読み取り"), tr("連続読み取り")}),
                        2, 1);
        grid->addWidget(addGroup(QStringLiteral("GbBuzzer"), tr("ブザー"),
                                 {tr("鳴らさない"), tr("鳴らす")}),
                        3, 1);
        grid->addWidget(new QLabel(tr("送信データﾞ ："), page), 4, 0);
        grid->addWidget(addGroup(QStringLiteral("RGTxData"), tr("送信データ"),
                                 {tr("ユーザーデータのみ"), tr("ユーザーデータ＋ＵＩＤ")}),
                        4, 1);
        grid->addWidget(new QLabel(tr("通信スピード："), page), 5, 0);
        // Filled with the 1.21 list at first; ShowParamArea1 refills it for the reader in use each
        // time an area is shown.
        grid->addWidget(addList(QStringLiteral("CBSpeed"), SpeedItems(true)), 5, 1);
    }

    buildSwitch1Page();
    buildSwitch2Page();
    buildSwitch3Page();
    buildPortsPage();
    buildSwitch5Page(false);
    buildSwitch6Page();

    {
        QWidget *page = addPage(tr("ScanModeの設定"));
        auto *outer = new QVBoxLayout(page);
        auto *numbers = new QGridLayout;
        outer->addLayout(numbers);
        // Accepts 0 to 16 in hex; the area stores only the field's own bits of what is typed.
        addNumber(numbers, 0, QStringLiteral("EdScanM_mode"), tr("スキャンモード："), 0, 16, 16);
        numbers->setColumnStretch(3, 1);
        auto *grid = new QGridLayout;
        outer->addLayout(grid);
        outer->addStretch(1);
        placeGroups(grid, {addGroup(QStringLiteral("RGEdScanM_bit4"), tr("ビット４"), zeroOne()),
                           addGroup(QStringLiteral("RGEdScanM_bit5"), tr("TX1, TX2 同時出力禁止"), zeroOne()),
                           addGroup(QStringLiteral("RGEdScanM_bit6"), tr("1/4 禁止"), zeroOne()),
                           addGroup(QStringLiteral("RGEdScanM_bit7"), tr("100%禁止　10%のみ"), zeroOne())});
    }

    {
        QWidget *page = addPage(tr("切替基板カスケード接続"));
        QGridLayout *grid = pageGrid(page);
        addNumber(grid, 0, QStringLiteral("EdChgWaitTime"), tr("切り替え後のウエイト時間"), 0, 8, 10,
                  QStringLiteral("ms"));
        grid->addWidget(new QLabel(tr("使用するアンテナ数（0-8[0:未使用時]）"), page), 1, 0, 1, 3);
        // Adds the wait-time box's neighbours: eight antenna output boxes under the two stage
        // labels, each taking 0 to 8.
        addAntennaOutputs(grid);
    }

    buildSwitch7Page(false);
    buildSwitch8Page();
    addRfLoopPage();

    {
        QWidget *page = addPage(tr("その他EEPROM2"));
        auto *outer = new QVBoxLayout(page);
        auto *grid = new QGridLayout;
        outer->addLayout(grid);
        outer->addStretch(1);
        // Words 5 and 9 have a box on the form but no place in the record:
        // they are kept out of the control table.
        auto loose = [&](int row, const QString &name, const QString &caption) {
            IntEdit *e = addNumber(grid, row, name, caption, 0, 65535, 16);
            controls_.remove(name);
            return e;
        };
        // The box and its label are built and then hidden; the label is the widget addNumber put
        // at row 0, column 0.
        IntEdit *mem5 = loose(0, QStringLiteral("EdMem5"), tr("アドレス５"));
        mem5->setVisible(false);
        // The cast guards against the cell holding anything but a label.
        if (auto *l = qobject_cast<QLabel *>(grid->itemAtPosition(0, 0)->widget()))
            l->setVisible(false);
        addNumber(grid, 1, QStringLiteral("EdMem6"), tr("アドレス６"), 0, 65535, 16);
        addNumber(grid, 2, QStringLiteral("EdMem7"), tr("アドレス７"), 0, 65535, 16);
        addNumber(grid, 3, QStringLiteral("EdMem8"), tr("アドレス８"), 0, 65535, 16);
        // Shown but greyed out and outside the control table, so it neither takes nor gives a
        // value.
        loose(4, QStringLiteral("EdMem9"), tr("アドレス９"))->setEnabled(false);
        addNumber(grid, 5, QStringLiteral("EdMem10"), tr("アドレス１０"), 0, 65535, 16);
    }

    BtDefault = new QPushButton(tr("デフォルト(&I)"), this);
    BtDefault->setObjectName(QStringLiteral("BtDefault"));
    BtLoad = new QPushButton(QStringLiteral("Load"), this);
    BtLoad->setObjectName(QStringLiteral("BtLoad"));
    BtSave = new QPushButton(QStringLiteral("Save"), this);
    BtSave->setObjectName(QStringLiteral("BtSave"));
    BtCheck1 = new QPushButton(QStringLiteral("&Check"), this);
    BtCheck1->setObjectName(QStringLiteral("BtCheck1"));
    // The four extra buttons go into the OK/Cancel row; each is wired to its handler below.
    addButtons({BtDefault, BtLoad, BtSave, BtCheck1});
    connect(BtDefault, &QPushButton::clicked, this, &TAllSetRom1Dlg::BtDefaultClick);
    connect(BtLoad, &QPushButton::clicked, this, &TAllSetRom1Dlg::BtLoadClick);
    connect(BtSave, &QPushButton::clicked, this, &TAllSetRom1Dlg::BtSaveClick);
    connect(BtCheck1, &QPushButton::clicked, this, &TAllSetRom1Dlg::BtCheck1Click);
}

// Found by name through the control table, like the field controls; null if no such list is
// registered.
QComboBox *TAllSetRom1Dlg::speedList() const { return qobject_cast<QComboBox *>(control(QStringLiteral("CBSpeed"))); }

void TAllSetRom1Dlg::ShowParamArea1(const ParamArea1 &area)
{
    // Without options the pre-1.21 layout is assumed.
    const bool ver121 = ctx_.options && ctx_.options->fVER121 != 0;
    QComboBox *speed = speedList();
    // Cleared and refilled before setValues, so the speed item index lands in a list of the right
    // length. An index past its end shows as no selection.
    speed->clear();
    speed->addItems(SpeedItems(ver121));
    setValues(ShowValues1(area, ver121));
    // Kept as the base for TakeParamArea1, so bits no control shows come back as they were shown.
    shown1_ = area;
}

void TAllSetRom1Dlg::ShowParamArea2(const ParamArea2 &area)
{
    setValues(ShowValues2(area));
    shown2_ = area;
    // Byte 0 of area 2 has no control; it is handed back through the shared pointer, and
    // TakeParamArea2 reads it from there.
    if (ctx_.area2Byte0)
        *ctx_.area2Byte0 = area[0];
}

ParamArea1 TAllSetRom1Dlg::TakeParamArea1() const
{
    // With no options the mode bits of byte 8 are built as 0.
    const uint8_t sysMode = ctx_.options ? ctx_.options->SysMode : 0;
    return BuildArea1(values(), sysMode, shown1_);
}

ParamArea2 TAllSetRom1Dlg::TakeParamArea2() const
{
    // Byte 0 comes from the shared value, or 0 without one; everything else is rebuilt over
    // shown2_.
    return BuildArea2(values(), ctx_.area2Byte0 ? *ctx_.area2Byte0 : 0, shown2_);
}

// Tabs are hidden, not removed, so their controls stay registered and still feed values() and the
// area built from it.
void TAllSetRom1Dlg::hideAreaTwoPages()
{
    // The titles as the pages were given them, in the language in use.
    for (const QString &title : {tr("切替基板カスケード接続"), QStringLiteral("MemSw7"), QStringLiteral("MemSw8"),
                                 RfLoopPage::title(), tr("その他EEPROM2")})
        for (int i = 0; i < PageControl1->count(); ++i)
            if (PageControl1->tabText(i) == title)
                PageControl1->setTabVisible(i, false);
}

void TAllSetRom1Dlg::BtDefaultClick()
{
    // Shows the factory record; area 2 is only shown when the reader has ROM 1.21 or later.
    ShowParamArea1(DefaultParamArea1());
    if (ctx_.options && ctx_.options->fVER121 != 0)
        ShowParamArea2(DefaultParamArea2());
}

QString TAllSetRom1Dlg::chooseFile(bool save)
{
    // One non-native file dialog serves both loading and saving; its objectName tells the two uses
    // apart.
    QFileDialog dlg(this);
    dlg.setObjectName(save ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The file is replaced as chosen, without a question.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = SettingsFileFilters();
    dlg.setNameFilters(filters);
    // Falls back to the tool's data folder when no start folder was given.
    dlg.setDirectory(ctx_.startFolder.isEmpty() ? ToolDataFolder() : ctx_.startFolder);
    if (!save) {
        // A name typed without extension under the first filter is the .KXI file.
        dlg.setDefaultSuffix(QStringLiteral("KXI"));
        // Changing the filter changes the suffix: the first filter adds KXI to a bare name, any
        // other filter adds none. The lambda holds the dialog by reference, which is valid because
        // it only runs during exec().
        connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg, filters](const QString &f) {
            dlg.setDefaultSuffix(f == filters.first() ? QStringLiteral("KXI") : QString());
        });
    }
    // Cancel, or an accept with nothing selected, gives an empty path, which both callers treat as
    // doing nothing.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return SettingsFileName(dlg.selectedFiles().first(), dlg.selectedNameFilter() == filters.first());
}

void TAllSetRom1Dlg::message(const QString &text)
{
    QMessageBox::information(this, windowTitle(), text);
}

void TAllSetRom1Dlg::BtLoadClick()
{
    const QString path = chooseFile(false);
    if (path.isEmpty())
        return;
    // A FIFO would block the window in the read, a huge file fill its memory:
    // neither is a settings file. What was loaded before stays.
    if (const QString refused = SettingsFileRefusal(path); !refused.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), refused);
        return;
    }
    const bool ver121 = ctx_.options && ctx_.options->fVER121 != 0;
    // The file's record is kept for a later Check. Showing it also makes it the base for the next
    // write.
    fileData_ = ReadSettingsFile(path, ver121);
    ShowParamArea1(fileData_.area1);
    fileName_ = path;
    // A non-empty file name field is what lets Check run.
    EdFName->setText(path);
    if (ver121)
        ShowParamArea2(fileData_.area2);
}

// Both areas are taken from the controls before the file is chosen; without 1.21, area 2 stays all
// zero in the block written.
void TAllSetRom1Dlg::BtSaveClick()
{
    const bool ver121 = ctx_.options && ctx_.options->fVER121 != 0;
    ReaderParamBlock block;
    block.area1 = TakeParamArea1();
    if (ver121)
        block.area2 = TakeParamArea2();
    const QString path = chooseFile(true);
    if (path.isEmpty())
        return;
    QString why;
    // `why` receives the writer's reason, which is added under the path in the warning.
    if (!WriteSettingsFile(path, block, ver121, &why))
        QMessageBox::warning(this, windowTitle(),
                             tr("設定ファイルを保存できませんでした。元のファイルは変更されていません。\n%1\n%2")
                                 .arg(path, why));
}

void TAllSetRom1Dlg::showCheck(const SettingsCheck &check)
{
    const QPalette pal = palette();
    // Without options, fixed colour codes are used; ColorFromCode resolves each code against the
    // dialog's palette.
    const QColor ok = ColorFromCode(ctx_.options ? ctx_.options->OkColor : int(0x8000000F), pal);
    const QColor ng = ColorFromCode(ctx_.options ? ctx_.options->NgColor : 255, pal);
    // Area 2 verdicts are empty when area 2 was not compared, so only area 1 controls get coloured
    // then.
    for (const QVector<FieldVerdict> *area : {&check.area1, &check.area2})
        for (const FieldVerdict &v : *area) {
            // The first antenna box always turns red, whatever NgColor says.
            const QColor bad = v.control == QLatin1String("EdANT1_SELNUM") ? QColor(255, 0, 0) : ng;
            SetControlColor(control(v.control), v.equal ? ok : bad);
        }
}

void TAllSetRom1Dlg::BtCheck1Click()
{
    // The check needs a loaded settings file; the name field is the test for that.
    if (EdFName->text().isEmpty()) {
        message(tr("設定ファイル情報が読み込まれていません！！"));
        return;
    }
    const bool ver121 = ctx_.options && ctx_.options->fVER121 != 0;
    const bool p15 = ctx_.options && ctx_.options->fP15 != 0;
    ReaderParamBlock reader;
    bool read = false;
    // Without a read callback, or when the read fails, the result is NG without any comparison.
    if (ctx_.readReader) {
        // The read waits for the reader with the event loop running: no
        // button of the dialog (a second check, a load, a write) may start
        // inside it.
        WindowDisabledScope busy(this);
        read = ctx_.readReader(reader);
    }
    if (!read) {
        message(tr("NG: 設定値は一致しませんでした"));
        return;
    }
    // The comparison is made first, then the reader's values are shown so the colours apply to
    // what the reader holds. This also makes the reader's area the base for a following write.
    const SettingsCheck check = CompareWithFile(reader, fileData_, ver121, p15);
    ShowParamArea1(reader.area1);
    if (!check.area2.isEmpty())
        ShowParamArea2(reader.area2);
    showCheck(check);
    message(check.equal ? tr("OK: 設定値は一致しました") : tr("NG: 設定値は一致しませんでした"));
}

// ---------------------------------------------------------------- reduced dialog

TSetRom1Dlg::TSetRom1Dlg(const ParamDialogContext &ctx, QWidget *parent) : ParamDialogBase(ctx, parent)
{
    setObjectName(QStringLiteral("TSetRom1Dlg"));
    setWindowTitle(tr("ダイアログ"));
    auto *top = new QVBoxLayout(this);
    top->addWidget(PageControl1, 1);
    buildCodesPage(true);
    // A tab with no controls: bytes 8 and 9 are not editable here and keep their values as read.
    addPage(tr("動作モード"));
    buildSwitch1Page();
    buildSwitch2Page();
    buildSwitch3Page();
    buildPortsPage();
    buildSwitch5Page(true);
    buildSwitch6Page();
    BtDefault = new QPushButton(tr("デフォルト(&I)"), this);
    BtDefault->setObjectName(QStringLiteral("BtDefault"));
    addButtons({BtDefault});
    connect(BtDefault, &QPushButton::clicked, this, &TSetRom1Dlg::BtDefaultClick);
}

void TSetRom1Dlg::ShowParamArea1(const ParamArea1 &asRead)
{
    // Kept as the base that TakeParamArea1 builds over.
    read_ = asRead;
    // Values for controls this dialog lacks, such as the speed list, are skipped by setValues, so
    // the 1.21 flag has no effect on what is shown.
    setValues(ShowValues1(asRead, true));
}

// Only the reduced controls are stored; every other bit comes from the words as read.
ParamArea1 TSetRom1Dlg::TakeParamArea1() const { return BuildReducedArea1(values(), read_); }

// Shows the factory values without touching read_, so fields not on this dialog are still written
// back as read.
void TSetRom1Dlg::BtDefaultClick() { setValues(ShowValues1(DefaultParamArea1(), true)); }

} // namespace kx9
