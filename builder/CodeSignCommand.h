#pragma once
// The command of the configured code-signing tool. The configuration describes it in one of two forms:
// tool 0 signs with "sign /f certificate /d description /du URL /t time-stamp URL", tool 1 with
// "/spc certificate /v private key /n description /i URL /t time-stamp URL", each followed by the
// configuration's extra arguments and the file to sign. A tool that takes those command lines is run
// with them; osslsigncode, the signing program of this system, gets the same request translated into
// its own arguments, signing into a new file that then replaces the old one.

#include "platform/mfc/String.h"

#include <vector>

struct SCodeSignRequest {
    int nTool = 0;
    CString strCertificate;
    CString strPrivateKey;
    CString strDescription;
    CString strDescriptionURL;
    CString strTimeStampURL;
    CString strArguments;  // a Windows command-line text, as the configuration holds it
    CString strFile;
};

/// The osslsigncode call of a request. The password never stands among the arguments (any user of the
/// machine could read it there): "-readpass" names the file the caller writes it into.
struct SOsslsigncodeCall {
    std::vector<CString> args;
    bool bHasPassword = false;
    CString strPassword;
};

class CCodeSignCommand {
public:
    /// The tool's command line: the set fields of the tool's form, each option followed by its value in
    /// quotes, then the extra arguments as they stand and the file in quotes; empty for a tool number
    /// other than 0 and 1.
    static CString GetCommandLine(const SCodeSignRequest& request);

    /// Whether the tool is osslsigncode (its file name, without regard to case).
    static bool IsOsslsigncode(const CString& strToolPath);

    /// "sign", the certificate ("-pkcs12" for .pfx and .p12 files, "-spc" for .spc, "-certs" otherwise),
    /// "-key", "-n", "-i", "-t", the translated extra arguments, "-readpass" when a password was given,
    /// "-time" with the signing time when one is given, then "-in" file "-out" output. Extra arguments
    /// beginning with "-" are osslsigncode's own and pass unchanged (but "-pass"). False with the option
    /// in strBadOption when an option of the tool's form has no osslsigncode counterpart or lacks its
    /// value. A tool number other than 0 and 1 gives no arguments at all.
    [[nodiscard]] static bool TranslateForOsslsigncode(const SCodeSignRequest& request, const CString& strOutput,
                                                       const CString& strPasswordFile, const CString& strSigningTime,
                                                       SOsslsigncodeCall& call, CString& strBadOption);
};
