#include "app/locale/user_locale_name.h"

#include <gtest/gtest.h>

namespace {

// The test runs with LC_ALL=de_DE.UTF-8, which Wine turns into the user's locale.
TEST(UserLocaleName, TheSystemsNameWithoutItsTerminator)
{
    EXPECT_EQ(vantrel::userLocaleName(), u"de-DE");
}

} // namespace
