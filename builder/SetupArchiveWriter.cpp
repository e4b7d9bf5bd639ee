#include "builder/SetupArchiveWriter.h"

#include "builder/BuildErrors.h"
#include "builder/CompressionBatch.h"
#include "builder/SetupBuildOutput.h"
#include "builder/SetupHeaderRecord.h"
#include "builder/SetupWriterErrors.h"
#include "builder/SetupWriterFiles.h"
#include "common/ImageInfo.h"
#include "common/ImageInfoList.h"
#include "common/NumberFunctions.h"
#include "common/PathHelpers.h"
#include "common/SetupEngineKey.h"
#include "common/VLBlowfish.h"
#include "platform/codec/PkwareCrc32.h"
#include "platform/mfc/File.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"
#include "platform/win32/FileMapping.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/PECheckSum.h"
#include "platform/win32/PEFile.h"
#include "project/BuildConfig.h"
#include "project/DependencyFile.h"
#include "project/ProjectData.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace {

constexpr const char* kHeaderFileName = "VLDATA.ARC";
constexpr const char* kConfigFileName = "VLDATA.DAT";
constexpr const char* kRuntimeFileName = "vl_tmp_rtm.tmp";
constexpr const char* kHeaderTempFileName = "tempfile.tmp";
constexpr const char* kConfigHeaderName = "vlsetup.dat";
constexpr const char* kIconHeaderName = "vlsetup.ico";

template <typename T>
std::array<BYTE, sizeof(T)> LittleEndian(T value)
{
    std::array<BYTE, sizeof(T)> bytes{};
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<BYTE>(static_cast<ULONGLONG>(value) >> (8 * i));
    return bytes;
}

// The name a primer file is stored under: from its last separator on, as a Windows path of the installed
// system ("\pre.dll"); a path without a separator whole.
CString PrimerHeaderName(const CString& strPath)
{
    if (FindLastPathSeparator(strPath) < 0)
        return strPath;
    return "\\" + GetNamePart(strPath);
}

// The setup runtime finds its data where the launcher's last section ends: without that end inside the
// file, no setup built on it can be read.
bool IsLauncherImage(const CString& strPath)
{
    CFileMapping mapping;
    CPEFile pe;
    if (mapping.Open(strPath) != ERROR_SUCCESS || pe.Parse(mapping.GetBytes()) != ERROR_SUCCESS)
        return false;
    const ULONGLONG nEnd = pe.GetSectionDataEnd();
    return nEnd > 0 && nEnd <= mapping.GetFileSize();
}

// Copies blocks of the file into the output until the end of the file; throws the files' errors.
void CopyBlocks(CFile& source, CFile& output, UINT nBlockSize)
{
    std::vector<BYTE> buffer(nBlockSize);
    while (const UINT nRead = source.Read(buffer.data(), nBlockSize))
        output.Write(buffer.data(), nRead);
}

}  // namespace

CSetupArchiveWriter::CSetupArchiveWriter() = default;

CSetupArchiveWriter::~CSetupArchiveWriter() = default;

ISetupBuildOutput& CSetupArchiveWriter::Output() const
{
    return *m_Inputs.pOutput;
}

void CSetupArchiveWriter::SetTempFolder(const CString& strFolder)
{
    m_strTempFolder = TrimTrailingSeparators(strFolder);
    m_strHeaderFile = JoinPath(m_strTempFolder, kHeaderFileName);
    m_strConfigFile = JoinPath(m_strTempFolder, kConfigFileName);
}

int CSetupArchiveWriter::ReportText(ESetupWriterMessage nMessage, const CString& strText)
{
    const int nNumber = GetSetupWriterMessageNumber(nMessage);
    if (IsSetupWriterWarning(nMessage))
        Output().Warning(strText, nNumber);
    else
        Output().Error(strText, nNumber);
    return nNumber;
}

int CSetupArchiveWriter::ReportCancel()
{
    Output().Error(GetBuildMessageFormat(MSG_CANCELLED), GetBuildMessageNumber(MSG_CANCELLED));
    return GetBuildMessageNumber(MSG_CANCELLED);
}

bool CSetupArchiveWriter::TestCancel()
{
    Output().PumpMessages();
    return Output().IsCancelRequested();
}

int CSetupArchiveWriter::TestCancelNow()
{
    return TestCancel() ? ReportCancel() : 0;
}

bool CSetupArchiveWriter::SignsSetups() const
{
    return m_Inputs.pConfig && m_Inputs.pConfig->m_CodeSignSetups;
}

// ---- The header file ----

int CSetupArchiveWriter::CreateArchiveFile()
{
    (void)SetFileAttributesA(m_strHeaderFile, FILE_ATTRIBUTE_NORMAL);
    (void)DeleteFileA(m_strHeaderFile);
    CFile file;
    if (!file.Open(m_strHeaderFile, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary))
        return 1;
    file.Abort();
    return 0;
}

bool CSetupArchiveWriter::OpenHeaderForAppend(CFile& file) const
{
    if (!file.Open(m_strHeaderFile,
                   CFile::modeWrite | CFile::modeNoTruncate | CFile::shareExclusive | CFile::typeBinary))
        return false;
    try {
        file.SeekToEnd();
    } catch (const CException&) {
        return false;
    }
    return true;
}

int CSetupArchiveWriter::AppendFile(const CString& strPath)
{
    CFile source;
    CFile header;
    if (!source.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary) ||
        !OpenHeaderForAppend(header))
        return 1;
    try {
        CopyBlocks(source, header, kCopyBlockSize);
        header.Close();
    } catch (const CException&) {
        return 1;
    }
    return 0;
}

int CSetupArchiveWriter::AppendBytes(const void* pData, UINT nLength, ULONGLONG* pPosition)
{
    if (pPosition)
        *pPosition = 0;
    CFile header;
    if (!OpenHeaderForAppend(header))
        return 1;
    try {
        const ULONGLONG nAt = header.GetPosition();
        header.Write(pData, nLength);
        header.Close();
        if (pPosition)
            *pPosition = nAt;
    } catch (const CException&) {
        return 1;
    }
    return 0;
}

int CSetupArchiveWriter::AppendHeaderField(const void* pData, UINT nLength, ESetupWriterMessage nMessage,
                                           ULONGLONG* pPosition)
{
    return AppendBytes(pData, nLength, pPosition) == 0 ? 0 : Report(nMessage);
}

int CSetupArchiveWriter::CopyFileToArchive(const CString& strPath, CFile* pOutput)
{
    CFile source;
    if (!pOutput || !pOutput->IsOpen() ||
        !source.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return 1;
    std::vector<BYTE> buffer(kCopyBlockSize);
    try {
        while (const UINT nRead = source.Read(buffer.data(), kCopyBlockSize)) {
            try {
                pOutput->Write(buffer.data(), nRead);
            } catch (const CException& e) {
                (void)Report(WMSG_WRITE_DEST, "Dest", e.GetErrorMessage().GetString());
                return 1;
            }
        }
    } catch (const CException&) {
        return 1;
    }
    return 0;
}

int CSetupArchiveWriter::CopyFileRange(const CString& strPath, CFile* pOutput, ULONGLONG nOffset, ULONGLONG nLength,
                                       DWORD* pCrc)
{
    if (!pOutput || !pOutput->IsOpen())
        return WRITER_ERR_NOT_OPEN;
    CFile source;
    CFileException error;
    if (!source.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &error))
        return Report(WMSG_OPEN_DATA, strPath.GetString(), error.GetErrorMessage().GetString());
    try {
        source.Seek(static_cast<LONGLONG>(nOffset), CFile::begin);
    } catch (const CException& e) {
        return Report(WMSG_SEEK_DATA, strPath.GetString(), e.GetErrorMessage().GetString());
    }
    std::vector<BYTE> buffer(kRangeBlockSize);
    while (nLength > 0) {
        const UINT nBlock = static_cast<UINT>(std::min<ULONGLONG>(nLength, kRangeBlockSize));
        UINT nRead = 0;
        try {
            nRead = source.Read(buffer.data(), nBlock);
        } catch (const CException&) {
            nRead = 0;
        }
        if (nRead != nBlock)
            return Report(WMSG_READ_DATA, strPath.GetString());
        if (pCrc)
            *pCrc = CPkwareCrc32::Update(buffer.data(), nRead, *pCrc);
        try {
            pOutput->Write(buffer.data(), nRead);
        } catch (const CException& e) {
            return Report(WMSG_WRITE_ARCHIVE, e.GetErrorMessage().GetString());
        }
        nLength -= nRead;
        if (const int nResult = TestCancelNow())
            return nResult;
    }
    return 0;
}

int CSetupArchiveWriter::AddHeaderFile(const CString& strSource, const CString& strName, CFile* pOutput, int nType)
{
    if (!pOutput || !pOutput->IsOpen())
        return 1;
    CSetupHeaderRecord record;
    if (strName.GetLength() > CSetupHeaderRecord::kMaxNameLength)
        return Report(WMSG_NAME_TOO_LONG, strName.GetLength(), CSetupHeaderRecord::kMaxNameLength, strName.GetString());
    const CString strTemp = JoinPath(m_strTempFolder, kHeaderTempFileName);
    const int nCode =
        CompressHeaderFile(strSource, strTemp, CCompressionType(nType, kHeaderDictionarySize, kHeaderWordSize));
    int nResult = 1;
    if (nCode == COMPRESS_CANCELLED) {
        nResult = ReportCancel();
    } else if (nCode == 0 && record.Set(strName, m_nLastDataSize, m_dwLastCrc)) {
        try {
            pOutput->Write(record.GetBytes().data(), CSetupHeaderRecord::kSize);
            nResult = CopyFileToArchive(strTemp, pOutput);
        } catch (const CException& e) {
            (void)Report(WMSG_HEADER_WRITE, e.GetErrorMessage().GetString());
        }
    }
    (void)DeleteFileA(strTemp);
    return nResult;
}

// ---- The setup header ----

int CSetupArchiveWriter::WriteHeader()
{
    if (!m_Inputs.pOutput)
        return BUILD_ERR_INTERNAL_POINTER;
    m_nSignedSizePos = 0;
    int nResult = WriteLauncher();
    if (nResult == 0) {
        const CString strRuntime = JoinPath(m_strTempFolder, kRuntimeFileName);
        nResult = WriteRuntime(strRuntime);
        (void)DeleteFileA(strRuntime);  // on every path: it never outlives the header
    }
    if (nResult == 0)
        nResult = WriteFileToken();
    if (nResult == 0)
        nResult = WriteHeaderFiles();
    return nResult;
}

int CSetupArchiveWriter::WriteLauncher()
{
    if (!IsExistingFile(m_strLauncher))
        return Report(WMSG_LAUNCHER_MISSING, m_strLauncher.GetString());
    if (!IsLauncherImage(m_strLauncher))
        return Report(WMSG_LAUNCHER_INVALID, m_strLauncher.GetString());
    if (AppendFile(m_strLauncher) != 0)
        return Report(WMSG_LAUNCHER_ADD, m_strLauncher.GetString());
    Output().OutputLine("> Launcher manifest");
    WriteManifest(m_strHeaderFile, m_Inputs.pConfig && m_Inputs.pConfig->m_CollectLaunchUserInfo);
    Output().OutputLine("> Writing version information");
    if (const int nResult = StampResources(m_strHeaderFile))
        return nResult;
    // The whole setup file is signed once it is complete.
    if (SignsSetups())
        Output().OutputLine("> Code signing Launcher");
    if (const int nResult = AppendHeaderField(kDataMarker.data(), kDataMarker.size(), WMSG_MARKER))
        return nResult;
    return TestCancelNow();
}

int CSetupArchiveWriter::WriteRuntime(const CString& strRuntime)
{
    Output().OutputLine("> Setup engine");
    (void)DeleteFileA(strRuntime);
    CSetupEngineKey key;
    CString strError;
    if (!CSetupEngineKey::FromSettings(key, strError))
        return Report(WMSG_ENGINE_KEY, strError.GetString());
    CVLBlowfish cipher;
    if (const int nCode = cipher.DecryptFile(m_strEngine, strRuntime, key.GetKey()))
        return Report(WMSG_ENGINE_DECRYPT, nCode);
    Output().OutputLine("> Setup manifest");
    WriteManifest(strRuntime, false);
    if (!m_Environment.bNoUPX) {
        Output().OutputLine("> Compressing setup");
        if (const int nResult = UpxPackFile(strRuntime))
            return nResult;
    }
    if (SignsSetups()) {
        Output().OutputLine("> Code signing setup runtime");
        if (const int nResult = CodeSignFile(strRuntime))
            return nResult;
    }
    if (const int nResult = ScrambleRuntimeHead(strRuntime, key))
        return nResult;
    if (const int nResult = WriteRuntimeFields(strRuntime))
        return nResult;
    if (AppendFile(strRuntime) != 0)
        return Report(WMSG_ENGINE_ADD, m_strEngine.GetString());
    return TestCancelNow();
}

// The runtime reverses this before it runs the engine.
int CSetupArchiveWriter::ScrambleRuntimeHead(const CString& strRuntime, const CSetupEngineKey& key)
{
    CFile file;
    if (!file.Open(strRuntime, CFile::modeReadWrite | CFile::shareDenyWrite | CFile::typeBinary))
        return Report(WMSG_RUNTIME_OPEN, strRuntime.GetString());
    try {
        std::vector<BYTE> head(static_cast<size_t>(key.GetScrambleLength()));
        const UINT nRead = file.Read(head.data(), static_cast<UINT>(head.size()));
        for (UINT i = 0; i < nRead; ++i)
            head[i] ^= key.GetScrambleByte();
        file.SeekToBegin();
        file.Write(head.data(), nRead);
        file.Close();
    } catch (const CException&) {
        return Report(WMSG_RUNTIME_OPEN, strRuntime.GetString());
    }
    return 0;
}

int CSetupArchiveWriter::WriteRuntimeFields(const CString& strRuntime)
{
    const BYTE nSegmentFlag = m_Inputs.pConfig && m_Inputs.pConfig->m_SegmentSizeMode != SEGMENT_SIZE_NONE ? 1 : 0;
    const BYTE nType = m_Inputs.pConfig ? static_cast<BYTE>(m_Inputs.pConfig->m_CompressionType.GetType()) : 0;
    ULONGLONG nRuntimeSize = 0;
    if (!ReadFileSize(strRuntime, nRuntimeSize))
        return Report(WMSG_ENGINE_SIZE);
    const auto signedSize = LittleEndian<ULONGLONG>(0);
    const auto runtimeSize = LittleEndian<ULONGLONG>(nRuntimeSize);
    int nResult = AppendHeaderField(&nSegmentFlag, 1, WMSG_SEGMENT_FLAG);
    if (nResult == 0)
        nResult = AppendHeaderField(&nType, 1, WMSG_COMPRESSION_FLAG);
    if (nResult == 0)
        nResult = AppendHeaderField(signedSize.data(), signedSize.size(), WMSG_ENGINE_SIZE, &m_nSignedSizePos);
    if (nResult == 0)
        nResult = AppendHeaderField(runtimeSize.data(), runtimeSize.size(), WMSG_ENGINE_SIZE);
    return nResult;
}

int CSetupArchiveWriter::WriteFileToken()
{
    const int nImages = m_Inputs.pImages ? static_cast<int>(m_Inputs.pImages->GetCount()) : 0;
    const int nPrimers = m_Inputs.pPrimerFiles ? static_cast<int>(m_Inputs.pPrimerFiles->GetCount()) : 0;
    const auto token =
        LittleEndian<DWORD>(static_cast<DWORD>(1 + nImages + nPrimers + (m_strSetupIcon.IsEmpty() ? 0 : 1)));
    if (const int nResult = AppendHeaderField(token.data(), token.size(), WMSG_FILE_TOKEN))
        return nResult;
    return TestCancelNow();
}

// One header file added; the message is reported when the add failed without a message of its own.
int CSetupArchiveWriter::AddHeaderFileReported(const CString& strSource, const CString& strName, CFile& header,
                                               ESetupWriterMessage nMessage)
{
    const int nType = m_Inputs.pConfig ? m_Inputs.pConfig->m_CompressionType.GetType() : COMPRESSION_TSY_NORMAL;
    const int nResult = AddHeaderFile(strSource, strName, &header, nType);
    return nResult == 1 ? Report(nMessage, strSource.GetString()) : nResult;
}

int CSetupArchiveWriter::WriteHeaderFiles()
{
    CFile header;
    if (!OpenHeaderForAppend(header))
        return WRITER_ERR_NOT_OPEN;
    Output().OutputLine("> Configuration file");
    int nResult = AddHeaderFileReported(m_strConfigFile, kConfigHeaderName, header, WMSG_HEADER_CONFIG);
    (void)DeleteFileA(m_strConfigFile);
    if (nResult == 0)
        nResult = TestCancelNow();
    if (nResult == 0 && !m_strSetupIcon.IsEmpty()) {
        Output().OutputLine("> Setup icon");
        nResult = AddHeaderFileReported(m_strSetupIcon, kIconHeaderName, header, WMSG_HEADER_ICON);
        if (nResult == 0)
            nResult = TestCancelNow();
    }
    if (nResult == 0)
        nResult = WriteHeaderImages(header);
    if (nResult == 0)
        nResult = WriteHeaderPrimerFiles(header);
    try {
        header.Close();
    } catch (const CException& e) {
        if (nResult == 0)
            nResult = Report(WMSG_HEADER_WRITE, e.GetErrorMessage().GetString());
    }
    return nResult;
}

int CSetupArchiveWriter::WriteHeaderImages(CFile& header)
{
    Output().OutputLine("> Images");
    if (m_Inputs.pImages) {
        for (const auto* pImage : ObjectsOf<CImageInfo>(*m_Inputs.pImages)) {
            const int nResult =
                AddHeaderFileReported(pImage->m_strConvertedPath, pImage->GetFileName(), header, WMSG_HEADER_IMAGE);
            (void)DeleteFileA(pImage->m_strConvertedPath);
            if (nResult != 0)
                return nResult;
        }
    }
    return TestCancelNow();
}

int CSetupArchiveWriter::WriteHeaderPrimerFiles(CFile& header)
{
    if (!m_Inputs.pPrimerFiles)
        return 0;
    for (POSITION pos = m_Inputs.pPrimerFiles->GetHeadPosition(); pos;) {
        const CString& strPath = m_Inputs.pPrimerFiles->GetNext(pos);
        Output().OutputLine("> Primer file: " + strPath);
        if (const int nResult = AddHeaderFileReported(strPath, PrimerHeaderName(strPath), header, WMSG_HEADER_PRIMER))
            return nResult;
        if (const int nResult = TestCancelNow())
            return nResult;
    }
    return 0;
}

// ---- The output files ----

std::vector<CSetupArchiveWriter::SDataFile> CSetupArchiveWriter::CollectDataFiles(int& nResult)
{
    std::vector<SDataFile> files;
    nResult = 0;
    if (m_Inputs.pProjectData) {
        CObList& modules = m_Inputs.pProjectData->m_DependencyModules;
        for (POSITION pos = modules.GetHeadPosition(); pos && nResult == 0;) {
            auto& module = *static_cast<CSetupDependency*>(modules.GetNext(pos));
            for (const auto* pFile : ObjectsOf<CDependencyFile>(module.m_SupportFiles)) {
                files.push_back(
                    {pFile->m_SourcePath, pFile->m_ArchiveDataPath, pFile->m_Size, true, false, false, 0, {}});
            }
            nResult = TestCancelNow();
        }
    }
    if (m_Inputs.pArchiveFiles) {
        int nIndex = 0;
        for (POSITION pos = m_Inputs.pArchiveFiles->GetHeadPosition(); pos; ++nIndex) {
            const auto& entry = *static_cast<CSetupFileData*>(m_Inputs.pArchiveFiles->GetNext(pos));
            const bool bTemporary = entry.m_ArchiveDataPath != entry.m_FullName;
            const std::string_view memory = GetMemoryData(nIndex);
            // A stored file's bytes read only now must still be those its CRC-32 was taken of.
            const bool bCheckCrc = !memory.data() && entry.m_StoreOnly && (bTemporary || !entry.m_NoCRC);
            files.push_back({entry.m_FullName, entry.m_ArchiveDataPath, entry.m_CompSize, false, bTemporary, bCheckCrc,
                             entry.m_CRC, memory});
        }
    }
    return files;
}

int CSetupArchiveWriter::WriteArchive(const CString& strOutputFolder, const CString& strSetupName,
                                      ULONGLONG nSegmentSize)
{
    if (!m_Inputs.pOutput)
        return BUILD_ERR_INTERNAL_POINTER;
    Output().OutputLine("Adding files to archive...");
    int nResult = 0;
    const std::vector<SDataFile> files = CollectDataFiles(nResult);
    if (nResult != 0)
        return nResult;
    m_OutputFiles.SetTarget(strOutputFolder, strSetupName);
    Output().OutputLine("> Adding archive header");
    Output().ReportSegmentCreated(strSetupName);
    CString strReason;
    std::unique_ptr<CFile> pOutput = m_OutputFiles.CreateNext(strReason);
    if (!pOutput || CopyFileToArchive(m_strHeaderFile, pOutput.get()) != 0)
        return Report(WMSG_SETUP_FILE, m_OutputFiles.GetFinalPath(1).GetString(), m_strHeaderFile.GetString());
    ULONGLONG nCurrent = 0;
    try {
        nCurrent = pOutput->GetLength();
    } catch (const CException& e) {
        return Report(WMSG_WRITE_ARCHIVE, e.GetErrorMessage().GetString());
    }
    for (const SDataFile& file : files) {
        if ((nResult = CopyDataFile(file, nSegmentSize, nCurrent, pOutput)) != 0)
            return nResult;
        if ((nResult = TestCancelNow()) != 0)
            return nResult;
    }
    try {
        pOutput->Close();
    } catch (const CException& e) {
        return Report(WMSG_WRITE_ARCHIVE, e.GetErrorMessage().GetString());
    }
    return 0;
}

int CSetupArchiveWriter::CopyDataFile(const SDataFile& file, ULONGLONG nSegmentSize, ULONGLONG& nCurrent,
                                      std::unique_ptr<CFile>& pOutput)
{
    Output().StepProgress();
    Output().OutputLine((file.bDependency ? "> Adding dependency file: " : "> Adding file: ") + file.strSource);
    ULONGLONG nSize = file.nSize;
    int nResult = 0;
    // The configuration file records the size; other bytes would shift every file after this one.
    if (!file.memory.data() && ReadFileSize(file.strData, nSize) && nSize != file.nSize) {
        nResult = Report(WMSG_FILE_CHANGED, file.strData.GetString(), FormatNumberGrouped64(file.nSize).GetString(),
                         FormatNumberGrouped64(nSize).GetString());
    } else {
        DWORD dwCrc = 0xFFFFFFFFu;
        DWORD* pCrc = file.bCheckCrc ? &dwCrc : nullptr;
        if (nSegmentSize == 0 || nCurrent + nSize <= nSegmentSize) {
            nResult = CopyDataRange(file, pOutput.get(), 0, nSize, pCrc);
            nCurrent += nSize;
        } else {
            nResult = CopyAcrossSegments(file, nSize, nSegmentSize, nCurrent, pOutput, pCrc);
        }
        if (nResult == 0 && pCrc && ~dwCrc != file.dwCrc)
            nResult = Report(WMSG_FILE_REWRITTEN, file.strData.GetString());
    }
    if (nResult != 0 && file.bTemporary)
        (void)DeleteFileA(file.strData);
    return nResult;
}

int CSetupArchiveWriter::CopyAcrossSegments(const SDataFile& file, ULONGLONG nSize, ULONGLONG nSegmentSize,
                                            ULONGLONG& nCurrent, std::unique_ptr<CFile>& pOutput, DWORD* pCrc)
{
    const ULONGLONG nFirst = nCurrent < nSegmentSize ? nSegmentSize - nCurrent : 0;
    int nResult = CopyDataRange(file, pOutput.get(), 0, nFirst, pCrc);
    for (ULONGLONG nOffset = nFirst; nResult == 0 && nOffset < nSize;) {
        if ((nResult = OpenNextSegment(pOutput)) != 0)
            break;
        const ULONGLONG nPart = std::min(nSegmentSize, nSize - nOffset);
        nResult = CopyDataRange(file, pOutput.get(), nOffset, nPart, pCrc);
        nOffset += nPart;
        nCurrent = nPart;
        if (nResult == 0)
            nResult = TestCancelNow();
    }
    return nResult;
}

int CSetupArchiveWriter::CopyDataRange(const SDataFile& file, CFile* pOutput, ULONGLONG nOffset, ULONGLONG nLength,
                                       DWORD* pCrc)
{
    if (!file.memory.data())
        return CopyFileRange(file.strData, pOutput, nOffset, nLength, pCrc);
    if (!pOutput || !pOutput->IsOpen())
        return WRITER_ERR_NOT_OPEN;
    const BYTE* p = reinterpret_cast<const BYTE*>(file.memory.data()) + nOffset;
    if (pCrc)
        *pCrc = CPkwareCrc32::Update(p, nLength, *pCrc);
    try {
        pOutput->Write(p, static_cast<UINT>(nLength));
    } catch (const CException& e) {
        return Report(WMSG_WRITE_ARCHIVE, e.GetErrorMessage().GetString());
    }
    return 0;
}

int CSetupArchiveWriter::OpenNextSegment(std::unique_ptr<CFile>& pOutput)
{
    Output().ReportSegmentCreated(m_OutputFiles.GetFileName(m_OutputFiles.GetCount() + 1));
    try {
        pOutput->Close();
    } catch (const CException& e) {
        return Report(WMSG_WRITE_ARCHIVE, e.GetErrorMessage().GetString());
    }
    CString strReason;
    pOutput = m_OutputFiles.CreateNext(strReason);
    return pOutput ? 0 : BUILD_ERR_ARCHIVE_OPEN;
}

int CSetupArchiveWriter::SignSetupFile()
{
    const CString strSetup = m_OutputFiles.GetTempPath(1);
    if (strSetup.IsEmpty())
        return SignsSetups() ? BUILD_ERR_ARCHIVE_OPEN : 0;
    if (SignsSetups())
        if (const int nResult = WriteSignedSize(strSetup); nResult != 0)
            return nResult;
    if (const int nResult = WriteSetupCheckSum(strSetup); nResult != 0)
        return nResult;
    if (!SignsSetups())
        return 0;
    Output().OutputLine("Code signing setup...");
    return CodeSignFile(strSetup);
}

int CSetupArchiveWriter::ChangeSetupFile(const CString& strSetup, ESetupWriterMessage nMessage,
                                         const std::function<int(CFile&)>& change)
{
    CFile file;
    CFileException error;
    if (!file.Open(strSetup, CFile::modeReadWrite | CFile::shareExclusive | CFile::typeBinary, &error))
        return Report(nMessage, m_OutputFiles.GetFinalPath(1).GetString(), error.GetErrorMessage().GetString());
    try {
        const int nResult = change(file);
        file.Close();
        return nResult;
    } catch (const CException& e) {
        return Report(nMessage, m_OutputFiles.GetFinalPath(1).GetString(), e.GetErrorMessage().GetString());
    }
}

int CSetupArchiveWriter::WriteSignedSize(const CString& strSetup)
{
    return ChangeSetupFile(strSetup, WMSG_SIGNED_SIZE, [this](CFile& file) {
        const auto size = LittleEndian<ULONGLONG>(file.GetLength());
        file.Seek(static_cast<LONGLONG>(m_nSignedSizePos), CFile::begin);
        file.Write(size.data(), static_cast<UINT>(size.size()));
        return 0;
    });
}

// The launcher's header checksum covers the whole file it heads: the data behind the launcher counts too.
int CSetupArchiveWriter::WriteSetupCheckSum(const CString& strSetup)
{
    return ChangeSetupFile(strSetup, WMSG_CHECKSUM, [this](CFile& file) {
        std::vector<BYTE> block(kRangeBlockSize);
        const UINT nHead = file.Read(block.data(), static_cast<UINT>(block.size()));
        CPEFile pe;
        if (pe.Parse(std::span<const BYTE>(block.data(), nHead)) != ERROR_SUCCESS)
            return 0;  // no PE image: it has no checksum field to fill
        const ULONGLONG nField = pe.GetOptionalHeaderOffset() + CPEFile::kOptCheckSum;
        CPECheckSum sum(nField);
        sum.Add(std::span<const BYTE>(block.data(), nHead));
        for (UINT nRead = nHead; nRead == block.size();) {
            if (const int nResult = TestCancelNow(); nResult != 0)
                return nResult;
            nRead = file.Read(block.data(), static_cast<UINT>(block.size()));
            sum.Add(std::span<const BYTE>(block.data(), nRead));
        }
        const auto checkSum = LittleEndian<DWORD>(sum.Finish());
        file.Seek(static_cast<LONGLONG>(nField), CFile::begin);
        file.Write(checkSum.data(), static_cast<UINT>(checkSum.size()));
        return 0;
    });
}

int CSetupArchiveWriter::CommitOutput()
{
    CString strPath;
    CString strReason;
    if (!m_OutputFiles.Commit(Output(), strPath, strReason))
        return Report(WMSG_COMMIT, strPath.GetString(), strReason.GetString());
    return 0;
}

void CSetupArchiveWriter::DeleteTempFiles()
{
    m_pBatch.reset();
    const int nFiles = m_Inputs.pArchiveFiles ? static_cast<int>(m_Inputs.pArchiveFiles->GetCount()) : 0;
    DeleteNumberedTempFiles(std::max(nFiles, m_nArchiveFileCount));
    if (m_Inputs.pImages)
        for (auto* pImage : ObjectsOf<CImageInfo>(*m_Inputs.pImages))
            (void)DeleteFileA(pImage->m_strConvertedPath);
    if (!m_strConfigFile.IsEmpty())
        (void)DeleteFileA(m_strConfigFile);
    m_OutputFiles.Discard();
}
