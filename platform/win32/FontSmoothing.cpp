/*
 * Reads the desktop's antialiasing setting through GSettings and reduces it to one of two
 * smoothing types, with standard smoothing as the fallback.
 */
#include "platform/win32/FontSmoothing.h"

#include "platform/win32/LogFont.h"

#include <gio/gio.h>

#include <cstring>

namespace {

constexpr const char* kInterfaceSchema = "org.gnome.desktop.interface";
constexpr const char* kAntialiasingKey = "font-antialiasing";
constexpr const char* kSubpixel = "rgba";

}  // namespace

UINT GetFontSmoothingType()
{
    // Without the schema, g_settings_new would abort the process: look it up first.
    GSettingsSchemaSource* pSource = g_settings_schema_source_get_default();
    // TRUE extends the search to the parent schema sources.
    GSettingsSchema* pSchema = pSource ? g_settings_schema_source_lookup(pSource, kInterfaceSchema, TRUE) : nullptr;
    if (!pSchema)
        return FE_FONTSMOOTHINGSTANDARD;
    UINT nType = FE_FONTSMOOTHINGSTANDARD;
    // Reading a key the schema lacks would also abort the process.
    if (g_settings_schema_has_key(pSchema, kAntialiasingKey)) {
        GSettings* pSettings = g_settings_new(kInterfaceSchema);
        gchar* pszValue = g_settings_get_string(pSettings, kAntialiasingKey);
        if (pszValue && std::strcmp(pszValue, kSubpixel) == 0)
            nType = FE_FONTSMOOTHINGCLEARTYPE;
        // The string and the settings object belong to this function, so both are released here.
        g_free(pszValue);
        g_object_unref(pSettings);
    }
    g_settings_schema_unref(pSchema);
    return nType;
}
