#include "platform/win32/ZipArchive.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/AtomicFileWriter.h"

#include <zip.h>

#include <array>

namespace {

constexpr size_t kChunkSize = 64 * 1024;

constexpr struct {
    EZipResult nResult;
    const char* pszText;
} kResultTexts[] = {
    {UNZIP_OK, "The archive was read."},
    {UNZIP_OPEN_FAILED, "The archive cannot be opened."},
    {UNZIP_NOT_AN_ARCHIVE, "The file is not a zip archive or is damaged."},
    {UNZIP_NO_MEMBER, "The archive holds no such member."},
    {UNZIP_BAD_PASSWORD, "The password is missing or wrong."},
    {UNZIP_BUFFER_TOO_SMALL, "The member is larger than the buffer."},
    {UNZIP_DATA_ERROR, "The member's data is damaged."},
    {UNZIP_UNSAFE_NAME, "The member's name leads outside the destination folder."},
    {UNZIP_WRITE_FAILED, "The member cannot be written."},
    {UNZIP_CANCELLED, "The extraction was cancelled."},
    {UNZIP_INVALID_ARGUMENT, "The request is invalid."},
};

EZipResult FromLibzip(int nError)
{
    switch (nError) {
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return UNZIP_BAD_PASSWORD;
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT:
    case ZIP_ER_READ:
        return UNZIP_OPEN_FAILED;
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
        return UNZIP_NOT_AN_ARCHIVE;
    }
    return UNZIP_DATA_ERROR;
}

}  // namespace

CZipArchive::~CZipArchive()
{
    Close();
}

void CZipArchive::Close()
{
    if (m_pArchive)
        zip_discard(m_pArchive);
    m_pArchive = nullptr;
    m_Members.clear();
}

void CZipArchive::SetPassword(const char* pszPassword)
{
    m_strPassword = pszPassword ? pszPassword : "";
    if (m_pArchive)
        (void)zip_set_default_password(m_pArchive, m_strPassword.IsEmpty() ? nullptr : m_strPassword.GetString());
}

EZipResult CZipArchive::Open(const CString& strPath)
{
    Close();
    int nError = 0;
    m_pArchive = zip_open(ToNativePath(strPath.Str()).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &nError);
    return m_pArchive ? ReadMembers() : FromLibzip(nError);
}

EZipResult CZipArchive::OpenMemory(const void* pData, size_t nSize)
{
    Close();
    if (!pData && nSize > 0)
        return UNZIP_INVALID_ARGUMENT;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* pSource = zip_source_buffer_create(pData, nSize, 0, &error);
    if (pSource)
        m_pArchive = zip_open_from_source(pSource, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    const int nError = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!m_pArchive) {
        if (pSource)
            zip_source_free(pSource);
        return FromLibzip(nError);
    }
    return ReadMembers();
}

EZipResult CZipArchive::ReadMembers()
{
    SetPassword(m_strPassword);
    const zip_int64_t nCount = zip_get_num_entries(m_pArchive, 0);
    for (zip_int64_t i = 0; i < nCount; ++i) {
        zip_stat_t st;
        if (zip_stat_index(m_pArchive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &st) != 0 || !st.name ||
            !(st.valid & ZIP_STAT_SIZE))
            return UNZIP_NOT_AN_ARCHIVE;
        SZipMember member;
        member.nIndex = static_cast<ULONGLONG>(i);
        member.strName = CString(CCodePage::FromUtf8(st.name));
        member.nSize = st.size;
        member.nCompressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        member.tModified = (st.valid & ZIP_STAT_MTIME) ? st.mtime : 0;
        member.bEncrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        member.bFolder = member.strName.Right(1) == "/";
        m_Members.push_back(member);
    }
    return UNZIP_OK;
}

// Streams the member to the sink in chunks; more bytes than the stated size is damage.
template <typename Sink>
EZipResult CZipArchive::Read(const SZipMember& member, Sink&& sink)
{
    if (!m_pArchive)
        return UNZIP_INVALID_ARGUMENT;
    zip_file_t* pFile = zip_fopen_index(m_pArchive, member.nIndex, 0);
    if (!pFile)
        return FromLibzip(zip_error_code_zip(zip_get_error(m_pArchive)));
    std::array<char, kChunkSize> chunk;
    ULONGLONG nTotal = 0;
    EZipResult nResult = UNZIP_OK;
    while (nResult == UNZIP_OK) {
        const zip_int64_t nRead = zip_fread(pFile, chunk.data(), chunk.size());
        if (nRead < 0) {
            nResult = FromLibzip(zip_error_code_zip(zip_file_get_error(pFile)));
            break;
        }
        if (nRead == 0)
            break;
        nTotal += static_cast<ULONGLONG>(nRead);
        if (nTotal > member.nSize)
            nResult = UNZIP_DATA_ERROR;
        else
            nResult = sink(chunk.data(), static_cast<size_t>(nRead));
    }
    zip_fclose(pFile);
    if (nResult == UNZIP_OK && nTotal != member.nSize)
        nResult = UNZIP_DATA_ERROR;
    return nResult;
}

EZipResult CZipArchive::ExtractToBuffer(const SZipMember& member, void* pBuffer, size_t nBufferSize, size_t* pnWritten)
{
    if (pnWritten)
        *pnWritten = 0;
    if (!pBuffer)
        return UNZIP_INVALID_ARGUMENT;
    if (member.nSize > nBufferSize)
        return UNZIP_BUFFER_TOO_SMALL;
    size_t nWritten = 0;
    const EZipResult nResult = Read(member, [&](const char* pData, size_t nCount) {
        std::copy(pData, pData + nCount, static_cast<char*>(pBuffer) + nWritten);
        nWritten += nCount;
        return UNZIP_OK;
    });
    if (pnWritten)
        *pnWritten = nWritten;
    return nResult;
}

EZipResult CZipArchive::ExtractToFile(const SZipMember& member, const CString& strPath)
{
    CAtomicFileWriter writer(strPath);
    if (!writer.Open())
        return UNZIP_WRITE_FAILED;
    const EZipResult nResult = Read(member, [&](const char* pData, size_t nCount) {
        return writer.Write(pData, nCount) ? UNZIP_OK : UNZIP_WRITE_FAILED;
    });
    if (nResult != UNZIP_OK)
        return nResult;
    return writer.Commit() ? UNZIP_OK : UNZIP_WRITE_FAILED;
}

EZipResult CZipArchive::Test(const SZipMember& member)
{
    return Read(member, [](const char*, size_t) { return UNZIP_OK; });
}

bool CZipArchive::IsSafeMemberName(const CString& strName)
{
    const std::string& name = strName.Str();
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() >= 2 && name[1] == ':'))
        return false;
    size_t nStart = 0;
    while (nStart <= name.size()) {
        size_t nEnd = name.find_first_of("/\\", nStart);
        if (nEnd == std::string::npos)
            nEnd = name.size();
        if (name.compare(nStart, nEnd - nStart, "..") == 0)
            return false;
        nStart = nEnd + 1;
    }
    return true;
}

const char* CZipArchive::GetResultText(EZipResult nResult)
{
    for (const auto& entry : kResultTexts)
        if (entry.nResult == nResult)
            return entry.pszText;
    return "Unknown zip error.";
}
