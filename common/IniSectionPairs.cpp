#include "common/IniSectionPairs.h"

#include "common/VLIniFile.h"
#include "platform/mfc/StringList.h"
#include "platform/win32/FileSystem.h"

namespace {

constexpr const char* kLanguageSection = "TSY60Language";
constexpr const char* kLanguageKey = "ID";
constexpr const char* kLanguageDefault = "none";
constexpr const char* kLanguageFileId = "Tessaly 6.0 Language File";

}  // namespace

BOOL ReadIniSectionPairs(CStringList* pList, const CString& strIniPath, const CString& strSection)
{
    CVLIniFile ini;
    if (!pList || strIniPath.IsEmpty() || strSection.IsEmpty() || ini.SetFilePath(strIniPath, TRUE) != 0)
        return FALSE;
    pList->RemoveAll();
    CStringList lines;
    if (!ini.GetSectionLines(strSection, &lines))
        return FALSE;
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        const CString& strLine = lines.GetNext(pos);
        int nEquals = strLine.Find('=');
        pList->AddTail(nEquals < 0 ? strLine : strLine.Left(nEquals));
        pList->AddTail(nEquals < 0 ? CString() : strLine.Mid(nEquals + 1));
    }
    return TRUE;
}

int GetLanguageFileKind(const CString& strPath)
{
    if (GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES)
        return LANGUAGE_FILE_MISSING;
    CVLIniFile ini;
    if (ini.SetFilePath(strPath, TRUE) != 0)
        return LANGUAGE_FILE_OTHER;
    return ini.GetString(kLanguageSection, kLanguageKey, kLanguageDefault) == kLanguageFileId ? LANGUAGE_FILE_TSY60
                                                                                              : LANGUAGE_FILE_OTHER;
}
