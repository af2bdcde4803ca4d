#pragma once

namespace ampora::cli {

// Keeps the heap memory that one report freed for the next instead of handing it back to the system after
// each: thousands of reports would otherwise fault the same pages in again and again. Peak memory is the
// same.
void keepFreedMemoryForReuse();

} // namespace ampora::cli
