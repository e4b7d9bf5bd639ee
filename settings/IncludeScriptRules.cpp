/*
 * Answers the questions a page of script files has to settle when entries are added, edited or
 * removed, and builds the texts shown to the user. The functions change no list and keep no state:
 * they read the entries passed in and return names, pointers to those same entries, or finished
 * messages. File names are compared without regard to case throughout.
 */
#include "settings/IncludeScriptRules.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/GlobalIncludeLuaFile.h"

#include <algorithm>

// Keeps the order of the entries, so an index into the names is also an index into the entries.
std::vector<CString> CIncludeScriptRules::GetFileNames(const std::vector<const CGlobalIncludeLuaFile*>& entries)
{
    std::vector<CString> names;
    for (const CGlobalIncludeLuaFile* pEntry : entries)
        names.push_back(pEntry->m_Filename);
    return names;
}

CGlobalIncludeLuaFile* CIncludeScriptRules::FindSameName(const CObList& entries, const CString& strName,
                                                         const CGlobalIncludeLuaFile* pEdited)
{
    for (auto* pEntry : ObjectsOf<CGlobalIncludeLuaFile>(entries)) {
        // The edited entry is skipped by address, not by name, so keeping its own name is no
        // conflict. With null for pEdited every entry is compared.
        if (pEntry != pEdited && pEntry->m_Filename.CompareNoCase(strName) == 0)
            return pEntry;
    }
    return nullptr;
}

std::vector<const CGlobalIncludeLuaFile*>
CIncludeScriptRules::GetRemovalsToConfirm(const std::vector<const CGlobalIncludeLuaFile*>& removed,
                                          const std::vector<const CGlobalIncludeLuaFile*>& rows)
{
    std::vector<const CGlobalIncludeLuaFile*> asking;
    for (const CGlobalIncludeLuaFile* pEntry : removed) {
        // The count includes the entry itself, so rows must still hold it when this is called. If
        // "Main.lua" is the only such row the count is 1 and a required entry asks; with
        // "main.lua" also listed it is 2 and no question is needed.
        const auto nSameNamed = std::count_if(rows.begin(), rows.end(), [pEntry](const CGlobalIncludeLuaFile* pRow) {
            return pRow->m_Filename.CompareNoCase(pEntry->m_Filename) == 0;
        });
        if (pEntry->m_VLReq && nSameNamed == 1)
            asking.push_back(pEntry);
    }
    return asking;
}

CString CIncludeScriptRules::FormatReplaceQuestion(const CString& strFileName)
{
    // Format takes C-style variable arguments, so %s needs the plain character pointer from
    // GetString.
    CString strText;
    strText.Format("The file '%s'\r\nalready exists in the list of script files.\r\n\r\n"
                   "Would you like to replace the existing file?",
                   strFileName.GetString());
    return strText;
}

CString CIncludeScriptRules::FormatDuplicateMessage(const CString& strFileName)
{
    CString strText;
    strText.Format("The file '%s'\r\nappears more than once in the list.\r\n\r\nPlease correct the selected items.",
                   strFileName.GetString());
    return strText;
}

CString CIncludeScriptRules::FormatRemoveQuestion(const CString& strFileName)
{
    CString strText;
    strText.Format("The file '%s'\r\nis an automatically included file which should usually not be removed from "
                   "your project.\r\nRemoving this file may cause your setup to not function properly.\r\n\r\n"
                   "Are you sure that you want to remove it from your project?",
                   strFileName.GetString());
    return strText;
}
