#pragma once
// The code editor control's own settings dialog: its options, its colours, font styles and font, and its
// hot keys, on three pages over one copy of the settings.

#include "common/ui/VLResizePropSheet.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodePreferences.h"

#include <vector>

class CCodeEditorSettingsSheet : public CVLResizePropSheet {
public:
    /// The key list offers the control's commands and then the registered ones.
    CCodeEditorSettingsSheet(wxWindow* pParent, const CCodePreferences& settings,
                             const std::vector<SRegisteredCodeCommand>& registered = {});

    /// The settings as the pages left them (after OK).
    const CCodePreferences& GetSettings() const { return m_Settings; }

private:
    CCodePreferences m_Settings;
};
