#pragma once

// Plain C++ on purpose: the lock that settings writers share on Windows, built and tested under Wine.

#include <string>

namespace vantrel::win32 {

// An exclusive lock on one folder among the processes of this session. Windows locks ranges of files, not
// folders, so a named mutex stands for it, named after the folder as the file system resolves it; it is
// released when this goes or its process ends. The mutex belongs to the thread that took it.
class FolderLock {
public:
    enum class State { held, busy, failed };

    // Tries once, without waiting.
    explicit FolderLock(const std::wstring& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    [[nodiscard]] State state() const { return state_; }
    // The system's error code when the attempt failed.
    [[nodiscard]] unsigned long error() const { return error_; }
    // The folder's final path (links and short names resolved), empty when it could not be opened.
    [[nodiscard]] const std::wstring& resolvedFolder() const { return folder_; }

private:
    void* mutex_ = nullptr;
    State state_ = State::failed;
    unsigned long error_ = 0;
    std::wstring folder_;
};

} // namespace vantrel::win32
