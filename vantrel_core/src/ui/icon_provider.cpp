#include "ui/icon_provider.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace vantrel {
namespace {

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

} // namespace

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    if (!isIconName(id)) {
        return {};
    }
    QSvgRenderer renderer(QStringLiteral(":/icons/") + id + QStringLiteral(".svg"));
    if (!renderer.isValid()) {
        return {};
    }
    // A size past any screen's icon is a mistake, not a request.
    constexpr int kMaxSide = 1024;
    QSize target = renderer.defaultSize();
    if (requestedSize.width() > 0 && requestedSize.height() > 0) {
        target = requestedSize.boundedTo(QSize(kMaxSide, kMaxSide));
    }
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (size != nullptr) {
        *size = target;
    }
    return image;
}

} // namespace vantrel
