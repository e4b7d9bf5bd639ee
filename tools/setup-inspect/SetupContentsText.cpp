#include "tools/setup-inspect/SetupContentsText.h"

#include "platform/mfc/ObjectsOf.h"
#include "project/ProjectData.h"
#include "project/SessionVar.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "project/TSYPackage.h"
#include "screens/TSYScreenBase.h"
#include "settings/UninstallData.h"

#include <vector>

namespace {

CString Joined(const CStringList& list)
{
    CString strText;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        if (!strText.IsEmpty())
            strText += ", ";
        strText += list.GetNext(pos);
    }
    return strText;
}

CString OneLine(CString strText)
{
    strText.Replace("\r", "\\r");
    strText.Replace("\n", "\\n");
    return strText;
}

}  // namespace

CString CSetupContentsText::DescribeFile(const char* pszKind, const CSetupFileData& file)
{
    CString strLine;
    strLine.Format("%s: %s -> %s", pszKind, file.m_FileName.GetString(), file.m_Dest.GetString());
    if (!file.m_Packages.IsEmpty())
        strLine += " (packages: " + Joined(file.m_Packages) + ")";
    return strLine;
}

CString CSetupContentsText::DescribeSessionVariable(const CSessionVar& variable)
{
    CString strLine;
    strLine.Format("session variable: %s = %s", variable.m_Name.GetString(), variable.m_Value.GetString());
    return strLine;
}

CString CSetupContentsText::DescribePackage(const CTSYPackage& package)
{
    CString strLine;
    strLine.Format("package: %s (install %d, enabled %d)", package.m_ID.GetString(), package.m_Install,
                   package.m_Enabled);
    return strLine;
}

CString CSetupContentsText::DescribeLanguage(const CTSYLanguageFile& table)
{
    CString strLine;
    strLine.Format("language: %s%s", table.m_Language.m_Name.GetString(),
                   table.m_Language.m_Default ? " (default)" : "");
    return strLine;
}

void CSetupContentsText::DescribeProject(const CProjectData& project, std::vector<CString>& lines)
{
    const CTSYSetupRequirements& requirements = project.m_SetupRequirements;
    CString strLine;
    strLine.Format("requirements: RAM %d MB, screen %dx%d, colour depth %d, administrator %d, action %d",
                   requirements.m_RAM, requirements.m_ScreenWidth, requirements.m_ScreenHeight,
                   requirements.m_ColorDepth, requirements.m_AdminReq, requirements.m_Action);
    lines.push_back(strLine);
    strLine.Format("log: create %d, file \"%s\", mode %d", project.m_Create, project.m_Filename.GetString(),
                   project.m_WriteMode);
    lines.push_back(strLine);
    strLine.Format("background window: shown %d, appearance %d", project.m_MainWindowSettings.m_ShowBackGroundWindow,
                   project.m_MainWindowSettings.m_WindowAppearance);
    lines.push_back(strLine);
    for (const auto* pModule : ObjectsOf<const CSetupDependency>(project.m_DependencyModules))
        lines.push_back("dependency module: " + pModule->m_Name);
}

CString CSetupContentsText::DescribeUninstall(const CUninstallData& uninstall)
{
    CString strLine;
    strLine.Format("uninstall: create %d, Control Panel \"%s\", log %d \"%s\"", uninstall.m_CreateUninstall,
                   uninstall.m_CPDesc.GetString(), uninstall.m_LFCreate, uninstall.m_LFFilename.GetString());
    return strLine;
}

void CSetupContentsText::DescribeScreen(CTSYScreenBase& screen, std::vector<CString>& lines)
{
    const CStyleData& style = screen.m_StyleData;
    CString strLine;
    strLine.Format("screen \"%s\" style: override %d, custom colours %d, top banner %06X, custom fonts %d",
                   screen.m_Name.GetString(), screen.m_OverrideProjTheme, style.m_CstClrs,
                   static_cast<unsigned>(style.m_TBBG), style.m_CstFnts);
    lines.push_back(strLine);
    for (const auto* pTable : ObjectsOf<const CTSYLanguageFile>(screen.GetLanguageFiles())) {
        for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(pTable->m_Messages)) {
            strLine.Format("screen \"%s\" text (%s) %s: %s", screen.m_Name.GetString(),
                           pTable->m_Language.m_Name.GetString(), pMessage->m_ID.GetString(),
                           OneLine(pMessage->m_Text).GetString());
            lines.push_back(strLine);
        }
    }
}
