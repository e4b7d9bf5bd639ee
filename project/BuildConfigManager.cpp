/*
 * Keeps configuration objects as raw pointers in one owning list and edits membership lists of
 * names against it. Objects enter through AddConfig, ReadXML or a loading Serialize and are
 * deleted by the removals, so a pointer handed out earlier dangles after them. The membership
 * methods change the caller's list and leave the manager as it is. Those that add names finish by
 * asking IsListAllConfigs whether the result can collapse to the single entry "All".
 */
#include "project/BuildConfigManager.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"
#include "project/ArchiveFields.h"
#include "project/BuildConfig.h"
#include "project/BuildConfigList.h"

#include <memory>

namespace {

constexpr UINT kCopyGrowBytes = 8192;
constexpr int kCopyBufferSize = 4096;

bool IsAllNoCase(const CString& strName)
{
    return strName.CompareNoCase(kBuildConfigAll) == 0;
}

// Takes out one entry at most: of duplicates, the one nearest the head. A name not found changes
// nothing.
void RemoveFirst(const CString& strName, CStringList& list)
{
    if (POSITION pos = list.Find(strName))
        list.RemoveAt(pos);
}

// Storing does not change the source; the framework's Serialize is simply not const.
bool CopyThroughArchive(const CBuildConfig& source, CBuildConfig& target)
{
    CMemFile file(kCopyGrowBytes);
    CArchive store(&file, CArchive::store, kCopyBufferSize);
    if (!SerializeSafely(const_cast<CBuildConfig&>(source), store))
        return false;
    // Storing leaves the position behind the written bytes; loading has to start at the first of
    // them.
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, kCopyBufferSize);
    return SerializeSafely(target, load);
}

}  // namespace

CBuildConfigManager::~CBuildConfigManager()
{
    RemoveAll();
}

bool CBuildConfigManager::RemoveConfig(CBuildConfig* pConfig)
{
    return DeleteListObject(m_Configs, pConfig);
}

void CBuildConfigManager::RemoveAll()
{
    DeleteAllObjects(m_Configs);
}

CBuildConfig* CBuildConfigManager::AddConfig(const CString& strName, const CBuildConfig* pSource)
{
    auto pConfig = std::make_unique<CBuildConfig>();
    if (pSource && !CopyThroughArchive(*pSource, *pConfig))
        return nullptr;
    // The name is set after the copy, because the copy overwrites the whole object with the
    // source's archived fields.
    pConfig->m_Name = strName;
    m_Configs.AddTail(pConfig.get());
    return pConfig.release();
}

CBuildConfig* CBuildConfigManager::FindConfig(const CString& strName) const
{
    for (auto* pConfig : ObjectsOf<CBuildConfig>(m_Configs)) {
        if (pConfig->m_Name.CompareNoCase(strName) == 0)
            return pConfig;
    }
    return nullptr;
}

CBuildConfig* CBuildConfigManager::GetFirst() const
{
    return m_Configs.IsEmpty() ? nullptr : static_cast<CBuildConfig*>(m_Configs.GetHead());
}

void CBuildConfigManager::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    SerializeOwnedObjectList(ar, m_Configs, RUNTIME_CLASS(CBuildConfig));
}

bool CBuildConfigManager::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "BuildConfigurations"))
        return false;
    bool bWritten = true;
    // WriteXML stands before the && so that it still runs after an earlier failure: the remaining
    // configurations are written, and the result stays false.
    for (const auto* pBuildConfig : ObjectsOf<const CBuildConfig>(m_Configs))
        bWritten = pBuildConfig->WriteXML(doc) && bWritten;
    XmlLeaveElem(doc);
    return bWritten;
}

bool CBuildConfigManager::ReadXML(CXMLDocument& doc)
{
    if (!XmlEnterChildElem(doc, "BuildConfigurations"))
        return false;
    // The old configurations go only once the element has been entered, which is why a missing
    // element leaves them intact.
    RemoveAll();
    while (doc.FindNextChildElement("BuildConfig")) {
        auto pConfig = std::make_unique<CBuildConfig>();
        // On failure the unique_ptr deletes the half-read object at the end of the pass.
        if (pConfig->ReadXML(doc))
            m_Configs.AddTail(pConfig.release());
    }
    XmlLeaveElem(doc);
    return true;
}

bool CBuildConfigManager::IsListAllConfigs(const CStringList& list) const
{
    if (list.IsEmpty())
        return false;
    if (BuildConfigList_StartsWithAll(list))
        return true;
    // With configurations Debug and Release, {Release, Debug} passes in either order, while
    // {Debug} fails at Release.
    for (const auto* pConfig : ObjectsOf<const CBuildConfig>(m_Configs))
        if (!list.Find(pConfig->m_Name))
            return false;
    return true;
}

bool CBuildConfigManager::IsConfigInList(const CString& strName, const CStringList& list) const
{
    if (strName == kBuildConfigAll)
        return IsListAllConfigs(list);
    if (list.IsEmpty())
        return false;
    return BuildConfigList_StartsWithAll(list) || list.Find(strName) != nullptr;
}

void CBuildConfigManager::AddConfigToList(const CString& strName, CStringList& list) const
{
    if (IsAllNoCase(strName)) {
        BuildConfigList_SetAll(list);
        return;
    }
    if (list.Find(strName))
        return;
    list.AddTail(strName);
    // With Debug and Release in the project, adding Release to {Debug} gives {"All"}. In a project
    // without configurations the first name added already does.
    if (IsListAllConfigs(list))
        BuildConfigList_SetAll(list);
}

void CBuildConfigManager::RemoveConfigFromList(const CString& strName, CStringList& list) const
{
    if (strName == kBuildConfigAll) {
        list.RemoveAll();
        return;
    }
    if (!BuildConfigList_StartsWithAll(list)) {
        RemoveFirst(strName, list);
        return;
    }
    // "All" has to be spelled out before one name can be left out: with A, B and C, removing B
    // from {"All"} gives {A, C}. The list is emptied first, so strName must not refer to one of
    // its own entries.
    list.RemoveAll();
    for (const auto* pBuildConfig : ObjectsOf<const CBuildConfig>(m_Configs)) {
        const CString& strConfig = pBuildConfig->m_Name;
        if (strConfig != strName)
            list.AddTail(strConfig);
    }
}

// Unlike RemoveConfigFromList, this does not spell out "All", so the list goes on covering
// configurations added later.
void CBuildConfigManager::DropConfigFromList(const CString& strName, CStringList& list) const
{
    if (strName == kBuildConfigAll)
        list.RemoveAll();
    else if (!BuildConfigList_StartsWithAll(list))
        RemoveFirst(strName, list);
}

void CBuildConfigManager::MergeConfigList(const CStringList& source, CStringList& target) const
{
    if (source.IsEmpty())
        return;
    if (IsAllNoCase(source.GetHead())) {
        BuildConfigList_SetAll(target);
        return;
    }
    for (POSITION pos = source.GetHeadPosition(); pos;) {
        const CString& strName = source.GetNext(pos);
        if (!target.Find(strName))
            target.AddTail(strName);
    }
    // Also tidies a target that began with "All": merging {Debug} into {"All"} gives {"All",
    // Debug} for a moment, which counts as all and shrinks back to {"All"}.
    if (IsListAllConfigs(target))
        BuildConfigList_SetAll(target);
}

void CBuildConfigManager::RemoveConfigsFromList(const CStringList& names, CStringList& list) const
{
    // Each step works on the result of the one before: with A, B and C, removing {A, B} from
    // {"All"} gives {B, C}, then {C}. The two lists must be different objects, since one is walked
    // while the other changes.
    for (POSITION pos = names.GetHeadPosition(); pos;)
        RemoveConfigFromList(names.GetNext(pos), list);
}
