#include "builder/BuildConstantNames.h"

#include "platform/mfc/ObjectsOf.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/BuildConfigManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BuildConstantNamesTest : public testing::Test {
protected:
    BuildConstantNamesTest()
    {
        for (const char* pszName : {"Release", "Debug"}) {
            CBuildConfig* pConfig = m_Configs.AddConfig(pszName);
            pConfig->m_Vars.AddTail(new CBCVar("#VERSION#", std::string(pszName) == "Debug" ? "0.9" : "1.0"));
        }
    }

    /// Every configuration's constants as "name=value" in order, one configuration a line.
    std::vector<std::string> Constants() const
    {
        std::vector<std::string> lines;
        const CObList& configs = m_Configs.GetConfigs();
        for (const auto* pConfig : ObjectsOf<const CBuildConfig>(configs)) {
            std::string line;
            for (const auto* pVar : ObjectsOf<const CBCVar>(pConfig->m_Vars)) {
                line += std::string(pVar->m_Name.GetString()) + "=" + pVar->m_Value.GetString() + ";";
            }
            lines.push_back(line);
        }
        return lines;
    }

    CBuildConfigManager m_Configs;
    CBuildConstantNames m_Names{m_Configs};
};

}  // namespace

TEST_F(BuildConstantNamesTest, ANewConstantJoinsEveryConfigurationWithTheValueTyped)
{
    ASSERT_TRUE(m_Names.Add("#NEWCONSTANT#", "Value"));
    EXPECT_EQ(Constants(),
              (std::vector<std::string>{"#VERSION#=1.0;#NEWCONSTANT#=Value;", "#VERSION#=0.9;#NEWCONSTANT#=Value;"}));
}

TEST_F(BuildConstantNamesTest, ANameThatAConstantHasIsRefusedAndNothingIsAdded)
{
    EXPECT_TRUE(m_Names.IsNameUsed("#VERSION#"));
    EXPECT_FALSE(m_Names.IsNameUsed("#version#"));  // the build replaces names with regard to case
    EXPECT_FALSE(m_Names.Add("#VERSION#", "2.0"));
    EXPECT_EQ(Constants(), (std::vector<std::string>{"#VERSION#=1.0;", "#VERSION#=0.9;"}));
    EXPECT_TRUE(m_Names.Add("#version#", "2.0"));
}

TEST_F(BuildConstantNamesTest, RenameGivesEveryConfigurationTheNewNameAndValueUnlessTheNameIsTaken)
{
    ASSERT_TRUE(m_Names.Add("#OTHER#", "x"));
    EXPECT_TRUE(m_Names.IsRenameRefused("#VERSION#", "#OTHER#"));
    EXPECT_FALSE(m_Names.Rename("#VERSION#", "#OTHER#", "y"));
    EXPECT_EQ(Constants(), (std::vector<std::string>{"#VERSION#=1.0;#OTHER#=x;", "#VERSION#=0.9;#OTHER#=x;"}));

    EXPECT_FALSE(m_Names.IsRenameRefused("#VERSION#", "#VERSION#"));  // its own name
    ASSERT_TRUE(m_Names.Rename("#VERSION#", "#PRODUCTVER#", "3.1"));
    EXPECT_EQ(Constants(), (std::vector<std::string>{"#PRODUCTVER#=3.1;#OTHER#=x;", "#PRODUCTVER#=3.1;#OTHER#=x;"}));
}

TEST_F(BuildConstantNamesTest, RemoveTakesTheConstantOutOfEveryConfiguration)
{
    ASSERT_TRUE(m_Names.Add("#OTHER#", "x"));
    m_Names.Remove("#VERSION#");
    EXPECT_EQ(Constants(), (std::vector<std::string>{"#OTHER#=x;", "#OTHER#=x;"}));
    m_Names.Remove("#MISSING#");
    EXPECT_EQ(Constants(), (std::vector<std::string>{"#OTHER#=x;", "#OTHER#=x;"}));
}
