#include "analytics/open_url.h"
#include "analytics/url_opener.h"
#include "test_support.h"
#include "url_failure.h"

#include <QFuture>

namespace {

using testing_support::failureOf;

TEST(OpenUrl, WithoutADesktopFailsWithAMessageInsteadOfCrashing)
{
    // The tests run without a GUI application object, as the ampora command does.
    const auto failure = failureOf(vantrel::openUrl(QStringLiteral("https://vantrel.example/")));
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("https://vantrel.example/"), std::string::npos);
}

} // namespace
