#include "platform/win32/ReplacementFile.h"

#include "platform/win32/NativePath.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNameAttempts = 100;

std::string RealTarget(const std::string& strNative)
{
    char szReal[PATH_MAX];
    return ::realpath(strNative.c_str(), szReal) ? std::string(szReal) : strNative;
}

std::string RandomSuffix()
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kChars - 2);
    std::string str = ".tmp";
    for (int i = 0; i < 8; ++i)
        str += kChars[pick(engine)];
    return str;
}

}  // namespace

CReplacementFile::~CReplacementFile()
{
    Discard();
}

int CReplacementFile::Create(const char* pszTarget)
{
    Discard();
    m_strTarget = RealTarget(ToNativePath(pszTarget ? pszTarget : ""));
    struct stat st {};
    bool bExists = ::stat(m_strTarget.c_str(), &st) == 0;
    for (int i = 0; i < kNameAttempts; ++i) {
        std::string strTemp = m_strTarget + RandomSuffix();
        int fd = ::open(strTemp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return errno;
        m_fd = fd;
        m_strTemp = strTemp;
        if (bExists && ::fchmod(fd, st.st_mode & 07777) != 0) {
            int nError = errno;
            Discard();
            return nError;
        }
        return 0;
    }
    return EEXIST;
}

int CReplacementFile::ReleaseDescriptor()
{
    int fd = m_fd;
    m_fd = -1;
    return fd;
}

int CReplacementFile::Commit()
{
    if (m_strTemp.empty())
        return EBADF;
    int nError = 0;
    if (m_fd >= 0) {
        if (::fsync(m_fd) != 0)
            nError = errno;
        if (::close(m_fd) != 0 && nError == 0)
            nError = errno;
        m_fd = -1;
    }
    if (nError == 0 && ::rename(m_strTemp.c_str(), m_strTarget.c_str()) != 0)
        nError = errno;
    if (nError != 0) {
        Discard();
        return nError;
    }
    m_strTemp.clear();
    return 0;
}

void CReplacementFile::Discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_strTemp.empty())
        ::unlink(m_strTemp.c_str());
    m_strTemp.clear();
}
