#pragma once
// The texts of one package in one language as a small XML file (root "ExportedPackageData" with
// "PackageID" and the language's "TSY70Messages"), so that a translator can work on them: the export of
// one table and the import back into the package's table of that language, asking and telling in boxes.

#include "platform/mfc/String.h"

class CAppProfile;
class CTSYLanguageFile;
class CTSYPackage;

class CPackageTextsFile {
public:
    static constexpr const char* kRootElement = "ExportedPackageData";
    static constexpr const char* kIdElement = "PackageID";
    static constexpr const char* kFolderKey = "LastExportedPackagesFolder";

    /// "<package id>_<language name>.xml".
    static CString GetFileName(const CTSYPackage& package, const CTSYLanguageFile& table);
    /// The folder last exported to, else the projects folder's "Exported Package Strings".
    static CString GetExportFolder(const CAppProfile& profile, const CString& strProjectsFolder);
    /// The file's text for the package's table.
    static CString BuildText(const CTSYPackage& package, const CTSYLanguageFile& table);
    /// Writes the file through a temporary one renamed over it (a read-only file is made writable first).
    [[nodiscard]] static bool Write(const CTSYPackage& package, const CTSYLanguageFile& table, const CString& strPath);

    /// The export command for the package's nth table: the save dialog in the export folder, the file, the
    /// folder remembered, the result box. False when nothing was written.
    static bool Export(const CTSYPackage& package, int nTable, CAppProfile& profile, const CString& strProjectsFolder);
    /// The import command: the open dialog, the checks with their boxes, the texts of the messages the
    /// package's table has replaced. True when texts were imported.
    static bool Import(CTSYPackage& package);
    /// The import of one file, after the open dialog.
    static bool ImportFile(CTSYPackage& package, const CString& strPath);
};
