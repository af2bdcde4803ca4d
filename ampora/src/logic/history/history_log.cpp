#include "logic/history/history_log.h"

#include "logic/history/history_file.h"
#include "logic/models/report_errors.h"

#include <QDir>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

namespace ampora {
namespace {

using Json = nlohmann::ordered_json;

// Decades of daily samples for a few batteries; a larger log is read from its end.
constexpr qsizetype kMaxReadBytes = 4 * 1024 * 1024;
// Today's samples are the last lines; this much of the end holds weeks of them for any real machine.
constexpr qsizetype kRecentBytes = 256 * 1024;
// A line of ours is a few hundred bytes; a longer one is not ours.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr qsizetype kMaxKeyPartChars = 128;

[[nodiscard]] QString keyPart(const std::optional<QString>& text)
{
    QString whole = text.value_or(QString());
    if (whole.size() > kMaxKeyPartChars) {
        // Never half a surrogate pair: the key must read back from the file as it was written.
        whole.truncate(whole[kMaxKeyPartChars - 1].isHighSurrogate() ? kMaxKeyPartChars - 1
                                                                     : kMaxKeyPartChars);
    }
    QString part;
    for (const QChar c : whole) {
        if (c == u'\\' || c == u'|') {
            part += u'\\';
        }
        part += c;
    }
    return part;
}

[[nodiscard]] Json bounded(const std::optional<std::int64_t>& value, std::int64_t max)
{
    return value && *value >= 0 && *value <= max ? Json(*value) : Json(nullptr);
}

[[nodiscard]] std::optional<std::int64_t> boundedField(const Json& line, const char* name, std::int64_t max,
                                                       bool& ok)
{
    const auto it = line.find(name);
    if (it == line.end()) {
        ok = false;
        return std::nullopt;
    }
    if (it->is_null()) {
        return std::nullopt;
    }
    if (!it->is_number_integer()) {
        ok = false;
        return std::nullopt;
    }
    // Unsigned first: a value past the signed range must not wrap into a plausible one.
    if (it->is_number_unsigned() ? it->get<std::uint64_t>() > static_cast<std::uint64_t>(max)
                                 : it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > max) {
        ok = false;
        return std::nullopt;
    }
    return it->get<std::int64_t>();
}

struct LogLine {
    QString battery;
    CapacitySample sample;
};

// One line of the log, or nothing when it is torn, foreign or absurd.
[[nodiscard]] std::optional<LogLine> parseLine(std::string_view text)
{
    if (text.size() > kMaxLineBytes || text.empty() || text.front() != '{') {
        return std::nullopt;
    }
    const Json line = Json::parse(text, nullptr, false);
    if (!line.is_object()) {
        return std::nullopt;
    }
    const auto time = line.find("time");
    const auto battery = line.find("battery");
    const auto unit = line.find("capacityUnit");
    if (time == line.end() || !time->is_string() || battery == line.end() || !battery->is_string() ||
        unit == line.end() || !unit->is_string()) {
        return std::nullopt;
    }
    LogLine out;
    const std::string& unitName = unit->get_ref<const std::string&>();
    if (unitName == "mWh") {
        out.sample.capacityUnit = CapacityUnit::mWh;
    } else if (unitName == "mAh") {
        out.sample.capacityUnit = CapacityUnit::mAh;
    } else {
        return std::nullopt;
    }
    out.sample.time = QDateTime::fromString(QString::fromStdString(time->get<std::string>()), Qt::ISODate);
    if (!out.sample.time.isValid() || out.sample.time.timeSpec() == Qt::LocalTime) {
        return std::nullopt; // ours always says Z
    }
    out.sample.time = out.sample.time.toUTC();
    if (out.sample.time.date().year() < 2000 || out.sample.time.date().year() >= 2100) {
        return std::nullopt;
    }
    bool ok = true;
    // Beyond any real battery, as a battery's own figures are.
    const std::int64_t most = mostRealCapacity(out.sample.capacityUnit);
    out.sample.designCapacity = boundedField(line, "designCapacity", most, ok);
    out.sample.fullChargeCapacity = boundedField(line, "fullChargeCapacity", most, ok);
    out.sample.cycleCount = boundedField(line, "cycleCount", kMostRealCycles, ok);
    if (!ok) {
        return std::nullopt;
    }
    out.battery = QString::fromStdString(battery->get<std::string>());
    return out;
}

// Every readable line of a stretch of the log; the first is skipped when the stretch starts mid-file.
template <typename Each> void forEachLine(const FileTail& tail, Each each)
{
    const std::string_view all(tail.bytes.constData(), static_cast<std::size_t>(tail.bytes.size()));
    std::size_t begin = 0;
    if (tail.cut) {
        const std::size_t first = all.find('\n');
        begin = first == std::string_view::npos ? all.size() : first + 1;
    }
    while (begin < all.size()) {
        std::size_t end = all.find('\n', begin);
        if (end == std::string_view::npos) {
            end = all.size();
        }
        if (auto line = parseLine(all.substr(begin, end - begin))) {
            each(std::move(*line));
        }
        begin = end + 1;
    }
}

[[nodiscard]] QByteArray lineFor(const QString& key, const BatteryInfo& battery, const QDateTime& now)
{
    Json line;
    line["time"] = now.toUTC().toString(Qt::ISODate).toStdString();
    line["battery"] = key.toStdString();
    const std::int64_t most = mostRealCapacity(battery.capacityUnit);
    line["designCapacity"] = bounded(battery.designCapacity, most);
    line["fullChargeCapacity"] = bounded(battery.fullChargeCapacity, most);
    line["capacityUnit"] = capacityUnitName(battery.capacityUnit);
    line["cycleCount"] = bounded(battery.cycleCount, kMostRealCycles);
    // ASCII only, every control character escaped: the file is safe to show on a terminal.
    return QByteArray::fromStdString(line.dump(-1, ' ', true, Json::error_handler_t::replace) + '\n');
}

} // namespace

QString defaultHistoryLogPath()
{
    const QString folder = historyStateFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("history.jsonl"));
}

QString batteryKey(const BatteryInfo& battery)
{
    return keyPart(battery.serialNumber) + u'|' + keyPart(battery.model) + u'|' +
           (battery.designCapacity ? QString::number(*battery.designCapacity) : QString());
}

void recordSamples(const QString& logPath, const BatteryReportData& data, const QDateTime& now)
{
    if (data.batteries.empty()) {
        return;
    }
    if (logPath.isEmpty()) {
        throw PlatformError(QStringLiteral(
            "cannot record: this system names no absolute folder for Ampora's state (HOME or XDG_STATE_HOME; "
            "LOCALAPPDATA on Windows)"));
    }
    HistoryLogFile log(logPath);
    const FileTail recent = log.tail(kRecentBytes);
    const QDate today = now.toUTC().date();
    std::set<QString> done;
    forEachLine(recent, [&](LogLine line) {
        if (line.sample.time.date() == today) {
            done.insert(std::move(line.battery));
        }
    });
    // A line cut by a crash is ended, so that ours starts on a line of its own.
    QByteArray lead =
        !recent.bytes.isEmpty() && !recent.bytes.endsWith('\n') ? QByteArray("\n") : QByteArray();
    for (const BatteryInfo& battery : data.batteries) {
        // As the file will give it back: text that is not valid Unicode comes back replaced.
        const QString key = QString::fromUtf8(batteryKey(battery).toUtf8());
        if (!done.insert(key).second) {
            continue;
        }
        log.append(lead + lineFor(key, battery, now));
        lead.clear();
    }
    log.close();
}

std::vector<BatteryHistory> readHistoryLog(const QString& logPath, const QDateTime& readAt)
{
    std::vector<BatteryHistory> histories;
    std::unordered_map<QString, std::size_t> index;
    forEachLine(readFileTail(logPath, kMaxReadBytes), [&](LogLine line) {
        const auto [it, added] = index.try_emplace(line.battery, histories.size());
        if (added) {
            histories.push_back(BatteryHistory{.battery = line.battery, .samples = {}, .asOf = readAt});
        }
        histories[it->second].samples.push_back(std::move(line.sample));
    });
    for (BatteryHistory& h : histories) {
        std::stable_sort(h.samples.begin(), h.samples.end(),
                         [](const CapacitySample& a, const CapacitySample& b) { return a.time < b.time; });
    }
    return histories;
}

} // namespace ampora
