#pragma once
// The code editor control's own settings dialog: its options, its colours, font styles and font, and its
// hot keys, on three pages over one copy of the settings.

#include "common/ui/VLResizePropSheet.h"
#include "scripting/CodePreferences.h"

class CCodeEditorSettingsSheet : public CVLResizePropSheet {
public:
    CCodeEditorSettingsSheet(wxWindow* pParent, const CCodePreferences& settings);

    /// The settings as the pages left them (after OK).
    const CCodePreferences& GetSettings() const { return m_Settings; }

private:
    CCodePreferences m_Settings;
};
