#pragma once
// The HTML project report: the open project written as one page (a header with the project's details,
// then one section per part of the project). The page is built in memory and written to disk only at the
// end, in one go, so a cancelled or failed run leaves no new file. Every text taken from the project is
// escaped: no name, path, value or script becomes markup in the page.

#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

#include <array>

class CAtomicFileWriter;
class CBuildConfig;
class CDesignDoc;
class CSetupFileData;
class CTSYPackage;
class CTSYScreenBase;
class CVLEvent;
class IOutputPane;
class IWorkingWithCancel;

/// The section switches, in the order the report dialog fills them.
enum EReportSwitch : int {
    REPORT_FULL = 0,  // set whenever anything is to be reported; consulted by nothing
    REPORT_FILES = 1,
    REPORT_FILE_PROPERTIES = 2,  // consulted by nothing: the basic properties are always written
    REPORT_VERBOSE_FILE_PROPERTIES = 3,
    REPORT_SESSION_VARIABLES = 4,
    REPORT_SCREENS = 5,
    REPORT_ACTIONS = 6,
    REPORT_PACKAGES = 7,
    REPORT_LANGUAGES = 8,
    REPORT_RESOURCES = 9,
    REPORT_UNINSTALL_SETTINGS = 10,
    REPORT_BUILD_CONFIGURATIONS = 11,
    REPORT_SWITCH_COUNT = 12,
};

/// The building blocks of FormatItem.
enum EReportItemKind : int {
    ITEM_FIRST_LINE = 0,  // opens a paragraph
    ITEM_LINE = 1,
    ITEM_LAST_LINE = 2,  // closes the paragraph
    ITEM_ONE_LINE = 3,
    ITEM_PARAGRAPH = 4,  // value only
    ITEM_HEADING = 5,  // h2, value only
    ITEM_SUBHEADING = 6,  // h3, value only
    ITEM_MINOR_HEADING = 7,  // h4, value only
    ITEM_SCRIPT = 8,  // label, then the value as preformatted code
    ITEM_KIND_COUNT = 9,
};

class CSetupReporter {
public:
    static constexpr const char* kVersionText = "8.0";
    static constexpr const char* kStyleSheet = "Data/report_style.css";  // inside the program folder
    /// The project event reported under Resources, never with the other events (compared with case).
    static constexpr const char* kGlobalFunctionsEvent = "Global Functions";
    /// The report date and the file entries' times.
    static constexpr const char* kDateFormat = "%d-%b-%y  %I:%M:%S %p";
    /// The times of the project file.
    static constexpr const char* kFileTimeFormat = "%A, %B %d, %Y - %H:%M:%S";
    static constexpr UINT kBufferGrowBytes = 1024;
    static constexpr UINT kWriteChunkBytes = 4096;

    /// Reports the document; nothing is read from it before the run.
    explicit CSetupReporter(CDesignDoc& doc);
    virtual ~CSetupReporter();
    CSetupReporter(const CSetupReporter&) = delete;
    CSetupReporter& operator=(const CSetupReporter&) = delete;

    /// The busy window shown during the run (null: none, the run cannot be cancelled).
    void SetBusyWindow(IWorkingWithCancel* pBusy) { m_pBusy = pBusy; }
    /// The main window's output pane for the progress lines (null: no main window, nothing is logged).
    void SetOutputPane(IOutputPane* pOutput) { m_pOutput = pOutput; }

    /// Builds the page and writes the report file; nonzero when it was written, 0 when the run was
    /// cancelled or the file could not be written.
    [[nodiscard]] int GenerateReport();

    /// One piece of HTML for a label and a value (both escaped); "" for an unknown kind.
    static CString FormatItem(const CString& strLabel, const CString& strValue, int nKind);
    /// Every "/r/n" of the text becomes "<br>".
    static CString LineBreaksToHtml(const CString& strText);
    /// "Yes" when the flag is nonzero, else "No".
    static const char* YesNo(int nFlag) { return nFlag ? "Yes" : "No"; }

    CString m_strReportPath;
    std::array<int, REPORT_SWITCH_COUNT> m_Switches = {};

private:
    using SectionWriter = int (CSetupReporter::*)();

    int Initialize();
    int WriteHeader();
    void WriteFileTimes();
    /// Appends the pending text to the report buffer and empties it.
    void FlushText();
    void LogToOutput(const CString& strText);
    /// Pumps the busy window; true when the user has cancelled.
    bool IsCancelled();
    int RunSections();
    int WriteReportFile();
    bool CopyBufferTo(CAtomicFileWriter& writer);
    void CloseBusyWindow();
    void Add(const CString& strLabel, const CString& strValue, int nKind);

    // Files
    int WriteFiles();
    int WriteFileList(const CObList& files, int nArchive);
    int WriteFileProperties(const CSetupFileData& entry, int nArchive);
    void WriteFileBasics(const CSetupFileData& entry, int nArchive);
    void WriteFileVerbose(const CSetupFileData& entry, int nArchive);
    void WriteFileShortcuts(const CSetupFileData& entry);
    void WriteFileOptions(const CSetupFileData& entry);
    void WriteFileMembership(const CSetupFileData& entry);

    // Project sections
    int WriteSessionVariables();
    int WriteScreens();
    int WriteUninstallScreens();
    int WriteActions();
    int WriteInstallScreenActions();
    int WriteUninstallScreenActions();
    void WriteStage(int nRow);
    void WriteScreenList(const CObList& screens, bool bActions);
    void WriteScreen(const CTSYScreenBase& screen, bool bActions);
    void WriteEvent(const CVLEvent& event);
    void WriteProjectEvents(const CObList& events);
    int WritePackages();
    void WritePackage(const CTSYPackage& package);
    void WritePackageFiles(const CTSYPackage& package);
    int WriteLanguages();
    int WriteUninstallSettings();

    // Resources and build configurations
    int WriteResources();
    int WriteDependencies();
    int WritePrimerFiles();
    int WriteGlobalFunctions();
    int WriteScriptFiles();
    int WritePlugins();
    int WriteBuildConfigurations();
    void WriteBuildConfiguration(const CBuildConfig& config);
    void WriteBuildProgram(const char* pszLabel, const CString& strProg, const CString& strArgs, int nWait);

    CDesignDoc& m_Doc;
    CString m_strText;  // HTML gathered since the last flush
    IWorkingWithCancel* m_pBusy = nullptr;
    IOutputPane* m_pOutput = nullptr;
    bool m_bBusyOpen = false;
    int m_nCancel = 0;
    CMemFile m_Buffer{kBufferGrowBytes};
};
