#pragma once
// The writer of a build's output files: the setup executable (the launcher, the setup data marker and
// fields, the setup runtime, the setup header files) followed by the project data, split into segment
// files when the configuration asks for it. It compresses the project files first (implode in the
// program, LZMA through the outside compressor), finishes the launcher and the runtime with the output
// tools (manifests, resource stamping, packing, code signing) and reports every line, warning and error
// through the build's output.
//
// Layout of the setup file (integers little-endian, sizes 64-bit unsigned):
//   launcher | marker (16) | multi-segment flag (1) | compression type (1) | signed size (8) |
//   runtime size R (8) | runtime (R) | header file count N (4) | N x (280-byte record + data) |
//   dependency support files | archive files
// The data of the last two runs on into the segment files; nothing separates the files, their sizes
// travel in the setup configuration file.

#include "builder/ByteArena.h"
#include "builder/CompressionBatch.h"
#include "builder/SetupOutputFiles.h"
#include "builder/SetupWriterErrors.h"
#include "builder/SetupWriterFiles.h"
#include "platform/mfc/String.h"
#include "project/CompressionType.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CBuildConfig;
class CFile;
class CImageInfoList;
class CObList;
class CProjectData;
class CSetupEngineKey;
class CSetupFileData;
class CStringList;
class ISetupBuildOutput;
struct SCodeSignRequest;

/// What the writer takes from the program and the open document rather than from the build copy.
struct SSetupWriterEnvironment {
    CString strProgramFolder;  // its Data folder holds the launcher, the engine and the manifests
    CString strLzmaPath;  // the outside LZMA compressor
    CString strPackerPath;  // the executable packer; empty when none is installed
    bool bNoUPX = true;  // preference "NoUPX": the runtime is not packed
    bool bSupressResourceStampError = false;  // preference: stamping failures are warnings
    int nUserPrivilegeLevel = -1;  // the open document's; -1 without an open document
    int nWorkers = 0;  // files compressed at once; 0: as many as the machine holds
};

/// The builder's lists and settings the writer reads; the builder owns them.
struct SSetupWriterInputs {
    ISetupBuildOutput* pOutput = nullptr;
    CBuildConfig* pConfig = nullptr;  // the configuration being built
    CProjectData* pProjectData = nullptr;  // the build copy: dependency modules, the setup icon
    CObList* pArchiveFiles = nullptr;  // of CSetupFileData, in data order
    CImageInfoList* pImages = nullptr;  // converted images of the header
    const CStringList* pPrimerFiles = nullptr;  // full paths, in header order
};

class CSetupArchiveWriter {
public:
    /// The setup data marker that follows the launcher.
    static constexpr std::array<BYTE, 16> kDataMarker = {0xE0, 0xE0, 0xE1, 0xE1, 0xE2, 0xE2, 0xE3, 0xE3,
                                                         0xE4, 0xE4, 0xE5, 0xE5, 0xE6, 0xE6, 0xE7, 0xE7};
    static constexpr unsigned kCopyBlockSize = 32768;
    static constexpr unsigned kRangeBlockSize = 102400;
    static constexpr int kHeaderDictionarySize = 23;
    static constexpr int kHeaderWordSize = 128;
    static constexpr int kImplodeDictionarySize = 4096;
    /// Files compressed in the program up to this size keep their output in memory, within the budget; stored
    /// files up to this size keep their bytes.
    static constexpr ULONGLONG kInMemoryFileLimit = 1ull << 20;
    static constexpr ULONGLONG kInMemoryBudget = 256ull << 20;

    /// The codes of one file's compression; they never reach the build as numbers.
    enum ECompressCode : int {
        COMPRESS_OK = 0,
        COMPRESS_OPEN_INPUT = 8,
        COMPRESS_OPEN_OUTPUT = 9,
        COMPRESS_LZMA_MISSING = 10,
        COMPRESS_LZMA_REMOVE = 11,
        COMPRESS_LZMA_FAILED = 12,
        COMPRESS_CANCELLED = 13,
        COMPRESS_READ = 14,
        COMPRESS_WRITE = 15,
    };

    CSetupArchiveWriter();
    CSetupArchiveWriter(const CSetupArchiveWriter&) = delete;
    CSetupArchiveWriter& operator=(const CSetupArchiveWriter&) = delete;
    /// Stops compressors still running and removes the output files that were not committed.
    ~CSetupArchiveWriter();

    // ---- Set-up (the output stage's InitArchive fills these) ----
    const SSetupWriterInputs& GetInputs() const { return m_Inputs; }
    void SetPrimerFiles(const CStringList* pFiles) { m_Inputs.pPrimerFiles = pFiles; }
    const CString& GetHeaderFilePath() const { return m_strHeaderFile; }
    const CString& GetConfigFilePath() const { return m_strConfigFile; }
    const CString& GetLauncherPath() const { return m_strLauncher; }
    /// The icon stored as "vlsetup.ico"; empty for none.
    const CString& GetSetupIcon() const { return m_strSetupIcon; }

    /// The offset of the signed-size field in the setup file, recorded by WriteHeader.
    ULONGLONG GetSignedSizeOffset() const { return m_nSignedSizePos; }

    // ---- The stages around the writer's work ----
    /// Takes the builder's lists and the program's settings and sets the paths of the build folder, the
    /// launcher and the engine; sets the build copy's "VerifyArchive" for a single-file setup and picks the
    /// setup icon of the main-window settings. 0; 1010 when an input is missing.
    [[nodiscard]] int InitArchive(const SSetupWriterInputs& inputs, const SSetupWriterEnvironment& environment,
                                  const CString& strTempFolder);
    /// Normalises the configuration's output folder (one trailing separator), creates it, checks its free
    /// space against the header and the compressed files, raises a segment size smaller than the header
    /// to the header's size (warning 7003), and writes the output files; 0 or the error number.
    [[nodiscard]] int GenerateSetupExecutable(ULONGLONG nHeaderSize);
    /// The segment size in bytes of the configuration's segment size mode; 0 for one file.
    static ULONGLONG GetSegmentSize(const CBuildConfig& config);
    /// Why the configuration's segment size cannot be worked out, or SEGMENT_SIZE_OK.
    enum ESegmentSizeCheck { SEGMENT_SIZE_OK, SEGMENT_MODE_UNKNOWN, SEGMENT_SIZE_TOO_LARGE };
    /// A mode of the table, and a custom size whose bytes fit in 64 bits (GetSegmentSize would wrap).
    static ESegmentSizeCheck CheckSegmentSize(const CBuildConfig& config);

    // ---- Compression ----
    /// Prepares the data of every dependency support file and archive file and records in each entry the
    /// bytes it takes in the setup, its CRC-32 and whether it is stored; 0 or the error number.
    [[nodiscard]] int CompressFiles(const CCompressionType& type);
    /// Compresses one file: LZMA for types 1 and 2, implode for every other type; on success the last
    /// data size is the destination's size. A COMPRESS_* code, or a library code 1-4 of implode.
    [[nodiscard]] int CompressFile(const CString& strSource, const CString& strDest, const CCompressionType& type);
    /// CompressFile for a setup header file; LZMA in the program.
    [[nodiscard]] int CompressHeaderFile(const CString& strSource, const CString& strDest,
                                         const CCompressionType& type);
    [[nodiscard]] int ImplodeFile(const CString& strSource, const CString& strDest);
    [[nodiscard]] int LzmaCompressFile(const CString& strSource, const CString& strDest, const CCompressionType& type);
    /// Waits for the stored file's read ahead and keeps its CRC-32 as the last CRC (unchanged when it could
    /// not be read); the reported error of a cancel or of a size that changed, else 0.
    int TakeStoredRead(const CSetupFileData& entry, int nIndex);
    void ReserveStoredBytes();
    void StartStoredReads();
    void QueueJobs(const std::vector<int>& files, std::vector<CCompressionBatch::SJob> jobs);
    static CCompressionBatch::SJob StoredReadJob(const CString& strSource, char* pHeld, size_t nRoom);
    /// The batch job of entry nIndex, or -1.
    int GetBatchJob(int nIndex) const;
    CCompressionBatch::SResult WaitForJob(int nJob);
    /// Replaces the destination by a copy of the source; false with the error text set.
    [[nodiscard]] static bool CopyFileToTemp(const CString& strSource, const CString& strDest, CString& strError);
    /// The compressor's argument text: e "source" "destination" -a<mode> -d<dictionary> -fb<word size>.
    static CString GetLzmaArguments(const CString& strSource, const CString& strDest, const CCompressionType& type);

    // ---- The setup header ----
    /// Creates the header file empty; 0, or 1 when it cannot be created.
    [[nodiscard]] int CreateArchiveFile();
    /// Appends the whole file to the header file; 0, or 1 when either file cannot be opened or written.
    [[nodiscard]] int AppendFile(const CString& strPath);
    /// Appends the bytes to the header file and gives the offset at which they begin; 0 or 1.
    [[nodiscard]] int AppendBytes(const void* pData, UINT nLength, ULONGLONG* pPosition = nullptr);
    /// Appends the whole file to the open output; 0 or 1.
    [[nodiscard]] int CopyFileToArchive(const CString& strPath, CFile* pOutput);
    /// Appends nLength bytes of the file from nOffset on to the open output; 0 or the error number.
    /// With pCrc, the CRC-32 runs on over the bytes copied.
    [[nodiscard]] int CopyFileRange(const CString& strPath, CFile* pOutput, ULONGLONG nOffset, ULONGLONG nLength,
                                    DWORD* pCrc = nullptr);
    /// Compresses the source with the header files' parameters and appends its record and data; 0, 1, or
    /// the number of the error reported (a name that does not fit a record).
    [[nodiscard]] int AddHeaderFile(const CString& strSource, const CString& strName, CFile* pOutput, int nType);
    /// Writes the setup header into the header file; 0 or the error number.
    [[nodiscard]] int WriteHeader();

    // ---- The output files ----
    /// Writes the setup file and its segment files under temporary names in the output folder (segment
    /// size 0 = one file); 0 or the error number. CommitOutput puts them in place.
    [[nodiscard]] int WriteArchive(const CString& strOutputFolder, const CString& strSetupName, ULONGLONG nSegmentSize);
    /// The temporary path of the setup file WriteArchive wrote; empty before it.
    CString GetSetupTempPath() const { return m_OutputFiles.GetTempPath(1); }
    /// The last steps on the setup file: when the configuration signs setups, its size into its
    /// signed-size field; then the launcher's header checksum over the whole file; then the signature,
    /// when the configuration signs setups (the signing tool takes its own checksum). 0 or the error number.
    [[nodiscard]] int SignSetupFile();
    /// Renames the setup file and its segments into place and deletes the segment files of earlier builds
    /// that were not replaced; 0 or the error number.
    [[nodiscard]] int CommitOutput();
    /// Deletes the temporary files of the build and every output file not committed.
    void DeleteTempFiles();

    // ---- Output tools ----
    /// The manifest for the requested execution level (invoker when forced); empty without an open
    /// document or for an unknown level.
    CString ManifestFileFor(bool bForceInvoker) const;
    [[nodiscard]] int UpxPackFile(const CString& strPath);
    [[nodiscard]] int StampResources(const CString& strPath);
    [[nodiscard]] int CodeSignFile(const CString& strPath);

private:
    struct SDataFile {
        CString strSource;  // for the log
        CString strData;  // whose bytes are copied
        ULONGLONG nSize;  // as the configuration file records it
        bool bDependency;
        bool bTemporary;  // a numbered temporary file of the build
        bool bCheckCrc;  // the bytes are the source's own, and dwCrc their recorded CRC-32
        DWORD dwCrc;
        std::string_view memory;  // the bytes themselves when data() is set, instead of strData's file
    };

    ISetupBuildOutput& Output() const;
    /// Stores the folder without its trailing separator, and the paths of the build folder's files in it.
    void SetTempFolder(const CString& strFolder);
    /// Formats and reports the message; its number.
    template <typename... TArgs>
    int Report(ESetupWriterMessage nMessage, TArgs... args)
    {
        return ReportWriterMessage(Output(), nMessage, args...);
    }
    int ReportText(ESetupWriterMessage nMessage, const CString& strText);
    int ReportCancel();
    bool TestCancel();
    /// Pumps messages; after a cancel request reports it and returns its number, else 0.
    int TestCancelNow();
    bool SignsSetups() const;
    /// Opens the setup file to change it in place and runs the change; a failure to open, read or write
    /// it is reported with the message and its number returned.
    int ChangeSetupFile(const CString& strSetup, ESetupWriterMessage nMessage,
                        const std::function<int(CFile&)>& change);
    int WriteSignedSize(const CString& strSetup);
    int WriteSetupCheckSum(const CString& strSetup);

    // Compression
    int SetCompressError(int nCode, const CString& strPath);
    CString GetNumberedTempPath(int nIndex) const;
    void DeleteNumberedTempFiles(int nCount) const;
    /// N of a name "tmpN.tmp", else -1.
    static int ParseNumberedTempName(std::string_view name);
    int PrepareDependencyFiles();
    int CompressEntry(CSetupFileData& entry, int nIndex, const CCompressionType& type);
    int CompressEntryData(CSetupFileData& entry, int nIndex, const CCompressionType& type);
    /// Checks the outside compressor and removes the destination (none when empty); 0 or a COMPRESS_* code.
    int PrepareLzma(const CString& strDest);
    int CheckSourceUnchanged(const CSetupFileData& entry, const SSourceState& now);
    void StartBatch(const CCompressionType& type);
    static CCompressionBatch::SJob ImplodeJob(const CSetupFileData& entry, const CString& strDest, bool bInMemory);
    static CCompressionBatch::SJob LzmaJob(const CSetupFileData& entry, const CString& strDest,
                                           const CCompressionType& type, bool bInMemory);
    /// Stops a coder on this thread when the build is cancelled.
    SCoderStop UserInterfaceStop();
    /// The bytes entry nIndex adds, held in memory; data() is null when they are in a file.
    std::string_view GetMemoryData(int nIndex) const;
    int CollectBatchResult(int nIndex, const CSetupFileData& entry, const CCompressionType& type, SSourceState& now);

    int CheckFreeSpace(const CString& strRoot, ULONGLONG nHeaderSize);

    // The header
    bool OpenHeaderForAppend(CFile& file) const;
    int AppendHeaderField(const void* pData, UINT nLength, ESetupWriterMessage nMessage,
                          ULONGLONG* pPosition = nullptr);
    int WriteLauncher();
    int WriteRuntime(const CString& strRuntime);
    int ScrambleRuntimeHead(const CString& strRuntime, const CSetupEngineKey& key);
    int WriteRuntimeFields(const CString& strRuntime);
    int WriteFileToken();
    int WriteHeaderFiles();
    int WriteHeaderImages(CFile& header);
    int WriteHeaderPrimerFiles(CFile& header);
    int AddHeaderFileReported(const CString& strSource, const CString& strName, CFile& header,
                              ESetupWriterMessage nMessage);

    // The output files
    std::vector<SDataFile> CollectDataFiles(int& nResult);
    int CopyDataFile(const SDataFile& file, ULONGLONG nSegmentSize, ULONGLONG& nCurrent,
                     std::unique_ptr<CFile>& pOutput);
    int CopyAcrossSegments(const SDataFile& file, ULONGLONG nSize, ULONGLONG nSegmentSize, ULONGLONG& nCurrent,
                           std::unique_ptr<CFile>& pOutput, DWORD* pCrc);
    int CopyDataRange(const SDataFile& file, CFile* pOutput, ULONGLONG nOffset, ULONGLONG nLength, DWORD* pCrc);
    int OpenNextSegment(std::unique_ptr<CFile>& pOutput);

    // Output tools
    void WriteManifest(const CString& strExecutable, bool bForceInvoker);
    int StampFailure(ESetupWriterMessage nError, int nCode, const CString& strText);
    int CheckCodeSignFiles(const SCodeSignRequest& request, const CString& strTool);
    int RunSigningTool(const CString& strTool, const CString& strArguments);
    int RunOsslsigncode(const SCodeSignRequest& request, const CString& strTool);

    SSetupWriterInputs m_Inputs;
    SSetupWriterEnvironment m_Environment;
    CString m_strHeaderFile;
    CString m_strTempFolder;
    CString m_strConfigFile;
    CString m_strLauncher;
    CString m_strEngine;
    CString m_strSetupIcon;
    DWORD m_dwLastCrc = 0xFFFFFFFFu;
    ULONGLONG m_nLastDataSize = 0;
    SSourceState m_lastSource;  // the source as the last compression read it
    CString m_strErrorText;
    ULONGLONG m_nSignedSizePos = 0;
    int m_nArchiveFileCount = 0;  // entries CompressFiles saw, for the temporary files' numbers
    CSetupOutputFiles m_OutputFiles;
    CByteArena m_storedBytes;  // the small stored files' bytes; outlives the batch whose jobs fill it
    std::unique_ptr<CCompressionBatch> m_pBatch;
    std::vector<int> m_batchJobs;  // entry index -> job of m_pBatch, -1 for none
    std::vector<std::unique_ptr<std::string>> m_memoryData;  // entry index -> its compressed bytes, or null
    std::vector<std::string_view> m_storedData;  // entry index -> its bytes in m_storedBytes, or null
    ULONGLONG m_nMemoryLeft = 0;  // of the budget for the bytes held
};
