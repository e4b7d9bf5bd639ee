/*
 * Writes the project's items and the build time into one binary archive file. Write settles the
 * time first, replaces the old file, runs the item writers in a fixed order and closes the file; a
 * failure while writing or closing removes the file again.
 */
#include "builder/SetupConfigFile.h"

#include "builder/SetupBuildOutput.h"
#include "builder/SetupWriterErrors.h"
#include "builder/SourceDateEpoch.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"
#include "platform/mfc/Time.h"
#include "platform/win32/FileSystem.h"

namespace {

constexpr int kArchiveBufferSize = 4096;

}  // namespace

int CSetupConfigFile::Write(const CString& strPath, const SSetupConfigItems& items, ISetupBuildOutput& output)
{
    output.OutputLine("Creating setup configuration file...");
    LONGLONG nTime = CTime::GetCurrentTime().GetTime();
    CString strEpoch;
    // Checked before the old file is deleted, so a bad value leaves that file untouched.
    if (ReadSourceDateEpoch(nTime, strEpoch) == ESourceDateEpoch::Invalid)
        return ReportWriterMessage(output, WMSG_BUILD_TIME, strEpoch.GetString());
    (void)SetFileAttributesA(strPath, FILE_ATTRIBUTE_NORMAL);
    (void)DeleteFileA(strPath);
    CFile file;
    if (!file.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return ReportWriterMessage(output, WMSG_CONFIG_OPEN, strPath.GetString());
    // The file has no names or version to tell items apart, so this order is the format: a swap
    // would make the reader take one item for another.
    const SetupConfigItemWriter* const order[] = {
        &items.GlobalIncludes, &items.ArchiveFiles, &items.ExternalFiles, &items.BeforeScreens, &items.DuringScreens,
        &items.AfterScreens,   &items.SessionVars,  &items.Packages,      &items.UninstallData, &items.ProjectData,
        &items.Images,         &items.Fonts,        &items.LanguageFiles,
    };
    CArchive ar(&file, CArchive::store, kArchiveBufferSize);
    CString strError;
    const bool bWritten = ArchiveSafely(
        ar,
        [&](CArchive& archive) {
            for (const SetupConfigItemWriter* pItem : order)
                (*pItem)(archive);
            archive << CTime(nTime);
        },
        &strError);
    bool bClosed = bWritten;
    if (bWritten) {
        try {
            // Closing can still fail after all writes went well, so success counts only from here.
            file.Close();
        } catch (const CException& e) {
            strError = e.GetErrorMessage();
            bClosed = false;
        }
    }
    if (!bClosed) {
        // The handle must be given up first, since Windows does not delete a file that is open
        // without delete sharing.
        file.Abort();
        (void)DeleteFileA(strPath);
        return ReportWriterMessage(output, WMSG_CONFIG_WRITE, strPath.GetString(), strError.GetString());
    }
    return 0;
}
