// The two stages that frame the writer's work: InitArchive prepares it for the build, and
// GenerateSetupExecutable checks the output folder and its free space, works out the segment size and
// writes the output files.

#include "builder/SetupArchiveWriter.h"

#include "builder/BuildErrors.h"
#include "builder/SetupBuildOutput.h"
#include "builder/SetupWriterFiles.h"
#include "common/NumberFunctions.h"
#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileSystem.h"
#include "project/BuildConfig.h"
#include "project/ProjectData.h"
#include "project/SetupFileData.h"

namespace {

// Before compression, InitArchive takes in the inputs, temporary folder, launcher, engine and icon
// paths that the later stages use. After it, GenerateSetupExecutable settles the output folder,
// adds up the compressed sizes the compression stage left in the entries, and hands folder, file
// name and segment size to WriteArchive. Both stages write back into the build configuration or
// project data, so later readers see the adjusted values. A nonzero result stops the stage and is
// passed on to the caller.
constexpr const char* kLauncherFile = "Data/w32wiz.da1";
constexpr const char* kEngineFile = "Data/w32wiz.da2";

struct SSegmentSize {
    int nMode;
    // In bytes; mode 2 gives 681574400.
    ULONGLONG nBytes;
};

// By "SegmentSizeMode"; mode 5 is the custom size, any other mode one file.
constexpr SSegmentSize kSegmentSizes[] = {
    {1, 1457644},
    {2, 650ull * 1048576},
    {3, 703ull * 1048576},
    {4, 2000000000},
};

// "\\server\share\": the UNC root, or empty when the share name is missing or not ended.
CString UncRoot(const CString& strFolder)
{
    // The scan starts behind the two leading separators, so the caller must have found a UNC path.
    // For "\\srv\pub\out" the server ends at index 5 and the share at 9, and the first ten
    // characters, "\\srv\pub\", are returned.
    int nServerEnd = 2;
    while (nServerEnd < strFolder.GetLength() && !IsPathSeparator(strFolder[nServerEnd]))
        ++nServerEnd;
    int nShareEnd = nServerEnd + 1;
    while (nShareEnd < strFolder.GetLength() && !IsPathSeparator(strFolder[nShareEnd]))
        ++nShareEnd;
    if (nServerEnd >= strFolder.GetLength() || nShareEnd >= strFolder.GetLength())
        return CString();
    return strFolder.Left(nShareEnd + 1);
}

}  // namespace

// Returns 0 for a mode without a table entry, which the caller takes as no limit. The custom
// product fits 64 bits only for sizes that CheckSegmentSize accepts.
ULONGLONG CSetupArchiveWriter::GetSegmentSize(const CBuildConfig& config)
{
    if (config.m_SegmentSizeMode == SEGMENT_SIZE_CUSTOM)
        return config.m_CustomSegSize * GetCustomSegSizeUnitBytes(config.m_CustomSegSizeMode);
    for (const SSegmentSize& size : kSegmentSizes)
        if (size.nMode == config.m_SegmentSizeMode)
            return size.nBytes;
    return 0;
}

CSetupArchiveWriter::ESegmentSizeCheck CSetupArchiveWriter::CheckSegmentSize(const CBuildConfig& config)
{
    if (config.m_SegmentSizeMode == SEGMENT_SIZE_CUSTOM) {
        const ULONGLONG nUnit = GetCustomSegSizeUnitBytes(config.m_CustomSegSizeMode);
        // Dividing the largest 64-bit value avoids the overflow that multiplying first would
        // cause. With a unit of 1048576, the largest accepted size is 17592186044415.
        return config.m_CustomSegSize > ~0ull / nUnit ? SEGMENT_SIZE_TOO_LARGE : SEGMENT_SIZE_OK;
    }
    if (config.m_SegmentSizeMode == SEGMENT_SIZE_NONE)
        return SEGMENT_SIZE_OK;
    for (const SSegmentSize& size : kSegmentSizes)
        if (size.nMode == config.m_SegmentSizeMode)
            return SEGMENT_SIZE_OK;
    // GetSegmentSize returns 0 here too, so only this check tells an unknown mode from a
    // single-file build.
    return SEGMENT_MODE_UNKNOWN;
}

int CSetupArchiveWriter::InitArchive(const SSetupWriterInputs& inputs, const SSetupWriterEnvironment& environment,
                                     const CString& strTempFolder)
{
    // Checked before anything is stored, so a refused call leaves the writer's state as it was.
    if (!inputs.pOutput || !inputs.pConfig || !inputs.pProjectData || !inputs.pArchiveFiles || !inputs.pImages)
        return BUILD_ERR_INTERNAL_POINTER;
    m_Inputs = inputs;
    m_Environment = environment;
    Output().OutputLine("Initializing archive...");
    Output().OutputLine("> Using temporary build folder: " + strTempFolder);
    // The setup checks its archive only when all of it is in one file.
    m_Inputs.pProjectData->m_VerifyArchive = m_Inputs.pConfig->m_SegmentSizeMode == SEGMENT_SIZE_NONE ? 1 : 0;
    SetTempFolder(strTempFolder);
    m_strLauncher = FindPathNoCase(m_Environment.strProgramFolder, kLauncherFile);
    m_strEngine = FindPathNoCase(m_Environment.strProgramFolder, kEngineFile);
    const CMainWindowSettings& window = m_Inputs.pProjectData->m_MainWindowSettings;
    // Cleared first, so an icon from an earlier call does not stay when the custom one is off or
    // its file is missing; neither case is an error here.
    m_strSetupIcon.Empty();
    if (window.m_UseCustomIcon && !window.m_CustomIcon.IsEmpty() && IsExistingFile(window.m_CustomIcon))
        m_strSetupIcon = window.m_CustomIcon;
    return 0;
}

int CSetupArchiveWriter::GenerateSetupExecutable(ULONGLONG nHeaderSize)
{
    if (!m_Inputs.pOutput || !m_Inputs.pConfig)
        return BUILD_ERR_INTERNAL_POINTER;
    CBuildConfig& config = *m_Inputs.pConfig;
    Output().OutputLine("Generating setup executable...");
    const CString strTrimmed = TrimTrailingSeparators(config.m_OutputFolder);
    // The ending separator is needed by UncRoot, which rejects "\\srv\pub" but accepts
    // "\\srv\pub\". A path that still ends in one after trimming gets no second.
    config.m_OutputFolder = EndsWithPathSeparator(strTrimmed) ? strTrimmed : strTrimmed + kPathSeparator;
    const CString& strFolder = config.m_OutputFolder;
    // On this system the free space is that of the folder's own file system.
    CString strRoot = strFolder;
    if (IsUncPath(strFolder) && (strRoot = UncRoot(strFolder)).IsEmpty())
        return Report(WMSG_INVALID_OUTPUT_FOLDER, strFolder.GetString());
    if (!CreateDirectoryTree(strFolder))
        return Report(WMSG_CREATE_OUTPUT_FOLDER, strFolder.GetString());
    if (const int nResult = CheckFreeSpace(strRoot, nHeaderSize))
        return nResult;
    ULONGLONG nSegmentSize = GetSegmentSize(config);
    // Zero is left out because it means one file, not a tiny segment. With mode 1 and a header of
    // 2000000 bytes, the limit of 1457644 is raised to 2000000 and the build goes on.
    if (nSegmentSize != 0 && nSegmentSize < nHeaderSize) {
        // The header is never split: the first file must hold all of it.
        config.m_SegmentSizeMode = SEGMENT_SIZE_CUSTOM;
        config.m_CustomSegSize = nHeaderSize;
        config.m_CustomSegSizeMode = 0;
        nSegmentSize = nHeaderSize;
        (void)Report(WMSG_SEGMENT_RAISED, static_cast<int>(static_cast<DWORD>(nHeaderSize)));
    }
    return WriteArchive(strFolder, config.m_Filename, nSegmentSize);
}

// Needs the m_CompSize values set by CompressEntry. The root only names the place in messages.
int CSetupArchiveWriter::CheckFreeSpace(const CString& strRoot, ULONGLONG nHeaderSize)
{
    Output().OutputLine("> Calculating disk space requirements");
    ULONGLONG nNeeded = nHeaderSize;
    for (auto* pFile : ObjectsOf<CSetupFileData>(*m_Inputs.pArchiveFiles)) {
        nNeeded += pFile->m_CompSize;
        if (const int nResult = TestCancelNow())
            return nResult;
    }
    ULONGLONG nAvailable = 0;
    // Asks about the output folder itself, so the folder must have been created before.
    if (!GetDiskFreeSpaceExA(m_Inputs.pConfig->m_OutputFolder, &nAvailable, nullptr, nullptr))
        return Report(WMSG_FREE_SPACE_UNKNOWN, strRoot.GetString());
    // An exact fit is accepted.
    if (nNeeded > nAvailable)
        return Report(WMSG_NOT_ENOUGH_SPACE, strRoot.GetString(), FormatNumberGrouped64(nNeeded).GetString(),
                      FormatNumberGrouped64(nAvailable).GetString());
    return TestCancelNow();
}
