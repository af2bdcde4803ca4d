/*
 * Turns the command line into CliOptions, or into a UsageError for the first thing found wrong. It
 * works in two stages. A loop walks the arguments once, fills the options and refuses what is
 * wrong by itself, such as a bad number or a second output format. The checks after the loop
 * refuse combinations, which can only be judged once the whole line is read, so the order of the
 * options does not matter to them.
 */
#include "cli/cli_options.h"

#include "l10n/fill_placeholders.h"

namespace ampora::cli {
namespace {

using formats::OutputFormat;

// The value of an option given as "--name VALUE" or "--name=VALUE"; nothing when the line ends first.
[[nodiscard]] std::optional<QString> optionValue(const QStringList& arguments, qsizetype& i)
{
    // Only the first "=" splits, so a value may hold more of them. "--max-cycles=" gives an empty
    // string rather than nothing: the value counts as given, and its conversion has to judge it.
    const qsizetype equals = arguments[i].indexOf(u'=');
    if (equals >= 0) {
        return arguments[i].mid(equals + 1);
    }
    if (i + 1 >= arguments.size()) {
        return std::nullopt;
    }
    // Moves the caller's index too, or the loop would read the value again as an argument of its
    // own. From "--max-cycles 500" with i at 0 it returns "500" and leaves i at 1. The next
    // argument is taken even when it starts with "-".
    return arguments[++i];
}

// What a bad value was, for the message; none when it was missing.
[[nodiscard]] QString notValue(const CliStrings& w, const std::optional<QString>& value)
{
    return value ? fillPlaceholders(w.notValue.view(), {*value}) : QString();
}

// A usage error's text, the names it speaks of filled in.
[[nodiscard]] QString withNames(const vantrel::UiText& text, const QString& first, const QString& second = {})
{
    return fillPlaceholders(text.view(), {first, second});
}

} // namespace

std::variant<CliOptions, UsageError> parseCliArguments(const QStringList& arguments, const CliStrings& w)
{
    CliOptions options;
    bool formatGiven = false;
    bool onlyFiles = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Also applies after "--". A value taken with ++i does not pass here, so an empty folder
        // or file name is caught after the loop instead.
        if (a.isEmpty()) {
            return UsageError{w.emptyArgument.toString()};
        }
        // A lone "-" is a report to read, not an option, and after "--" even "--json" is a file
        // name.
        if (onlyFiles || !a.startsWith(u'-') || a == u'-') {
            // Standard input can be read only once, whereas a file named twice is let through
            // here.
            if (a == u'-' && options.reports.contains(a)) {
                return UsageError{w.standardInputOnce.toString()};
            }
            options.reports << a;
        } else if (a == QStringLiteral("--")) {
            onlyFiles = true;
        } else if (a == QStringLiteral("--json") || a == QStringLiteral("--csv")) {
            // The format alone cannot tell whether one was asked for, since table is its default.
            // The flag also refuses "--json --json" and serves the checks after the loop.
            if (formatGiven) {
                return UsageError{w.oneFormat.toString()};
            }
            formatGiven = true;
            options.format = a == QStringLiteral("--json") ? OutputFormat::json : OutputFormat::csv;
        } else if (a == QStringLiteral("--sysfs-root") || a.startsWith(QStringLiteral("--sysfs-root="))) {
            // Tests whether a value is held, not its text: an empty one from "--sysfs-root="
            // already counts as given.
            if (options.sysfsRoot) {
                return UsageError{withNames(w.givenTwice, QStringLiteral("--sysfs-root"))};
            }
            // Has to come before arguments[++i] below, which would otherwise read past the end of
            // the list.
            if (a == QStringLiteral("--sysfs-root") && i + 1 >= arguments.size()) {
                return UsageError{withNames(w.needsFolder, QStringLiteral("--sysfs-root"))};
            }
            // 13 is the length of "--sysfs-root=", so mid() leaves just the folder.
            options.sysfsRoot = a == QStringLiteral("--sysfs-root") ? arguments[++i] : a.mid(13);
        } else if (a == QStringLiteral("--html") || a.startsWith(QStringLiteral("--html="))) {
            if (options.htmlFile) {
                return UsageError{withNames(w.givenTwice, QStringLiteral("--html"))};
            }
            if (a == QStringLiteral("--html") && i + 1 >= arguments.size()) {
                return UsageError{withNames(w.needsFile, QStringLiteral("--html"))};
            }
            options.htmlFile = a == QStringLiteral("--html") ? arguments[++i] : a.mid(7);
        } else if (a == QStringLiteral("--warn-below") || a.startsWith(QStringLiteral("--warn-below="))) {
            if (options.limits.warnBelowPercent) {
                return UsageError{withNames(w.givenTwice, QStringLiteral("--warn-below"))};
            }
            const std::optional<QString> value = optionValue(arguments, i);
            // A missing value and a refused one both leave the limit empty, so one check covers
            // both. Only the refused one is quoted in the message.
            options.limits.warnBelowPercent = value ? warnBelowFrom(*value) : std::nullopt;
            if (!options.limits.warnBelowPercent) {
                return UsageError{w.warnBelowValue.toString() + notValue(w, value)};
            }
        } else if (a == QStringLiteral("--max-cycles") || a.startsWith(QStringLiteral("--max-cycles="))) {
            if (options.limits.maxCycles) {
                return UsageError{withNames(w.givenTwice, QStringLiteral("--max-cycles"))};
            }
            const std::optional<QString> value = optionValue(arguments, i);
            options.limits.maxCycles = value ? maxCyclesFrom(*value) : std::nullopt;
            if (!options.limits.maxCycles) {
                return UsageError{w.maxCyclesValue.toString() + notValue(w, value)};
            }
        } else if (a == QStringLiteral("--summary")) {
            options.summary = true;
        } else if (a == QStringLiteral("--recursive")) {
            options.recursive = true;
        } else if (a == QStringLiteral("--jobs") || a.startsWith(QStringLiteral("--jobs="))) {
            if (a == QStringLiteral("--jobs") && i + 1 >= arguments.size()) {
                return UsageError{w.jobsNeedsNumber.toString()};
            }
            const QString count = a == QStringLiteral("--jobs") ? arguments[++i] : a.mid(7);
            bool number = false;
            options.jobs = count.toInt(&number);
            // toInt() clears `number` for text that is no whole number or does not fit an int. A
            // typed 0 is refused although it is the field's default, so a count above 0 later
            // means that --jobs was given.
            if (!number || options.jobs < 1 || options.jobs > kMaxJobs) {
                return UsageError{withNames(w.jobsRange, QString::number(kMaxJobs))};
            }
        } else if (a == QStringLiteral("--history")) {
            options.history = true;
        } else if (a == QStringLiteral("--record")) {
            options.record = true;
        } else if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            options.help = true;
        } else if (a == QStringLiteral("--version")) {
            options.version = true;
        } else {
            // Plain switches match only as a whole, so "--summary=1" ends here too.
            return UsageError{withNames(w.unknownOption, a)};
        }
    }
    // Catches both "--sysfs-root=" and an empty argument after "--sysfs-root".
    if (options.sysfsRoot && options.sysfsRoot->isEmpty()) {
        return UsageError{withNames(w.needsFolder, QStringLiteral("--sysfs-root"))};
    }
    const bool limited = options.limits.warnBelowPercent || options.limits.maxCycles;
    if (options.sysfsRoot && !options.reports.isEmpty()) {
        return UsageError{w.sysfsRootNoFiles.toString()};
    }
    const bool walking = options.recursive || options.jobs > 0;
    // When several rules are broken, the first check that fails picks the message: "--history
    // --record --summary" complains about --record. Reports, --recursive, --jobs and the output
    // formats are allowed with --history.
    if (options.history) {
        if (options.record) {
            return UsageError{
                withNames(w.notTogether, QStringLiteral("--history"), QStringLiteral("--record"))};
        }
        if (limited) {
            return UsageError{w.limitsNotWithHistory.toString()};
        }
        if (options.summary) {
            return UsageError{
                withNames(w.notTogether, QStringLiteral("--summary"), QStringLiteral("--history"))};
        }
        if (options.htmlFile) {
            return UsageError{
                withNames(w.notTogether, QStringLiteral("--history"), QStringLiteral("--html"))};
        }
        if (options.sysfsRoot) {
            return UsageError{w.historyNotSysfsRoot.toString()};
        }
    }
    if (options.htmlFile) {
        if (options.htmlFile->isEmpty()) {
            return UsageError{withNames(w.needsFile, QStringLiteral("--html"))};
        }
        if (formatGiven) {
            return UsageError{w.htmlNotFormat.toString()};
        }
        if (options.summary || limited) {
            return UsageError{w.htmlNotSummary.toString()};
        }
        if (!options.reports.isEmpty()) {
            return UsageError{w.htmlNoFiles.toString()};
        }
        if (walking) {
            return UsageError{w.htmlNotWalking.toString()};
        }
    }
    // --history was refused with --record above, so it needs no test here. --sysfs-root stays
    // allowed and names the tree to record from.
    if (options.record) {
        if (formatGiven || options.htmlFile || options.summary || limited) {
            return UsageError{w.recordOnly.toString()};
        }
        if (!options.reports.isEmpty()) {
            return UsageError{w.recordNoFiles.toString()};
        }
        if (walking) {
            return UsageError{w.recordNotWalking.toString()};
        }
    }
    // --help and --version do not end the parsing early: they take effect only when the rest of
    // the line is valid as well.
    return options;
}

} // namespace ampora::cli
