#pragma once
// The maker's web pages of further dependency modules, plug-ins and runtime modules, and the one way the
// settings pages open an address: only an http or https address goes to the desktop's opener.

#include "platform/mfc/String.h"

class CWebPages {
public:
    static constexpr const char* kDependencyModules = "https://www.tessaly.org/route.php?pid=tsy80dependencies";
    static constexpr const char* kPlugins = "https://www.tessaly.org/route.php?pid=tsy80plugins";
    static constexpr const char* kRuntimeModules = "https://www.tessaly.org/route.php?pid=tsy80runtimes";
    static constexpr const char* kFailedCaption = "Error Opening Web Page";
    static constexpr const char* kPluginsFailedFormat =
        "Failed to open the Tessaly Plugins download\npage on the Web.  Error # %d";

    /// The text begins with "http://" or "https://" (any case) and has something after it.
    static bool IsWebAddress(const CString& strText);
    /// Hands a web address to the desktop's opener: the shell's result, above 32 on success. Any other
    /// text opens nothing and gives SE_ERR_ACCESSDENIED.
    static INT_PTR Open(const CString& strAddress);
    /// Open, and when the page did not open a box (kFailedCaption) with the text (its %d the shell's
    /// result) and then the address and why it could not be opened. The shell's result.
    static INT_PTR OpenOrSay(const CString& strAddress, const char* pszFailedFormat);
};
