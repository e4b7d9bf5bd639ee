#pragma once
// The XML project file (".ty8"): the root "DocumentData" with the header ("ProductID", "ProductVersion",
// "ProductType") and one section per part of the project, each written and read by the records it holds.
// The file is declared "iso-8859-1", so its bytes are the code page's bytes, never converted from UTF-8.
//
//   <?xml version="1.0" encoding="iso-8859-1"?>
//   <DocumentData>
//   <ProductID>{C81040FA-F9D0-4DDB-AB0B-F2696E33974F}</ProductID>
//   <ProductVersion>8.0.0.1</ProductVersion>
//   <ProductType>Commercial</ProductType>
//   <ArchiveFiles>...</ArchiveFiles>  <ExternalFiles/>  <BeforeInstallingScreens/>  <DuringInstScreenData/>
//   <AfterInstallingScreens/>  <Packages/>  <UninstallData/>  <ProjectData/>  <LangSettings/>
//   <TSY7SessionVars/>  <BuildConfigurations/>  <GlobalScriptIncludes/>
//   </DocumentData>
//
// Sections are found by name in any order; a missing section leaves its part empty (or at its defaults).

#include "platform/mfc/String.h"

class CObject;
class CObList;
class CTSYDocSerializeData;
class CXMLDocument;

class CTSYXMLDocumentSerializer {
public:
    static constexpr const char* kRootElement = "DocumentData";
    static constexpr const char* kProductID = "{C81040FA-F9D0-4DDB-AB0B-F2696E33974F}";
    /// The previous version's identifier, still accepted when reading.
    static constexpr const char* kPreviousProductID = "{70A2EE35-89A0-4c85-931E-9B04B00EB038}";
    static constexpr const char* kProductType = "Commercial";

    /// Unbound; the product version written is the designer's own.
    CTSYXMLDocumentSerializer();
    virtual ~CTSYXMLDocumentSerializer() = default;

    /// Clears the error and binds the object when it is a CTSYDocSerializeData; anything else unbinds.
    void SetData(CObject* pObject);
    /// The text of the last failure; empty when none.
    CString GetError() const { return m_strError; }
    /// The "ProductVersion" of the last file read; empty before, or when the file had none.
    const CString& GetFileVersion() const { return m_strFileVersion; }
    /// Characters of the last file loaded that the code page could not hold (each became "?").
    int GetUnconvertedCount() const { return m_nUnconverted; }
    /// The version written as "ProductVersion".
    void SetProductVersion(const CString& strVersion) { m_strProductVersion = strVersion; }

    /// Builds the document and writes it through a temporary file renamed over the old one only after
    /// everything was written: a failure leaves the old file as it was.
    [[nodiscard]] bool SaveFile(const CString& strPath);
    /// Reads the file into the bound parts. A failure part-way leaves the sections read so far filled.
    [[nodiscard]] bool LoadFile(const CString& strPath);
    /// The first half of LoadFile: reads and parses the file into the document, touching no bound part,
    /// so it may run while they are still in use; ParseDocument does the rest.
    [[nodiscard]] bool ReadFile(const CString& strPath, CXMLDocument& doc);
    /// Writes the declaration, the root and every section; with bCreateNew false adds them to the
    /// document the caller holds (its declaration added when missing, its root looked up).
    [[nodiscard]] bool BuildDocument(CXMLDocument& doc, bool bCreateNew);
    /// Reads every section from a parsed document.
    [[nodiscard]] bool ParseDocument(CXMLDocument& doc);
    /// The first steps of ParseDocument: whether the parsed document is a project file (bound, its root,
    /// its header), touching no bound part.
    [[nodiscard]] bool CheckDocument(CXMLDocument& doc);

    // Header and sections; the root is the current element. Each returns false on the first failure.
    [[nodiscard]] bool WriteHeader(CXMLDocument& doc);
    [[nodiscard]] bool ReadHeader(CXMLDocument& doc);
    [[nodiscard]] bool WriteFileList(CXMLDocument& doc, bool bArchive);
    [[nodiscard]] bool ReadFileList(CXMLDocument& doc, bool bArchive);
    [[nodiscard]] bool WriteScreenList(CXMLDocument& doc, const char* pszSection, CObList* pScreens);
    [[nodiscard]] bool ReadScreenList(CXMLDocument& doc, const char* pszSection, CObList* pScreens);
    [[nodiscard]] bool WriteDuringInstallScreens(CXMLDocument& doc);
    [[nodiscard]] bool ReadDuringInstallScreens(CXMLDocument& doc);
    [[nodiscard]] bool WritePackages(CXMLDocument& doc);
    [[nodiscard]] bool ReadPackages(CXMLDocument& doc);
    [[nodiscard]] bool WriteUninstallData(CXMLDocument& doc);
    [[nodiscard]] bool ReadUninstallData(CXMLDocument& doc);
    [[nodiscard]] bool WriteProjectData(CXMLDocument& doc);
    [[nodiscard]] bool ReadProjectData(CXMLDocument& doc);
    [[nodiscard]] bool WriteLanguages(CXMLDocument& doc);
    [[nodiscard]] bool ReadLanguages(CXMLDocument& doc);
    [[nodiscard]] bool WriteSessionVariables(CXMLDocument& doc);
    [[nodiscard]] bool ReadSessionVariables(CXMLDocument& doc);
    [[nodiscard]] bool WriteBuildConfigurations(CXMLDocument& doc);
    [[nodiscard]] bool ReadBuildConfigurations(CXMLDocument& doc);
    [[nodiscard]] bool WriteGlobalIncludes(CXMLDocument& doc);
    [[nodiscard]] bool ReadGlobalIncludes(CXMLDocument& doc);

private:
    bool Fail(const char* pszError);
    bool PrepareDocument(CXMLDocument& doc, bool bCreateNew);
    /// The room the file's text will about need, so that the writers append into one buffer.
    size_t EstimateTextBytes() const;
    void Rewind(CXMLDocument& doc) const;
    /// After the file lists were read from a document indexed down to their entries: the document becomes
    /// its text without the lists' contents, indexed whole, for the sections that follow.
    bool IndexWithoutFileLists(CXMLDocument& doc);

    CString m_strFileVersion;
    bool m_bBound = false;
    CTSYDocSerializeData* m_pData = nullptr;
    CString m_strError;
    int m_nUnconverted = 0;
    CString m_strProductVersion;
};
