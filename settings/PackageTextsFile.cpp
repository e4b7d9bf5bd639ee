/*
 * Exports one package's texts in one language as an XML document and reads such a file back.
 * Export finds the table by its index, asks for a path, builds the document in memory and hands
 * the text to CTextsExchangeFile to write. Import asks for a path and goes on to ImportFile, which
 * has the file read into a scratch table and copies the matching texts into the package.
 */
#include "settings/PackageTextsFile.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WaitCursor.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "project/TSYPackage.h"
#include "project/TextsExchangeFile.h"
#include "shell/AppProfile.h"

namespace {

constexpr CTextsExchangeFile::SFormat kFormat = {CPackageTextsFile::kRootElement, CPackageTextsFile::kFolderKey,
                                                 "Exported Package Strings"};

CTSYLanguageFile* TableAt(const CTSYPackage& package, int nTable)
{
    // A negative index, such as a list's "no selection" value of -1, never reaches FindIndex. An
    // index past the end gives a null position and so a null table as well.
    if (nTable < 0)
        return nullptr;
    const POSITION pos = package.m_Languages.FindIndex(nTable);
    return pos ? static_cast<CTSYLanguageFile*>(package.m_Languages.GetAt(pos)) : nullptr;
}

// The file's text of each message the table holds replaces the table's; the table keeps its messages.
void ReplaceTexts(CTSYLanguageFile& table, const CTSYLanguageFile& imported)
{
    // Messages are matched by id, not by place. An imported id the table lacks is skipped, and a
    // table message missing from the file keeps its text.
    for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(imported.m_Messages)) {
        for (auto* pOwn : ObjectsOf<CTSYMessageID>(table.m_Messages)) {
            if (pOwn->m_ID == pMessage->m_ID)
                pOwn->m_Text = pMessage->m_Text;
        }
    }
}

}  // namespace

CString CPackageTextsFile::GetFileName(const CTSYPackage& package, const CTSYLanguageFile& table)
{
    return package.m_ID + "_" + table.m_Language.m_Name + ".xml";
}

CString CPackageTextsFile::GetExportFolder(const CAppProfile& profile, const CString& strProjectsFolder)
{
    return CTextsExchangeFile::GetExportFolder(kFormat, profile, strProjectsFolder);
}

CString CPackageTextsFile::BuildText(const CTSYPackage& package, const CTSYLanguageFile& table)
{
    CXMLDocument doc;
    // An empty text stands for failure here, and Write and Export pass it on to the writer as it
    // is.
    if (!doc.InsertElement(kRootElement))
        return CString();
    XmlAddStringElem(doc, kIdElement, package.m_ID);
    table.WriteXML(doc, FALSE);
    return doc.GetDocumentText();
}

bool CPackageTextsFile::Write(const CTSYPackage& package, const CTSYLanguageFile& table, const CString& strPath)
{
    return CTextsExchangeFile::WriteText(BuildText(package, table), strPath);
}

bool CPackageTextsFile::Export(const CTSYPackage& package, int nTable, CAppProfile& profile,
                               const CString& strProjectsFolder)
{
    const CTSYLanguageFile* pTable = TableAt(package, nTable);
    CString strPath;
    // The null test must come first, because the dialog's arguments dereference the table.
    if (!pTable ||
        !CTextsExchangeFile::AskExportPath(kFormat, *pTable, GetFileName(package, *pTable), profile, strProjectsFolder,
                                           strPath))
        return false;
    return CTextsExchangeFile::WriteExport(BuildText(package, *pTable), strPath);
}

bool CPackageTextsFile::Import(CTSYPackage& package)
{
    CWaitCursor wait;
    CString strPath;
    // AskImportPath fills the path, so it has to run before ImportFile; a cancelled dialog ends
    // the import there.
    return CTextsExchangeFile::AskImportPath(strPath) && ImportFile(package, strPath);
}

bool CPackageTextsFile::ImportFile(CTSYPackage& package, const CString& strPath)
{
    // The question appears only when the file names a non-empty id that differs from the
    // package's, letter case included. A file without an id is accepted silently.
    const auto bAccept = [&package](CXMLDocument& doc) {
        CString strId;
        return !XmlReadStringElem(doc, kIdElement, strId) || strId.IsEmpty() || strId == package.m_ID ||
            GetUserInterface().MessageBox("The strings that you are importing were originally exported from a "
                                          "different screen package ID.  Are you sure that you want to import "
                                          "these strings?",
                                          "Wrong Package ID", MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    // Receives the file's texts first, so that a refused or failed read returns before
    // ReplaceTexts touches the package.
    CTSYLanguageFile imported;
    CTSYLanguageFile* pTable =
        CTextsExchangeFile::ReadImport(kFormat, strPath, bAccept, package.m_LanguageAccess, imported);
    if (!pTable)
        return false;
    ReplaceTexts(*pTable, imported);
    CTextsExchangeFile::ReportImported();
    return true;
}
