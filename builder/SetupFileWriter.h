#pragma once
// The writer of the setup file as the build pipeline drives it: the archive writer over the builder's
// build copies and output, with the program's settings of the open document.

#include "builder/SetupArchiveWriter.h"
#include "builder/SetupWriter.h"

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
    [[nodiscard]] int SignSetupFile() override { return m_Writer.SignSetupFile(); }
    [[nodiscard]] int CommitOutput() override { return m_Writer.CommitOutput(); }
    void DeleteTempFiles() override { m_Writer.DeleteTempFiles(); }

private:
    SSetupWriterEnvironment m_Environment;
    CSetupBuilderBase* m_pBuilder = nullptr;
    CSetupArchiveWriter m_Writer;
};
