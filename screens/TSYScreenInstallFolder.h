#pragma once
// The Select Install Folder screen (kind 110): instructions (203), a label (211), the folder's edit field
// (801) bound to the screen's Variable, a browse button (110) and the space-required (208) and
// space-available (207) texts. In a low control area the gaps narrow first, then the texts shorten.
//
// Binary form: the screen base's, then int32 version 1 (ignored when loading), Variable (archive string).
// XML: "Variable" among the kind elements (missing: unchanged).

#include "screens/TSYScreenNavigateBtnsBase.h"

class CTSYScreenInstallFolder : public CTSYScreenNavigateBtnsBase {
    DECLARE_SERIAL(CTSYScreenInstallFolder)
public:
    /// Runs ResetToDefaults.
    CTSYScreenInstallFolder();

    void Serialize(CArchive& ar) override;
    /// The navigation buttons, Variable "%AppFolder%", then the six controls.
    void ResetToDefaults() override;
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    void SetDefaultMessages(CTSYLanguageFile& table) override;
    [[nodiscard]] BOOL ReadKindXML(CXMLDocument& doc) override;
    BOOL WriteKindXML(CXMLDocument& doc) override;

    /// The session variable that receives the chosen folder.
    CString m_Variable;
};
