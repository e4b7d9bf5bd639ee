#pragma once
// What the document asks of a file-list view: which list it shows and to forget its items.

/// The view kinds of the two file lists.
enum EDesignViewKind : int {
    DESIGN_VIEW_ARCHIVE_FILES = 0,
    DESIGN_VIEW_EXTERNAL_FILES = 1,
};

class IDesignFileView {
public:
    virtual ~IDesignFileView() = default;
    virtual int GetViewKind() const = 0;
    /// Empties the list control (the document is about to be refilled).
    virtual void DeleteAllItems() = 0;
};
