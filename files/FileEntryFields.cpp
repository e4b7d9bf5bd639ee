#include "files/FileEntryFields.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/SetupFileData.h"
#include "project/TSYPackage.h"

#include <algorithm>

namespace {

constexpr SFileFlagField kFlagFields[] = {
    {"Compress File", &CSetupFileData::m_Compress, true, false},
    {"Create Backup", &CSetupFileData::m_Backup, false, false},
    {"Failsafe Copy", &CSetupFileData::m_Protect, false, false},
    {"Disable CRC Check", &CSetupFileData::m_NoCRC, false, false},
    {"Never Remove", &CSetupFileData::m_NoRemove, false, false},
    {"Shared", &CSetupFileData::m_Shared, false, false},
    {"Supress In-Use Notice", &CSetupFileData::m_SupInUse, false, false},
    {"Register COM", &CSetupFileData::m_RegOCX, false, false},
    {"Register TypeLib", &CSetupFileData::m_RegTLB, false, false},
    {"Include subfolders", &CSetupFileData::m_Recurse, false, true},
};

/// The value every entry has, or none when they differ.
template <typename TValue, typename TRead>
std::optional<TValue> Common(const std::vector<CSetupFileData*>& entries, TRead read)
{
    const TValue first = read(*entries.front());
    for (const CSetupFileData* pEntry : entries)
        if (!(read(*pEntry) == first))
            return std::nullopt;
    return first;
}

int StateOf(const std::optional<bool>& bValue)
{
    return !bValue ? FIELD_MIXED : *bValue ? FIELD_ON : FIELD_OFF;
}

bool HasPackage(const CSetupFileData& entry, const CString& strID)
{
    return entry.m_Packages.Find(strID) != nullptr;
}

void SetPackage(CSetupFileData& entry, const CString& strID, bool bIn)
{
    if (bIn && !HasPackage(entry, strID))
        entry.m_Packages.AddTail(strID);
    for (POSITION pos; !bIn && (pos = entry.m_Packages.Find(strID)) != nullptr;)
        entry.m_Packages.RemoveAt(pos);
}

}  // namespace

std::span<const SFileFlagField> CFileEntryFields::GetFlagFields()
{
    return kFlagFields;
}

CFileEntryFields::CFileEntryFields(const std::vector<CSetupFileData*>& entries, const CObList& packages, bool bExternal)
    : m_bExternal(bExternal),
      m_bFolderReferences(std::all_of(entries.begin(), entries.end(),
                                      [](const CSetupFileData* pEntry) { return pEntry->m_FldRef != 0; }))
{
    m_Dest = Common<CString>(entries, [](const CSetupFileData& entry) { return entry.m_Dest; });
    if (bExternal)
        m_RTSource = Common<CString>(entries, [](const CSetupFileData& entry) { return entry.m_RTSource; });
    m_nOverwrite = Common<int>(entries, [](const CSetupFileData& entry) {
                       return int{entry.m_Overwrite};
                   }).value_or(kMixedOverwrite);
    for (const SFileFlagField& flag : kFlagFields)
        m_Flags.push_back(
            StateOf(Common<bool>(entries, [&flag](const CSetupFileData& entry) { return entry.*flag.pField != 0; })));
    for (const auto* pPackage : ObjectsOf<const CTSYPackage>(packages)) {
        const CString& strID = pPackage->m_ID;
        const auto inPackage = [&strID](const CSetupFileData& entry) { return HasPackage(entry, strID); };
        m_Packages.push_back({strID, StateOf(Common<bool>(entries, inPackage))});
    }
}

bool CFileEntryFields::Shows(const SFileFlagField& flag) const
{
    return !(flag.bArchiveOnly && m_bExternal) && (!flag.bFolderReferenceOnly || m_bFolderReferences);
}

void CFileEntryFields::ApplyTo(CSetupFileData& entry) const
{
    if (m_Dest)
        entry.m_Dest = *m_Dest;
    if (m_bExternal && m_RTSource)
        entry.m_RTSource = *m_RTSource;
    if (m_nOverwrite != kMixedOverwrite)
        entry.m_Overwrite = static_cast<BYTE>(m_nOverwrite);
    for (size_t n = 0; n < std::size(kFlagFields); ++n)
        if (Shows(kFlagFields[n]) && m_Flags[n] != FIELD_MIXED)
            entry.*kFlagFields[n].pField = m_Flags[n] == FIELD_ON ? 1 : 0;
    for (const SPackage& package : m_Packages)
        if (package.nState != FIELD_MIXED)
            SetPackage(entry, package.strID, package.nState == FIELD_ON);
}
