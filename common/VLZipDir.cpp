#include "common/VLZipDir.h"

#include "common/PathHelpers.h"
#include "common/TextFunctions.h"
#include "platform/mfc/ObjectsOf.h"

#include <memory>

namespace {

bool HasFolder(const CString& strText)
{
    return strText.FindOneOf("/\\") >= 0;
}

}  // namespace

CVLZipDir::~CVLZipDir()
{
    Clear();
}

void CVLZipDir::Clear()
{
    for (POSITION pos = m_Entries.GetHeadPosition(); pos;)
        delete m_Entries.GetNext(pos);
    m_Entries.RemoveAll();
}

std::vector<CString> CVLZipDir::SplitMemberPatterns(const char* pszMembers)
{
    std::vector<CString> patterns;
    const CString strSpec = pszMembers ? pszMembers : "";
    for (int i = 0; i < strSpec.GetLength();) {
        if (strSpec[i] == ' ') {
            ++i;
            continue;
        }
        const bool bQuoted = strSpec[i] == '"';
        const int nStart = bQuoted ? i + 1 : i;
        int nEnd = strSpec.Find(bQuoted ? '"' : ' ', nStart);
        if (nEnd < 0)
            nEnd = strSpec.GetLength();
        if (nEnd > nStart)
            patterns.push_back(strSpec.Mid(nStart, nEnd - nStart));
        i = nEnd + 1;
    }
    return patterns;
}

bool CVLZipDir::Matches(const CString& strName, const std::vector<CString>& patterns, int nOption)
{
    for (const CString& strPattern : patterns) {
        if (strPattern == "*.*")
            return true;
        if (HasFolder(strPattern) || !HasFolder(strName)) {
            if (WildcardMatch(strName, strPattern))
                return true;
        } else if (nOption != 0 && WildcardMatch(GetNamePart(strName), strPattern)) {
            return true;
        }
    }
    return false;
}

int CVLZipDir::ReadDirectory(const char* pszArchive, const char* pszMembers, int nOption)
{
    Clear();
    CZipArchive archive;
    if (const EZipResult nResult = archive.Open(pszArchive ? pszArchive : ""); nResult != UNZIP_OK)
        return nResult;
    const std::vector<CString> patterns = SplitMemberPatterns(pszMembers);
    for (const SZipMember& member : archive.GetMembers())
        if (Matches(member.strName, patterns, nOption))
            m_Entries.AddTail(new CVLZipEntryInfo(member));
    return UNZIP_OK;
}

CVLZipEntryInfo* CVLZipDir::FindEntry(const char* pszName) const
{
    for (auto* pEntry : ObjectsOf<CVLZipEntryInfo>(m_Entries)) {
        if (pEntry->GetName().CompareNoCase(pszName ? pszName : "") == 0)
            return pEntry;
    }
    return nullptr;
}

CVLZipEntryInfo* CVLZipDir::FindEntryMatching(const char* pszPattern) const
{
    for (auto* pEntry : ObjectsOf<CVLZipEntryInfo>(m_Entries)) {
        if (WildcardMatch(pEntry->GetName(), pszPattern ? pszPattern : ""))
            return pEntry;
    }
    return nullptr;
}

CVLZipEntryInfo* CVLZipDir::GetEntryInfo(const char* pszArchive, const char* pszMembers, int nOption)
{
    CVLZipDir dir;
    if (dir.ReadDirectory(pszArchive, pszMembers, nOption) != UNZIP_OK || dir.m_Entries.GetCount() == 0)
        return nullptr;
    auto* pFirst = static_cast<CVLZipEntryInfo*>(dir.m_Entries.GetHead());
    return new CVLZipEntryInfo(pFirst->GetMember());
}
