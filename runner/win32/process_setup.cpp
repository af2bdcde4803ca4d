/*
 * Gives the process a console to write to and its window thread a COM apartment. attachConsole
 * tries the parent's console first and opens a new one just for a debugged process.
 */
#include "win32/process_setup.h"

#include <cstdio>
#include <io.h>
#include <iostream>
#include <objbase.h>
#include <windows.h>

namespace quillmoss::win32 {
namespace {

void pointAtConsole(FILE* stream, int descriptor)
{
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0) {
        _dup2(_fileno(stdout), descriptor);
    }
}

} // namespace

void attachConsole()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS) == 0 && IsDebuggerPresent() != 0) {
        openDebugConsole();
    }
}

bool openDebugConsole()
{
    if (AllocConsole() == 0) {
        return false;
    }
    pointAtConsole(stdout, 1);
    pointAtConsole(stderr, 2);
    // The C++ streams follow the C streams that were just reopened.
    std::ios::sync_with_stdio(true);
    return true;
}

ComApartment::ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}

ComApartment::~ComApartment()
{
    // S_FALSE, for an apartment the thread had already entered, also counts as success and needs
    // its own CoUninitialize.
    if (SUCCEEDED(result_)) {
        CoUninitialize();
    }
}

} // namespace quillmoss::win32
