#pragma once
// What the new-project wizard's Finish does to the new project, step by step in a fixed order: product
// information, the setup window, the theme, the languages, the dependency modules, the Visual Basic scan,
// the uninstall, log and administrator options with the operating systems, the screens' and packages'
// languages, and the files of the source folder. Each step first stores its answers as the next wizard's
// defaults. A step that fails says so in a box and the others still run; the document ends modified, its
// new state one undo checkpoint.

#include "platform/mfc/String.h"

class CAppProfile;
class CDesignDoc;
class CProjectWizardAnswers;
class IProjectFileAdder;
class IWorkingWithCancel;

class CProjectWizardApplier {
public:
    static constexpr const char* kProductSessionVars[] = {"%CompanyName%", "%ProductName%", "%ProductVer%",
                                                          "%CompanyURL%"};

    /// pView adds the source folder's files and the scan's (the archive file view); pBusy is shown while
    /// the source folder's files are added (null: none).
    CProjectWizardApplier(CDesignDoc& doc, CAppProfile& profile, IProjectFileAdder& view,
                          IWorkingWithCancel* pBusy = nullptr);

    void ApplyWizardAnswers(const CProjectWizardAnswers& answers);

private:
    void ApplyProductInfo(const CProjectWizardAnswers& answers);
    void ApplyWindow(const CProjectWizardAnswers& answers);
    void ApplyTheme(const CProjectWizardAnswers& answers);
    void ApplyLanguages(const CProjectWizardAnswers& answers);
    void ApplyModules(const CProjectWizardAnswers& answers);
    void ApplyVBScan(const CProjectWizardAnswers& answers);
    void ApplyOptions(const CProjectWizardAnswers& answers);
    void ApplySourceFolder(const CProjectWizardAnswers& answers);
    void AddFolderFiles(const CProjectWizardAnswers& answers, const CString& strFolder);

    CDesignDoc& m_Doc;
    CAppProfile& m_Profile;
    IProjectFileAdder& m_View;
    IWorkingWithCancel* m_pBusy;
};
