#pragma once
// The Advanced commands both screen pages offer for one screen: the menu with the screen's language
// submenu, and the add-to-gallery dialog with the gallery screen it writes.

#include "platform/mfc/String.h"

#include <memory>

class CDesignDoc;
class CTSYScreenBase;
class wxMenu;
class wxWindow;

class CScreenAdvancedMenu {
public:
    /// Add to Gallery, Export Language (one entry per table of the screen, or a disabled placeholder
    /// without a screen) and Import Language.
    static std::unique_ptr<wxMenu> Build(CTSYScreenBase* pScreen, bool bCanAdd, bool bCanImport);
    /// The dialog proposes the screen's name; on OK the gallery screen is written. bWhileStage leaves only
    /// the while stages to choose. The entered name, empty when the dialog was cancelled.
    static CString AddToGallery(wxWindow* pParent, CDesignDoc& doc, CTSYScreenBase& screen, bool bWhileStage);
};
