/*
 * Checks how the command line is split into switches, a first file and further files, and how the
 * files are then opened one after another. Parse skips argument 0, the program itself, while
 * FindSwitch searches the whole list.
 */
#include "scribwell/VLSECommandLineInfo.h"

#include <gtest/gtest.h>

#include <vector>

TEST(VLSECommandLineInfoTest, TheConfigurationSwitchAndThreeFilesInOrder)
{
    const std::vector<CString> args = {"/usr/bin/scribwell", "/config:/x/C.xml", "/home/u/a.lua", "b.lua", "-c.lua"};
    CVLSECommandLineInfo info;
    info.Parse(args);
    EXPECT_EQ(CVLSECommandLineInfo::FindSwitch(args, CVLSECommandLineInfo::kConfigSwitch, false, true), "/x/C.xml");
    EXPECT_EQ(info.m_strFileName, "/home/u/a.lua");  // an absolute path is a file, not a switch
    EXPECT_EQ(info.m_ExtraFiles, (std::vector<CString>{"b.lua", "-c.lua"}));
}

TEST(VLSECommandLineInfoTest, WithoutArgumentsThereIsNoFile)
{
    CVLSECommandLineInfo info;
    info.Parse({"/usr/bin/scribwell"});
    EXPECT_TRUE(info.m_strFileName.IsEmpty());
    EXPECT_TRUE(info.m_ExtraFiles.empty());
}

TEST(VLSECommandLineInfoTest, FindSwitchComparesWithoutCaseAndKeepsTheArgumentsCase)
{
    // The first matching argument wins. "/config:/home" passes over argument 0 and matches the
    // third, whose rest "/U/My.xml" keeps its case. An exact search for "/CONFIG:" matches only
    // the last one. Stripped, that gives the same empty string as a switch that is not found.
    const std::vector<CString> args = {"/CONFIG:prog", "a.lua", "/Config:/Home/U/My.xml", "/CONFIG:"};
    struct {
        const char* pszSwitch;
        bool bExact;
        bool bStrip;
        const char* pszResult;
    } const rows[] = {
        {"/CONFIG:", false, true, "prog"},  // argument 0 counts too
        {"/CONFIG:", true, false, "/CONFIG:"},
        {"/CONFIG:", true, true, ""},
        {"/config:p", false, false, "/CONFIG:prog"},
        {"/config:/home", false, true, "/U/My.xml"},
        {"/BUILD", false, true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszSwitch);
        EXPECT_EQ(CVLSECommandLineInfo::FindSwitch(args, row.pszSwitch, row.bExact, row.bStrip), row.pszResult);
    }
}

// The file that fails is still tried, the ones after it are not.
TEST(VLSECommandLineInfoTest, OpeningStopsAtTheFirstFileThatFails)
{
    std::vector<CString> tried;
    const bool bOpened = CVLSECommandLineInfo::OpenInOrder({"a", "b", "c"}, [&tried](const CString& strFile) {
        tried.push_back(strFile);
        return strFile != "b";
    });
    EXPECT_FALSE(bOpened);
    EXPECT_EQ(tried, (std::vector<CString>{"a", "b"}));
    // With no files the callback is not called, so the result is true although the callback would
    // fail.
    EXPECT_TRUE(CVLSECommandLineInfo::OpenInOrder({}, [](const CString&) { return false; }));
}
