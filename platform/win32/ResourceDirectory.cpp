#include "platform/win32/ResourceDirectory.h"

#include "platform/base/CodePage.h"

#include <algorithm>
#include <set>

namespace {

constexpr DWORD kDirHeaderSize = 16;
constexpr DWORD kEntrySize = 8;
constexpr DWORD kDataEntrySize = 16;
constexpr DWORD kHighBit = 0x80000000;
constexpr int kLevels = 3;  // type, name, language
constexpr DWORD kMaxBuiltSize = 0x7FFFFFFF;

DWORD AlignUp(DWORD n, DWORD nAlign)
{
    return (n + nAlign - 1) & ~(nAlign - 1);
}

// Walks the directory tree once; the tree is small, so recursion is three deep at most.
class CTreeReader {
public:
    CTreeReader(const CPEFile& pe, CByteView view) : m_pe(pe), m_view(view) {}

    ESystemError ReadTypes(CResourceDirectory::CTypes& types)
    {
        return ReadDirectory(0, 0, [&](const CResId& id, DWORD nTarget) {
            return ReadDirectory(nTarget, 1, [&](const CResId& name, DWORD nNameTarget) {
                return ReadDirectory(nNameTarget, 2, [&](const CResId& lang, DWORD nLeaf) {
                    if (lang.IsName())
                        return ERROR_INVALID_DATA;
                    CResourceData data;
                    if (ESystemError nError = ReadData(nLeaf, data); nError != ERROR_SUCCESS)
                        return nError;
                    types[id][name].emplace(lang.GetId(), data);
                    return ERROR_SUCCESS;
                });
            });
        });
    }

private:
    template <class FEntry>
    ESystemError ReadDirectory(DWORD nOffset, int nLevel, FEntry&& onEntry)
    {
        WORD nNamed = 0, nIds = 0;
        if (!m_visited.insert(nOffset).second || !m_view.Read16(nOffset + 12, nNamed) ||
            !m_view.Read16(nOffset + 14, nIds))
            return ERROR_INVALID_DATA;
        DWORD nCount = static_cast<DWORD>(nNamed) + nIds;
        if (!m_view.Has(nOffset + kDirHeaderSize, static_cast<size_t>(nCount) * kEntrySize))
            return ERROR_INVALID_DATA;
        for (DWORD i = 0; i < nCount; ++i) {
            DWORD nAt = nOffset + kDirHeaderSize + i * kEntrySize;
            DWORD nNameField = 0, nTarget = 0;
            (void)m_view.Read32(nAt, nNameField);
            (void)m_view.Read32(nAt + 4, nTarget);
            CResId id;
            if (ESystemError nError = ReadId(nNameField, id); nError != ERROR_SUCCESS)
                return nError;
            bool bSubdirectory = (nTarget & kHighBit) != 0;
            if (bSubdirectory != (nLevel < kLevels - 1))
                return ERROR_INVALID_DATA;
            if (ESystemError nError = onEntry(id, nTarget & ~kHighBit); nError != ERROR_SUCCESS)
                return nError;
        }
        return ERROR_SUCCESS;
    }

    ESystemError ReadId(DWORD nField, CResId& id) const
    {
        if (!(nField & kHighBit)) {
            if (nField > 0xFFFF)
                return ERROR_INVALID_DATA;
            id = CResId(static_cast<WORD>(nField));
            return ERROR_SUCCESS;
        }
        DWORD nAt = nField & ~kHighBit;
        WORD nLength = 0;
        if (!m_view.Read16(nAt, nLength) || !m_view.Has(nAt + 2, static_cast<size_t>(nLength) * 2))
            return ERROR_INVALID_DATA;
        std::u16string strName(nLength, u'\0');
        for (WORD i = 0; i < nLength; ++i) {
            WORD ch = 0;
            (void)m_view.Read16(nAt + 2 + 2 * static_cast<size_t>(i), ch);
            strName[i] = static_cast<char16_t>(ch);
        }
        id = CResId(std::move(strName));
        return ERROR_SUCCESS;
    }

    ESystemError ReadData(DWORD nOffset, CResourceData& data)
    {
        DWORD nRva = 0, nSize = 0;
        if (!m_view.Read32(nOffset, nRva) || !m_view.Read32(nOffset + 4, nSize) ||
            !m_view.Read32(nOffset + 8, data.nCodePage))
            return ERROR_INVALID_DATA;
        m_nTotal += nSize;
        if (m_nTotal > m_pe.GetImage().size())
            return ERROR_INVALID_DATA;  // blocks of a real image never overlap
        if (nSize == 0)
            return ERROR_SUCCESS;
        CByteView bytes = m_pe.GetRvaBytes(nRva, nSize);
        if (bytes.GetSize() != nSize)
            return ERROR_INVALID_DATA;
        data.data = bytes.GetSpan();
        return ERROR_SUCCESS;
    }

    const CPEFile& m_pe;
    CByteView m_view;
    std::set<DWORD> m_visited;
    unsigned long long m_nTotal = 0;
};

// Computes where each part of a new directory goes, then writes it.
class CTreeWriter {
public:
    CTreeWriter(const CResourceDirectory::CTypes& types, DWORD nBaseRva) : m_types(types), m_nBaseRva(nBaseRva) {}

    ESystemError Write(std::vector<BYTE>& out)
    {
        if (ESystemError nError = Measure(); nError != ERROR_SUCCESS)
            return nError;
        out.assign(m_nTotal, 0);
        m_pOut = &out;
        DWORD nDir = 0, nNextDir = DirSize(m_types.size());
        std::vector<DWORD> typeDirs, nameDirs;
        for (const auto& [type, names] : m_types) {
            typeDirs.push_back(nNextDir);
            nNextDir += DirSize(names.size());
        }
        for (const auto& [type, names] : m_types)
            for (const auto& [name, langs] : names) {
                nameDirs.push_back(nNextDir);
                nNextDir += DirSize(langs.size());
            }
        WriteDirectory(nDir, m_types, typeDirs.begin(), true);
        size_t nType = 0, nName = 0;
        DWORD nLeaf = m_nDataEntries;
        for (const auto& [type, names] : m_types) {
            WriteDirectory(typeDirs[nType++], names, nameDirs.begin() + static_cast<long>(nName), true);
            for (const auto& [name, langs] : names) {
                std::vector<DWORD> leaves;
                for (size_t i = 0; i < langs.size(); ++i, nLeaf += kDataEntrySize)
                    leaves.push_back(nLeaf);
                WriteDirectory(nameDirs[nName++], langs, leaves.begin(), false);
            }
        }
        return ERROR_SUCCESS;
    }

private:
    static DWORD DirSize(size_t nEntries) { return kDirHeaderSize + static_cast<DWORD>(nEntries) * kEntrySize; }

    ESystemError Measure()
    {
        unsigned long long nDirs = DirSize(m_types.size()), nLeaves = 0, nStrings = 0, nData = 0;
        auto countName = [&](const CResId& id) {
            if (id.IsName())
                nStrings += 2 + 2ULL * id.GetName().size();
        };
        if (m_types.size() > 0xFFFF)
            return ERROR_INVALID_PARAMETER;
        for (const auto& [type, names] : m_types) {
            countName(type);
            nDirs += DirSize(names.size());
            if (names.size() > 0xFFFF)
                return ERROR_INVALID_PARAMETER;
            for (const auto& [name, langs] : names) {
                countName(name);
                nDirs += DirSize(langs.size());
                nLeaves += langs.size();
                for (const auto& [lang, data] : langs)
                    nData += (data.data.size() + 7) & ~7ULL;
            }
        }
        unsigned long long nStringsAt = nDirs + nLeaves * kDataEntrySize;
        unsigned long long nDataAt = (nStringsAt + nStrings + 7) & ~7ULL;
        if (nDataAt + nData > kMaxBuiltSize)
            return ERROR_FILE_TOO_LARGE;
        m_nDataEntries = static_cast<DWORD>(nDirs);
        m_nNextString = static_cast<DWORD>(nStringsAt);
        m_nNextData = static_cast<DWORD>(nDataAt);
        m_nTotal = static_cast<DWORD>(nDataAt + nData);
        return ERROR_SUCCESS;
    }

    // Named entries first: the maps already sort names before numbers.
    template <class CMap, class CIter>
    void WriteDirectory(DWORD nAt, const CMap& entries, CIter target, bool bSubdirectories)
    {
        WORD nNamed = 0;
        for (const auto& entry : entries)
            nNamed += KeyIsName(entry.first) ? 1 : 0;
        Write16(*m_pOut, nAt + 12, nNamed);
        Write16(*m_pOut, nAt + 14, static_cast<WORD>(entries.size() - nNamed));
        DWORD nEntry = nAt + kDirHeaderSize;
        for (const auto& entry : entries) {
            Write32(*m_pOut, nEntry, KeyField(entry.first));
            DWORD nTarget = *target++;
            Write32(*m_pOut, nEntry + 4, bSubdirectories ? (nTarget | kHighBit) : nTarget);
            if constexpr (std::is_same_v<typename CMap::mapped_type, CResourceData>)
                WriteData(nTarget, entry.second);
            nEntry += kEntrySize;
        }
    }

    static bool KeyIsName(const CResId& id) { return id.IsName(); }
    static bool KeyIsName(WORD) { return false; }

    DWORD KeyField(const CResId& id)
    {
        if (!id.IsName())
            return id.GetId();
        DWORD nAt = m_nNextString;
        const std::u16string& strName = id.GetName();
        Write16(*m_pOut, nAt, static_cast<WORD>(strName.size()));
        for (size_t i = 0; i < strName.size(); ++i)
            Write16(*m_pOut, nAt + 2 + 2 * i, strName[i]);
        m_nNextString += 2 + 2 * static_cast<DWORD>(strName.size());
        return nAt | kHighBit;
    }
    static DWORD KeyField(WORD nLanguage) { return nLanguage; }

    void WriteData(DWORD nEntry, const CResourceData& data)
    {
        Write32(*m_pOut, nEntry, m_nBaseRva + m_nNextData);
        Write32(*m_pOut, nEntry + 4, static_cast<DWORD>(data.data.size()));
        Write32(*m_pOut, nEntry + 8, data.nCodePage);
        std::copy(data.data.begin(), data.data.end(), m_pOut->begin() + m_nNextData);
        m_nNextData += AlignUp(static_cast<DWORD>(data.data.size()), 8);
    }

    const CResourceDirectory::CTypes& m_types;
    DWORD m_nBaseRva;
    std::vector<BYTE>* m_pOut = nullptr;
    DWORD m_nTotal = 0;
    DWORD m_nDataEntries = 0;
    DWORD m_nNextString = 0;
    DWORD m_nNextData = 0;
};

}  // namespace

CResId CResId::FromText(const char* pszText)
{
    std::string strText = pszText ? pszText : "";
    if (strText.size() > 1 && strText[0] == '#') {
        unsigned long nId = 0;
        size_t i = 1;
        for (; i < strText.size() && strText[i] >= '0' && strText[i] <= '9' && nId <= 0xFFFF; ++i)
            nId = nId * 10 + static_cast<unsigned long>(strText[i] - '0');
        if (i == strText.size() && nId <= 0xFFFF)
            return CResId(static_cast<WORD>(nId));
    }
    CCodePage::MakeUpper(strText);
    return CResId(CCodePage::ToUtf16(strText));
}

std::string CResId::GetText() const
{
    return m_bName ? CCodePage::FromUtf16(m_strName) : std::to_string(m_nId);
}

bool operator<(const CResId& a, const CResId& b)
{
    if (a.m_bName != b.m_bName)
        return a.m_bName;
    return a.m_bName ? a.m_strName < b.m_strName : a.m_nId < b.m_nId;
}

ESystemError CResourceDirectory::Parse(const CPEFile& pe)
{
    m_types.clear();
    CPEDataDirectory dir = pe.GetDataDirectory(CPEFile::DIR_RESOURCE);
    if (dir.nVirtualAddress == 0 || dir.nSize == 0)
        return ERROR_SUCCESS;
    int nSection = pe.FindSection(dir.nVirtualAddress);
    if (nSection < 0)
        return ERROR_INVALID_DATA;
    const CPESection& s = pe.GetSections()[static_cast<size_t>(nSection)];
    DWORD nInside = dir.nVirtualAddress - s.nVirtualAddress;
    CByteView view = pe.GetRvaBytes(dir.nVirtualAddress, std::min(s.nVirtualSize, s.nSizeOfRawData) - nInside);
    if (view.GetSize() == 0)
        return ERROR_INVALID_DATA;
    ESystemError nError = CTreeReader(pe, view).ReadTypes(m_types);
    if (nError != ERROR_SUCCESS)
        m_types.clear();
    return nError;
}

const CResourceData* CResourceDirectory::Find(const CResId& type, const CResId& name, WORD nLanguage) const
{
    auto itType = m_types.find(type);
    if (itType == m_types.end())
        return nullptr;
    auto itName = itType->second.find(name);
    if (itName == itType->second.end())
        return nullptr;
    auto itLang = itName->second.find(nLanguage);
    return itLang == itName->second.end() ? nullptr : &itLang->second;
}

const CResourceData* CResourceDirectory::FindFirst(const CResId& type, const CResId* pName) const
{
    auto itType = m_types.find(type);
    if (itType == m_types.end() || itType->second.empty())
        return nullptr;
    auto itName = pName ? itType->second.find(*pName) : itType->second.begin();
    if (itName == itType->second.end() || itName->second.empty())
        return nullptr;
    return &itName->second.begin()->second;
}

void CResourceDirectory::Set(const CResId& type, const CResId& name, WORD nLanguage, CResourceData data)
{
    m_types[type][name][nLanguage] = data;
}

ESystemError CResourceDirectory::Remove(const CResId& type, const CResId& name, WORD nLanguage)
{
    auto itType = m_types.find(type);
    if (itType == m_types.end())
        return ERROR_RESOURCE_TYPE_NOT_FOUND;
    auto itName = itType->second.find(name);
    if (itName == itType->second.end())
        return ERROR_RESOURCE_NAME_NOT_FOUND;
    if (itName->second.erase(nLanguage) == 0)
        return ERROR_RESOURCE_LANG_NOT_FOUND;
    if (itName->second.empty())
        itType->second.erase(itName);
    if (itType->second.empty())
        m_types.erase(itType);
    return ERROR_SUCCESS;
}

ESystemError CResourceDirectory::Build(DWORD nBaseRva, std::vector<BYTE>& out) const
{
    try {
        return CTreeWriter(m_types, nBaseRva).Write(out);
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}
