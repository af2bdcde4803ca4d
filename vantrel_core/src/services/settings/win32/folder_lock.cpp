#include "services/settings/win32/folder_lock.h"

#include <cstdint>
#include <windows.h>

namespace vantrel::win32 {
namespace {

// The folder's path after links, junctions and short names, so that every spelling of it meets one mutex.
[[nodiscard]] std::wstring finalPath(const std::wstring& folder, DWORD* error)
{
    HANDLE handle = ::CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        *error = ::GetLastError();
        return {};
    }
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    if (length >= path.size()) {
        path.resize(length);
        length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    }
    *error = length == 0 || length >= path.size() ? ::GetLastError() : ERROR_SUCCESS;
    ::CloseHandle(handle);
    path.resize(*error == ERROR_SUCCESS ? length : 0);
    return path;
}

// Mutex names take no backslash and at most MAX_PATH characters: the name carries a digest of the path,
// upper-cased as the file system compares names.
[[nodiscard]] std::wstring mutexName(std::wstring path)
{
    ::CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a
    for (const wchar_t c : path) {
        hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ULL;
    }
    std::wstring name = L"Local\\Vantrel.settings.";
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += L"0123456789abcdef"[(hash >> shift) & 0xF];
    }
    return name;
}

} // namespace

FolderLock::FolderLock(const std::wstring& folder)
{
    DWORD error = ERROR_SUCCESS;
    folder_ = finalPath(folder, &error);
    if (folder_.empty()) {
        error_ = error;
        return;
    }
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, mutexName(folder_).c_str());
    if (mutex == nullptr) {
        error_ = ::GetLastError();
        return;
    }
    switch (::WaitForSingleObject(mutex, 0)) {
    case WAIT_OBJECT_0:
    // Its last holder ended while holding it; what it was writing is only the temporary sibling, made afresh.
    case WAIT_ABANDONED:
        mutex_ = mutex;
        state_ = State::held;
        return;
    case WAIT_TIMEOUT:
        state_ = State::busy;
        break;
    default:
        error_ = ::GetLastError();
        break;
    }
    ::CloseHandle(mutex);
}

FolderLock::~FolderLock()
{
    if (mutex_ != nullptr) {
        ::ReleaseMutex(mutex_);
        ::CloseHandle(mutex_);
    }
}

} // namespace vantrel::win32
