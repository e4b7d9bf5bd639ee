#include "project/ProjectData.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/ArchiveFields.h"
#include "project/PrimerFile.h"
#include "project/SessionVariableManager.h"
#include "project/SetupDependency.h"
#include "project/XmlRecordLists.h"

IMPLEMENT_SERIAL(CProjectData, CObject, VERSIONABLE_SCHEMA | 2)

namespace {

constexpr const char* kDefaultLogFile = "%TempFolder%\\%ProductName% Setup Log.txt";
constexpr const char* kDefaultTheme = "TSY8 Default";

struct SDefaultEvent {
    const char* pszName;
    const char* pszArgs;
    const char* pszScript;
};

constexpr SDefaultEvent kDefaultEvents[] = {
    {"Global Functions", "", ""},
    {"On Startup", "", ""},
    {"On Pre Install", "", ""},
    {"On Install Error", "number e_ErrorCode, string e_ErrorMsgID",
     "-- These actions are performed is an error occurs while the setup is installing files.\r\n"},
    {"On Post Install", "", ""},
    {"On Shutdown", "",
     "\r\n-- Call this function at the end after all other On Shutdown actions.\r\n"
     "-- This will cause the system to be rebooted, if needed.\r\n"
     "-- Defined in _TSY70_Global_Functions.lua\r\n"
     "-- Do not edit this script unless you know what your are doing\r\n"
     "g_HandleSystemReboot();\r\n"},
};

// The text settings that stand in one run, in this order, in both XML directions.
struct SXmlString {
    const char* pszName;
    CString CProjectData::*pMember;
};

const SXmlString kXmlStrings[] = {
    {"ProjectTheme", &CProjectData::m_ProjectTheme},
    {"ProjFileDesc", &CProjectData::m_ProjFileDesc},
    {"ProjFileAuthor", &CProjectData::m_ProjFileAuthor},
    {"ProjFileCompany", &CProjectData::m_ProjFileCompany},
    {"ProjFileNotes", &CProjectData::m_ProjFileNotes},
    {"ProjFileCopyright", &CProjectData::m_ProjFileCopyright},
    {"ProjFileURL", &CProjectData::m_ProjFileURL},
    {"ProjFileEmail", &CProjectData::m_ProjFileEmail},
    {"ProjFileCreatedVer", &CProjectData::m_ProjFileCreatedVer},
    {"ProjFileSavedVer", &CProjectData::m_ProjFileSavedVer},
    {"BaseFolderArchive", &CProjectData::m_BaseFolderArchive},
    {"BaseFolderExternal", &CProjectData::m_BaseFolderExternal},
};

}  // namespace

CProjectData::CProjectData()
{
    SetDefaults();
}

CProjectData::~CProjectData()
{
    DeleteLists();
}

void CProjectData::DeleteLists()
{
    DeleteAllObjects(m_DependencyModules);
    DeleteAllObjects(m_PrimerFiles);
    DeleteAllObjects(m_Events);
}

void CProjectData::SetDefaults()
{
    m_Create = 1;
    m_Filename = kDefaultLogFile;
    m_WriteMode = LOG_APPEND;
    m_ActionDetailLevel = ACTION_DETAIL_ERRORS;
    m_EnableSilentMode = 0;
    m_StartInSilentMode = 0;
    m_VerifyArchive = 0;
    m_UserProfile = 0;
    m_MainWindowSettings.SetDefaults();
    m_ProjectTheme = kDefaultTheme;
    for (CString* pText : {&m_ProjFileDesc, &m_ProjFileAuthor, &m_ProjFileCompany, &m_ProjFileCopyright, &m_ProjFileURL,
                           &m_ProjFileEmail, &m_ProjFileNotes, &m_ProjFileCreatedVer, &m_ProjFileSavedVer,
                           &m_BaseFolderArchive, &m_BaseFolderExternal})
        pText->Empty();
    DeleteLists();
    m_ActionPlugins.RemoveAll();
    m_SetupRequirements.SetDefaults();
    m_UserPrivilegeLevel = PRIVILEGE_REQUIRE_ADMINISTRATOR;
    m_RuntimeModules.RemoveAll();
    EnsureDefaultEvents();
}

void CProjectData::EnsureDefaultEvents()
{
    for (const SDefaultEvent& event : kDefaultEvents)
        if (!FindEvent(event.pszName))
            m_Events.AddTail(new CVLEvent(event.pszName, event.pszScript, event.pszArgs));
}

CVLEvent* CProjectData::FindEvent(const CString& strName) const
{
    return FindEventByName(m_Events, strName);
}

void CProjectData::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_Create, m_Filename, m_WriteMode, m_ActionDetailLevel, m_EnableSilentMode, m_StartInSilentMode,
                  m_VerifyArchive, m_UserProfile);
    m_MainWindowSettings.Serialize(ar);
    m_SetupRequirements.Serialize(ar);
    ArchiveFields(ar, m_ProjectTheme, m_ProjFileDesc, m_ProjFileAuthor, m_ProjFileCompany, m_ProjFileCopyright,
                  m_ProjFileURL, m_ProjFileEmail, m_ProjFileNotes, m_ProjFileCreatedVer, m_ProjFileSavedVer,
                  m_BaseFolderArchive, m_BaseFolderExternal, m_ActionPlugins);
    if (ar.IsLoading())
        DeleteLists();
    m_DependencyModules.Serialize(ar);
    m_PrimerFiles.Serialize(ar);
    m_Events.Serialize(ar);
}

void CProjectData::SerializeDesignFields(CArchive& ar)
{
    ArchiveFields(ar, m_UserPrivilegeLevel, m_RuntimeModules);
}

BOOL CProjectData::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "ProjectData"))
        return FALSE;
    if (XmlAddAndEnterElem(doc, "LogFile")) {
        XmlAddByteElem(doc, "Create", m_Create);
        XmlAddStringElem(doc, "Filename", m_Filename);
        XmlAddByteElem(doc, "WriteMode", m_WriteMode);
        XmlAddByteElem(doc, "ActionDetailLevel", m_ActionDetailLevel);
        XmlLeaveElem(doc);
    }
    XmlAddByteElem(doc, "EnableSilentMode", m_EnableSilentMode);
    XmlAddByteElem(doc, "StartInSilentMode", m_StartInSilentMode);
    XmlAddByteElem(doc, "VerifyArchive", m_VerifyArchive);
    XmlAddByteElem(doc, "UserProfile", m_UserProfile);
    XmlAddIntElem(doc, "UserPrivilegeLevel", m_UserPrivilegeLevel);
    m_MainWindowSettings.WriteXML(doc);
    m_SetupRequirements.WriteXML(doc);
    XmlAddStringElem(doc, "Launcher", nullptr);
    for (const SXmlString& field : kXmlStrings)
        XmlAddStringElem(doc, field.pszName, this->*field.pMember);
    XmlWriteStringList(doc, "ActionPlugins", "Plugin", m_ActionPlugins);
    XmlWriteDependencyModuleList(doc, m_DependencyModules);
    XmlWritePrimerFileList(doc, m_PrimerFiles);
    XmlWriteEventList(doc, m_Events);
    XmlLeaveElem(doc);
    return TRUE;
}

void CProjectData::ReadLogFileXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "LogFile") || !doc.EnterElement())
        return;
    XmlReadByteElem(doc, "Create", m_Create);
    XmlReadStringElem(doc, "Filename", m_Filename);
    XmlReadByteElem(doc, "WriteMode", m_WriteMode);
    XmlReadByteElem(doc, "ActionDetailLevel", m_ActionDetailLevel);
    XmlLeaveElem(doc);
}

BOOL CProjectData::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "ProjectData") || !doc.EnterElement())
        return FALSE;
    ReadLogFileXML(doc);
    XmlReadByteElem(doc, "EnableSilentMode", m_EnableSilentMode);
    XmlReadByteElem(doc, "StartInSilentMode", m_StartInSilentMode);
    XmlReadByteElem(doc, "UserProfile", m_UserProfile);
    XmlReadByteElem(doc, "VerifyArchive", m_VerifyArchive);
    XmlReadInt32Elem(doc, "UserPrivilegeLevel", m_UserPrivilegeLevel);
    // The nested records and the lists report what they could not read; the settings read on regardless.
    (void)m_MainWindowSettings.ReadXML(doc);
    (void)m_SetupRequirements.ReadXML(doc);
    for (const SXmlString& field : kXmlStrings)
        XmlReadStringElem(doc, field.pszName, this->*field.pMember);
    XmlReadStringListElem(doc, "ActionPlugins", "Plugin", m_ActionPlugins);
    XmlReadDependencyModuleList(doc, m_DependencyModules);
    XmlReadPrimerFileList(doc, m_PrimerFiles);
    XmlReadEventList(doc, m_Events);
    EnsureDefaultEvents();
    XmlLeaveElem(doc);
    return TRUE;
}

void CProjectData::ExpandSessionVariables(const CSessionVariableManager& vars)
{
    for (auto* pPrimer : ObjectsOf<CPrimerFile>(m_PrimerFiles)) {
        pPrimer->m_SourcePath = vars.ExpandVariables(pPrimer->m_SourcePath);
    }
    for (auto* pModule : ObjectsOf<CSetupDependency>(m_DependencyModules))
        pModule->ExpandSessionVariables(vars);
    m_Filename = vars.ExpandVariables(m_Filename);
    m_SetupRequirements.ExpandSessionVariables(vars);
    m_MainWindowSettings.ExpandSessionVariables(vars);
}
