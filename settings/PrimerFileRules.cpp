/*
 * Compares primer files by bare file name and words the messages about clashes. FindSameName takes
 * its names from the same path helper as GetFileName, so both cut a path alike.
 */
#include "settings/PrimerFileRules.h"

#include "common/PathHelpers.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/PrimerFile.h"

CString CPrimerFileRules::GetFileName(const CPrimerFile& file)
{
    return GetNamePart(file.m_SourcePath);
}

std::vector<CString> CPrimerFileRules::GetFileNames(const std::vector<const CPrimerFile*>& files)
{
    std::vector<CString> names;
    for (const CPrimerFile* pFile : files)
        names.push_back(GetFileName(*pFile));
    return names;
}

CPrimerFile* CPrimerFileRules::FindSameName(const CObList& files, const CString& strPath, const CPrimerFile* pEdited)
{
    const CString strName = GetNamePart(strPath);
    for (auto* pFile : ObjectsOf<CPrimerFile>(files)) {
        // The edited file is excluded by address, so it does not clash with itself; null excludes
        // none. For example, "C:\a\Setup.exe" matches a listed "D:\b\SETUP.EXE".
        if (pFile != pEdited && GetFileName(*pFile).CompareNoCase(strName) == 0)
            return pFile;
    }
    return nullptr;
}

CString CPrimerFileRules::FormatReplaceQuestion(const CString& strFileName)
{
    CString strText;
    // GetString supplies the plain character pointer that %s needs in a variadic call.
    strText.Format("A file with the name '%s' already exists in the list of primer files.\r\n"
                   "Would you like to replace the existing file?",
                   strFileName.GetString());
    return strText;
}

CString CPrimerFileRules::FormatDuplicateMessage(const CString& strFileName)
{
    CString strText;
    strText.Format("There is more than one file named '%s' in this list.\r\n\r\nPlease correct the selected items.",
                   strFileName.GetString());
    return strText;
}
