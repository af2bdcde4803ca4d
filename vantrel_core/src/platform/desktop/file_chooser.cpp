/*
 * Defines the file chooser's provider, whose value makePlatformFileChooser() builds on first use.
 */
#include "platform/desktop/file_chooser.h"

namespace vantrel {

const Provider<FileChooser> fileChooserProvider{[](ProviderContainer&) { return makePlatformFileChooser(); }};

} // namespace vantrel
