#include "ui/qml_preload.h"

#include "ui/icon_provider.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace vantrel {

QUrl appFrameUrl()
{
    return QUrl(QStringLiteral("qrc:/Vantrel/Ui/VantrelApp.qml"));
}

void prepareEngine(QQmlEngine& engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    if (engine.imageProvider(QStringLiteral("icons")) == nullptr) {
        engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
    }
}

QmlPreload::QmlPreload(QQmlEngine& engine, const QUrl& home)
{
    prepareEngine(engine);
    frame_ = std::make_unique<QQmlComponent>(&engine, appFrameUrl(), QQmlComponent::Asynchronous);
    // The frame loads its home only when it is created: named here, its types load alongside.
    home_ = std::make_unique<QQmlComponent>(&engine, home, QQmlComponent::Asynchronous);
}

QmlPreload::~QmlPreload() = default;

} // namespace vantrel
