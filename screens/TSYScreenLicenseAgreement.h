#pragma once
// The License Agreement screen (kind 125): the agreement in a scrolling text (400), from the texts or from
// the file named by "IDS_CTRL_SCROLLTEXT_FILE", and the accept (602) and decline (603) radio buttons.
//
// Binary form: the screen base's, then int32 version 1 (ignored when loading), int32 Checked.
// XML: "Checked" among the kind elements (missing: unchanged).

#include "screens/TSYScreenNavigateBtnsBase.h"

class CTSYScreenLicenseAgreement : public CTSYScreenNavigateBtnsBase {
    DECLARE_SERIAL(CTSYScreenLicenseAgreement)
public:
    /// Checked 0, then ResetToDefaults (which leaves Checked as it is).
    CTSYScreenLicenseAgreement();

    void Serialize(CArchive& ar) override;
    void ResetToDefaults() override;
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    /// Keeps the selection the user made (Checked from the accept button's window while it exists), then
    /// the base's.
    void DestroyControlWindows() override;
    void SetDefaultMessages(CTSYLanguageFile& table) override;
    [[nodiscard]] BOOL ReadKindXML(CXMLDocument& doc) override;
    BOOL WriteKindXML(CXMLDocument& doc) override;

    /// 0: the accept button is selected; any other value: the decline button.
    std::int32_t m_Checked = 0;
};
