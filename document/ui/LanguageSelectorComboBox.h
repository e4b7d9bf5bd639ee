#pragma once
// The drop-down list of the open project's languages on screen pages and language-dependent dialogs. It
// shows the language being edited; choosing one makes it the document's current language and tells the
// parent, which then shows that language's texts.

#include "common/ui/NotifyingComboBox.h"
#include "platform/mfc/ByteArray.h"

class CTSYLanguageMap;

/// Sent to the parent after the selection changed; the client data is the selected CTSYLanguageMap (or null).
wxDECLARE_EVENT(WM_LANGSEL_CHANGED, wxCommandEvent);
/// Sent to the parent when the list is about to drop down, the current language already set from the
/// selection; the client data as above.
wxDECLARE_EVENT(WM_LANGSEL_DROPDOWN, wxCommandEvent);

class CLanguageSelectorComboBox : public CNotifyingComboBox {
public:
    /// Lists the languages of the current document in their order and selects the current language (the
    /// default language while none is chosen, else the first entry).
    CLanguageSelectorComboBox(wxWindow* pParent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long nStyle = wxCB_READONLY);

    /// Copies the selected language into the document's current language and returns it (the entry in the
    /// document's list); null, with nothing copied, when no entry is selected.
    CTSYLanguageMap* ApplySelectedLanguage();
    /// Selects the first entry with the primary id whose secondary ids include every given one (entry 0
    /// when none does); the index selected, or the entry count when the list is empty.
    int SelectLanguageById(int nPrimary, const CByteArray& secondary);

private:
    void FillLanguages();
    CTSYLanguageMap* GetEntryLanguage(unsigned nIndex) const;
    void* NotifyData() override { return ApplySelectedLanguage(); }
};
