#pragma once
// The formats of list objects on the plain-text clipboard: an XML text whose root element is the format
// name and whose children are the objects' own elements.

enum EClipboardFormat : int {
    CLIPFMT_FILES,
    CLIPFMT_INCLUDE_FILES,
    CLIPFMT_PACKAGES,
    CLIPFMT_PRIMER_FILES,
    CLIPFMT_SCREENS,
    CLIPFMT_CONTROLS,
    CLIPFMT_BUTTONS,
    CLIPFMT_CHECK_BOXES,
    CLIPFMT_COMBO_BOXES,
    CLIPFMT_EDIT_FIELDS,
    CLIPFMT_RADIO_BUTTONS,
    CLIPFMT_DEPENDENCY_MODULES,
    CLIPFMT_COUNT
};

struct SClipboardFormat {
    const char* pszName;  // the root element
    const char* pszElement;  // the element of each object
};

/// The names of a format; a number outside the enum gives the files format.
const SClipboardFormat& GetClipboardFormat(EClipboardFormat nFormat);
