#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vantrel {

// The user's home folder when HOME names an absolute one; empty otherwise. Not QDir::homePath(): without
// HOME it gives "/", and a relative HOME would put files wherever the program happens to run.
[[nodiscard]] QString homeFolder();

// An XDG base folder: `variable` when it is absolute (a relative one is to be ignored), else `underHome`
// in the home folder ("~/.config" for XDG_CONFIG_HOME); empty when neither names an absolute folder.
[[nodiscard]] QString xdgBaseFolder(const char* variable, QStringView underHome);

// XDG_DATA_DIRS, or its default when unset or empty; only its absolute entries.
[[nodiscard]] QStringList xdgDataDirs();

} // namespace vantrel
