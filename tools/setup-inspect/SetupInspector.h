#pragma once
// The independent reader of a built setup: it follows the layout from the launcher's last section to the
// last byte of the last segment file, checks every field, header file and size it can, and writes a
// report. The first fault ends the reading: what follows a fault cannot be trusted.

#include "platform/mfc/String.h"
#include "platform/win32/PEFile.h"
#include "tools/setup-inspect/DataDecoder.h"
#include "tools/setup-inspect/InputFile.h"
#include "tools/setup-inspect/SetupConfigParser.h"

#include <iosfwd>
#include <vector>

class CSetupInspector {
public:
    /// Reads the setup and its segment files and writes the report; true when the setup is sound, false
    /// after a "Fault:" line with the first fault.
    [[nodiscard]] bool Inspect(const char* pszSetupPath, std::ostream& report);

    /// After the configuration's counts the report lists its contents (files, variables, packages, ...).
    void SetListContents(bool bList) { m_bListContents = bList; }

    /// What "vlsetup.dat" held, after Inspect read it.
    const SSetupConfig& GetConfig() const { return m_config; }
    /// The bytes of "vlsetup.dat", decoded, after Inspect read it.
    const std::vector<BYTE>& GetConfigBytes() const { return m_configBytes; }

private:
    struct SRecord {
        CString strName;
        ULONGLONG nSize = 0;
        DWORD dwCrc = 0;
    };
    struct SPart {
        const CInputFile* pFile;
        ULONGLONG nStart;  // first byte of the part in its file
        ULONGLONG nLength;
    };

    void Reset();
    [[nodiscard]] bool OpenSetup();
    [[nodiscard]] bool ReadLauncher();
    [[nodiscard]] bool ReadFields();
    [[nodiscard]] bool CheckSignature();
    [[nodiscard]] bool CheckRuntime();
    [[nodiscard]] bool ReadHeaderFiles();
    [[nodiscard]] bool ReadHeaderFile(int nIndex, ULONGLONG& nAt);
    [[nodiscard]] bool CheckRecord(int nIndex, const BYTE* pRecord, SRecord& record);
    [[nodiscard]] bool ParseConfig();
    /// Each screen with its count of controls; a Custom screen with its placed controls.
    void ReportScreens();
    /// A list screen's item numbers and, per table, each item's first text.
    void ReportItems(const SScreenSummary& screen);
    [[nodiscard]] bool CheckHeaderNames();
    [[nodiscard]] bool OpenSegments();
    [[nodiscard]] bool CheckSegmentSizes();
    [[nodiscard]] bool CheckData();
    [[nodiscard]] bool CheckArchiveFiles(ULONGLONG nAt);

    [[nodiscard]] bool Fault(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    CDataDecoder::EMethod HeaderMethod() const;
    bool ReadData(ULONGLONG nOffset, BYTE* pBuffer, size_t nSize) const;
    CString SegmentPath(int nNumber) const;

    CString m_strPath;
    std::ostream* m_pReport = nullptr;
    CString m_strFault;

    CInputFile m_setup;
    std::vector<BYTE> m_head;  // the start of the setup file, holding the launcher's headers
    CPEFile m_launcher;
    ULONGLONG m_nLauncherEnd = 0;
    int m_nSegmentFlag = 0;
    int m_nCompression = 0;
    ULONGLONG m_nSignedSize = 0;
    ULONGLONG m_nDataEnd = 0;  // the setup file's size without its certificate table
    ULONGLONG m_nRuntimeSize = 0;
    ULONGLONG m_nHeaderEnd = 0;
    std::vector<CString> m_headerNames;
    std::vector<BYTE> m_configBytes;
    SSetupConfig m_config;
    bool m_bListContents = false;
    std::vector<CInputFile> m_segments;
    std::vector<SPart> m_data;  // the project data, part by part
    ULONGLONG m_nDataSize = 0;
};
