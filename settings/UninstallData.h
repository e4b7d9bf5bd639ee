#pragma once
// What a project says about the uninstaller the setup creates: where its files go, what happens to an
// existing one, the Control Panel entry, the shortcut, the log, its window, its three screen stages and
// its five events. The binary form is part of the setup configuration file: the layout is fixed.

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "project/MainWindowSettings.h"
#include "screens/DuringInstallingScreenData.h"

class CSessionVariableManager;
class CVLEvent;
class CXMLDocument;

/// How much the uninstall log records about actions.
enum UninstallLogDetail : BYTE {
    UNINSTALL_LOG_NONE = 0,
    UNINSTALL_LOG_ERRORS = 1,
    UNINSTALL_LOG_EXTENDED_ERRORS = 2,
};

class CUninstallData : public CObject {
    DECLARE_SERIAL(CUninstallData)
public:
    /// The defaults, with the five default events.
    CUninstallData();
    CUninstallData(const CUninstallData&) = delete;
    CUninstallData& operator=(const CUninstallData&) = delete;
    ~CUninstallData() override;

    /// Every scalar at its default, the lists emptied, the window settings of the uninstaller, the five
    /// default events.
    void SetDefaults();
    /// Deletes the before- and after-screens and the events, resets the progress screens and the window
    /// settings; the scalar fields stay.
    void ClearAll();
    /// Appends each default event that no event of that name (without regard to case) has.
    void AddDefaultEvents();
    /// Exactly the five default events.
    void ResetEvents();
    /// The first event of that name without regard to case, or null.
    CVLEvent* FindEvent(const CString& strName) const;
    /// Expands the texts the setup uses, the screens, the event scripts and the window settings.
    void ExpandSessionVariables(const CSessionVariableManager& table);

    /// The runtime's layout; it has no place for the log's action detail level (see SerializeDesignFields).
    void Serialize(CArchive& ar) override;
    /// The fields the runtime's layout lacks (the action detail level). The document's snapshots store
    /// them right after Serialize, so undo, redo and copies keep them; the setup configuration file does not.
    void SerializeDesignFields(CArchive& ar);
    /// Appends "UninstallData" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads "UninstallData" at the child cursor, else the first of the current element; FALSE (nothing
    /// changed) when there is none. Missing children keep their values; the default events that the file
    /// lacks are appended.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    BOOL m_CreateUninstall = TRUE;
    CString m_UninstallFilesFolder;
    CString m_CfgFile;
    CString m_UninstallEXELocation;
    BOOL m_AllowSilent = FALSE;
    BOOL m_StartSilent = FALSE;
    BOOL m_ShowBGWindow = FALSE;
    BOOL m_OverwriteDatFile = TRUE;
    BOOL m_OverwriteCtrlPanel = TRUE;
    BOOL m_OverwriteSC = TRUE;
    CMainWindowSettings m_WindowSettings;
    BOOL m_CreateCPEntry = TRUE;
    CString m_RegKeyName;
    CString m_CPDesc;
    CString m_CPSIPublisher;
    CString m_CPSIPublisherURL;
    CString m_CPSIHelpContactName;
    CString m_CPSIHelpURL;
    CString m_CPSIProductVer;
    CString m_CPSIRegOwner;
    CString m_CPSIRegCompany;
    CString m_CPSIUpdateInfoURL;
    CString m_CPSIReadmeLink;
    CString m_CPSIComments;
    CString m_CPSIInstallLocation;
    CString m_CPSIVersionMajor;
    CString m_CPSIVersionMinor;
    BOOL m_UseCustomCPIcon = FALSE;
    CString m_CustCPIconFN;
    std::int32_t m_CustCPIconIndex = 0;
    BOOL m_CreateAppFldSC = TRUE;
    CString m_AppFldSCDesc;
    BOOL m_UseCustomAppFldSCIcon = FALSE;
    CString m_AppFldCustomIconFN;
    std::int32_t m_AppFolderSCIconIndex = 0;
    CString m_SCComment;
    BYTE m_LFCreate = 1;
    CString m_LFFilename;
    BYTE m_LFCmdLineOverride = 0;
    BYTE m_LFWriteMode = 0;  // 0 append, 1 overwrite
    BYTE m_LFActionDetailLevel = UNINSTALL_LOG_ERRORS;
    CObList m_BeforeScreens;  // of CTSYScreenBase, owned
    CDuringInstallingScreenData m_DuringScreens;
    CObList m_AfterScreens;  // of CTSYScreenBase, owned
    CObList m_Events;  // of CVLEvent, owned
};
