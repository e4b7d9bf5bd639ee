// The compression of CSetupArchiveWriter: every archive file compressed into its numbered temporary file
// or kept as it is, the sizes and CRC-32 recorded in its entry; one file with implode or LZMA.

#include "builder/SetupArchiveWriter.h"

#include "builder/BuildErrors.h"
#include "builder/CompressionBatch.h"
#include "builder/LzmaFileEncoder.h"
#include "builder/SetupBuildOutput.h"
#include "builder/SetupBuilderReceiver.h"
#include "builder/SetupWriterErrors.h"
#include "builder/SetupWriterFiles.h"
#include "common/FileCrc32.h"
#include "common/NumberFunctions.h"
#include "common/PathHelpers.h"
#include "common/VLExecute.h"
#include "platform/codec/PkwareCrc32.h"
#include "platform/codec/PkwareImplode.h"
#include "platform/mfc/File.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/WinCommandLine.h"
#include "project/DependencyFile.h"
#include "project/ProjectData.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

struct SCompressText {
    int nCode;
    const char* pszFormat;
};

// The texts of one file's failure; the build reports them as error 2091.
constexpr std::array<SCompressText, 7> kCompressTexts = {{
    {CSetupArchiveWriter::COMPRESS_OPEN_INPUT, "Could not open input file for compression: %s"},
    {CSetupArchiveWriter::COMPRESS_OPEN_OUTPUT, "Could not open output file for compression: %s"},
    {CSetupArchiveWriter::COMPRESS_LZMA_MISSING, "LZMA executable not found: %s"},
    {CSetupArchiveWriter::COMPRESS_LZMA_REMOVE, "Could not renmove temporary destination file: %s"},
    {CSetupArchiveWriter::COMPRESS_LZMA_FAILED, "Could not compress file using LZMA: %s"},
    {CSetupArchiveWriter::COMPRESS_READ, "Could not read input file for compression: %s"},
    {CSetupArchiveWriter::COMPRESS_WRITE, "Could not write output file for compression: %s"},
}};

const char* CompressTextFormat(int nCode)
{
    for (const SCompressText& text : kCompressTexts)
        if (text.nCode == nCode)
            return text.pszFormat;
    return "%s";
}

const char* ImplodeResultName(unsigned nCode)
{
    switch (nCode) {
    case CMP_INVALID_DICTSIZE:
        return "CMP_INVALID_DICTSIZE";
    case CMP_INVALID_MODE:
        return "CMP_INVALID_MODE";
    case CMP_BAD_DATA:
        return "CMP_BAD_DATA";
    case CMP_ABORT:
        return "CMP_ABORT";
    default:
        return "Unknown error";
    }
}

bool IsLzmaType(int nType)
{
    return nType == COMPRESSION_LZMA_LOW || nType == COMPRESSION_LZMA_HIGH;
}

// The smallest dictionary that holds the whole archive file, within the configuration's and never below
// 2^16: the stream decodes the same, the compressor clears smaller tables, and the runtime needs less
// memory. The header files keep their fixed parameters.
constexpr int kMinDictionaryBits = 16;

// A process per file costs milliseconds, more than compressing a small file takes: a file that fits the
// smallest dictionary is compressed in the program, into the same stream.
constexpr ULONGLONG kInProgramLzmaLimit = 1ull << kMinDictionaryBits;

CCompressionType FitDictionary(const CCompressionType& type, ULONGLONG nSize)
{
    if (type.GetDictionarySize() <= kMinDictionaryBits)
        return type;
    int nBits = kMinDictionaryBits;
    while (nBits < type.GetDictionarySize() && (1ull << nBits) < nSize)
        ++nBits;
    return CCompressionType(type.GetType(), nBits, type.GetWordSize());
}

// The state the implode callbacks share.
struct SImplodeStream {
    CCoderSource* pSource;
    CFile* pDest;  // or, when null, into memory
    std::string* pMemory;
    ULONGLONG nWritten = 0;
    int nFailure = 0;  // the first COMPRESS_READ, COMPRESS_WRITE or COMPRESS_CANCELLED
};

// The coder takes no read as the end of its input; a cancel is then its failure.
unsigned ReadForImplode(char* pBuffer, unsigned* pSize, void* pParam)
{
    auto& stream = *static_cast<SImplodeStream*>(pParam);
    if (stream.nFailure)
        return 0;
    try {
        const UINT nRead = stream.pSource->Read(pBuffer, *pSize);
        if (stream.pSource->IsCancelled())
            stream.nFailure = CSetupArchiveWriter::COMPRESS_CANCELLED;
        return nRead;
    } catch (const CException&) {
        stream.nFailure = CSetupArchiveWriter::COMPRESS_READ;
        return 0;
    }
}

void WriteForImplode(char* pBuffer, unsigned* pSize, void* pParam)
{
    auto& stream = *static_cast<SImplodeStream*>(pParam);
    if (stream.nFailure)
        return;
    try {
        if (stream.pDest)
            stream.pDest->Write(pBuffer, *pSize);
        else
            stream.pMemory->append(pBuffer, *pSize);
        stream.nWritten += *pSize;
    } catch (const CException&) {
        stream.nFailure = CSetupArchiveWriter::COMPRESS_WRITE;
    }
}

// Attributes reset and the file deleted; true when it is gone.
bool RemoveFile(const CString& strPath)
{
    if (GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES)
        return true;
    (void)SetFileAttributesA(strPath, FILE_ATTRIBUTE_NORMAL);
    return DeleteFileA(strPath) != FALSE;
}

CString CompressErrorText(int nCode, const CString& strPath)
{
    CString strText;
    strText.Format(CompressTextFormat(nCode), strPath.GetString());
    return strText;
}

// A job's coder stopped by the batch's cancel ends as a cancelled run does, without a text of its own.
void TakeCoderOutcome(CCompressionBatch::SResult& result, int nCode, const CString& strError, const SSourceState& read)
{
    const bool bCancelled = nCode == CSetupArchiveWriter::COMPRESS_CANCELLED;
    result.nRunResult = bCancelled ? static_cast<int>(ERROR_CANCELLED) : nCode;
    result.strError = bCancelled ? CString() : strError;
    result.before = read;
}

// One file imploded, with no state of the writer: the build runs many at once.
struct SImplodeOutcome {
    int nCode = 0;  // a COMPRESS_* code or a library code 1-4
    CString strError;
    SSourceState read;  // the source as the coder read it
    ULONGLONG nWritten = 0;
};

// pMemory: the output goes there instead of into the destination file.
SImplodeOutcome ImplodeToFile(const CString& strSource, const CString& strDest, const SCoderStop& stop,
                              std::string* pMemory = nullptr)
{
    SImplodeOutcome outcome;
    const auto fail = [&](int nCode, const CString& strPath) {
        outcome.nCode = nCode;
        outcome.strError = CompressErrorText(nCode, strPath);
        return outcome;
    };
    CFile source;
    if (!source.Open(strSource, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return fail(CSetupArchiveWriter::COMPRESS_OPEN_INPUT, strSource);
    CFile dest;
    if (!pMemory) {
        (void)RemoveFile(strDest);
        if (!dest.Open(strDest, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary))
            return fail(CSetupArchiveWriter::COMPRESS_OPEN_OUTPUT, strDest);
    }
    CCoderSource reader(source, stop);
    SImplodeStream stream{&reader, pMemory ? nullptr : &dest, pMemory};
    unsigned nResult = CMP_NO_ERROR;
    if (source.GetLength() > 0)
        nResult = PkwareImplode(ReadForImplode, WriteForImplode, &stream, CMP_BINARY,
                                CSetupArchiveWriter::kImplodeDictionarySize);
    outcome.read = reader.GetState();
    if (stream.nFailure)
        return fail(stream.nFailure, stream.nFailure == CSetupArchiveWriter::COMPRESS_WRITE ? strDest : strSource);
    if (nResult != CMP_NO_ERROR) {
        outcome.nCode = static_cast<int>(nResult);
        outcome.strError.Format("CompressFile returned error code #%u For file: %s%s", nResult, strSource.GetString(),
                                ImplodeResultName(nResult));
        return outcome;
    }
    try {
        if (!pMemory)
            dest.Close();
    } catch (const CException&) {
        return fail(CSetupArchiveWriter::COMPRESS_WRITE, strDest);
    }
    outcome.nWritten = stream.nWritten;
    return outcome;
}

}  // namespace

int CSetupArchiveWriter::SetCompressError(int nCode, const CString& strPath)
{
    m_strErrorText = CompressErrorText(nCode, strPath);
    return nCode;
}

CString CSetupArchiveWriter::GetNumberedTempPath(int nIndex) const
{
    CString strName;
    strName.Format("tmp%d.tmp", nIndex);
    return JoinPath(m_strTempFolder, strName);
}

// The folder is listed once: most entries never had a temporary file, and a removal each costs more.
void CSetupArchiveWriter::DeleteNumberedTempFiles(int nCount) const
{
    namespace fs = std::filesystem;
    std::vector<fs::path> doomed;
    std::error_code ec;
    for (fs::directory_iterator it(ToNativePath(m_strTempFolder.Str()), ec), end; !ec && it != end; it.increment(ec)) {
        const int nIndex = ParseNumberedTempName(it->path().filename().string());
        if (nIndex >= 0 && nIndex < nCount && !GetMemoryData(nIndex).data())
            doomed.push_back(it->path());
    }
    for (const fs::path& path : doomed)
        (void)fs::remove(path, ec);
}

int CSetupArchiveWriter::ParseNumberedTempName(std::string_view name)
{
    constexpr std::string_view kPrefix = "tmp", kSuffix = ".tmp";
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return -1;
    const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    int nIndex = -1;
    const auto [pEnd, error] = std::from_chars(digits.data(), digits.data() + digits.size(), nIndex);
    return error == std::errc() && pEnd == digits.data() + digits.size() ? nIndex : -1;
}

std::string_view CSetupArchiveWriter::GetMemoryData(int nIndex) const
{
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_memoryData.size())
        return {};
    const auto& pCompressed = m_memoryData[static_cast<size_t>(nIndex)];
    return pCompressed ? std::string_view(*pCompressed) : m_storedData[static_cast<size_t>(nIndex)];
}

// ---- The stage ----

int CSetupArchiveWriter::CompressFiles(const CCompressionType& type)
{
    if (!m_Inputs.pOutput || !m_Inputs.pArchiveFiles)
        return BUILD_ERR_INTERNAL_POINTER;
    Output().OutputLine("Compressing files...");
    if (const int nResult = PrepareDependencyFiles())
        return nResult;
    CObList& files = *m_Inputs.pArchiveFiles;
    m_nArchiveFileCount = static_cast<int>(files.GetCount());
    StartBatch(type);
    int nResult = 0;
    int nIndex = 0;
    for (POSITION pos = files.GetHeadPosition(); pos && nResult == 0; ++nIndex) {
        auto& entry = *static_cast<CSetupFileData*>(files.GetNext(pos));
        if ((nResult = CompressEntry(entry, nIndex, type)) != 0) {
            DeleteNumberedTempFiles(nIndex);
            break;
        }
        if (TestCancel())
            nResult = ReportCancel();
    }
    // Compressors still running for later files are stopped; their files go with the temporary files.
    m_pBatch.reset();
    m_batchJobs.clear();
    return nResult;
}

int CSetupArchiveWriter::PrepareDependencyFiles()
{
    if (!m_Inputs.pProjectData)
        return 0;
    for (auto* pModule : ObjectsOf<CSetupDependency>(m_Inputs.pProjectData->m_DependencyModules)) {
        for (auto* pFile : ObjectsOf<CDependencyFile>(pModule->m_SupportFiles)) {
            ULONGLONG nSize = 0;
            if (!ReadFileSize(pFile->m_SourcePath, nSize))
                return Report(WMSG_DEPENDENCY_MISSING, pFile->m_SourcePath.GetString());
            pFile->m_ArchiveDataPath = pFile->m_SourcePath;
            pFile->m_Size = nSize;
            pFile->m_StoredSize = nSize;
        }
        if (TestCancel())
            return ReportCancel();
    }
    return 0;
}

int CSetupArchiveWriter::CompressEntry(CSetupFileData& entry, int nIndex, const CCompressionType& type)
{
    Output().StepProgress();
    entry.m_StoreOnly = entry.m_Compress ? 0 : 1;
    // An entry whose CRC is not computed records 0, never the CRC of the file before it.
    m_dwLastCrc = 0;
    if (const int nResult = CompressEntryData(entry, nIndex, type))
        return nResult;
    entry.m_CompSize = m_nLastDataSize;
    entry.m_CRC = m_dwLastCrc;
    const int nRatio = entry.m_Size == 0
        ? 0
        : static_cast<int>((static_cast<double>(entry.m_Size) - static_cast<double>(entry.m_CompSize)) /
                           static_cast<double>(entry.m_Size) * 100.0);
    CString strLine;
    strLine.Format("... compression ratio: %d%% (%llu bytes -> %llu bytes)", nRatio,
                   static_cast<unsigned long long>(entry.m_Size), static_cast<unsigned long long>(entry.m_CompSize));
    Output().OutputLine(strLine);
    return 0;
}

int CSetupArchiveWriter::CompressEntryData(CSetupFileData& entry, int nIndex, const CCompressionType& type)
{
    if (!entry.m_Compress) {
        entry.m_ArchiveDataPath = entry.m_FullName;
        Output().OutputLine("> Copying (no compression): " + entry.m_FullName);
        m_nLastDataSize = entry.m_Size;
        if (entry.m_NoCRC)
            return 0;
        return TakeStoredRead(entry, nIndex);
    }
    entry.m_ArchiveDataPath = GetNumberedTempPath(nIndex);
    Output().OutputLine("> Compressing: " + entry.m_FullName);
    SSourceState now;
    const int nCode = CollectBatchResult(nIndex, entry, type, now);
    if (nCode == COMPRESS_CANCELLED)
        return ReportCancel();
    if (nCode != 0)
        return Report(WMSG_COMPRESSION, m_strErrorText.GetString());
    if (const int nResult = CheckSourceUnchanged(entry, now))
        return nResult;
    if (m_nLastDataSize < entry.m_Size)
        return 0;
    // Compression did not make the file smaller: its own bytes go into the setup, from a copy taken now.
    m_memoryData[static_cast<size_t>(nIndex)].reset();
    CString strError;
    if (!CopyFileToTemp(entry.m_FullName, entry.m_ArchiveDataPath, strError))
        return ReportText(WMSG_COPY_FAILED, strError);
    entry.m_StoreOnly = 1;
    entry.m_Compress = 0;
    m_nLastDataSize = entry.m_Size;
    return 0;
}

// ---- One file ----

int CSetupArchiveWriter::CompressFile(const CString& strSource, const CString& strDest, const CCompressionType& type)
{
    const int nCode =
        IsLzmaType(type.GetType()) ? LzmaCompressFile(strSource, strDest, type) : ImplodeFile(strSource, strDest);
    // A compressor that ends well but leaves no file has failed: the setup would miss the file's data.
    if (nCode == 0 && !ReadFileSize(strDest, m_nLastDataSize))
        return SetCompressError(COMPRESS_WRITE, strDest);
    return nCode;
}

// The header files keep their fixed parameters and are compressed in the program: the configuration file of
// a large project is megabytes of like records, which the outside compressor's fast mode takes seconds over.
int CSetupArchiveWriter::CompressHeaderFile(const CString& strSource, const CString& strDest,
                                            const CCompressionType& type)
{
    if (!IsLzmaType(type.GetType()))
        return CompressFile(strSource, strDest, type);
    m_strErrorText.Empty();
    if (const int nCode = PrepareLzma(strDest))
        return nCode;
    CString strPath;
    const CLzmaFileEncoder::SOutcome outcome =
        CLzmaFileEncoder::Encode(strSource, strDest, type, strPath, UserInterfaceStop());
    if (outcome.nCode != 0)
        return SetCompressError(outcome.nCode, strPath);
    m_lastSource = outcome.read;
    m_dwLastCrc = outcome.read.dwCrc;
    if (!ReadFileSize(strDest, m_nLastDataSize))
        return SetCompressError(COMPRESS_WRITE, strDest);
    return 0;
}

SCoderStop CSetupArchiveWriter::UserInterfaceStop()
{
    return {[this] { return TestCancel(); }};
}

int CSetupArchiveWriter::ImplodeFile(const CString& strSource, const CString& strDest)
{
    const SImplodeOutcome outcome = ImplodeToFile(strSource, strDest, UserInterfaceStop());
    m_strErrorText = outcome.strError;
    if (outcome.nCode != 0)
        return outcome.nCode;
    m_lastSource = outcome.read;
    m_dwLastCrc = outcome.read.dwCrc;
    m_nLastDataSize = outcome.nWritten;
    return 0;
}

CString CSetupArchiveWriter::GetLzmaArguments(const CString& strSource, const CString& strDest,
                                              const CCompressionType& type)
{
    CString strOptions;
    strOptions.Format(" -a%d -d%d -fb%d", type.GetType() == COMPRESSION_LZMA_HIGH ? 1 : 0, type.GetDictionarySize(),
                      type.GetWordSize());
    return "e " + CWinCommandLine::QuoteArgument(strSource) + " " + CWinCommandLine::QuoteArgument(strDest) +
        strOptions;
}

int CSetupArchiveWriter::LzmaCompressFile(const CString& strSource, const CString& strDest,
                                          const CCompressionType& type)
{
    m_strErrorText.Empty();
    if (const int nCode = PrepareLzma(strDest))
        return nCode;
    // The compressor would wait forever on a source that is no file to read.
    m_lastSource = ReadSourceState(strSource);
    if (!m_lastSource.bRead)
        return SetCompressError(COMPRESS_OPEN_INPUT, strSource);
    CSetupBuilderReceiver receiver(Output());
    DWORD dwExitCode = 0;
    const int nRun = CVLExecute::Run(receiver, m_Environment.strLzmaPath, GetLzmaArguments(strSource, strDest, type),
                                     nullptr, &dwExitCode);
    if (nRun == ERROR_CANCELLED && Output().IsCancelRequested())
        return COMPRESS_CANCELLED;
    if (nRun != 0 || dwExitCode != 0)
        return SetCompressError(COMPRESS_LZMA_FAILED, strSource);
    m_dwLastCrc = m_lastSource.dwCrc;
    return 0;
}

int CSetupArchiveWriter::PrepareLzma(const CString& strDest)
{
    if (m_Environment.strLzmaPath.IsEmpty() || GetFileAttributesA(m_Environment.strLzmaPath) == INVALID_FILE_ATTRIBUTES)
        return SetCompressError(COMPRESS_LZMA_MISSING, m_Environment.strLzmaPath);
    if (!strDest.IsEmpty() && !RemoveFile(strDest))
        return SetCompressError(COMPRESS_LZMA_REMOVE, strDest);
    return 0;
}

// A stored file was read ahead for its CRC-32 (StartStoredReads queues every one); a small one into memory,
// so that the bytes the CRC-32 is taken of are those the setup gets, and the copy into the setup need not
// open it again.
int CSetupArchiveWriter::TakeStoredRead(const CSetupFileData& entry, int nIndex)
{
    const CCompressionBatch::SResult result = WaitForJob(GetBatchJob(nIndex));
    const char* pHeld = std::exchange(m_storedData[static_cast<size_t>(nIndex)], std::string_view()).data();
    if (result.nRunResult == static_cast<int>(ERROR_CANCELLED) && Output().IsCancelRequested())
        return ReportCancel();
    if (!result.before.bRead)
        return 0;  // the copy into the setup says why it cannot be read
    if (pHeld && result.before.nSize != entry.m_Size)
        return Report(WMSG_FILE_CHANGED, entry.m_FullName.GetString(), FormatNumberGrouped64(entry.m_Size).GetString(),
                      FormatNumberGrouped64(result.before.nSize).GetString());
    m_dwLastCrc = result.before.dwCrc;
    if (pHeld)
        m_storedData[static_cast<size_t>(nIndex)] = std::string_view(pHeld, static_cast<size_t>(result.before.nSize));
    return 0;
}

bool CSetupArchiveWriter::CopyFileToTemp(const CString& strSource, const CString& strDest, CString& strError)
{
    (void)RemoveFile(strDest);
    CString strReason;
    if (CopyWholeFile(strSource, strDest, strReason))
        return true;
    strError.Format(GetSetupWriterMessageFormat(WMSG_COPY_FAILED), strReason.GetString(), strSource.GetString(),
                    strDest.GetString());
    return false;
}

// ---- Many files at once ----

// Every compressed file is compressed ahead of the loop, a few at a time, the largest files first so that
// no long one starts last; the loop then takes each file's outcome in install order, so the log and the
// setup are those of a one-at-a-time build. The temporary file of each is removed first, as the loop
// would.
void CSetupArchiveWriter::StartBatch(const CCompressionType& type)
{
    const bool bLzma = IsLzmaType(type.GetType());
    m_nMemoryLeft = kInMemoryBudget;
    m_batchJobs.assign(static_cast<size_t>(m_nArchiveFileCount), -1);
    const int nMachine =
        bLzma ? CCompressionBatch::GetWorkerCount(type.GetDictionarySize()) : CCompressionBatch::GetCoreCount();
    m_pBatch = std::make_unique<CCompressionBatch>(m_Environment.nWorkers > 0 ? m_Environment.nWorkers : nMachine);
    std::vector<std::pair<int, const CSetupFileData*>> compressed;
    int nIndex = 0;
    for (POSITION pos = m_Inputs.pArchiveFiles->GetHeadPosition(); pos; ++nIndex) {
        const auto* pEntry = static_cast<CSetupFileData*>(m_Inputs.pArchiveFiles->GetNext(pos));
        if (pEntry->m_Compress)
            compressed.emplace_back(nIndex, pEntry);
    }
    std::stable_sort(compressed.begin(), compressed.end(),
                     [](const auto& a, const auto& b) { return a.second->m_Size > b.second->m_Size; });
    m_memoryData.clear();
    m_memoryData.resize(static_cast<size_t>(m_nArchiveFileCount));
    m_storedData.assign(static_cast<size_t>(m_nArchiveFileCount), std::string_view());
    StartStoredReads();
    // An LZMA build needs the outside compressor, also when its small files do without it; without it no
    // job starts, and the loop reports it at the first file.
    if (bLzma && PrepareLzma(CString()) != 0)
        return;
    std::vector<int> files;
    std::vector<CCompressionBatch::SJob> jobs;
    for (const auto& [nFile, pEntry] : compressed) {
        const CString strDest = GetNumberedTempPath(nFile);
        // A file of its own for each small output cost more than compressing it.
        const bool bInMemory = pEntry->m_Size <= kInMemoryFileLimit && pEntry->m_Size <= m_nMemoryLeft &&
            (!bLzma || pEntry->m_Size <= kInProgramLzmaLimit);
        if (bInMemory)
            m_nMemoryLeft -= pEntry->m_Size;
        files.push_back(nFile);
        if (!bLzma) {
            jobs.push_back(ImplodeJob(*pEntry, strDest, bInMemory));
            continue;
        }
        if (!bInMemory && !RemoveFile(strDest)) {
            files.pop_back();
            continue;  // the loop reports it when it reaches the file
        }
        const CCompressionType fitted = FitDictionary(type, pEntry->m_Size);
        if (pEntry->m_Size <= kInProgramLzmaLimit)
            jobs.push_back(LzmaJob(*pEntry, strDest, fitted, bInMemory));
        else
            jobs.push_back({m_Environment.strLzmaPath,
                            GetLzmaArguments(pEntry->m_FullName, strDest, fitted),
                            pEntry->m_FullName,
                            {}});
    }
    QueueJobs(files, std::move(jobs));
}

// Small stored files in install order, as many as the budget holds, each with a byte to show growth.
void CSetupArchiveWriter::ReserveStoredBytes()
{
    ULONGLONG nTotal = 0;
    for (const auto* pEntry : ObjectsOf<CSetupFileData>(*m_Inputs.pArchiveFiles)) {
        if (pEntry->m_Compress || pEntry->m_NoCRC || pEntry->m_Size > kInMemoryFileLimit)
            continue;
        if (nTotal + pEntry->m_Size + 1 > m_nMemoryLeft)
            break;
        nTotal += pEntry->m_Size + 1;
    }
    if (m_storedBytes.Reserve(static_cast<size_t>(nTotal)))
        m_nMemoryLeft -= nTotal;
}

// The stored files are read ahead in install order, before any compression starts: each takes a moment,
// and the loop waits for them in that order.
void CSetupArchiveWriter::StartStoredReads()
{
    ReserveStoredBytes();
    std::vector<int> files;
    std::vector<CCompressionBatch::SJob> jobs;
    int nIndex = 0;
    for (POSITION pos = m_Inputs.pArchiveFiles->GetHeadPosition(); pos; ++nIndex) {
        const auto* pEntry = static_cast<CSetupFileData*>(m_Inputs.pArchiveFiles->GetNext(pos));
        if (pEntry->m_Compress || pEntry->m_NoCRC)
            continue;
        // One byte more shows a file that grew.
        const size_t nRoom = static_cast<size_t>(pEntry->m_Size) + 1;
        char* pHeld = pEntry->m_Size <= kInMemoryFileLimit ? m_storedBytes.Take(nRoom) : nullptr;
        m_storedData[static_cast<size_t>(nIndex)] = std::string_view(pHeld, 0);
        files.push_back(nIndex);
        jobs.push_back(StoredReadJob(pEntry->m_FullName, pHeld, nRoom));
    }
    QueueJobs(files, std::move(jobs));
}

// One wake for all: a wake per queued tiny file cost more than the file. Job i is that of file files[i].
void CSetupArchiveWriter::QueueJobs(const std::vector<int>& files, std::vector<CCompressionBatch::SJob> jobs)
{
    const int nFirst = m_pBatch->AddAll(std::move(jobs));
    for (size_t i = 0; i < files.size(); ++i)
        m_batchJobs[static_cast<size_t>(files[i])] = nFirst + static_cast<int>(i);
}

int CSetupArchiveWriter::GetBatchJob(int nIndex) const
{
    return m_pBatch && nIndex >= 0 && nIndex < static_cast<int>(m_batchJobs.size())
        ? m_batchJobs[static_cast<size_t>(nIndex)]
        : -1;
}

// The window stays alive meanwhile, and a cancel there cancels the batch.
CCompressionBatch::SResult CSetupArchiveWriter::WaitForJob(int nJob)
{
    return m_pBatch->Wait(nJob, [this] {
        Output().PumpMessages();
        return Output().IsCancelRequested();
    });
}

CCompressionBatch::SJob CSetupArchiveWriter::StoredReadJob(const CString& strSource, char* pHeld, size_t nRoom)
{
    CCompressionBatch::SJob job;
    job.compress = [strSource, pHeld, nRoom](CCompressionBatch::SResult& result, const SCoderStop&) {
        if (!pHeld) {
            result.before = ReadSourceState(strSource);
            return;
        }
        size_t nRead = 0;
        DWORD dwCrc = 0;
        result.before.bRead = ReadFileWithCrc32(strSource, pHeld, nRoom, nRead, dwCrc);
        result.before.nSize = nRead;
        result.before.dwCrc = dwCrc;
    };
    return job;
}

CCompressionBatch::SJob CSetupArchiveWriter::ImplodeJob(const CSetupFileData& entry, const CString& strDest,
                                                        bool bInMemory)
{
    CCompressionBatch::SJob job;
    job.strSource = entry.m_FullName;
    job.nRecordedSize = entry.m_Size;
    job.compress = [strSource = job.strSource, strDest, bInMemory](CCompressionBatch::SResult& result,
                                                                   const SCoderStop& stop) {
        SImplodeOutcome outcome = ImplodeToFile(strSource, strDest, stop, bInMemory ? &result.data : nullptr);
        TakeCoderOutcome(result, outcome.nCode, outcome.strError, outcome.read);
        result.bInMemory = bInMemory;
    };
    return job;
}

CCompressionBatch::SJob CSetupArchiveWriter::LzmaJob(const CSetupFileData& entry, const CString& strDest,
                                                     const CCompressionType& type, bool bInMemory)
{
    CCompressionBatch::SJob job;
    job.strSource = entry.m_FullName;
    job.nRecordedSize = entry.m_Size;
    job.compress = [strSource = job.strSource, strDest, type, bInMemory](CCompressionBatch::SResult& result,
                                                                         const SCoderStop& stop) {
        CString strPath;
        const CLzmaFileEncoder::SOutcome outcome = bInMemory
            ? CLzmaFileEncoder::EncodeToMemory(strSource, result.data, type, strPath, stop)
            : CLzmaFileEncoder::Encode(strSource, strDest, type, strPath, stop);
        TakeCoderOutcome(result, outcome.nCode,
                         outcome.nCode != 0 ? CompressErrorText(outcome.nCode, strPath) : CString(), outcome.read);
        result.bInMemory = bInMemory;
    };
    return job;
}

int CSetupArchiveWriter::CollectBatchResult(int nIndex, const CSetupFileData& entry, const CCompressionType& type,
                                            SSourceState& now)
{
    const int nJob = GetBatchJob(nIndex);
    if (nJob < 0) {
        const int nCode = CompressFile(entry.m_FullName, entry.m_ArchiveDataPath, type);
        if (nCode == 0)
            now = ReadSourceState(entry.m_FullName);
        return nCode;
    }
    m_strErrorText.Empty();
    CCompressionBatch::SResult result = WaitForJob(nJob);
    // The compressor's lines reach the log as the one-at-a-time receiver hands them on.
    for (const CString& strPiece : result.output) {
        if (Output().IsCancelRequested())
            break;
        Output().OutputLine(strPiece);
    }
    if (result.nRunResult == static_cast<int>(ERROR_CANCELLED) && Output().IsCancelRequested())
        return COMPRESS_CANCELLED;
    // A file compressed in the program gives its own text; one of the outside compressor, its exit.
    if (!result.strError.IsEmpty()) {
        m_strErrorText = result.strError;
        return result.nRunResult;
    }
    if (!result.before.bRead)
        return SetCompressError(COMPRESS_OPEN_INPUT, entry.m_FullName);
    if (result.nRunResult != 0 || result.dwExitCode != 0)
        return SetCompressError(COMPRESS_LZMA_FAILED, entry.m_FullName);
    if (result.bInMemory) {
        m_nLastDataSize = result.data.size();
        m_memoryData[static_cast<size_t>(nIndex)] = std::make_unique<std::string>(std::move(result.data));
    } else if (!ReadFileSize(entry.m_ArchiveDataPath, m_nLastDataSize)) {
        return SetCompressError(COMPRESS_WRITE, entry.m_ArchiveDataPath);
    }
    m_lastSource = result.before;
    m_dwLastCrc = result.before.dwCrc;
    now = result.after;
    return 0;
}

// The data holds the source as the compressor read it; the entry records the size of the file lists'
// check. A file that shrank or was rewritten meanwhile would give a setup that cannot be installed.
int CSetupArchiveWriter::CheckSourceUnchanged(const CSetupFileData& entry, const SSourceState& now)
{
    for (const SSourceState* pState : std::array<const SSourceState*, 2>{&m_lastSource, &now})
        if (!pState->bRead || pState->nSize != entry.m_Size)
            return Report(WMSG_FILE_CHANGED, entry.m_FullName.GetString(),
                          FormatNumberGrouped64(entry.m_Size).GetString(),
                          FormatNumberGrouped64(pState->nSize).GetString());
    if (now.dwCrc != m_lastSource.dwCrc)
        return Report(WMSG_FILE_REWRITTEN, entry.m_FullName.GetString());
    return 0;
}
