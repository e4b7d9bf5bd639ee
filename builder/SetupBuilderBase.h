#pragma once
// The build pipeline. One builder serves one build: Build takes a private copy of the open project, runs
// the stages in their fixed order on that copy, writes the summary and removes every temporary file.
// Every stage returns 0 or the number of the error it reported; the first non-zero number ends the build
// and is its result. All output goes through the virtual output operations, which the front-ends
// redirect (Output pane, console and log file, wizard page).
//
// The stages that write the setup file (the archive, the compression, the configuration file, the setup
// executable, signing) belong to the writer of ISetupWriter, which the builder's writer factory makes.

#include "builder/BuildErrors.h"
#include "builder/BuildFolder.h"
#include "builder/SetupBuildOutput.h"
#include "builder/SetupWriter.h"
#include "common/ImageInfoList.h"
#include "common/VLTTFManager.h"
#include "document/ProjectParts.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/StringList.h"
#include "project/BuiltInConstExpander.h"

#include <functional>

class CBuildConfig;
class CMainWindowSettings;
class CMemFile;
class CSetupFileData;
class CTSY7BuildSettings;
class CTSYLanguageFile;
class CTSYLanguageMap;
class CTSYScreenBase;
class CVLFont;
class CXMLDocument;
class IBuildDocument;

/// The prefix of every temporary build folder.
constexpr const char* kBuildFolderPrefix = "_vl_ty_build";

class CSetupBuilderBase : public CObject, public ISetupBuildOutput {
public:
    explicit CSetupBuilderBase(IBuildDocument& document);
    CSetupBuilderBase(const CSetupBuilderBase&) = delete;
    CSetupBuilderBase& operator=(const CSetupBuilderBase&) = delete;
    /// Empties the build copies first.
    ~CSetupBuilderBase() override;

    /// Builds the configuration of the settings: 0 when the setup was built, otherwise the number of the
    /// error that ended the build. The caller sets the document's build flag before and clears it after.
    [[nodiscard]] int Build(CTSY7BuildSettings& settings);
    /// Where each build's writer of the setup file comes from; without one the build ends at the archive.
    void SetWriterFactory(SetupWriterFactory factory) { m_WriterFactory = std::move(factory); }

    /// Stores the document's binary form into the memory file, from its start.
    void SnapshotProject(CMemFile& file);
    /// Reads the build copies from a memory file in the document's binary form; false when it cannot be
    /// read (the copies then hold what was read).
    [[nodiscard]] bool LoadBuildCopy(CMemFile& file);

    // Output, overridden by the front-ends; the writer of the setup file reports through the same.
    void OutputLine(const CString& strText) override;
    void Warning(const CString& strText, int nNumber) override;
    void Error(const CString& strText, int nNumber) override;
    bool IsCancelRequested() override;
    void PumpMessages() override;
    virtual void SetProgressRange(int nSteps);
    void StepProgress() override;
    virtual void OutputSummaryLine(const CString& strText);
    void ReportSegmentCreated(const CString& strName) override;
    /// Empties every build copy, the language tables and the images.
    virtual void ClearBuildData();

    // Constants
    [[nodiscard]] virtual int ReadUnattendedConstantsFile();
    [[nodiscard]] virtual int LocateBuildConfiguration();
    [[nodiscard]] virtual int ExpandDesignTimeConstants(CBuildConfig* pConfig);
    // Configuration filtering, include scripts, primer files and plug-ins
    [[nodiscard]] virtual int ExcludeFilesNotInBuildConfig();
    [[nodiscard]] virtual int ExcludeGlobalScriptFiles();
    [[nodiscard]] virtual int IncludeGlobalScriptFiles();
    [[nodiscard]] virtual int GatherPrimerFiles(ISetupWriter* pWriter);
    [[nodiscard]] virtual int IncludeActionPlugins(ISetupWriter* pWriter);
    [[nodiscard]] virtual int AddPluginDependencies(const CString& strPluginPath, CStringList* pList);
    // Checks and scripts
    [[nodiscard]] virtual int PreBuildChecks();
    [[nodiscard]] virtual int CheckScreenListScripts(const CObList& screens, const CString& strStage);
    [[nodiscard]] virtual int ScriptLocationText(const CObList* pEvents, const CString& strLocation);
    [[nodiscard]] virtual int ScriptErrorText(const CString& strScript, const CString& strChunkName);
    // File lists
    [[nodiscard]] virtual int VerifyFileList(CObList* pList, bool bArchive);
    [[nodiscard]] virtual int OrderFileList(CObList& list);
    virtual void InsertByInstallOrder(CObList& list, CSetupFileData* pEntry);
    [[nodiscard]] virtual int ExpandFolderReferences();
    [[nodiscard]] virtual int CalculateExternalCRCs();
    /// Turns the text files the screen's scrolling-text messages name into primer files of the project.
    virtual void AddScreenPrimerFiles(CTSYScreenBase& screen, bool bNeededByUninstall);
    // Packages and screens
    [[nodiscard]] virtual int CalculatePackageSizes();
    [[nodiscard]] virtual int ProcessWhileInstallingScreens(CDuringInstallingScreenData& screens);
    /// Merges a runtime-module file into the build copy; no stage calls it.
    [[nodiscard]] virtual int MergeRuntimeModules(const CString& strPath);
    /// Whether the list holds an entry of the same full name once build-time constants are expanded.
    bool IsFileInList(const CObList& list, const CSetupFileData& entry);
    // Fonts, images, languages
    [[nodiscard]] virtual int CollectFonts();
    [[nodiscard]] virtual int CollectFontList(const CObList& screens);
    [[nodiscard]] virtual int ProcessUninstallImages(const CString& strFolder);
    [[nodiscard]] virtual int ProcessScreenImages(const CObList* pScreens, const CString& strStage);
    [[nodiscard]] virtual int ProcessLanguages(const CString& strFolder);
    // The writer's stages
    [[nodiscard]] virtual int InitArchive(ISetupWriter* pWriter, const CString& strTempFolder);
    [[nodiscard]] virtual int WriteSetupConfigFile(const CString& strPath);
    [[nodiscard]] virtual int GenerateSetupExecutable(ISetupWriter* pWriter, ULONGLONG nArchiveSize);
    /// Whether the build's own record is whole before the setup replaces an earlier one: 0, or the
    /// number of the error reported. A front-end without a log has nothing to check.
    [[nodiscard]] virtual int CheckBuildLog();

    int GetErrorCount() const { return m_nErrors; }
    int GetWarningCount() const { return m_nWarnings; }
    /// The configuration being built, or null.
    CBuildConfig* GetConfig() const;
    IBuildDocument& GetDocument() const { return m_Document; }

    /// PumpMessages, then IsCancelRequested; a cancel is reported as error 1000. True after a cancel.
    bool TestCancel();
    /// Reports the message as an error with its number and returns the number.
    template <typename... TArgs>
    int ReportError(EBuildMessage nMessage, TArgs... args)
    {
        const int nNumber = GetBuildMessageNumber(nMessage);
        Error(FormatMessage(nMessage, args...), nNumber);
        return nNumber;
    }
    template <typename... TArgs>
    void ReportWarning(EBuildMessage nMessage, TArgs... args)
    {
        Warning(FormatMessage(nMessage, args...), GetBuildMessageNumber(nMessage));
    }

    // The build copies, filled by LoadBuildCopy and emptied by ClearBuildData; never written back.
    CProjectParts m_Parts;
    // Gathered by the stages
    CObList m_LanguageFiles;  // of CTSYLanguageFile
    CVLTTFManager m_Fonts;
    CImageInfoList m_Images;
    CBuiltInConstExpander m_BuildConstants;
    std::int32_t m_nWarnings = 0;
    std::int32_t m_nErrors = 0;
    CTSY7BuildSettings* m_pSettings = nullptr;  // not owned
    CStringList m_PrimerFiles;  // full paths
    CStringList m_CreatedFiles;  // names of the setup files written, in order

protected:
    template <typename... TArgs>
    static CString FormatMessage(EBuildMessage nMessage, TArgs... args)
    {
        CString strText;
        if constexpr (sizeof...(args) == 0)
            strText = GetBuildMessageFormat(nMessage);
        else
            strText.Format(GetBuildMessageFormat(nMessage), args...);
        return strText;
    }

private:
    struct SBuildStep {
        const char* pszName;
        std::function<int()> run;
    };

    int RunSteps();
    /// Runs one step; a step that fails without reporting an error gets one error line naming it.
    int RunStep(const SBuildStep& step);
    void LogBuildStart();
    CString MakeBuildFolder();
    int ReportTempFolderError();
    int CreateBuildCopy();
    /// Starts the program, and waits for its end when bWait is set.
    int RunConfiguredProgram(const CString& strPath, const CString& strArguments, BYTE bWait, const char* pszFormat);
    int CreateArchiveFile();
    int MeasureArchiveAndGenerate();
    void CleanUp(int nResult);
    void WriteSummary();
    void WriteCreatedFileLine(const CString& strOutputFolder, const CString& strName);
    CString GetOutputFolder() const;
    int CheckConstantsSettle();
    bool ExpandBuildCopyLists();
    int CheckConfiguration(const CBuildConfig& config);
    int CheckSegmentSize(const CBuildConfig& config);
    int CheckAllScripts();
    void AddFontLogged(const CVLFont& font);
    int CollectScreenImages();
    void AddBannerImage(const CTSYScreenBase& screen, const CString& strImage, int nBannerStyle, int nKind,
                        EBuildMessage nNoImage);
    int AddBackgroundImage(const CMainWindowSettings& window, EBuildMessage nMissing);
    int ConvertImages(const CString& strFolder);
    void MergeModuleFiles(CXMLDocument& doc);
    void MergeModuleEvents(CXMLDocument& doc);
    void AddLanguageTable(const CTSYLanguageMap& language, const CTSYLanguageFile& defaultTable);

    IBuildDocument& m_Document;
    SetupWriterFactory m_WriterFactory;
    // For the length of one build
    std::unique_ptr<ISetupWriter> m_pWriter;
    CBuildFolder m_BuildFolder;
    CString m_strTempFolder;
    LONGLONG m_nStartTime = 0;
};
