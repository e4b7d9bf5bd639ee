#pragma once
// Opening a document or folder with the desktop's handler ("xdg-open"), with the shell-execute result
// codes: above 32 on success, else one of ESEError.

#include "platform/mfc/String.h"

enum ESEError : int {
    SE_ERR_OUT_OF_RESOURCES = 0,
    SE_ERR_FNF = 2,
    SE_ERR_PNF = 3,
    SE_ERR_ACCESSDENIED = 5,
    SE_ERR_OOM = 8,
    SE_ERR_BAD_FORMAT = 11,
    SE_ERR_SHARE = 26,
    SE_ERR_ASSOCINCOMPLETE = 27,
    SE_ERR_DDETIMEOUT = 28,
    SE_ERR_DDEFAIL = 29,
    SE_ERR_DDEBUSY = 30,
    SE_ERR_NOASSOC = 31,
    SE_ERR_DLLNOTFOUND = 32,
};

/// The program that opens documents; found on PATH.
constexpr const char* kDesktopOpener = "xdg-open";
/// How long the opener may run before it counts as started: some openers stay until the viewer closes.
constexpr int kDesktopOpenerWaitMs = 5000;

/// Runs the verb on the file: "open" and the default verb (null or empty) hand it to the desktop's
/// opener; other verbs have no handler here (SE_ERR_NOASSOC). Events are pumped while it waits.
INT_PTR ShellExecute(const char* pszVerb, const CString& strFile);
