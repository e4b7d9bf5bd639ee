/*
 * Feeds argument lists to CCommandLine::Parse and checks the fields and error texts it leaves.
 * ParseAll puts a program name in front and checks the returned bool itself, so the tests look
 * only at the object it gives back. The cases cover switches in mixed case, near misses that count
 * as files, refusals, and arguments in UTF-8.
 */
#include "designer/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CCommandLine ParseAll(std::vector<const char*> args, bool bExpectOk = true)
{
    // Parse skips argv[0]; without this entry the first real argument would be lost.
    args.insert(args.begin(), "designer");
    CCommandLine cmd;
    EXPECT_EQ(cmd.Parse(static_cast<int>(args.size()), args.data()), bExpectOk);
    return cmd;
}

}  // namespace

TEST(CommandLineTest, UnattendedBuildSwitchesAreReadWithoutCase)
{
    CCommandLine cmd = ParseAll(
        {"/build", "/Config:Release Build", "/STDOUT", "/log:/tmp/b.log", "/CONST:/tmp/c.ini", "/home/me/app.ty8"});
    EXPECT_TRUE(cmd.m_bBuild);
    EXPECT_TRUE(cmd.m_bStdOut);
    EXPECT_FALSE(cmd.m_bRegistryInit);
    EXPECT_EQ(cmd.m_strConfig, "Release Build");
    EXPECT_EQ(cmd.m_strLogFile, "/tmp/b.log");
    EXPECT_EQ(cmd.m_strConstFile, "/tmp/c.ini");
    EXPECT_EQ(cmd.m_strFileName, "/home/me/app.ty8");
}

TEST(CommandLineTest, OnlyExactSwitchNamesAreSwitches)
{
    // "/BUILDX" and "/build/app.ty8" start like a switch but are longer, and "-BUILD" has a single
    // dash, so none of them matches a flag or the "--" refusal.
    struct {
        const char* pszArg;
        const char* pszFile;
    } const rows[] = {
        {"/home/me/app.ty8", "/home/me/app.ty8"},
        {"/BUILDX", "/BUILDX"},
        {"/build/app.ty8", "/build/app.ty8"},
        {"/STDOUTS", "/STDOUTS"},
        {"-BUILD", "-BUILD"},
        {"app with spaces.ty8", "app with spaces.ty8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszArg);
        CCommandLine cmd = ParseAll({row.pszArg});
        EXPECT_FALSE(cmd.m_bBuild);
        EXPECT_FALSE(cmd.m_bStdOut);
        EXPECT_EQ(cmd.m_strFileName, row.pszFile);
    }
}

TEST(CommandLineTest, FirstFileWinsAndUnknownLongOptionsAreRefused)
{
    EXPECT_EQ(ParseAll({"a.ty8", "b.ty8"}).m_strFileName, "a.ty8");
    EXPECT_TRUE(ParseAll({"--help"}).m_bHelp);
    EXPECT_TRUE(ParseAll({"--VERSION"}).m_bVersion);
    EXPECT_TRUE(ParseAll({"/RegistryInit"}).m_bRegistryInit);
    CCommandLine bad = ParseAll({"--frobnicate"}, false);
    EXPECT_EQ(bad.m_strError, "Unknown option: --frobnicate");
    // The prefix alone is no error; RunUnattendedBuild treats the empty value like a missing
    // /CONFIG.
    EXPECT_EQ(ParseAll({"/CONFIG:"}).m_strConfig, "");
}

TEST(CommandLineTest, ArgumentsArrivingAsUtf8AreTakenInTheCodePageOrRefused)
{
    // The UTF-8 pair C3 A9 becomes the single byte E9 of Windows-1252, in the value of a switch as
    // well as in a file name.
    CCommandLine latin = ParseAll({"/BUILD", "/LOG:/tmp/caf\xC3\xA9.log", "/home/me/caf\xC3\xA9/app.ty8"});
    EXPECT_EQ(latin.m_strLogFile, "/tmp/caf\xE9.log");
    EXPECT_EQ(latin.m_strFileName, "/home/me/caf\xE9/app.ty8");
    // Windows-1252 has no Cyrillic letters, and a backslash is refused too. The "/LOG:" row shows
    // that the check comes before the switch is recognised, so the error quotes the whole
    // argument.
    for (const char* pszArg :
         {"/home/me/\xD0\xBF\xD1\x80/app.ty8", "/LOG:/tmp/out-\xD0\xB6.log", "/home/me/a\\b.ty8"}) {
        SCOPED_TRACE(pszArg);
        CCommandLine cmd = ParseAll({"/BUILD", pszArg}, false);
        EXPECT_EQ(cmd.m_strError,
                  CString("The argument cannot be held in the code page (a character it lacks, or a "
                          "\"\\\"): ") +
                      pszArg);
    }
}
