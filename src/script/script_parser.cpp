/*
 * Turns script text into a list of typed steps, one line at a time. SplitScriptLine breaks a line
 * into words, honouring double quotes and dropping anything after an unquoted '#'. ParseScript
 * then reads the first word as the command, checks the number and form of its arguments, and fills
 * a ScriptStep's kind, name, arg, ms, fields and doubleClick. The first bad line stops parsing:
 * `error` gets its 1-based line number and a message, and no program is returned. Skip,
 * skip-if-log and end-check are accepted only while a check is open, which is worked out from the
 * steps already parsed.
 */
#include "script/script_parser.h"
#include "script/dialog_answerer.h"

namespace kx9 {

// Words are split on whitespace, and a quoted part joins the word it touches, so `a"b c"d` gives
// the one word `ab cd`. A lone `""` gives an empty word because the quote sets inWord. Nullopt
// means a quote was left open.
std::optional<QStringList> SplitScriptLine(const QString &line)
{
    QStringList words;
    QString word;
    bool inWord = false, quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < line.size() && (line[i + 1] == u'"' || line[i + 1] == u'\\')) {
                word += line[++i];
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
            continue;
        }
        // '#' starts a comment only outside quotes, even in the middle of a word: `a#b` yields
        // just `a`.
        if (c == u'#')
            break;
        if (c == u'"') {
            quoted = true;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        words << word;
    return words;
}

namespace {

// Only a non-negative integer is accepted, so "-5" and "1s" fail. On failure *ms keeps the default
// the caller put there.
bool toMs(const QString &text, int *ms)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 0)
        return false;
    *ms = v;
    return true;
}

// KEY=VALUE words into the step's fields; false with the reason for a word without '='.
bool takeFields(const QStringList &words, const QString &key, ScriptStep *step, QString *bad)
{
    for (const QString &f : words) {
        const int eq = f.indexOf(u'=');
        // A result of eq <= 0 rejects both a word without '=' and one that starts with it (an
        // empty key). "A=" gives key A with an empty value, and "A=b=c" gives key A with value
        // "b=c".
        if (eq <= 0) {
            *bad = QStringLiteral("expected %1=VALUE, got \"%2\"").arg(key, f);
            return false;
        }
        step->fields.append({f.left(eq), f.mid(eq + 1)});
    }
    return true;
}

} // namespace

std::optional<ScriptProgram> ParseScript(const QString &text, ScriptParseError *error)
{
    ScriptProgram program;
    // Splitting on '\n' and then chopping one '\r' from each line accepts both LF and CRLF text.
    const QStringList lines = text.split(u'\n');
    auto fail = [&](int line, const QString &message) {
        // `error` may be null; the caller then only sees the nullopt.
        if (error)
            *error = {line, message};
        return std::nullopt;
    };
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNo = n + 1;
        QString raw = lines[n];
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        const auto split = SplitScriptLine(raw);
        if (!split)
            return fail(lineNo, QStringLiteral("unterminated quote"));
        QStringList w = *split;
        // Blank and comment-only lines add no step but still count toward the line numbers in
        // errors.
        if (w.isEmpty())
            continue;
        const QString cmd = w.takeFirst();
        ScriptStep step;
        step.line = lineNo;
        QString bad;
        auto argCount = [&](int min, int max) { return w.size() >= min && w.size() <= max; };
        if (cmd == u"menu" || cmd == u"trigger") {
            if (!argCount(1, 1))
                return fail(lineNo, QStringLiteral("%1 takes one item name").arg(cmd));
            step.kind = cmd == u"menu" ? ScriptStep::Menu : ScriptStep::Trigger;
            step.name = w[0];
        } else if (cmd == u"file") {
            if (!argCount(1, 2))
                return fail(lineNo, QStringLiteral("file takes a path and an optional filter (index or text)"));
            step.kind = ScriptStep::File;
            step.name = w[0];
            step.arg = w.value(1);
        } else if (cmd == u"click" || cmd == u"double-click") {
            Qt::KeyboardModifiers mods;
            // The modifiers are only checked here. The parsed value is thrown away, and the step
            // keeps their text in arg.
            if (!argCount(1, 2) || (w.size() == 2 && !ParseModifiers(w[1], &mods)))
                return fail(lineNo, QStringLiteral("%1 takes a widget name and optional keys such as ctrl, shift+ctrl, alt")
                                        .arg(cmd));
            step.kind = ScriptStep::Click;
            step.doubleClick = cmd == u"double-click";
            step.name = w[0];
            step.arg = w.value(1);
        } else if (cmd == u"dump" || cmd == u"snapshot") {
            if (!argCount(1, 1))
                return fail(lineNo, QStringLiteral("%1 takes a file name").arg(cmd));
            step.kind = cmd == u"dump" ? ScriptStep::Dump : ScriptStep::Snapshot;
            step.name = w[0];
        } else if (cmd == u"expect-field") {
            step.kind = ScriptStep::ExpectField;
            step.ms = 3000;
            // A last word without '=' is taken as the timeout: `expect-field A=1 500` gives ms 500
            // and the field A=1, while `expect-field A=1` keeps 3000.
            if (!w.isEmpty() && !w.last().contains(u'=')) {
                if (!toMs(w.takeLast(), &step.ms))
                    return fail(lineNo, QStringLiteral("expect-field takes NAME=VALUE ... and an optional time in milliseconds"));
            }
            if (w.isEmpty())
                return fail(lineNo, QStringLiteral("expect-field needs at least one NAME=VALUE"));
            if (!takeFields(w, QStringLiteral("NAME"), &step, &bad))
                return fail(lineNo, bad);
        } else if (cmd == u"dialog") {
            if (w.isEmpty())
                return fail(lineNo, QStringLiteral("dialog needs ok, cancel or a button"));
            step.kind = ScriptStep::Dialog;
            // The last word is the button, and every word before it must be FIELD=VALUE: `dialog
            // Port=COM3 ok` fills Port and then presses ok.
            step.name = w.takeLast();
            if (step.name.contains(u'='))
                return fail(lineNo, QStringLiteral("dialog must end with ok, cancel or a button"));
            if (!takeFields(w, QStringLiteral("FIELD"), &step, &bad))
                return fail(lineNo, bad);
        } else if (cmd == u"question") {
            if (!argCount(1, 1) || (w[0] != u"yes" && w[0] != u"no"))
                return fail(lineNo, QStringLiteral("question takes yes or no"));
            step.kind = ScriptStep::Question;
            step.name = w[0];
        } else if (cmd == u"message") {
            if (!argCount(0, 0))
                return fail(lineNo, QStringLiteral("message takes no argument"));
            step.kind = ScriptStep::Message;
        } else if (cmd == u"wait") {
            if (!argCount(1, 1) || !toMs(w[0], &step.ms))
                return fail(lineNo, QStringLiteral("wait takes a time in milliseconds"));
            step.kind = ScriptStep::Wait;
        } else if (cmd == u"expect-log") {
            step.ms = 3000;
            if (!argCount(1, 2) || (w.size() == 2 && !toMs(w[1], &step.ms)))
                return fail(lineNo, QStringLiteral("expect-log takes a text and an optional time in milliseconds"));
            step.kind = ScriptStep::ExpectLog;
            step.name = w[0];
        } else if (cmd == u"save-log" || cmd == u"save-grid") {
            if (!argCount(1, 1))
                return fail(lineNo, QStringLiteral("%1 takes a file name").arg(cmd));
            step.kind = cmd == u"save-log" ? ScriptStep::SaveLog : ScriptStep::SaveGrid;
            step.name = w[0];
        } else if (cmd == u"check") {
            // Both words must be non-empty, because a quoted "" would otherwise pass as an
            // argument.
            if (!argCount(2, 2) || w[0].isEmpty() || w[1].isEmpty())
                return fail(lineNo, QStringLiteral("check takes a name and what it expects"));
            step.kind = ScriptStep::Check;
            step.name = w[0];
            step.arg = w[1];
        } else if (cmd == u"end-check") {
            if (!argCount(0, 0))
                return fail(lineNo, QStringLiteral("end-check takes no argument"));
            step.kind = ScriptStep::EndCheck;
        } else if (cmd == u"skip-if-log") {
            step.ms = 1000;
            // Here the default wait is 1000 ms, shorter than the 3000 of expect-log and
            // expect-field.
            if (!argCount(2, 3) || (w.size() == 3 && !toMs(w[2], &step.ms)))
                return fail(lineNo, QStringLiteral("skip-if-log takes a text, the reason to skip and an optional time in milliseconds"));
            step.kind = ScriptStep::SkipIfLog;
            step.name = w[0];
            step.arg = w[1];
        } else if (cmd == u"skip") {
            if (!argCount(1, 1) || w[0].isEmpty())
                return fail(lineNo, QStringLiteral("skip takes the reason to skip"));
            step.kind = ScriptStep::Skip;
            step.arg = w[0];
        } else if (cmd == u"quit") {
            if (!argCount(0, 0))
                return fail(lineNo, QStringLiteral("quit takes no argument"));
            step.kind = ScriptStep::Quit;
        } else {
            return fail(lineNo, QStringLiteral("unknown command \"%1\"").arg(cmd));
        }
        // Whether a check is open is found by replaying the earlier steps: a Check opens one and
        // an EndCheck closes it. So `check A x`, `skip why`, `end-check` is accepted, but a skip
        // before any check, or right after an end-check, fails. A second check without an
        // end-check in between still counts as open.
        if (step.kind == ScriptStep::SkipIfLog || step.kind == ScriptStep::Skip || step.kind == ScriptStep::EndCheck) {
            bool inCheck = false;
            for (const ScriptStep &before : program.steps)
                inCheck = before.kind == ScriptStep::Check ? true : before.kind == ScriptStep::EndCheck ? false : inCheck;
            if (!inCheck)
                return fail(lineNo, QStringLiteral("%1 outside a check").arg(cmd));
        }
        // Steps are appended in line order, which the open-check scan above relies on.
        program.steps.append(step);
    }
    return program;
}

} // namespace kx9
