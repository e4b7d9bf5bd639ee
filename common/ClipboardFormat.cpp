#include "common/ClipboardFormat.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<SClipboardFormat, CLIPFMT_COUNT> kFormats = {{
    {"TSY7_CB_FILES", "FileData"},
    {"TSY7_CB_INCLUDE_FILES", "GlobalIncludeScriptFile"},
    {"TSY7_CB_PACKAGES", "Package"},
    {"TSY7_CB_PRIMER_FILES", "PrimerFile"},
    {"TSY7_CB_SCREENS", "Screen"},
    {"TSY80_CB_CONTROL", "Control"},
    {"TSY7_CB_BUTTONS", "ButtonText"},
    {"TSY7_CB_CHECK_BOXES", "CheckBox"},
    {"TSY7_CB_COMBO_BOXES", "ComboBox"},
    {"TSY7_CB_EDIT_FIELDS", "EditField"},
    {"TSY7_CB_RADIO_BUTTONS", "RadioButton"},
    {"TSY7_CB_DEPENDENCY_MODULES", "Dependency"},
}};

}  // namespace

const SClipboardFormat& GetClipboardFormat(EClipboardFormat nFormat)
{
    if (nFormat < 0 || nFormat >= CLIPFMT_COUNT)
        return kFormats[CLIPFMT_FILES];
    return kFormats[static_cast<size_t>(nFormat)];
}
