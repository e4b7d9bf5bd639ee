#include "builder/DesignDocBuildDocument.h"

#include "document/DesignDoc.h"
#include "document/TSYXMLDocumentSerializer.h"
#include "scripting/ActionPluginInfo.h"
#include "shell/DesignAppState.h"
#include "shell/DirectoryManager.h"

CString CDesignDocBuildDocument::GetPathName() const
{
    return m_Document.GetPathName();
}

bool CDesignDocBuildDocument::IsBuildInProgress() const
{
    return m_Document.m_Activity.IsBusy();
}

// The build reports a missing theme as its error.
bool CDesignDocBuildDocument::ApplyThemeToAllScreens()
{
    return m_Document.ApplyProjectTheme(false);
}

void CDesignDocBuildDocument::SerializeProject(CArchive& ar)
{
    m_Document.Serialize(ar);
}

void CDesignDocBuildDocument::RefreshBuildConstants(const CBuildConfig* pConfig, CBuiltInConstExpander& table)
{
    m_Document.RefreshBuildConstants(pConfig, &table);
}

const CSessionVariableManager& CDesignDocBuildDocument::GetBuildConstants()
{
    return m_Document.m_BuildConstants;
}

// The constants and the preference stand still while a build runs: taken at its first file, not at each.
bool CDesignDocBuildDocument::RefreshFileEntryInfo(CSetupFileData& entry)
{
    if (!m_bFileInfoReady) {
        m_Document.RefreshBuildConstants(nullptr, nullptr);
        m_Document.GetVersionFileExtensions(m_versionExtensions);
        m_bFileInfoReady = true;
    }
    return m_Document.ReadFileEntryInfo(entry, m_versionExtensions);
}

CString CDesignDocBuildDocument::SubstituteFolderPrefix(const CString& strPath, const CString& strFolder,
                                                        const CString& strReplacement)
{
    return CDesignDoc::SubstituteFolderPrefix(strPath, strFolder, strReplacement);
}

CString CDesignDocBuildDocument::GetThemeFilePath(const CString& strImage, bool bOverridesTheme)
{
    return m_Document.GetThemeFilePath(strImage, bOverridesTheme ? TRUE : FALSE);
}

bool CDesignDocBuildDocument::ReadProjectHeader(CXMLDocument& doc)
{
    CTSYXMLDocumentSerializer serializer;
    return serializer.ReadHeader(doc);
}

CString CDesignDocBuildDocument::FindActionPlugin(const CString& strName)
{
    const CActionPluginInfo* pPlugin = m_Document.m_ActionPlugins.FindPlugin(strName);
    return pPlugin ? pPlugin->GetFullPath() : CString();
}

CString CDesignDocBuildDocument::GetTempFilesFolder()
{
    return m_Document.m_Preferences.m_TempFilesFolder;
}

void CDesignDocBuildDocument::GetExcludedFonts(CStringList& faces)
{
    m_Document.m_Preferences.GetExcludedFonts(faces);
}

CString CDesignDocBuildDocument::GetAppFile(int nFileId)
{
    return m_Document.GetDirectories().GetAppFile(nFileId);
}

// Only an unattended run reads a constants file, even when the program was started with one.
CString CDesignDocBuildDocument::GetUnattendedConstantsFile()
{
    const CDesignAppState& app = GetDesignAppState();
    return app.m_bUnattended ? app.m_strConstFile : CString();
}
