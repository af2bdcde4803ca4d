/*
 * Checks that jsonWithControlsEscaped leaves no raw control or text-direction characters in dumped
 * JSON, yet parsing restores the original string.
 */
#include "formats/json_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using ampora::formats::jsonWithControlsEscaped;

namespace {

TEST(JsonText, JsonCarriesTheSameCharactersAsEscapesThatReadBack)
{
    const std::string hostile =
        "\x1b]52;c;ZXZpbA==\x07\r\n\x7f\xc2\x9b\xe2\x80\xae\xe2\x81\xa6x\xe2\x81\xa9 \xe7\x94\xb5";
    const std::string json = jsonWithControlsEscaped(nlohmann::json{{"name", hostile}}.dump());
    for (const unsigned char byte : json) {
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7f) << int(byte);
    }
    // These sequences need a search of their own: their bytes are all 0x80 or above, so the byte
    // loop lets them pass.
    for (const char* raw : {"\xc2\x9b", "\xe2\x80\xae", "\xe2\x81\xa6", "\xe2\x81\xa9"}) {
        EXPECT_EQ(json.find(raw), std::string::npos);
    }
    EXPECT_NE(json.find("\xe7\x94\xb5"), std::string::npos); // other text stays readable
    EXPECT_EQ(nlohmann::json::parse(json).at("name"), hostile);
}

} // namespace
