#pragma once
// The editor's configuration file: where the action definitions, constants, global variables, code
// templates and help are, read from an XML file beside the program (by default the program's name and
// ".config.xml"):
//   <Scribwell><ActionsFolder Path="..."/><ConstantsFile Path="..."/><GlobalVarsFile Path="..."/>
//   <CodeTemplatesFile Path="..."/><HelpFile Path="..." ActionsPath="..." HelpTitle="..."/></Scribwell>
// Each Path is resolved at load against the program's folder; one that names nothing reads as "".

#include "platform/mfc/String.h"

class CXMLDocument;

class CEditorConfig {
public:
    static constexpr const char* kRootElement = "Scribwell";
    static constexpr const char* kDefaultFileSuffix = ".config.xml";

    /// Loads the file, or the default file when the path is empty or cannot be loaded. The program file
    /// names the base folder and the default file; the running program unless a test gives one.
    explicit CEditorConfig(const CString& strPath, const CString& strProgramFile = GetProgramFile());

    /// Reads the file; false, everything but the base folder empty, when it cannot be read or parsed or
    /// has another root.
    [[nodiscard]] bool Load(const CString& strPath);
    /// Loads the default file beside the program; false when it is not there or does not load.
    bool LoadDefault();
    /// Empties everything but the base folder.
    void Clear();

    /// The folder of the program file, with a trailing separator.
    const CString& GetBaseFolder();
    /// A value unchanged when it names something, else the value below the base folder when that exists,
    /// else unchanged; "" stays "".
    CString GetResolvedPath(const CString& strValue);

    const CString& GetConfigPath() const { return m_strConfigPath; }
    CString GetActionsFolder() { return GetResolvedPath(m_strActionsFolder); }
    CString GetConstantsFile() { return GetResolvedPath(m_strConstantsFile); }
    CString GetGlobalVarsFile() { return GetResolvedPath(m_strGlobalVarsFile); }
    CString GetCodeTemplatesFile() { return GetResolvedPath(m_strCodeTemplatesFile); }
    CString GetHelpFile() { return GetResolvedPath(m_strHelpFile); }
    const CString& GetActionsPath() const { return m_strActionsPath; }
    const CString& GetHelpTitle() const { return m_strHelpTitle; }

    /// The running program's file.
    static CString GetProgramFile();
    /// The default configuration file of a program file: its name without extension and ".config.xml",
    /// beside it.
    static CString GetDefaultFile(const CString& strProgramFile);

private:
    CString ReadPath(CXMLDocument& doc, const char* pszElement);

    CString m_strConfigPath;
    CString m_strActionsFolder;
    CString m_strConstantsFile;
    CString m_strGlobalVarsFile;
    CString m_strCodeTemplatesFile;
    CString m_strHelpFile;
    CString m_strActionsPath;
    CString m_strHelpTitle;
    CString m_strBaseFolder;
    CString m_strProgramFile;
};
