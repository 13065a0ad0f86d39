/*
 * Builds the four-tab "環境設定" dialog and moves options between it and AppOptions/ModuleSettings.
 * ShowOptions fills every control; the separate Take methods each write back one group, so the
 * caller can apply a group right after taking it. A list or radio group that shows nothing leaves
 * its option as it was, which lets values with no item survive "OK". The EAS and flag tabs, and
 * two switches, are hidden at construction. A Shift+Ctrl click on the debug panel toggles two more
 * hidden switches.
 */
#include "config/environment_dialog.h"

#include "config/click_panel.h"
#include "link/options.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"
#include "ui/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx9 {

namespace {

// Marked for translation here but translated only when a list is filled; an item's index is the
// stored UID flag value 0, 1 or 2.
const char *const kUidItems[] = {QT_TRANSLATE_NOOP("kx9::TConfig1Dlg", "指定しない"),
                                 QT_TRANSLATE_NOOP("kx9::TConfig1Dlg", "コマンドで指定"),
                                 QT_TRANSLATE_NOOP("kx9::TConfig1Dlg", "カレントのＵＩＤを使用する")};
const QStringList kBit{QStringLiteral("0"), QStringLiteral("1")};

QCheckBox *check(QWidget *parent, const char *name, const QString &caption)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// Every UID list gets the same three items in the same order, so one index rule serves all four
// lists.
QComboBox *uidList(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    for (const char *item : kUidItems)
        c->addItem(QCoreApplication::translate("kx9::TConfig1Dlg", item));
    return c;
}

// A list shows an item index; a value it has no item for shows no item, and
// a list that shows none leaves its option as it was (as a radio group does).
void showIndex(QComboBox *c, int v) { c->setCurrentIndex(v >= 0 && v < c->count() ? v : -1); }

// `[Option] Language` as the start-up reads it: "en" in any case and with
// spaces around is English, anything else Japanese.
bool isEnglish(const QString &language) { return language.trimmed().toLower() == QLatin1String("en"); }

// An index of -1 (nothing shown) leaves option as it was. For example, a stored UidFlag of 5 is
// shown as no item by showIndex and is written back as 5.
void takeIndex(const QComboBox *c, int &option)
{
    if (c->currentIndex() >= 0)
        option = c->currentIndex();
}

} // namespace

TConfig1Dlg::TConfig1Dlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TConfig1Dlg"));
    setWindowTitle(tr("環境設定"));
    auto *top = new QVBoxLayout(this);
    PageControl1 = NewPageControl(this);
    top->addWidget(PageControl1, 1);

    // ---- "動作環境"
    TabEnvironment = AddPage(PageControl1, tr("動作環境"));
    {
        auto *v = new QVBoxLayout(TabEnvironment);
        auto *uidRow = new QHBoxLayout;
        CBSelUID = uidList(TabEnvironment, "CBSelUID");
        auto *uidLabel = new QLabel(tr("ＵＩＤの指定"), TabEnvironment);
        uidLabel->setBuddy(CBSelUID);
        uidRow->addWidget(uidLabel);
        uidRow->addWidget(CBSelUID, 1);
        v->addLayout(uidRow);
        // Builds one group box with a one-bit option radio group and a UID list, and hands both
        // out through the reference parameters into the dialog's members. It is used for both the
        // read and the write commands.
        const auto commandGroup = [this](const QString &title, const char *radio, const char *list,
                                         RadioGroup *&rg, QComboBox *&cb) {
            auto *box = new QGroupBox(title, TabEnvironment);
            auto *g = new QGridLayout(box);
            rg = new RadioGroup(QLatin1String(radio), tr("オプションフラグ"), kBit, 0, box);
            cb = uidList(box, list);
            auto *l = new QLabel(tr("ＵＩＤの指定"), box);
            l->setBuddy(cb);
            g->addWidget(rg, 0, 0, 1, 2);
            g->addWidget(l, 1, 0);
            g->addWidget(cb, 1, 1);
            return box;
        };
        v->addWidget(commandGroup(tr("リード関係のコマンド"), "RGReadOption", "CBReadSelUID", RGReadOption,
                                  CBReadSelUID));
        v->addWidget(commandGroup(tr("ライト関係のコマンド"), "RGWriteOption", "CBWriteSelUID", RGWriteOption,
                                  CBWriteSelUID));
        CBEnabLockBlock = check(TabEnvironment, "CBEnabLockBlock", tr("ロックブロック機能有効"));
        v->addWidget(CBEnabLockBlock);
        auto *presets = new QHBoxLayout;
        BtSetTagit = new QPushButton(tr("Tag-itの設定"), TabEnvironment);
        BtSetTagit->setObjectName(QStringLiteral("BtSetTagit"));
        BtSetICode2 = new QPushButton(tr("I-CODE2の設定"), TabEnvironment);
        BtSetICode2->setObjectName(QStringLiteral("BtSetICode2"));
        // With autoDefault off, Enter in the dialog reaches the default "OK" button instead of
        // applying a preset.
        for (QPushButton *b : {BtSetTagit, BtSetICode2}) {
            b->setAutoDefault(false);
            presets->addWidget(b);
        }
        presets->addStretch(1);
        v->addLayout(presets);
        CBProgSetFlag = check(TabEnvironment, "CBProgSetFlag", tr("各フラグ設定"));
        v->addWidget(CBProgSetFlag);
        // Each language by its own name, the same in both languages.
        auto *languageRow = new QHBoxLayout;
        CBLanguage = new QComboBox(TabEnvironment);
        CBLanguage->setObjectName(QStringLiteral("CBLanguage"));
        CBLanguage->addItems({QStringLiteral("日本語"), QStringLiteral("English")});
        auto *languageLabel = new QLabel(tr("表示言語"), TabEnvironment);
        languageLabel->setBuddy(CBLanguage);
        languageRow->addWidget(languageLabel);
        languageRow->addWidget(CBLanguage);
        languageRow->addWidget(new QLabel(tr("（次回の起動から有効）"), TabEnvironment));
        languageRow->addStretch(1);
        v->addLayout(languageRow);
        v->addStretch(1);
    }

    // ---- "EASの設定"
    TabEas = AddPage(PageControl1, tr("EASの設定"));
    {
        auto *g = new QGridLayout(TabEas);
        // The limits match the "(1-0xff)" label shown next to each box.
        IntEdEASON = NumberBox(TabEas, QStringLiteral("IntEdEASON"), 16, 0, 0xFF);
        IntEdEASOFF = NumberBox(TabEas, QStringLiteral("IntEdEASOFF"), 16, 0, 0xFF);
        int row = 0;
        for (auto [box, caption] : {std::pair{IntEdEASON, "EAS ON"}, std::pair{IntEdEASOFF, "EAS OFF"}}) {
            auto *l = new QLabel(QLatin1String(caption), TabEas);
            l->setBuddy(box);
            g->addWidget(l, row, 0);
            g->addWidget(box, row, 1);
            g->addWidget(new QLabel(QStringLiteral("(1-0xff)"), TabEas), row, 2);
            ++row;
        }
        g->setRowStretch(row, 1);
    }

    // ---- "デバッグ"
    TabDebug = AddPage(PageControl1, tr("デバッグ"));
    {
        auto *outer = new QVBoxLayout(TabDebug);
        outer->setContentsMargins(0, 0, 0, 0);
        // Every debug control is a child of Panel2, so a click on the panel's bare area reaches
        // Panel2Click.
        Panel2 = new ClickPanel(TabDebug);
        Panel2->setObjectName(QStringLiteral("Panel2"));
        outer->addWidget(Panel2);
        auto *v = new QVBoxLayout(Panel2);
        CBfDispRecInfo = check(Panel2, "CBfDispRecInfo", QStringLiteral("fDispRecInfo"));
        CBfDispTxInfo = check(Panel2, "CBfDispTxInfo", QStringLiteral("fDispTxInfo"));
        CBfWrDebug1 = check(Panel2, "CBfWrDebug1", QStringLiteral("fWrDebug1"));
        CBDispCont1 = check(Panel2, "CBDispCont1", tr("表示データの色を変える"));
        CBInventory2 = check(Panel2, "CBInventory2", tr("インベントリ２時、UIDデータも受信する"));
        CBUseInOutFormat = check(Panel2, "CBUseInOutFormat", tr("入出フォーマットを使用する"));
        for (QCheckBox *c : {CBfDispRecInfo, CBfDispTxInfo, CBfWrDebug1, CBDispCont1, CBInventory2, CBUseInOutFormat})
            v->addWidget(c);
        // Enabled only while CBUseInOutFormat is checked; ShowOptions and CBUseInOutFormatClick
        // both keep that in step.
        RGChannelMode = new RadioGroup(QStringLiteral("RGChannelMode"), QString(),
                                       {tr("入／出モード"), tr("チャンネルモード")}, 0, Panel2);
        v->addWidget(RGChannelMode);
        CBBinaryWrite = check(Panel2, "CBBinaryWrite", tr("1BlockWrite時バイナリデータの書き込みを行う"));
        v->addWidget(CBBinaryWrite);
        v->addWidget(new QLabel(tr("アプリケーション側の設定"), Panel2));
        auto *g = new QGridLayout;
        // 0 to 255 fits IDNo, which TakeRequestOptions stores as a uint8_t.
        EdRWID = NumberBox(Panel2, QStringLiteral("EdRWID"), 10, 0, 255);
        EdBlockSize = NumberBox(Panel2, QStringLiteral("EdBlockSize"), 10, 1, 255);
        auto *idLabel = new QLabel(tr("Ｒ／ＷのＩＤ"), Panel2);
        idLabel->setBuddy(EdRWID);
        auto *bsLabel = new QLabel(tr("ブロックサイズ"), Panel2);
        bsLabel->setBuddy(EdBlockSize);
        g->addWidget(idLabel, 0, 0);
        g->addWidget(EdRWID, 0, 1);
        g->addWidget(bsLabel, 1, 0);
        g->addWidget(EdBlockSize, 1, 1);
        v->addLayout(g);
        CBROMVer200 = check(Panel2, "CBROMVer200", tr("ＲＯＭバージョン1.21以降"));
        CBGateCmd = check(Panel2, "CBGateCmd", tr("ゲート用コマンドを有効にする"));
        CBDispEXTSet1 = check(Panel2, "CBDispEXTSet1", tr("拡張設定メニューの表示"));
        CBInvTxOff = check(Panel2, "CBInvTxOff", tr("Tag IT HF-I Light　連続リード"));
        for (QCheckBox *c : {CBROMVer200, CBGateCmd, CBDispEXTSet1, CBInvTxOff})
            v->addWidget(c);
        v->addStretch(1);
    }

    // ---- "フラグ設定"
    TabFlags = AddPage(PageControl1, tr("フラグ設定"));
    {
        auto *v = new QVBoxLayout(TabFlags);
        auto *uidRow = new QHBoxLayout;
        CBUidFlag = uidList(TabFlags, "CBUidFlag");
        auto *l = new QLabel(tr("ＵＩＤの指定"), TabFlags);
        l->setBuddy(CBUidFlag);
        uidRow->addWidget(l);
        uidRow->addWidget(CBUidFlag, 1);
        v->addLayout(uidRow);
        // Six one-bit groups in two rows of three: i / 3 gives the row and i % 3 the column, so
        // the fifth group (i = 4) sits at row 1, column 1.
        auto *bits = new QGridLayout;
        RGSelect = new RadioGroup(QStringLiteral("RGSelect"), QStringLiteral("select_flag"), kBit, 0, TabFlags);
        RGAddress = new RadioGroup(QStringLiteral("RGAddress"), QStringLiteral("address_flag"), kBit, 0, TabFlags);
        RGOption = new RadioGroup(QStringLiteral("RGOption"), QStringLiteral("option_flag"), kBit, 0, TabFlags);
        RGAFI = new RadioGroup(QStringLiteral("RGAFI"), QStringLiteral("AFI_flag"), kBit, 0, TabFlags);
        RGNBSlots = new RadioGroup(QStringLiteral("RGNBSlots"), QStringLiteral("Nb_slots_flag"), kBit, 0, TabFlags);
        // Has no meaning of its own, but still carries its bit so the bit round-trips through
        // ShowBits and TakeBits.
        RBDummy1 = new RadioGroup(QStringLiteral("RBDummy1"), tr("未使用"), kBit, 0, TabFlags);
        int i = 0;
        for (RadioGroup *g : {RGSelect, RGAddress, RGOption, RGAFI, RGNBSlots, RBDummy1}) {
            bits->addWidget(g, i / 3, i % 3);
            ++i;
        }
        v->addLayout(bits);
        v->addStretch(1);
    }

    top->addLayout(OkCancelRow(this, BtOK, BtCancel, QStringLiteral("OK"), tr("キャンセル"), ButtonNames::BtOK));
    connect(BtSetTagit, &QPushButton::clicked, this, &TConfig1Dlg::BtSetTagitClick);
    connect(BtSetICode2, &QPushButton::clicked, this, &TConfig1Dlg::BtSetICode2Click);
    // Four boxes share one slot, but the slot reads only CBUseInOutFormat, so clicks on the other
    // three just re-apply the same enabled state.
    for (QCheckBox *c : {CBUseInOutFormat, CBBinaryWrite, CBROMVer200, CBGateCmd})
        connect(c, &QCheckBox::clicked, this, &TConfig1Dlg::CBUseInOutFormatClick);
    connect(Panel2, &ClickPanel::clicked, this, &TConfig1Dlg::Panel2Click);

    // Shown for no opening: the EAS values and the flag bits are set
    // elsewhere, the override switch and the gate switch only in the option file.
    PageControl1->setTabVisible(PageControl1->indexOf(TabEas), false);
    PageControl1->setTabVisible(PageControl1->indexOf(TabFlags), false);
    CBProgSetFlag->setVisible(false);
    CBGateCmd->setVisible(false);
}

// Escape and the close button end with kModalCancel, the result MnConfig1Click treats as "not OK".
void TConfig1Dlg::reject() { done(kModalCancel); }

void TConfig1Dlg::ShowOptions(const AppOptions &o, const ModuleSettings &m)
{
    showIndex(CBSelUID, o.UidFlag);
    RGReadOption->setItemIndex(o.ReadOptionFlag);
    showIndex(CBReadSelUID, o.ReadUidFlag);
    RGWriteOption->setItemIndex(o.WriteOptionFlag);
    showIndex(CBWriteSelUID, o.WriteUidFlag);
    CBEnabLockBlock->setChecked(o.EnabLockBlock != 0);
    CBProgSetFlag->setChecked(o.fUSESetOption != 0);
    IntEdEASON->setValue(o.EAS_ON_VALUE);
    IntEdEASOFF->setValue(o.EAS_OFF_VALUE);
    CBfDispRecInfo->setChecked(m.fDispRecInfo != 0);
    CBfDispTxInfo->setChecked(m.fDispTxInfo != 0);
    CBfWrDebug1->setChecked(m.fWrDebug1 != 0);
    CBDispCont1->setChecked(m.fDispCont1 != 0);
    CBInventory2->setChecked(o.fInventory2 != 0);
    CBUseInOutFormat->setChecked(o.fUseInOutFormat != 0);
    RGChannelMode->setItemIndex(o.InOutMode);
    // Set after the box above, so the channel mode starts out enabled only when the saved in/out
    // format is on.
    RGChannelMode->setEnabled(CBUseInOutFormat->isChecked());
    CBBinaryWrite->setChecked(o.fBinaryWrite != 0);
    EdRWID->setValue(m.IDNo);
    EdBlockSize->setValue(o.TagBlockSize);
    CBROMVer200->setChecked(o.fVER121 != 0);
    CBGateCmd->setChecked(o.fGateCmd != 0);
    CBDispEXTSet1->setChecked(o.fDispEXTSet1 != 0);
    // The switch is shown only while it is already on, so once turned off it stays hidden until a
    // Shift+Ctrl click on the panel.
    CBDispEXTSet1->setVisible(o.fDispEXTSet1 != 0);
    CBInvTxOff->setChecked(o.fInvTxOff != 0);
    CBInvTxOff->setVisible(o.fInvTxOff != 0);
    const int f = o.Prog15693FLAG;
    // Bits 0-1 = 3 has no item; it shows none and goes back as 3.
    showIndex(CBUidFlag, f & 3);
    // The six groups take the bits above the two UID bits; 2 is the offset passed to both ShowBits
    // and TakeBits.
    ShowBits({RGSelect, RGAddress, RGOption, RGAFI, RGNBSlots, RBDummy1}, uint32_t(f), 2);
    // Any saved value other than an English "en" shows "日本語".
    CBLanguage->setCurrentIndex(isEnglish(o.Language) ? 1 : 0);
}

void TConfig1Dlg::TakeModuleAndFlags(AppOptions &o, ModuleSettings &m) const
{
    o.EnabLockBlock = CBEnabLockBlock->isChecked() ? 1 : 0;
    m.fDispRecInfo = CBfDispRecInfo->isChecked() ? 1 : 0;
    m.fDispTxInfo = CBfDispTxInfo->isChecked() ? 1 : 0;
    m.fWrDebug1 = CBfWrDebug1->isChecked() ? 1 : 0;
    m.fDispCont1 = CBDispCont1->isChecked() ? 1 : 0;
    o.fInventory2 = CBInventory2->isChecked() ? 1 : 0;
    o.fUseInOutFormat = CBUseInOutFormat->isChecked() ? 1 : 0;
    // takeItem gets the old InOutMode as its fallback, so a group with nothing chosen keeps the
    // option.
    o.InOutMode = RGChannelMode->takeItem(o.InOutMode);
    o.fBinaryWrite = CBBinaryWrite->isChecked() ? 1 : 0;
}

void TConfig1Dlg::TakeRomVersion(AppOptions &o) const { o.fVER121 = CBROMVer200->isChecked() ? 1 : 0; }

void TConfig1Dlg::TakeGateCommands(AppOptions &o) const { o.fGateCmd = CBGateCmd->isChecked() ? 1 : 0; }

void TConfig1Dlg::TakeRequestOptions(AppOptions &o, ModuleSettings &m) const
{
    takeIndex(CBSelUID, o.UidFlag);
    o.ReadOptionFlag = RGReadOption->takeItem(o.ReadOptionFlag);
    takeIndex(CBReadSelUID, o.ReadUidFlag);
    o.WriteOptionFlag = RGWriteOption->takeItem(o.WriteOptionFlag);
    takeIndex(CBWriteSelUID, o.WriteUidFlag);
    // The mask keeps the stored ID within a byte, whatever the box returns.
    m.IDNo = uint8_t(EdRWID->value() & 0xFF);
    o.TagBlockSize = EdBlockSize->value() & 0xFF;
    o.EAS_ON_VALUE = uint8_t(IntEdEASON->value() & 0xFF);
    o.EAS_OFF_VALUE = uint8_t(IntEdEASOFF->value() & 0xFF);
}

void TConfig1Dlg::TakeExtendedMenus(AppOptions &o) const { o.fDispEXTSet1 = CBDispEXTSet1->isChecked() ? 1 : 0; }

void TConfig1Dlg::TakeSwitches(AppOptions &o) const
{
    o.fInvTxOff = CBInvTxOff->isChecked() ? 1 : 0;
    o.fUSESetOption = CBProgSetFlag->isChecked() ? 1 : 0;
}

// uid starts from the stored bits 0-1, so a list showing nothing writes back the old value. For
// example, a stored 3 stays 3.
void TConfig1Dlg::TakeProgFlags(AppOptions &o) const
{
    int uid = o.Prog15693FLAG & 3;
    takeIndex(CBUidFlag, uid);
    const uint32_t f = TakeBits({RGSelect, RGAddress, RGOption, RGAFI, RGNBSlots, RBDummy1}, o.Prog15693FLAG, 2);
    // Bits 0-1 come only from the UID list; bits 0-1 of TakeBits' result are dropped.
    o.Prog15693FLAG = uint8_t((f & ~3u) | uint32_t(uid & 3));
}

void TConfig1Dlg::TakeLanguage(AppOptions &o) const
{
    // Left as written while the choice means the same, so a value this
    // version does not know (shown as "日本語") survives an unchanged "OK".
    const bool english = CBLanguage->currentIndex() == 1;
    // For example, a stored "EN " with "English" chosen is left as written; a stored "fr" becomes
    // "en" only if "English" is chosen.
    if (english != isEnglish(o.Language))
        o.Language = english ? QStringLiteral("en") : QStringLiteral("ja");
}

// Only moves the two radio groups; the options change only when TakeRequestOptions runs after
// "OK".
void TConfig1Dlg::BtSetTagitClick()
{
    RGReadOption->setItemIndex(0);
    RGWriteOption->setItemIndex(1);
}

void TConfig1Dlg::BtSetICode2Click()
{
    RGReadOption->setItemIndex(0);
    RGWriteOption->setItemIndex(0);
}

void TConfig1Dlg::CBUseInOutFormatClick() { RGChannelMode->setEnabled(CBUseInOutFormat->isChecked()); }

// Both switches are shown only when Shift and Ctrl are held and CBDispEXTSet1 was hidden; any
// other click on the panel hides both. Their checked state is kept while hidden, and the Take
// methods still read it.
void TConfig1Dlg::Panel2Click(Qt::KeyboardModifiers modifiers)
{
    const bool both = (modifiers & Qt::ShiftModifier) && (modifiers & Qt::ControlModifier);
    const bool show = both && CBDispEXTSet1->isHidden();
    CBDispEXTSet1->setVisible(show);
    CBInvTxOff->setVisible(show);
}

} // namespace kx9
