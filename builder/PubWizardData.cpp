#include "builder/PubWizardData.h"

#include "common/PathHelpers.h"
#include "platform/base/LocaleCodePage.h"
#include "platform/mfc/Time.h"
#include "platform/win32/AtomicFileWriter.h"
#include "project/BuildConfig.h"

namespace {

// The log box ends its lines with LF alone; the file is read on Windows too.
CString WithCrLfLineEnds(const CString& strText)
{
    CString strResult;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char ch = strText[i];
        if (ch == '\n' && (i == 0 || strText[i - 1] != '\r'))
            strResult += '\r';
        strResult += ch;
    }
    return strResult;
}

}  // namespace

void CPubWizardData::LoadFromConfig(CBuildConfig& config)
{
    m_pConfig = &config;
    m_nSegmentSizeMode = config.m_SegmentSizeMode;
    m_nCustomSizeUnit = config.m_CustomSegSizeMode;
    m_nCustomSize = static_cast<LONGLONG>(config.m_CustomSegSize);
    m_strOutputFolder = config.m_OutputFolder;
    m_strFileName = config.m_Filename;
}

void CPubWizardData::StoreMediaType(int nMode, int nUnit, LONGLONG nSize)
{
    if (nMode != m_nSegmentSizeMode || nUnit != m_nCustomSizeUnit || nSize != m_nCustomSize)
        m_bChanged = TRUE;
    m_nSegmentSizeMode = nMode;
    m_nCustomSizeUnit = nUnit;
    m_nCustomSize = nSize;
}

void CPubWizardData::StoreLocation(const CString& strFolder, const CString& strFileName)
{
    if (strFolder != m_strOutputFolder || strFileName != m_strFileName)
        m_bChanged = TRUE;
    m_strOutputFolder = strFolder;
    m_strFileName = strFileName;
}

bool CPubWizardData::WriteIntoConfig() const
{
    // Answers no page changed are the configuration's own.
    if (!m_pConfig || !m_bChanged)
        return false;
    CBuildConfig& config = *m_pConfig;
    const auto nSize = static_cast<ULONGLONG>(m_nCustomSize);
    // The flag stays set when an answer was changed back on a later visit of its page.
    const bool bDiffers = config.m_OutputFolder != m_strOutputFolder || config.m_Filename != m_strFileName ||
        config.m_SegmentSizeMode != m_nSegmentSizeMode || config.m_CustomSegSizeMode != m_nCustomSizeUnit ||
        config.m_CustomSegSize != nSize;
    config.m_OutputFolder = m_strOutputFolder;
    config.m_Filename = m_strFileName;
    config.m_SegmentSizeMode = m_nSegmentSizeMode;
    config.m_CustomSegSizeMode = m_nCustomSizeUnit;
    config.m_CustomSegSize = nSize;
    return bDiffers;
}

CString CPubWizardData::GetResultText() const
{
    CString strText;
    if (m_nResult != 0)
        strText = m_bAborted ? "Build aborted.\r\n" : "Build failed.\r\n";
    else
        strText = "Build completed successfully.:\r\n" + m_strSummary;
    if (m_nErrors > 0)
        strText += "\r\n--------- Errors ---------\r\n" + m_strErrors + "--------------------------\r\n";
    if (m_nWarnings > 0)
        strText += "\r\n--------- Warnings ---------\r\n" + m_strWarnings + "----------------------------\r\n";
    return strText;
}

CString CPubWizardData::GetLogFilePath(const CString& strOutputFolder, const CString& strProjectPath, const CTime& time)
{
    const CString strProject =
        strProjectPath.IsEmpty() ? CString(kUnsavedProjectName) : GetNameWithoutExtension(strProjectPath);
    return JoinPath(TrimTrailingSeparators(strOutputFolder), strProject + "_" + time.Format(kLogTimeFormat) + ".txt");
}

bool CPubWizardData::WriteLogFile(const CString& strPath) const
{
    const std::string strText = CLocaleCodePage::ToLocaleText(WithCrLfLineEnds(m_strLog).Str());
    CAtomicFileWriter writer(strPath);
    // A read-only log of an earlier build is replaced by a plain one.
    writer.SetPermissions(CAtomicFileWriter::GetDefaultPermissions());
    return writer.Open() && writer.Write(strText.data(), strText.size()) && writer.Commit();
}
