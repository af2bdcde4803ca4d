#include "ui/theme/theme_type.h"

#include "platform/desktop/ui_faces.h"
#include "ui/theme/drawn_weights.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace vantrel {
namespace {

// The face the theme writes in, empty for the application's own. Material's own comes after the platform's.
[[nodiscard]] QString themeFace()
{
    QStringList faces = uiFaceCandidates();
    faces << QStringLiteral("Roboto");
    for (const QString& face : faces) {
        if (QFontDatabase::hasFamily(face)) {
            return face;
        }
    }
    return {};
}

[[nodiscard]] QString familyOf(const QString& face)
{
    return face.isEmpty() ? QGuiApplication::font().family() : face;
}

} // namespace

ThemeType::ThemeType() : face_(themeFace()) {}

QString ThemeType::family()
{
    return familyOf(themeFace());
}

void ThemeType::reload()
{
    DrawnWeights::forget();
    face_ = themeFace();
}

QFont ThemeType::font(const TypeStyle& style) const
{
    QFont f = QGuiApplication::font();
    if (!face_.isEmpty()) {
        f.setFamily(face_);
    }
    // Set, so that no style's upper-case button font shows through.
    f.setCapitalization(QFont::MixedCase);
    f.setPixelSize(style.pixelSize);
    f.setWeight(QFont::Weight(style.weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return f;
}

int ThemeType::semiBold() const
{
    return DrawnWeights::drawnWeight(familyOf(face_), QFont::DemiBold);
}

int ThemeType::extraBold() const
{
    return DrawnWeights::drawnWeight(familyOf(face_), QFont::ExtraBold);
}

} // namespace vantrel
