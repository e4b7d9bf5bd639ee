#include "screendesign/ScreenTextsFile.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "project/TextsExchangeFile.h"
#include "screens/TSYScreenBase.h"

namespace {

constexpr CTextsExchangeFile::SFormat kFormat = {CScreenTextsFile::kRootElement, CScreenTextsFile::kFolderKey,
                                                 "Exported Screen Strings"};
constexpr const char* kWrongKind = "The strings that you are importing were originally exported from a different "
                                   "screen type.  Are you sure that you want to import these strings?";

// Each message of the file gives its text to the first message of the table with that id; ids the table
// lacks are not added.
void ReplaceTexts(CTSYLanguageFile& table, const CTSYLanguageFile& imported)
{
    for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(imported.m_Messages)) {
        if (CTSYMessageID* pOwn = table.FindMessage(pMessage->m_ID))
            pOwn->m_Text = pMessage->m_Text;
    }
}

}  // namespace

CTSYLanguageFile* CScreenTextsFile::GetTable(CTSYScreenBase& screen, int nTable)
{
    const POSITION pos = nTable >= 0 ? screen.GetLanguageFiles().FindIndex(nTable) : nullptr;
    return pos ? static_cast<CTSYLanguageFile*>(screen.GetLanguageFiles().GetAt(pos)) : nullptr;
}

CString CScreenTextsFile::GetFileName(const CTSYScreenBase& screen, const CTSYLanguageFile& table)
{
    return screen.m_Name + "_" + table.m_Language.m_Name + ".xml";
}

CString CScreenTextsFile::BuildText(CTSYScreenBase& screen, const CTSYLanguageFile& table)
{
    CXMLDocument doc;
    if (!doc.InsertElement(kRootElement))
        return CString();
    XmlAddUIntElem(doc, kKindElement, static_cast<UINT>(screen.m_ScreenKind));
    screen.RemoveUnusedMessageIDs();
    table.WriteXML(doc, FALSE);
    screen.AddItemMessageIDs();
    return doc.GetDocumentText();
}

bool CScreenTextsFile::Export(CTSYScreenBase& screen, int nTable, CAppProfile& profile,
                              const CString& strProjectsFolder)
{
    const CTSYLanguageFile* pTable = GetTable(screen, nTable);
    CString strPath;
    if (!pTable ||
        !CTextsExchangeFile::AskExportPath(kFormat, *pTable, GetFileName(screen, *pTable), profile, strProjectsFolder,
                                           strPath))
        return false;
    return CTextsExchangeFile::WriteExport(BuildText(screen, *pTable), strPath);
}

bool CScreenTextsFile::AskImportPath(CString& strPath)
{
    return CTextsExchangeFile::AskImportPath(strPath);
}

bool CScreenTextsFile::ImportFile(CTSYScreenBase& screen, const CString& strPath)
{
    const auto bAccept = [&screen](CXMLDocument& doc) {
        DWORD nKind = 0;
        return !XmlReadUIntElem(doc, kKindElement, nKind) || nKind == 0 ||
            nKind == static_cast<DWORD>(screen.m_ScreenKind) ||
            GetUserInterface().MessageBox(kWrongKind, "Wrong Screen Type", MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    CTSYLanguageFile imported;
    CTSYLanguageFile* pTable =
        CTextsExchangeFile::ReadImport(kFormat, strPath, bAccept, screen.GetLanguageManager(), imported);
    if (!pTable)
        return false;
    ReplaceTexts(*pTable, imported);
    CTextsExchangeFile::ReportImported();
    return true;
}
