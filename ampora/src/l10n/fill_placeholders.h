#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>

namespace ampora {

// `text` with %1 … %9 replaced by `values` in their order. Values are not scanned again, and a placeholder
// a language leaves out takes nothing from the others.
[[nodiscard]] QString fillPlaceholders(QStringView text, std::initializer_list<QString> values);

} // namespace ampora
