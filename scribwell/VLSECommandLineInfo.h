#pragma once
// The script editor's command line: script files to open, and "/CONFIG:" (any letter case) followed by
// the configuration file. "/CONFIG:" is the only switch: every other argument is a file, so an absolute
// path that begins with "/" is never read as a switch.

#include "platform/mfc/String.h"

#include <functional>
#include <vector>

class CVLSECommandLineInfo {
public:
    static constexpr const char* kConfigSwitch = "/CONFIG:";

    /// Reads the arguments after the program's path.
    void Parse(const std::vector<CString>& arguments);

    /// The first argument (the program's path included) that begins with the switch, letter case aside;
    /// with bExact it must be the switch alone; with bStrip the switch is cut off. "" when none is.
    static CString FindSwitch(const std::vector<CString>& arguments, const CString& strSwitch, bool bExact,
                              bool bStrip);
    /// Opens the files in order with the opener and stops at the first it cannot open (false).
    static bool OpenInOrder(const std::vector<CString>& files, const std::function<bool(const CString&)>& open);

    /// The first file, or "" when there is none: a new untitled document then.
    CString m_strFileName;
    /// The files after the first, in order.
    std::vector<CString> m_ExtraFiles;
};
