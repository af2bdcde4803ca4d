#include "cli/allocator.h"

namespace ampora::cli {

// The Windows heap keeps freed memory for reuse by itself.
void keepFreedMemoryForReuse() {}

} // namespace ampora::cli
