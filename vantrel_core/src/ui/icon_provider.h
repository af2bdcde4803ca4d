#pragma once

#include <QQuickImageProvider>

namespace vantrel {

// The outlined Material icons compiled into the program ("image://icons/refresh"), drawn from their SVG at
// the size asked for. Read here rather than through Qt's image plug-ins, whose first use loads every
// installed format's plug-in before the window's first frame.
class IconProvider final : public QQuickImageProvider {
public:
    IconProvider();

    // Null, with the reason on standard error by Qt, for a name that is no icon of ours.
    [[nodiscard]] QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace vantrel
