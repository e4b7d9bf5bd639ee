#pragma once
// The fonts a setup carries: for each face, the TrueType file installed on this machine and the data-file
// name it is stored under in the setup. A face's file is found through the registry's font list (the Wine
// prefix's), else by the family name of the TrueType files in the Windows fonts folder, else among the
// system's fonts.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

#include <cstddef>
#include <cstdint>

/// Which registry key lists the installed fonts.
enum EFontPlatform : std::int32_t {
    FONT_PLATFORM_WINDOWS = 1,  // "Software\Microsoft\Windows\CurrentVersion\Fonts"
    FONT_PLATFORM_NT = 2,  // "Software\Microsoft\Windows NT\CurrentVersion\Fonts"
};

class CFontManager : public CObject {
    DECLARE_SERIAL(CFontManager)
public:
    /// No fonts, next number 1, the platform of the running system, pattern "font%d.dat".
    CFontManager();
    CFontManager(const CFontManager&) = delete;
    CFontManager& operator=(const CFontManager&) = delete;
    ~CFontManager() override;

    /// "%d" in the pattern stands for the number ("%%" for a percent sign).
    void SetDataFilePattern(const CString& strPattern);
    /// Deletes every entry; the next font is numbered 1 again.
    void Clear();
    /// Whether an entry of that face exists (without regard to case).
    bool FindFont(const CString& strFace) const;
    /// 0 when the font was added, is listed already or is one every system has; 1 when no file was found.
    int AddFont(const CString& strFace);
    /// The registry's file for "<face> (TrueType)", or "Error".
    CString GetFontFilePath(const CString& strFace) const;
    /// The registry's file for "<face> <style> (TrueType)", else for the face alone, or "Error".
    CString GetFontFilePath(const CString& strFace, const CString& strStyle) const;
    /// The first TrueType file of the fonts folder (then of the system's fonts) whose family name is the
    /// family (without regard to case), or "Error".
    CString FindFontFileByFamily(const CString& strFamily) const;
    /// The family name stored in a TrueType file (its Macintosh English record), or "Unknown".
    static CString GetFontFamilyName(const CString& strPath);

    /// The fonts list in the object-list form.
    void Serialize(CArchive& ar) override;

    const CObList& GetFonts() const { return m_Fonts; }
    std::int32_t GetPlatform() const { return m_Platform; }
    void SetPlatform(std::int32_t nPlatform) { m_Platform = nPlatform; }

private:
    /// The native fonts folder, or "" when it cannot be found.
    static CString GetFontsFolder();
    /// The registry value's file as a native path, or "Error".
    CString ReadRegistryFontFile(const CString& strFontsFolder, const CString& strValueName) const;
    CString FormatDataFileName(std::int32_t nNumber) const;

    CObList m_Fonts;  // CFontManagerInfo, owned
    std::int32_t m_NextNumber = 1;
    std::int32_t m_Platform = FONT_PLATFORM_NT;
    CString m_DataFilePattern = "font%d.dat";
};

/// The root numbers of RegQueryString; any other number means the current user.
enum ERegQueryRoot : int {
    REGQUERY_CLASSES_ROOT = 0,
    REGQUERY_CURRENT_USER = 1,
    REGQUERY_LOCAL_MACHINE = 2,
    REGQUERY_USERS = 3,
};

/// Reads a text value into strValue (emptied first). False when the key or value is missing, is no text, or the text with its terminating
/// zero needs more than nBufferSize bytes.
bool RegQueryString(int nRoot, const CString& strKey, const CString& strName, CString& strValue, size_t nBufferSize);
