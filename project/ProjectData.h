#pragma once
// The project-wide settings: the setup's log file, silent mode, user profile and privilege level, the
// background window, the system requirements, the theme, the project-file properties, the base folders,
// the action plug-ins, the dependency modules, the primer files and the project's event scripts. Its
// binary form is the project settings' part of the setup configuration file: the layout is fixed.

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"
#include "project/MainWindowSettings.h"
#include "project/TSYSetupRequirements.h"

class CXMLDocument;
class CSessionVariableManager;
class CVLEvent;

enum LogWriteMode : BYTE {
    LOG_APPEND = 0,
    LOG_OVERWRITE = 1,
};

enum ActionDetailLevel : BYTE {
    ACTION_DETAIL_NONE = 0,
    ACTION_DETAIL_ERRORS = 1,
    ACTION_DETAIL_EXTENDED_ERRORS = 2,
};

enum UserPrivilegeLevel : std::int32_t {
    PRIVILEGE_AS_INVOKER = 0,
    PRIVILEGE_HIGHEST_AVAILABLE = 1,
    PRIVILEGE_REQUIRE_ADMINISTRATOR = 2,
};

class CProjectData : public CObject {
    DECLARE_SERIAL(CProjectData)
public:
    CProjectData();
    CProjectData(const CProjectData&) = delete;
    CProjectData& operator=(const CProjectData&) = delete;
    ~CProjectData() override;

    /// Every field to its default; the three object lists and the plug-ins emptied; the six default events.
    void SetDefaults();
    /// Appends each of the six default events that no event of that name (without regard to case) has.
    void EnsureDefaultEvents();
    /// The first event of that name without regard to case, or null.
    CVLEvent* FindEvent(const CString& strName) const;

    /// The runtime's layout; it has no place for the privilege level (see SerializeDesignFields).
    void Serialize(CArchive& ar) override;
    /// The fields the runtime's layout lacks (the privilege level, the runtime-module names). The document's
    /// snapshots store them right after Serialize, so undo, redo and copies keep them; the setup
    /// configuration file does not.
    void SerializeDesignFields(CArchive& ar);
    /// Appends "ProjectData" as a child of the current element; always TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads "ProjectData" at the child cursor, else the first of the current element; FALSE when there is
    /// none. Missing children keep their values; the default events that the file lacks are appended.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);
    /// Expands the primer files' sources, the dependency modules, the log file name, the requirements and
    /// the background window; the build calls it on its own copy.
    void ExpandSessionVariables(const CSessionVariableManager& vars);

    BYTE m_Create = 1;
    CString m_Filename;
    BYTE m_WriteMode = LOG_APPEND;
    BYTE m_ActionDetailLevel = ACTION_DETAIL_ERRORS;
    BYTE m_EnableSilentMode = 0;
    BYTE m_StartInSilentMode = 0;
    BYTE m_VerifyArchive = 0;
    BYTE m_UserProfile = 0;  // 0 the current user only, 1 all users
    CMainWindowSettings m_MainWindowSettings;
    CString m_ProjectTheme;
    CString m_ProjFileDesc;
    CString m_ProjFileAuthor;
    CString m_ProjFileCompany;
    CString m_ProjFileCopyright;
    CString m_ProjFileURL;
    CString m_ProjFileEmail;
    CString m_ProjFileNotes;
    CString m_ProjFileCreatedVer;
    CString m_ProjFileSavedVer;
    CString m_BaseFolderArchive;
    CString m_BaseFolderExternal;
    CObList m_DependencyModules;  // of CSetupDependency, owned
    CObList m_PrimerFiles;  // of CPrimerFile, owned
    CStringList m_ActionPlugins;
    CTSYSetupRequirements m_SetupRequirements;
    std::int32_t m_UserPrivilegeLevel = PRIVILEGE_REQUIRE_ADMINISTRATOR;
    CStringList m_RuntimeModules;  // names of installed runtime modules, in order; not in the project file
    CObList m_Events;  // of CVLEvent, owned

private:
    void DeleteLists();
    void ReadLogFileXML(CXMLDocument& doc);
};
