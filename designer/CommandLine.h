#pragma once
// The design environment's command line, read before any GUI toolkit starts so that an unattended build
// never needs a display. Switches are known only by their exact names, without regard to case; every
// other argument is a file, so "/home/me/app.ty8" is a project and not a switch.

#include "platform/mfc/String.h"

class CCommandLine {
public:
    /// Reads argv[1..]; false (with the error text) for an argument that cannot be used.
    [[nodiscard]] bool Parse(int argc, const char* const* argv);

    bool m_bBuild = false;  // "/BUILD"
    bool m_bStdOut = false;  // "/STDOUT"
    bool m_bRegistryInit = false;  // "/REGISTRYINIT"
    bool m_bHelp = false;  // "--help"
    bool m_bVersion = false;  // "--version"
    CString m_strConfig;  // "/CONFIG:name"
    CString m_strLogFile;  // "/LOG:file"
    CString m_strConstFile;  // "/CONST:file"
    CString m_strFileName;  // the first file named; later ones are ignored
    CString m_strError;

    /// The usage text printed by "--help".
    static const char* Usage();

private:
    bool ParseArgument(const CString& strArg);
};
