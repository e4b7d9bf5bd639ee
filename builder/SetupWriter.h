#pragma once
// The writer of the setup file as the build drives it: one object per build, made when the build starts
// and destroyed when it ends. It lays out the setup executable and its segments, compresses the files,
// writes the setup configuration file, runs the output tools, and reports through the builder that
// InitArchive hands it. Every operation that can fail returns 0 or the number of the error it reported.

#include "platform/mfc/String.h"

#include <functional>
#include <memory>

class CCompressionType;
class CSetupBuilderBase;
class CStringList;

class ISetupWriter {
public:
    virtual ~ISetupWriter() = default;

    /// Takes the builder it reports to and sets its paths and lists for the build.
    [[nodiscard]] virtual int InitArchive(CSetupBuilderBase& builder, const CString& strTempFolder) = 0;
    /// The builder's list of the primer files the setup header carries, in order; the writer keeps the
    /// pointer, because later stages append the action plug-ins to the list.
    virtual void SetPrimerFiles(const CStringList* pFiles) = 0;
    /// Prepares the data of every archive file and records its sizes and CRC in its entry.
    [[nodiscard]] virtual int CompressFiles(const CCompressionType& type) = 0;
    /// Where the setup configuration file is written.
    virtual CString GetConfigFilePath() const = 0;
    /// Writes the setup configuration file from the builder's build copies.
    [[nodiscard]] virtual int WriteSetupConfigFile(const CString& strPath) = 0;
    /// The header file that WriteHeader fills.
    virtual CString GetArchiveFilePath() const = 0;
    /// Creates the header file empty; 0, or 1 when it cannot be created (the driver reports that).
    [[nodiscard]] virtual int CreateArchiveFile() = 0;
    [[nodiscard]] virtual int WriteHeader() = 0;
    /// Writes the setup file and its segments into the output folder under temporary names, each reported
    /// to the builder (ReportSegmentCreated) under its final name.
    [[nodiscard]] virtual int GenerateSetupExecutable(ULONGLONG nArchiveSize) = 0;
    /// The last steps on the setup file: when the configuration signs setups, its size into its signed-size
    /// field; the launcher's header checksum over the whole file; when it signs setups, "Code signing
    /// setup..." and the signature.
    [[nodiscard]] virtual int SignSetupFile() = 0;
    /// Puts the setup file and its segments in place of the earlier build's.
    [[nodiscard]] virtual int CommitOutput() = 0;
    /// Deletes the temporary files of the build and every output file not committed, so that a failed
    /// build leaves no part of a setup and the earlier build's setup as it was.
    virtual void DeleteTempFiles() = 0;
};

/// Makes the writer of one build.
using SetupWriterFactory = std::function<std::unique_ptr<ISetupWriter>()>;
