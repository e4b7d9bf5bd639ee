#include "settings/UninstallData.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/ArchiveFields.h"
#include "project/SessionVariableManager.h"
#include "project/XmlRecordLists.h"
#include "screens/TSYScreenBase.h"
#include "screens/XmlScreenLists.h"

IMPLEMENT_SERIAL(CUninstallData, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

struct SDefaultEvent {
    const char* pszName;
    const char* pszArgs;
    const char* pszScript;
};

constexpr SDefaultEvent kDefaultEvents[] = {
    {"On Startup", "", ""},
    {"On Pre Uninstall", "", ""},
    {"On Uninstall Error", "number e_ErrorCode, string e_ErrorMsgID",
     "-- These actions are performed is an error occurs while the setup is uninstalling files.\r\n"},
    {"On Post Uninstall", "", ""},
    {"On Shutdown", "",
     "\r\n-- Call this function at the end after all other On Shutdown actions.\r\n"
     "-- This will cause the system to be rebooted, if needed.\r\n"
     "-- Defined in _TSY70_Global_Functions.lua\r\n"
     "-- Do not edit this script unless you know what your are doing\r\n"
     "g_HandleSystemReboot();\r\n"},
};

// The thirteen support-information strings: one run in this order in every form.
struct SSupportString {
    const char* pszName;
    CString CUninstallData::*pMember;
    const char* pszDefault;
};

const SSupportString kSupportStrings[] = {
    {"CPSIPublisher", &CUninstallData::m_CPSIPublisher, "%CompanyName%"},
    {"CPSIPublisherURL", &CUninstallData::m_CPSIPublisherURL, "%CompanyURL%"},
    {"CPSIHelpContactName", &CUninstallData::m_CPSIHelpContactName, "%CompanyName% Support Department"},
    {"CPSIHelpURL", &CUninstallData::m_CPSIHelpURL, "%CompanyURL%"},
    {"CPSIProductVer", &CUninstallData::m_CPSIProductVer, "%ProductVer%"},
    {"CPSIRegOwner", &CUninstallData::m_CPSIRegOwner, ""},
    {"CPSIRegCompany", &CUninstallData::m_CPSIRegCompany, ""},
    {"CPSIUpdateInfoURL", &CUninstallData::m_CPSIUpdateInfoURL, ""},
    {"CPSIReadmeLink", &CUninstallData::m_CPSIReadmeLink, ""},
    {"CPSIComments", &CUninstallData::m_CPSIComments, ""},
    {"CPSIInstallLocation", &CUninstallData::m_CPSIInstallLocation, "%AppFolder%"},
    {"CPSIVersionMajor", &CUninstallData::m_CPSIVersionMajor, ""},
    {"CPSIVersionMinor", &CUninstallData::m_CPSIVersionMinor, ""},
};

void ExpandScreens(const CObList& screens, const CSessionVariableManager& table)
{
    for (auto* pScreen : ObjectsOf<CTSYScreenBase>(screens))
        pScreen->ExpandConstants(table);
}

void Expand(CString& strText, const CSessionVariableManager& table)
{
    strText = table.ExpandVariables(strText);
}

}  // namespace

CUninstallData::CUninstallData()
{
    SetDefaults();
}

CUninstallData::~CUninstallData()
{
    ClearAll();
}

void CUninstallData::SetDefaults()
{
    m_CreateUninstall = TRUE;
    m_UninstallFilesFolder = "%AppFolder%\\Uninstall";
    m_CfgFile = "uninstall.xml";
    m_UninstallEXELocation = "%AppFolder%\\uninstall.exe";
    m_AllowSilent = m_StartSilent = m_ShowBGWindow = FALSE;
    m_OverwriteDatFile = m_OverwriteCtrlPanel = m_OverwriteSC = TRUE;
    m_CreateCPEntry = TRUE;
    m_RegKeyName = "%ProductName%%ProductVer%";
    m_CPDesc = "%ProductName%";
    for (const SSupportString& support : kSupportStrings)
        this->*support.pMember = support.pszDefault;
    m_UseCustomCPIcon = FALSE;
    m_CustCPIconFN.Empty();
    m_CustCPIconIndex = 0;
    m_CreateAppFldSC = TRUE;
    m_AppFldSCDesc = "Uninstall %ProductName%";
    m_UseCustomAppFldSCIcon = FALSE;
    m_AppFldCustomIconFN.Empty();
    m_AppFolderSCIconIndex = 0;
    m_SCComment = "Removes %ProductName% from your computer.";
    m_LFCreate = 1;
    m_LFFilename = "%TempFolder%\\%ProductName% Uninstall Log.txt";
    m_LFCmdLineOverride = 0;
    m_LFWriteMode = 0;
    m_LFActionDetailLevel = UNINSTALL_LOG_ERRORS;
    ClearAll();
    m_WindowSettings.m_ShowBackGroundWindow = 0;
    m_WindowSettings.m_Headline = "%ProductName% Uninstall";
    m_WindowSettings.m_SubHeading = "v%ProductVer%";
    m_WindowSettings.m_Footer = "%Copyright% %CompanyName%. All rights reserved. %CompanyURL%";
    ResetEvents();
}

void CUninstallData::ClearAll()
{
    DeleteAllObjects(m_BeforeScreens);
    DeleteAllObjects(m_AfterScreens);
    DeleteAllObjects(m_Events);
    m_DuringScreens.Reset();
    m_WindowSettings.SetDefaults();
}

void CUninstallData::AddDefaultEvents()
{
    for (const SDefaultEvent& event : kDefaultEvents)
        if (!FindEvent(event.pszName))
            m_Events.AddTail(new CVLEvent(event.pszName, event.pszScript, event.pszArgs));
}

void CUninstallData::ResetEvents()
{
    DeleteAllObjects(m_Events);
    AddDefaultEvents();
}

CVLEvent* CUninstallData::FindEvent(const CString& strName) const
{
    return FindEventByName(m_Events, strName);
}

void CUninstallData::ExpandSessionVariables(const CSessionVariableManager& table)
{
    for (CString* pText : {&m_CPDesc, &m_CustCPIconFN, &m_RegKeyName, &m_CfgFile, &m_UninstallEXELocation,
                           &m_UninstallFilesFolder, &m_AppFldSCDesc, &m_AppFldCustomIconFN, &m_SCComment})
        Expand(*pText, table);
    for (const SSupportString& support : kSupportStrings)
        Expand(this->*support.pMember, table);
    Expand(m_LFFilename, table);
    ExpandScreens(m_BeforeScreens, table);
    ExpandScreens(m_AfterScreens, table);
    m_DuringScreens.ExpandSessionVariables(table);
    for (auto* pEvent : ObjectsOf<CVLEvent>(m_Events))
        Expand(pEvent->m_Script, table);
    m_WindowSettings.ExpandSessionVariables(table);
}

void CUninstallData::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_CreateUninstall, m_CfgFile, m_UninstallFilesFolder, m_UninstallEXELocation, m_AllowSilent,
                  m_StartSilent, m_ShowBGWindow);
    m_WindowSettings.Serialize(ar);
    ArchiveFields(ar, m_OverwriteDatFile, m_OverwriteCtrlPanel, m_OverwriteSC, m_CreateCPEntry, m_RegKeyName, m_CPDesc,
                  m_UseCustomCPIcon, m_CustCPIconFN, m_CustCPIconIndex);
    for (const SSupportString& support : kSupportStrings)
        ArchiveField(ar, this->*support.pMember);
    ArchiveFields(ar, m_CreateAppFldSC, m_AppFldSCDesc, m_SCComment, m_UseCustomAppFldSCIcon, m_AppFldCustomIconFN,
                  m_AppFolderSCIconIndex, m_LFCreate, m_LFFilename, m_LFCmdLineOverride, m_LFWriteMode);
    if (ar.IsLoading()) {
        DeleteAllObjects(m_BeforeScreens);
        m_DuringScreens.Reset();
        DeleteAllObjects(m_AfterScreens);
    }
    m_BeforeScreens.Serialize(ar);
    m_DuringScreens.Serialize(ar);
    m_AfterScreens.Serialize(ar);
    if (ar.IsLoading())
        DeleteAllObjects(m_Events);
    m_Events.Serialize(ar);
}

void CUninstallData::SerializeDesignFields(CArchive& ar)
{
    ArchiveFields(ar, m_LFActionDetailLevel);
}

BOOL CUninstallData::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "UninstallData"))
        return FALSE;
    XmlAddIntElem(doc, "CreateUninstall", m_CreateUninstall);
    XmlAddStringElem(doc, "CfgFile", m_CfgFile);
    XmlAddStringElem(doc, "UninstallFilesFolder", m_UninstallFilesFolder);
    XmlAddStringElem(doc, "UninstallEXELocation", m_UninstallEXELocation);
    XmlAddIntElem(doc, "AllowSilent", m_AllowSilent);
    XmlAddIntElem(doc, "StartSilent", m_StartSilent);
    XmlAddIntElem(doc, "ShowBGWindow", m_ShowBGWindow);
    m_WindowSettings.WriteXML(doc);
    XmlAddIntElem(doc, "OverwriteDatFile", m_OverwriteDatFile);
    XmlAddIntElem(doc, "OverwriteCtrlPanel", m_OverwriteCtrlPanel);
    XmlAddIntElem(doc, "OverwriteSC", m_OverwriteSC);
    XmlAddIntElem(doc, "CreateCPEntry", m_CreateCPEntry);
    XmlAddStringElem(doc, "RegKeyName", m_RegKeyName);
    XmlAddStringElem(doc, "CPDesc", m_CPDesc);
    XmlAddIntElem(doc, "UseCustomCPIcon", m_UseCustomCPIcon);
    XmlAddStringElem(doc, "CustCPIconFN", m_CustCPIconFN);
    XmlAddIntElem(doc, "CustCPIconIndex", m_CustCPIconIndex);
    for (const SSupportString& support : kSupportStrings)
        XmlAddStringElem(doc, support.pszName, this->*support.pMember);
    XmlAddIntElem(doc, "CreateAppFldSC", m_CreateAppFldSC);
    XmlAddStringElem(doc, "AppFldSCDesc", m_AppFldSCDesc);
    XmlAddStringElem(doc, "SCComment", m_SCComment);
    XmlAddIntElem(doc, "UseCustomAppFldSCIcon", m_UseCustomAppFldSCIcon);
    XmlAddStringElem(doc, "AppFldCustomIconFN", m_AppFldCustomIconFN);
    XmlAddIntElem(doc, "AppFolderSCIconIndex", m_AppFolderSCIconIndex);
    XmlAddByteElem(doc, "LFCreate", m_LFCreate);
    XmlAddStringElem(doc, "LFFilename", m_LFFilename);
    XmlAddByteElem(doc, "LFCmdLineOverride", m_LFCmdLineOverride);
    XmlAddByteElem(doc, "LFWriteMode", m_LFWriteMode);
    XmlAddByteElem(doc, "LFActionDetailLevel", m_LFActionDetailLevel);
    XmlWriteScreenList(doc, m_BeforeScreens, "BeforeScreens");
    m_DuringScreens.WriteXML(doc);
    XmlWriteScreenList(doc, m_AfterScreens, "AfterScreens");
    XmlWriteEventList(doc, m_Events);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CUninstallData::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "UninstallData") || !doc.EnterElement())
        return FALSE;
    XmlReadIntElem(doc, "CreateUninstall", m_CreateUninstall);
    XmlReadStringElem(doc, "CfgFile", m_CfgFile);
    XmlReadStringElem(doc, "UninstallFilesFolder", m_UninstallFilesFolder);
    XmlReadStringElem(doc, "UninstallEXELocation", m_UninstallEXELocation);
    XmlReadIntElem(doc, "AllowSilent", m_AllowSilent);
    XmlReadIntElem(doc, "StartSilent", m_StartSilent);
    XmlReadIntElem(doc, "ShowBGWindow", m_ShowBGWindow);
    (void)m_WindowSettings.ReadXML(doc);
    XmlReadIntElem(doc, "OverwriteDatFile", m_OverwriteDatFile);
    XmlReadIntElem(doc, "OverwriteCtrlPanel", m_OverwriteCtrlPanel);
    XmlReadIntElem(doc, "OverwriteSC", m_OverwriteSC);
    XmlReadIntElem(doc, "CreateCPEntry", m_CreateCPEntry);
    XmlReadStringElem(doc, "RegKeyName", m_RegKeyName);
    XmlReadStringElem(doc, "CPDesc", m_CPDesc);
    XmlReadIntElem(doc, "UseCustomCPIcon", m_UseCustomCPIcon);
    XmlReadStringElem(doc, "CustCPIconFN", m_CustCPIconFN);
    XmlReadInt32Elem(doc, "CustCPIconIndex", m_CustCPIconIndex);
    for (const SSupportString& support : kSupportStrings)
        XmlReadStringElem(doc, support.pszName, this->*support.pMember);
    XmlReadIntElem(doc, "CreateAppFldSC", m_CreateAppFldSC);
    XmlReadStringElem(doc, "AppFldSCDesc", m_AppFldSCDesc);
    XmlReadStringElem(doc, "SCComment", m_SCComment);
    XmlReadIntElem(doc, "UseCustomAppFldSCIcon", m_UseCustomAppFldSCIcon);
    XmlReadStringElem(doc, "AppFldCustomIconFN", m_AppFldCustomIconFN);
    XmlReadInt32Elem(doc, "AppFolderSCIconIndex", m_AppFolderSCIconIndex);
    XmlReadByteElem(doc, "LFCreate", m_LFCreate);
    XmlReadStringElem(doc, "LFFilename", m_LFFilename);
    XmlReadByteElem(doc, "LFCmdLineOverride", m_LFCmdLineOverride);
    XmlReadByteElem(doc, "LFWriteMode", m_LFWriteMode);
    XmlReadByteElem(doc, "LFActionDetailLevel", m_LFActionDetailLevel);
    XmlReadScreenList(doc, m_BeforeScreens, "BeforeScreens");
    m_DuringScreens.ReadXML(doc);
    XmlReadScreenList(doc, m_AfterScreens, "AfterScreens");
    XmlReadEventList(doc, m_Events);
    AddDefaultEvents();
    XmlLeaveElem(doc);
    return TRUE;
}
