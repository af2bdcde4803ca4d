#pragma once

#include <QQuickImageProvider>

namespace vantrel {

// The outlined Material icons compiled into the program ("image://icons/refresh"), rendered from their SVG at
// build time at every size the views ask for on displays scaled 100 % to 300 %. Read here rather than through
// Qt's image plug-ins, whose first use loads every installed format's plug-in before the window's first
// frame, and without Qt Svg, which the Windows build does not have.
class IconProvider final : public QQuickImageProvider {
public:
    IconProvider();

    // The rendering made for the size asked, else the nearest larger one scaled down (the largest scaled up
    // past it); null for a name that is no icon of ours.
    [[nodiscard]] QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace vantrel
