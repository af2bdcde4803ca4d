#pragma once

#include <QString>
#include <QStringView>

namespace ampora {

// Text from outside (the kernel, the log), safe inside an element or a quoted attribute; what has no place in
// a page, and a surrogate without its pair (which no encoding can write), becomes U+FFFD, and a bidi control
// is shown, not obeyed.
[[nodiscard]] QString htmlEscaped(QStringView text);

} // namespace ampora
