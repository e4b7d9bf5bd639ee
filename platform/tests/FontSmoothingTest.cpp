/*
 * Puts the desktop's antialiasing setting through three values in an in-memory settings store and
 * checks the type that GetFontSmoothingType reports after each.
 */
#include "platform/win32/FontSmoothing.h"

#include "platform/win32/LogFont.h"

#include <gtest/gtest.h>

#include <gio/gio.h>

#include <cstdlib>

// The memory backend keeps the test away from the user's own desktop settings.
TEST(FontSmoothingTest, FollowsTheDesktopAntialiasingSetting)
{
    // Must come before the first GSettings object, because GLib picks its default backend once per
    // process.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    GSettingsSchemaSource* pSource = g_settings_schema_source_get_default();
    // g_settings_new aborts the whole program when the schema is not installed, so this lookup
    // turns that case into a skip.
    GSettingsSchema* pSchema =
        pSource ? g_settings_schema_source_lookup(pSource, "org.gnome.desktop.interface", TRUE) : nullptr;
    if (!pSchema)
        GTEST_SKIP() << "the desktop interface schema is not installed";
    g_settings_schema_unref(pSchema);
    GSettings* pSettings = g_settings_new("org.gnome.desktop.interface");
    struct {
        const char* pszSetting;
        UINT nType;
    } const rows[] = {
        {"rgba", FE_FONTSMOOTHINGCLEARTYPE},
        {"grayscale", FE_FONTSMOOTHINGSTANDARD},
        {"none", FE_FONTSMOOTHINGSTANDARD},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszSetting);
        ASSERT_TRUE(g_settings_set_string(pSettings, "font-antialiasing", row.pszSetting));
        EXPECT_EQ(GetFontSmoothingType(), row.nType);
    }
    g_object_unref(pSettings);
}
