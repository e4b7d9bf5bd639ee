#pragma once
// One build of a configuration of the open document, as every front-end runs it: the stages change the
// configuration they build, so they build a binary copy and the document's own stays as it was; the
// document's build-in-progress flag is set for the length of the build, and clearing it asks the build
// to cancel.

class CBuildConfig;
class CDesignDoc;
class CSetupBuilderBase;

/// Copies the configuration through its binary form; false when it does not read back.
[[nodiscard]] bool CopyBuildConfig(CBuildConfig& source, CBuildConfig& copy);

/// Builds the configuration with the builder (its setup file writer set from the document): 0 when the
/// setup was built, otherwise the number of the error that ended the build.
[[nodiscard]] int BuildDocumentConfiguration(CDesignDoc& document, CBuildConfig& config, CSetupBuilderBase& builder);

class CSessionVariableManager;
class CString;

/// The output folder as the build writes into it: the constants expanded, no trailing separator.
CString ExpandOutputFolder(const CSessionVariableManager& constants, const CString& strFolder);
/// The setup file's path in that folder, its name expanded too.
CString ExpandSetupFilePath(const CSessionVariableManager& constants, const CString& strFolder,
                            const CString& strFileName);
