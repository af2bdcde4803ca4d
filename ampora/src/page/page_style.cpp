/*
 * Builds the page's style sheet once and hands the same string to later callers. pageStyle writes
 * the light colours as CSS variables on :root, then the dark ones inside a media query, then the
 * rules read from the resource. The dark block has to follow the light one: both selectors weigh
 * the same, so the later one wins.
 */
#include "page/page_style.h"

#include "palette/ampora_palette.h"

#include <QFile>
#include <array>
#include <utility>

namespace ampora {
namespace {

[[nodiscard]] QString hex(vantrel::Argb argb)
{
    // The mask drops the alpha byte and the padding keeps six digits: 0xFF2E7D32 gives #2e7d32,
    // and 0xFF00000A gives #00000a.
    return QStringLiteral("#%1").arg(argb & 0xFFFFFFU, 6, 16, QChar(u'0'));
}

// The page's colour names and where each comes from.
[[nodiscard]] QString colours(const vantrel::ColorScheme& s)
{
    const std::array<std::pair<QStringView, vantrel::Argb>, 13> named = {{
        {u"background", s.surfaceContainerLowest},
        {u"card", s.surfaceContainerLow},
        {u"track", s.surfaceContainerHighest},
        {u"text", s.onSurface},
        {u"muted", s.outline},
        {u"line", s.outlineVariant},
        {u"primary", s.primary},
        {u"error", s.error},
        {u"excellent", gradeColor(HealthGrade::excellent, s)},
        {u"good", gradeColor(HealthGrade::good, s)},
        {u"worn", gradeColor(HealthGrade::worn, s)},
        {u"replace", gradeColor(HealthGrade::replace, s)},
        {u"unknown", gradeColor(HealthGrade::unknown, s)},
    }};
    QString out;
    for (const auto& [name, argb] : named) {
        out += QStringLiteral(" --") + name + QStringLiteral(": ") + hex(argb) + u';';
    }
    return out;
}

} // namespace

QString pageStyle()
{
    // A function-local static is initialised on the first call, even with several threads, so the
    // resource is read only then.
    static const QString style = []() -> QString {
        QFile rules(QStringLiteral(":/ampora/page/battery_page.css"));
        // A resource of the program itself: it opens unless the build is broken.
        const bool opened = rules.open(QIODevice::ReadOnly);
        Q_ASSERT(opened);
        Q_UNUSED(opened);
        // Print is always light, with the grade colours kept.
        return QStringLiteral("\n:root { color-scheme: light dark;") + colours(amporaScheme(false)) +
               QStringLiteral(" }\n@media screen and (prefers-color-scheme: dark) {\n  :root {") +
               colours(amporaScheme(true)) + QStringLiteral(" }\n}\n") + QString::fromUtf8(rules.readAll());
    }();
    return style;
}

} // namespace ampora
