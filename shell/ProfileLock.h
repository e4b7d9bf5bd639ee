#pragma once
// An exclusive lock on the application profile while it lives, so that a read, change and write of several
// of its keys by one program is never interleaved with another's (builds that run at once, a designer
// beside them). The lock is held on a file beside the profile: the profile itself is replaced by each write.
// Locks of one process exclude each other too; one must not be taken while another is held.

class CAppProfile;

class CProfileLock {
public:
    /// Waits for the lock; without a lock file (a folder that cannot be written) it holds none.
    explicit CProfileLock(const CAppProfile& profile);
    ~CProfileLock();
    CProfileLock(const CProfileLock&) = delete;
    CProfileLock& operator=(const CProfileLock&) = delete;

private:
    int m_fd = -1;
};
