/*
 * Lays out the parameter form on one clickable panel and moves its values between two byte areas
 * read from the reader. ShowParams fills the controls from the area bytes, and TakeParams writes
 * them back into the same arrays, so the caller reads, shows, takes and writes in that order.
 * While the family tick is on, most general controls are locked, and choosing a family overwrites
 * the block size and retry count. The area-2 values and the anticollision pair are live only when
 * rom121_ is set.
 */
#include "config/rw_param_dialog.h"

#include "config/click_panel.h"
#include "link/byte_helpers.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"
#include "ui/radio_group.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kx9 {

TParamSet3Dlg::TParamSet3Dlg(bool rom121, QWidget *parent) : QDialog(parent), rom121_(rom121)
{
    setObjectName(QStringLiteral("TParamSet3Dlg"));
    setWindowTitle(tr("R/Wのパラメータ設定"));
    auto *top = new QVBoxLayout(this);
    Panel1 = new ClickPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    top->addWidget(Panel1, 1);
    auto *grid = new QGridLayout(Panel1);
    int row = 0;

    // Adds a labelled 0–255 box on the next grid row; both helpers share row, so controls appear
    // in the order they are made.
    const auto number = [&](const char *name, const QString &label, int radix) {
        IntEdit *e = NumberBox(Panel1, QLatin1String(name), radix, 0, 255);
        auto *l = new QLabel(label, Panel1);
        l->setBuddy(e);
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        ++row;
        return e;
    };
    const auto group = [&](const char *name, const QString &label, const QStringList &items) {
        auto *g = new RadioGroup(QLatin1String(name), label, items, 0, Panel1);
        grid->addWidget(g, row, 0, 1, 2);
        ++row;
        return g;
    };
    EdRWID = number("EdRWID", tr("R/WのID（RS485使用時以外は,0を設定）[0-255]"), 10);
    EdRetryNum = number("EdRetryNum", tr("リトライ回数（２で１回リトライを行う）"), 10);
    EdBlockSize = number("EdBlockSize", tr("ブロックサイズ(Tag-it HFI, I-code SLIの場合は4)"), 10);
    EdAFI = number("EdAFI", tr("R/WのAFI値の設定値（16進[0-255]）"), 16);
    EdRdStAddr = number("EdRdStAddr", tr("RDLOOPモード：　読み出しスタートブロック（0-255）"), 10);
    EdDataLen = number("EdDataLen", tr("RDLOOPモード：　読み出しデータ長（0-255)"), 10);
    RGAntic = group("RGAntic", tr("アンチコリジョン処理の設定"),
                    {tr("通常処理"), tr("高速処理")});
    RGInvAFI = group("RGInvAFI", tr("インベントリコマンド時のAFI値"),
                     {tr("使用しない"), tr("使用する")});
    RGInvTrg = group("RGInvTrg", tr("インベントリ時のトリガー入力"), {tr("無効"), tr("有効")});
    RGBuzType = group("RGBuzType", tr("ブザー種別の設定（ハード設定）"),
                      {tr("標準"), tr("ブザー音大")});
    RGIOPORT3 = group("RGIOPORT3", tr("IOPORT3の機能"),
                      {tr("RS485制御信号"), tr("エラー出力")});
    RGBRCmd = group("RGBRCmd", tr("ノーリードコマンド"), {tr("使用しない"), tr("使用する")});
    RGUseUID1 = group("RGUseUID1", tr("シンプルライトコマンド時UIDを使用"),
                      {tr("しない"), tr("する")});
    CBSelTag1 = new QCheckBox(tr("タグの選択を行う"), Panel1);
    CBSelTag1->setObjectName(QStringLiteral("CBSelTag1"));
    grid->addWidget(CBSelTag1, row++, 0, 1, 2);
    RGTagSel = group("RGTagSel", QString(), {tr("TI,my-d,フィリップス"), tr("富士通")});

    top->addLayout(OkCancelRow(this, BtOK, BtCancel, QStringLiteral("OK"), tr("キャンセル"), ButtonNames::BtOK));

    connect(CBSelTag1, &QCheckBox::clicked, this, &TParamSet3Dlg::CBSelTag1Click);
    connect(RGTagSel, &RadioGroup::itemChosen, this, &TParamSet3Dlg::RGTagSelClick);
    // A plain click is ignored; only a click with Ctrl held raises panelCtrlClicked.
    connect(Panel1, &ClickPanel::clicked, this, [this](Qt::KeyboardModifiers m) {
        if (m & Qt::ControlModifier)
            emit panelCtrlClicked();
    });

    // setChecked does not emit clicked, so the enabling handler is called by hand to match the
    // unticked state.
    CBSelTag1->setChecked(false);
    CBSelTag1Click();
    // EdRdStAddr and EdDataLen are not in CBSelTag1Click's list, so only this keeps them disabled
    // on older ROMs.
    if (!rom121_) {
        EdRdStAddr->setEnabled(false);
        EdDataLen->setEnabled(false);
        RGAntic->setEnabled(false);
    }
}

void TParamSet3Dlg::reject() { done(kModalCancel); }

void TParamSet3Dlg::ShowParams(const ParamArea1 &a1, const ParamArea2 &a2)
{
    EdRWID->setValue(a1[28]);
    EdRetryNum->setValue(a1[22]);
    EdBlockSize->setValue(a1[36]);
    EdAFI->setValue(a1[5]);
    // Without area 2 the boxes stay disabled at 0: nothing of it is read or written.
    EdRdStAddr->setValue(rom121_ ? a2[6] : 0);
    EdDataLen->setValue(rom121_ ? a2[7] : 0);
    // Fast is shown only when bit 3 of byte 38 is set and bit 2 of byte 31 is clear; with both
    // bits set, for example, normal is shown.
    RGAntic->setItemIndex(BitOf(a1[38], 3) == 1 && BitOf(a1[31], 2) == 0 ? 1 : 0);
    // Each group gets the same byte and bit here as in TakeParams.
    RGInvAFI->showField(a1[7], 1);
    RGInvTrg->showField(a1[38], 5);
    RGBuzType->showField(a1[38], 4);
    RGIOPORT3->showField(a1[31], 0);
    RGBRCmd->showField(a1[6], 4);
    RGUseUID1->showField(a1[7], 3);
    // The tick is not derived from byte 31 bit 6, which TakeParams sets; it always opens unticked.
    CBSelTag1->setChecked(false);
    CBSelTag1Click();
    // Fujitsu needs bit 1 of byte 38 and a block size of 8: with the bit set and a size of 4, the
    // TI group is shown.
    RGTagSel->setItemIndex(BitOf(a1[38], 1) == 1 && EdBlockSize->value() == 8 ? 1 : 0);
}

void TParamSet3Dlg::TakeParams(ParamArea1 &a1, ParamArea2 &a2) const
{
    a1[28] = uint8_t(EdRWID->value() & 0xFF);
    a1[22] = uint8_t(EdRetryNum->value() & 0xFF);
    a1[36] = uint8_t(EdBlockSize->value() & 0xFF);
    a1[5] = uint8_t(EdAFI->value() & 0xFF);
    if (rom121_) {
        a2[6] = uint8_t(EdRdStAddr->value() & 0xFF);
        a2[7] = uint8_t(EdDataLen->value() & 0xFF);
        // The pair is written as opposites: fast sets bit 3 and clears bit 2, and normal does the
        // reverse, so a read with both bits clear comes back with bit 2 set.
        if (RGAntic->itemIndex() >= 0) {
            const bool fast = RGAntic->itemIndex() == 1;
            PutBit(a1[38], 3, fast);
            PutBit(a1[31], 2, !fast);
        }
    }
    RGInvAFI->takeBit(a1[7], 1);
    RGInvTrg->takeBit(a1[38], 5);
    RGBuzType->takeBit(a1[38], 4);
    RGIOPORT3->takeBit(a1[31], 0);
    RGBRCmd->takeBit(a1[6], 4);
    RGUseUID1->takeBit(a1[7], 3);
    // With the tick off, bit 6 of byte 31 and bit 1 of byte 38 keep the values read.
    if (selectTag()) {
        PutBit(a1[31], 6, true);
        PutBit(a1[38], 1, family() == TagFamily::Fujitsu);
    }
}

bool TParamSet3Dlg::selectTag() const { return CBSelTag1->isChecked(); }

TagFamily TParamSet3Dlg::family() const
{
    return RGTagSel->itemIndex() == 1 ? TagFamily::Fujitsu : TagFamily::TiMydPhilips;
}

void TParamSet3Dlg::CBSelTag1Click()
{
    const bool on = CBSelTag1->isChecked();
    // The family tick locks these; RGUseUID1, EdAFI, EdRdStAddr and EdDataLen are not in the list
    // and keep their state.
    for (QWidget *w : {static_cast<QWidget *>(EdRWID), static_cast<QWidget *>(EdRetryNum),
                       static_cast<QWidget *>(EdBlockSize), static_cast<QWidget *>(RGInvAFI),
                       static_cast<QWidget *>(RGInvTrg), static_cast<QWidget *>(RGBuzType),
                       static_cast<QWidget *>(RGIOPORT3), static_cast<QWidget *>(RGBRCmd)})
        w->setEnabled(!on);
    // The anticollision choice exists only on readers with ROM 1.21 or later.
    RGAntic->setEnabled(!on && rom121_);
    RGTagSel->setEnabled(on);
}

void TParamSet3Dlg::RGTagSelClick()
{
    // Choosing a family with the tick off changes nothing.
    if (!CBSelTag1->isChecked())
        return;
    const bool fujitsu = RGTagSel->itemIndex() == 1;
    // Fujitsu gives a block size of 8 and 10 retries; the other group gives 4 and 3.
    EdBlockSize->setValue(fujitsu ? 8 : 4);
    EdRetryNum->setValue(fujitsu ? 10 : 3);
}

} // namespace kx9
