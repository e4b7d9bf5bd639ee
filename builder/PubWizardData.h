#pragma once
// The one record that the Publish Wizard's pages share: the answers, taken from the configuration to
// build and written back into it before the build, and the build's outcome, which the finished page
// shows and saves as the log file.

#include "platform/base/WinTypes.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <cstdint>

class CBuildConfig;
class CTime;

class CPubWizardData : public CObject {
public:
    /// The log file's time stamp: day-month-year_hour-minute-second.
    static constexpr const char* kLogTimeFormat = "%d-%m-%Y_%H-%M-%S";
    /// The log file's name for a project that was never saved.
    static constexpr const char* kUnsavedProjectName = "Unsaved Project";

    /// The configuration's segment mode, unit and size, output folder and setup file name; the record
    /// points to it from now on.
    void LoadFromConfig(CBuildConfig& config);
    /// The media type page's answers, the size as typed; marks the record changed when one differs.
    void StoreMediaType(int nMode, int nUnit, LONGLONG nSize);
    /// The output location page's texts; marks the record changed when one differs (compared exactly).
    void StoreLocation(const CString& strFolder, const CString& strFileName);
    /// The answers into the configuration, as the building page does before the build; true when that
    /// changed one of its values (nothing without a configuration).
    [[nodiscard]] bool WriteIntoConfig() const;

    /// What the finished page adds to its log: the result, the summary of a successful build, then the
    /// errors and the warnings collected, each in its frame.
    CString GetResultText() const;
    /// "<folder>/<project>_<time>.txt" of the output folder (expanded), the project file's name without
    /// its extension ("Unsaved Project" for an empty path) and the time.
    static CString GetLogFilePath(const CString& strOutputFolder, const CString& strProjectPath, const CTime& time);
    /// Writes the whole log, its lines ended by CR LF, in place of a file of that name (a read-only one
    /// included); false, with the old file intact, when it could not be written.
    [[nodiscard]] bool WriteLogFile(const CString& strPath) const;

    CBuildConfig* m_pConfig = nullptr;  // not owned
    std::int32_t m_nSegmentSizeMode = 0;
    std::int32_t m_nCustomSizeUnit = 0;
    LONGLONG m_nCustomSize = 0;
    CString m_strOutputFolder;
    CString m_strFileName;
    std::int32_t m_nResult = 0;  // of the build, 0 = success
    CString m_strLog;  // the building page's whole log
    BOOL m_bAborted = FALSE;
    std::int32_t m_nErrors = 0;
    std::int32_t m_nWarnings = 0;
    CString m_strWarnings;
    CString m_strErrors;
    CString m_strSummary;
    BOOL m_bChanged = FALSE;  // a page changed a setting of the configuration
};
