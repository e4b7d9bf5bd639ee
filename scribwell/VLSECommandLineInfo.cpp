/*
 * Splits the arguments into script files and the configuration switch. Parse and FindSwitch share
 * one prefix test that ignores letter case, so a switch that Parse passes over is one that
 * FindSwitch can find.
 */
#include "scribwell/VLSECommandLineInfo.h"

namespace {

bool BeginsWithNoCase(const CString& strText, const CString& strStart)
{
    // The length is compared first, so a text shorter than the start never matches.
    return strText.GetLength() >= strStart.GetLength() &&
        strText.Left(strStart.GetLength()).CompareNoCase(strStart) == 0;
}

}  // namespace

void CVLSECommandLineInfo::Parse(const std::vector<CString>& arguments)
{
    for (size_t n = 1; n < arguments.size(); ++n) {
        const CString& strArgument = arguments[n];
        if (BeginsWithNoCase(strArgument, kConfigSwitch))
            continue;
        if (m_strFileName.IsEmpty())
            m_strFileName = strArgument;
        else
            m_ExtraFiles.push_back(strArgument);
    }
}

CString CVLSECommandLineInfo::FindSwitch(const std::vector<CString>& arguments, const CString& strSwitch, bool bExact,
                                         bool bStrip)
{
    for (const CString& strArgument : arguments) {
        if (!BeginsWithNoCase(strArgument, strSwitch) || (bExact && strArgument.GetLength() != strSwitch.GetLength()))
            continue;
        // Stripped of "/CONFIG:", "/config:my.xml" gives "my.xml"; the switch alone gives "", the
        // same as no match.
        return bStrip ? strArgument.Mid(strSwitch.GetLength()) : strArgument;
    }
    return CString();
}

bool CVLSECommandLineInfo::OpenInOrder(const std::vector<CString>& files,
                                       const std::function<bool(const CString&)>& open)
{
    for (const CString& strFile : files)
        if (!open(strFile))
            return false;
    return true;
}
