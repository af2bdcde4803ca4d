#include "reports/report_guids.h"

#include "reports/terminal_text.h"

#include <QCryptographicHash>
#include <cstring>

namespace ampora::reports {

std::size_t ReportGuids::KeyHash::operator()(const std::array<char, 16>& key) const
{
    std::size_t h = 0;
    std::memcpy(&h, key.data(), sizeof h);
    return h;
}

std::optional<QString> ReportGuids::repeats(const ReportOutcome& outcome)
{
    const auto* data = std::get_if<BatteryReportData>(&outcome.result);
    if (data == nullptr || !data->reportGuid) {
        return std::nullopt;
    }
    QString guid = *data->reportGuid;
    guid.remove(u'{').remove(u'}');
    guid = guid.trimmed().toCaseFolded();
    if (guid.isEmpty()) {
        return std::nullopt;
    }
    // A digest keeps every entry small, whatever a hostile report puts in its GUID.
    const QByteArray digest = QCryptographicHash::hash(guid.toUtf8(), QCryptographicHash::Sha256);
    std::array<char, 16> key{};
    std::memcpy(key.data(), digest.constData(), key.size());
    if (const auto at = seen_.find(key); at != seen_.end()) {
        return QString::fromUtf8(at->second);
    }
    if (seen_.size() < kMaxRemembered) {
        // Enough of the path to find the file by (its name is at the end), whatever the folders' names.
        seen_.emplace(key, fitToWidth(outcome.source, kRememberedSourceWidth, CutAt::middle).toUtf8());
    }
    return std::nullopt;
}

} // namespace ampora::reports
