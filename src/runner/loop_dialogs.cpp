/*
 * Builds five parameter dialogs on InputDialogBase, plus one that wraps a single RfLoopPage.
 * Shared helpers make number fields, labels tied to their fields, and a box of eight two-choice
 * groups for a mode byte. The group titles and choices come from the BitRow tables. Table strings
 * are only marked for translation in the kx9::LoopDialogs context and are translated when the
 * groups are built, through Text::tr in that same context. The dialogs only create and expose
 * their controls; nothing here reads a value back.
 */
#include "runner/loop_dialogs.h"

#include "ui/dialog_parts.h"
#include "ui/int_edit.h"
#include "ui/radio_group.h"
#include "ui/rf_loop_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx9 {

namespace {

// Gives tr() the kx9::LoopDialogs context, the one the QT_TRANSLATE_NOOP markings use, so the
// marked table strings find their translations.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::LoopDialogs)
};

// Untranslated texts of one bit group: its title, then its first and second choice.
struct BitRow {
    const char *label;
    const char *item0;
    const char *item1;
};

// Turns the C string into the object name that NumberBox takes.
IntEdit *number(QWidget *parent, const char *name, int radix, int lo, int hi)
{
    return NumberBox(parent, QLatin1String(name), radix, lo, hi);
}

// With a buddy set, the label's mnemonic moves focus to that field.
QLabel *label(QWidget *parent, const QString &text, QWidget *buddy = nullptr)
{
    auto *l = new QLabel(text, parent);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

// The eight bit groups of a mode byte, two to a row.
QGroupBox *bitGroups(QWidget *parent, const QString &title, const BitRow (&rows)[8], QList<RadioGroup *> &out)
{
    auto *box = new QGroupBox(title, parent);
    auto *g = new QGridLayout(box);
    for (int i = 0; i < 8; ++i) {
        // Object names run from RGMemSW0 to RGMemSW7 by row index; title and choices are
        // translated here from the table.
        auto *rg = new RadioGroup(QStringLiteral("RGMemSW%1").arg(i), Text::tr(rows[i].label),
                                  {Text::tr(rows[i].item0), Text::tr(rows[i].item1)}, 2, box);
        rg->nameItems();
        // Every group starts on its first choice.
        rg->setItemIndex(0);
        // Two groups to a row: i = 5 goes to row 2, column 1.
        g->addWidget(rg, i / 2, i % 2);
        // Appended in table order, so the group for row i is at position i only when out starts
        // empty; out is not cleared here.
        out << rg;
    }
    return box;
}

QCheckBox *useAfi(QWidget *parent)
{
    // Each dialog that has this box gives it the same object name.
    auto *c = new QCheckBox(Text::tr("AFIを指定する"), parent);
    c->setObjectName(QStringLiteral("CBUseAFI"));
    return c;
}

// Rows are in bit order 0 to 7. Bits without a function are titled with their number and offer 0
// and 1, which tr returns unchanged when no translation exists.
constexpr BitRow kReadLoopBits[8] = {
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "連続／データ受信後コマンドモードへ移行"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "連続"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "移行")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "受信データが無いときのレスポンス"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返さない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返す")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "ビット２"), "0", "1"},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "ビット３"), "0", "1"},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "ビット４"), "0", "1"},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "データを受信時の緑LED制御"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "しない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "する")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "データを受信していない時の、赤LED制御"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "しない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "する")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "データ受信時のブザー制御"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "しない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "する")},
};

// Row 2 lists 返す before 返さない, the reverse of row 1; choice order is taken per row exactly as
// written.
constexpr BitRow kInv16Bits[8] = {
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "連続／UID受信後コマンドモードへ移行"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "連続"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "移行")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "受信データが無いときのレスポンス"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返さない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返す")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "コリジョンデータのみの受信時のレスポンス"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返す"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返さない")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "StayQuietの発行"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "しない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "する")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "ビット４"), "0", "1"},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "データを受信時の緑LED制御"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "しない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "する")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "データを受信していない時の、赤LED制御"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "しない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "する")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "データ受信時のブザー制御"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "しない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "する")},
};

// Row 1 lists 返す first, unlike rows 0 and 2; rows 3 to 7 carry only their bit number.
constexpr BitRow kRdLoopPolBits[8] = {
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "アンテナIDを返す"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返さない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返す")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "タイムオーバー時、データを返す"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返す"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返さない")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "読み取り毎にデータを返す"),
     QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返さない"), QT_TRANSLATE_NOOP("kx9::LoopDialogs", "返す")},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "ビット３"), "0", "1"},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "ビット４"), "0", "1"},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "ビット５"), "0", "1"},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "ビット６"), "0", "1"},
    {QT_TRANSLATE_NOOP("kx9::LoopDialogs", "ビット７"), "0", "1"},
};

} // namespace

TRFLoopDlg::TRFLoopDlg(QWidget *parent) : InputDialogBase(parent)
{
    setObjectName(QStringLiteral("TRFLoopDlg"));
    setWindowTitle(Text::tr("Read Loop コマンド"));
    auto *lay = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    EdBlockNum = number(this, "EdBlockNum", 10, 0, 255);
    EdLen = number(this, "EdLen", 10, 0, 255);
    EdAFI = number(this, "EdAFI", 16, 0, 255);
    g->addWidget(label(this, Text::tr("読み出し開始ブロック"), EdBlockNum), 0, 0);
    g->addWidget(EdBlockNum, 0, 1);
    g->addWidget(label(this, Text::tr("読み出しデータ長"), EdLen), 1, 0);
    g->addWidget(EdLen, 1, 1);
    LbAFI = label(this, Text::tr("AFI値(Hex)"), EdAFI);
    LbAFI->setObjectName(QStringLiteral("LbAFI"));
    LbAFI->hide();   // the check box beside the field says what it is
    CBUseAFI = useAfi(this);
    g->addWidget(LbAFI, 2, 0);
    // The check box shares cell (2, 0) with the hidden label, so it shows in the label's place.
    g->addWidget(CBUseAFI, 2, 0);
    g->addWidget(EdAFI, 2, 1);
    lay->addLayout(g);
    lay->addWidget(bitGroups(this, Text::tr("モード指定"), kReadLoopBits, RGMemSW));
    lay->addWidget(buttonRow());
}

TInv16SDlg::TInv16SDlg(QWidget *parent) : InputDialogBase(parent)
{
    setObjectName(QStringLiteral("TInv16SDlg"));
    setWindowTitle(Text::tr("Inventory16Slotsコマンド"));
    auto *lay = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    EdAFI = number(this, "EdAFI", 16, 0, 255);
    g->addWidget(label(this, Text::tr("AFI値(Hex)"), EdAFI), 0, 0);
    g->addWidget(EdAFI, 0, 1);
    CBUseAFI = useAfi(this);
    g->addWidget(CBUseAFI, 0, 2);
    lay->addLayout(g);
    // Holds the mask length and the eight mask byte fields in one widget with no margins of its
    // own.
    MaskPanel = new QWidget(this);
    MaskPanel->setObjectName(QStringLiteral("MaskPanel"));
    auto *mg = new QGridLayout(MaskPanel);
    mg->setContentsMargins(0, 0, 0, 0);
    // The upper bound 64 equals the number of bits in the eight byte fields.
    EdMasklen = number(MaskPanel, "EdMasklen", 10, 0, 64);
    mg->addWidget(label(MaskPanel, Text::tr("マスク長"), EdMasklen), 0, 0);
    mg->addWidget(EdMasklen, 0, 1);
    mg->addWidget(label(MaskPanel, Text::tr("上位バイト(Hex)")), 1, 0);
    // Column 9 sits just right of the eight byte fields in columns 1 to 8.
    mg->addWidget(label(MaskPanel, Text::tr("下位バイト")), 1, 9);
    for (int i = 0; i < 8; ++i) {
        // Created unnamed and then named IntEdit1 to IntEdit8 from left to right, the same order
        // as in IntEdit1to8.
        IntEdit *e = number(MaskPanel, "", 16, 0, 255);
        e->setObjectName(QStringLiteral("IntEdit%1").arg(i + 1));
        e->setMaximumWidth(40);
        mg->addWidget(e, 1, 1 + i);
        IntEdit1to8 << e;
    }
    lay->addWidget(MaskPanel);
    lay->addWidget(bitGroups(this, Text::tr("モード指定"), kInv16Bits, RGMemSW));
    lay->addWidget(buttonRow());
}

TRDLoopPol1Dlg::TRDLoopPol1Dlg(QWidget *parent) : InputDialogBase(parent)
{
    setObjectName(QStringLiteral("TRDLoopPol1Dlg"));
    setWindowTitle(Text::tr("RDLoopPolコマンド"));
    auto *lay = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    EdBlockNum = number(this, "EdBlockNum", 10, 0, 255);
    EdLen = number(this, "EdLen", 10, 0, 255);
    EdAFI = number(this, "EdAFI", 16, 0, 255);
    // Goes up to 65535, counted in the ×10 ms units shown by the label beside it: 150 reads as 1.5
    // s.
    EdTime = number(this, "EdTime", 10, 0, 65535);
    g->addWidget(label(this, Text::tr("読み出し開始ブロック"), EdBlockNum), 0, 0);
    g->addWidget(EdBlockNum, 0, 1);
    g->addWidget(label(this, Text::tr("読み出しデータ長"), EdLen), 1, 0);
    g->addWidget(EdLen, 1, 1);
    g->addWidget(label(this, Text::tr("AFI値(Hex)"), EdAFI), 2, 0);
    g->addWidget(EdAFI, 2, 1);
    CBUseAFI = useAfi(this);
    g->addWidget(CBUseAFI, 2, 2);
    g->addWidget(label(this, Text::tr("ポーリング時間"), EdTime), 3, 0);
    g->addWidget(EdTime, 3, 1);
    g->addWidget(label(this, Text::tr("×　10ms")), 3, 2);
    lay->addLayout(g);
    lay->addWidget(bitGroups(this, Text::tr("パラメータ"), kRdLoopPolBits, RGMemSW));
    lay->addWidget(buttonRow());
}

TCmdOutpDlg::TCmdOutpDlg(QWidget *parent) : InputDialogBase(parent)
{
    setObjectName(QStringLiteral("TCmdOutpDlg"));
    setWindowTitle(Text::tr("コマンド発行"));
    auto *lay = new QVBoxLayout(this);
    // The single line below is free text; nothing here checks what is typed.
    Label1 = label(this, Text::tr("コマンド列（例：02 00 78 02 01 40 03 C0 0D）"));
    Label1->setObjectName(QStringLiteral("Label1"));
    lay->addWidget(Label1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(360);
    lay->addWidget(Edit1);
    lay->addWidget(buttonRow());
}

TKensaParaDlg::TKensaParaDlg(QWidget *parent) : InputDialogBase(parent)
{
    setObjectName(QStringLiteral("TKensaParaDlg"));
    setWindowTitle(Text::tr("検査パラメータの設定"));
    // OKBtn comes from InputDialogBase; only its text changes here.
    OKBtn->setText(Text::tr("設定"));
    auto *lay = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    EdAFIValue = number(this, "EdAFIValue", 16, 0, 255);
    // Lower bound 1, unlike the other fields; in ×50 ms units, 1 is 50 ms and 255 is 12.75 s.
    EdOUTPTime = number(this, "EdOUTPTime", 10, 1, 255);
    EdInputChkTime = number(this, "EdInputChkTime", 10, 0, 255);
    EdRdStAddr = number(this, "EdRdStAddr", 10, 0, 255);
    EdDataLen = number(this, "EdDataLen", 10, 0, 255);
    g->addWidget(label(this, Text::tr("ライトデータ（AFI値を使用）："), EdAFIValue), 0, 0);
    g->addWidget(EdAFIValue, 0, 1);
    // The label has a buddy, so "&&" shows as one ampersand.
    g->addWidget(label(this, Text::tr("LED&&ポート出力時間："), EdOUTPTime), 1, 0);
    g->addWidget(EdOUTPTime, 1, 1);
    g->addWidget(label(this, QStringLiteral("× 50ms")), 1, 2);
    g->addWidget(label(this, Text::tr("入力信号チェック時間："), EdInputChkTime), 2, 0);
    g->addWidget(EdInputChkTime, 2, 1);
    g->addWidget(label(this, QStringLiteral("× 10ms")), 2, 2);
    g->addWidget(label(this, Text::tr("読み出しスタートブロック（0-255）"), EdRdStAddr), 3, 0);
    g->addWidget(EdRdStAddr, 3, 1);
    // Per its label, 0 reads one block.
    g->addWidget(label(this, Text::tr("読み出しブロック長（0-255)[0で1Block]"), EdDataLen), 4, 0);
    g->addWidget(EdDataLen, 4, 1);
    lay->addLayout(g);
    // Four choices in one group; its title and choice texts are not translated.
    RGCheckMode = new RadioGroup(QStringLiteral("RGCheckMode"), QStringLiteral("Check Mode"),
                                 {QStringLiteral("Inventory"), QStringLiteral("Read"), QStringLiteral("Write"),
                                  QStringLiteral("Write/Read")},
                                 4, this);
    RGWriteData = new RadioGroup(QStringLiteral("RGWriteData"), Text::tr("ライトデータ"),
                                 {Text::tr("AFI値を使用"), Text::tr("0xAA, 0x55を使用")}, 2, this);
    // This g is the loop's own variable and hides the grid layout of the same name, for the loop
    // only.
    for (RadioGroup *g : {RGCheckMode, RGWriteData})
        g->nameItems();
    lay->addWidget(RGCheckMode);
    lay->addWidget(RGWriteData);
    lay->addWidget(buttonRow());
}

TRDLoopParamDlg::TRDLoopParamDlg(QWidget *parent) : InputDialogBase(parent)
{
    // Named as the second-EEPROM dialog whose one page it shows.
    setObjectName(QStringLiteral("TSetEEPROM2Dlg"));
    // No window title is set here.
    auto *lay = new QVBoxLayout(this);
    // One page control holding one page.
    PageControl1 = NewPageControl(this);
    Page = new RfLoopPage(PageControl1);
    AddPage(PageControl1, RfLoopPage::title(), Page);
    // The page's own fields are exposed under the dialog's member names, so both names refer to
    // the same widgets.
    EdRdStAddr = Page->EdRdStAddr;
    EdDataLen = Page->EdDataLen;
    lay->addWidget(PageControl1);
    lay->addWidget(buttonRow());
}

} // namespace kx9
