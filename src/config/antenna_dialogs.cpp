/*
 * Builds the antenna and I/O port dialog and moves its controls to and from the area-1 parameter
 * bytes. AntennaUseWords gives, per use, the words that ShowWords fills from and TakeWords writes
 * into. Both test the same list, so a use never writes a word it did not show. The constructor
 * lays out both pages, then hides a page, hides some controls and disables others as the use says.
 * TakeWords overwrites only the bits that have a control, so the area it gets must already hold
 * the words as read for the other bits to survive.
 */
#include "config/antenna_dialogs.h"

#include "config/param_widgets.h"
#include "ui/dialog_parts.h"
#include "ui/input_dialogs.h"
#include "ui/int_edit.h"
#include "ui/radio_group.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx9 {

// Both ShowWords and TakeWords test membership in this list (contains 4, 16, 17, 20), so the order
// of the entries changes nothing there.
QVector<int> AntennaUseWords(AntennaUse use)
{
    switch (use) {
    case AntennaUse::KX9P80C: return {4, 20};
    case AntennaUse::SwitchBoard: return {16, 17, 20};
    case AntennaUse::IoPorts: return {16, 17};
    }
    // Reached only for a value outside the three enumerators; the empty list makes ShowWords and
    // TakeWords leave every byte alone.
    return {};
}

TSetAnt1Rom1Dlg::TSetAnt1Rom1Dlg(AntennaUse use, QWidget *parent) : QDialog(parent), use_(use)
{
    setObjectName(QStringLiteral("TSetAnt1Rom1Dlg"));
    setWindowTitle(tr("ダイアログ"));
    auto *top = new QVBoxLayout(this);
    PageControl1 = NewPageControl(this);
    top->addWidget(PageControl1, 1);

    // Every radio group in the dialog is made here: the object name is the one given, the caption
    // is empty and the parent is the page it sits on.
    const auto group = [](QWidget *page, const QString &name, const QStringList &items) {
        return new RadioGroup(name, QString(), items, 0, page);
    };

    // ---- "Ｉ／Ｏポートの設定"
    TabPorts = AddPage(PageControl1, tr("Ｉ／Ｏポートの設定"));
    {
        auto *outer = new QVBoxLayout(TabPorts);
        auto *grid = new QGridLayout;
        outer->addLayout(grid);
        outer->addStretch(1);
        grid->addWidget(new QLabel(tr("入／出力ポート"), TabPorts), 0, 1);
        grid->addWidget(new QLabel(tr("デフォルト値"), TabPorts), 0, 2);
        // Grid row 0 holds the column headings, so port n sits on row n. Column 1 is input/output
        // and column 2 the default level, both in the port's bit n-1 of bytes 32 and 33.
        for (int n = 1; n <= 8; ++n) {
            grid->addWidget(new QLabel(tr("Ｉ／Ｏポート%1").arg(CaptionDigit(n)), TabPorts), n, 0);
            RGPORTIO[n - 1] = group(TabPorts, QStringLiteral("RGPORTIO%1").arg(n), {tr("入力"), tr("出力")});
            RGPORTDefault[n - 1] = group(TabPorts, QStringLiteral("RGPORTDefault%1").arg(n), {QStringLiteral("0"), QStringLiteral("1")});
            grid->addWidget(RGPORTIO[n - 1], n, 1);
            grid->addWidget(RGPORTDefault[n - 1], n, 2);
        }
        // The four selectors sit in column 3 beside ports 1, 2, 3 and 7, and use bits 0, 1, 2 and
        // 6 of byte 30, which is the port number minus one.
        RGPORTSEL1 = group(TabPorts, QStringLiteral("RGPORTSEL1"), {QStringLiteral("LED"), tr("ポート")});
        RGPORTSEL2 = group(TabPorts, QStringLiteral("RGPORTSEL2"), {tr("トリガー"), tr("ポート")});
        RGPORTSEL3 = group(TabPorts, QStringLiteral("RGPORTSEL3"), {QStringLiteral("RS485"), tr("ポート")});
        RGPORTSEL7 = group(TabPorts, QStringLiteral("RGPORTSEL7"), {tr("ブザー"), tr("ポート")});
        grid->addWidget(RGPORTSEL1, 1, 3);
        grid->addWidget(RGPORTSEL2, 2, 3);
        grid->addWidget(RGPORTSEL3, 3, 3);
        grid->addWidget(RGPORTSEL7, 7, 3);
    }

    // ---- "メモリースイッチ"
    TabSwitches = AddPage(PageControl1, tr("メモリースイッチ"));
    {
        auto *outer = new QVBoxLayout(TabSwitches);
        auto *grid = new QGridLayout;
        outer->addLayout(grid);
        outer->addStretch(1);
        // Shared by reference with the labelled lambda below, which takes the next row and
        // advances it for each label and control pair.
        int row = 0;
        Label43 = new QLabel(tr("出力モード（ロングレンジ）"), TabSwitches);
        Label43->setObjectName(QStringLiteral("Label43"));
        CBMode2 = new QComboBox(TabSwitches);
        CBMode2->setObjectName(QStringLiteral("CBMode2"));
        CBMode2->addItems({QStringLiteral("TX1"), QStringLiteral("TX2"), QStringLiteral("TX1/TX2"), QStringLiteral("TX1+TX2")});
        Label43->setBuddy(CBMode2);
        grid->addWidget(Label43, row, 0);
        grid->addWidget(CBMode2, row++, 1);

        // Puts a buddy label in column 0 and its control in column 1 of the current row, then
        // moves to the next row. The label pointer is a member, filled through the reference.
        const auto labelled = [&](QLabel *&label, const char *labelName, const QString &caption, QWidget *control) {
            label = new QLabel(caption, TabSwitches);
            label->setObjectName(QLatin1String(labelName));
            label->setBuddy(control);
            grid->addWidget(label, row, 0);
            grid->addWidget(control, row++, 1);
        };
        RGMemSW60 = group(TabSwitches, QStringLiteral("RGMemSW60"), {tr("無効"), tr("有効")});
        labelled(LbMemSW60, "LbMemSW60", tr("外部アンテナの自動切り替え機能"), RGMemSW60);
        // The 0 to 7 range matches the three-bit field (bits 1-3 of byte 39) that ShowWords and
        // TakeWords move this value through.
        EdSelAntena = NumberBox(TabSwitches, QStringLiteral("EdSelAntena"), 16, 0, 7);
        labelled(LbSelAntena, "LbSelAntena", tr("アンテナの選択："), EdSelAntena);
        RGMemSW64 = group(TabSwitches, QStringLiteral("RGMemSW64"), {tr("通常ポート"), tr("拡張ポート")});
        labelled(LbMemSW64, "LbMemSW64", tr("自動切替のポートの選択(P45,P55)"), RGMemSW64);
        RGMemSW65 = group(TabSwitches, QStringLiteral("RGMemSW65"), {tr("しない"), tr("する")});
        labelled(LbMemSW65, "LbMemSW65", tr("カスケード接続"), RGMemSW65);
        RGMemSW66 = group(TabSwitches, QStringLiteral("RGMemSW66"), {tr("行う"), tr("行わない")});
        labelled(LbMemSW66, "LbMemSW66", tr("自動切り替え時のパワー制御"), RGMemSW66);
        RGMemSW67 = group(TabSwitches, QStringLiteral("RGMemSW67"), {tr("無効"), tr("有効")});
        labelled(LbMemSW67, "LbMemSW67", tr("アンテナのIDを出力する（識別機能有効）"), RGMemSW67);
        BtSetCascade = new QPushButton(tr("カスケード接続の設定..."), TabSwitches);
        BtSetCascade->setObjectName(QStringLiteral("BtSetCascade"));
        // With autoDefault off, Enter in the dialog does not press this button when it has focus.
        // It starts hidden until RGMemSW65Click sees item 1 (する).
        BtSetCascade->setAutoDefault(false);
        BtSetCascade->setVisible(false);
        grid->addWidget(BtSetCascade, row++, 1);
        // The button only emits cascadeRequested; the dialog stays open and whoever is connected
        // runs the cascade editor.
        connect(RGMemSW65, &RadioGroup::itemChosen, this, &TSetAnt1Rom1Dlg::RGMemSW65Click);
        connect(BtSetCascade, &QPushButton::clicked, this, &TSetAnt1Rom1Dlg::cascadeRequested);
    }

    top->addLayout(OkCancelRow(this, BtOK, BtCancel, tr("書き込み(&O)"), tr("キャンセル(&C)"),
                               ButtonNames::BtOK));

    // The use: one page or both, and what of the switch page it hides or disables.
    const auto hide = [](std::initializer_list<QWidget *> ws) {
        for (QWidget *w : ws)
            w->setVisible(false);
    };
    const auto disable = [](std::initializer_list<QWidget *> ws) {
        for (QWidget *w : ws)
            w->setEnabled(false);
    };
    // The hidden and disabled controls are still filled by ShowWords and read back by TakeWords,
    // so they keep their bits as read. For KX9P80C, RGMemSW67 and CBMode2 are the only switch-page
    // controls left enabled.
    switch (use_) {
    case AntennaUse::KX9P80C:
        PageControl1->setTabVisible(PageControl1->indexOf(TabPorts), false);
        hide({RGMemSW65, LbMemSW65, RGMemSW66, LbMemSW66});
        disable({RGMemSW60, EdSelAntena, RGMemSW64, RGMemSW66, LbMemSW60, LbSelAntena, LbMemSW64, LbMemSW65, LbMemSW66});
        break;
    case AntennaUse::SwitchBoard:
        hide({CBMode2, Label43, RGMemSW66, LbMemSW66});
        break;
    case AntennaUse::IoPorts:
        PageControl1->setTabVisible(PageControl1->indexOf(TabSwitches), false);
        hide({CBMode2, Label43, RGMemSW65, LbMemSW65, RGMemSW66, LbMemSW66});
        break;
    }
    // Needed because setTabVisible does not choose the current page. For KX9P80C, the ports page
    // at index 0 is hidden, so the switch page is made current explicitly.
    PageControl1->setCurrentWidget(use_ == AntennaUse::IoPorts || use_ == AntennaUse::SwitchBoard ? TabPorts : TabSwitches);
}

void TSetAnt1Rom1Dlg::reject() { done(kModalCancel); }

// While no item is chosen (index below 0), the button keeps its present visibility. Item 1 (する)
// shows it and item 0 hides it.
void TSetAnt1Rom1Dlg::RGMemSW65Click()
{
    // Follows the group also where the group itself is hidden (use P).
    if (RGMemSW65->itemIndex() >= 0)
        BtSetCascade->setVisible(RGMemSW65->itemIndex() == 1);
}

void TSetAnt1Rom1Dlg::ShowWords(const ParamArea1 &a)
{
    const QVector<int> words = AntennaUseWords(use_);
    // Bits 0-1 of byte 6 give the index of the four TX items. For example, 0x07 & 3 = 3 selects
    // TX1+TX2, and the upper six bits are not shown.
    if (words.contains(4))
        CBMode2->setCurrentIndex(a[6] & 3);
    if (words.contains(16)) {
        RGPORTSEL1->showField(a[30], 0);
        RGPORTSEL2->showField(a[30], 1);
        RGPORTSEL3->showField(a[30], 2);
        RGPORTSEL7->showField(a[30], 6);
    }
    if (words.contains(17)) {
        for (int n = 0; n < 8; ++n) {
            RGPORTIO[n]->showField(a[32], n);
            RGPORTDefault[n]->showField(a[33], n);
        }
    }
    if (words.contains(20)) {
        // Example: 0x2B sets RGMemSW60 from bit 0 = 1, the antenna to (0x2B >> 1) & 7 = 5,
        // RGMemSW64 from bit 4 = 0 and RGMemSW65 from bit 5 = 1.
        const uint8_t m6 = a[39];
        RGMemSW60->showField(m6, 0);
        EdSelAntena->setValue((m6 >> 1) & 7);
        RGMemSW64->showField(m6, 4);
        RGMemSW65->showField(m6, 5);
        RGMemSW66->showField(m6, 6);
        RGMemSW67->showField(m6, 7);
    }
}

void TSetAnt1Rom1Dlg::TakeWords(ParamArea1 &a) const
{
    const QVector<int> words = AntennaUseWords(use_);
    // The index check matters because with no item the index is -1, and -1 & 3 would write 3. In
    // that case byte 6 stays as read. Otherwise only bits 0-1 are replaced.
    if (words.contains(4) && CBMode2->currentIndex() >= 0)
        a[6] = uint8_t((a[6] & ~3) | (CBMode2->currentIndex() & 3));
    if (words.contains(16)) {
        RGPORTSEL1->takeBit(a[30], 0);
        RGPORTSEL2->takeBit(a[30], 1);
        RGPORTSEL3->takeBit(a[30], 2);
        RGPORTSEL7->takeBit(a[30], 6);
    }
    if (words.contains(17)) {
        for (int n = 0; n < 8; ++n) {
            RGPORTIO[n]->takeBit(a[32], n);
            RGPORTDefault[n]->takeBit(a[33], n);
        }
    }
    if (words.contains(20)) {
        // The bits are gathered in a local copy and stored into byte 39 once, at the end.
        uint8_t m6 = a[39];
        RGMemSW60->takeBit(m6, 0);
        // Clears bits 1-3 (mask 0x0E) and puts the antenna number there. For example, antenna 5
        // gives 5 << 1 = 0x0A, and bits 0 and 4-7 are untouched.
        m6 = uint8_t((m6 & ~0x0E) | ((EdSelAntena->value() & 7) << 1));
        RGMemSW64->takeBit(m6, 4);
        RGMemSW65->takeBit(m6, 5);
        RGMemSW66->takeBit(m6, 6);
        RGMemSW67->takeBit(m6, 7);
        a[39] = m6;
    }
}

} // namespace kx9
