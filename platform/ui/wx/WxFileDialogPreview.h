#pragma once
// A file dialog's preview panel as the wx file dialog shows it: created inside the dialog, then told of
// each change of the selection.

#include "platform/ui/FileDialogPreview.h"

class wxWindow;

class IWxFileDialogPreview : public IFileDialogPreview {
public:
    /// Creates the panel as a child of the dialog's extra area; the dialog destroys it.
    virtual wxWindow* CreatePreviewWindow(wxWindow* pParent) = 0;
};
