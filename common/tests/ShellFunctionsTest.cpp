#include "common/ShellFunctions.h"
#include "common/DllCheckContext.h"
#include "platform/tests/PEExportImage.h"
#include "platform/tests/TempTree.h"
#include "platform/win32/SystemError.h"

#include <chrono>

#include <gtest/gtest.h>

namespace {

constexpr const char* kChild = TESSALY_PROC_TEST_CHILD;
constexpr DWORD kUntouched = 4711;

// Expands "#TESTDIR#" and ignores the names it was given, as the designer's context does.
class CTestContext : public IDllCheckContext {
public:
    CTestContext(CString strTestDir, std::vector<CString> ignored)
        : m_strTestDir(std::move(strTestDir)),
          m_ignored(std::move(ignored))
    {
        SetDllCheckContext(this);
    }
    ~CTestContext() override { SetDllCheckContext(nullptr); }
    CString ExpandBuildConstants(const CString& strPath) override
    {
        CString strExpanded = strPath;
        strExpanded.Replace("#TESTDIR#", m_strTestDir);
        return strExpanded;
    }
    std::vector<CString> GetIgnoredDlls() override { return m_ignored; }

private:
    CString m_strTestDir;
    std::vector<CString> m_ignored;
};

class ShellFunctionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string selfRegistering = peexport::BuildImage({"DllCanUnloadNow", "DllRegisterServer"});
        m_tree.Write("reg.dll", selfRegistering);
        m_tree.Write("REG.OCX", selfRegistering);
        m_tree.Write("app.exe", selfRegistering);
        m_tree.Write("mscomctl.ocx", selfRegistering);
        m_tree.Write("plain.dll", peexport::BuildImage({"PlainFunction"}));
        m_tree.Write("text.dll", "not a library");
        m_tree.Write("with space \xC3\xA9.dll", selfRegistering);
    }

    CTempTree m_tree;
};

}  // namespace

TEST_F(ShellFunctionsTest, ALibraryRegistersItselfWhenItExportsTheEntryPoint)
{
    CTestContext context(m_tree.Root(), {"MSCOMCTL.OCX"});
    struct {
        const char* pszPath;
        BOOL bResult;
        DWORD dwError;
    } const rows[] = {
        {"#TESTDIR#/reg.dll", TRUE, kUntouched},
        {"#TESTDIR#/REG.OCX", TRUE, kUntouched},
        {"#TESTDIR#/with space \xE9.dll", TRUE, kUntouched},
        {"#TESTDIR#/plain.dll", FALSE, ERROR_PROC_NOT_FOUND},
        {"#TESTDIR#/text.dll", FALSE, ERROR_BAD_EXE_FORMAT},
        {"#TESTDIR#/missing.dll", FALSE, ERROR_MOD_NOT_FOUND},
        {"#TESTDIR#/app.exe", FALSE, kUntouched},  // not looked at: wrong extension
        {"#TESTDIR#/mscomctl.ocx", FALSE, kUntouched},  // on the ignore list, any case
        {"#TESTDIR#/reg", FALSE, kUntouched},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        DWORD dwError = kUntouched;
        EXPECT_EQ(IsSelfRegisteringDll(row.pszPath, &dwError), row.bResult);
        EXPECT_EQ(dwError, row.dwError);
    }
}

TEST_F(ShellFunctionsTest, WithoutAContextPathsAreTakenAsGiven)
{
    EXPECT_TRUE(IsSelfRegisteringDll(m_tree.Path("reg.dll"), nullptr));
    EXPECT_TRUE(IsSelfRegisteringDll(m_tree.Path("mscomctl.ocx"), nullptr));
    EXPECT_FALSE(IsSelfRegisteringDll("#TESTDIR#/reg.dll", nullptr));
}

TEST_F(ShellFunctionsTest, RegisteringFailsWithAReasonThatSaysWhy)
{
    struct {
        const char* pszName;
        int nResult;
        DWORD dwError;
    } const rows[] = {
        {"reg.dll", REGDLL_LOAD_FAILED, ERROR_NOT_SUPPORTED},
        {"plain.dll", REGDLL_NO_ENTRY_POINT, ERROR_PROC_NOT_FOUND},
        {"text.dll", REGDLL_LOAD_FAILED, ERROR_BAD_EXE_FORMAT},
        {"missing.dll", REGDLL_LOAD_FAILED, ERROR_MOD_NOT_FOUND},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        DWORD dwError = kUntouched;
        EXPECT_EQ(RegisterDll(m_tree.Path(row.pszName), &dwError), row.nResult);
        EXPECT_EQ(dwError, row.dwError);
    }
    DWORD dwError = 0;
    EXPECT_EQ(RegisterTypeLibrary(m_tree.Path("types.tlb"), &dwError), REGTLB_LOAD_FAILED);
    EXPECT_EQ(dwError, HResultFromWin32(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(CSystemError::GetText(dwError), "The request is not supported on Linux.");
}

TEST(ShellExecuteErrorTextTest, GivesTheSentenceOfEachCode)
{
    struct {
        int nCode;
        const char* pszText;
    } const rows[] = {
        {0, "The operating system is out of memory or resources."},
        {2, "The specified file was not found."},
        {11, "The .exe file is invalid (non-Win32\xAE .exe or error in .exe image)."},
        {31, "There is no application associated with the given file name extension."},
        {32, "The specified dynamic-link library was not found."},
        {33, "Unknown Error"},
        {-1, "Unknown Error"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nCode);
        EXPECT_EQ(GetShellExecuteErrorText(row.nCode), row.pszText);
    }
}

TEST(ShellExecuteErrorTextTest, AnOpenFailureNamesWhatCouldNotBeOpenedAndWhy)
{
    EXPECT_EQ(DescribeOpenFailure("/usr/share/tessaly/Help/index.html", 31),
              "Could not open:\r\n/usr/share/tessaly/Help/index.html\r\n"
              "There is no application associated with the given file name extension.");
    EXPECT_EQ(DescribeOpenFailure("https://example.org/", 2),
              "Could not open:\r\nhttps://example.org/\r\nThe specified file was not found.");
}

TEST(RunProgramTest, StartsTheProgramAndWaitsForItWhenAsked)
{
    DWORD dwExitCode = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(RunProgram(kChild, "sleep 200 exit 9", "", TRUE, &dwExitCode));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(dwExitCode, 9u);
    EXPECT_TRUE(RunProgram(kChild, "", "", FALSE));
    EXPECT_FALSE(RunProgram("/nonexistent/pre-build tool", "", "", TRUE));
    EXPECT_FALSE(RunProgram(kChild, "", "/nonexistent/folder", TRUE));
}
