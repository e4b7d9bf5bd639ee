#pragma once
// Starts the stand-alone script editor on global include scripts: each file name expanded through the
// build-time constants ("#TSYDIR#" becomes the program folder) is one argument, its "\" written as "/"
// (the names come from Windows texts). The program starts without a shell and keeps running on its own;
// a program that is missing or does not start is said.

#include "platform/mfc/String.h"
#include "platform/win32/ChildProcess.h"

#include <vector>

class CGlobalIncludeLuaFile;
class CSessionVariableManager;

class CScriptEditorLauncher {
public:
    static constexpr const char* kCaption = "Script Editor";

    explicit CScriptEditorLauncher(const CString& strProgram) : m_strProgram(strProgram) {}
    /// A started editor keeps running.
    ~CScriptEditorLauncher();
    CScriptEditorLauncher(const CScriptEditorLauncher&) = delete;
    CScriptEditorLauncher& operator=(const CScriptEditorLauncher&) = delete;

    /// The entries' file names expanded through the constants, in order, with this machine's separators.
    static std::vector<CString> BuildArguments(const std::vector<const CGlobalIncludeLuaFile*>& entries,
                                               const CSessionVariableManager& constants);
    /// Starts the program with the arguments; false, with a box that says why, when the program is not
    /// there or does not start. Nothing starts without an argument (false, nothing said).
    [[nodiscard]] bool Start(const std::vector<CString>& arguments);
    /// Waits for the started program to end; its exit code (0 when none was started).
    DWORD WaitForEnd();

private:
    CString m_strProgram;
    CChildProcess m_Process;
};
