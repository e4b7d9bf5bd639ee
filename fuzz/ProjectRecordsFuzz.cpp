// Feeds arbitrary text to the readers of the project records. The text is parsed once; each reader then
// gets the document with the cursor on the root and the child cursor on its element (when there is one),
// and a record that read is written back in both forms and its binary form read again.
#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/MainWindowSettings.h"
#include "project/PrimerFile.h"
#include "project/ProjectData.h"
#include "project/SessionVariableManager.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"
#include "project/TSYFilesFilter.h"
#include "project/TSYPackage.h"
#include "project/TSYSetupRequirements.h"
#include "screens/DuringInstallingScreenData.h"
#include "scripting/TSYAction.h"
#include "settings/UninstallData.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The variables list read as the project file reader reads it, through the one-argument form of the others.
class CFuzzSessionVars : public CSessionVariableManager {
public:
    using CSessionVariableManager::ReadXML;
    BOOL ReadXML(CXMLDocument& doc) { return ReadXML(doc, TRUE); }
};

template <typename TRecord>
void WriteBoth(TRecord& record)
{
    CXMLDocument out;
    if (out.InsertElement("Root", nullptr, 0))
        (void)record.WriteXML(out);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        if (!SerializeSafely(record, ar))
            return;
    }
    file.SeekToBegin();
    TRecord copy;
    CArchive ar(&file, CArchive::load);
    (void)SerializeSafely(copy, ar);
}

template <typename TRecord>
void ReadRecord(const CXMLDocument& parsed, const char* pszElement)
{
    CXMLDocument doc(parsed);
    doc.ResetPosition();
    if (!doc.FindNextElement(nullptr))
        return;
    (void)doc.FindNextChildElement(pszElement);
    TRecord record;
    if (record.ReadXML(doc))
        WriteBoth(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    const CXMLDocument parsed(strText.c_str());
    ReadRecord<CSetupFileData>(parsed, "FileData");
    ReadRecord<CProjectData>(parsed, "ProjectData");
    ReadRecord<CMainWindowSettings>(parsed, "MainWindowSettings");
    ReadRecord<CTSYSetupRequirements>(parsed, "SetupRequirements");
    ReadRecord<CPrimerFile>(parsed, "PrimerFile");
    ReadRecord<CGlobalIncludeLuaFile>(parsed, "GlobalIncludeScriptFile");
    ReadRecord<CSetupDependency>(parsed, "Dependency");
    ReadRecord<CTSYPackage>(parsed, "Package");
    ReadRecord<CTSYAction>(parsed, "TSYAction");
    ReadRecord<CFuzzSessionVars>(parsed, "TSY7SessionVars");
    ReadRecord<CDuringInstallingScreenData>(parsed, "DuringInstScreenData");
    ReadRecord<CUninstallData>(parsed, "UninstallData");
    ReadRecord<CTSYFilesFilter>(parsed, "Filter");
    return 0;
}
