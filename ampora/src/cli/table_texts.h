#pragma once

#include "app/locale/locale_sources.h"
#include "app/locale/vantrel_locale.h"
#include "formats/report_writer.h"

namespace ampora::cli {

// The readable table's labels, grade names and no-battery words in `locale`.
[[nodiscard]] formats::TableTexts tableTextsFor(vantrel::VantrelLocale locale);

// The command's language: VANTREL_LOCALE, else the choice stored in `dataFolder` (read, never written),
// else the system's locale, else English. The installer's record is the window's business only.
[[nodiscard]] vantrel::VantrelLocale commandLocale(const vantrel::LocaleSources& sources,
                                                   const QString& dataFolder);

// The command's language for this process: its environment, its data folder and the system's locale.
[[nodiscard]] vantrel::VantrelLocale interfaceLocale();

} // namespace ampora::cli
