#pragma once
// One entry of the project's file lists: a single file, or a folder reference (a folder and a file mask
// resolved when the setup is built). The binary form is read by the setup runtime: its layout is fixed.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"
#include "platform/mfc/Time.h"
#include "project/OSCondition.h"

class CXMLDocument;
class CSessionVariableManager;

enum OverwriteMode : BYTE {
    OVERWRITE_IF_SAME_OR_OLDER = 0,
    OVERWRITE_IF_OLDER = 1,
    OVERWRITE_ALWAYS = 2,
    OVERWRITE_NEVER = 3,
    OVERWRITE_ASK = 4,
};

/// The mode's text as the file pages, lists and reports show it; "" for a value outside the modes.
const char* GetOverwriteModeText(int nMode);

enum ShortcutRunMode : BYTE {
    SHORTCUT_RUN_NORMAL = 0,
    SHORTCUT_RUN_MINIMIZED = 1,
    SHORTCUT_RUN_MAXIMIZED = 2,
};

/// Which optional children "FileData" gets; both off by default. The document sets them from the
/// preferences "SaveFileTimeStatInfo" and "SaveFileVersionInfo". Readers take every child they find.
struct SFileDataXmlOptions {
    bool bSaveTimeStatInfo = false;  // "Size", "Attrib", the three times, "FileDateMS", "FileDateLS"
    bool bSaveVersionInfo = false;  // "UseTrueVer" and the four version halves
};

class CSetupFileData : public CObject {
    DECLARE_SERIAL(CSetupFileData)
public:
    /// Every field at its default: the condition covers every system, the entry belongs to "All".
    CSetupFileData();

    void Serialize(CArchive& ar) override;
    /// Appends "FileData" as a child of the current element; always TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "FileData" at the child cursor; FALSE when the child cursor is on another element.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);
    /// Replaces the texts the setup uses by their expansion; the build calls it on its own copy.
    void ExpandSessionVariables(const CSessionVariableManager& vars);
    /// True when any of the seven shortcut locations is set.
    bool HasShortcut() const;

    static void SetXmlOptions(const SFileDataXmlOptions& options);
    static const SFileDataXmlOptions& GetXmlOptions();

    BYTE m_FldRef = 0;
    CString m_FullName;
    CString m_FileName;  // the file mask of a folder reference
    CString m_Source;
    CString m_Ext;
    CString m_RTSource;
    CString m_Desc;
    BYTE m_Recurse = 1;
    BYTE m_MatchMode = 0;  // 0 files that match the mask, 1 files that do not
    ULONGLONG m_Size = 0;
    BYTE m_Attrib = 0;
    CTime m_TmCreate;
    CTime m_TmAccess;
    CTime m_TmModify;
    BYTE m_UseTrueVer = 0;
    DWORD m_ProdVerMS = 0;
    DWORD m_ProdVerLS = 0;
    DWORD m_FileVerMS = 0;
    DWORD m_FileVerLS = 0;
    DWORD m_FileDateMS = 0;
    DWORD m_FileDateLS = 0;
    CString m_Dest;
    BYTE m_Overwrite = OVERWRITE_IF_OLDER;
    BYTE m_Backup = 0;
    BYTE m_Protect = 0;
    BYTE m_SCStartRoot = 0;
    BYTE m_SCStartProgs = 0;
    BYTE m_SCAppFld = 0;
    BYTE m_SCStartup = 0;
    BYTE m_SCDesk = 0;
    BYTE m_SCQLaunch = 0;
    BYTE m_SCCust = 0;
    CString m_CustSCPath;
    CString m_SCDesc;
    CString m_SCArgs;
    CString m_SCWork;
    CString m_SCComment;
    BYTE m_UseExtIco = 0;
    CString m_IcoFN;
    DWORD m_IcoIdx = 0;
    BYTE m_IcoShowMd = SHORTCUT_RUN_NORMAL;
    WORD m_IcoHK = 0;  // low byte the virtual-key code, high byte the modifiers
    BYTE m_RegTTF = 0;
    CString m_TTFName;
    BYTE m_RegOCX = 0;
    BYTE m_RegTLB = 0;
    BYTE m_SupInUse = 0;
    BYTE m_Compress = 1;
    BYTE m_UseOrigAttr = 1;
    DWORD m_Attr = 0;
    std::int32_t m_InstallOrder = 1000;
    BYTE m_NoCRC = 0;
    BYTE m_NoRemove = 0;
    BYTE m_Shared = 0;
    OSCondition m_OSCond;
    CString m_RTCond;
    CStringList m_BuildConfigs;
    CString m_Package = "None";
    CStringList m_Packages;  // package ids
    CString m_Notes;
    ULONGLONG m_CompSize = 0;
    DWORD m_CRC = 0;
    BYTE m_StoreOnly = 0;
    // Filled by the build on its copy; in neither form.
    CString m_ArchiveDataPath;
    BOOL m_Missing = FALSE;

private:
    void WriteTimeStatXML(CXMLDocument& doc) const;
    void WriteVersionXML(CXMLDocument& doc) const;
    void ReadScalarsXML(CXMLDocument& doc);
};
