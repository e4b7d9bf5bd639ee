#pragma once
// A save that never leaves a half-written target: the new contents go into a temporary file beside the
// target (a link to the target is followed), which replaces the target only on Commit, after the flush.
// Without a Commit the temporary file is removed and the target stays as it was.

#include <string>

class CReplacementFile {
public:
    CReplacementFile() = default;
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    /// Creates the temporary file for a target path in the code page; an existing target lends it its
    /// permissions, a new one gets those a plain create would. 0 or the errno of the failure.
    [[nodiscard]] int Create(const char* pszTarget);
    /// The open descriptor of the temporary file; -1 after ReleaseDescriptor or before Create.
    int GetDescriptor() const { return m_fd; }
    /// Hands the descriptor to the caller, who must close it before Commit.
    int ReleaseDescriptor();
    /// Flushes and closes the descriptor when still held, then renames the file over the target.
    /// 0 or the errno of the failure (the temporary file is then removed).
    [[nodiscard]] int Commit();

private:
    void Discard();

    int m_fd = -1;
    std::string m_strTemp;    // native path
    std::string m_strTarget;  // native path of the real target
};
