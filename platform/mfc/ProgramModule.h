#pragma once
// A module of the program's own: a library the program opens when it first needs it, so that its
// libraries do not load at the program's start. It lies in the program's folder, in a build tree as where
// it is installed, so that a moved program keeps its modules; once opened it stays open to the end.

#include <string>

/// The named entry of the module file beside the program; null, with the loader's reason in strError,
/// when the module cannot be opened or has no such entry.
void* OpenProgramModuleEntry(const char* pszFile, const char* pszEntry, std::string& strError);
