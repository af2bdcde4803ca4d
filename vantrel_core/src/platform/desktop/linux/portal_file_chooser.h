#pragma once

#include "platform/desktop/file_chooser.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QVariantMap>

namespace vantrel {

// The portal's FileChooser on `bus`: OpenFile for files or a folder, SaveFile for a save. The answer is taken
// only from the portal itself, on the request object the call names; only local files are handed on.
class PortalFileChooser final : public FileChooser {
    Q_OBJECT
public:
    explicit PortalFileChooser(const QDBusConnection& bus, QObject* parent = nullptr);

    void ask(const Question& question) override;

    // The portal's URIs as local files; anything else (or a malformed answer) left out.
    [[nodiscard]] static QList<QUrl> localFiles(const QVariant& uris);

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap& results);

private:
    void follow(const QString& path);
    void forget();

    QDBusConnection bus_;
    QString following_;
    int asked_ = 0;
};

} // namespace vantrel
