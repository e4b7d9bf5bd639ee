#pragma once
// The TrueType fonts a setup carries so that its screens look the same where a font is missing: the
// collected fonts with their whole font files, face names never to include, the list's archive form,
// and the temporary installation of the fonts for this process.

#include "common/VLTTFInfo.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/StringList.h"

class CArchive;
class CFile;

class CVLTTFManager {
public:
    CVLTTFManager() = default;
    virtual ~CVLTTFManager();
    CVLTTFManager(const CVLTTFManager&) = delete;
    CVLTTFManager& operator=(const CVLTTFManager&) = delete;

    /// Deletes every font record and empties the excluded face names.
    void RemoveAll();
    /// Adds the font the system draws for the description (face, weight, italic, character set), with
    /// the bytes of its whole file, under the requested face. FALSE, adding nothing, when the same
    /// request is listed already (face with regard to case), the face is excluded (without regard to
    /// case), no outline font answers, or the font forbids embedding; only that last case sets
    /// *pstrMessage, to the text the caller shows or logs.
    BOOL AddFont(const CVLTTFInfo& description, CString* pstrMessage = nullptr);

    /// The font list as an object list of CVLTTFInfo; loading replaces the list.
    void Serialize(CArchive& ar);
    /// Stores the font list into an open file; FALSE when writing failed.
    [[nodiscard]] BOOL WriteToFile(CFile& file);
    /// Stores the font list into a new file (written beside it and renamed into place); FALSE when it
    /// cannot be written.
    BOOL SaveToFile(const char* pszPath);

    /// Gives repeated faces unique names ("Arial_1"), writes each font not installed yet as
    /// "<face>.TFT" into the folder (a new "_vl_tmpfnt_<n>" in the temporary folder when none is given)
    /// and makes it known to this process.
    void InstallTemporaryFonts(const char* pszFolder);
    /// Forgets the temporary fonts, deletes their files and the emptied folder.
    void RemoveTemporaryFonts();

    CStringList m_ExcludedFaces;  // filled by the caller
    CObList m_Fonts;  // of CVLTTFInfo, owned
    CString m_strTempFolder;

private:
    const CVLTTFInfo* FindFont(const CVLTTFInfo& description) const;
    bool IsExcluded(const CString& strFace) const;
    void DeleteFonts();
    void MakeFaceNamesUnique();
    bool ChooseTempFolder(const char* pszFolder);
};

/// The full name of a TrueType font file (its Macintosh English full-name record) followed by
/// " (TrueType)"; "Unknown" when the file cannot be read or holds no such record.
CString GetTrueTypeFontName(const char* pszPath);
