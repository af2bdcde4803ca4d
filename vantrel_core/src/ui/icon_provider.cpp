#include "ui/icon_provider.h"

#include <algorithm>
#include <array>

namespace vantrel {
namespace {

// The pixel sizes the build rendered, in ascending order.
constexpr std::array kRendered{VANTREL_ICON_PIXELS};
static_assert(std::is_sorted(kRendered.begin(), kRendered.end()));
constexpr int kDefaultSide = 24;

// An icon's name as the views write it; anything else could point elsewhere in the resources.
[[nodiscard]] bool isIconName(const QString& id)
{
    constexpr qsizetype kMaxLength = 64;
    if (id.isEmpty() || id.size() > kMaxLength) {
        return false;
    }
    return std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

[[nodiscard]] QImage rendering(const QString& id, int side)
{
    return QImage(QStringLiteral(":/icons/%1/%2.png").arg(id).arg(side), "PNG");
}

} // namespace

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    if (!isIconName(id)) {
        return {};
    }
    // A size past any screen's icon is a mistake, not a request.
    constexpr int kMaxSide = 1024;
    QSize target(kDefaultSide, kDefaultSide);
    if (requestedSize.width() > 0 && requestedSize.height() > 0) {
        target = requestedSize.boundedTo(QSize(kMaxSide, kMaxSide));
    }
    const int side = std::max(target.width(), target.height());
    const auto* const nearest = std::lower_bound(kRendered.begin(), kRendered.end(), side);
    const int rendered = nearest != kRendered.end() ? *nearest : kRendered.back();
    QImage image = rendering(id, rendered);
    if (image.isNull()) {
        return {};
    }
    if (image.size() != target) {
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (size != nullptr) {
        *size = target;
    }
    return image;
}

} // namespace vantrel
