/*
 * Saves a screen as a gallery folder that CScreenGalleryData can read back. Write settles the
 * stages, prepares the folder, writes the main file and then, only if that was saved, the language
 * files. The screen is changed along the way: its template name is set, and its unused message ids
 * are taken out for the language files and handled again at the end.
 */
#include "screendesign/ScreenGalleryWriter.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "project/TSYLanguageFile.h"
#include "screendesign/ScreenGalleryData.h"
#include "screens/TSYProgressScreenBase.h"
#include "screens/TSYScreenBase.h"

namespace {

constexpr int kProgressBarsKind = 130;
// The two bits make 16 + 32 = 48.
constexpr int kWhileStages = GALLERY_WHILE_INSTALLING | GALLERY_WHILE_UNINSTALLING;

void SayError(const CString& strText)
{
    GetUserInterface().MessageBox(strText, "Error", MB_OK | MB_ICONERROR);
}

void WriteLanguageFiles(CTSYScreenBase& screen, const CString& strFolder)
{
    const CObList& tables = screen.GetLanguageFiles();
    for (const auto* pTable : ObjectsOf<const CTSYLanguageFile>(tables)) {
        const CString strPath = JoinPath(strFolder, pTable->m_Language.m_Name + ".xml");
        CXMLDocument doc;
        // A table that does not write is passed over; a failed save shows a box, and the loop goes
        // on with the next table.
        if (pTable->WriteXML(doc, TRUE) && !doc.SaveFile(strPath))
            SayError("Failed to save language file: " + strPath);
    }
}

}  // namespace

int CScreenGalleryWriter::GetStoredStages(int nChosenStages)
{
    // A stored 0 would share no bit with any mask, so LoadFolder would never offer the screen; 0
    // therefore becomes 1 + 2 + 4 + 8 = 15.
    return nChosenStages == 0 ? kBeforeAndAfterStages : nChosenStages;
}

CString CScreenGalleryWriter::GetScreenFolder(const CString& strUserScreens, const CString& strName)
{
    return JoinPath(TrimTrailingSeparators(strUserScreens), strName);
}

bool CScreenGalleryWriter::Write(CTSYScreenBase& screen, const CString& strUserScreens, const CString& strName,
                                 const CString& strDescription, int nChosenStages)
{
    const CString strFolder = GetScreenFolder(strUserScreens, strName);
    const CString strFile = JoinPath(strFolder, strName + ".dat");
    const int nStages = GetStoredStages(nChosenStages);
    // The screen must have a while stage and no other: 16 or 48 passes, 17 fails because bit 1 is
    // left over. Testing nStages rather than the chosen value means that choosing nothing counts
    // as 15 and fails too.
    if (screen.m_ScreenKind == kProgressBarsKind && (nStages & kWhileStages) != 0 && (nStages & ~kWhileStages) == 0)
        if (auto* pProgress = dynamic_cast<CTSYProgressScreenBase*>(&screen))
            pProgress->SetWhileInstallingMode(TRUE);
    // A folder that already exists is reused, so the same name can be written again.
    if (!IsExistingFolder(strFolder) && !CreateDirectoryTree(strFolder)) {
        SayError("Failed to create folder: " + strFolder);
        return false;
    }
    CXMLDocument doc;
    (void)doc.InsertElement(CScreenGalleryData::kRootElement);
    XmlAddStringElem(doc, "Name", strName);
    XmlAddStringElem(doc, "Description", strDescription);
    XmlAddIntElem(doc, "GalleryVisiblity", nStages);
    screen.m_TemplateName = strName;
    screen.WriteXML(doc, FALSE);
    screen.RemoveUnusedMessageIDs();  // the language files leave them out as well
    const bool bSaved = doc.SaveFile(strFile) != FALSE;
    if (bSaved)
        WriteLanguageFiles(screen, strFolder);
    else
        SayError("Failed to create file: " + strFile);
    // Runs after a failed save as well, so that RemoveUnusedMessageIDs above has its counterpart
    // on both paths.
    screen.AddItemMessageIDs();
    return bSaved;
}
