#include "common/ShellFunctions.h"

#include "common/DllCheckContext.h"
#include "common/PathHelpers.h"
#include "common/VLExecute.h"
#include "platform/win32/PEExportReader.h"
#include "platform/win32/ShellExecute.h"
#include "platform/win32/SystemError.h"

#include <utility>

namespace {

constexpr const char* kRegisterEntryPoint = "DllRegisterServer";

constexpr std::pair<int, const char*> kShellExecuteTexts[] = {
    {SE_ERR_OUT_OF_RESOURCES, "The operating system is out of memory or resources."},
    {SE_ERR_FNF, "The specified file was not found."},
    {SE_ERR_PNF, "The specified path was not found."},
    {SE_ERR_ACCESSDENIED, "The operating system denied access to the specified file."},
    {SE_ERR_OOM, "There was not enough memory to complete the operation."},
    {SE_ERR_BAD_FORMAT, "The .exe file is invalid (non-Win32\xAE .exe or error in .exe image)."},
    {SE_ERR_SHARE, "A sharing violation occurred."},
    {SE_ERR_ASSOCINCOMPLETE, "The file name association is incomplete or invalid."},
    {SE_ERR_DDETIMEOUT, "The DDE transaction could not be completed because the request timed out."},
    {SE_ERR_DDEFAIL, "The DDE transaction failed."},
    {SE_ERR_DDEBUSY, "The DDE transaction could not be completed because other DDE transactions were being processed."},
    {SE_ERR_NOASSOC, "There is no application associated with the given file name extension."},
    {SE_ERR_DLLNOTFOUND, "The specified dynamic-link library was not found."},
};

void SetError(DWORD* pdwError, DWORD dwError)
{
    if (pdwError)
        *pdwError = dwError;
}

bool IsIgnored(const CString& strFileName)
{
    IDllCheckContext* pContext = GetDllCheckContext();
    if (!pContext)
        return false;
    for (const CString& strIgnored : pContext->GetIgnoredDlls())
        if (strFileName.CompareNoCase(strIgnored) == 0)
            return true;
    return false;
}

// 0 when the library exports the registration entry point, else the system error number.
DWORD FindEntryPoint(const CString& strPath)
{
    CPEExportReader reader;
    if (DWORD dwError = reader.Open(strPath))
        return dwError;
    return reader.HasExport(kRegisterEntryPoint) ? ERROR_SUCCESS : ERROR_PROC_NOT_FOUND;
}

}  // namespace

BOOL RunProgram(const char* pszProgram, const char* pszArgs, const char* pszFolder, BOOL bWait, DWORD* pdwExitCode)
{
    return CVLExecute::RunAndWait(pszProgram, pszArgs, pszFolder, bWait, pdwExitCode) == 0;
}

BOOL IsSelfRegisteringDll(const char* pszPath, DWORD* pdwError)
{
    IDllCheckContext* pContext = GetDllCheckContext();
    const CString strPath = pContext ? pContext->ExpandBuildConstants(pszPath) : CString(pszPath);
    if (IsIgnored(GetNamePart(strPath)))
        return FALSE;
    const CString strExtension = GetExtension(strPath);
    if (strExtension.CompareNoCase("dll") != 0 && strExtension.CompareNoCase("ocx") != 0)
        return FALSE;
    if (DWORD dwError = FindEntryPoint(strPath)) {
        SetError(pdwError, dwError);
        return FALSE;
    }
    return TRUE;
}

int RegisterDll(const char* pszPath, DWORD* pdwError)
{
    const DWORD dwError = FindEntryPoint(pszPath);
    if (dwError == ERROR_PROC_NOT_FOUND) {
        SetError(pdwError, dwError);
        return REGDLL_NO_ENTRY_POINT;
    }
    SetError(pdwError, dwError ? dwError : ERROR_NOT_SUPPORTED);
    return REGDLL_LOAD_FAILED;
}

int RegisterTypeLibrary(const char*, DWORD* pdwError)
{
    SetError(pdwError, HResultFromWin32(ERROR_NOT_SUPPORTED));
    return REGTLB_LOAD_FAILED;
}

CString GetShellExecuteErrorText(int nCode)
{
    for (const auto& [nKnown, pszText] : kShellExecuteTexts)
        if (nKnown == nCode)
            return pszText;
    return "Unknown Error";
}

CString DescribeOpenFailure(const CString& strTarget, int nCode)
{
    return "Could not open:\r\n" + strTarget + "\r\n" + GetShellExecuteErrorText(nCode);
}
