/*
 * Builds the gate dialogs, whose controls stand for bit fields of words or bytes read from a gate.
 * Each word-editing dialog registers every control in its BitControls table with a word index, a
 * low bit and a width. Show* calls push read values into the controls. Take* calls merge the
 * controls' values into a copy of the read values, so bits that no control covers go back
 * unchanged. The raw EEPROM dialogs instead pass block number, word count and bytes to a reader or
 * writer callback, and the melody dialog packs its controls into one command byte string.
 */
#include "gate/gate_dialogs.h"

#include "gate/gate_bits.h"
#include "link/frame.h"
#include "ui/dialog_parts.h"
#include "ui/int_edit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kx9::gate {

namespace {

// Gives the helpers below a tr() in the GateDialogs context, so their strings share the dialogs'
// translations.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(kx9::gate::GateDialogs)
};

// The choice lists several dialogs share, translated when a dialog is made.
QStringList buzzerSounds()
{
    // Four entries feed 3-bit fields, so the values 4-7 have no button and, by BitControls' rule,
    // leave the group with nothing chosen.
    return {Text::tr("ピー　～"), Text::tr("ピッ、ピッ、･･･"), Text::tr("ピロ、ロ、･･･"), Text::tr("ツートトツー、･･･")};
}
// Four entries, one for each value of the 2-bit volume fields, with 0 as OFF.
QStringList volumes() { return {QStringLiteral("OFF"), Text::tr("小"), Text::tr("中"), Text::tr("大")}; }
// These literals need no translation, so the list is built once. It serves the 3-bit base-time
// fields of words 2 and 4; baseTimesWide serves those of words 5 and 6.
const QStringList kBaseTimes{QStringLiteral("0.25 Sec"), QStringLiteral("0.5 Sec"), QStringLiteral("1.0 Sec"),
                             QStringLiteral("10.0 Sec")};
QStringList baseTimesWide()
{
    return {Text::tr("0.25 ｓec"), Text::tr("0.5 ｓec"), Text::tr("1.0 ｓec"), Text::tr("10.0 ｓec")};
}
// Four lamp states, used by the 3-bit lamp fields of words 2 and 3.
QStringList lamps() { return {Text::tr("消灯"), Text::tr("点滅"), Text::tr("点灯"), Text::tr("フラッシング")}; }
// This list and the next four have two entries each, for the single-bit fields shared by the mode
// dialog and memory switch 6.
QStringList direction() { return {Text::tr("順方向"), Text::tr("逆方向")}; }
QStringList errorResponse() { return {Text::tr("出力しない"), Text::tr("出力する")}; }
QStringList offOnChoice() { return {Text::tr("無効"), Text::tr("有効")}; }
QStringList easChoice() { return {Text::tr("EEPROM有効"), Text::tr("EASモード")}; }
QStringList lampTest() { return {Text::tr("無効"), Text::tr("テストモード")}; }
// Placed before a multiplier number box, whose value scales the base time chosen in the field
// beside it.
QString baseTimeTimes() { return Text::tr("ベースタイム　×"); }

// The gates' voice messages by number, as the combo boxes list them.
const char *const kVoiceA[] = {
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "00h:おはようございます"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "01h:おつかれさまでした"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "02h:いってらっしゃい"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "03h:おかえりなさい"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "04h:ピンポンパンポン(音階：右上り)"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "05h:ピンポンパンポン(音階：右下り)"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "06h:ウー　・　・　・     (音階：右上り後右下り)"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "07h:ピンポンパンポン(音階：右上り後右下り)"),
};
// Holds the same eight messages as kVoiceA in another order; an entry's index is the value stored
// in the 4-bit field.
const char *const kVoiceB[] = {
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "00h:ピンポンパンポン(音階：右上り)"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "01h:ピンポンパンポン(音階：右下り)"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "02h:ウー　・　・　・     (音階：右上り後右下り)"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "03h:ピンポンパンポン(音階：右上り後右下り)"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "04h:おはようございます"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "05h:おつかれさまでした"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "06h:いってらっしゃい"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "07h:おかえりなさい"),
};
// Values 08h-0fh, added after the first list on a W30, so there the combo index runs over the
// whole 4-bit range 0-15.
const char *const kVoiceW30[] = {
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "08h:カウンターまでお戻りください"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "09h:不正持ち出しです。カウンターまでお戻りください"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "0ah:カード読取エラーです"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "0bh:ここから先は立ち入り禁止です"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "0ch:ピー"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "0dh:ピッピッピッピッ"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "0eh:ピロロロロ"),
    QT_TRANSLATE_NOOP("kx9::gate::GateDialogs", "0fh:ツートトツー"),
};

// QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup happens here at run time,
// under the same context.
QString voice(const char *text) { return QCoreApplication::translate("kx9::gate::GateDialogs", text); }

// A page whose controls stand one under another.
QWidget *page(QTabWidget *tabs, const QString &title)
{
    // Installs the QVBoxLayout that put() and the closing addStretch loops cast to, so every page
    // they are given must come from this function.
    QWidget *w = AddPage(tabs, title);
    new QVBoxLayout(w);
    return w;
}

// The static_cast holds only for pages made by page().
void put(QWidget *page, QWidget *control) { static_cast<QVBoxLayout *>(page->layout())->addWidget(control); }

// Every number box here passes the same fixed arguments to NumberBox and differs only in parent,
// name and upper bound.
IntEdit *numberBox(QWidget *parent, const QString &name, int max) { return NumberBox(parent, name, 10, 0, max, 60); }

// A titled number with the texts before and after it.
IntEdit *numberGroup(QWidget *page, const QString &name, const QString &title, int max, const QString &before,
                     const QString &after = {})
{
    // The box is what the page lays out, but the edit is returned, because BitControls must read
    // and write the edit itself. An empty before or after adds no label.
    auto *g = new QGroupBox(title, page);
    auto *row = new QHBoxLayout(g);
    if (!before.isEmpty())
        row->addWidget(new QLabel(before, g));
    IntEdit *e = numberBox(g, name, max);
    row->addWidget(e);
    if (!after.isEmpty())
        row->addWidget(new QLabel(after, g));
    row->addStretch();
    put(page, g);
    return e;
}

// Returns the combo, not its box, for the same reason as numberGroup; its object name lets the
// combo be found by name.
QComboBox *comboGroup(QWidget *page, const QString &name, const QString &title, const QStringList &items)
{
    auto *g = new QGroupBox(title, page);
    auto *row = new QHBoxLayout(g);
    auto *c = new QComboBox(g);
    c->setObjectName(name);
    c->addItems(items);
    row->addWidget(c);
    put(page, g);
    return c;
}

// Installs the dialog's top layout, with the body above the button row, so it is called once the
// body is complete.
void stack(QDialog *dlg, QWidget *body, QWidget *buttons)
{
    auto *v = new QVBoxLayout(dlg);
    v->addWidget(body);
    v->addWidget(buttons);
}

// An index past the end reads as 0; for example, byteAt on a one-byte array at index 1 gives 0.
uint8_t byteAt(const QByteArray &b, int i) { return i < b.size() ? uint8_t(b[i]) : 0; }

} // namespace

// OKBtn and CancelBtn come from InputDialogBase; only their texts, the window title and the object
// name are set here.
GateDialog::GateDialog(const char *name, const QString &caption, const QString &okText, const QString &cancelText,
                       QWidget *parent)
    : InputDialogBase(parent)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    OKBtn->setText(okText);
    CancelBtn->setText(cancelText);
}

// ------------------------------------------------------------------ operating mode

TGDousaModeDlg::TGDousaModeDlg(QWidget *parent)
    : GateDialog("TGDousaModeDlg", tr("ゲートの動作モード"), tr("設定(&S)"),
                 tr("キャンセル(&C)"), parent)
{
    // The six groups fill a two-column grid: group i goes to row i/2 and column i%2, so the groups
    // take rows 0-2.
    auto *body = new QWidget(this);
    auto *grid = new QGridLayout(body);
    const auto group = [body](const char *name, const QString &title, const QStringList &items) {
        return new RadioGroup(QLatin1String(name), title, items, 1, body, RadioGroup::Fill::ColumnsFirst);
    };
    RG_bit01 = group("RG_bit01", tr("入出センサー　モード"),
                     {tr("未使用"), tr("入"), tr("出"), tr("入・出")});
    RG_bit2 = group("RG_bit2", tr("入出センサー　通過方向"), direction());
    RG_bit3 = group("RG_bit3", tr("入出力センサー　エラー時レスポンス"), errorResponse());
    RG_bit4 = group("RG_bit4", tr("人センサー"), offOnChoice());
    RG_bit5 = group("RG_bit5", tr("EASモード"), easChoice());
    RG_bit6 = group("RG_bit6", tr("ランプテストモード"), lampTest());
    const QList<RadioGroup *> groups{RG_bit01, RG_bit2, RG_bit3, RG_bit4, RG_bit5, RG_bit6};
    for (int i = 0; i < groups.size(); ++i)
        grid->addWidget(groups[i], i / 2, i % 2);
    // RG_bit01 has four choices and covers bits 0-1 of word 0. The loop gives groups[b-1] bit b;
    // for example, RG_bit4, which is groups[3], gets bit 4. Bit 7 has no control and is kept as
    // read.
    bits_.add(RG_bit01, 0, 0, 2);
    for (int b = 2; b <= 6; ++b)
        bits_.add(groups[b - 1], 0, b, 1);
    stack(this, body, buttons());
}

// The byte becomes a one-word list, since all six fields lie in word 0.
void TGDousaModeDlg::ShowMode(uint8_t mode) { bits_.show({mode}); }

// take() starts from read, so bit 7 and the field of any group with nothing chosen keep read's
// bits; the low byte of word 0 is the result.
uint8_t TGDousaModeDlg::TakeMode(uint8_t read) const { return uint8_t(bits_.take({read}).value(0)); }

// ------------------------------------------------------------------ memory switches

QStringList VoiceListA(bool w30)
{
    // Without w30 the list has eight entries, so field values 8-15 have none and the combo shows
    // its placeholder instead.
    QStringList l;
    for (const char *t : kVoiceA)
        l << voice(t);
    if (w30)
        for (const char *t : kVoiceW30)
            l << voice(t);
    return l;
}

QStringList VoiceListB(bool w30)
{
    QStringList l;
    // Without w30 only the first four messages are listed, so field values 4-15 show the
    // placeholder.
    for (int i = 0; i < (w30 ? 8 : 4); ++i)
        l << voice(kVoiceB[i]);
    if (w30)
        for (const char *t : kVoiceW30)
            l << voice(t);
    return l;
}

TGEEPROMDlg::TGEEPROMDlg(bool w30, QWidget *parent)
    : GateDialog("TGEEPROMDlg", tr("ゲート用メモリースイッチの設定"), tr("設定(&S)"),
                 tr("キャンセル(&C)"), parent)
{
    // One page for each memory-switch word. The word numbers in the calls below are 1-based and
    // become 0-based page and table indices.
    PageControl1 = NewPageControl(this);
    const QString titles[kWords] = {tr("メモリースイッチ１"), tr("メモリースイッチ２"),
                                    tr("メモリースイッチ3"), tr("メモリースイッチ4"),
                                    tr("メモリースイッチ5"), tr("メモリースイッチ6"),
                                    tr("メモリースイッチ7")};
    QWidget *p[kWords];
    for (int i = 0; i < kWords; ++i)
        p[i] = page(PageControl1, titles[i]);

    // word is the memory switch number; `lo` counts from bit 0 of L, H bits are 8-15.
    auto radio = [&](int word, int lo, int width, const char *name, const QString &title, const QStringList &items) {
        // A call such as radio(1, 10, 3, ...) lays the group on page 1 and binds it to bits 10-12
        // of word index 0.
        auto *g = new RadioGroup(QLatin1String(name), title, items, items.size() > 2 ? 2 : 1, p[word - 1],
                                 RadioGroup::Fill::ColumnsFirst);
        put(p[word - 1], g);
        bits_.add(g, word - 1, lo, width);
    };
    auto number = [&](int word, int lo, const char *name, const QString &title, const QString &before,
                      const QString &after = {}) {
        // Each number is a 4-bit field whose box stops at 15, so any value the box allows fits its
        // field.
        bits_.add(numberGroup(p[word - 1], QLatin1String(name), title, 15, before, after), word - 1, lo, 4);
    };

    // The three sound/volume pairs tile bits 0-14 one after another, and bit 15 chooses between
    // the two sound kinds.
    radio(1, 0, 3, "EEP1_Lbit012", tr("入時のブザー音"), buzzerSounds());
    radio(1, 3, 2, "EEP1_Lbit34", tr("入時のブザー音量"), volumes());
    radio(1, 5, 3, "EEP1_Lbit567", tr("出時のブザー音"), buzzerSounds());
    radio(1, 8, 2, "EEP1_Hbit01", tr("出時のブザー音量"), volumes());
    radio(1, 10, 3, "EEP1_Hbit234", tr("エラー時のブザー音"), buzzerSounds());
    radio(1, 13, 2, "EEP1_Hbit56", tr("エラー時のブザー音量"), volumes());
    radio(1, 15, 1, "EEP1_Hbit7", tr("音の選択"), {tr("ブザー"), tr("音声")});

    // Word 2 covers all 16 bits: bit 0, bits 1-3, bits 4-7, bit 8, bit 9, bits 10-12 and bits
    // 13-15.
    radio(2, 0, 1, "EEP2_Lbit0", tr("ブザー＆ランプの連続"), {QStringLiteral("OFF"), QStringLiteral("ON")});
    radio(2, 1, 3, "EEP2_Lbit123", tr("ブザー＆ランプ時間のベースタイム"), kBaseTimes);
    number(2, 4, "EEP2_Lbit4567", tr("ブザー＆ランプ時間"), baseTimeTimes(), tr("（秒）"));
    radio(2, 8, 1, "EEP2_Hbit0", tr("立上時DIPSWの有効指定"),
          {tr("OFF ： DIPSW"), tr("ON ： EEPROM")});
    radio(2, 9, 1, "EEP2_Hbit1", tr("パネルLED使用の入出センサーテストモード"),
          {tr("OFF ： パネルLED"), tr("ON ： センサー入力")});
    radio(2, 10, 3, "EEP2_Hbit234", tr("入側のランプ"), lamps());
    radio(2, 13, 3, "EEP2_Hbit567", tr("出側のランプ"), lamps());

    // Bit 3 of word 3 has no control and is kept as read. The three combos are registered here
    // directly, because comboGroup has no lambda wrapper.
    radio(3, 0, 3, "EEP3_Lbit012", tr("エラー時のランプ"), lamps());
    EEP3_Lbit4567 = comboGroup(p[2], QStringLiteral("EEP3_Lbit4567"), tr("入側の音声"), VoiceListA(w30));
    EEP3_Hbit0123 = comboGroup(p[2], QStringLiteral("EEP3_Hbit0123"), tr("出側の音声"), VoiceListA(w30));
    EEP3_Hbit4567 = comboGroup(p[2], QStringLiteral("EEP3_Hbit4567"), tr("エラー時の音声"), VoiceListB(w30));
    bits_.add(EEP3_Lbit4567, 2, 4, 4);
    bits_.add(EEP3_Hbit0123, 2, 8, 4);
    bits_.add(EEP3_Hbit4567, 2, 12, 4);

    // A 4-bit field with two items: a read value of 0 or 1 selects a button, while any other value
    // leaves none chosen and, by BitControls' rule, goes back unchanged. Bit 4 has no control.
    radio(4, 0, 4, "EEP4_Lbit0123", tr("音声出力回数"),
          {tr("OFF ： 0 回"), tr("ON ： 出力回数 1 回")});
    radio(4, 5, 3, "EEP4_Lbit567", tr("入出時タグ読取有効時間のベースタイム"), kBaseTimes);
    number(4, 8, "EEP4_Hbit0123", tr("入出時タグ読取有効時間"), baseTimeTimes(), tr("（秒）"));
    radio(4, 12, 2, "EEP4_Hbit45", tr("入出判断時赤外センサーの動作間隔時間（タグ先読時のみ）"),
          {QStringLiteral("0.0 Sec"), QStringLiteral("0.5 Sec"), QStringLiteral("1.0 Sec"), QStringLiteral("2.0 Sec")});
    radio(4, 14, 1, "EEP4_Hbit6", tr("ブザー＆ランプ等の自動制御有無"),
          {tr("0 ： 有り"), tr("1 ： 無し")});
    radio(4, 15, 1, "EEP4_Hbit7", tr("入出センサーの使用モード"),
          {tr("0 ： 入出用"), tr("1 ： 通過用")});

    // Bits 0-3 and 4-7 are multipliers of fixed steps. Bit 8 has no control, and the base time
    // sits at bits 9-11 with its multiplier at 12-15.
    number(5, 0, "EEP5_Lbit0123", tr("入出赤外センサーセンシング時間"), tr("0.01 Sec　×"));
    number(5, 4, "EEP5_Lbit4567", tr("入出センサーON/OFF後の無効時間"), tr("0.1 Sec　×"));
    radio(5, 9, 3, "EEP5_Hbit123", tr("人検知センサーON/OFF間のベースタイム"), baseTimesWide());
    number(5, 12, "EEP5_Hbit4567", tr("人検知センサーON/OFF間の時間"), baseTimeTimes());

    // The high byte repeats the mode dialog's layout moved up by 8 bits: its bits 0-1 become bits
    // 8-9, and so on up to its bit 6 at bit 14.
    radio(6, 0, 1, "EEP6_Lbit0", tr("リレー出力連続"), {tr("0 ： OFF"), tr("1 ： ON")});
    radio(6, 1, 3, "EEP6_Lbit123", tr("リレー出力時間のベースタイム"), baseTimesWide());
    number(6, 4, "EEP6_Lbit4567", tr("リレー出力時間"), baseTimeTimes());
    radio(6, 8, 2, "EEP6_Hbit01", tr("入出判断モード"),
          {tr("0 ： OFF"), tr("1 ： 入"), tr("2 ： 出"), tr("3 ： 入出")});
    radio(6, 10, 1, "EEP6_Hbit2", tr("入出センサー　通過方向"), direction());
    radio(6, 11, 1, "EEP6_Hbit3", tr("入出力センサー　エラー時レスポンス"), errorResponse());
    radio(6, 12, 1, "EEP6_Hbit4", tr("人センサー"), offOnChoice());
    radio(6, 13, 1, "EEP6_Hbit5", tr("EASモード"), easChoice());
    radio(6, 14, 1, "EEP6_Hbit6", tr("ランプテストモード"), lampTest());

    // Memory switch 7 holds only the volume, in bits 0-3 of word index 6; the box accepts the
    // whole 0-15 range described by the two labels below it.
    IntEdit *volume = numberGroup(p[6], QStringLiteral("EdVolume"), tr("スピーカー音量"), 15, QString());
    put(p[6], new QLabel(tr("0～8：　0:OFF, 8:最大音量"), p[6]));
    put(p[6], new QLabel(tr("9～15：　未使用（設定時は、最大音量）"), p[6]));
    bits_.add(volume, 6, 0, 4);
    // The stretch goes last, after every control, so the controls keep to the top of their page.
    for (QWidget *w : p)
        static_cast<QVBoxLayout *>(w->layout())->addStretch();
    // Only the tab is hidden. Its control stays in the table, so show and take still handle word
    // index 6.
    PageControl1->setTabVisible(6, w30);
    stack(this, PageControl1, buttons());
}

void TGEEPROMDlg::ShowWords(const QList<uint16_t> &words) { bits_.show(words); }

QList<uint16_t> TGEEPROMDlg::TakeWords(const QList<uint16_t> &read) const
{
    // Zeros fill out a short read, so that every word has a base. mid() then cuts the result to
    // kWords, dropping any extra words read.
    QList<uint16_t> in = read;
    while (in.size() < kWords)
        in.append(0);
    return bits_.take(in.mid(0, kWords));
}

// ------------------------------------------------------------------ display and output state

TGDispOutStateDlg::TGDispOutStateDlg(bool w30, QWidget *parent)
    : GateDialog("TGDispOutStateDlg", tr("表示＆出力状態"), QStringLiteral("OK"),
                 tr("キャンセル"), parent),
      w30_(w30)
{
    // One page for each state byte. Each byte is widened to a 16-bit word so that BitControls can
    // edit it.
    PageControl1 = NewPageControl(this);
    QWidget *p1 = page(PageControl1, tr("ブザー／ＬＥＤ制御"));
    QWidget *p2 = page(PageControl1, tr("パネルＬＥＤ／リレー制御"));
    QWidget *p3 = page(PageControl1, tr("汎用I/O"));
    const QStringList offOn{QStringLiteral("OFF"), QStringLiteral("ON")};
    const QStringList zeroOne{QStringLiteral("0"), QStringLiteral("1")};
    // byte is 1-based, as in the object names, and becomes a 0-based word index; every group is
    // one bit wide.
    auto group = [&](QWidget *p, int byte, int bit, const QString &title, const QStringList &items) {
        auto *g = new RadioGroup(QStringLiteral("DOS%1_bit%2").arg(byte).arg(bit), title, items, 2, p,
                                 RadioGroup::Fill::ColumnsFirst);
        put(p, g);
        bits_.add(g, byte - 1, bit, 1);
        return g;
    };
    const QString byte1[] = {tr("入側のブザー／音声出力"), tr("出側のブザー／音声出力"),
                             tr("エラー時のブザー／音声出力"), tr("ランプLED　ゲート0点灯"),
                             tr("ランプLED　ゲート1点灯"), tr("ランプLED　ゲート2点灯"),
                             tr("ランプLED　ゲート3点灯"),
                             w30 ? tr("焦電センサー入力確認用ＬＥＤ") : tr("基板上のタグ読取確認用LED")};
    // Only the bit-7 group is kept as a member; its title depends on w30.
    for (int b = 0; b < 8; ++b) {
        RadioGroup *g = group(p1, 1, b, byte1[b], offOn);
        if (b == 7)
            DOS1_bit7 = g;
    }
    const QString byte2[] = {tr("入側LED"), tr("出側LED"), tr("エラー表示LED"),
                             tr("外部リレー出力"), tr("レディ表示用LED"),
                             tr("リレー出力１"), tr("リレー出力２"), tr("リレー出力３")};
    for (int b = 0; b < 8; ++b) {
        RadioGroup *g = group(p2, 2, b, byte2[b], offOn);
        // The W20 has none of these: they go back as read.
        if (b >= 4 && !w30)
            g->hide();
    }
    const QString generalIo[] = {tr("汎用ＩＯ１"), tr("汎用ＩＯ２"), tr("汎用ＩＯ３"), tr("汎用ＩＯ４")};
    // Byte 3 has controls only for bits 0-3; bits 4-7 come back from read.
    for (int b = 0; b < 4; ++b)
        group(p3, 3, b, generalIo[b], zeroOne);
    for (QWidget *w : {p1, p2, p3})
        static_cast<QVBoxLayout *>(w->layout())->addStretch();
    // The tab is hidden without w30, and TakeState then returns only two bytes.
    PageControl1->setTabVisible(2, w30);
    stack(this, PageControl1, buttons());
}

// Missing bytes show as 0; a two-byte state, for example, shows all four general I/O bits as 0.
void TGDispOutStateDlg::ShowState(const QByteArray &state)
{
    QList<uint16_t> w;
    for (int i = 0; i < 3; ++i)
        w << uint16_t(i < state.size() ? uint8_t(state[i]) : 0);
    bits_.show(w);
}

QByteArray TGDispOutStateDlg::TakeState(const QByteArray &read) const
{
    // The W30 has three state bytes, others two.
    const int n = w30_ ? 3 : 2;
    QList<uint16_t> in;
    for (int i = 0; i < 3; ++i)
        in << uint16_t(i < read.size() ? uint8_t(read[i]) : 0);
    // take() always returns all three words; those past n are dropped below.
    const QList<uint16_t> out = bits_.take(in);
    QByteArray bytes;
    // The low byte of each word becomes one output byte.
    for (int i = 0; i < n; ++i)
        bytes.append(char(out[i] & 0xFF));
    // A W20 has bits 4-7 of byte 2 only on its board: never from the (hidden) groups.
    if (!w30_)
        bytes[1] = char((uint8_t(bytes[1]) & 0x1F) | (byteAt(read, 1) & 0xE0));
    return bytes;
}

// ------------------------------------------------------------------ sensor states

TSensorStateDlg::TSensorStateDlg(bool w30, QWidget *parent)
    : GateDialog("TSensorStateDlg", tr("センサー状態表示"), QStringLiteral("OK"),
                 tr("キャンセル"), parent)
{
    // Every group is display only. Word 0 is the first byte of sw2, word 1 is io and word 2 is
    // person; the DIPSW byte is shown in a label, outside the table.
    PageControl1 = NewPageControl(this);
    const QStringList offOn{QStringLiteral("OFF"), QStringLiteral("ON")};
    auto show = [&](QWidget *p, const QString &name, const QString &title, int word, int bit) {
        auto *g = new RadioGroup(name, title, offOn, 2, p, RadioGroup::Fill::ColumnsFirst);
        g->setDisplayOnly();
        put(p, g);
        bits_.add(g, word, bit, 1);
        return g;
    };
    QWidget *sw = page(PageControl1, tr("解除SW"));
    show(sw, QStringLiteral("SW_bit0"), tr("解除SW"), 0, 0);
    QWidget *dip = page(PageControl1, QStringLiteral("DIPSW"));
    // The row is made without a parent and joins the page's vertical layout through addLayout
    // below.
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("DIPSW ："), dip));
    // Starts as 00 until ShowSensors writes the DIPSW byte.
    ST_DIPSW = new QLabel(QStringLiteral("00"), dip);
    ST_DIPSW->setObjectName(QStringLiteral("ST_DIPSW"));
    row->addWidget(ST_DIPSW);
    row->addStretch();
    static_cast<QVBoxLayout *>(dip->layout())->addLayout(row);
    QWidget *io = page(PageControl1, tr("入出センサー"));
    // Bits 2-5 are hidden without w30, but they are still shown from io.
    for (int b = 0; b < 6; ++b) {
        RadioGroup *g = show(io, QStringLiteral("IO_bit%1").arg(b), tr("入出センサー%1").arg(b), 1, b);
        if (b >= 2 && !w30)
            g->hide();
    }
    QWidget *person = page(PageControl1, tr("人検知センサー"));
    show(person, QStringLiteral("Person_bit0"), tr("人検知センサー"), 2, 0);
    for (QWidget *w : {sw, dip, io, person})
        static_cast<QVBoxLayout *>(w->layout())->addStretch();
    // The dialog only reports, so it keeps the OK button alone.
    CancelBtn->hide();
    stack(this, PageControl1, buttons());
}

// Byte 0 of sw2 feeds the switch bit, and byte 1 becomes two hex digits in the DIPSW label; a
// missing byte counts as 0.
void TSensorStateDlg::ShowSensors(const QByteArray &sw2, uint8_t io, uint8_t person)
{
    bits_.show({uint16_t(byteAt(sw2, 0)), uint16_t(io), uint16_t(person)});
    ST_DIPSW->setText(Hex2(byteAt(sw2, 1)));
}

// ------------------------------------------------------------------ raw EEPROM

TEEPROM_RWDlg::TEEPROM_RWDlg(bool write, QWidget *parent)
    : GateDialog(write ? "TEEPROM_WriteDlg" : "TEEPROM_ReadDlg",
                 write ? QStringLiteral("EEPROM_WRITE") : QStringLiteral("EEPROM_READ"), QStringLiteral("OK"),
                 tr("キャンセル"), parent)
{
    // Both number boxes stop at 14. With autoDefault off, the action button never becomes the
    // dialog's default button, so Enter does not run it.
    auto *grid = new QGridLayout(this);
    IntEd1 = numberBox(this, QStringLiteral("IntEd1"), 14);
    IntEd2 = numberBox(this, QStringLiteral("IntEd2"), 14);
    EdString = new QLineEdit(this);
    EdString->setObjectName(QStringLiteral("EdString"));
    actionButton = new QPushButton(write ? tr("書込み") : tr("読込み"), this);
    actionButton->setObjectName(write ? QStringLiteral("Bt_EEPROM_Write") : QStringLiteral("Bt_EEPROM_Read"));
    actionButton->setAutoDefault(false);
    grid->addWidget(new QLabel(QStringLiteral("StartBlockNo"), this), 0, 0);
    grid->addWidget(IntEd1, 0, 1);
    grid->addWidget(new QLabel(write ? tr("書込ワード数") : tr("読込ワード数"), this), 1, 0);
    grid->addWidget(IntEd2, 1, 1);
    grid->addWidget(new QLabel(write ? tr("Hexデータ (MAX ： FFFF)") : tr("データ"), this), 2, 0);
    grid->addWidget(EdString, 2, 1, 1, 2);
    grid->addWidget(actionButton, 1, 2);
    grid->addWidget(buttons(), 3, 0, 1, 3);
}

// The click is wired here and not in the base, because only the subclass holds the callback.
TEEPROM_ReadDlg::TEEPROM_ReadDlg(Reader read, QWidget *parent) : TEEPROM_RWDlg(false, parent), read_(std::move(read))
{
    connect(actionButton, &QPushButton::clicked, this, &TEEPROM_ReadDlg::Bt_EEPROM_ReadClick);
}

// IntEd1 gives the start block and IntEd2 the word count. If there is no reader, or it returns
// false, the data field keeps its old text.
void TEEPROM_ReadDlg::Bt_EEPROM_ReadClick()
{
    QByteArray bytes;
    if (!read_ || !read_(uint8_t(IntEd1->value()), uint8_t(IntEd2->value()), bytes))
        return;
    EdString->setText(FormatHexBytes(bytes));
}

TEEPROM_WriteDlg::TEEPROM_WriteDlg(Writer write, QWidget *parent)
    : TEEPROM_RWDlg(true, parent), write_(std::move(write))
{
    connect(actionButton, &QPushButton::clicked, this, &TEEPROM_WriteDlg::Bt_EEPROM_WriteClick);
}

// Takes the whole trimmed text as one hex number and keeps its low 16 bits, then repeats that word
// count times, low byte first. For example, "1A2B" with count 2 gives 2B 1A 2B 1A, and "12345"
// gives the word 2345h. Text that does not parse gives zero words, and a count of 0 gives an empty
// array.
QByteArray TEEPROM_WriteDlg::WriteBytes(const QString &text, int count)
{
    bool ok = false;
    const qulonglong v = text.trimmed().toULongLong(&ok, 16);
    const uint16_t word = ok ? uint16_t(v & 0xFFFF) : 0;
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char(word & 0xFF)).append(char(word >> 8));
    return out;
}

// Without a writer the click does nothing; the writer's result is not used.
void TEEPROM_WriteDlg::Bt_EEPROM_WriteClick()
{
    const int count = IntEd2->value();
    if (write_)
        write_(uint8_t(IntEd1->value()), uint8_t(count), WriteBytes(EdString->text(), count));
}

// ------------------------------------------------------------------ melody and lamps

TGBuzLedDlg::TGBuzLedDlg(QWidget *parent)
    : GateDialog("TGBuzLedDlg", tr("メロディ＆LEDランプ制御"), QStringLiteral("OK"),
                 tr("キャンセル"), parent)
{
    auto *v = new QVBoxLayout(this);
    auto *mode = new QGroupBox(tr("制御モード"), this);
    mode->setObjectName(QStringLiteral("GBCtrlMode"));
    auto *mv = new QGridLayout(mode);
    mv->addWidget(new QLabel(tr("ブザー／メロディ制御モード"), mode), 0, 0);
    CB_CmdMode = new QComboBox(mode);
    CB_CmdMode->setObjectName(QStringLiteral("CB_CmdMode"));
    CB_CmdMode->addItems({tr("制御しない"), tr("ブザー使用"), tr("メロディ使用")});
    // The defaults are the third buzzer mode, the first lamp mode and a time of 150 steps of 10
    // ms.
    CB_CmdMode->setCurrentIndex(2);
    mv->addWidget(CB_CmdMode, 0, 1);
    CBOnryou = new QCheckBox(tr("音量制御を行う（W30のみ有効）"), mode);
    CBOnryou->setObjectName(QStringLiteral("CBOnryou"));
    mv->addWidget(CBOnryou, 1, 0, 1, 2);
    CBUseTime = new QCheckBox(tr("鳴動時間、ランプ点灯時間のパラメータ有効"), mode);
    CBUseTime->setObjectName(QStringLiteral("CBUseTime"));
    mv->addWidget(CBUseTime, 2, 0, 1, 2);
    v->addWidget(mode);

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(tr("音の選択"), this), 0, 0);
    EdOto = numberBox(this, QStringLiteral("EdOto"), 255);
    g->addWidget(EdOto, 0, 1);
    g->addWidget(new QLabel(tr("音量の選択"), this), 1, 0);
    EdOnryou = numberBox(this, QStringLiteral("EdOnryou"), 255);
    g->addWidget(EdOnryou, 1, 1);
    g->addWidget(new QLabel(tr("［W30でのみ有効、０で音量OFF］"), this), 1, 2);
    g->addWidget(new QLabel(tr("ランプ制御モード"), this), 2, 0);
    CBLanpMode = new QComboBox(this);
    CBLanpMode->setObjectName(QStringLiteral("CBLanpMode"));
    CBLanpMode->addItems({tr("制御しない"), tr("点滅"), tr("点灯"),
                          tr("点灯フラッシング")});
    CBLanpMode->setCurrentIndex(0);
    g->addWidget(CBLanpMode, 2, 1);
    g->addWidget(new QLabel(tr("制御時間"), this), 3, 0);
    EdTime = numberBox(this, QStringLiteral("EdTime"), 65535);
    EdTime->setValue(150);
    g->addWidget(EdTime, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("× 10ms"), this), 3, 2);
    v->addLayout(g);
    v->addWidget(buttons());
}

// Builds seven bytes: 2Ah, mode, sound, volume, lamp mode, then the time low byte first. Mode bits
// 0-1 hold the combo index, bit 2 the volume check box and bit 3 the time check box; index 2 with
// both boxes checked gives 0Eh. A time of 150 gives 96h 00h. qMax turns an index of -1 into 0.
QByteArray TGBuzLedDlg::TakeCommand() const
{
    const int cmdMode = qMax(CB_CmdMode->currentIndex(), 0) & 0x03;
    const uint8_t mode = uint8_t(cmdMode | (CBOnryou->isChecked() ? 0x04 : 0) | (CBUseTime->isChecked() ? 0x08 : 0));
    const int time = EdTime->value();
    QByteArray d;
    d.append(char(0x2A)).append(char(mode)).append(char(EdOto->value())).append(char(EdOnryou->value()));
    d.append(char(qMax(CBLanpMode->currentIndex(), 0))).append(char(time & 0xFF)).append(char((time >> 8) & 0xFF));
    return d;
}

} // namespace kx9::gate
