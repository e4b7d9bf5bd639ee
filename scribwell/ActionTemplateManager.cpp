/*
 * Holds the one shared library of action templates, constants, globals and code templates, and
 * fills it from a folder and three files. Constants and globals go through the same reader,
 * LoadNames, which differs only in root and entry names. LoadAll chains the loads, and the free
 * FindActionTemplate searches the shared instance.
 */
#include "scribwell/ActionTemplateManager.h"

#include "common/PathHelpers.h"
#include "scripting/NamedEntryFile.h"

#include <memory>

namespace scribwell {

namespace {

// The pointer lives inside a function, so it is constructed on first call whatever the order of
// static initialisation. It is null before GetInstance and after DeleteInstance.
std::unique_ptr<CActionTemplateManager>& Instance()
{
    static std::unique_ptr<CActionTemplateManager> s_pManager;
    return s_pManager;
}

bool LoadNames(const CString& strFile, const char* pszRoot, const char* pszEntry, std::vector<CVLCodeEditOb>& names)
{
    // Emptied before the file check, so a missing file leaves an empty list and not the entries of
    // an earlier load.
    names.clear();
    if (!IsExistingFile(strFile))
        return false;
    return ReadNamedEntryFile(
        strFile, pszRoot, pszEntry, "Value",
        [&names](const CString& strName, const CString& strText) { names.emplace_back(strName, strText); });
}

}  // namespace

CActionTemplateManager& CActionTemplateManager::GetInstance()
{
    if (!Instance())
        Instance() = std::make_unique<CActionTemplateManager>();
    return *Instance();
}

// References from GetInstance dangle after this; the next GetInstance makes a new, empty library.
void CActionTemplateManager::DeleteInstance()
{
    Instance().reset();
}

bool CActionTemplateManager::LoadAll(const CString& strActionsFolder, const CString& strConstantsFile,
                                     const CString& strGlobalsFile, const CString& strCodeTemplatesFile)
{
    return LoadActionFolder(strActionsFolder) && LoadConstants(strConstantsFile) && LoadGlobals(strGlobalsFile) &&
        LoadCodeTemplates(strCodeTemplatesFile);
}

bool CActionTemplateManager::LoadActionFolder(const CString& strFolder)
{
    return m_Actions.LoadFromFolder(strFolder);
}

bool CActionTemplateManager::LoadConstants(const CString& strFile)
{
    return LoadNames(strFile, "Constants", "Constant", m_Constants);
}

bool CActionTemplateManager::LoadGlobals(const CString& strFile)
{
    return LoadNames(strFile, "Globals", "GlobalVar", m_Globals);
}

bool CActionTemplateManager::LoadCodeTemplates(const CString& strFile)
{
    m_CodeTemplates.LoadFile(strFile);  // it empties the list first
    return true;
}

const CActionTemplate* FindActionTemplate(const CString& strName)
{
    return CActionTemplateManager::GetInstance().FindActionTemplate(strName);
}

}  // namespace scribwell
