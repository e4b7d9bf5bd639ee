#include "common/XMLChildText.h"
#include "common/XMLDocument.h"
#include "screens/CtrlTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct SConstant {
    CString strName;
    CString strValue;
};

// The constants as the build reads them into its script: "Constants", then "Constant" with "Name" and "Value".
std::vector<SConstant> ReadConstants(const char* pszFile)
{
    std::vector<SConstant> constants;
    CXMLDocument doc;
    std::string strPath = std::string(TESSALY_SOURCE_DATA_DIR) + "/Data/" + pszFile;
    EXPECT_TRUE(doc.LoadFile(strPath.c_str())) << strPath;
    EXPECT_TRUE(doc.FindNextElement("Constants"));
    EXPECT_TRUE(doc.EnterElement());
    while (doc.FindNextElement("Constant")) {
        SConstant constant;
        EXPECT_TRUE(ReadChildText(doc, "Name", constant.strName));
        EXPECT_TRUE(ReadChildText(doc, "Value", constant.strValue));
        constants.push_back(constant);
    }
    return constants;
}

bool IsWholeNumber(const CString& str)
{
    char* pszEnd = nullptr;
    std::strtol(str.GetString(), &pszEnd, 10);
    return !str.IsEmpty() && *pszEnd == '\0';
}

}  // namespace

TEST(ConstantsFilesTest, TheControlIdFileNamesTheFirstControlsOfEveryTypeByTheTypeTables)
{
    std::map<std::string, int> byName;
    for (const SConstant& constant : ReadConstants("_ctrl_IDs.xml")) {
        ASSERT_TRUE(IsWholeNumber(constant.strValue)) << constant.strName.GetString();
        EXPECT_TRUE(byName.emplace(constant.strName.GetString(), std::atoi(constant.strValue)).second)
            << "twice: " << constant.strName.GetString();
    }
    std::set<std::string> expected;
    for (int nType = CTRL_TYPE_BUTTON; nType <= CTRL_TYPE_GROUP_BOX; ++nType) {
        if (GetCtrlTypeFirstID(nType) == kNoCtrlItem)
            continue;
        for (int nItem = 1; nItem <= 32; ++nItem) {
            std::string strName = FormatCtrlPattern(GetCtrlTypeConstantPattern(nType), nItem).GetString();
            SCOPED_TRACE(strName);
            expected.insert(strName);
            ASSERT_EQ(byName.count(strName), 1u);
            EXPECT_EQ(byName[strName], GetCtrlIDFromItemNumber(nType, nItem));
        }
    }
    EXPECT_EQ(byName.size(), expected.size());
}

TEST(ConstantsFilesTest, TheConstantsFileGivesEveryScriptConstantOneNumber)
{
    std::set<std::string> names;
    const std::vector<SConstant> constants = ReadConstants("_constants.xml");
    for (const SConstant& constant : constants) {
        SCOPED_TRACE(constant.strName.GetString());
        EXPECT_TRUE(IsWholeNumber(constant.strValue));
        EXPECT_TRUE(names.insert(constant.strName.GetString()).second);
    }
    for (const char* pszName :
         {"CTRL_BUTTON_NEXT", "MSGID_ONCLICK", "HKEY_LOCAL_MACHINE", "REG_SZ", "EXIT_REASON_USER_ABORTED"})
        EXPECT_EQ(names.count(pszName), 1u) << pszName;
}
