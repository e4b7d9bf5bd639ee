/*
 * Drives one build of a setup from start to end and supplies the default output operations, which
 * count and format messages. Build prepares the writer, the counters and the temporary folder,
 * runs a fixed table of steps and then cleans up whatever the result was. The open project is
 * stored into memory and read back into m_Parts, and the later steps work on that copy. The steps
 * share m_Parts, the settings' configuration and m_pWriter, and they rely on earlier steps having
 * proved the last two present. A step hands back 0 or an error number, and RunStep makes sure that
 * a failure leaves at least one error line in the log.
 */
#include "builder/SetupBuilderBase.h"

#include "builder/BuildDocument.h"
#include "builder/BuildFolder.h"
#include "builder/SetupWriterFiles.h"
#include "builder/TSY7BuildSettings.h"
#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "common/ShellFunctions.h"
#include "document/ProjectParts.h"
#include "platform/base/CodePage.h"
#include "platform/base/LocaleCodePage.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/Time.h"
#include "platform/mfc/TimeSpan.h"
#include "platform/win32/FileSystem.h"
#include "project/BuildConfig.h"
#include "project/SessionVar.h"

#include <cstdlib>

namespace {

constexpr UINT kSnapshotGrowBytes = 32768;
constexpr int kArchiveBufferSize = 4096;
constexpr ULONGLONG kKilobyte = 1024;
constexpr ULONGLONG kMegabyte = 1048576;
// Two gigabytes, 2048 times kMegabyte. The value is one more than a signed 32-bit integer can
// hold, hence the unsigned 64-bit type.
constexpr ULONGLONG kLargeSetupSize = 2147483648ULL;

// The built-in variables hold the folders of the machine the build runs on: they mean nothing to the
// machine the setup runs on, whose runtime finds its own, and would put the build user's home into the
// setup. The names stay; the values go.
void ClearBuiltInValues(CSessionVariableManager& vars)
{
    // Only variables of the built-in type are touched; those the project defines keep their
    // values.
    for (CSessionVar* pVar : ObjectsOf<CSessionVar>(vars.GetList())) {
        if (pVar && pVar->m_Type == SESSIONVAR_BUILTIN)
            pVar->m_Value.Empty();
    }
}

}  // namespace

CSetupBuilderBase::CSetupBuilderBase(IBuildDocument& document) : m_Document(document) {}

CSetupBuilderBase::~CSetupBuilderBase()
{
    // Inside a destructor the virtual call reaches this class's version and not an override, so a
    // derived builder has to release its own data itself.
    ClearBuildData();
}

// Null before the first Build and as long as the settings have no configuration. The settings are
// not owned: they must live as long as anyone asks for the configuration, also after Build has
// returned.
CBuildConfig* CSetupBuilderBase::GetConfig() const
{
    return m_pSettings ? m_pSettings->m_pConfig : nullptr;
}

// ---- Output ----

void CSetupBuilderBase::OutputLine(const CString& strText)
{
    (void)strText;
}

void CSetupBuilderBase::Warning(const CString& strText, int nNumber)
{
    // The count goes into the closing line of the build, so an override that does not call this
    // version has to count for itself.
    ++m_nWarnings;
    CString strLine;
    strLine.Format("Warning %d: %s", nNumber, strText.GetString());
    OutputLine(strLine);
}

void CSetupBuilderBase::Error(const CString& strText, int nNumber)
{
    // RunStep compares this count before and after a step. An override that did not raise it would
    // get a second error line for the same failure.
    ++m_nErrors;
    CString strLine;
    strLine.Format("Error %d: %s", nNumber, strText.GetString());
    OutputLine(strLine);
}

bool CSetupBuilderBase::IsCancelRequested()
{
    return false;
}

void CSetupBuilderBase::PumpMessages() {}

void CSetupBuilderBase::SetProgressRange(int nSteps)
{
    (void)nSteps;
}

void CSetupBuilderBase::StepProgress() {}

// Summary lines go through an operation of their own, so a front-end can send them elsewhere; by
// default they are ordinary log lines.
void CSetupBuilderBase::OutputSummaryLine(const CString& strText)
{
    OutputLine(strText);
}

void CSetupBuilderBase::ReportSegmentCreated(const CString& strName)
{
    CString strLine;
    strLine.Format("> Setup segment created: %s", strName.GetString());
    OutputLine(strLine);
    // The bare name is kept, in order of creation; WriteCreatedFileLine joins it with the output
    // folder to find the size.
    m_CreatedFiles.AddTail(strName);
}

bool CSetupBuilderBase::TestCancel()
{
    // Messages are handled first, so that a click on Cancel still waiting in the queue is seen by
    // the question that follows.
    PumpMessages();
    if (!IsCancelRequested())
        return false;
    // Each call that finds a cancel adds an error line, so a caller must return at once and not
    // ask again.
    ReportError(MSG_CANCELLED);
    return true;
}

// Runs at the end of every build and again on destruction, so it has to work on data that is
// already empty. The counters and the list of created files are left alone, and callers can read
// them after Build.
void CSetupBuilderBase::ClearBuildData()
{
    m_Parts.Clear();
    DeleteAllObjects(m_LanguageFiles);
    m_Images.RemoveAll();
    m_BuildConstants.RemoveAll();
}

// ---- The build copy ----

void CSetupBuilderBase::SnapshotProject(CMemFile& file)
{
    file.SeekToBegin();
    CArchive ar(&file, CArchive::store, kArchiveBufferSize);
    m_Document.SerializeProject(ar);
    // Closing writes out what is still in the archive's buffer; before that the memory file may
    // lack the last bytes.
    ar.Close();
}

// The counterpart of SnapshotProject: it has to read the fields in the order in which the document
// stored them.
bool CSetupBuilderBase::LoadBuildCopy(CMemFile& file)
{
    file.SeekToBegin();
    try {
        CArchive ar(&file, CArchive::load, kArchiveBufferSize);
        DWORD dwSignature = 0;
        DWORD dwVersion = 0;
        CString strProduct;
        // These three values head the stream and are read to bring the archive to the point where
        // the project parts begin.
        ar >> dwSignature >> dwVersion >> strProduct;
        m_Parts.Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        // The archive and file classes report a bad or short stream by exception, which becomes a
        // plain false here.
        return false;
    }
    // This changes the copy only; the open project keeps its built-in values.
    ClearBuiltInValues(m_Parts.m_SessionVars);
    return true;
}

// Copies the project by storing it into memory and loading it again, so the copy shares no objects
// with the open document. A cancel is looked for between the stages, because each of them can take
// long on a large project. A failed store or load returns its number without a message, and
// RunStep then writes the line that names the step.
int CSetupBuilderBase::CreateBuildCopy()
{
    OutputLine("Creating build copy of data");
    if (TestCancel())
        return BUILD_ERR_CANCELLED;
    CMemFile file(kSnapshotGrowBytes);
    try {
        SnapshotProject(file);
    } catch (const CException&) {
        return BUILD_ERR_INTERNAL_POINTER;
    }
    if (TestCancel())
        return BUILD_ERR_CANCELLED;
    if (!LoadBuildCopy(file))
        return BUILD_ERR_INTERNAL_POINTER;
    return TestCancel() ? BUILD_ERR_CANCELLED : BUILD_OK;
}

// ---- The driver ----

int CSetupBuilderBase::Build(CTSY7BuildSettings& settings)
{
    m_pSettings = &settings;
    // Without a factory the writer stays null and the build still starts; the null test in
    // InitArchive is what stops it later.
    m_pWriter = m_WriterFactory ? m_WriterFactory() : nullptr;
    m_nStartTime = CTime::GetCurrentTime().GetTime();
    m_nWarnings = 0;
    m_nErrors = 0;
    m_CreatedFiles.RemoveAll();
    // A failure gives an empty path and is not reported here: the first step tests for it, so the
    // error appears after the opening lines of the log.
    m_strTempFolder = MakeBuildFolder();
    LogBuildStart();
    const int nResult = RunSteps();
    // Runs after success and failure alike, and needs the result to decide on the summary and the
    // closing line.
    CleanUp(nResult);
    return nResult;
}

// Tries the folder the document prefers, then the system's. A preferred folder that cannot be used
// is passed over without a message; the result is empty only when the system's fails as well.
CString CSetupBuilderBase::MakeBuildFolder()
{
    const CString strPreferred = m_Document.GetTempFilesFolder();
    if (!strPreferred.IsEmpty() && m_BuildFolder.Create(strPreferred, kBuildFolderPrefix))
        return m_BuildFolder.GetPath();
    return m_BuildFolder.Create(GetSystemTempFolder(), kBuildFolderPrefix) ? m_BuildFolder.GetPath() : CString();
}

int CSetupBuilderBase::ReportTempFolderError()
{
    const CString strSystem = GetSystemTempFolder();
    // With a known system folder the message names it. When even that is empty, the raw value of
    // TMPDIR is shown instead, spelled so that it can be printed.
    if (!strSystem.IsEmpty())
        return ReportError(MSG_TEMP_FOLDER, strSystem.GetString());
    const char* pszTmp = std::getenv("TMPDIR");
    // getenv gives null for a variable that is not set, so an empty text takes its place.
    return ReportError(MSG_TEMP_FOLDER_NAME, CCodePage::SpellNative(pszTmp ? pszTmp : "").c_str());
}

void CSetupBuilderBase::LogBuildStart()
{
    OutputLine("Starting build...");
    OutputLine(CTime(m_nStartTime).Format("%d-%b-%y  %I:%M:%S %p"));
    const CString strPath = m_Document.GetPathName();
    CString strLine;
    strLine.Format("Project file: %s", strPath.IsEmpty() ? "Unsaved Document" : strPath.GetString());
    OutputLine(strLine);
    // Every text of the setup is in this page: a log read on another machine says which.
    OutputLine(CString("Code page: ") + CLocaleCodePage::Describe().c_str());
    OutputLine("");
}

int CSetupBuilderBase::RunStep(const SBuildStep& step)
{
    // A step that has already reported its error raised the count, and no second line is added.
    // One that only returns a number, such as InitArchive without a writer, leaves it unchanged
    // and gets the line with its name.
    const int nErrorsBefore = m_nErrors;
    const int nResult = step.run();
    if (nResult != 0 && m_nErrors == nErrorsBefore)
        Error(FormatMessage(MSG_STAGE_FAILED, step.pszName), nResult);
    return nResult;
}

// The steps in their order; the first non-zero result ends the build.
int CSetupBuilderBase::RunSteps()
{
    const auto cancelTest = [this] { return TestCancel() ? BUILD_ERR_CANCELLED : BUILD_OK; };
    // The order carries the preconditions. GetConfig() is used without a test from
    // ExcludeFilesNotInBuildConfig on, since the step before it fails on null. InitArchive does
    // the same for m_pWriter, so an override has to refuse a null writer too. Signing and the log
    // check come before CommitOutput, so a failure in either ends the build before anything is
    // committed. The post-build program runs only after the commit.
    const SBuildStep steps[] = {
        {"CreateTemporaryFolder", [this] { return m_strTempFolder.IsEmpty() ? ReportTempFolderError() : 0; }},
        {"CancelTest", cancelTest},
        {"UpdateScreenThemes",
         [this] {
             // The theme is applied to the open document itself and must come before
             // CreateBuildCopy, or the copy would hold the screens as they were.
             OutputLine("Updating screen themes");
             OutputLine("");
             return m_Document.ApplyThemeToAllScreens() ? 0 : ReportError(MSG_NO_THEME);
         }},
        {"CancelTest", cancelTest},
        {"CreateBuildCopy", [this] { return CreateBuildCopy(); }},
        {"ReadUnattendedConstantsFile", [this] { return ReadUnattendedConstantsFile(); }},
        {"LocateBuildConfiguration", [this] { return LocateBuildConfiguration(); }},
        {"LocateBuildConfiguration", [this] { return GetConfig() ? 0 : ReportError(MSG_INTERNAL_POINTER); }},
        {"ExcludeFilesNotInBuildConfig", [this] { return ExcludeFilesNotInBuildConfig(); }},
        {"RunPreBuildProgram",
         [this] {
             return RunConfiguredProgram(GetConfig()->m_PreBuildProg, GetConfig()->m_PreBuildCmdLine,
                                         GetConfig()->m_PreBuildWait, "Running pre-build program: %s");
         }},
        {"PreBuildChecks", [this] { return PreBuildChecks(); }},
        {"VerifyFileList", [this] { return VerifyFileList(&m_Parts.m_ArchiveFiles, true); }},
        {"VerifyFileList", [this] { return VerifyFileList(&m_Parts.m_ExternalFiles, false); }},
        {"OrderFileList", [this] { return OrderFileList(m_Parts.m_ArchiveFiles); }},
        {"OrderFileList", [this] { return OrderFileList(m_Parts.m_ExternalFiles); }},
        {"ExpandFolderReferences", [this] { return ExpandFolderReferences(); }},
        {"SetProgressRange",
         [this] {
             // Two progress steps are planned for each archive file: 50 files give a range of 100.
             SetProgressRange(static_cast<int>(m_Parts.m_ArchiveFiles.GetCount() * 2));
             return 0;
         }},
        {"CalculatePackageSizes", [this] { return CalculatePackageSizes(); }},
        {"CalculateExternalCRCs", [this] { return CalculateExternalCRCs(); }},
        {"ExcludeGlobalScriptFiles", [this] { return ExcludeGlobalScriptFiles(); }},
        {"IncludeGlobalScriptFiles", [this] { return IncludeGlobalScriptFiles(); }},
        {"InitArchive", [this] { return InitArchive(m_pWriter.get(), m_strTempFolder); }},
        {"GatherPrimerFiles", [this] { return GatherPrimerFiles(m_pWriter.get()); }},
        {"IncludeActionPlugins", [this] { return IncludeActionPlugins(m_pWriter.get()); }},
        {"CollectFonts", [this] { return CollectFonts(); }},
        {"ProcessUninstallImages", [this] { return ProcessUninstallImages(m_strTempFolder); }},
        {"ProcessLanguages", [this] { return ProcessLanguages(m_strTempFolder); }},
        {"CompressFiles", [this] { return m_pWriter->CompressFiles(GetConfig()->m_CompressionType); }},
        {"ProcessWhileInstallingScreens", [this] { return ProcessWhileInstallingScreens(m_Parts.m_DuringScreens); }},
        {"WriteSetupConfigFile", [this] { return WriteSetupConfigFile(m_pWriter->GetConfigFilePath()); }},
        {"CreateArchiveFile", [this] { return CreateArchiveFile(); }},
        {"WriteHeader",
         [this] {
             OutputLine("Creating archive header...");
             return m_pWriter->WriteHeader();
         }},
        {"GenerateSetupExecutable", [this] { return MeasureArchiveAndGenerate(); }},
        {"SignSetupFile", [this] { return m_pWriter->SignSetupFile(); }},
        {"CheckBuildLog", [this] { return CheckBuildLog(); }},
        {"CommitOutput", [this] { return m_pWriter->CommitOutput(); }},
        {"RunPostBuildProgram",
         [this] {
             return RunConfiguredProgram(GetConfig()->m_PostBuildProg, GetConfig()->m_PostBuildCmdLine,
                                         GetConfig()->m_PostBuildWait, "Running post-build program: %s");
         }},
    };
    for (const SBuildStep& step : steps)
        if (const int nResult = RunStep(step); nResult != 0)
            return nResult;
    return BUILD_OK;
}

// What the program does never ends the build.
int CSetupBuilderBase::RunConfiguredProgram(const CString& strPath, const CString& strArguments, BYTE bWait,
                                            const char* pszFormat)
{
    // An empty path means that no program is configured; nothing is logged then.
    if (strPath.IsEmpty())
        return 0;
    CString strLine;
    // The format must hold exactly one %s, which takes the path.
    strLine.Format(pszFormat, strPath.GetString());
    OutputLine(strLine);
    // The result is dropped on purpose of the rule above: a program that cannot be started does
    // not fail the step either.
    RunProgram(strPath, strArguments, nullptr, bWait ? TRUE : FALSE);
    return 0;
}

int CSetupBuilderBase::CreateArchiveFile()
{
    OutputLine("Initializing archive file...");
    // The writer's own code is replaced by the number of the message, which names the archive's
    // path.
    if (m_pWriter->CreateArchiveFile() != 0)
        return ReportError(MSG_ARCHIVE_OPEN, m_pWriter->GetArchiveFilePath().GetString());
    return 0;
}

// Has to run after WriteHeader, so that the size handed to the generator includes the header.
int CSetupBuilderBase::MeasureArchiveAndGenerate()
{
    ULONGLONG nSize = 0;
    if (!ReadFileSize(m_pWriter->GetArchiveFilePath(), nSize))
        return ReportError(MSG_ARCHIVE_SIZE);
    return GenerateSetupExecutable(m_pWriter.get(), nSize);
}

int CSetupBuilderBase::InitArchive(ISetupWriter* pWriter, const CString& strTempFolder)
{
    // The builder passes itself as the output, so the writer's messages go through the same
    // counters and front-end as its own.
    return pWriter ? pWriter->InitArchive(*this, strTempFolder) : BUILD_ERR_INTERNAL_POINTER;
}

int CSetupBuilderBase::WriteSetupConfigFile(const CString& strPath)
{
    return m_pWriter ? m_pWriter->WriteSetupConfigFile(strPath) : BUILD_ERR_INTERNAL_POINTER;
}

int CSetupBuilderBase::GenerateSetupExecutable(ISetupWriter* pWriter, ULONGLONG nArchiveSize)
{
    return pWriter ? pWriter->GenerateSetupExecutable(nArchiveSize) : BUILD_ERR_INTERNAL_POINTER;
}

int CSetupBuilderBase::CheckBuildLog()
{
    return 0;
}

// ---- The end of every build ----

void CSetupBuilderBase::CleanUp(int nResult)
{
    // The writer can be missing here when no factory was set. The archive's path has to be asked
    // for before the writer is released at the end.
    if (m_pWriter) {
        m_pWriter->DeleteTempFiles();
        const CString strArchive = m_pWriter->GetArchiveFilePath();
        if (!strArchive.IsEmpty())
            (void)DeleteFileA(strArchive);
    }
    // The summary needs a configuration, which a result of 0 guarantees. It also comes before the
    // closing line because it can add a warning, and that line prints the totals.
    if (nResult == 0)
        WriteSummary();
    OutputLine("");
    ClearBuildData();
    CString strLine;
    strLine.Format("%s - %d Error(s), %d Warning(s)", nResult == 0 ? "Build completed successfully" : "Build failed",
                   m_nErrors, m_nWarnings);
    OutputLine(strLine);
    m_BuildFolder.Remove();
    m_pWriter.reset();
}

// Uses the configuration without a null test, so it may be called only once the build has located
// one.
CString CSetupBuilderBase::GetOutputFolder() const
{
    return TrimTrailingSeparators(m_Document.GetBuildConstants().ExpandVariables(GetConfig()->m_OutputFolder));
}

void CSetupBuilderBase::WriteSummary()
{
    const CString strFolder = GetOutputFolder();
    OutputSummaryLine("\r\nBuild Summary:");
    CString strLine;
    strLine.Format("Output folder: %s", strFolder.GetString());
    OutputSummaryLine(strLine);
    OutputSummaryLine("Setup files created:");
    for (POSITION pos = m_CreatedFiles.GetHeadPosition(); pos;)
        WriteCreatedFileLine(strFolder, m_CreatedFiles.GetNext(pos));
    const CTimeSpan elapsed(CTime::GetCurrentTime().GetTime() - m_nStartTime);
    strLine.Format("Total build time: %s", elapsed.Format("%H:%M:%S").GetString());
    OutputSummaryLine(strLine);
}

void CSetupBuilderBase::WriteCreatedFileLine(const CString& strOutputFolder, const CString& strName)
{
    ULONGLONG nSize = 0;
    // A file that cannot be measured is listed with 0 bytes; the summary neither fails nor reports
    // an error for it.
    if (!ReadFileSize(JoinPath(strOutputFolder, strName), nSize))
        nSize = 0;
    const auto nBytes = static_cast<unsigned long long>(nSize);
    CString strLine;
    // Kilobytes are cut off and megabytes rounded: 1023 prints as "1023 bytes", 1536 as "1 KB
    // (1536 bytes)" and 1572864 as "1.50 MB (1572864 bytes)".
    if (nSize < kKilobyte)
        strLine.Format("> %s  - %llu bytes", strName.GetString(), nBytes);
    else if (nSize < kMegabyte)
        strLine.Format("> %s - %llu KB (%llu bytes)", strName.GetString(), nBytes / kKilobyte, nBytes);
    else
        strLine.Format("> %s - %2.2f MB (%llu bytes)", strName.GetString(),
                       static_cast<double>(nSize) / static_cast<double>(kMegabyte), nBytes);
    OutputSummaryLine(strLine);
    // A file of exactly 2147483648 bytes does not warn; one byte more does. The warning is limited
    // to setups built without segments.
    if (nSize > kLargeSetupSize && GetConfig()->m_SegmentSizeMode == SEGMENT_SIZE_NONE)
        ReportWarning(MSG_OVER_2GB);
}
