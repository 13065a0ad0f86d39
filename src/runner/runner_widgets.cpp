/*
 * A read-only, unwrapped log control whose empty_ flag separates a truly empty log from the single
 * empty block a QPlainTextEdit always holds, so the line count and the line list report nothing
 * until the first append.
 */
#include "runner/runner_widgets.h"

#include <QTextBlock>

namespace kx9 {

LogMemo::LogMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // 0 sets no block limit, so the log is never trimmed.
    setMaximumBlockCount(0);
}

int LogMemo::lineCount() const { return empty_ ? 0 : blockCount(); }

void LogMemo::clearLog()
{
    clear();
    empty_ = true;
}

void LogMemo::appendLine(const QString &line)
{
    // A new control holds one empty block: the first line takes it.
    if (empty_) {
        setPlainText(line);
        empty_ = false;
    } else {
        appendPlainText(line);
    }
}

QStringList LogMemo::lines() const
{
    QStringList out;
    if (empty_)
        return out;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

} // namespace kx9
