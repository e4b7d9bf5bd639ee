#pragma once
// The setup reader's report of a built setup, through a file in the test's tree; with the contents
// listing when asked.

#include "platform/tests/TempTree.h"
#include "platform/win32/ChildProcess.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

struct SInspection {
    DWORD dwExit = 1;
    std::string strReport;
};

inline SInspection InspectSetup(CTempTree& tree, const CString& strSetup, bool bContents = false)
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
