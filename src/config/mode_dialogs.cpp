/*
 * Builds the three mode dialogs and converts between their controls and the reader's bytes. Each
 * Show… puts the bytes into radio groups, lists and number boxes and remembers what it showed.
 * Each Take… rebuilds the bytes through the rules in mode_logic, using the remembered value for
 * bits that no control covers or that have no item chosen. Every button and window close ends the
 * dialog with kModalOk or kModalCancel, never QDialog's own codes.
 */
#include "config/mode_dialogs.h"

#include "config/mode_logic.h"
#include "config/param_block.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"
#include "ui/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kx9 {

namespace {

} // namespace

// ---------------------------------------------------------------- operating mode

TDousaMode1Dlg::TDousaMode1Dlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TDousaMode1Dlg"));
    setWindowTitle(tr("動作モードの設定"));
    setModal(true);

    auto *grid = new QGridLayout;
    int row = 0;
    LbPolTime = new QLabel(tr("ポーリング時間："), this);
    LbPolTime->setObjectName(QStringLiteral("LbPolTime"));
    // The range 0-65535 covers the whole uint16_t that TakePollingTime returns, in the "× ２００ｍｓ"
    // units of the label beside it.
    EdPolTime = NumberBox(this, QStringLiteral("EdPolTime"), 10, 0, 65535);
    LbPolTimeUnit = new QLabel(tr("× ２００ｍｓ"), this);
    LbPolTimeUnit->setObjectName(QStringLiteral("LbPolTimeUnit"));
    grid->addWidget(LbPolTime, row, 0);
    grid->addWidget(EdPolTime, row, 1);
    grid->addWidget(LbPolTimeUnit, row, 2);
    ++row;

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The list order is the order of ModeCodes, so ModeItemForCode and ModeCodeForItem can convert
    // between item index and mode code. The texts are translated in the "kx9::ModeCodes" context
    // under which QT_TRANSLATE_NOOP marked them.
    for (const ModeCodeItem &m : ModeCodes())
        ComboBox1->addItem(QCoreApplication::translate("kx9::ModeCodes", m.text));
    grid->addWidget(new QLabel(tr("動作モード："), this), row, 0);
    grid->addWidget(ComboBox1, row++, 1, 1, 2);

    // In each radio group the item index is the bit value Show and TakeFlags use, so item 0
    // ("鳴らさない") stands for a clear bit 4.
    GbBuzzer = new RadioGroup(QStringLiteral("GbBuzzer"), tr("ブザー"),
                              {tr("鳴らさない"), tr("鳴らす")}, 0, this);
    grid->addWidget(GbBuzzer, row++, 1, 1, 2);
    RGAntiCol = new RadioGroup(QStringLiteral("RGAntiCol"), tr("アンチコリジョン"),
                               {tr("単独読み取り"), tr("複数同時読み取り")}, 0, this);
    grid->addWidget(new QLabel(tr("ポート状態："), this), row, 0);
    grid->addWidget(RGAntiCol, row++, 1, 1, 2);
    GbReadMode = new RadioGroup(QStringLiteral("GbReadMode"), tr("読み取りモード"),
                                {tr("シングル読み取り"), tr("連続読み取り")}, 0, this);
    grid->addWidget(new QLabel(tr("読み取りﾓｰﾄﾞ ："), this), row, 0);
    grid->addWidget(GbReadMode, row++, 1, 1, 2);
    RGTxData = new RadioGroup(QStringLiteral("RGTxData"), tr("送信データ"),
                              {tr("ユーザーデータのみ"), tr("ユーザーデータ＋ＵＩＤ")}, 0, this);
    grid->addWidget(new QLabel(tr("送信データ ："), this), row, 0);
    grid->addWidget(RGTxData, row++, 1, 1, 2);
    CBSpeed = new QComboBox(this);
    CBSpeed->setObjectName(QStringLiteral("CBSpeed"));
    // The first fill includes the fast speed; Show refills the list for the reader it is shown
    // for.
    CBSpeed->addItems(SpeedItems(true));
    grid->addWidget(new QLabel(tr("通信スピード："), this), row, 0);
    grid->addWidget(CBSpeed, row++, 1, 1, 2);

    CBWriteEEPROM = new QCheckBox(tr("EEPROMへの書き込みを行う"), this);
    CBWriteEEPROM->setObjectName(QStringLiteral("CBWriteEEPROM"));

    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addWidget(CBWriteEEPROM);
    top->addLayout(OkCancelRow(this, BtOK, BtCancel, QStringLiteral("OK"), tr("ｷｬﾝｾﾙ"), ButtonNames::BtOK));

    // Both lists trigger updatePollingTime, and the direct call afterwards sets the rows for the
    // starting item 0, "コマンドモード", which hides them.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TDousaMode1Dlg::updatePollingTime);
    connect(CBSpeed, &QComboBox::currentIndexChanged, this, &TDousaMode1Dlg::updatePollingTime);
    updatePollingTime();
}

// Escape and the window's close button give kModalCancel instead of QDialog::Rejected (0).
void TDousaMode1Dlg::reject() { done(kModalCancel); }

void TDousaMode1Dlg::updatePollingTime()
{
    // The polling rows are shown only for the item holding code 0x03, "ポーリングモード" (item 3).
    const bool polling = ComboBox1->currentIndex() == ModeItemForCode(0x03);
    for (QWidget *w : {static_cast<QWidget *>(LbPolTime), static_cast<QWidget *>(EdPolTime),
                       static_cast<QWidget *>(LbPolTimeUnit)})
        w->setVisible(polling);
}

void TDousaMode1Dlg::Show(uint16_t pollingTime, uint8_t code, uint8_t flags, bool ver121)
{
    // Kept so that TakeFlags can return bits 0-1 exactly as they came, since no control shows
    // them.
    shownFlags_ = flags;
    EdPolTime->setValue(pollingTime);
    ComboBox1->setCurrentIndex(ModeItemForCode(code));
    RGAntiCol->showField(flags, 2);
    GbReadMode->showField(flags, 3);
    GbBuzzer->showField(flags, 4);
    RGTxData->showField(flags, 5);
    {
        // Refilled every time: the list has the fast speed only for readers that know it.
        const QSignalBlocker quiet(CBSpeed);
        CBSpeed->clear();
        CBSpeed->addItems(SpeedItems(ver121));
        // Flags 0x80 shown for a reader without ver121 give item 2, which the two-item list does
        // not have, so nothing is chosen (-1). TakeFlags then adds no speed bits, leaving bits 6-7
        // as 00.
        CBSpeed->setCurrentIndex(SpeedItemForFlags(flags, ver121));
    }
    updatePollingTime();
}

uint8_t TDousaMode1Dlg::TakeCode() const { return ModeCodeForItem(ComboBox1->currentIndex()); }

uint8_t TDousaMode1Dlg::TakeFlags() const
{
    // A radio group with no item chosen passes -1, and BuildModeFlags then keeps that bit from
    // shownFlags_.
    return BuildModeFlags(shownFlags_, RGAntiCol->itemIndex(), GbReadMode->itemIndex(), GbBuzzer->itemIndex(),
                          RGTxData->itemIndex(), CBSpeed->currentIndex());
}

uint16_t TDousaMode1Dlg::TakePollingTime() const { return uint16_t(EdPolTime->value()); }

bool TDousaMode1Dlg::storeInEeprom() const { return CBWriteEEPROM->isChecked(); }

// ---------------------------------------------------------------- S6700 mode

TModeSet2Dlg::TModeSet2Dlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TModeSet2Dlg"));
    setWindowTitle(tr("タグの動作モードの設定"));
    setModal(true);
    // Item 0 makes S6700FromDialog write protocol 2 into bits 1-3, and item 1 writes protocol 6.
    RGTag1 = new RadioGroup(QStringLiteral("RGTag1"), QStringLiteral("Tag Speed"),
                            {QStringLiteral("ISO15693(1/4)"), QStringLiteral("ISO15693(1/256)")}, 0, this);
    RGModul = new RadioGroup(QStringLiteral("RGModul"), QStringLiteral("Modulation Depth"),
                             {QStringLiteral("10%"), QStringLiteral("100%")}, 0, this);
    RGAmFm = new RadioGroup(QStringLiteral("RGAmFm"), QStringLiteral("FSK/ASK"),
                            {QStringLiteral("FSK"), QStringLiteral("ASK")}, 0, this);
    CBWriteEEPROM = new QCheckBox(tr("R/WのEEPROMへの書き込み"), this);
    CBWriteEEPROM->setObjectName(QStringLiteral("CBWriteEEPROM"));
    auto *top = new QVBoxLayout(this);
    top->addWidget(RGTag1);
    top->addWidget(RGModul);
    top->addWidget(RGAmFm);
    top->addWidget(CBWriteEEPROM);
    top->addLayout(
        OkCancelRow(this, BtOK, BtCancel, tr("設定"), tr("キャンセル"), ButtonNames::BtOK));
}

void TModeSet2Dlg::reject() { done(kModalCancel); }

void TModeSet2Dlg::Show(uint8_t s6700Conf, bool storeInEeprom)
{
    // Supplies bits 1-5 wherever a group has no item chosen. Bit 0 is not kept, because
    // S6700Parity clears it and recomputes bit 7.
    shown_ = s6700Conf;
    // Bits 1-3 holding 2 show item 0; every other value of those bits shows item 1.
    RGTag1->setItemIndex(S6700TagSpeedItem(s6700Conf));
    RGModul->showField(s6700Conf, 4);
    RGAmFm->showField(s6700Conf, 5);
    CBWriteEEPROM->setChecked(storeInEeprom);
}

uint8_t TModeSet2Dlg::TakeS6700() const
{
    return S6700FromDialog(RGTag1->itemIndex(), RGModul->itemIndex(), RGAmFm->itemIndex(), shown_);
}

bool TModeSet2Dlg::storeInEeprom() const { return CBWriteEEPROM->isChecked(); }

// ---------------------------------------------------------------- EAS values

TSetEAS1Dlg::TSetEAS1Dlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSetEAS1Dlg"));
    setWindowTitle(tr("EASモードの設定"));
    setModal(true);
    // Both boxes allow 0-255, so the uint8_t casts in TakeOnValue and TakeOffValue lose nothing.
    IntEdit1 = NumberBox(this, QStringLiteral("IntEdit1"), 16, 0, 255);
    IntEdit2 = NumberBox(this, QStringLiteral("IntEdit2"), 16, 0, 255);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("ＥＡＳ　有効"), this), 0, 0);
    grid->addWidget(IntEdit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("0-255 (HEX)"), this), 0, 2);
    grid->addWidget(new QLabel(tr("ＥＡＳ　無効"), this), 1, 0);
    grid->addWidget(IntEdit2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("0-255 (HEX)"), this), 1, 2);
    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(
        OkCancelRow(this, BtOK, BtCancel, tr("設定"), tr("キャンセル"), ButtonNames::BtOK));
}

void TSetEAS1Dlg::reject() { done(kModalCancel); }

void TSetEAS1Dlg::Show(uint8_t onValue, uint8_t offValue)
{
    IntEdit1->setValue(onValue);
    IntEdit2->setValue(offValue);
}

uint8_t TSetEAS1Dlg::TakeOnValue() const { return uint8_t(IntEdit1->value()); }
uint8_t TSetEAS1Dlg::TakeOffValue() const { return uint8_t(IntEdit2->value()); }

} // namespace kx9
