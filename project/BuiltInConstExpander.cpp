/*
 * Fills a name-to-value table in a fixed sequence: the caller's design-time constants, then
 * folders, then date and time. Later values replace earlier ones of the same name, so the sequence
 * decides which one wins. Every input comes from the sources structure, the registry or the shell
 * folders, and the date parts derive from the one instant passed in. The combined date forms are
 * read back out of the table, so their parts must be stored before them.
 */
#include "project/BuiltInConstExpander.h"

#include "common/PathHelpers.h"
#include "common/VLShellFolders.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/WindowsFolders.h"
#include "project/BCVar.h"
#include "project/SessionVar.h"

#include <cstdlib>

namespace {

constexpr const char* kCurrentVersionKey = "Software\\Microsoft\\Windows\\CurrentVersion";

// The local time of the instant, or every field 0 when it cannot be converted.
std::tm LocalTime(std::time_t tNow, bool& bConverted)
{
    std::tm local{};
    bConverted = localtime_r(&tNow, &local) != nullptr;
    if (!bConverted) {
        local = std::tm{};
        // These two fields are stored with offsets, so -1900 and -1 are what make the year and the
        // month come out as 0 once 1900 and 1 are added.
        local.tm_year = -1900;
        local.tm_mon = -1;
    }
    return local;
}

CString Number(int n)
{
    CString str;
    str.Format("%d", n);
    return str;
}

CString PadToTwo(const CString& str)
{
    return str.GetLength() == 1 ? "0" + str : str;
}

// "#ASC13#" and its kind: one character of the value's decimal code; code 0 gives the empty text.
CString DesignTimeValue(const CBCVar& var)
{
    // Only the first four characters decide, in any case; every other constant passes its value
    // through unchanged.
    if (var.m_Name.Left(4).CompareNoCase("#ASC") != 0)
        return var.m_Value;
    // The mask keeps the low byte: "65" gives "A", and "321" gives "A" too, because 321 & 255 is
    // 65. Text without a leading number reads as 0 and so gives the empty text.
    const char ch = static_cast<char>(std::atoi(var.m_Value) & 0xFF);
    return ch ? CString(ch, 1) : CString();
}

// The shell folder; without it the registry value (empty when unreadable), without the key the fall-back.
CString ShellOrRegistry(int nCSIDL, const char* pszValue, const CString& strNoKey)
{
    CString strFolder = GetSpecialFolderPath(nCSIDL);
    if (!strFolder.IsEmpty())
        return strFolder;
    // strFolder is empty at this point and now serves as the output of the registry read.
    return ReadRegistryString(REG_ROOT_LOCAL_MACHINE, kCurrentVersionKey, pszValue, strFolder) == REGREAD_NO_KEY
        ? strNoKey
        : strFolder;
}

}  // namespace

void CBuiltInConstExpander::Refill(const CObList* pDesignTimeConstants, const SBuildConstantSources& sources)
{
    RemoveAll();
    if (pDesignTimeConstants) {
        for (const auto* pVar : ObjectsOf<const CBCVar>(*pDesignTimeConstants)) {
            if (pVar)
                SetValue(pVar->m_Name, DesignTimeValue(*pVar), SESSIONVAR_CUSTOM);
        }
    }
    AddFolderConstants(sources);
    AddDateConstants(sources.tNow);
}

void CBuiltInConstExpander::AddFolderConstants(const SBuildConstantSources& sources)
{
    SetValue("#WINDIR#", sources.strWindowsFolder, SESSIONVAR_CUSTOM);
    SetValue("#SYSDIR#", sources.strSystemFolder, SESSIONVAR_CUSTOM);
    SetValue("#TSYDIR#", sources.strProgramFolder, SESSIONVAR_CUSTOM);
    SetValue("#PROGRAMFILESDIR#", ShellOrRegistry(CSIDL_PROGRAM_FILES, "ProgramFilesDir", "C:\\Program Files"),
             SESSIONVAR_CUSTOM);
    // Without project variables the text "%WindowsFolder%" itself is the fall-back and stays
    // unexpanded in the constant.
    const CString strWindows =
        sources.pProjectVars ? sources.pProjectVars->ExpandVariables("%WindowsFolder%") : CString("%WindowsFolder%");
    SetValue("#COMMONFILESDIR#", ShellOrRegistry(CSIDL_PROGRAM_FILES_COMMON, "CommonFilesDir", strWindows),
             SESSIONVAR_CUSTOM);
    const CString strProjectFolder = GetFolderPart(sources.strProjectPath);
    SetValue("#PROJECTFILEDIR#", strProjectFolder.IsEmpty() ? CString("C:\\") : strProjectFolder, SESSIONVAR_CUSTOM);
}

void CBuiltInConstExpander::AddDateConstants(std::time_t tNow)
{
    bool bConverted = false;
    const std::tm local = LocalTime(tNow, bConverted);
    char szDate[64] = {};
    // A return of 0 leaves the buffer's contents unspecified, so the text is made empty
    // explicitly.
    if (bConverted && std::strftime(szDate, sizeof szDate, "%m/%d/%y", &local) == 0)
        szDate[0] = '\0';
    CString strHour2;
    strHour2.Format("%02d", local.tm_hour);

    SetValue("#JULIANDATE#", Number(GetTodayJulianDayNumber(tNow)), SESSIONVAR_CUSTOM);
    SetValue("#DATE#", szDate, SESSIONVAR_CUSTOM);
    SetValue("#CURRENTMONTH#", Number(local.tm_mon + 1), SESSIONVAR_CUSTOM);
    SetValue("#CURRENTMONTH2#", PadToTwo(Number(local.tm_mon + 1)), SESSIONVAR_CUSTOM);
    SetValue("#CURRENTDAY#", Number(local.tm_mday), SESSIONVAR_CUSTOM);
    SetValue("#CURRENTYEAR#", Number(local.tm_year + 1900), SESSIONVAR_CUSTOM);
    SetValue("#CURRENTHOUR#", Number(local.tm_hour), SESSIONVAR_CUSTOM);
    SetValue("#CURRENTHOUR2#", strHour2, SESSIONVAR_CUSTOM);
    SetValue("#CURRENTMINUTE#", PadToTwo(Number(local.tm_min)), SESSIONVAR_CUSTOM);
    SetValue("#CURRENTSECOND#", PadToTwo(Number(local.tm_sec)), SESSIONVAR_CUSTOM);

    // The date forms are made of the table's own parts.
    const CString strYear = ExpandVariables("#CURRENTYEAR#");
    const CString strMonth = PadToTwo(ExpandVariables("#CURRENTMONTH#"));
    const CString strDay = PadToTwo(ExpandVariables("#CURRENTDAY#"));
    // 7 March 2024 gives "2024-03-07" here and "07/03/24" below. For an instant that cannot be
    // converted the parts are all 0, which gives "0-00-00" and "00/00/0".
    SetValue("#ISODATE#", strYear + "-" + strMonth + "-" + strDay, SESSIONVAR_CUSTOM);
    SetValue("#EUROPEANDATE#", strDay + "/" + strMonth + "/" + strYear.Right(2), SESSIONVAR_CUSTOM);
}

int ComputeJulianDayNumber(int nMonth, int nDay, int nYear)
{
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (nMonth < 3) {
        nMonth += 12;
        nYear -= 1;
    }
    // For 1 January 2000 the month is 13 and the year 1999: 306 + 729635 + 499 - 19 + 4 + 1 +
    // 1721119 = 2451545. The divisions must stay separate and in integers, because each drops its
    // own remainder.
    return (153 * nMonth - 457) / 5 + 365 * nYear + nYear / 4 - nYear / 100 + nYear / 400 + nDay + 1721119;
}

int GetTodayJulianDayNumber(std::time_t tNow)
{
    std::tm local{};
    // Zeros are still run through the formula, month 0 becoming month 12 of year -1, so the result
    // is 1721029 and not 0.
    if (!localtime_r(&tNow, &local))
        return ComputeJulianDayNumber(0, 0, 0);
    return ComputeJulianDayNumber(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}
