#pragma once
// Handing work to the system: starting programs, telling whether a library registers itself, registering
// libraries, and the sentences of shell-execute errors.

#include "platform/mfc/String.h"

enum ERegisterDllResult : int {
    REGDLL_OK = 0,
    REGDLL_LOAD_FAILED = 1,
    REGDLL_NO_ENTRY_POINT = 2,
    REGDLL_REGISTRATION_FAILED = 3,
};

enum ERegisterTypeLibResult : int {
    REGTLB_OK = 0,
    REGTLB_LOAD_FAILED = 1,
    REGTLB_REGISTRATION_FAILED = 2,
};

/// Starts the program ("\"program\" arguments" as with CVLExecute) without a shell; with bWait returns
/// after its end, pumping events meanwhile, and stores its exit code. TRUE when the program started.
BOOL RunProgram(const char* pszProgram, const char* pszArgs, const char* pszFolder, BOOL bWait,
                DWORD* pdwExitCode = nullptr);

/// TRUE when the file (build-time constants expanded) is a ".dll" or ".ocx", not on the ignore list,
/// and exports "DllRegisterServer". The export table is read; the library is never loaded. When the file
/// cannot be read as a library, or lacks the export, *pdwError receives the system error number.
BOOL IsSelfRegisteringDll(const char* pszPath, DWORD* pdwError);

/// Registering needs the library's own code to run, which Windows libraries cannot do here: a library
/// with the export gives REGDLL_LOAD_FAILED and ERROR_NOT_SUPPORTED; a file that cannot be read as one
/// gives REGDLL_LOAD_FAILED and its error; one without the export REGDLL_NO_ENTRY_POINT.
int RegisterDll(const char* pszPath, DWORD* pdwError);

/// Type libraries cannot be loaded or registered here: always REGTLB_LOAD_FAILED with the COM result of
/// ERROR_NOT_SUPPORTED, whose sentence CSystemError::GetText gives.
int RegisterTypeLibrary(const char* pszPath, DWORD* pdwError);

/// The sentence for a shell-execute error code; "Unknown Error" for other codes.
CString GetShellExecuteErrorText(int nCode);
/// What the desktop could not open and why, for a box: "Could not open:", the file or address, and the
/// sentence of the shell-execute error code, one to a line.
CString DescribeOpenFailure(const CString& strTarget, int nCode);
