#pragma once
// Adds files to the document's archive file list without a view: each entry gets the file's names, folder,
// extension and file information, and a file already listed (the same full path) is not added again.

#include "reports/ProjectFileAdder.h"

#include <set>
#include <string>

class CDesignDoc;

class CDocumentFileAdder : public IProjectFileAdder {
public:
    explicit CDocumentFileAdder(CDesignDoc& doc) : m_Doc(doc) {}

    void IndexProjectFiles() override;
    CSetupFileData* AddFile(const CString& strPath) override;

private:
    CDesignDoc& m_Doc;
    std::set<std::string> m_Listed;  // full paths
};
