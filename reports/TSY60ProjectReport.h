#pragma once
// The template report of a project: fills the project-file placeholders ("PROJ_FILE_NAME", "PROJ_FILE_SIZE",
// "PROJ_FILE_CREATED", "PROJ_FILE_MODIFIED", "PROJ_FILE_DESC", "PROJ_FILE_AUTHOR", "PROJ_FILE_COMPANY",
// "PROJ_FILE_NOTES") of a loaded template from the document, every project text escaped.

#include "reports/HTMLProjectReportGenerator.h"

class CDesignDoc;

class CTSY60ProjectReport : public CHTMLProjectReportGenerator {
public:
    explicit CTSY60ProjectReport(CDesignDoc& doc) : m_Doc(doc) {}

    void FillProjectFileInfo();
    /// The name when a file of that name exists; else the file of that name in the program's "Images"
    /// folder when it exists; else the name unchanged.
    CString GetImagePath(const CString& strName) const;
    static const char* BoolText(BOOL bFlag) { return bFlag ? "TRUE" : "FALSE"; }

private:
    void FillSavedFileInfo(const CString& strPath);
    void SetProjectText(const char* pszName, const CString& strValue);

    CDesignDoc& m_Doc;
};
