/*
 * Checks the script lines that the registry script writer makes from single registry items. Two
 * helpers build value items and raw data; the tests then compare GetLine's whole text for one item
 * and mode, so quoting, escaping and spacing all count. Keys and values share one item type, told
 * apart by m_bValue, and roots are passed as indexes that map to HKEY names.
 */
#include "scripting/RegistryScriptWriter.h"

#include <gtest/gtest.h>

namespace {

SRegistryItem Value(int nRoot, const char* pszKey, const char* pszName, const SRegistryValue& value)
{
    SRegistryItem item;
    item.m_nRoot = nRoot;
    item.m_strKey = pszKey;
    // Marks the item as a value; an item without it gives a CreateKey line instead.
    item.m_bValue = true;
    item.m_strValueName = pszName;
    item.m_Value = value;
    return item;
}

// Sets type and bytes directly, so a test can give its own byte layout, such as the zero-separated
// strings of REG_MULTI_SZ.
SRegistryValue Raw(DWORD dwType, std::vector<BYTE> data)
{
    SRegistryValue value;
    value.dwType = dwType;
    value.data = std::move(data);
    return value;
}

}  // namespace

TEST(RegistryScriptWriterTest, AStringValueBecomesOneSetValueCall)
{
    // The backslashes at both ends of the key are dropped, and the inner one is doubled for the
    // string literal.
    const SRegistryItem item = Value(3, "\\Software\\Foo\\", "Ver", SRegistryValue::Text("1.0"));
    EXPECT_EQ(CRegistryScriptWriter::GetLine(item, REG_IMPORT_KEYS_AND_VALUES),
              "Registry.SetValue(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\", \"Ver\", \"1.0\", REG_SZ);");
}

TEST(RegistryScriptWriterTest, EachTypeWritesItsData)
{
    // Data is written as text for each type: bytes 10, 255, 0 become "0A FF 00", 0xFFFFFFFE is
    // taken as signed and gives -2, and the zero between two strings becomes a bar while the
    // closing zeros are dropped.
    struct {
        const char* pszCase;
        SRegistryValue value;
        const char* pszLine;
    } const rows[] = {
        {"expandable", SRegistryValue::Text("%WinDir%\\x", REG_EXPAND_SZ),
         "Registry.SetValue(HKEY_CURRENT_USER, \"K\", \"N\", \"%WinDir%\\\\x\", REG_EXPAND_SZ);"},
        {"binary", Raw(REG_BINARY, {10, 255, 0}),
         "Registry.SetValue(HKEY_CURRENT_USER, \"K\", \"N\", \"0A FF 00\", REG_BINARY);"},
        {"no bytes", Raw(REG_BINARY, {}), "Registry.SetValue(HKEY_CURRENT_USER, \"K\", \"N\", \"\", REG_BINARY);"},
        {"number", SRegistryValue::Dword(0xFFFFFFFE),
         "Registry.SetValue(HKEY_CURRENT_USER, \"K\", \"N\", \"-2\", REG_DWORD);"},
        {"strings", Raw(REG_MULTI_SZ, {'a', 0, 'b', '"', 0, 0}),
         "Registry.SetValue(HKEY_CURRENT_USER, \"K\", \"N\", \"a|b\\\"\", REG_MULTI_SZ);"},
        {"quote and line break", SRegistryValue::Text("say \"hi\"\r\nnow"),
         "Registry.SetValue(HKEY_CURRENT_USER, \"K\", \"N\", \"say \\\"hi\\\"\\r\\nnow\", REG_SZ);"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_EQ(CRegistryScriptWriter::GetLine(Value(2, "K", "N", row.value), REG_IMPORT_VALUES), row.pszLine);
    }
}

TEST(RegistryScriptWriterTest, ValueNamesAreEscapedAndUnknownTypesBecomeComments)
{
    const SRegistryItem named = Value(0, "\\A\\B", "say \"x\"\r\nos.exit()", SRegistryValue::Text("v"));
    EXPECT_EQ(CRegistryScriptWriter::GetLine(named, REG_IMPORT_VALUES),
              "Registry.SetValue(HKEY_CLASSES_ROOT, \"A\\\\B\", \"say \\\"x\\\"\\r\\nos.exit()\", \"v\", REG_SZ);");
    // REG_QWORD is type 11, which gets a comment instead of a call. The line break in the name has
    // to be escaped, or the rest of the name would leave the "--" comment and stand on a script
    // line of its own.
    const SRegistryItem qword = Value(4, "S-1\\Env", "Big\nName", Raw(REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}));
    const CString strLine = CRegistryScriptWriter::GetLine(qword, REG_IMPORT_KEYS_AND_VALUES);
    EXPECT_EQ(strLine,
              "-- Not imported: the value \"Big\\nName\" of HKEY_USERS, \"S-1\\\\Env\" has the registry type 11.");
    EXPECT_EQ(strLine.Find('\n'), -1);
}

TEST(RegistryScriptWriterTest, TheModeSaysWhetherKeysAndValuesGiveLines)
{
    SRegistryItem key;
    key.m_nRoot = 1;
    key.m_strKey = "\\System\\Current\\";
    const SRegistryItem value = Value(1, "\\System", "V", SRegistryValue::Dword(7));
    // An empty text means that the mode leaves the item out without a comment in its place.
    struct {
        int nMode;
        const char* pszKey;
        const char* pszValue;
    } const rows[] = {
        {REG_IMPORT_KEYS, "Registry.CreateKey(HKEY_CURRENT_CONFIG, \"System\\\\Current\");", ""},
        {REG_IMPORT_VALUES, "", "Registry.SetValue(HKEY_CURRENT_CONFIG, \"System\", \"V\", \"7\", REG_DWORD);"},
        {REG_IMPORT_KEYS_AND_VALUES, "Registry.CreateKey(HKEY_CURRENT_CONFIG, \"System\\\\Current\");",
         "Registry.SetValue(HKEY_CURRENT_CONFIG, \"System\", \"V\", \"7\", REG_DWORD);"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nMode);
        EXPECT_EQ(CRegistryScriptWriter::GetLine(key, row.nMode), row.pszKey);
        EXPECT_EQ(CRegistryScriptWriter::GetLine(value, row.nMode), row.pszValue);
    }
}

TEST(RegistryScriptWriterTest, RootsHaveTheirConstants)
{
    EXPECT_EQ(CRegistryScriptWriter::GetRootConstant(0), "HKEY_CLASSES_ROOT");
    EXPECT_EQ(CRegistryScriptWriter::GetRootConstant(4), "HKEY_USERS");
    EXPECT_EQ(CRegistryScriptWriter::GetRootConstant(5), "");
    // The name is matched without regard to case but in full: the short form HKLM gives -1.
    EXPECT_EQ(CRegistryScriptWriter::FindRoot("hkey_local_machine"), 3);
    EXPECT_EQ(CRegistryScriptWriter::FindRoot("HKLM"), -1);
}
