#pragma once
// The writer of the setup file as the build pipeline drives it: the archive writer over the builder's
// build copies and output, with the program's settings of the open document.

#include "build/SetupArchiveWriter.h"
#include "build/SetupBuildOutput.h"
#include "build/SetupWriter.h"

class CDesignDoc;
class CSetupBuilderBase;

class CSetupFileWriter : public ISetupWriter {
public:
    explicit CSetupFileWriter(const SSetupWriterEnvironment& environment) : m_Environment(environment) {}

    /// What the writer takes from the program and the open document: the program folder, the outside
    /// compressor and packer, the preferences "NoUPX" and "SupressResourceStampError", and the project's
    /// execution level.
    static SSetupWriterEnvironment EnvironmentOf(const CDesignDoc& document);
    /// Makes a writer with the document's settings as they are now, for CSetupBuilderBase::SetWriterFactory.
    static SetupWriterFactory MakeFactory(const CDesignDoc& document);

    [[nodiscard]] int InitArchive(CSetupBuilderBase& builder, const CString& strTempFolder) override;
    void SetPrimerFiles(const CStringList* pFiles) override { m_Writer.SetPrimerFiles(pFiles); }
    [[nodiscard]] int CompressFiles(const CCompressionType& type) override { return m_Writer.CompressFiles(type); }
    CString GetConfigFilePath() const override { return m_Writer.GetConfigFilePath(); }
    /// Writes the builder's build copies into the setup configuration file.
    [[nodiscard]] int WriteSetupConfigFile(const CString& strPath) override;
    CString GetArchiveFilePath() const override { return m_Writer.GetHeaderFilePath(); }
    [[nodiscard]] int CreateArchiveFile() override { return m_Writer.CreateArchiveFile(); }
    [[nodiscard]] int WriteHeader() override { return m_Writer.WriteHeader(); }
    [[nodiscard]] int GenerateSetupExecutable(ULONGLONG nArchiveSize) override
    {
        return m_Writer.GenerateSetupExecutable(nArchiveSize);
    }
    [[nodiscard]] virtual int SignSetupFile() { return m_Writer.SignSetupFile(); }
    [[nodiscard]] virtual int CommitOutput() { return m_Writer.CommitOutput(); }
    virtual ULONGLONG GetSignedSizeOffset() const { return m_Writer.GetSignedSizeOffset(); }
    [[nodiscard]] virtual int CodeSignFile(const CString& strPath) { return m_Writer.CodeSignFile(strPath); }
    void DeleteTempFiles() override { m_Writer.DeleteTempFiles(); }

    CSetupArchiveWriter& GetWriter() { return m_Writer; }

private:
    // The builder's operations, as the writer reports through them.
    class CBuilderOutput : public ISetupBuildOutput {
    public:
        void SetBuilder(CSetupBuilderBase* pBuilder) { m_pBuilder = pBuilder; }
        void OutputLine(const CString& strText) override;
        void Warning(const CString& strText, int nNumber) override;
        void Error(const CString& strText, int nNumber) override;
        void ReportSegmentCreated(const CString& strFileName) override;
        void PumpMessages() override;
        bool IsCancelRequested() override;
        void StepProgress() override;

    private:
        CSetupBuilderBase* m_pBuilder = nullptr;
    };

    SSetupWriterEnvironment m_Environment;
    CSetupBuilderBase* m_pBuilder = nullptr;
    CBuilderOutput m_Output;
    CSetupArchiveWriter m_Writer;
};
