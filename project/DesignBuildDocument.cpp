#include "project/DesignBuildDocument.h"

#include "designer/DesignAppState.h"
#include "designer/DirectoryManager.h"
#include "project/DesignDoc.h"
#include "project/TSYXMLDocumentSerializer.h"
#include "scripting/ActionPluginInfo.h"

CString CDesignBuildDocument::GetPathName() const
{
    return m_Doc.GetPathName();
}

bool CDesignBuildDocument::IsBuildInProgress() const
{
    return m_Doc.m_bBuilding != 0;
}

void CDesignBuildDocument::ApplyThemeToAllScreens()
{
    m_Doc.ApplyProjectTheme();
}

void CDesignBuildDocument::SerializeProject(CArchive& ar)
{
    m_Doc.Serialize(ar);
}

void CDesignBuildDocument::RefreshBuildConstants(const CBuildConfig* pConfig, CBuiltInConstExpander& table)
{
    m_Doc.RefreshBuildConstants(pConfig, &table);
}

const CSessionVariableManager& CDesignBuildDocument::GetBuildConstants()
{
    m_Doc.RefreshBuildConstants(nullptr, nullptr);
    return m_Doc.m_BuildConstants;
}

bool CDesignBuildDocument::RefreshFileEntryInfo(CSetupFileData& entry)
{
    return m_Doc.RefreshFileEntryInfo(entry);
}

CString CDesignBuildDocument::SubstituteFolderPrefix(const CString& strPath, const CString& strFolder,
                                                     const CString& strReplacement)
{
    return CDesignDoc::SubstituteFolderPrefix(strPath, strFolder, strReplacement);
}

CString CDesignBuildDocument::GetThemeFilePath(const CString& strImage, bool bOverridesTheme)
{
    return m_Doc.GetThemeFilePath(strImage, bOverridesTheme ? TRUE : FALSE);
}

bool CDesignBuildDocument::ReadProjectHeader(CXMLDocument& doc)
{
    CTSYXMLDocumentSerializer serializer;
    return serializer.ReadHeader(doc);
}

CString CDesignBuildDocument::FindActionPlugin(const CString& strName)
{
    const CActionPluginInfo* pPlugin = m_Doc.m_ActionPlugins.FindPlugin(strName);
    return pPlugin ? pPlugin->GetFullPath() : CString();
}

CString CDesignBuildDocument::GetTempFilesFolder()
{
    return m_Doc.m_Preferences.m_TempFilesFolder;
}

void CDesignBuildDocument::GetExcludedFonts(CStringList& faces)
{
    m_Doc.m_Preferences.GetExcludedFonts(faces);
}

CString CDesignBuildDocument::GetAppFile(int nFileId)
{
    return m_Doc.GetDirectories().GetAppFile(nFileId);
}

CString CDesignBuildDocument::GetUnattendedConstantsFile()
{
    return GetDesignAppState().m_strConstFile;
}
