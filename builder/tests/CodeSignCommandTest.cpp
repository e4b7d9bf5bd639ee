/*
 * Checks how one signing request becomes either a command line, in one of two forms chosen by
 * nTool 0 or 1, or an argument list for osslsigncode. Requests come from a helper that fills the
 * fields, or are set up by hand with only a few. The translation tests compare whole argument
 * lists, so the order of the options is fixed as well as their presence. A password is expected in
 * the call's own field, while the arguments name only the file it is to be read from.
 */
#include "builder/CodeSignCommand.h"

#include <gtest/gtest.h>

namespace {

// Sets the optional fields too, so a form that drops one shows up as a missing option. The
// certificate path and the description contain a blank, which makes missing quotes visible.
SCodeSignRequest Request(int nTool)
{
    SCodeSignRequest request;
    request.nTool = nTool;
    request.strCertificate = "/keys/my cert.pfx";
    request.strPrivateKey = "/keys/my.pvk";
    request.strDescription = "My Setup";
    request.strDescriptionURL = "https://example.org";
    request.strTimeStampURL = "http://ts.example.org";
    request.strArguments = "/p secret";
    request.strFile = "/out/setup.exe";
    return request;
}

// Turns the arguments into standard strings, so that a whole list can be compared at once with a
// list of plain literals.
std::vector<std::string> Strings(const std::vector<CString>& args)
{
    std::vector<std::string> strings;
    for (const CString& str : args)
        strings.emplace_back(str.GetString());
    return strings;
}

}  // namespace

TEST(CodeSignCommandTest, EachToolFormGivesItsOptionsWithQuotedValuesThenTheArgumentsAndTheFile)
{
    EXPECT_EQ(CCodeSignCommand::GetCommandLine(Request(0)),
              "sign /f \"/keys/my cert.pfx\" /d \"My Setup\" /du \"https://example.org\" /t \"http://ts.example.org\" "
              "/p secret \"/out/setup.exe\"");
    // Form 1 starts without the "sign" verb, passes the private key on its own as /v, and names
    // the description /n and its URL /i where form 0 has /d and /du.
    EXPECT_EQ(CCodeSignCommand::GetCommandLine(Request(1)),
              "/spc \"/keys/my cert.pfx\" /v \"/keys/my.pvk\" /n \"My Setup\" /i \"https://example.org\" "
              "/t \"http://ts.example.org\" /p secret \"/out/setup.exe\"");
    // A number that is neither 0 nor 1 gives an empty string instead of falling back on one of the
    // forms.
    EXPECT_EQ(CCodeSignCommand::GetCommandLine(Request(2)), "");
}

TEST(CodeSignCommandTest, UnsetFieldsAreLeftOut)
{
    SCodeSignRequest request;
    request.nTool = 1;
    request.strArguments = "/extra";
    request.strFile = "/out/setup.exe";
    EXPECT_EQ(CCodeSignCommand::GetCommandLine(request), "/extra \"/out/setup.exe\"");
    request.nTool = 0;
    request.strArguments.Empty();
    // Form 0 keeps its verb even when only the file is set, and the emptied arguments leave no
    // double blank behind.
    EXPECT_EQ(CCodeSignCommand::GetCommandLine(request), "sign \"/out/setup.exe\"");
}

TEST(CodeSignCommandTest, OsslsigncodeIsKnownByItsFileName)
{
    EXPECT_TRUE(CCodeSignCommand::IsOsslsigncode("/usr/bin/osslsigncode"));
    // Upper case, backslashes and the .exe ending are accepted, but the name itself must match
    // whole, so "osslsigncode-wrapper" below is refused.
    EXPECT_TRUE(CCodeSignCommand::IsOsslsigncode("C:\\tools\\OSSLSIGNCODE.EXE"));
    EXPECT_FALSE(CCodeSignCommand::IsOsslsigncode("/usr/bin/signtool"));
    EXPECT_FALSE(CCodeSignCommand::IsOsslsigncode("/usr/bin/osslsigncode-wrapper"));
}

TEST(CodeSignCommandTest, BothFormsTranslateToOneOsslsigncodeCallWithThePasswordInAFile)
{
    const std::vector<std::string> common = {
        "-n", "My Setup", "-i", "https://example.org", "-t", "http://ts.example.org"};
    for (int nTool : {0, 1}) {
        SCOPED_TRACE(nTool);
        SOsslsigncodeCall call;
        CString strBad;
        // The three literals are the output path, the password file and the signing time; they
        // come back after -out, -readpass and -time. The password itself comes from "/p secret" in
        // the request's arguments.
        ASSERT_TRUE(CCodeSignCommand::TranslateForOsslsigncode(Request(nTool), "/out/.signed", "/tmp/.pass",
                                                               "1700000000", call, strBad));
        std::vector<std::string> expected = {"sign", "-pkcs12", "/keys/my cert.pfx"};
        // The request holds a private key for both forms, but only form 1 passes it on.
        if (nTool == 1)
            expected.insert(expected.end(), {"-key", "/keys/my.pvk"});
        expected.insert(expected.end(), common.begin(), common.end());
        expected.insert(
            expected.end(),
            {"-readpass", "/tmp/.pass", "-time", "1700000000", "-in", "/out/setup.exe", "-out", "/out/.signed"});
        EXPECT_EQ(Strings(call.args), expected);
        EXPECT_TRUE(call.bHasPassword);
        EXPECT_EQ(call.strPassword, "secret");
        for (const CString& strArg : call.args)
            EXPECT_EQ(CString(strArg).Find("secret"), -1) << "the password stays off the command line";
    }
}

TEST(CodeSignCommandTest, ExtraArgumentsOfEachFormTranslateAndOsslsigncodeOptionsPassUnchanged)
{
    struct {
        int nTool;
        // The same letter can mean different things: /v is "-verbose" in form 0 and the private
        // key in form 1. A leading "sign" is swallowed, as the list already begins with one, and
        // native options such as -nest pass through unchanged.
        const char* pszArguments;
        std::vector<std::string> translated;
    } const rows[] = {
        {0,
         "sign /fd SHA256 /tr http://ts /ac cross.cer /v",
         {"-h", "sha256", "-ts", "http://ts", "-ac", "cross.cer", "-verbose"}},
        {0,
         "/f other.pem /d \"Other Name\" /du http://u",
         {"-certs", "other.pem", "-n", "Other Name", "-i", "http://u"}},
        {1,
         "/spc cert.spc /v key.pvk /a sha1 /n N /i http://i",
         {"-spc", "cert.spc", "-key", "key.pvk", "-h", "sha1", "-n", "N", "-i", "http://i"}},
        {0, "-nest -ph", {"-nest", "-ph"}},
        {1, "-pass hidden -jp low", {"-jp", "low"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszArguments);
        SCodeSignRequest request;
        request.nTool = row.nTool;
        request.strArguments = row.pszArguments;
        request.strFile = "f.exe";
        SOsslsigncodeCall call;
        CString strBad;
        // The empty time argument leaves -time out of the list altogether.
        ASSERT_TRUE(CCodeSignCommand::TranslateForOsslsigncode(request, "o.exe", "p", "", call, strBad))
            << strBad.GetString();
        std::vector<std::string> expected = {"sign"};
        expected.insert(expected.end(), row.translated.begin(), row.translated.end());
        // The password option follows the other translated ones wherever it was typed: "-pass
        // hidden -jp low" gives -jp low first, then -readpass p.
        if (call.bHasPassword)
            expected.insert(expected.end(), {"-readpass", "p"});
        expected.insert(expected.end(), {"-in", "f.exe", "-out", "o.exe"});
        EXPECT_EQ(Strings(call.args), expected);
    }
}

TEST(CodeSignCommandTest, AnOptionWithoutCounterpartOrValueIsRefusedByName)
{
    struct {
        int nTool;
        const char* pszArguments;
        const char* pszBad;
    } const rows[] = {
        {0, "/sha1 ABCDEF", "/sha1"},
        {0, "/fd", "/fd"},
        {1, "/du http://u", "/du"},  // the description URL of the other form
        {0, "/p", "/p"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszArguments);
        SCodeSignRequest request;
        request.nTool = row.nTool;
        request.strArguments = row.pszArguments;
        request.strFile = "f.exe";
        SOsslsigncodeCall call;
        CString strBad;
        EXPECT_FALSE(CCodeSignCommand::TranslateForOsslsigncode(request, "o", "p", "", call, strBad));
        // Only the option is reported, not its value: "/sha1 ABCDEF" is refused as "/sha1".
        EXPECT_EQ(strBad, row.pszBad);
    }
}

TEST(CodeSignCommandTest, AnotherToolNumberGivesOsslsigncodeNoArguments)
{
    SOsslsigncodeCall call;
    CString strBad;
    // An unknown tool number still counts as success, so the return value alone does not tell a
    // caller that there is anything to run.
    ASSERT_TRUE(CCodeSignCommand::TranslateForOsslsigncode(Request(7), "o", "p", "", call, strBad));
    EXPECT_TRUE(call.args.empty());
}
