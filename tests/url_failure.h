#pragma once

#include "analytics/url_opener.h"

#include <QFuture>
#include <optional>
#include <string>

namespace testing_support {

// The message an opening's future failed with, or nothing when it succeeded.
[[nodiscard]] inline std::optional<std::string> failureOf(QFuture<void> future)
{
    try {
        future.waitForFinished();
    } catch (const vantrel::UrlOpenError& e) {
        return e.what();
    }
    return std::nullopt;
}

} // namespace testing_support
