#pragma once

#include "app/app_providers.h"
#include "app/locale/vantrel_locale.h"

#include <QString>

namespace vantrel {

// The maker's feedback page in `locale`: the site's root path for English, /<code>/ before it otherwise.
[[nodiscard]] QString vantrelFeedbackUrl(const AppSpec& app, VantrelLocale locale);

// `url` with the campaign parameters that tell the site which product, which place in it ("footer",
// "about") and which version a visit came from.
[[nodiscard]] QString vantrelTrackedUrl(const AppSpec& app, const QString& url, const QString& medium);

// A query value in form encoding: UTF-8, unreserved characters kept, space as "+", the rest as %XX.
[[nodiscard]] QString formEncoded(const QString& value);

} // namespace vantrel
