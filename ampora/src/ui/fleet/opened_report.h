#pragma once

#include "fleet/fleet_rows.h"
#include "logic/models/battery_info.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vantrel {
class VantrelLocaleController;
} // namespace vantrel

namespace ampora {

// One report opened from a row of the list of many: read again off the UI thread (the list keeps no
// histories), its cards and their stories as this PC's are shown, its title and when it was made.
class OpenedReport final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the list's")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QVariant report READ report NOTIFY changed)
    Q_PROPERTY(QVariantList stories READ stories NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // When the report was made, in the language's words; empty when it does not say.
    Q_PROPERTY(QString made READ made NOTIFY changed)
public:
    explicit OpenedReport(const vantrel::VantrelLocaleController& locale, QObject* parent = nullptr);

    [[nodiscard]] bool shown() const { return data_.has_value(); }
    [[nodiscard]] QVariant report() const { return report_; }
    [[nodiscard]] QVariantList stories() const { return stories_; }
    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString made() const;

    // Reads the row's report and shows it with the row's battery first; `failed` says why when it cannot.
    void open(const FleetRow& row);
    // Shut, and a reading still under way is no one's.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    void failed(const QString& message);

private:
    void buildStories();

    const vantrel::VantrelLocaleController& locale_;
    quint64 openings_ = 0;
    std::optional<BatteryReportData> data_;
    QVariant report_;
    QVariantList stories_;
    QString title_;
    QDateTime scanned_;
};

} // namespace ampora
