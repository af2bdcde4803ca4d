// An input is Ampora's capacity log, history.jsonl, as the real reader finds it on disk. What it keeps must
// be what the reader promises: each battery once, its samples oldest first, each at a valid UTC time of this
// century with capacities and cycles that are null or in range. Each kept sample, recorded again by the real
// writer in a log of its own, must read back as itself, once for its battery and day however often recorded.
#include "fuzz_check.h"
#include "logic/history/history_log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <set>

namespace {

// As the reader bounds them.
constexpr std::int64_t kMaxCapacity = 10'000'000;
constexpr std::int64_t kMaxCycles = 1'000'000;
// Recording is a file's open, lock, read and append: a few per input keep the runs fast.
constexpr int kMaxRewrites = 4;

// In memory where the system has a folder for it.
[[nodiscard]] QString scratchBase()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

struct Scratch {
    QTemporaryDir dir{scratchBase() + QStringLiteral("/ampora-fuzz-history-XXXXXX")};
    QString log = dir.filePath(QStringLiteral("read/history.jsonl"));
    QString again = dir.filePath(QStringLiteral("again/history.jsonl"));

    Scratch()
    {
        FUZZ_CHECK(dir.isValid());
        FUZZ_CHECK(QDir(dir.path()).mkpath(QStringLiteral("read")));
    }
};

Scratch& scratch()
{
    static Scratch s;
    return s;
}

[[nodiscard]] bool inRange(const std::optional<std::int64_t>& value, std::int64_t max)
{
    return !value || (*value >= 0 && *value <= max);
}

void checkSample(const ampora::CapacitySample& s)
{
    FUZZ_CHECK(s.time.isValid());
    FUZZ_CHECK(s.time.timeSpec() == Qt::UTC);
    FUZZ_CHECK(s.time.date().year() >= 2000 && s.time.date().year() < 2100);
    FUZZ_CHECK(inRange(s.designCapacity, kMaxCapacity));
    FUZZ_CHECK(inRange(s.fullChargeCapacity, kMaxCapacity));
    FUZZ_CHECK(inRange(s.cycleCount, kMaxCycles));
    FUZZ_CHECK(s.capacityUnit == ampora::CapacityUnit::mWh || s.capacityUnit == ampora::CapacityUnit::mAh);
    const auto health = s.healthPercent();
    FUZZ_CHECK(!health || (*health >= 0.0 && *health <= 100.0));
}

// The battery a kept sample could have come from: the writer names it by its own key.
[[nodiscard]] ampora::BatteryInfo batteryOf(const QString& key, const ampora::CapacitySample& s)
{
    ampora::BatteryInfo battery;
    battery.serialNumber = key;
    battery.designCapacity = s.designCapacity;
    battery.fullChargeCapacity = s.fullChargeCapacity;
    battery.cycleCount = s.cycleCount;
    battery.capacityUnit = s.capacityUnit;
    return battery;
}

void checkRewrite(const QString& key, const ampora::CapacitySample& s)
{
    QFile::remove(scratch().again);
    ampora::BatteryReportData data;
    data.batteries.push_back(batteryOf(key, s));
    // A second recording on the same day adds nothing.
    ampora::recordSamples(scratch().again, data, s.time);
    ampora::recordSamples(scratch().again, data, s.time);

    const std::vector<ampora::BatteryHistory> back = ampora::readHistoryLog(scratch().again);
    FUZZ_CHECK(back.size() == 1);
    FUZZ_CHECK(back[0].battery == QString::fromUtf8(ampora::batteryKey(data.batteries[0]).toUtf8()));
    FUZZ_CHECK(back[0].samples.size() == 1);
    // The log keeps whole seconds.
    ampora::CapacitySample expected = s;
    expected.time = QDateTime::fromSecsSinceEpoch(s.time.toSecsSinceEpoch(), Qt::UTC);
    FUZZ_CHECK(back[0].samples[0] == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(scratch().log);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
               static_cast<qint64>(size));
    file.close();

    const std::vector<ampora::BatteryHistory> histories = ampora::readHistoryLog(scratch().log);
    const std::size_t lines =
        static_cast<std::size_t>(QByteArrayView(data, static_cast<qsizetype>(size)).count('\n')) + 1;
    std::size_t samples = 0;
    std::set<QString> keys;
    for (const ampora::BatteryHistory& h : histories) {
        FUZZ_CHECK(h.battery.has_value());
        FUZZ_CHECK(keys.insert(*h.battery).second);
        FUZZ_CHECK(!h.samples.empty());
        FUZZ_CHECK(!h.coversSeveralBatteries);
        for (std::size_t i = 0; i < h.samples.size(); ++i) {
            checkSample(h.samples[i]);
            FUZZ_CHECK(i == 0 || h.samples[i - 1].time <= h.samples[i].time);
        }
        samples += h.samples.size();
    }
    FUZZ_CHECK(samples <= lines);

    int rewrites = 0;
    for (const ampora::BatteryHistory& h : histories) {
        for (const ampora::CapacitySample& s : h.samples) {
            if (rewrites++ == kMaxRewrites) {
                return 0;
            }
            checkRewrite(*h.battery, s);
        }
    }
    return 0;
}
