#pragma once
// Importer libraries behind a loader: a conversion loads the library by its full path, finds the export
// "tsy7imp_ConvertFile", calls it and frees the library. Importer libraries are Windows libraries and
// cannot be loaded on this system: the loader installed by default loads none and says why. Tests and a
// future loader install their own.

#include "platform/mfc/String.h"

#include <functional>
#include <memory>

class CProjectImporterInterface;

constexpr const char* kImporterConvertExport = "tsy7imp_ConvertFile";

/// The conversion export: (input path, output path, callback) → non-zero when converted.
using ImporterConvertFn =
    std::function<int(const char* pszInput, const char* pszOutput, CProjectImporterInterface* pCallback)>;

/// One loaded library; destroying it frees the library.
class IImporterLibrary {
public:
    virtual ~IImporterLibrary() = default;
    /// Empty when the library lacks the conversion export.
    virtual ImporterConvertFn FindConvertFile() = 0;
};

class IImporterLibraryLoader {
public:
    virtual ~IImporterLibraryLoader() = default;
    /// The library at the full path, loaded; null when it cannot be loaded, with the reason in strReason.
    virtual std::unique_ptr<IImporterLibrary> Load(const CString& strPath, CString& strReason) = 0;
};

/// The installed loader (the one that loads nothing until another is installed).
IImporterLibraryLoader& GetImporterLibraryLoader();
/// Installs a loader (null restores the default); the caller keeps ownership.
void SetImporterLibraryLoader(IImporterLibraryLoader* pLoader);
