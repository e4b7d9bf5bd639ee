#pragma once
// The document's screen preview on the window system: the screens shown modally through the preview
// controller over the window the document names.

#include "document/DesignDoc.h"

class CModalScreenPreviewer : public IScreenPreviewer {
public:
    /// pParentWindow is a wxWindow (or null).
    void Run(CObList& screens, void* pParentWindow) override;
};
