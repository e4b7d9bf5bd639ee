#pragma once
// The base of the progress screen kinds (130 and 155): a Cancel button in the footer instead of the
// navigation row, and the progress events, which depend on whether the screen is shown while the setup
// installs its files or before or after that.
//
// Binary form (versionable schema 1): int32 version 1 (ignored when loading), int32 IsWhileInstallingMode,
// then the screen base's form. XML: "IsWhileInstallingMode" among the kind elements.
// Events before or after installing: "On Preload", "On Start", "On Cancel", "On Ctrl Message".
// Events while installing: "On Preload", "On Progress", "On Finish", "On Cancel", "On Ctrl Message".

#include "screens/TSYScreenBase.h"

class CTSYProgressScreenBase : public CTSYScreenBase {
    DECLARE_SERIAL(CTSYProgressScreenBase)
public:
    /// Runs ResetToDefaults.
    CTSYProgressScreenBase();

    void Serialize(CArchive& ar) override;
    /// The base's, then the Cancel button (102) and the before/after mode.
    void ResetToDefaults() override;
    /// The base's, then the Cancel button at the right of the footer, as wide as its caption needs.
    void Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin) override;
    /// A click on Cancel runs "On Cancel" and closes the preview; then the base's.
    void OnCtrlMessage(CScreenCtrlMsg* pMsg) override;
    /// Adds the events of the current mode and removes every other event.
    void SetDefaultEvents() override;
    /// The base's texts, then "IDS_CTRL_BUTTON_CANCEL" = "Cancel".
    void SetDefaultMessages(CTSYLanguageFile& table) override;
    [[nodiscard]] BOOL ReadKindXML(CXMLDocument& doc) override;
    BOOL WriteKindXML(CXMLDocument& doc) override;

    /// Switches the mode; on a change the default events are rebuilt for the new mode.
    void SetWhileInstallingMode(BOOL bWhileInstalling);
    BOOL IsWhileInstallingMode() const { return m_IsWhileInstallingMode; }

protected:
    BOOL m_IsWhileInstallingMode = FALSE;
};
