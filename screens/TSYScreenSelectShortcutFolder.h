#pragma once
// The Select Shortcut Folder screen (kind 115): instructions (203), a label (211), the shortcut folder's
// combo box (501) bound to NameVariable, and the per-user (600) and all-users (601) radio buttons. In a low
// control area the gaps narrow first, then the texts and the radio buttons shorten.
//
// Binary form: the screen base's, then int32 version 1 (ignored when loading), NameVariable (archive string).
// XML: "NameVariable" among the kind elements (missing: unchanged).

#include "screens/TSYScreenNavigateBtnsBase.h"

class CTSYScreenSelectShortcutFolder : public CTSYScreenNavigateBtnsBase {
    DECLARE_SERIAL(CTSYScreenSelectShortcutFolder)
public:
    /// Runs ResetToDefaults.
    CTSYScreenSelectShortcutFolder();

    void Serialize(CArchive& ar) override;
    /// The navigation buttons, NameVariable "%AppShortcutFolderName%", then the five controls; the combo
    /// box is per user when the project installs for the current user only.
    void ResetToDefaults() override;
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    void SetDefaultMessages(CTSYLanguageFile& table) override;
    [[nodiscard]] BOOL ReadKindXML(CXMLDocument& doc) override;
    BOOL WriteKindXML(CXMLDocument& doc) override;

    /// The session variable that holds the shortcut folder's name.
    CString m_NameVariable;
};
