#pragma once
// Adds, replaces and deletes resources of a PE file, with the semantics of the system's begin, update
// and end resource-update calls: changes are collected after Begin and written only by End.
//
//   CResourceUpdater updater;
//   if (updater.Begin(pszExe, false) == ERROR_SUCCESS && updater.Update(RT_MANIFEST, 1, 1033, p, n) == ERROR_SUCCESS)
//       nError = updater.End(false);
//
// End writes the new image to a temporary file beside the target and renames it over the target after
// the flush, keeping the target's permissions: a failure leaves the old file as it was.

#include "platform/win32/ResourceDirectory.h"

#include <deque>
#include <string>

class CResourceUpdater {
public:
    /// Reads the PE file (a path in the code page); with bDeleteExisting the update starts from no resources at all.
    /// ERROR_BAD_EXE_FORMAT for a file that is no PE image, ERROR_INVALID_DATA for a damaged resource directory.
    [[nodiscard]] ESystemError Begin(const char* pszPath, bool bDeleteExisting);
    /// Adds or replaces the resource with a copy of the data; pData null and nSize 0 deletes it
    /// (PE_TYPE_/NAME_/LANG_NOT_FOUND when there is none). ERROR_INVALID_HANDLE without a successful Begin.
    [[nodiscard]] ESystemError Update(const CResId& type, const CResId& name, WORD nLanguage, const void* pData,
                                      DWORD nSize);
    /// Writes the changes (or drops them with bDiscard) and ends the update either way.
    [[nodiscard]] ESystemError End(bool bDiscard);

    bool IsBegun() const { return m_bBegun; }
    /// The resources as they will be written.
    const CResourceDirectory& GetResources() const { return m_resources; }

private:
    void Reset();

    bool m_bBegun = false;
    std::string m_strPath;
    std::vector<BYTE> m_image;
    CPEFile m_pe;
    CResourceDirectory m_resources;
    std::deque<std::vector<BYTE>> m_data;  // owns what Update was given
};
