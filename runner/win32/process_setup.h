#pragma once

// The process's console and COM apartment: Qt-free so that it is built and tested under Wine.

namespace quillmoss::win32 {

// Output of a run from a command prompt goes to that prompt's console; a run under a debugger without one
// gets a console of its own, with standard output and standard error pointed at it. Otherwise nothing.
void attachConsole();

// Opens a console and points standard output and standard error at it; false when none could be opened.
bool openDebugConsole();

// COM in the single-threaded apartment for the thread that owns the windows, for as long as the guard
// lives. A failed initialisation (the thread already chose the other model) is not an error; the guard then
// leaves the apartment it did not enter alone.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // The result of the initialisation, for tests and diagnostics.
    [[nodiscard]] long result() const { return result_; }

private:
    long result_;
};

} // namespace quillmoss::win32
