// Stands in for powercfg.exe under Wine, which has none. What it does is set by the environment:
//   AMPORA_POWERCFG_MODE    "report" (the default), "fail" (exits 3 writing nothing) or "hang" (never ends)
//   AMPORA_POWERCFG_REPORT  the report written for /batteryreport /xml /output FILE, a Windows path
// /batteryreport /output FILE without /xml writes a small page instead.
#include <cstdio>
#include <string>
#include <string_view>
#include <windows.h>

namespace {

[[nodiscard]] std::wstring environment(const wchar_t* name)
{
    std::wstring value(32767, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    value.resize(length < value.size() ? length : 0);
    return value;
}

[[nodiscard]] bool writeAll(const std::wstring& path, std::string_view bytes)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
                    written == bytes.size();
    return CloseHandle(file) != 0 && ok;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring mode = environment(L"AMPORA_POWERCFG_MODE");
    if (mode == L"hang") {
        Sleep(INFINITE);
    }
    if (mode == L"fail") {
        std::fputs("An unexpected error condition has occurred.\n", stderr);
        return 3;
    }
    bool report = false;
    bool xml = false;
    std::wstring output;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view argument = argv[i];
        if (argument == L"/batteryreport") {
            report = true;
        } else if (argument == L"/xml") {
            xml = true;
        } else if (argument == L"/output" && i + 1 < argc) {
            output = argv[++i];
        }
    }
    if (!report || output.empty()) {
        std::fputs("stand-in powercfg: only /batteryreport [/xml] /output FILE\n", stderr);
        return 1;
    }
    if (!xml) {
        return writeAll(output, "<!DOCTYPE html><html><head><title>Battery report</title></head>"
                                "<body><h1>Battery report (stand-in)</h1></body></html>\n")
                   ? 0
                   : 1;
    }
    const std::wstring source = environment(L"AMPORA_POWERCFG_REPORT");
    return !source.empty() && CopyFileW(source.c_str(), output.c_str(), FALSE) != 0 ? 0 : 1;
}
