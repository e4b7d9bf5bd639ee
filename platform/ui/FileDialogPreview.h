#pragma once
// A panel that a file dialog shows beside its file list, told of every change of the selected file.

#include "platform/mfc/String.h"

class IFileDialogPreview {
public:
    virtual ~IFileDialogPreview() = default;
    /// The selection became this path (empty when nothing is selected).
    virtual void OnFileNameChange(const CString& strPath) = 0;
};
