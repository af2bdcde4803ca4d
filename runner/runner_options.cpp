/*
 * Sorts the command line by hand before Qt's parser sees it, so that foreign options cannot make
 * the parse fail. One pass sets the help flag, collects the reports and keeps just the value
 * options with their values. The parser then reads that reduced list, reports a missing value and
 * supplies the help text.
 */
#include "runner_options.h"

#include <QCommandLineParser>
#include <algorithm>
#include <array>

namespace quillmoss {
namespace {

constexpr std::array<QStringView, 2> kValueOptions = {u"--screenshot", u"--screenshot-size"};
constexpr std::array<QStringView, 4> kFlagOptions = {u"--help", u"-h", u"-?", u"--help-all"};

[[nodiscard]] bool isOurFlag(QStringView argument)
{
    return std::find(kFlagOptions.begin(), kFlagOptions.end(), argument) != kFlagOptions.end();
}

// 0: not ours; 1: ours with its value inside ("--screenshot=FILE"); 2: ours, the value follows.
[[nodiscard]] int valueOptionKind(QStringView argument)
{
    for (const QStringView name : kValueOptions) {
        if (argument == name) {
            return 2;
        }
        // One name begins the other: "--screenshot-size=680x480" also starts with "--screenshot",
        // but the next character there is '-', not '=', so the loop goes on to the longer name.
        // The size test keeps the index in range.
        if (argument.startsWith(name) && argument.size() > name.size() && argument[name.size()] == u'=') {
            return 1;
        }
    }
    return 0;
}

// Our value options and their values, in order; everything else left out, so that the parser sees nothing
// unknown. The help flags are counted here, as Qt registers some of them only on some systems.
[[nodiscard]] QStringList ours(const QStringList& arguments, bool& help, QStringList& reports)
{
    QStringList kept;
    if (arguments.isEmpty()) {
        return kept;
    }
    // The parser skips the first entry as the program name, so it must stay in front.
    kept.append(arguments.front());
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") {
            // The rest are reports, whatever they look like.
            reports.append(arguments.mid(i + 1));
            break;
        }
        if (isOurFlag(argument)) {
            help = true;
            continue;
        }
        switch (valueOptionKind(argument)) {
        case 1:
            kept.append(argument);
            break;
        case 2:
            kept.append(argument);
            if (i + 1 < arguments.size()) {
                // Stepping past the value keeps it from being read as a report, a flag or "--": in
                // "--screenshot -h", "-h" is the file name. With nothing following, the option is
                // kept alone and the parse fails.
                kept.append(arguments[++i]);
            }
            break;
        default:
            // A lone "-" counts as an option here and is dropped.
            if (!argument.startsWith(u'-')) {
                reports.append(argument);
            }
            break;
        }
    }
    return kept;
}

} // namespace

RunnerOptions runnerOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Ampora window."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Save the window as a PNG once the batteries show, then exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption screenshotSize(
        QStringLiteral("screenshot-size"),
        QStringLiteral("Resize the window to WIDTHxHEIGHT before the screenshot."),
        QStringLiteral("WIDTHxHEIGHT"));
    parser.addOptions({screenshot, screenshotSize});
    parser.addPositionalArgument(
        QStringLiteral("reports"),
        QStringLiteral("Saved battery reports or folders of them, opened as a list."),
        QStringLiteral("[REPORT.xml | FOLDER ...]"));
    parser.addHelpOption();

    RunnerOptions options;
    // Taken after all options are added, since the text lists just those known by then.
    options.helpText = parser.helpText();
    if (!parser.parse(ours(arguments, options.help, options.reports))) {
        options.error = parser.errorText();
        return options;
    }
    if (parser.isSet(screenshot)) {
        options.screenshot = parser.value(screenshot);
    }
    // When an option is repeated, value() gives the last one.
    if (parser.isSet(screenshotSize)) {
        options.screenshotSize = parser.value(screenshotSize);
    }
    return options;
}

} // namespace quillmoss
