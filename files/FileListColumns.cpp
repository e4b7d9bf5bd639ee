#include "files/FileListColumns.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "document/IDesignFileView.h"
#include "project/TSYFilesFilter.h"
#include "shell/DirectoryManager.h"

namespace {

constexpr const char* kRootElement = "FileListColumns";
constexpr const char* kColumnElement = "Column";

// The property of a display name, compared without regard to case; -1 for none.
int FindProperty(const CString& strName)
{
    for (int nProperty = 0; nProperty < FILTERPROP_COUNT; ++nProperty)
        if (strName.CompareNoCase(GetFilterPropertyName(nProperty)) == 0)
            return nProperty;
    return -1;
}

const char* ColumnFileName(int nViewKind)
{
    return nViewKind == DESIGN_VIEW_EXTERNAL_FILES ? "_cols_ext.xml" : "_cols_arc.xml";
}

}  // namespace

bool CFileListColumns::LoadFile(const CString& strPath)
{
    CXMLDocument doc;
    if (strPath.IsEmpty() || !doc.LoadFile(strPath) || !doc.FindNextElement(kRootElement))
        return false;
    std::vector<SFileListColumn> columns;
    while (doc.FindNextChildElement(kColumnElement)) {
        const SXmlCursor item = XmlGetCursor(doc);
        if (!doc.EnterElement())
            continue;
        CString strProperty;
        int nWidth = kDefaultWidth;
        XmlReadStringElem(doc, "Property", strProperty);
        XmlReadIntElem(doc, "Width", nWidth);
        XmlSetCursor(doc, item);
        // A column of a property this program does not know is left out rather than shown empty.
        const int nProperty = FindProperty(strProperty);
        if (nProperty >= 0)
            columns.push_back({nProperty, nWidth > 0 ? nWidth : kDefaultWidth});
    }
    if (columns.empty())
        return false;
    m_Columns = std::move(columns);
    return true;
}

bool CFileListColumns::SaveFile(const CString& strPath) const
{
    // The per-user folder may not exist yet on a first run.
    const CString strFolder = GetFolderPart(strPath);
    if (!strFolder.IsEmpty())
        (void)CreateDirectoryTree(strFolder);
    CXMLDocument doc("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<FileListColumns>\r\n</FileListColumns>\r\n");
    if (!doc.FindNextElement(kRootElement))
        return false;
    for (const SFileListColumn& column : m_Columns) {
        if (!XmlAddAndEnterElem(doc, kColumnElement))
            return false;
        XmlAddStringElem(doc, "Property", GetFilterPropertyName(column.nProperty));
        XmlAddIntElem(doc, "Width", column.nWidth);
        XmlLeaveElem(doc);
    }
    return doc.SaveFile(strPath);
}

bool CFileListColumns::LoadForList(const CDirectoryManager& dirs, int nViewKind)
{
    if (LoadFile(GetUserFile(dirs, nViewKind)) || LoadFile(GetProgramFile(dirs, nViewKind)))
        return true;
    m_Columns = {{FILTERPROP_FILENAME, kDefaultWidth}};
    return false;
}

CString CFileListColumns::GetUserFile(const CDirectoryManager& dirs, int nViewKind)
{
    return JoinPath(dirs.GetAppFolder(APP_FOLDER_USER_DATA), ColumnFileName(nViewKind));
}

CString CFileListColumns::GetProgramFile(const CDirectoryManager& dirs, int nViewKind)
{
    return dirs.GetAppFile(nViewKind == DESIGN_VIEW_EXTERNAL_FILES ? APP_FILE_COLUMNS_EXTERNAL
                                                                   : APP_FILE_COLUMNS_ARCHIVE);
}

CString CFileListColumns::GetTitle(size_t nColumn) const
{
    return nColumn < m_Columns.size() ? CString(GetFilterPropertyName(m_Columns[nColumn].nProperty)) : CString();
}

CString CFileListColumns::GetCellText(size_t nColumn, const CSetupFileData& entry) const
{
    return nColumn < m_Columns.size() ? GetFilterPropertyText(entry, m_Columns[nColumn].nProperty) : CString();
}
