#pragma once
// The rules of the global include script files page: a file may be listed once (names compared without
// regard to case), the properties dialog offers to replace an entry of the same name, and removing the
// product's own include (the required mark) asks first unless the list holds that name twice.

#include "platform/mfc/String.h"

#include <vector>

class CGlobalIncludeLuaFile;
class CObList;

class CIncludeScriptRules {
public:
    static constexpr const char* kReplaceCaption = "File Already Exists";
    static constexpr const char* kDuplicateCaption = "Duplicates Are Not Allowed";
    static constexpr const char* kRemoveCaption = "Confirm";
    static constexpr const char* kInvalidCaption = "Invalid Filename";

    static std::vector<CString> GetFileNames(const std::vector<const CGlobalIncludeLuaFile*>& entries);
    /// The first entry of the list, other than the edited one, of that file name; null when none.
    static CGlobalIncludeLuaFile* FindSameName(const CObList& entries, const CString& strName,
                                               const CGlobalIncludeLuaFile* pEdited);
    /// The entries to remove that ask first, in their order: the required ones whose name no other row of
    /// the list has.
    static std::vector<const CGlobalIncludeLuaFile*>
    GetRemovalsToConfirm(const std::vector<const CGlobalIncludeLuaFile*>& removed,
                         const std::vector<const CGlobalIncludeLuaFile*>& rows);

    static CString FormatReplaceQuestion(const CString& strFileName);
    static CString FormatDuplicateMessage(const CString& strFileName);
    static CString FormatRemoveQuestion(const CString& strFileName);
};
