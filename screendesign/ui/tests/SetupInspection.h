#pragma once
// The document built with its first build configuration and the setup read back by the setup reader, for
// the author's flows that end in the built setup; with the contents listing when asked.

#include "builder/DesignDocBuild.h"
#include "builder/DesignDocBuildDocument.h"
#include "builder/SetupBuilderUnattended.h"
#include "document/DesignDoc.h"
#include "project/BuildConfig.h"

#include "platform/base/CodePage.h"
#include "platform/win32/ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

struct SInspection {
    DWORD dwExit = 1;
    std::string strReport;
};

/// Whether the setup runtime stand-ins are there to build with.
inline bool CanBuildSetups()
{
    return std::filesystem::exists(std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "Data" / "w32wiz.da1");
}

/// The setup reader's report of the setup, through a file in the test's tree. Without a locale the reader
/// reads the setup in the test's code page and the report comes back in that page, as the document holds
/// its texts; with one, the reader runs in that locale alone and the report is as it wrote it.
template <typename TTree>
SInspection InspectSetup(TTree& tree, const CString& strSetup, bool bContents = false, const char* pszLocale = nullptr)
{
    SInspection result;
    const CString strReport = tree.Path("inspection.txt");
    const int fd = open(strReport.GetString(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    CChildProcess inspector;
    std::vector<CString> args = {"-u", "TESSALY_CODE_PAGE", "-u", "LANG", "-u", "LC_CTYPE"};
    if (pszLocale)
        args.push_back(CString("LC_ALL=") + pszLocale);
    else
        args.insert(args.end(),
                    {"LC_ALL=C.UTF-8", CString("TESSALY_CODE_PAGE=") + std::to_string(CCodePage::GetACP()).c_str()});
    args.push_back(TESSALY_SETUP_INSPECT);
    if (bContents)
        args.push_back("--contents");
    args.push_back(strSetup);
    if (fd < 0 || inspector.Start("/usr/bin/env", args, CString(), fd, fd) != 0)
        return result;
    inspector.WaitForEnd();
    close(fd);
    result.dwExit = inspector.GetExitCode();
    result.strReport = tree.Read("inspection.txt");
    if (!pszLocale)
        result.strReport = CCodePage::FromUtf8(result.strReport);
    return result;
}

/// Builds the document's first configuration and reads the setup back; an empty report when the build
/// failed.
template <typename TTree>
SInspection BuildAndInspect(CDesignDoc& doc, TTree& tree, bool bContents = false, const char* pszLocale = nullptr)
{
    CBuildConfig* pConfig = doc.m_Parts.m_BuildConfigs.GetFirst();
    if (!pConfig)
        return {};
    doc.m_strCurrentBuildConfig = pConfig->m_Name;
    doc.RefreshBuildConstants(pConfig, nullptr);
    CDesignDocBuildDocument buildDocument(doc);
    SetupBuilderUnattended builder(buildDocument);
    if (BuildDocumentConfiguration(doc, *pConfig, builder) != 0)
        return {};
    return InspectSetup(tree, tree.Path("out/" + std::string(pConfig->m_Filename.GetString())), bContents, pszLocale);
}
