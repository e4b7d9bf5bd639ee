#pragma once
// The lines of the report's contents listing: one per record of the setup configuration that an author
// chose (files, session variables, packages, languages, dependency modules, each screen's style and texts)
// and one each for the
// requirements, the log and the uninstaller, so that a test can see what the built setup carries.

#include "platform/mfc/String.h"

#include <vector>

class CProjectData;
class CSessionVar;
class CSetupFileData;
class CTSYLanguageFile;
class CTSYPackage;
class CTSYScreenBase;
class CUninstallData;

class CSetupContentsText {
public:
    static CString DescribeFile(const char* pszKind, const CSetupFileData& file);
    static CString DescribeSessionVariable(const CSessionVar& variable);
    static CString DescribePackage(const CTSYPackage& package);
    static CString DescribeLanguage(const CTSYLanguageFile& table);
    /// The requirements line, the log line and one line per dependency module.
    static void DescribeProject(const CProjectData& project, std::vector<CString>& lines);
    static CString DescribeUninstall(const CUninstallData& uninstall);
    /// The screen's style line, then one line per message of each of its language tables (line breaks
    /// written as "\r" and "\n").
    static void DescribeScreen(CTSYScreenBase& screen, std::vector<CString>& lines);
};
