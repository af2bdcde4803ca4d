/*
 * Builds the text of the command's help in one string, top to bottom: the syntax forms, what the
 * program is about, the options with their help, the exit codes and an example. The syntax and
 * option names stay the same in every language, while the words around them come from the
 * CliStrings passed in. Wrapped pieces bring their own closing newline, so the pieces are joined
 * without adding one unless a blank line is wanted.
 */
#include "cli/usage_text.h"

#include "reports/terminal_text.h"

#include <array>

namespace ampora::cli {
namespace {

using reports::displayWidth;

// The help's lines fit a terminal of a hundred columns.
[[nodiscard]] QString wrapped(QStringView text, qsizetype firstIndent, qsizetype indent)
{
    constexpr qsizetype kHelpWidth = 100;
    return reports::wrapToWidth(text, kHelpWidth, firstIndent, indent);
}

// A label and the space before what it introduces; a full-width colon, as Chinese and Japanese write it,
// carries its own.
[[nodiscard]] QString spaced(QStringView label)
{
    return label.endsWith(u'\uFF1A') ? label.toString() : label.toString() + u' ';
}

} // namespace

QString usageText(const CliStrings& w)
{
    // The command's forms are its syntax, the same in every language.
    static constexpr std::array kForms{
        u"ampora [--json | --csv] [--summary] [--warn-below PERCENT] [--max-cycles N]",
        u"       [--sysfs-root DIR] [--recursive] [--jobs N] [--help] [--version]",
        u"       [REPORT.xml | FOLDER ...]",
        u"ampora --history [--json | --csv] [--recursive] [--jobs N] [REPORT.xml | FOLDER ...]",
        u"ampora --html FILE [--sysfs-root DIR]",
        u"ampora --record [--sysfs-root DIR]",
    };
    const QString label = spaced(w.usage.view());
    // Measured in terminal columns, not characters: a full-width character takes two columns, so a
    // count of characters would leave the later forms short of the first.
    const QString indent(displayWidth(label), u' ');
    QString text;
    for (std::size_t i = 0; i < kForms.size(); ++i) {
        text += (i == 0 ? label : indent) + QStringView(kForms[i]) + u'\n';
    }
    text += u'\n' + wrapped(w.about.view(), 0, 0) + u'\n';
    const std::array<std::pair<QStringView, const vantrel::UiText*>, 15> options{{
        {u"REPORT.xml", &w.helpReport},
        {u"FOLDER", &w.helpFolder},
        {u"--recursive", &w.helpRecursive},
        {u"--jobs N", &w.helpJobs},
        {u"--json", &w.helpJson},
        {u"--csv", &w.helpCsv},
        {u"--summary", &w.helpSummary},
        {u"--warn-below PERCENT", &w.helpWarnBelow},
        {u"--max-cycles N", &w.helpMaxCycles},
        {u"--sysfs-root DIR", &w.helpSysfsRoot},
        {u"--history", &w.helpHistory},
        {u"--html FILE", &w.helpHtml},
        {u"--record", &w.helpRecord},
        {u"--help", &w.helpHelp},
        {u"--version", &w.helpVersion},
    }};
    // Help texts start in column 21, counted from zero.
    constexpr qsizetype kColumn = 21;
    for (const auto& [name, help] : options) {
        const QString head = QStringLiteral("  ") + name;
        const QString body = wrapped(help->view(), kColumn, kColumn);
        // A name goes beside its help only if at least two spaces remain between them. "  --jobs
        // N" is 10 characters and gets 11 spaces; "  --warn-below PERCENT" is 22, so its help
        // starts on the next line.
        if (head.size() < kColumn - 1) {
            // The body was wrapped with its first line already indented; cutting those 21
            // characters off lets the name and its padding take their place.
            text += head + QString(kColumn - head.size(), u' ') + body.mid(kColumn);
        } else {
            text += head + u'\n' + body;
        }
    }
    text += u'\n' + wrapped(w.exitStatus.view(), 0, 0);
    const std::array<std::pair<char16_t, const vantrel::UiText*>, 4> codes{
        {{u'0', &w.exitClean}, {u'3', &w.exitPastLimit}, {u'1', &w.exitUnreadable}, {u'2', &w.exitUsage}}};
    for (const auto& [code, meaning] : codes) {
        // Two spaces, the digit and two spaces make the 5 columns that the wrapped meaning is
        // indented by and then loses on its first line.
        text +=
            QStringLiteral("  ") + QChar(code) + QStringLiteral("  ") + wrapped(meaning->view(), 5, 5).mid(5);
    }
    text += wrapped(w.unknownNotPast.view(), 0, 0) + spaced(w.example.view()) +
            QStringLiteral(
                "ampora --summary --warn-below 70 --max-cycles 800 fleet/*.xml || alert \"status $?\"\n");
    return text;
}

} // namespace ampora::cli
