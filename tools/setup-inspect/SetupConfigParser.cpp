/*
 * Reads the decompressed vlsetup.dat through the project's own serializers and condenses it into
 * counts, plain records and listing lines in SSetupConfig. Parse clears the result, ReadItems runs
 * the readers of kReaders in order over one archive, and Parse then checks the closing marker and
 * that no bytes are left. Each reader starts where the one before stopped, so taking too much or
 * too little shifts all that follows. Loaded records stay in config.loaded until the archive is
 * closed, and the readers copy out what has to outlive it.
 */
#include "tools/setup-inspect/SetupConfigParser.h"

#include "common/ImageInfoList.h"
#include "common/PathHelpers.h"
#include "common/VLEvent.h"
#include "common/VLTTFManager.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/DependencyFile.h"
#include "project/GlobalIncludeFileList.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/ProjectData.h"
#include "project/SessionVar.h"
#include "project/SessionVariableManager.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "project/TSYPackage.h"
#include "screens/CustomCtrlInfo.h"
#include "screens/DuringInstallingScreenData.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYCtrlBase.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYScreenCustom.h"
#include "screens/TSYScreenItemsBase.h"
#include "settings/UninstallData.h"
#include "tools/setup-inspect/SetupContentsText.h"
#include "tools/setup-inspect/SetupLayout.h"

#include <cinttypes>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

// Indexed by ESetupConfigItem, so the order must match the enum. A new item needs its name here
// and its reader in kReaders at the same index; the array's size is fixed, so a name left out
// compiles and leaves a null pointer at the end.
constexpr const char* kItemNames[CONFIG_ITEM_COUNT] = {
    "global include scripts",
    "archive files",
    "external files",
    "screens before installing",
    "screens while installing",
    "screens after installing",
    "session variables",
    "packages",
    "uninstall settings",
    "project settings",
    "images",
    "fonts",
    "language files",
    "build time",
};

// An object list that deletes its objects.
class COwnedObList : public CObList {
public:
    ~COwnedObList() override
    {
        for (POSITION pos = GetHeadPosition(); pos;)
            delete GetNext(pos);
    }
};

// What a reader loads lives until the whole file is read: a later object may refer back to it.
template <typename T>
T& Keep(SSetupConfig& config)
{
    // The shared_ptr<void> remembers how to destroy a T, which lets holders of different types
    // share one vector. The returned reference stays good when that vector grows, because only the
    // pointers move.
    auto pHolder = std::make_shared<T>();
    config.loaded.holders.push_back(pHolder);
    return *pHolder;
}

// The objects of a list, each of class T. A damaged file can make two lists hold one object (a reference
// back to an object read before); the later list lets go of it, so that it is deleted once, and the
// reading fails.
template <typename T>
std::vector<T*> CheckedObjectsOf(CObList& list, SSetupConfig& config, int nItem)
{
    std::vector<T*> objects;
    bool bShared = false;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION at = pos;
        CObject* pObject = list.GetNext(pos);
        // The set spans the lists of all items walked this way, not just this one. For a list A,
        // B, A the third insert fails, the list keeps A and B, and the reading fails after the
        // loop.
        if (!config.loaded.objects.insert(pObject).second) {
            list.RemoveAt(at);
            bShared = true;
            continue;
        }
        auto* pTyped = dynamic_cast<T*>(pObject);
        if (!pTyped)
            throw std::runtime_error(std::string("the list of ") + kItemNames[nItem] + " holds a " +
                                     (pObject ? pObject->GetRuntimeClass()->m_lpszClassName : "null object"));
        objects.push_back(pTyped);
    }
    // Thrown only after the loop, so that every shared entry has been taken out before the holders
    // delete their objects.
    if (bShared)
        throw std::runtime_error(std::string("the list of ") + kItemNames[nItem] + " refers to a record read before");
    return objects;
}

template <typename T>
std::vector<T*> ReadObjectList(CArchive& ar, SSetupConfig& config, int nItem)
{
    CObList& list = Keep<COwnedObList>(config);
    list.Serialize(ar);
    // The count is set before the objects are checked, so it is there even when the check fails.
    config.itemCounts[static_cast<size_t>(nItem)] = static_cast<size_t>(list.GetCount());
    return CheckedObjectsOf<T>(list, config, nItem);
}

void ReadGlobalIncludes(CArchive& ar, SSetupConfig& config)
{
    CGlobalIncludeFileList& includes = Keep<CGlobalIncludeFileList>(config);
    includes.Serialize(ar);
    config.itemCounts[CONFIG_GLOBAL_INCLUDES] =
        CheckedObjectsOf<CGlobalIncludeLuaFile>(includes, config, CONFIG_GLOBAL_INCLUDES).size();
}

// A stored file whose CRC was not asked for carries none.
void ReadArchiveFiles(CArchive& ar, SSetupConfig& config)
{
    std::vector<SArchiveFileData> files;
    for (const CSetupFileData* pFile : ReadObjectList<CSetupFileData>(ar, config, CONFIG_ARCHIVE_FILES)) {
        // m_NoCRC counts only together with m_StoreOnly: a compressed file with m_NoCRC set still
        // gets bCrcRecorded true.
        files.push_back({pFile->m_FullName, pFile->m_Size, pFile->m_CompSize, pFile->m_CRC, pFile->m_StoreOnly != 0,
                         !(pFile->m_StoreOnly && pFile->m_NoCRC)});
        config.contents.push_back(CSetupContentsText::DescribeFile("archive file", *pFile));
    }
    config.archiveFiles = std::move(files);
}

void ReadExternalFiles(CArchive& ar, SSetupConfig& config)
{
    for (const CSetupFileData* pFile : ReadObjectList<CSetupFileData>(ar, config, CONFIG_EXTERNAL_FILES))
        config.contents.push_back(CSetupContentsText::DescribeFile("external file", *pFile));
}

// A screen's class must be the one its kind number makes.
void CheckScreenKinds(const std::vector<CTSYScreenBase*>& screens, int nItem)
{
    for (const CTSYScreenBase* pScreen : screens) {
        // A throwaway screen of that kind supplies the expected class. The runtime classes are
        // compared for identity, so a derived class does not pass, and a kind for which
        // CreateScreenByType returns null fails as well.
        std::unique_ptr<CTSYScreenBase> pOfKind(CreateScreenByType(static_cast<UINT>(pScreen->m_ScreenKind)));
        if (!pOfKind || pOfKind->GetRuntimeClass() != pScreen->GetRuntimeClass())
            throw std::runtime_error(std::string("a screen of ") + kItemNames[nItem] + " (" +
                                     pScreen->GetRuntimeClass()->m_lpszClassName + ") has the kind " +
                                     std::to_string(pScreen->m_ScreenKind));
    }
}

// The text a table holds under an item's first id; "-" when it holds none.
void SummarizeItems(const CTSYScreenItemsBase& screen, SScreenSummary& summary)
{
    summary.items = screen.GetItems().GetUsed();
    const CObList& tables = const_cast<CTSYScreenItemsBase&>(screen).GetLanguageFiles();
    for (const auto* pTable : ObjectsOf<const CTSYLanguageFile>(tables)) {
        std::vector<CString> texts;
        for (int nNumber : summary.items) {
            // Each item adds one text, found or not, so the texts line up with summary.items: for
            // items 3, 1 and a table without a text for 1, the row is the text of 3, then "-".
            const CTSYMessageID* pMessage = pTable->FindMessage(screen.GetItemTexts(nNumber).front().strID);
            texts.push_back(pMessage ? pMessage->m_Text : CString("-"));
        }
        summary.itemTexts.emplace_back(pTable->m_Language.m_Name, std::move(texts));
    }
}

// Null is accepted: each dynamic_cast then gives null and the result is the empty string.
// SummarizeScreens relies on this for a placement whose ID matches no control.
CString VariableOf(const CTSYCtrlBase* pCtrl)
{
    if (const auto* pEdit = dynamic_cast<const CTSYCtrlEditField*>(pCtrl))
        return pEdit->m_Variable;
    if (const auto* pCheck = dynamic_cast<const CTSYCtrlCheckBox*>(pCtrl))
        return pCheck->m_Variable;
    if (const auto* pCombo = dynamic_cast<const CTSYCtrlComboBox*>(pCtrl))
        return pCombo->m_Variable;
    return CString();
}

void SummarizeScreens(const std::vector<CTSYScreenBase*>& screens, int nItem, SSetupConfig& config)
{
    for (CTSYScreenBase* pScreen : screens) {
        CSetupContentsText::DescribeScreen(*pScreen, config.contents);
        SScreenSummary summary{nItem,
                               pScreen->m_Name,
                               pScreen->m_ScreenKind,
                               static_cast<size_t>(pScreen->GetControlList().GetCount()),
                               {},
                               {},
                               {}};
        // The placed, items and itemTexts members start empty; the first is filled only for a
        // custom screen, the other two only for a screen with items, so other screens keep just
        // their list, name, kind and control count.
        if (const auto* pCustom = dynamic_cast<const CTSYScreenCustom*>(pScreen))
            for (const auto* pInfo : ObjectsOf<const CCustomCtrlInfo>(pCustom->GetCtrlInfoList())) {
                const CTSYCtrlBase* pCtrl = pCustom->FindControlByID(pInfo->m_nID);
                summary.placed.push_back(
                    {pCtrl ? pCtrl->GetType() : 0, pInfo->m_nID, pInfo->m_Rect, VariableOf(pCtrl)});
            }
        if (const auto* pItems = dynamic_cast<const CTSYScreenItemsBase*>(pScreen))
            SummarizeItems(*pItems, summary);
        config.screens.push_back(std::move(summary));
    }
}

void ReadScreenList(CArchive& ar, SSetupConfig& config, int nItem)
{
    const std::vector<CTSYScreenBase*> screens = ReadObjectList<CTSYScreenBase>(ar, config, nItem);
    // Checked before anything is summarized, so one mismatched screen keeps the whole list out of
    // config.screens and the listing.
    CheckScreenKinds(screens, nItem);
    SummarizeScreens(screens, nItem, config);
}

void ReadBeforeScreens(CArchive& ar, SSetupConfig& config)
{
    ReadScreenList(ar, config, CONFIG_BEFORE_SCREENS);
}

void ReadDuringScreens(CArchive& ar, SSetupConfig& config)
{
    CDuringInstallingScreenData& during = Keep<CDuringInstallingScreenData>(config);
    during.Serialize(ar);
    // These screens sit inside a larger record that reads them itself, so ReadObjectList does not
    // fit. The steps after loading match ReadScreenList, except that the count is set last and
    // stays unset when a check fails.
    std::vector<CTSYScreenBase*> screens =
        CheckedObjectsOf<CTSYScreenBase>(during.m_Screens, config, CONFIG_DURING_SCREENS);
    CheckScreenKinds(screens, CONFIG_DURING_SCREENS);
    SummarizeScreens(screens, CONFIG_DURING_SCREENS, config);
    config.itemCounts[CONFIG_DURING_SCREENS] = screens.size();
}

void ReadAfterScreens(CArchive& ar, SSetupConfig& config)
{
    ReadScreenList(ar, config, CONFIG_AFTER_SCREENS);
}

std::vector<SSetupConfig::SEventScript> EventScripts(CObList& events, SSetupConfig& config, int nItem)
{
    std::vector<SSetupConfig::SEventScript> scripts;
    // Name and script are copied, since the event objects are destroyed with config.loaded. nItem
    // only words the error message.
    for (const CVLEvent* pEvent : CheckedObjectsOf<CVLEvent>(events, config, nItem))
        scripts.push_back({pEvent->m_Name, pEvent->m_Script});
    return scripts;
}

void ReadUninstall(CArchive& ar, SSetupConfig& config)
{
    CUninstallData& uninstall = Keep<CUninstallData>(config);
    // One record rather than a list, so itemCounts stays without a value for this item, as it does
    // for the project settings and the build time.
    uninstall.Serialize(ar);
    config.uninstallEvents = EventScripts(uninstall.m_Events, config, CONFIG_UNINSTALL);
    config.contents.push_back(CSetupContentsText::DescribeUninstall(uninstall));
}

void ReadSessionVariables(CArchive& ar, SSetupConfig& config)
{
    CSessionVariableManager& variables = Keep<CSessionVariableManager>(config);
    variables.Serialize(ar);
    config.itemCounts[CONFIG_SESSION_VARIABLES] = static_cast<size_t>(variables.GetList().GetCount());
    for (const auto* pVar : ObjectsOf<const CSessionVar>(variables.GetList()))
        config.contents.push_back(CSetupContentsText::DescribeSessionVariable(*pVar));
}

void ReadPackages(CArchive& ar, SSetupConfig& config)
{
    for (const CTSYPackage* pPackage : ReadObjectList<CTSYPackage>(ar, config, CONFIG_PACKAGES))
        config.contents.push_back(CSetupContentsText::DescribePackage(*pPackage));
}

// The support files of the dependency modules, module by module, each with its size twice.
std::vector<ULONGLONG> DependencyFileSizes(CProjectData& project, SSetupConfig& config)
{
    std::vector<ULONGLONG> sizes;
    for (CSetupDependency* pModule :
         CheckedObjectsOf<CSetupDependency>(project.m_DependencyModules, config, CONFIG_PROJECT)) {
        for (const CDependencyFile* pFile :
             CheckedObjectsOf<CDependencyFile>(pModule->m_SupportFiles, config, CONFIG_PROJECT)) {
            if (pFile->m_Size != pFile->m_StoredSize)
                throw std::runtime_error(std::string("the dependency file ") + pFile->m_SourcePath.GetString() +
                                         " carries two different sizes");
            // Module borders are not kept: files of 10 and 20 bytes in one module and 30 in the
            // next give 10, 20, 30.
            sizes.push_back(pFile->m_Size);
        }
    }
    return sizes;
}

void ReadProject(CArchive& ar, SSetupConfig& config)
{
    CProjectData& project = Keep<CProjectData>(config);
    project.Serialize(ar);
    config.dependencyFileSizes = DependencyFileSizes(project, config);
    std::vector<CString> primers;
    for (const CPrimerFile* pPrimer : CheckedObjectsOf<CPrimerFile>(project.m_PrimerFiles, config, CONFIG_PROJECT))
        primers.push_back(GetNamePart(pPrimer->m_SourcePath));
    config.primerNames = std::move(primers);
    config.projectEvents = EventScripts(project.m_Events, config, CONFIG_PROJECT);
    // Comes last, so that no project line enters the listing when one of the checks above has
    // thrown.
    CSetupContentsText::DescribeProject(project, config.contents);
}

void ReadImages(CArchive& ar, SSetupConfig& config)
{
    CImageInfoList& images = Keep<CImageInfoList>(config);
    images.Serialize(ar);
    std::vector<CString> names;
    for (const CImageInfo* pImage : CheckedObjectsOf<CImageInfo>(images, config, CONFIG_IMAGES))
        names.push_back(pImage->GetFileName());
    config.itemCounts[CONFIG_IMAGES] = names.size();
    for (const CString& strName : names)
        config.contents.push_back("image: " + strName);
    config.imageNames = std::move(names);
}

void ReadFonts(CArchive& ar, SSetupConfig& config)
{
    CVLTTFManager& fonts = Keep<CVLTTFManager>(config);
    fonts.Serialize(ar);
    // Only the number of fonts is kept; the check still makes sure that each entry is a CVLTTFInfo
    // met for the first time.
    config.itemCounts[CONFIG_FONTS] = CheckedObjectsOf<CVLTTFInfo>(fonts.m_Fonts, config, CONFIG_FONTS).size();
}

void ReadLanguageFiles(CArchive& ar, SSetupConfig& config)
{
    for (const CTSYLanguageFile* pTable : ReadObjectList<CTSYLanguageFile>(ar, config, CONFIG_LANGUAGE_FILES))
        config.contents.push_back(CSetupContentsText::DescribeLanguage(*pTable));
}

void ReadBuildTime(CArchive& ar, SSetupConfig& config)
{
    // The marker is only read here, 4 bytes ahead of the 8 of the time; Parse judges it once the
    // archive is closed.
    ar >> config.dwTimeMarker >> config.nBuildTime;
}

using FnReadItem = void (*)(CArchive& ar, SSetupConfig& config);
// Called by index from 0 up, which is also the order of the items in the file. The type fixes the
// length, so a reader left out would compile and leave a null pointer to be called.
constexpr std::array<FnReadItem, CONFIG_ITEM_COUNT> kReaders = {
    ReadGlobalIncludes,   ReadArchiveFiles, ReadExternalFiles, ReadBeforeScreens, ReadDuringScreens, ReadAfterScreens,
    ReadSessionVariables, ReadPackages,     ReadUninstall,     ReadProject,       ReadImages,        ReadFonts,
    ReadLanguageFiles,    ReadBuildTime,
};

// Reads every item; nUsed is where the archive stopped.
bool ReadItems(const std::vector<BYTE>& bytes, SSetupConfig& config, ULONGLONG& nUsed, CString& strError)
{
    // The memory file only reads: the bytes are not changed.
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CString strReason;
    bool bRead = ArchiveSafely(
        ar,
        [&](CArchive& a) {
            // nItemsRead moves on only after a reader returns, so after a throw it is the index of
            // the failed item: if the fonts fail it is 11, and the message says item 12.
            for (; config.nItemsRead < CONFIG_ITEM_COUNT; ++config.nItemsRead)
                kReaders[static_cast<size_t>(config.nItemsRead)](a, config);
        },
        &strReason);
    config.loaded = {};  // the archive is closed: nothing can refer back any more
    if (!bRead) {
        strError.Format("vlsetup.dat item %d (%s) does not read: %s", config.nItemsRead + 1,
                        kItemNames[config.nItemsRead], strReason.GetString());
        return false;
    }
    // A loading archive may read ahead of what it has handed out and seeks back when it closes, so
    // the position gives the bytes really used only from here on.
    nUsed = file.GetPosition();
    return true;
}

}  // namespace

const char* CSetupConfigParser::GetItemName(int nItem)
{
    return nItem >= 0 && nItem < CONFIG_ITEM_COUNT ? kItemNames[nItem] : "";
}

bool CSetupConfigParser::Parse(const std::vector<BYTE>& bytes, SSetupConfig& config, CString& strError)
{
    // Drops what an earlier call left. After a failure config still holds what was read before it,
    // and nItemsRead tells how many items were completed.
    config = SSetupConfig();
    ULONGLONG nUsed = 0;
    if (!ReadItems(bytes, config, nUsed, strError))
        return false;
    // Catches a reader that took too few or too many bytes without failing, since the marker is
    // then read from the wrong place.
    if (config.dwTimeMarker != setuplayout::kTimeMarker) {
        strError.Format("vlsetup.dat does not end with a build time (marker %08X)", config.dwTimeMarker);
        return false;
    }
    // For 1000 bytes of which the archive used 988, the message names 12.
    if (nUsed != bytes.size()) {
        strError.Format("%" PRIu64 " bytes follow the build time at the end of vlsetup.dat", bytes.size() - nUsed);
        return false;
    }
    return true;
}
