#pragma once
// The table of build-time constants ("#WINDIR#", "#PROJECTFILEDIR#", "#DATE#"): a session-variable list
// refilled from one build configuration's design-time constants and the fixed constants of the system.
// It is never saved; expansion through it is ExpandVariables.

#include "project/SessionVariableManager.h"

#include <ctime>

/// What a refill reads besides the configuration.
struct SBuildConstantSources {
    CString strProgramFolder;  // "#TSYDIR#"
    CString strWindowsFolder;  // "#WINDIR#"
    CString strSystemFolder;  // "#SYSDIR#"
    CString strProjectPath;  // the project file; empty while never saved
    const CSessionVariableManager* pProjectVars = nullptr;  // for the common files fall-back
    std::time_t tNow = 0;  // the instant every date and time constant is taken from
};

class CBuiltInConstExpander : public CSessionVariableManager {
public:
    CBuiltInConstExpander() = default;

    /// Empties the table, then stores the configuration's constants (a list of CBCVar, in order; null =
    /// none), then the eighteen fixed constants, each with Type 10. A design-time constant of a fixed name
    /// keeps its place and takes the fixed value.
    void Refill(const CObList* pDesignTimeConstants, const SBuildConstantSources& sources);

private:
    void AddFolderConstants(const SBuildConstantSources& sources);
    void AddDateConstants(std::time_t tNow);
};

/// The Julian Day Number of a date (month 1-12), in truncating integer arithmetic.
int ComputeJulianDayNumber(int nMonth, int nDay, int nYear);
/// The Julian Day Number of the local date at the instant (now by default); each part of the date is 0
/// when it cannot be converted.
int GetTodayJulianDayNumber(std::time_t tNow = std::time(nullptr));
