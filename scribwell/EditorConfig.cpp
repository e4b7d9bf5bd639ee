/*
 * Reads the editor's XML configuration and turns its paths into usable ones. The constructor tries
 * the given file and then the default one named after the program. Load stores each path through
 * ReadPath, and the path getters check again on each call through GetResolvedPath. Both steps use
 * the base folder, which is derived from the program file.
 */
#include "scribwell/EditorConfig.h"

#include "common/PathHelpers.h"
#include "common/XMLDocument.h"
#include "platform/mfc/NativePath.h"
#include "scribwell/RelativePathHandler.h"

#include <filesystem>
#include <system_error>

CEditorConfig::CEditorConfig(const CString& strPath, const CString& strProgramFile) : m_strProgramFile(strProgramFile)
{
    if (strPath.IsEmpty() || !Load(strPath))
        (void)LoadDefault();
}

CString CEditorConfig::GetProgramFile()
{
    std::error_code ec;
    // On Linux this link points to the running executable. If it cannot be read the result is
    // empty, and then there is neither a default file nor a base folder.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? CString() : FromNativePath(program.string());
}

CString CEditorConfig::GetDefaultFile(const CString& strProgramFile)
{
    if (strProgramFile.IsEmpty())
        return CString();
    return JoinPath(GetFolderPart(strProgramFile), GetNameWithoutExtension(strProgramFile) + kDefaultFileSuffix);
}

void CEditorConfig::Clear()
{
    // The base folder and program file are left out because they depend on the program, not on the
    // loaded file, and LoadDefault still needs the program file after this.
    for (CString* pMember : {&m_strConfigPath, &m_strActionsFolder, &m_strConstantsFile, &m_strGlobalVarsFile,
                             &m_strCodeTemplatesFile, &m_strHelpFile, &m_strActionsPath, &m_strHelpTitle})
        pMember->Empty();
}

const CString& CEditorConfig::GetBaseFolder()
{
    // Computed once and then kept. Trimming before adding "/" gives one trailing separator whether
    // or not the folder part already had it.
    if (m_strBaseFolder.IsEmpty() && !m_strProgramFile.IsEmpty())
        m_strBaseFolder = TrimTrailingSeparators(GetFolderPart(m_strProgramFile)) + "/";
    return m_strBaseFolder;
}

CString CEditorConfig::GetResolvedPath(const CString& strValue)
{
    if (strValue.IsEmpty() || IsExistingPath(strValue))
        return strValue;
    CString strRelative = strValue;
    // Separators at both ends are dropped so that a value such as "/Data/x.xml", when it does not
    // exist as written, is tried as Data/x.xml below the base folder.
    strRelative.Trim("\\/");
    const CString strBelowBase = JoinPath(GetBaseFolder(), strRelative);
    return IsExistingPath(strBelowBase) ? strBelowBase : strValue;
}

bool CEditorConfig::LoadDefault()
{
    Clear();
    const CString strDefault = GetDefaultFile(m_strProgramFile);
    return IsExistingPath(strDefault) && Load(strDefault);
}

namespace {

// Only the first element of each name counts, wherever it stands among the root's children.
bool FindFirst(CXMLDocument& doc, const char* pszElement)
{
    // The search goes forward from the cursor; without the rewind, an element standing before the
    // last one found would be missed.
    doc.ResetChildCursor();
    return doc.FindNextChildElement(pszElement);
}

}  // namespace

CString CEditorConfig::ReadPath(CXMLDocument& doc, const char* pszElement)
{
    if (!FindFirst(doc, pszElement))
        return CString();
    return CRelativePathHandler::ResolvePath(GetBaseFolder(), doc.GetChildAttribute("Path"), false);
}

bool CEditorConfig::Load(const CString& strPath)
{
    Clear();
    (void)GetBaseFolder();
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return false;
    doc.ResetPosition();
    if (!doc.FindNextElement(kRootElement))
        return false;
    m_strActionsFolder = ReadPath(doc, "ActionsFolder");
    m_strConstantsFile = ReadPath(doc, "ConstantsFile");
    m_strGlobalVarsFile = ReadPath(doc, "GlobalVarsFile");
    m_strCodeTemplatesFile = ReadPath(doc, "CodeTemplatesFile");
    m_strHelpFile = ReadPath(doc, "HelpFile");
    // Found again so that the cursor surely stands on HelpFile when its other two attributes are
    // read. Without the element both stay empty from Clear.
    if (FindFirst(doc, "HelpFile")) {
        m_strActionsPath = doc.GetChildAttribute("ActionsPath");
        m_strHelpTitle = doc.GetChildAttribute("HelpTitle");
    }
    // Set only after a successful read, so an empty config path means that no file is loaded.
    m_strConfigPath = strPath;
    return true;
}
