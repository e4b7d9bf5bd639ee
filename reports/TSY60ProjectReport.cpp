/*
 * Fills the project-file placeholders of a loaded template and finds the image files a report
 * names. FillProjectFileInfo first settles the values that depend on the document's path, with a
 * fixed text or through FillSavedFileInfo, then the descriptive texts from the project data. Each
 * value passes through SetProjectText, which replaces markers in text already held, so the
 * template has to be loaded before.
 */
#include "reports/TSY60ProjectReport.h"

#include "common/PathHelpers.h"
#include "common/XMLDocument.h"
#include "document/DesignDoc.h"
#include "platform/mfc/Time.h"
#include "platform/win32/FileSystem.h"
#include "reports/SetupReporter.h"

// Project texts are escaped: no name, path or note becomes markup in the page.
void CTSY60ProjectReport::SetProjectText(const char* pszName, const CString& strValue)
{
    ReplacePlaceholder(pszName, CXMLDocument::EscapeText(strValue, 0));
}

void CTSY60ProjectReport::FillProjectFileInfo()
{
    const CString& strPath = m_Doc.GetPathName();
    if (strPath.IsEmpty()) {
        for (const char* pszName : {"PROJ_FILE_NAME", "PROJ_FILE_SIZE", "PROJ_FILE_CREATED", "PROJ_FILE_MODIFIED"})
            SetProjectText(pszName, "Unsaved Project");
    } else {
        FillSavedFileInfo(strPath);
    }
    const CProjectData& project = m_Doc.m_Parts.m_ProjectData;
    SetProjectText("PROJ_FILE_DESC", project.m_ProjFileDesc);
    SetProjectText("PROJ_FILE_AUTHOR", project.m_ProjFileAuthor);
    SetProjectText("PROJ_FILE_COMPANY", project.m_ProjFileCompany);
    SetProjectText("PROJ_FILE_NOTES", project.m_ProjFileNotes);
}

void CTSY60ProjectReport::FillSavedFileInfo(const CString& strPath)
{
    SetProjectText("PROJ_FILE_NAME", strPath);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    CString strSize = "Unknown";
    // A failed query, as for a file deleted since it was opened, leaves the size at "Unknown" and
    // gives both times the same text.
    if (GetFileAttributesExA(strPath, &data)) {
        SetProjectText("PROJ_FILE_CREATED", CTime(data.ftCreationTime).Format(CSetupReporter::kFileTimeFormat));
        SetProjectText("PROJ_FILE_MODIFIED", CTime(data.ftLastWriteTime).Format(CSetupReporter::kFileTimeFormat));
        // The high half is widened before the shift, or the shift by 32 would exceed its type.
        // High 1 and low 5 give 4294967301.
        strSize.Format("%llu", (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    } else {
        SetProjectText("PROJ_FILE_CREATED", "Unknown");
        SetProjectText("PROJ_FILE_MODIFIED", "Unknown");
    }
    SetProjectText("PROJ_FILE_SIZE", strSize);
}

CString CTSY60ProjectReport::GetImagePath(const CString& strName) const
{
    if (IsExistingFile(strName))
        return strName;
    const CString strImage =
        FindPathNoCase(TrimTrailingSeparators(m_Doc.m_strProgramFolder), JoinPath("Images", strName));
    return IsExistingFile(strImage) ? strImage : strName;
}
