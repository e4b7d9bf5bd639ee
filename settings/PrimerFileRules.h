#pragma once
// The rule of the primer files page: the build stores each primer file under its file name (the text
// after the path's last separator), so no two files of the list may share one, compared without regard
// to case. The properties dialog offers to replace a file of the same name; the page refuses to be left
// while two rows share one.

#include "platform/mfc/String.h"

#include <vector>

class CObList;
class CPrimerFile;

class CPrimerFileRules {
public:
    static constexpr const char* kReplaceCaption = "File Already Exists";
    static constexpr const char* kDuplicateCaption = "Duplicate Filenames Are Not Allowed";

    static CString GetFileName(const CPrimerFile& file);
    /// The file names of the files, in order.
    static std::vector<CString> GetFileNames(const std::vector<const CPrimerFile*>& files);
    /// The first file of the list, other than the edited one, whose file name is the path's; null when none.
    static CPrimerFile* FindSameName(const CObList& files, const CString& strPath, const CPrimerFile* pEdited);
    /// The question that offers to replace the listed file of that name.
    static CString FormatReplaceQuestion(const CString& strFileName);
    /// The refusal to leave the page while rows share the name.
    static CString FormatDuplicateMessage(const CString& strFileName);
};
