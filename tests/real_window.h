#pragma once

#include <QQmlEngine>
#include <QQuickView>
#include <QTest>
#include <QUrl>

namespace testing_support {

// The real window as quillmoss shows it: the maker's frame with Ampora's home, 1100 × 760, shown; false when
// it cannot be made or never shows.
[[nodiscard]] inline bool showRealWindow(QQuickView& view)
{
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties(
        {{QStringLiteral("home"), QUrl(QStringLiteral("qrc:/Ampora/Ui/AmporaHome.qml"))}});
    view.setSource(QUrl(QStringLiteral("qrc:/Vantrel/Ui/VantrelApp.qml")));
    if (view.status() != QQuickView::Ready) {
        return false;
    }
    view.resize(1100, 760);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
}

} // namespace testing_support
