/*
 * Turns the argument vector into the fields of CCommandLine. Parse converts each argument to the
 * code page and hands it to ParseArgument, which tries the exact flags, then the prefixed values,
 * then refuses unknown "--" words and takes the rest as file names. The first failure ends the
 * reading with its text in m_strError; fields set by earlier arguments stay set.
 */
#include "designer/CommandLine.h"

#include "platform/mfc/NativePath.h"

namespace {

// A switch with a value: its prefix (with the colon) matched without case; the value keeps its case.
bool TakeValue(const CString& strArg, const char* pszPrefix, CString& strValue)
{
    CString strPrefix(pszPrefix);
    if (strArg.GetLength() < strPrefix.GetLength() || strArg.Left(strPrefix.GetLength()).CompareNoCase(strPrefix) != 0)
        return false;
    // An argument equal to the prefix is accepted with an empty value.
    strValue = strArg.Mid(strPrefix.GetLength());
    return true;
}

}  // namespace

bool CCommandLine::Parse(int argc, const char* const* argv)
{
    // argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        // Arguments are the system's text, paths among them: one the code page cannot hold exactly would
        // name another file.
        CString strArg;
        if (!TryFromNativePath(argv[i], strArg)) {
            // The message quotes argv[i] as it came, because strArg holds no exact form of it.
            m_strError.Format("The argument cannot be held in the code page (a character it lacks, or a \"\\\"): %s",
                              argv[i]);
            return false;
        }
        if (!ParseArgument(strArg))
            return false;
    }
    return true;
}

bool CCommandLine::ParseArgument(const CString& strArg)
{
    struct SFlag {
        const char* pszName;
        // A pointer to member, so that one loop can set whichever flag its row names.
        bool CCommandLine::*pbFlag;
    };
    static constexpr SFlag kFlags[] = {
        {"/BUILD", &CCommandLine::m_bBuild},
        {"/STDOUT", &CCommandLine::m_bStdOut},
        {"/REGISTRYINIT", &CCommandLine::m_bRegistryInit},
        {"--help", &CCommandLine::m_bHelp},
        {"--version", &CCommandLine::m_bVersion},
    };
    // Whole arguments are compared: "/build" sets m_bBuild, while "/BUILDX" falls through to the
    // file name.
    for (const auto& flag : kFlags) {
        if (strArg.CompareNoCase(flag.pszName) == 0) {
            this->*flag.pbFlag = true;
            return true;
        }
    }
    // The chain stops at the first prefix that matches, and TakeValue writes its target only on a
    // match. A switch given twice keeps the later value.
    if (TakeValue(strArg, "/CONFIG:", m_strConfig) || TakeValue(strArg, "/LOG:", m_strLogFile) ||
        TakeValue(strArg, "/CONST:", m_strConstFile))
        return true;
    // The length test lets a bare "--" through as a file name.
    if (strArg.GetLength() > 2 && strArg.Left(2) == "--") {
        m_strError.Format("Unknown option: %s", strArg.GetString());
        return false;
    }
    if (m_strFileName.IsEmpty())
        m_strFileName = strArg;
    return true;
}

const char* CCommandLine::Usage()
{
    return "Usage: designer [project.ty8]\n"
           "       designer /BUILD [/CONFIG:name] [/STDOUT] [/LOG:file] [/CONST:file] project.ty8\n"
           "       designer /REGISTRYINIT\n"
           "\n"
           "  /BUILD         build the project unattended, without a display, and exit with its result\n"
           "  /CONFIG:name   the build configuration (default: the first one)\n"
           "  /STDOUT        write the build messages to standard output\n"
           "  /LOG:file      write the build messages to a log file\n"
           "  /CONST:file    read design-time constants for the build from an INI file\n"
           "  /REGISTRYINIT  register the .ty8 document type with the desktop and exit\n"
           "  --help         show this text\n"
           "  --version      show the version and the code page in force\n"
           "\n"
           "Texts are kept in the Windows code page of the locale (LC_ALL, LC_CTYPE or LANG: 1251 for ru_RU,\n"
           "932 for ja_JP, ...); TESSALY_CODE_PAGE=page chooses another for one run.\n";
}
