#pragma once
// The open document as a build sees it: what the pipeline takes from CDesignDoc, its preferences, its
// plug-ins and the state of an unattended run.

#include "builder/BuildDocument.h"
#include "platform/mfc/StringList.h"

class CDesignDoc;

class CDesignDocBuildDocument : public IBuildDocument {
public:
    explicit CDesignDocBuildDocument(CDesignDoc& document) : m_Document(document) {}

    CString GetPathName() const override;
    bool IsBuildInProgress() const override;
    [[nodiscard]] bool ApplyThemeToAllScreens() override;
    void SerializeProject(CArchive& ar) override;
    void RefreshBuildConstants(const CBuildConfig* pConfig, CBuiltInConstExpander& table) override;
    const CSessionVariableManager& GetBuildConstants() override;
    bool RefreshFileEntryInfo(CSetupFileData& entry) override;
    CString SubstituteFolderPrefix(const CString& strPath, const CString& strFolder,
                                   const CString& strReplacement) override;
    CString GetThemeFilePath(const CString& strImage, bool bOverridesTheme) override;
    bool ReadProjectHeader(CXMLDocument& doc) override;
    CString FindActionPlugin(const CString& strName) override;
    CString GetTempFilesFolder() override;
    void GetExcludedFonts(CStringList& faces) override;
    CString GetAppFile(int nFileId) override;
    CString GetUnattendedConstantsFile() override;

private:
    CDesignDoc& m_Document;
    bool m_bFileInfoReady = false;
    CStringList m_versionExtensions;  // of the preference, for RefreshFileEntryInfo
};
