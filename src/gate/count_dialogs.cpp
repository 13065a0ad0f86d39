/*
 * Builds the gate counting dialogs from the "Model" chosen by each dialog's constructor: W20 or
 * W30. GateCountDialog keeps one current record in values_. PollTick (driven by timer_ in manual
 * mode) and ShowReport both pass that record through setValues, which fills the value labels and
 * adds one chart point from the same CountFields list. "保存" appends values_ to the log.
 * TMCountValue edits the counters on the page that matches the model. TMCountSetDlg maps radio
 * groups, combos and a number box onto three memory switch words through bits_.
 */
#include "gate/count_dialogs.h"

#include "link/event_wait.h"
#include "ui/dialog_parts.h"
#include "ui/int_edit.h"

#include <QChart>
#include <QComboBox>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPen>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

namespace kx9::gate {

namespace {

// Enough for hours of polling at 1 s; older points scroll out.
constexpr int kMaxChartPoints = 3600;

// A labelled display starting at "0", found later by its objectName; the sunken, right-aligned
// panel is at least 80 px wide.
QLabel *valueField(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(80);
    return l;
}

} // namespace

// ------------------------------------------------------------------ count dialogs

GateCountDialog::GateCountDialog(Model model, const char *name, const QString &caption, const QString &logPath,
                                 Poller poll, QWidget *parent)
    : GateDialog(name, caption, tr("保存(&S)"), tr("キャンセル(&C)"), parent),
      model_(model), log_(model, logPath), poll_(std::move(poll))
{
    // "保存(&S)" appends a line and leaves the dialog open.
    OKBtn->disconnect(this);
    connect(OKBtn, &QPushButton::clicked, this, &GateCountDialog::OKBtnClick);
    // Not the default button, so Enter in the interval box does not append a log line.
    OKBtn->setDefault(false);
    OKBtn->setAutoDefault(false);

    auto *v = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    // W20 gets two groups and any other model six; each group goes into a grid two to a row, e.g.
    // s = 3 lands at row 1, column 1.
    const QStringList titles = model == Model::W20
        ? QStringList{tr("ゲート１"), tr("ゲート２")}
        : QStringList{tr("通路１（入）"), tr("通路１（出）"), tr("通路２（入）"),
                      tr("通路２（出）"), tr("通路３（入）"), tr("通路３（出）")};
    QList<QLabel *> people, alarms;
    for (int s = 0; s < titles.size(); ++s) {
        auto *g = new QGroupBox(titles[s], this);
        auto *gl = new QGridLayout(g);
        people << valueField(g, QStringLiteral("EdPeople%1").arg(s + 1));
        alarms << valueField(g, QStringLiteral("EdAlarm%1").arg(s + 1));
        gl->addWidget(new QLabel(tr("人数"), g), 0, 0);
        gl->addWidget(people.last(), 0, 1);
        gl->addWidget(new QLabel(tr("人"), g), 0, 2);
        gl->addWidget(new QLabel(tr("アラーム"), g), 1, 0);
        gl->addWidget(alarms.last(), 1, 1);
        gl->addWidget(new QLabel(tr("回"), g), 1, 2);
        grid->addWidget(g, s / 2, s % 2);
    }
    // Log order: per record people A, alarms A, people B, alarms B.
    for (int r = 0; r < RecordCount(model); ++r)
        fields_ << people[2 * r] << alarms[2 * r] << people[2 * r + 1] << alarms[2 * r + 1];
    v->addLayout(grid);

    auto *row = new QHBoxLayout;
    auto *timing = new QGroupBox(tr("マニュアル時のデータ読み込みタイミング"), this);
    auto *tl = new QHBoxLayout(timing);
    IntEdit1 = NumberBox(timing, QStringLiteral("IntEdit1"), 10, 0, 3600, 60);
    // Starts at 1 second; with "マニュアル" chosen below, the applyTimer call at the end of the
    // constructor polls every 1000 ms from the moment the dialog is built.
    IntEdit1->setValue(1);
    tl->addWidget(IntEdit1);
    tl->addWidget(new QLabel(tr("秒"), timing));
    tl->addStretch();
    row->addWidget(timing);
    // Item 0 is manual and item 1 is auto; manualMode treats only index 1 as auto.
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), tr("カウントモード"),
                                 {tr("マニュアル"), tr("オート")}, 2, this,
                                 RadioGroup::Fill::ColumnsFirst);
    RadioGroup1->setItemIndex(0);
    row->addWidget(RadioGroup1);
    v->addLayout(row);

    // The counts over the time the dialog is open: a line per sensor for the
    // people and (dashed) for the alarms.
    chart_ = new QChart;
    chart_->setObjectName(QStringLiteral("CountChart"));
    chart_->legend()->setAlignment(Qt::AlignRight);
    chart_->setMargins(QMargins(2, 2, 2, 2));
    axisX_ = new QValueAxis(chart_);
    axisX_->setTitleText(tr("経過時間（秒）"));
    axisX_->setLabelFormat(QStringLiteral("%d"));
    // Start with a 60 s by 10 count window; addChartPoint widens both ranges as data arrives.
    axisX_->setRange(0, 60);
    axisY_ = new QValueAxis(chart_);
    axisY_->setLabelFormat(QStringLiteral("%d"));
    axisY_->setRange(0, 10);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    // The legend speaks the language in use; the log file keeps its own header.
    const QStringList names = CountColumnTitles(model);
    // One series per column title; series i is drawn from CountFields(...)[i], so the odd, dashed
    // entries are the alarm counts between the people counts.
    for (int i = 0; i < names.size(); ++i) {
        auto *s = new QLineSeries(chart_);
        s->setName(names[i]);
        chart_->addSeries(s);
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
        if (i % 2 == 1) {
            QPen pen = s->pen();
            pen.setStyle(Qt::DashLine);
            s->setPen(pen);
        }
        series_ << s;
    }
    chartView_ = new QChartView(chart_, this);
    chartView_->setObjectName(QStringLiteral("ChCounts"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(420, 200);
    v->addWidget(chartView_, 1);
    v->addWidget(buttons());
    // Chart times are seconds since construction, not since the first poll.
    since_.start();

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    // All three signals re-run applyTimer, so a new interval or mode takes effect while the
    // operator types, not only on leaving the field.
    connect(timer_, &QTimer::timeout, this, &GateCountDialog::PollTick);
    connect(IntEdit1, &QLineEdit::textChanged, this, &GateCountDialog::applyTimer);
    connect(IntEdit1, &QLineEdit::editingFinished, this, &GateCountDialog::applyTimer);
    connect(RadioGroup1, &RadioGroup::itemChosen, this, &GateCountDialog::applyTimer);
    applyTimer();
}

bool GateCountDialog::manualMode() const { return RadioGroup1->itemIndex() != 1; }

void GateCountDialog::applyTimer()
{
    // Seconds × 1000; 0 seconds never fires (a Qt timer of 0 would fire on every pass of the loop).
    const int seconds = IntEdit1->value();
    // Auto mode or an interval of 0 stops polling altogether.
    if (!manualMode() || seconds <= 0) {
        timer_->stop();
        return;
    }
    // Restarting only on a changed interval or a stopped timer keeps repeated signals with the
    // same value from resetting the countdown; e.g. 5 becomes 5000 ms once.
    if (timer_->interval() != seconds * 1000 || !timer_->isActive())
        timer_->start(seconds * 1000);
}

bool GateCountDialog::CreateLogIfMissing()
{
    // True when the log exists or could be created; otherwise the log's own message is shown and
    // false returned.
    QString error;
    if (log_.ensureExists(&error))
        return true;
    QMessageBox::warning(this, tr("エラー"), error);
    return false;
}

void GateCountDialog::PollTick()
{
    // The wait inside a poll runs the event loop, so the next tick can come
    // while it waits: at most one poll is outstanding. Nor does a poll go out
    // inside anyone else's wait, where its reply would end that wait.
    if (!manualMode() || busy_ || !poll_ || ActiveWaits() != 0)
        return;
    // Sets busy_ for the length of the poll and clears it however the function is left, including
    // when poll_ throws.
    struct Busy {
        bool &flag;
        explicit Busy(bool &f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(busy_);
    // The poller works on a copy, and only a true result reaches setValues, so a failed poll
    // changes neither the fields nor the chart.
    CountValues v = values_;
    if (poll_(v))
        setValues(v);
}

bool GateCountDialog::ShowReport(int count, const QByteArray &bytes)
{
    // A W20 report needs at least 12 bytes and any other at least 24; a shorter one is refused
    // with nothing changed.
    const int needed = model_ == Model::W20 ? 12 : 24;
    if (count < needed)
        return false;
    CountValues v = values_;
    // Never past what arrived: only whole records are taken.
    if (DecodeCountRecords(bytes.left(qMax(count - 1, 0)), RecordCount(model_), v) == 0)
        return false;
    setValues(v);
    return true;
}

void GateCountDialog::setValues(const CountValues &v)
{
    // fields_ was filled in the same order as CountFields: people A, alarms A, people B, alarms B
    // per record. So index i of one list matches index i of the other.
    values_ = v;
    const QList<qint64> f = CountFields(model_, v);
    for (int i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(QString::number(f[i]));
    addChartPoint();
}

void GateCountDialog::addChartPoint()
{
    // Milliseconds as fractional seconds, e.g. 2500 ms plots at 2.5.
    const double t = since_.elapsed() / 1000.0;
    const QList<qint64> f = CountFields(model_, values_);
    for (int i = 0; i < series_.size(); ++i) {
        QLineSeries *s = series_[i];
        // Each series keeps at most kMaxChartPoints; the oldest point goes first.
        if (s->count() >= kMaxChartPoints)
            s->remove(0);
        s->append(t, double(f[i]));
        // maxY_ only grows, so points scrolled out do not shrink the y range.
        maxY_ = qMax(maxY_, double(f[i]));
    }
    // The window starts at the oldest point kept and is at least 60 s wide: first point at 1 s and
    // now 30 s gives 1..61; at 90 s it gives 1..90.
    const double x0 = series_.isEmpty() || series_[0]->count() == 0 ? 0 : series_[0]->at(0).x();
    axisX_->setRange(x0, qMax(x0 + 60, t));
    // The top is 10, or 10% above the highest count seen: a maximum of 200 gives 220.
    axisY_->setRange(0, qMax(10.0, maxY_ * 1.1));
}

void GateCountDialog::OKBtnClick()
{
    // Stamps the current record with the current time; on failure the warning shows and the dialog
    // stays open, as it does on success.
    QString error;
    if (!log_.append(values_, QDateTime::currentDateTime(), &error))
        QMessageBox::warning(this, tr("エラー"), error);
}

TGateCountDlg::TGateCountDlg(const QString &logPath, Poller poll, QWidget *parent)
    : GateCountDialog(Model::W20, "TGateCountDlg", tr("人数カウントダイアログ"), logPath, std::move(poll),
                      parent)
{
}

TGateCount2Dlg::TGateCount2Dlg(const QString &logPath, Poller poll, QWidget *parent)
    : GateCountDialog(Model::W30, "TGateCount2Dlg", tr("人数カウントダイアログ２"), logPath,
                      std::move(poll), parent)
{
}

// ------------------------------------------------------------------ counter values

TMCountValue::TMCountValue(Model model, QWidget *parent)
    : GateDialog("TMCountValue", tr("人数カウントデータ"), tr("設定"), QStringLiteral("Close"),
                 parent),
      model_(model)
{
    // Both model pages are always built; only the one for model_ is shown, and ShowValues and
    // TakeValues use only that one.
    PageControl1 = NewPageControl(this);
    auto alarmBox = [](QWidget *p, const QString &name) { return NumberBox(p, name, 10, 0, 65535); };
    // The people counts are unsigned 32-bit counters, shown right-aligned.
    auto peopleBox = [](QWidget *p, const QString &name) {
        IntEdit *e = NumberBox(p, name, 10, 0, IntEdit::kUnsignedMax);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    // Sensors 1-6 by number.
    auto peopleTitle = [](int sensor) { return tr("赤外線センサー%1の人数カウント値").arg(CaptionDigit(sensor)); };
    auto alarmTitle = [](int sensor) { return tr("赤外線センサー%1のアラームカウント値").arg(CaptionDigit(sensor)); };
    QWidget *w20 = AddPage(PageControl1, QStringLiteral("W20"));
    {
        auto *g = new QGridLayout(w20);
        // Two people fields on rows 0-1, two alarm fields on rows 2-3, and row 4 stretches to push
        // them up.
        const char *people[] = {"S1Mcount", "S2Mcount"};
        const char *alarms[] = {"S1Acount", "S2Acount"};
        for (int s = 0; s < 2; ++s) {
            w20People_ << peopleBox(w20, QLatin1String(people[s]));
            g->addWidget(new QLabel(peopleTitle(s + 1), w20), s, 0);
            g->addWidget(w20People_.last(), s, 1);
        }
        for (int s = 0; s < 2; ++s) {
            w20Alarms_ << alarmBox(w20, QLatin1String(alarms[s]));
            g->addWidget(new QLabel(alarmTitle(s + 1), w20), 2 + s, 0);
            g->addWidget(w20Alarms_.last(), 2 + s, 1);
        }
        g->setRowStretch(4, 1);
    }
    QWidget *w30 = AddPage(PageControl1, QStringLiteral("W30"));
    {
        auto *g = new QGridLayout(w30);
        // n counts 1..12 across the three sensor pairs, naming EdCount1..12 and giving rows 0..11;
        // e.g. r = 1, i = 2 gives n = 7 with alarmTitle(3). people_ and alarms_ each end with six
        // fields in sensor order.
        int n = 1;
        for (int r = 0; r < 3; ++r) {
            const QString labels[] = {
                peopleTitle(2 * r + 1),
                peopleTitle(2 * r + 2),
                alarmTitle(2 * r + 1),
                alarmTitle(2 * r + 2),
            };
            for (int i = 0; i < 4; ++i, ++n) {
                const QString name = QStringLiteral("EdCount%1").arg(n);
                QWidget *field;
                if (i < 2) {
                    people_ << peopleBox(w30, name);
                    field = people_.last();
                } else {
                    alarms_ << alarmBox(w30, name);
                    field = alarms_.last();
                }
                g->addWidget(new QLabel(labels[i], w30), n - 1, 0);
                g->addWidget(field, n - 1, 1);
            }
        }
        g->setRowStretch(12, 1);
    }
    PageControl1->setTabVisible(0, model == Model::W20);
    PageControl1->setTabVisible(1, model == Model::W30);
    PageControl1->setCurrentIndex(model == Model::W20 ? 0 : 1);
    auto *v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addWidget(buttons());
}

void TMCountValue::ShowValues(const CountValues &v)
{
    // Uses the field lists of the model shown: two sensors for W20, six for W30.
    const auto &people = model_ == Model::W20 ? w20People_ : people_;
    const auto &alarms = model_ == Model::W20 ? w20Alarms_ : alarms_;
    for (int s = 0; s < people.size(); ++s) {
        people[s]->setValue(v.people[s]);
        alarms[s]->setValue(v.alarms[s]);
    }
}

CountValues TMCountValue::TakeValues() const
{
    CountValues v;
    const auto &people = model_ == Model::W20 ? w20People_ : people_;
    const auto &alarms = model_ == Model::W20 ? w20Alarms_ : alarms_;
    // Sensors past the list size keep CountValues' defaults; each field's value is cast to the
    // counter's width, 32 bits for people, 16 for alarms.
    for (int s = 0; s < people.size(); ++s) {
        v.people[s] = uint32_t(people[s]->value());
        v.alarms[s] = uint16_t(alarms[s]->value());
    }
    return v;
}

// ------------------------------------------------------------------ counting mode

TMCountSetDlg::TMCountSetDlg(bool w30, QWidget *parent)
    : GateDialog("TMCountSetDlg", tr("人数カウント動作モードの設定"), tr("ＯＫ"),
                 tr("キャンセル"), parent)
{
    PageControl1 = NewPageControl(this);
    // One page per memory switch word; the third is hidden below unless `w30` is set.
    QWidget *p[3] = {AddPage(PageControl1, tr("メモリースイッチ１")),
                     AddPage(PageControl1, tr("メモリースイッチ２")),
                     AddPage(PageControl1, tr("メモリースイッチ3"))};
    for (QWidget *w : p)
        new QVBoxLayout(w);
    const QStringList offOn{tr("無効"), tr("有効")};
    // `word` counts from 1 here but from 0 in bits_; each radio group covers one bit, and its item
    // index is that bit.
    auto radio = [&](int word, int bit, const QString &name, const QString &title, const QStringList &items) {
        auto *g = new RadioGroup(name, title, items, 2, p[word - 1], RadioGroup::Fill::ColumnsFirst);
        p[word - 1]->layout()->addWidget(g);
        bits_.add(g, word - 1, bit, 1);
    };
    radio(1, 0, "EEP11_Lb0", tr("赤外線センサー１の人数カウント機能"), offOn);
    radio(1, 1, "EEP11_Lb1", tr("赤外線センサー２の人数カウント機能"), offOn);
    radio(1, 4, "EEP11_Lb4", tr("赤外線センサー１のアラームカウント機能"), offOn);
    radio(1, 5, "EEP11_Lb5", tr("赤外線センサー２のアラームカウント機能"), offOn);
    radio(1, 8, "EEP11_Hb0", tr("赤外線センサー遮光回数の1/2カウント機能"), offOn);

    auto combo = [&](const char *name, const QString &title, const QStringList &items) {
        auto *g = new QGroupBox(title, p[1]);
        auto *l = new QHBoxLayout(g);
        auto *c = new QComboBox(g);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        l->addWidget(c);
        p[1]->layout()->addWidget(g);
        return c;
    };
    // Second word: bits 0-3 hold the auto-send mode index, bits 4-5 hold the base-time unit, and
    // bits 8-15 below hold the interval count.
    bits_.add(combo("EEP12_Lb03", tr("カウンタ値の自動送信モード"),
                    {tr("自動送信しない"), tr("センサー遮光毎に上位へ送信"),
                     tr("インターバル毎に上位へ送信"), tr("インターバル毎に上位へ送信＆クリア")}),
              1, 0, 4);
    bits_.add(combo("CBInterVal", tr("カウント値のインターバル送信時、ベース時間"),
                    {tr("分"), tr("時間")}),
              1, 4, 2);
    {
        auto *g = new QGroupBox(tr("カウント値のインターバル送信時、カウント時間(DEC)"), p[1]);
        auto *l = new QHBoxLayout(g);
        IntEdit *e = NumberBox(g, QStringLiteral("EEP12_Hb"), 10, 0, 255, 60);
        l->addWidget(e);
        l->addWidget(new QLabel(tr("（1～255、0：未使用）"), g));
        l->addStretch();
        p[1]->layout()->addWidget(g);
        bits_.add(e, 1, 8, 8);
    }
    // Bits 0-7 in fours per sensor pair (3-4, then 5-6): people counting of
    // both, then alarm counting of both.
    auto sensorTitle = [](int bit) {
        // e.g. bit 5 gives sensor 3 + 2 + 1 = 6 with (5/2)%2 = 0, people; bit 6 gives sensor 5
        // with (6/2)%2 = 1, alarm.
        const QString sensor = CaptionDigit(3 + 2 * (bit / 4) + bit % 2);
        return (bit / 2) % 2 ? tr("赤外線センサー%1のアラームカウント機能").arg(sensor)
                             : tr("赤外線センサー%1の人数カウント機能").arg(sensor);
    };
    for (int b = 0; b < 8; ++b)
        radio(3, b, QStringLiteral("RG_MW3_%1").arg(b), sensorTitle(b), offOn);
    radio(3, 8, "RG_MW3_8", tr("タグ検出モード（有効なモード）"),
          {tr("タグ有りの時"), tr("タグなしの時")});
    radio(3, 9, "RG_MW3_9", tr("ブザー音の出力選択"), {tr("スピーカー"), tr("ブザー")});
    radio(3, 10, "RG_MW3_10", tr("W20互換モード"), {tr("有効"), tr("無効")});
    // The cast holds because each page was given a QVBoxLayout above; the stretch comes last so
    // the groups stay at the top.
    for (QWidget *w : p)
        static_cast<QVBoxLayout *>(w->layout())->addStretch();
    PageControl1->setTabVisible(2, w30);
    auto *v = new QVBoxLayout(this);
    v->addWidget(PageControl1);
    v->addWidget(buttons());
}

void TMCountSetDlg::ShowWords(const QList<uint16_t> &words) { bits_.show(words); }

QList<uint16_t> TMCountSetDlg::TakeWords(const QList<uint16_t> &read) const
{
    // Pads the read words with zeros and cuts them to three, so bits_ always gets exactly three;
    // e.g. one word read gives [w, 0, 0].
    QList<uint16_t> in = read;
    while (in.size() < 3)
        in.append(0);
    return bits_.take(in.mid(0, 3));
}

} // namespace kx9::gate
