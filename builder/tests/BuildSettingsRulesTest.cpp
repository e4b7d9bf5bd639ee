/*
 * Checks the rules of the build settings pages as plain static functions, without a window. A
 * check returns a code, which GetCheckText turns into the message and GetCheckBoxType into the
 * message box flags. Other tests cover which controls a setting enables, the lists offered for
 * LZMA, the media descriptions and the parsing of a typed size. Most of them run over a table of
 * inputs with the expected result beside each.
 */
#include "builder/BuildSettingsRules.h"

#include "platform/ui/UserInterface.h"
#include "project/BuildConfig.h"
#include "project/CompressionType.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kNotPositive = "Custom size must be greater than 0 bytes.";
constexpr const char* kAbove2GB = "Custom size must be less than 2 GB";

}  // namespace

TEST(BuildSettingsRulesTest, ACustomSegmentIsAbove0AndAtMost2GBInItsUnit)
{
    // The limit itself still passes: 2048 MB is 2048 * 1048576 = 2147483648 bytes. One more unit
    // fails, as 2097153 KB is 2147484672 bytes. Zero and negative sizes share one message whatever
    // the unit.
    struct {
        LONGLONG nSize;
        int nUnit;
        const char* pszText;  // "" passes
    } const rows[] = {
        {2097152, CUSTOM_SEG_SIZE_KB, ""},  // exactly 2147483648 bytes
        {2097153, CUSTOM_SEG_SIZE_KB, kAbove2GB},
        {2048, CUSTOM_SEG_SIZE_MB, ""},
        {2049, CUSTOM_SEG_SIZE_MB, kAbove2GB},
        {2147483648LL, 0, ""},
        {2147483649LL, 0, kAbove2GB},
        {0, 0, kNotPositive},
        {0, CUSTOM_SEG_SIZE_MB, kNotPositive},
        {-5, CUSTOM_SEG_SIZE_KB, kNotPositive},
        {1, 7, ""},  // an unknown unit counts as bytes
        {8796093022208LL, CUSTOM_SEG_SIZE_MB, kAbove2GB},  // times the unit it would wrap round to 0
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nSize << " in unit " << row.nUnit);
        // The code goes straight into its text, so this also shows that a passed check has an
        // empty text and not a null one.
        EXPECT_STREQ(
            CBuildSettingsRules::GetCheckText(CBuildSettingsRules::CheckCustomSegmentSize(row.nSize, row.nUnit)),
            row.pszText);
    }
}

TEST(BuildSettingsRulesTest, TheSetupFilePageChecksFolderThenNameThenTheCustomSizeOnly)
{
    // The order of the checks shows in the first rows: with folder, name and size all wrong the
    // folder is reported, and once it is filled in the name is next.
    struct {
        const char* pszFolder;
        const char* pszName;
        int nMode;
        LONGLONG nSize;
        EBuildSettingsCheck nCheck;
    } const rows[] = {
        {"", "", 5, 0, SETTINGS_CHECK_NO_OUTPUT_FOLDER},
        {"/out", "", 5, 0, SETTINGS_CHECK_NO_FILE_NAME},
        {"/out", "setup.exe", 5, 0, SETTINGS_CHECK_SIZE_NOT_POSITIVE},
        {"/out", "setup.exe", 5, 2049, SETTINGS_CHECK_SIZE_ABOVE_2GB},
        {"/out", "setup.exe", 5, 2048, SETTINGS_CHECK_OK},
        {"/out", "setup.exe", 2, 0, SETTINGS_CHECK_OK},  // only the custom mode's size is checked
        {"/out", "setup.exe", 0, -1, SETTINGS_CHECK_OK},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pszFolder << "|" << row.pszName << "|" << row.nMode << "|" << row.nSize);
        SSetupFileFields fields;
        fields.strOutputFolder = row.pszFolder;
        fields.strFilename = row.pszName;
        fields.nSegmentSizeMode = row.nMode;
        fields.nCustomSize = row.nSize;
        // With the unit fixed at MB, 2048 is the largest size that passes and 2049 the first that
        // fails.
        fields.nCustomSizeUnit = CUSTOM_SEG_SIZE_MB;
        EXPECT_EQ(CBuildSettingsRules::CheckSetupFile(fields), row.nCheck);
    }
    EXPECT_STREQ(CBuildSettingsRules::GetCheckText(SETTINGS_CHECK_NO_OUTPUT_FOLDER),
                 "The output folder cannot be empty.");
    EXPECT_STREQ(CBuildSettingsRules::GetCheckText(SETTINGS_CHECK_NO_FILE_NAME), "The setup filename cannot be empty.");
    EXPECT_EQ(CBuildSettingsRules::GetCheckBoxType(SETTINGS_CHECK_NO_FILE_NAME), UINT(MB_OK | MB_ICONWARNING));
}

TEST(BuildSettingsRulesTest, ACustomIconNeedsItsFile)
{
    CBuildConfig config;
    // A new configuration does not use a custom icon, so its empty icon file is no error.
    EXPECT_EQ(CBuildSettingsRules::CheckResources(config), SETTINGS_CHECK_OK);
    config.m_UseCustomIcon = TRUE;
    EXPECT_EQ(CBuildSettingsRules::CheckResources(config), SETTINGS_CHECK_NO_ICON_FILE);
    EXPECT_STREQ(CBuildSettingsRules::GetCheckText(SETTINGS_CHECK_NO_ICON_FILE),
                 "To use the custom icon option, you must enter an icon file.");
    // The missing icon file is shown with the information icon, while the missing file name above
    // gets the warning icon.
    EXPECT_EQ(CBuildSettingsRules::GetCheckBoxType(SETTINGS_CHECK_NO_ICON_FILE), UINT(MB_OK | MB_ICONINFORMATION));
    config.m_CustomIconFile = "/icons/setup.ico";
    EXPECT_EQ(CBuildSettingsRules::CheckResources(config), SETTINGS_CHECK_OK);
}

TEST(BuildSettingsRulesTest, SettingsEnableTheirControls)
{
    // Mode 5 is the custom one; the mode is printed on failure because the loop would otherwise
    // hide which one broke.
    for (int nMode = 0; nMode <= 5; ++nMode)
        EXPECT_EQ(CBuildSettingsRules::IsCustomSizeEnabled(nMode), nMode == 5) << nMode;
    EXPECT_FALSE(CBuildSettingsRules::AreLzmaSizesEnabled(COMPRESSION_TSY_NORMAL));
    EXPECT_TRUE(CBuildSettingsRules::AreLzmaSizesEnabled(COMPRESSION_LZMA_LOW));
    EXPECT_TRUE(CBuildSettingsRules::AreLzmaSizesEnabled(COMPRESSION_LZMA_HIGH));
    // Both conditions are needed: a FALSE first argument or a 0 second one is enough to disable
    // the key.
    EXPECT_FALSE(CBuildSettingsRules::IsPrivateKeyEnabled(FALSE, 1));
    EXPECT_FALSE(CBuildSettingsRules::IsPrivateKeyEnabled(TRUE, 0));
    EXPECT_TRUE(CBuildSettingsRules::IsPrivateKeyEnabled(TRUE, 1));
}

TEST(BuildSettingsRulesTest, TheLzmaListsOfferExactlyTheSizesTheCompressionAccepts)
{
    // The sizes are asserted first, since the loops below would pass without a single check on an
    // empty list.
    ASSERT_EQ(CBuildSettingsRules::GetDictionarySizes().size(), 12u);
    ASSERT_EQ(CBuildSettingsRules::GetWordSizes().size(), 12u);
    for (const SSettingsListEntry& entry : CBuildSettingsRules::GetDictionarySizes()) {
        SCOPED_TRACE(entry.pszText);
        // The type starts with both sizes at 0. A value that the setter refused or adjusted would
        // read back differently from the list entry.
        CCompressionType type(COMPRESSION_LZMA_LOW, 0, 0);
        type.SetDictionarySize(entry.nValue);
        EXPECT_EQ(type.GetDictionarySize(), entry.nValue);
    }
    for (const SSettingsListEntry& entry : CBuildSettingsRules::GetWordSizes()) {
        SCOPED_TRACE(entry.pszText);
        CCompressionType type(COMPRESSION_LZMA_LOW, 0, 0);
        type.SetWordSize(entry.nValue);
        EXPECT_EQ(type.GetWordSize(), entry.nValue);
        // The text of a word size is its plain decimal number, so the value 273 must read "273".
        EXPECT_EQ(CString(entry.pszText), [&] {
            CString s;
            s.Format("%d", entry.nValue);
            return s;
        }());
    }
    const auto dictionaries = CBuildSettingsRules::GetDictionarySizes();
    EXPECT_STREQ(dictionaries.front().pszText, "64 KB");
    // A dictionary entry's value is the exponent of two of its size: 16 stands for 2^16 bytes = 64
    // KB and 23 for 2^23 bytes = 8 MB.
    EXPECT_EQ(dictionaries.front().nValue, 16);
    EXPECT_STREQ(dictionaries.back().pszText, "1 GB");
    EXPECT_EQ(CBuildSettingsRules::FindListEntry(dictionaries, 23), 4);  // "8 MB"
    // Index 11 is the last of the twelve entries.
    EXPECT_EQ(CBuildSettingsRules::FindListEntry(CBuildSettingsRules::GetWordSizes(), 273), 11);
    // The list skips some exponents: 17 would be 128 KB, which is not offered, and a value without
    // an entry gives -1.
    EXPECT_EQ(CBuildSettingsRules::FindListEntry(dictionaries, 17), -1);
}

TEST(BuildSettingsRulesTest, EverySegmentModeHasItsMediaDescription)
{
    EXPECT_STREQ(CBuildSettingsRules::GetMediaDescription(0),
                 "Creates a single setup executable on your hard drive suitable for Web, email, LAN, or local "
                 "distribution.");
    EXPECT_STREQ(CBuildSettingsRules::GetMediaDescription(4),
                 "Creates a setup in 2 GB segments suitable for DVD distribution.");
    EXPECT_STREQ(CBuildSettingsRules::GetMediaDescription(5), "Lets you choose a custom segment size.");
    // Modes just outside 0 to 5 give an empty text, so a caller can show the result without
    // testing the mode first.
    EXPECT_STREQ(CBuildSettingsRules::GetMediaDescription(6), "");
    EXPECT_STREQ(CBuildSettingsRules::GetMediaDescription(-1), "");
}

TEST(BuildSettingsRulesTest, ASizeFieldHoldsOneSignedWholeNumber)
{
    // Blanks around the number are accepted, but anything else beside the digits and sign refuses
    // the whole text: "12 KB" does not count as 12. The largest 64-bit value passes and the next
    // one fails.
    struct {
        const char* pszText;
        bool bNumber;
        LONGLONG nSize;
    } const rows[] = {
        {"2097152", true, 2097152},
        {"  -5 ", true, -5},
        {"9223372036854775807", true, 9223372036854775807LL},
        {"9223372036854775808", false, 0},  // beyond 64 bits
        {"", false, 0},
        {"12 KB", false, 0},
        {"0x10", false, 0},
        {"1.5", false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        LONGLONG nSize = 0;
        EXPECT_EQ(CBuildSettingsRules::ParseSize(row.pszText, nSize), row.bNumber);
        EXPECT_EQ(nSize, row.nSize);  // untouched when there is no number
    }
}
