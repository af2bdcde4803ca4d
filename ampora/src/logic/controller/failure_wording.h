#pragma once

#include "logic/models/read_failure.h"

#include <QObject>
#include <QString>

namespace ampora {

// Words why this PC's batteries could not be read, in the interface language; the texts live above the
// battery logic, so the window's wiring gives the controller this.
class FailureWording : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    [[nodiscard]] virtual QString text(const ReadFailure& failure) const = 0;

Q_SIGNALS:
    // The language changed: every text worded before is to be worded again.
    void changed();
};

} // namespace ampora
