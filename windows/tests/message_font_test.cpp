#include "platform/desktop/win32/message_font.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

// The system takes the call as we make it (a wrong structure size fails it and gives no face) and names a
// face the font mapper resolves; Wine names "MS Shell Dlg", an alias, which the theme passes over.
TEST(MessageFont, TheSystemAnswersOurCallWithAFaceItCanDraw)
{
    const std::u16string face = vantrel::messageFontFace();
    ASSERT_FALSE(face.empty());
    ASSERT_LT(face.size(), static_cast<std::size_t>(LF_FACESIZE));
    LOGFONTW wanted{};
    wanted.lfHeight = -16;
    face.copy(reinterpret_cast<char16_t*>(wanted.lfFaceName), face.size());
    const HFONT font = CreateFontIndirectW(&wanted);
    ASSERT_NE(font, nullptr);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    wchar_t drawn[LF_FACESIZE] = {};
    EXPECT_GT(GetTextFaceW(screen, LF_FACESIZE, drawn), 0);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
}

} // namespace
