/*
 * Walks the command's arguments and hands out one report per call. The walk is kept between calls
 * as a stack of levels, each an open folder with its sorted names and a position. next() works on
 * the innermost level, drops it when it is used up, and turns to the next argument only once the
 * stack is empty. enter() and step() return an input, or nothing when the walk should simply go
 * on; both give folders to push(), which lists and stacks them. Failures come out as inputs too,
 * so an unreadable entry does not end the walk.
 */
#include "reports/report_inputs.h"

#include "reports/read_reasons.h"
#include "reports/report_folder.h"

#include <QByteArrayView>
#include <algorithm>

namespace ampora::reports {

// Defined here because the header only declares it, which keeps ReportFolder's definition out of
// the header.
struct ReportInputs::Level {
    std::unique_ptr<ReportFolder> folder;
    QString source;
    std::vector<std::string> names; // sorted
    std::size_t next = 0;
    // What this level added to listedBytes_; the same amount is taken off when the level is
    // dropped.
    std::size_t bytes = 0;
};

namespace {

[[nodiscard]] ReportInput failed(QString source, ReadFailure error)
{
    ReportInput input;
    input.kind = ReportInput::Kind::failed;
    input.source = std::move(source);
    input.error = std::move(error);
    return input;
}

// For display only: displayName() may have escaped bytes, so entries are opened by their raw name
// through the folder. "logs/" and "a.xml" give "logs/a.xml", without a second slash.
[[nodiscard]] QString joined(const QString& folder, std::string_view name)
{
    const bool separated = folder.endsWith(u'/') || folder.endsWith(u'\\');
    return separated ? QString(folder + displayName(name)) : QString(folder + u'/' + displayName(name));
}

// Length of the UTF-8 sequence that `lead` starts, 0 when no sequence starts with it.
[[nodiscard]] std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    // 80 to BF only continue a sequence, C0 and C1 could only start overlong forms, and F5 and
    // above would pass U+10FFFF.
    return 0;
}

} // namespace

QString displayName(std::string_view name)
{
    if (QByteArrayView(name).isValidUtf8()) {
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    static constexpr char kHex[] = "0123456789abcdef";
    QString out;
    for (std::size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        const std::size_t length = sequenceLength(lead);
        const std::string_view sequence = name.substr(i, length);
        // The lead byte alone does not prove a sequence. A name ending in E2 82 is one byte short
        // and becomes "\xe2\x82"; ED A0 80 has its full length but encodes a surrogate, so it is
        // escaped as well.
        if (length != 0 && sequence.size() == length && QByteArrayView(sequence).isValidUtf8()) {
            out += QString::fromUtf8(sequence.data(), static_cast<qsizetype>(length));
            i += length;
        } else {
            out += QStringLiteral("\\x") + QLatin1Char(kHex[lead >> 4]) + QLatin1Char(kHex[lead & 0xF]);
            // Skips just the one bad byte, so that valid characters right after it are still
            // shown.
            ++i;
        }
    }
    return out;
}

bool hasXmlExtension(std::string_view name)
{
    if (name.size() < 4) {
        return false;
    }
    const std::string_view end = name.substr(name.size() - 4);
    // Setting bit 0x20 turns 'X' into 'x' and leaves 'x' alone, whatever the locale.
    return end[0] == '.' && (end[1] | 0x20) == 'x' && (end[2] | 0x20) == 'm' && (end[3] | 0x20) == 'l';
}

bool hasHtmlExtension(std::string_view name)
{
    const auto endsWith = [name](std::string_view lower) {
        if (name.size() < lower.size()) {
            return false;
        }
        const std::string_view end = name.substr(name.size() - lower.size());
        // Only A to Z are folded, because the dot is compared here too: with the bit set on every
        // byte, 0x0E would pass for '.'.
        return std::equal(end.begin(), end.end(), lower.begin(),
                          [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a | 0x20) : a) == b; });
    };
    return endsWith(".html") || endsWith(".htm");
}

ReportInputs::ReportInputs(QStringList arguments, bool recursive, Opening opening)
    : arguments_(std::move(arguments)), recursive_(recursive), opening_(opening)
{}

// Has to stand where Level is complete, as destroying the vector destroys its levels.
ReportInputs::~ReportInputs() = default;

std::optional<ReportInput> ReportInputs::next()
{
    while (true) {
        if (levels_.empty()) {
            if (nextArgument_ == arguments_.size()) {
                return std::nullopt;
            }
            // The position moves on before the argument is looked at, so a failed one is not tried
            // again. No input means that a folder was pushed, and the loop goes on with its
            // entries.
            if (auto input = enter(arguments_[nextArgument_++])) {
                return input;
            }
            continue;
        }
        Level& level = levels_.back();
        if (level.next == level.names.size()) {
            listedBytes_ -= level.bytes;
            levels_.pop_back();
            continue;
        }
        if (auto input = step()) {
            return input;
        }
    }
}

std::optional<ReportInput> ReportInputs::enter(const QString& argument)
{
    ReportInput input;
    input.source = argument;
    if (argument == u'-') {
        input.kind = ReportInput::Kind::standardInput;
        return input;
    }
    std::optional<ReadFailure> error;
    std::unique_ptr<ReportFolder> folder = openArgumentFolder(argument, error);
    if (folder) {
        return push(std::move(folder), argument);
    }
    if (error) {
        return failed(argument, ofFolder(std::move(*error)));
    }
    return input; // a file, or nothing: the reader says which
}

std::optional<ReportInput> ReportInputs::push(std::unique_ptr<ReportFolder> folder, QString source)
{
    // The subtraction cannot wrap as long as names() keeps to its budget and counts a name as the
    // loop below does.
    auto listed = folder->names(kMaxListedBytes - listedBytes_);
    if (auto* error = std::get_if<ReadFailure>(&listed)) {
        return failed(std::move(source), ofFolder(std::move(*error)));
    }
    Level level{std::move(folder), std::move(source), std::get<std::vector<std::string>>(std::move(listed))};
    // std::string compares by unsigned byte, so "B.xml" comes before "a.xml" on any locale.
    std::sort(level.names.begin(), level.names.end());
    for (const std::string& name : level.names) {
        level.bytes += name.size() + sizeof(std::string);
    }
    listedBytes_ += level.bytes;
    levels_.push_back(std::move(level));
    return std::nullopt;
}

// The next entry of the innermost open folder: a report, or nothing when it is passed over or entered.
std::optional<ReportInput> ReportInputs::step()
{
    Level& level = levels_.back();
    // Moving the name out is fine, as the position has passed it and its size was already counted
    // in push().
    const std::string name = std::move(level.names[level.next++]);
    const bool xml = hasXmlExtension(name);
    switch (level.folder->kind(name)) {
    case EntryKind::folder: {
        if (!recursive_) {
            return std::nullopt;
        }
        QString source = joined(level.source, name);
        // The stack includes the named folder, so 65 open levels are that folder and 64 below it;
        // the next one down is refused.
        if (levels_.size() > kMaxDepth) {
            ReadFailure tooDeep = ofFolder(ReadFailure::of(ReadFailure::Kind::tooDeep));
            tooDeep.limit = static_cast<qint64>(kMaxDepth);
            return failed(std::move(source), std::move(tooDeep));
        }
        auto opened = level.folder->openFolder(name);
        if (auto* error = std::get_if<ReadFailure>(&opened)) {
            return failed(std::move(source), ofFolder(std::move(*error)));
        }
        // push() may reallocate levels_, so `level` must not be used after this call.
        return push(std::get<std::unique_ptr<ReportFolder>>(std::move(opened)), std::move(source));
    }
    case EntryKind::linkToFolder:
        return std::nullopt;
    case EntryKind::brokenLink:
        // Links and special entries are reported only when named like a report; otherwise they are
        // passed over like unrelated files.
        if (!xml) {
            return std::nullopt;
        }
        return failed(joined(level.source, name), ReadFailure::of(ReadFailure::Kind::linkToNothing));
    case EntryKind::linkLoop:
        if (!xml) {
            return std::nullopt;
        }
        return failed(joined(level.source, name), ReadFailure::of(ReadFailure::Kind::linkLoops));
    case EntryKind::special:
        if (!xml) {
            return std::nullopt;
        }
        return failed(joined(level.source, name), ReadFailure::of(ReadFailure::Kind::specialFile));
    case EntryKind::file:
    case EntryKind::gone:
        break;
    }
    if (!xml) {
        htmlPassedOver_ += hasHtmlExtension(name) ? 1 : 0;
        return std::nullopt;
    }
    // Nothing is opened here, so a file that would fail to open is still listed.
    if (opening_ == Opening::listOnly) {
        ReportInput input;
        input.kind = ReportInput::Kind::listed;
        input.source = joined(level.source, name);
        return input;
    }
    // A file that could not be looked at is still tried: the open says why it fails.
    auto opened = level.folder->openFile(name);
    if (auto* error = std::get_if<ReadFailure>(&opened)) {
        return failed(joined(level.source, name), std::move(*error));
    }
    ReportInput input;
    input.kind = ReportInput::Kind::opened;
    input.source = joined(level.source, name);
    input.device = std::get<std::unique_ptr<QIODevice>>(std::move(opened));
    return input;
}

} // namespace ampora::reports
