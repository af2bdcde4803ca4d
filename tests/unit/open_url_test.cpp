#include "analytics/open_url.h"
#include "analytics/url_opener.h"
#include "test_support.h"

#include <QFuture>

namespace {

// The message the future failed with, or nothing when it succeeded.
[[nodiscard]] std::optional<std::string> failureOf(QFuture<void> future)
{
    try {
        future.waitForFinished();
    } catch (const vantrel::UrlOpenError& e) {
        return e.what();
    }
    return std::nullopt;
}

TEST(OpenUrl, WithoutADesktopFailsWithAMessageInsteadOfCrashing)
{
    // The tests run without a GUI application object, as the ampora command does.
    const auto failure = failureOf(vantrel::openUrl(QStringLiteral("https://vantrel.example/")));
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("https://vantrel.example/"), std::string::npos);
}

} // namespace
