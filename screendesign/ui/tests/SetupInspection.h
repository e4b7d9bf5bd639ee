#pragma once
// The document built with its first build configuration and the setup read back by the setup reader, for
// the author's flows that end in the built setup; with the contents listing when asked.

#include "builder/DesignDocBuild.h"
#include "builder/DesignDocBuildDocument.h"
#include "builder/SetupBuilderUnattended.h"
#include "document/DesignDoc.h"
#include "project/BuildConfig.h"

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

/// The setup reader's report of the setup, through a file in the test's tree.
template <typename TTree>
SInspection InspectSetup(TTree& tree, const CString& strSetup, bool bContents = false)
{
    SInspection result;
    const CString strReport = tree.Path("inspection.txt");
    const int fd = open(strReport.GetString(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    CChildProcess inspector;
    std::vector<CString> args;
    if (bContents)
        args.push_back("--contents");
    args.push_back(strSetup);
    if (fd < 0 || inspector.Start(TESSALY_SETUP_INSPECT, args, CString(), fd, fd) != 0)
        return result;
    inspector.WaitForEnd();
    close(fd);
    result.dwExit = inspector.GetExitCode();
    result.strReport = tree.Read("inspection.txt");
    return result;
}

/// Builds the document's first configuration and reads the setup back; an empty report when the build
/// failed.
template <typename TTree>
SInspection BuildAndInspect(CDesignDoc& doc, TTree& tree, bool bContents = false)
{
    CBuildConfig* pConfig = doc.m_BuildConfigs.GetFirst();
    if (!pConfig)
        return {};
    doc.m_strCurrentBuildConfig = pConfig->m_Name;
    doc.RefreshBuildConstants(pConfig, nullptr);
    CDesignDocBuildDocument buildDocument(doc);
    SetupBuilderUnattended builder(buildDocument);
    if (BuildDocumentConfiguration(doc, *pConfig, builder) != 0)
        return {};
    return InspectSetup(tree, tree.Path("out/" + std::string(pConfig->m_Filename.GetString())), bContents);
}
