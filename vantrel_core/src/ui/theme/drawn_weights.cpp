#include "ui/theme/drawn_weights.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMutex>
#include <array>
#include <future>
#include <optional>

namespace vantrel {
namespace {

constexpr std::array<int, 2> kInBetween{600, 800};

struct Found {
    QString family;
    std::array<int, kInBetween.size()> weights{kInBetween};
};

[[nodiscard]] Found find(const QString& family)
{
    Found found{.family = family};
    for (std::size_t i = 0; i < kInBetween.size(); ++i) {
        QFont asked(family);
        asked.setPixelSize(16);
        asked.setWeight(QFont::Weight(kInBetween[i]));
        const QFontInfo drawn(asked);
        if (drawn.family() != family) {
            continue;
        }
        const int face = QFontDatabase::weight(drawn.family(), drawn.styleName());
        // Qt thickens a face that is not bold for a weight of 700 or more: only a face on the same side of
        // that line draws the same for its own weight.
        if (face > 0 && (face >= QFont::Bold) == (kInBetween[i] >= QFont::Bold)) {
            found.weights[i] = face;
        }
    }
    return found;
}

QMutex mutex;
std::optional<std::shared_future<Found>> pending;

} // namespace

DrawnWeights::Prefetch DrawnWeights::prefetch(std::function<QString()> family)
{
    const QMutexLocker lock(&mutex);
    pending = std::async(std::launch::async, [family = std::move(family)] { return find(family()); }).share();
    std::shared_future<Found> found = *pending;
    return Prefetch(std::async(std::launch::deferred, [found] { found.wait(); }).share());
}

int DrawnWeights::drawnWeight(const QString& family, int weight)
{
    std::optional<std::shared_future<Found>> answer;
    {
        const QMutexLocker lock(&mutex);
        answer = pending;
    }
    // Waited for without the lock: the prefetch's thread may still be reading fonts.
    if (!answer || answer->get().family != family) {
        answer = std::async(std::launch::deferred, [family] { return find(family); }).share();
        const QMutexLocker lock(&mutex);
        pending = answer;
    }
    const Found& found = answer->get();
    for (std::size_t i = 0; i < kInBetween.size(); ++i) {
        if (kInBetween[i] == weight) {
            return found.weights[i];
        }
    }
    return weight;
}

void DrawnWeights::forget()
{
    const QMutexLocker lock(&mutex);
    pending.reset();
}

} // namespace vantrel
