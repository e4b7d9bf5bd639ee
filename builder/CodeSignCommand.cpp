/*
 * Builds the signing call in two shapes from the same request. GetCommandLine gives the text for a
 * tool with the "sign /f" or the "/spc /v" options; TranslateForOsslsigncode gives an argument
 * list for osslsigncode. The translation adds the request's own fields first, then splits the
 * extra arguments and looks up each token in kOptions for the chosen form. An unknown slash option
 * stops it and is returned by name.
 */
#include "builder/CodeSignCommand.h"

#include "common/PathHelpers.h"
#include "platform/win32/WinCommandLine.h"

#include <array>

namespace {

constexpr int kToolSign = 0;  // the "sign /f" form
constexpr int kToolSpc = 1;  // the "/spc /v" form
constexpr int kBothTools = 3;  // bit 1 << tool

enum EOptionKind { OPTION_CERTIFICATE, OPTION_KEY, OPTION_PASSWORD, OPTION_VALUE, OPTION_HASH, OPTION_FLAG };

// One row per option and meaning. pszOsslsigncode is null for the kinds whose option
// TranslateOption writes itself; a flag or plain value row must have it set.
struct SOption {
    const char* pszName;  // compared without regard to case
    int nTools;  // bit 1 << tool
    EOptionKind nKind;
    const char* pszOsslsigncode;
};

// The extra-argument options of both forms and what osslsigncode takes for them.
constexpr std::array<SOption, 15> kOptions = {{
    {"/f", 1 << kToolSign, OPTION_CERTIFICATE, nullptr},
    {"/spc", 1 << kToolSpc, OPTION_CERTIFICATE, nullptr},
    {"/v", 1 << kToolSpc, OPTION_KEY, nullptr},
    {"/v", 1 << kToolSign, OPTION_FLAG, "-verbose"},
    {"/p", kBothTools, OPTION_PASSWORD, nullptr},
    {"-pass", kBothTools, OPTION_PASSWORD, nullptr},
    {"/fd", 1 << kToolSign, OPTION_HASH, nullptr},
    {"/a", 1 << kToolSpc, OPTION_HASH, nullptr},
    {"/t", kBothTools, OPTION_VALUE, "-t"},
    {"/tr", 1 << kToolSign, OPTION_VALUE, "-ts"},
    {"/d", 1 << kToolSign, OPTION_VALUE, "-n"},
    {"/du", 1 << kToolSign, OPTION_VALUE, "-i"},
    {"/n", 1 << kToolSpc, OPTION_VALUE, "-n"},
    {"/i", 1 << kToolSpc, OPTION_VALUE, "-i"},
    {"/ac", 1 << kToolSign, OPTION_VALUE, "-ac"},
}};

// The form is part of the search because one name can have two meanings: "/v" is the verbose flag
// for tool 0 (bit 1) and the key file for tool 1 (bit 2).
const SOption* FindOption(const CString& strName, int nTool)
{
    for (const SOption& option : kOptions)
        if ((option.nTools & (1 << nTool)) && strName.CompareNoCase(option.pszName) == 0)
            return &option;
    return nullptr;
}

void AddPiece(CString& strLine, const char* pszOption, const CString& strValue)
{
    // An option without its value would take the next piece of the line as its value, so both are
    // left out.
    if (strValue.IsEmpty())
        return;
    if (!strLine.IsEmpty())
        strLine += ' ';
    strLine += CString(pszOption) + " " + CWinCommandLine::QuoteArgument(strValue);
}

// The extension picks the option that tells osslsigncode the container: pfx and p12 give
// "-pkcs12", spc gives "-spc", and anything else is passed as "-certs".
void AddCertificate(std::vector<CString>& args, const CString& strPath)
{
    const CString strExtension = GetExtension(strPath);
    if (strExtension.CompareNoCase("pfx") == 0 || strExtension.CompareNoCase("p12") == 0)
        args.emplace_back("-pkcs12");
    else if (strExtension.CompareNoCase("spc") == 0)
        args.emplace_back("-spc");
    else
        args.emplace_back("-certs");
    args.push_back(strPath);
}

void AddValue(std::vector<CString>& args, const char* pszOption, const CString& strValue)
{
    if (strValue.IsEmpty())
        return;
    args.emplace_back(pszOption);
    args.push_back(strValue);
}

// One option of the extra arguments; false when it needs a value that is not there.
bool TranslateOption(const SOption& option, const std::vector<CString>& tokens, size_t& nAt, SOsslsigncodeCall& call)
{
    if (option.nKind == OPTION_FLAG) {
        call.args.emplace_back(option.pszOsslsigncode);
        return true;
    }
    // Every kind but a flag uses up the following token. With 4 tokens, an option at index 3 has
    // none left, as 3 + 1 >= 4.
    if (nAt + 1 >= tokens.size())
        return false;
    // nAt belongs to the caller's loop: moving it here makes the loop step over the value instead
    // of reading it as an option.
    const CString& strValue = tokens[++nAt];
    switch (option.nKind) {
    case OPTION_CERTIFICATE:
        AddCertificate(call.args, strValue);
        break;
    case OPTION_KEY:
        call.args.emplace_back("-key");
        call.args.push_back(strValue);
        break;
    case OPTION_PASSWORD:
        // The password is handed back apart from args, so it does not appear in the argument list.
        // A later password option replaces an earlier one.
        call.bHasPassword = true;
        call.strPassword = strValue;
        break;
    case OPTION_HASH: {
        // Copied because the tokens are constant and MakeLower changes the string in place;
        // "SHA256" is passed on as "sha256".
        CString strHash = strValue;
        call.args.emplace_back("-h");
        call.args.push_back(strHash.MakeLower());
        break;
    }
    default:
        call.args.emplace_back(option.pszOsslsigncode);
        call.args.push_back(strValue);
        break;
    }
    return true;
}

bool TranslateArguments(const SCodeSignRequest& request, SOsslsigncodeCall& call, CString& strBadOption)
{
    const std::vector<CString> tokens = CWinCommandLine::SplitArguments(request.strArguments);
    for (size_t nAt = 0; nAt < tokens.size(); ++nAt) {
        const CString& strToken = tokens[nAt];
        if (nAt == 0 && request.nTool == kToolSign && strToken.CompareNoCase("sign") == 0)
            continue;  // the form's own first word
        // The table comes before the test for a slash, so "-pass" is caught as a password. Other
        // tokens without a slash, such as "-h" and its value, pass through unchanged.
        const SOption* pOption = FindOption(strToken, request.nTool);
        if (pOption) {
            if (!TranslateOption(*pOption, tokens, nAt, call)) {
                strBadOption = strToken;
                return false;
            }
        } else if (!strToken.IsEmpty() && strToken[0] == '/') {
            strBadOption = strToken;
            return false;
        } else {
            call.args.push_back(strToken);
        }
    }
    return true;
}

}  // namespace

CString CCodeSignCommand::GetCommandLine(const SCodeSignRequest& request)
{
    CString strLine;
    if (request.nTool == kToolSign) {
        strLine = "sign";
        AddPiece(strLine, "/f", request.strCertificate);
        AddPiece(strLine, "/d", request.strDescription);
        AddPiece(strLine, "/du", request.strDescriptionURL);
        AddPiece(strLine, "/t", request.strTimeStampURL);
    } else if (request.nTool == kToolSpc) {
        AddPiece(strLine, "/spc", request.strCertificate);
        AddPiece(strLine, "/v", request.strPrivateKey);
        AddPiece(strLine, "/n", request.strDescription);
        AddPiece(strLine, "/i", request.strDescriptionURL);
        AddPiece(strLine, "/t", request.strTimeStampURL);
    } else {
        // Any other tool number has no known form and gets an empty line.
        return strLine;
    }
    // The extra arguments are already command line text and go in as typed; quoting them would
    // make them one argument. The file is a bare path, so it is quoted, and it comes last.
    for (const CString& strPiece : {request.strArguments, CWinCommandLine::QuoteArgument(request.strFile)}) {
        if (strPiece.IsEmpty())
            continue;
        if (!strLine.IsEmpty())
            strLine += ' ';
        strLine += strPiece;
    }
    return strLine;
}

// Goes by the file name alone, in any folder and any case.
bool CCodeSignCommand::IsOsslsigncode(const CString& strToolPath)
{
    const CString strName = GetNamePart(strToolPath);
    return strName.CompareNoCase("osslsigncode") == 0 || strName.CompareNoCase("osslsigncode.exe") == 0;
}

bool CCodeSignCommand::TranslateForOsslsigncode(const SCodeSignRequest& request, const CString& strOutput,
                                                const CString& strPasswordFile, const CString& strSigningTime,
                                                SOsslsigncodeCall& call, CString& strBadOption)
{
    call = SOsslsigncodeCall();
    // An unknown form is no failure: it returns true with an empty args, which the caller can tell
    // from a real call.
    if (request.nTool != kToolSign && request.nTool != kToolSpc)
        return true;
    call.args.emplace_back("sign");
    if (!request.strCertificate.IsEmpty())
        AddCertificate(call.args, request.strCertificate);
    // The first form has no key field, so a key left in the request is not passed on.
    if (request.nTool == kToolSpc)
        AddValue(call.args, "-key", request.strPrivateKey);
    AddValue(call.args, "-n", request.strDescription);
    AddValue(call.args, "-i", request.strDescriptionURL);
    AddValue(call.args, "-t", request.strTimeStampURL);
    if (!TranslateArguments(request, call, strBadOption))
        return false;
    // Known only after the extra arguments are read. Just the path is added here; call.strPassword
    // has to be in that file before the tool runs.
    if (call.bHasPassword)
        AddValue(call.args, "-readpass", strPasswordFile);
    AddValue(call.args, "-time", strSigningTime);
    call.args.emplace_back("-in");
    call.args.push_back(request.strFile);
    call.args.emplace_back("-out");
    call.args.push_back(strOutput);
    return true;
}
