#include "scripting/ui/CodeEditorSettingsSheet.h"

#include "scripting/ui/CodeEditorColorsPage.h"
#include "scripting/ui/CodeEditorKeysPage.h"
#include "scripting/ui/CodeEditorOptionsPage.h"

CCodeEditorSettingsSheet::CCodeEditorSettingsSheet(wxWindow* pParent, const CCodePreferences& settings,
                                                   const std::vector<SRegisteredCodeCommand>& registered)
    : m_Settings(settings)
{
    Create(pParent, "Editor Settings");
    SetPlacementKey("CodeEditorSettings");
    CreateButtons(wxOK | wxCANCEL);
    AddPage(new CCodeEditorOptionsPage(GetBookCtrl(), m_Settings));
    AddPage(new CCodeEditorColorsPage(GetBookCtrl(), m_Settings));
    AddPage(new CCodeEditorKeysPage(GetBookCtrl(), m_Settings, registered));
    LayoutDialog();
}
