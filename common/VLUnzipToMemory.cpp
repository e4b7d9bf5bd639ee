#include "common/VLUnzipToMemory.h"

#include "platform/win32/ZipArchive.h"

#include <vector>

int CVLUnzipToMemory::Extract(const char* pszArchive, const char* pszMember, void* pBuffer, DWORD nBufferSize,
                              const char* pszPassword)
{
    CString strMember = pszMember ? pszMember : "";
    strMember.Trim('"');
    CZipArchive archive;
    if (const EZipResult nResult = archive.Open(pszArchive ? pszArchive : ""); nResult != UNZIP_OK)
        return nResult;
    archive.SetPassword(pszPassword);
    for (const SZipMember& member : archive.GetMembers())
        if (member.strName.CompareNoCase(strMember) == 0)
            return archive.ExtractToBuffer(member, pBuffer, nBufferSize);
    return UNZIP_NO_MEMBER;
}

int CVLUnzipToMemory::ExtractText(const char* pszArchive, const char* pszMember, DWORD nSize, CString& strText)
{
    std::vector<char> buffer(nSize);
    if (Extract(pszArchive, pszMember, buffer.data(), nSize) == UNZIP_OK)
        strText = CString(std::string(buffer.begin(), buffer.end()).c_str());
    return 0;
}
