#pragma once
// The runner's own log control.
#include "link/log_target.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace kx9 {

// A multi-line log control (the runner's Memo1).
class LogMemo : public QPlainTextEdit, public LogTarget {
    Q_OBJECT
public:
    explicit LogMemo(QWidget *parent = nullptr);
    int lineCount() const override;
    void clearLog() override;
    void appendLine(const QString &line) override;
    QStringList lines() const;

private:
    bool empty_ = true;
};

} // namespace kx9
