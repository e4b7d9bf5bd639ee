#pragma once
// The archive file view as the importers and the new-project wizard add files through it: each file gets
// the view's destination rules, and a file the project lists already is skipped.

#include "reports/ProjectFileAdder.h"

class CDesignView;

class CDesignViewFileAdder : public IProjectFileAdder {
public:
    explicit CDesignViewFileAdder(CDesignView& view) : m_View(view) {}

    /// The view looks the project's files up as it adds: there is no index to build.
    void IndexProjectFiles() override {}
    CSetupFileData* AddFile(const CString& strPath) override;

private:
    CDesignView& m_View;
};
