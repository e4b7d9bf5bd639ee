#include "platform/win32/WineRegistryStore.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"

#include <filesystem>
#include <map>
#include <system_error>

namespace {

constexpr const char* kOwnTreeNames[] = {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", "HKEY_USERS"};
// Links that point at links: more hops than this is a loop.
constexpr int kMaxLinkHops = 16;

bool SameName(const CString& a, const char* b)
{
    return a.CompareNoCase(b) == 0;
}

std::vector<CString> Concat(std::vector<CString> head, const std::vector<CString>& tail, size_t nFrom)
{
    head.insert(head.end(), tail.begin() + static_cast<std::ptrdiff_t>(nFrom), tail.end());
    return head;
}

std::string UpperIndex(const CString& strName)
{
    std::string strIndex = strName.Str();
    CCodePage::MakeUpper(strIndex);
    return strIndex;
}

}  // namespace

CWineRegistryStore::CWineRegistryStore(const CString& strPrefix, const CString& strOwnHive)
    : m_strPrefix(strPrefix),
      m_strOwnHive(strOwnHive)
{}

EHiveResult CWineRegistryStore::LoadFile(const CString& strPath, CRegistryKey& root, SHiveInfo* pInfo)
{
    std::error_code ec;
    if (!std::filesystem::exists(ToNativePath(strPath.Str()), ec))
        return HIVE_OK;
    const EHiveResult nResult = CRegistryHiveFile::Load(strPath, root, pInfo);
    if (nResult != HIVE_OK && m_strError.IsEmpty())
        m_strError = strPath + ": " + CRegistryHiveFile::GetResultText(nResult);
    return nResult;
}

EHiveResult CWineRegistryStore::Load()
{
    std::lock_guard lock(m_Mutex);
    m_strError.Empty();
    m_strUserSid.Empty();
    for (CRegistryKey& tree : m_Wine)
        tree.Clear();
    m_Own.Clear();
    EHiveResult nFirst = HIVE_OK;
    auto note = [&nFirst](EHiveResult nResult) {
        if (nFirst == HIVE_OK)
            nFirst = nResult;
    };
    if (!m_strPrefix.IsEmpty()) {
        SHiveInfo userInfo;
        note(LoadFile(m_strPrefix + "/system.reg", m_Wine[TREE_MACHINE], nullptr));
        note(LoadFile(m_strPrefix + "/user.reg", m_Wine[TREE_USER], &userInfo));
        note(LoadFile(m_strPrefix + "/userdef.reg", m_Wine[TREE_USERS].AddSubkey(".Default"), nullptr));
        // "REGISTRY\User\S-1-5-21-0-0-0-1000"
        const std::vector<CString> parts = SplitRegistryPath(userInfo.strRelativeTo);
        if (parts.size() >= 2 && SameName(parts[parts.size() - 2], "User"))
            m_strUserSid = parts.back();
    }
    if (!m_strOwnHive.IsEmpty())
        note(LoadFile(m_strOwnHive, m_Own, nullptr));
    return nFirst;
}

CString CWineRegistryStore::GetError() const
{
    std::lock_guard lock(m_Mutex);
    return m_strError;
}

CWineRegistryStore::SPlace CWineRegistryStore::Locate(int nRoot, const CString& strKey) const
{
    SPlace place;
    place.parts = SplitRegistryPath(strKey);
    switch (nRoot) {
    case REG_ROOT_LOCAL_MACHINE:
        place.nTree = TREE_MACHINE;
        break;
    case REG_ROOT_CLASSES_ROOT:
        place.nTree = TREE_MACHINE;
        place.parts = Concat({"Software", "Classes"}, place.parts, 0);
        break;
    case REG_ROOT_CURRENT_CONFIG:
        place.nTree = TREE_MACHINE;
        place.parts = Concat({"System", "CurrentControlSet", "Hardware Profiles", "Current"}, place.parts, 0);
        break;
    case REG_ROOT_CURRENT_USER:
        place.nTree = TREE_USER;
        break;
    case REG_ROOT_USERS:
        place.nTree = TREE_USERS;
        if (!m_strUserSid.IsEmpty() && !place.parts.empty() && SameName(place.parts[0], m_strUserSid)) {
            place.nTree = TREE_USER;
            place.parts.erase(place.parts.begin());
        }
        break;
    default:
        return {};
    }
    Resolve(place);
    return place;
}

// Wine 8 stores System\CurrentControlSet itself; other prefixes hold ControlSet001 and make the name at start.
bool CWineRegistryStore::HasStoredControlSet() const
{
    return m_Wine[TREE_MACHINE].FindPath({"System", "CurrentControlSet"}) != nullptr;
}

DWORD CWineRegistryStore::CurrentControlSet() const
{
    const CRegistryKey* pSelect = m_Wine[TREE_MACHINE].FindPath({"System", "Select"});
    const SRegistryValue* pCurrent = pSelect ? pSelect->FindValue("Current") : nullptr;
    if (!pCurrent || pCurrent->dwType != REG_DWORD || pCurrent->data.size() != 4)
        return 1;
    return pCurrent->data[0] | pCurrent->data[1] << 8 | pCurrent->data[2] << 16 |
        static_cast<DWORD>(pCurrent->data[3]) << 24;
}

// "\REGISTRY\Machine\Software\Classes" or "\REGISTRY\User\<SID>\...".
bool CWineRegistryStore::ParseLinkTarget(const CRegistryKey& link, SPlace& target) const
{
    const SRegistryValue* pValue = link.FindValue("SymbolicLinkValue");
    if (!pValue || pValue->dwType != REG_LINK)
        return false;
    std::u16string units;
    for (size_t i = 0; i + 1 < pValue->data.size(); i += 2)
        units += static_cast<char16_t>(pValue->data[i] | pValue->data[i + 1] << 8);
    const std::vector<CString> parts = SplitRegistryPath(CString(CCodePage::FromUtf16(units)));
    if (parts.size() < 2 || !SameName(parts[0], "REGISTRY"))
        return false;
    if (SameName(parts[1], "Machine")) {
        target = {TREE_MACHINE, Concat({}, parts, 2)};
        return true;
    }
    if (!SameName(parts[1], "User") || parts.size() < 3)
        return false;
    if (SameName(parts[2], m_strUserSid))
        target = {TREE_USER, Concat({}, parts, 3)};
    else
        target = {TREE_USERS, Concat({}, parts, 2)};
    return true;
}

void CWineRegistryStore::Resolve(SPlace& place) const
{
    for (int nHop = 0; nHop <= kMaxLinkHops; ++nHop) {
        std::vector<CString>& parts = place.parts;
        if (place.nTree == TREE_MACHINE && parts.size() >= 2 && SameName(parts[0], "System") &&
            SameName(parts[1], "CurrentControlSet") && !HasStoredControlSet())
            parts[1].Format("ControlSet%03u", static_cast<unsigned>(CurrentControlSet()));
        const CRegistryKey* pKey = &m_Wine[place.nTree];
        size_t i = 0;
        for (; i < parts.size(); ++i) {
            pKey = pKey->FindSubkey(parts[i]);
            if (!pKey || pKey->IsLink())
                break;
        }
        if (!pKey || i == parts.size())
            return;
        SPlace target;
        if (!ParseLinkTarget(*pKey, target)) {
            place = {};
            return;
        }
        target.parts = Concat(std::move(target.parts), parts, i + 1);
        place = std::move(target);
    }
    place = {};
}

const CRegistryKey* CWineRegistryStore::FindWine(const SPlace& place) const
{
    return place.nTree < 0 ? nullptr : m_Wine[place.nTree].FindPath(place.parts);
}

CRegistryKey* CWineRegistryStore::FindOwn(const SPlace& place) const
{
    if (place.nTree < 0)
        return nullptr;
    CRegistryKey* pTree = m_Own.FindSubkey(kOwnTreeNames[place.nTree]);
    return pTree ? pTree->FindPath(place.parts) : nullptr;
}

CRegistryKey& CWineRegistryStore::OwnTree(int nTree)
{
    return m_Own.AddSubkey(kOwnTreeNames[nTree]);
}

bool CWineRegistryStore::KeyExists(int nRoot, const CString& strKey) const
{
    std::lock_guard lock(m_Mutex);
    const SPlace place = Locate(nRoot, strKey);
    return FindWine(place) || FindOwn(place);
}

bool CWineRegistryStore::ReadValue(int nRoot, const CString& strKey, const CString& strName,
                                   SRegistryValue& value) const
{
    std::lock_guard lock(m_Mutex);
    const SPlace place = Locate(nRoot, strKey);
    for (const CRegistryKey* pKey : {static_cast<const CRegistryKey*>(FindOwn(place)), FindWine(place)}) {
        if (const SRegistryValue* pValue = pKey ? pKey->FindValue(strName) : nullptr) {
            value = *pValue;
            return true;
        }
    }
    return false;
}

bool CWineRegistryStore::ListSubkeys(int nRoot, const CString& strKey, std::vector<CString>& names) const
{
    std::lock_guard lock(m_Mutex);
    names.clear();
    const SPlace place = Locate(nRoot, strKey);
    const CRegistryKey* pWine = FindWine(place);
    const CRegistryKey* pOwn = FindOwn(place);
    if (!pWine && !pOwn)
        return false;
    std::map<std::string, CString> merged;
    for (const CRegistryKey* pKey : {pWine, pOwn})
        if (pKey)
            for (const auto& [strIndex, pSubkey] : pKey->GetSubkeys())
                merged.emplace(strIndex, pSubkey->GetName());
    if (place.nTree == TREE_USERS && place.parts.empty() && !m_strUserSid.IsEmpty())
        merged.emplace(UpperIndex(m_strUserSid), m_strUserSid);
    for (const auto& [strIndex, strName] : merged)
        names.push_back(strName);
    return true;
}

bool CWineRegistryStore::ListValues(int nRoot, const CString& strKey, std::vector<CString>& names) const
{
    std::lock_guard lock(m_Mutex);
    names.clear();
    const SPlace place = Locate(nRoot, strKey);
    const CRegistryKey* pWine = FindWine(place);
    const CRegistryKey* pOwn = FindOwn(place);
    if (!pWine && !pOwn)
        return false;
    if (pWine)
        for (const auto& [strName, value] : pWine->GetValues())
            names.push_back(strName);
    if (pOwn)
        for (const auto& [strName, value] : pOwn->GetValues())
            if (!pWine || !pWine->FindValue(strName))
                names.push_back(strName);
    return true;
}

bool CWineRegistryStore::Fail(const CString& strError)
{
    m_strError = strError;
    return false;
}

// A failed write leaves the file as it was: reading it again drops the change from memory too.
bool CWineRegistryStore::SaveOwn()
{
    if (m_strOwnHive.IsEmpty()) {
        m_Own.Clear();
        return Fail("No hive file of our own is set: the registry cannot be changed.");
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(ToNativePath(m_strOwnHive.Str())).parent_path(), ec);
    CString strError;
    if (CRegistryHiveFile::Save(m_strOwnHive, m_Own, CString(), &strError) == HIVE_OK)
        return true;
    m_Own.Clear();
    (void)CRegistryHiveFile::Load(m_strOwnHive, m_Own);
    return Fail(m_strOwnHive + ": " + CRegistryHiveFile::GetResultText(HIVE_WRITE_FAILED) + " " + strError);
}

bool CWineRegistryStore::CreateKey(int nRoot, const CString& strKey)
{
    std::lock_guard lock(m_Mutex);
    const SPlace place = Locate(nRoot, strKey);
    if (place.nTree < 0)
        return false;
    if (FindWine(place) || FindOwn(place))
        return true;
    OwnTree(place.nTree).AddPath(place.parts);
    return SaveOwn();
}

bool CWineRegistryStore::WriteValue(int nRoot, const CString& strKey, const CString& strName,
                                    const SRegistryValue& value)
{
    std::lock_guard lock(m_Mutex);
    const SPlace place = Locate(nRoot, strKey);
    if (place.nTree < 0)
        return false;
    OwnTree(place.nTree).AddPath(place.parts).SetValue(strName, value);
    return SaveOwn();
}

bool CWineRegistryStore::DeleteValue(int nRoot, const CString& strKey, const CString& strName)
{
    std::lock_guard lock(m_Mutex);
    const SPlace place = Locate(nRoot, strKey);
    const CRegistryKey* pWine = FindWine(place);
    if (pWine && pWine->FindValue(strName))
        return Fail("The value belongs to Wine's registry, which is never changed here.");
    CRegistryKey* pOwn = FindOwn(place);
    return pOwn && pOwn->RemoveValue(strName) && SaveOwn();
}

bool CWineRegistryStore::DeleteKey(int nRoot, const CString& strKey)
{
    std::lock_guard lock(m_Mutex);
    SPlace place = Locate(nRoot, strKey);
    if (place.parts.empty())
        return false;
    if (FindWine(place))
        return Fail("The key belongs to Wine's registry, which is never changed here.");
    const CString strLast = place.parts.back();
    place.parts.pop_back();
    CRegistryKey* pParent = FindOwn(place);
    return pParent && pParent->RemoveSubkey(strLast) && SaveOwn();
}
