/*
 * Runs the script editor as a child process, with one argument per script. BuildArguments prepares
 * the file names and Start launches the program with them, reporting a missing file and a failed
 * launch in separate messages. A caller that wants the exit code has to call WaitForEnd before
 * this object goes, because the destructor lets go of a running editor without waiting.
 */
#include "settings/ScriptEditorLauncher.h"

#include "common/PathHelpers.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/SystemError.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/SessionVariableManager.h"

CScriptEditorLauncher::~CScriptEditorLauncher()
{
    // This body runs before m_Process is destroyed, so the child is already detached by then.
    if (m_Process.IsRunning())
        m_Process.Detach();
}

std::vector<CString> CScriptEditorLauncher::BuildArguments(const std::vector<const CGlobalIncludeLuaFile*>& entries,
                                                           const CSessionVariableManager& constants)
{
    std::vector<CString> arguments;
    // Expanded first, so that backslashes brought in by a constant's value are converted too.
    for (const CGlobalIncludeLuaFile* pEntry : entries)
        arguments.push_back(ToNativeSeparators(constants.ExpandVariables(pEntry->m_Filename)));
    return arguments;
}

bool CScriptEditorLauncher::Start(const std::vector<CString>& arguments)
{
    // Tested before the program file, so an empty selection stays silent even when the editor is
    // missing.
    if (arguments.empty())
        return false;
    if (!IsExistingFile(m_strProgram)) {
        GetUserInterface().MessageBox("The script editor was not found:\r\n" + m_strProgram, kCaption,
                                      MB_OK | MB_ICONWARNING);
        return false;
    }
    const DWORD dwError =
        m_Process.Start(m_strProgram, arguments, CString(), CChildProcess::kNullDevice, CChildProcess::kNullDevice);
    if (dwError != ERROR_SUCCESS) {
        GetUserInterface().MessageBox("The script editor could not be started:\r\n" + m_strProgram + "\r\n\r\n" +
                                          CSystemError::GetText(dwError),
                                      kCaption, MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

DWORD CScriptEditorLauncher::WaitForEnd()
{
    if (!m_Process.IsRunning())
        return 0;
    m_Process.WaitForEnd();
    return m_Process.GetExitCode();
}
