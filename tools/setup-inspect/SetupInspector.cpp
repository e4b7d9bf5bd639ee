#include "tools/setup-inspect/SetupInspector.h"

#include "common/PathHelpers.h"
#include "common/SetupEngineKey.h"
#include "common/TextFunctions.h"
#include "platform/mfc/NativePath.h"
#include "tools/setup-inspect/SetupLayout.h"

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <ostream>

namespace {

namespace fs = std::filesystem;
namespace layout = setuplayout;

constexpr size_t kLauncherHeadSize = 1 << 20;  // the launcher's headers lie well inside this
constexpr size_t kRuntimeHeadSize = 1 << 16;

ULONGLONG ReadLE(const BYTE* p, int nBytes)
{
    ULONGLONG n = 0;
    for (int i = nBytes - 1; i >= 0; --i)
        n = (n << 8) | p[i];
    return n;
}

CString FormatUtc(LONGLONG nTime)
{
    std::time_t t = static_cast<std::time_t>(nTime);
    std::tm tm{};
    char sz[64] = "";
    if (gmtime_r(&t, &tm))
        std::strftime(sz, sizeof sz, "%Y-%m-%d %H:%M:%S UTC", &tm);
    CString str;
    str.Format("%" PRId64 " (%s)", nTime, sz);
    return str;
}

// One line per event that carries a script.
void ReportEventScripts(std::ostream& report, const char* pszKind,
                        const std::vector<SSetupConfig::SEventScript>& events)
{
    for (const SSetupConfig::SEventScript& event : events)
        if (!event.strScript.IsEmpty())
            report << "  " << pszKind << " event \"" << event.strName.GetString()
                   << "\": " << EscapeControlChars(event.strScript).GetString() << "\n";
}

const char* CompressionName(int nType)
{
    return nType >= 0 && nType < layout::kCompressionTypeCount ? layout::kCompressionNames[nType] : "unknown";
}

}  // namespace

bool CSetupInspector::Inspect(const char* pszSetupPath, std::ostream& report)
{
    static constexpr std::array kSteps = {
        &CSetupInspector::OpenSetup,      &CSetupInspector::ReadLauncher,     &CSetupInspector::ReadFields,
        &CSetupInspector::CheckSignature, &CSetupInspector::CheckRuntime,     &CSetupInspector::ReadHeaderFiles,
        &CSetupInspector::ParseConfig,    &CSetupInspector::CheckHeaderNames, &CSetupInspector::OpenSegments,
        &CSetupInspector::CheckData,
    };
    Reset();
    m_strPath = pszSetupPath;
    m_pReport = &report;
    for (auto pfnStep : kSteps) {
        if (!(this->*pfnStep)()) {
            report << "Fault: " << m_strFault.GetString() << "\n";
            return false;
        }
    }
    report << "Result: sound\n";
    return true;
}

void CSetupInspector::Reset()
{
    m_strFault.Empty();
    m_setup = CInputFile();
    m_head.clear();
    m_launcher = CPEFile();
    m_nLauncherEnd = m_nSignedSize = m_nDataEnd = m_nRuntimeSize = m_nHeaderEnd = m_nDataSize = 0;
    m_nSegmentFlag = m_nCompression = 0;
    m_headerNames.clear();
    m_configBytes.clear();
    m_config = SSetupConfig();
    m_data.clear();
    m_segments.clear();
}

bool CSetupInspector::Fault(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    m_strFault.FormatV(pszFormat, args);
    va_end(args);
    return false;
}

bool CSetupInspector::OpenSetup()
{
    CString strError;
    if (!m_setup.Open(m_strPath, strError))
        return Fault("%s", strError.GetString());
    *m_pReport << "Setup: " << FromNativePath(m_strPath.Str()).GetString() << " (" << m_setup.GetSize() << " bytes)\n";
    return true;
}

// The setup data begins where the launcher's last section ends in the file.
bool CSetupInspector::ReadLauncher()
{
    m_head.resize(static_cast<size_t>(std::min<ULONGLONG>(m_setup.GetSize(), kLauncherHeadSize)));
    if (!m_setup.ReadAt(0, m_head.data(), m_head.size()))
        return Fault("the start of the setup file cannot be read");
    if (m_launcher.Parse(m_head) != ERROR_SUCCESS || m_launcher.GetSectionCount() == 0)
        return Fault("the setup does not start with a launcher image (no PE headers with sections)");
    for (const CPESection& section : m_launcher.GetSections())
        if (section.nSizeOfRawData > 0)
            m_nLauncherEnd =
                std::max<ULONGLONG>(m_nLauncherEnd, ULONGLONG{section.nPointerToRawData} + section.nSizeOfRawData);
    if (m_nLauncherEnd == 0 || m_nLauncherEnd > m_setup.GetSize())
        return Fault("the launcher's last section ends at offset %" PRIu64 ", outside the file", m_nLauncherEnd);
    *m_pReport << "Launcher: " << (m_launcher.Is64Bit() ? "64" : "32") << "-bit PE image, "
               << m_launcher.GetSectionCount() << " sections, ends at offset " << m_nLauncherEnd << "\n";
    return true;
}

bool CSetupInspector::ReadFields()
{
    BYTE fields[layout::kFieldsSize];
    if (!m_setup.ReadAt(m_nLauncherEnd, fields, sizeof fields))
        return Fault("the file ends inside the setup data fields after the launcher (offset %" PRIu64 ")",
                     m_nLauncherEnd);
    if (!std::equal(layout::kMarker.begin(), layout::kMarker.end(), fields)) {
        auto it = std::search(m_head.begin(), m_head.end(), layout::kMarker.begin(), layout::kMarker.end());
        if (it != m_head.end())
            return Fault("no setup data marker at offset %" PRIu64 ", the end of the launcher's last section; it is at "
                         "offset %td instead",
                         m_nLauncherEnd, it - m_head.begin());
        return Fault("no setup data marker at offset %" PRIu64 ", the end of the launcher's last section",
                     m_nLauncherEnd);
    }
    m_nSegmentFlag = fields[layout::kFlagOffset];
    m_nCompression = fields[layout::kCompressionOffset];
    m_nSignedSize = ReadLE(fields + layout::kSignedSizeOffset, 8);
    m_nRuntimeSize = ReadLE(fields + layout::kRuntimeSizeOffset, 8);
    *m_pReport << "Setup data marker: offset " << m_nLauncherEnd << "\n"
               << "Multi-segment flag: " << m_nSegmentFlag << "\n"
               << "Compression type: " << m_nCompression << " " << CompressionName(m_nCompression) << "\n";
    if (m_nSegmentFlag > 1)
        return Fault("the multi-segment flag is %d; only 0 and 1 are known", m_nSegmentFlag);
    if (m_nCompression >= layout::kCompressionTypeCount)
        return Fault("the compression type is %d; only 0 to 2 are known", m_nCompression);
    return true;
}

// A signed setup records its size before signing; the code-signing tool's certificate table follows it.
bool CSetupInspector::CheckSignature()
{
    CPEDataDirectory certificates = m_launcher.GetDataDirectory(CPEFile::DIR_SECURITY);
    const ULONGLONG nFileSize = m_setup.GetSize();
    if (m_nSignedSize == 0) {
        if (certificates.nSize != 0)
            return Fault("the setup carries a certificate table (%u bytes at offset %u) but its signed-size field "
                         "is 0",
                         certificates.nSize, certificates.nVirtualAddress);
        m_nDataEnd = nFileSize;
        *m_pReport << "Signed size: 0 (not signed)\n";
        return true;
    }
    *m_pReport << "Signed size: " << m_nSignedSize << "\n";
    if (m_nSignedSize < m_nLauncherEnd + layout::kFieldsSize)
        return Fault("the signed-size field says %" PRIu64 " bytes, less than the launcher and the setup data fields",
                     m_nSignedSize);
    if (m_nSignedSize > nFileSize)
        return Fault("the signed-size field says %" PRIu64 " bytes, more than the file's %" PRIu64, m_nSignedSize,
                     nFileSize);
    if (certificates.nSize == 0)
        return Fault("the signed-size field says %" PRIu64 " bytes but the setup carries no certificate table",
                     m_nSignedSize);
    const ULONGLONG nTable = certificates.nVirtualAddress;
    if (nTable < m_nSignedSize || nTable - m_nSignedSize >= layout::kCertificateAlignment ||
        nTable + certificates.nSize != nFileSize)
        return Fault("the certificate table (%u bytes at offset %" PRIu64 ") does not follow the signed size %" PRIu64
                     " to the "
                     "end of the file (%" PRIu64 " bytes)",
                     certificates.nSize, nTable, m_nSignedSize, nFileSize);
    *m_pReport << "Certificate table: " << certificates.nSize << " bytes at offset " << nTable << "\n";
    m_nDataEnd = m_nSignedSize;
    return true;
}

// The runtime's head is scrambled with the engine settings; undone, it must be a PE image.
bool CSetupInspector::CheckRuntime()
{
    const ULONGLONG nStart = m_nLauncherEnd + layout::kFieldsSize;
    if (m_nRuntimeSize > m_nDataEnd - nStart || m_nDataEnd - nStart - m_nRuntimeSize < layout::kTokenSize)
        return Fault("the setup runtime (%" PRIu64 " bytes at offset %" PRIu64
                     ") leaves no room for the header in the setup file's "
                     "%" PRIu64 " bytes",
                     m_nRuntimeSize, nStart, m_nDataEnd);
    CSetupEngineKey key;
    CString strError;
    if (!CSetupEngineKey::FromSettings(key, strError))
        return Fault("%s", strError.GetString());
    const auto nScrambled = static_cast<size_t>(std::min<ULONGLONG>(key.GetScrambleLength(), m_nRuntimeSize));
    std::vector<BYTE> head(
        static_cast<size_t>(std::min<ULONGLONG>(std::max<size_t>(nScrambled, kRuntimeHeadSize), m_nRuntimeSize)));
    if (!m_setup.ReadAt(nStart, head.data(), head.size()))
        return Fault("the setup runtime cannot be read");
    CPEFile plain;
    bool bWasPlain = plain.Parse(head) == ERROR_SUCCESS;
    for (size_t i = 0; i < nScrambled; ++i)
        head[i] ^= key.GetScrambleByte();
    CPEFile runtime;
    if (runtime.Parse(head) != ERROR_SUCCESS)
        return Fault("the setup runtime (%" PRIu64 " bytes at offset %" PRIu64
                     ") is no PE image once its head scramble is undone "
                     "(%zu bytes with %02X)%s",
                     m_nRuntimeSize, nStart, nScrambled, key.GetScrambleByte(),
                     bWasPlain ? "; its head is not scrambled" : "");
    *m_pReport << "Setup runtime: " << m_nRuntimeSize << " bytes at offset " << nStart << ", head scrambled ("
               << nScrambled << " bytes), " << (runtime.Is64Bit() ? "64" : "32") << "-bit PE image, "
               << runtime.GetSectionCount() << " sections\n";
    return true;
}

CDataDecoder::EMethod CSetupInspector::HeaderMethod() const
{
    return m_nCompression == layout::COMPRESSION_IMPLODE ? CDataDecoder::METHOD_IMPLODE : CDataDecoder::METHOD_LZMA;
}

bool CSetupInspector::ReadHeaderFiles()
{
    ULONGLONG nAt = m_nLauncherEnd + layout::kFieldsSize + m_nRuntimeSize;
    BYTE token[layout::kTokenSize];
    if (!m_setup.ReadAt(nAt, token, sizeof token))
        return Fault("the count of header files cannot be read");
    const ULONGLONG nCount = ReadLE(token, 4);
    nAt += layout::kTokenSize;
    *m_pReport << "Header files: " << nCount << "\n";
    if (nCount == 0)
        return Fault("the setup has no header files; vlsetup.dat is always one");
    if (nCount > (m_nDataEnd - nAt) / layout::kRecordSize)
        return Fault("the count says %" PRIu64 " header files, but the setup file has room for %" PRIu64
                     " records after it",
                     nCount, (m_nDataEnd - nAt) / layout::kRecordSize);
    for (int i = 0; i < static_cast<int>(nCount); ++i)
        if (!ReadHeaderFile(i, nAt))
            return false;
    m_nHeaderEnd = nAt;
    *m_pReport << "Setup header: ends at offset " << m_nHeaderEnd << "\n";
    return true;
}

// A record: the name NUL-terminated and zero-padded, the data size, the CRC, a zero field.
bool CSetupInspector::CheckRecord(int nIndex, const BYTE* pRecord, SRecord& record)
{
    const BYTE* pNameEnd = pRecord + layout::kRecordNameSize;
    const BYTE* pEnd = std::find(pRecord, pNameEnd, 0);
    if (pEnd == pNameEnd)
        return Fault("the name of header file %d is not terminated within %zu bytes", nIndex + 1,
                     layout::kRecordNameSize);
    record.strName = reinterpret_cast<const char*>(pRecord);
    const char* pszName = record.strName.GetString();
    if (record.strName.IsEmpty())
        return Fault("header file %d has no name", nIndex + 1);
    if (std::any_of(pEnd, pNameEnd, [](BYTE b) { return b != 0; }))
        return Fault("the name field of header file %d (%s) is not zero-padded", nIndex + 1, pszName);
    if (ReadLE(pRecord + layout::kRecordReservedOffset, 4) != 0)
        return Fault("the last field of header file record %d (%s) is not 0", nIndex + 1, pszName);
    if (nIndex == 0 && record.strName != layout::kConfigFileName)
        return Fault("the first header file is %s; it must be %s", pszName, layout::kConfigFileName);
    record.nSize = ReadLE(pRecord + layout::kRecordDataSizeOffset, 8);
    record.dwCrc = static_cast<DWORD>(ReadLE(pRecord + layout::kRecordCrcOffset, 4));
    return true;
}

bool CSetupInspector::ReadHeaderFile(int nIndex, ULONGLONG& nAt)
{
    BYTE bytes[layout::kRecordSize];
    SRecord record;
    if (m_nDataEnd - nAt < layout::kRecordSize || !m_setup.ReadAt(nAt, bytes, sizeof bytes))
        return Fault("header file record %d at offset %" PRIu64 " runs past the end of the setup data (%" PRIu64 ")",
                     nIndex + 1, nAt, m_nDataEnd);
    if (!CheckRecord(nIndex, bytes, record))
        return false;
    const char* pszName = record.strName.GetString();
    const ULONGLONG nData = nAt + layout::kRecordSize;
    if (record.nSize > m_nDataEnd - nData)
        return Fault("the data of header file %d (%s, %" PRIu64 " bytes at offset %" PRIu64
                     ") runs past the end of the setup file",
                     nIndex + 1, pszName, record.nSize, nData);
    SDecoded decoded;
    CString strError;
    auto read = [&](ULONGLONG nOffset, BYTE* p, size_t n) { return m_setup.ReadAt(nData + nOffset, p, n); };
    std::vector<BYTE>* pKeep = nIndex == 0 ? &m_configBytes : nullptr;
    if (!CDataDecoder::Decode(read, record.nSize, HeaderMethod(), decoded, strError, pKeep))
        return Fault("header file %d (%s): %s", nIndex + 1, pszName, strError.GetString());
    if (decoded.dwCrc != record.dwCrc)
        return Fault("header file %d (%s): the CRC of its %" PRIu64 " decompressed bytes is %08X; the record says %08X",
                     nIndex + 1, pszName, decoded.nSize, decoded.dwCrc, record.dwCrc);
    CString strLine;
    strLine.Format("  %d %s: %" PRIu64 " bytes at offset %" PRIu64 ", %" PRIu64 " decompressed, CRC %08X", nIndex + 1,
                   pszName, record.nSize, nData, decoded.nSize, record.dwCrc);
    *m_pReport << strLine.GetString() << "\n";
    m_headerNames.push_back(record.strName);
    nAt = nData + record.nSize;
    return true;
}

bool CSetupInspector::ParseConfig()
{
    CString strError;
    if (!CSetupConfigParser::Parse(m_configBytes, m_config, strError))
        return Fault("%s", strError.GetString());
    *m_pReport << "Configuration: " << layout::kConfigFileName << ", " << m_configBytes.size() << " bytes\n";
    for (int i = 0; i < CONFIG_ITEM_COUNT; ++i)
        if (const auto& nCount = m_config.itemCounts[static_cast<size_t>(i)])
            *m_pReport << "  " << CSetupConfigParser::GetItemName(i) << ": " << *nCount << "\n";
    *m_pReport << "  build time: " << FormatUtc(m_config.nBuildTime).GetString() << "\n";
    ReportEventScripts(*m_pReport, "project", m_config.projectEvents);
    ReportEventScripts(*m_pReport, "uninstall", m_config.uninstallEvents);
    ReportScreens();
    if (m_bListContents) {
        *m_pReport << "Contents:\n";
        for (const CString& strLine : m_config.contents)
            *m_pReport << "  " << strLine.GetString() << "\n";
    }
    return true;
}

void CSetupInspector::ReportScreens()
{
    for (const SScreenSummary& screen : m_config.screens) {
        CString strLine;
        strLine.Format("  screen \"%s\" (kind %d, %s): %zu controls", screen.strName.GetString(), screen.nKind,
                       CSetupConfigParser::GetItemName(screen.nItem), screen.nControls);
        *m_pReport << strLine.GetString() << "\n";
        for (const SPlacedControl& placed : screen.placed) {
            strLine.Format("    placed control %d (type %d) at %d,%d size %dx%d", placed.nID, placed.nType,
                           static_cast<int>(placed.rect.left), static_cast<int>(placed.rect.top), placed.rect.Width(),
                           placed.rect.Height());
            if (!placed.strVariable.IsEmpty())
                strLine += ", variable " + placed.strVariable;
            *m_pReport << strLine.GetString() << "\n";
        }
        ReportItems(screen);
    }
}

void CSetupInspector::ReportItems(const SScreenSummary& screen)
{
    if (screen.items.empty())
        return;
    *m_pReport << "    items:";
    for (int nNumber : screen.items)
        *m_pReport << " " << nNumber;
    *m_pReport << "\n";
    for (const auto& [strLanguage, texts] : screen.itemTexts) {
        *m_pReport << "    item texts (" << strLanguage.GetString() << "):";
        for (const CString& strText : texts)
            *m_pReport << " \"" << strText.GetString() << "\"";
        *m_pReport << "\n";
    }
}

// After "vlsetup.dat" and the optional icon come the images, then the primer files, as the configuration
// lists them. A primer file's record is named from its path's last separator on, so the names compare
// without folders.
bool CSetupInspector::CheckHeaderNames()
{
    size_t nAt = 1;
    if (nAt < m_headerNames.size() && m_headerNames[nAt] == layout::kIconFileName)
        ++nAt;
    auto match = [&](const std::vector<CString>& names, const char* pszWhat, bool bNamePart) {
        for (size_t i = 0; i < names.size(); ++i, ++nAt) {
            if (nAt >= m_headerNames.size())
                return Fault("vlsetup.dat lists %s %s, which the header does not hold", pszWhat, names[i].GetString());
            CString strName = bNamePart ? GetNamePart(m_headerNames[nAt]) : m_headerNames[nAt];
            if (strName != names[i])
                return Fault("header file %zu is %s; vlsetup.dat lists %s %s there", nAt + 1,
                             m_headerNames[nAt].GetString(), pszWhat, names[i].GetString());
        }
        return true;
    };
    if (!match(m_config.imageNames, "the image", false) || !match(m_config.primerNames, "the primer file", true))
        return false;
    if (nAt != m_headerNames.size())
        return Fault("header file %zu (%s) is neither the icon nor an image nor a primer file of vlsetup.dat", nAt + 1,
                     m_headerNames[nAt].GetString());
    return true;
}

CString CSetupInspector::SegmentPath(int nNumber) const
{
    fs::path setup(m_strPath.GetString());
    std::string strName = setup.filename().string();
    size_t nDot = strName.rfind('.');
    CString strPath;
    strPath.Format("%s.%d", (setup.parent_path() / strName.substr(0, nDot)).string().c_str(), nNumber);
    return strPath;
}

bool CSetupInspector::OpenSegments()
{
    std::error_code ec;
    if (m_nSegmentFlag == 0) {
        if (fs::exists(SegmentPath(2).GetString(), ec))
            *m_pReport << "Note: " << FromNativePath(SegmentPath(2).Str()).GetString()
                       << " is not part of this single-file setup\n";
    } else {
        for (int n = 2; fs::exists(SegmentPath(n).GetString(), ec); ++n) {
            CString strError;
            if (!m_segments.emplace_back().Open(SegmentPath(n), strError))
                return Fault("%s", strError.GetString());
        }
    }
    m_data.push_back({&m_setup, m_nHeaderEnd, m_nDataEnd - m_nHeaderEnd});
    for (const CInputFile& segment : m_segments)
        m_data.push_back({&segment, 0, segment.GetSize()});
    if (!CheckSegmentSizes())
        return false;
    m_nDataSize = std::accumulate(m_data.begin(), m_data.end(), ULONGLONG{0},
                                  [](ULONGLONG n, const SPart& part) { return n + part.nLength; });
    *m_pReport << "Segment files: " << m_segments.size();
    if (!m_segments.empty())
        *m_pReport << " (" << m_segments.front().GetPath().GetString() << " to "
                   << m_segments.back().GetPath().GetString() << ")";
    *m_pReport << "\nProject data: " << m_nDataSize << " bytes\n";
    return true;
}

// Every file of a segmented set but the last holds exactly the segment size, the setup file included;
// the last holds the rest, and no segment is empty.
bool CSetupInspector::CheckSegmentSizes()
{
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const CInputFile& segment = m_segments[i];
        const bool bLast = i + 1 == m_segments.size();
        if (segment.GetSize() == 0)
            return Fault("segment file %s is empty", segment.GetPath().GetString());
        if (bLast ? segment.GetSize() > m_nDataEnd : segment.GetSize() != m_nDataEnd)
            return Fault("segment file %s holds %" PRIu64 " bytes and the setup file %" PRIu64
                         ": every file of the set but the last holds the segment size, the last at most that",
                         segment.GetPath().GetString(), segment.GetSize(), m_nDataEnd);
    }
    return true;
}

bool CSetupInspector::ReadData(ULONGLONG nOffset, BYTE* pBuffer, size_t nSize) const
{
    for (const SPart& part : m_data) {
        if (nSize == 0)
            break;
        if (nOffset >= part.nLength) {
            nOffset -= part.nLength;
            continue;
        }
        auto n = static_cast<size_t>(std::min<ULONGLONG>(nSize, part.nLength - nOffset));
        if (!part.pFile->ReadAt(part.nStart + nOffset, pBuffer, n))
            return false;
        pBuffer += n;
        nSize -= n;
        nOffset = 0;
    }
    return nSize == 0;
}

bool CSetupInspector::CheckData()
{
    const ULONGLONG nDependencies =
        std::accumulate(m_config.dependencyFileSizes.begin(), m_config.dependencyFileSizes.end(), ULONGLONG{0});
    const ULONGLONG nArchive = std::accumulate(m_config.archiveFiles.begin(), m_config.archiveFiles.end(), ULONGLONG{0},
                                               [](ULONGLONG n, const SArchiveFileData& f) { return n + f.nCompSize; });
    if (nDependencies + nArchive != m_nDataSize)
        return Fault("the project data holds %" PRIu64 " bytes; vlsetup.dat accounts for %" PRIu64
                     " (dependency files %" PRIu64 ", archive files %" PRIu64 ")",
                     m_nDataSize, nDependencies + nArchive, nDependencies, nArchive);
    *m_pReport << "Data sizes: " << m_config.dependencyFileSizes.size() << " dependency files " << nDependencies
               << " bytes, " << m_config.archiveFiles.size() << " archive files " << nArchive << " bytes: match\n";
    return CheckArchiveFiles(nDependencies);
}

// The archive files follow the dependency files; each decodes to its recorded size and CRC.
bool CSetupInspector::CheckArchiveFiles(ULONGLONG nAt)
{
    int nIndex = 0;
    for (const SArchiveFileData& file : m_config.archiveFiles) {
        ++nIndex;
        auto read = [&](ULONGLONG nOffset, BYTE* p, size_t n) { return ReadData(nAt + nOffset, p, n); };
        auto method = file.bStoreOnly ? CDataDecoder::METHOD_STORED : HeaderMethod();
        SDecoded decoded;
        CString strError;
        if (!CDataDecoder::Decode(read, file.nCompSize, method, decoded, strError))
            return Fault("archive file %d (%s): %s", nIndex, file.strName.GetString(), strError.GetString());
        if (decoded.nSize != file.nSize)
            return Fault("archive file %d (%s) decodes to %" PRIu64 " bytes; vlsetup.dat records %" PRIu64, nIndex,
                         file.strName.GetString(), decoded.nSize, file.nSize);
        if (file.bCrcRecorded && decoded.dwCrc != file.dwCrc)
            return Fault("archive file %d (%s): the CRC of its data is %08X; vlsetup.dat records %08X", nIndex,
                         file.strName.GetString(), decoded.dwCrc, file.dwCrc);
        nAt += file.nCompSize;
    }
    *m_pReport << "Archive files: " << nIndex << " decode to their recorded sizes and CRCs\n";
    return true;
}
