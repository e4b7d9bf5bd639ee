#include "project/OSCondition.h"

#include "common/tests/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<WORD> Words(const OSCondition& cond)
{
    return std::vector<WORD>(cond.GetData(), cond.GetData() + cond.GetSize());
}

}  // namespace

TEST(OSConditionTest, WideningFollowsTheFutureSystemsBit)
{
    OSCondition cond;
    OSCondition_SetSize(cond, 3);
    EXPECT_EQ(Words(cond), (std::vector<WORD>{0x8000, 0xFFFF, 0xFFFF}));
    cond[0] = 0;
    OSCondition_SetSize(cond, 5);
    EXPECT_EQ(Words(cond), (std::vector<WORD>{0, 0xFFFF, 0xFFFF, 0, 0}));
    OSCondition_SetSize(cond, 2);
    EXPECT_EQ(Words(cond), (std::vector<WORD>{0, 0xFFFF}));
    OSCondition_SetAll(cond);
    EXPECT_EQ(Words(cond), (std::vector<WORD>{0x8000, 0xFFFF}));
}

TEST(OSConditionTest, StoredConditionsAreBroughtToTenWords)
{
    struct {
        const char* pszXml;
        std::vector<WORD> words;
    } const rows[] = {
        {"<OSCond/>", {0x8000, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
        {"<OSCond><OS>32768</OS><OS>0</OS><OS>0</OS></OSCond>",
         {0x8000, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
        {"<OSCond><OS>0</OS><OS>0</OS><OS>0</OS></OSCond>", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"<OSCond><OS>1</OS><OS>2</OS><OS>3</OS><OS>4</OS><OS>5</OS><OS>6</OS><OS>7</OS><OS>8</OS><OS>9</OS>"
         "<OS>10</OS><OS>11</OS><OS>12</OS></OSCond>",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"<OSCond><OS>65537</OS><OS>x</OS></OSCond>", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszXml);
        auto pDoc = ParseUnderRoot(row.pszXml);
        OSCondition cond;
        ASSERT_TRUE(OSCondition_ReadXML(*pDoc, cond));
        EXPECT_EQ(Words(cond), row.words);
    }
    auto pDoc = ParseUnderRoot("<Other/>");
    OSCondition kept;
    kept.Add(5);
    EXPECT_FALSE(OSCondition_ReadXML(*pDoc, kept));
    EXPECT_EQ(Words(kept), std::vector<WORD>{5});
}
