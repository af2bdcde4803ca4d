#include "platform/desktop/win32/message_font.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

int CALLBACK countFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    ++*reinterpret_cast<int*>(found);
    return 1;
}

// The window writes in the face the system names: one the system can also draw, or its texts fall back to
// whatever face the font mapper picks (a serif one under Wine).
TEST(MessageFont, TheSystemNamesAFaceItHas)
{
    const std::u16string face = messageFontFace();
    ASSERT_FALSE(face.empty());
    ASSERT_LT(face.size(), static_cast<std::size_t>(LF_FACESIZE));
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(reinterpret_cast<char16_t*>(wanted.lfFaceName), face.size());
    const HDC screen = GetDC(nullptr);
    int found = 0;
    EnumFontFamiliesExW(screen, &wanted, countFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    EXPECT_GT(found, 0) << "no installed face is called that";
}

} // namespace
