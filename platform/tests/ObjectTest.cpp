#include "ArchiveTestClasses.h"

#include "platform/mfc/Object.h"
#include "platform/mfc/StringList.h"

#include <gtest/gtest.h>

#include <memory>

class CTestBase : public CObject {
    DECLARE_DYNAMIC(CTestBase)
};
class CTestDerived : public CTestBase {
    DECLARE_SERIAL(CTestDerived)
};

IMPLEMENT_DYNAMIC(CTestBase, CObject)
IMPLEMENT_SERIAL(CTestDerived, CTestBase, VERSIONABLE_SCHEMA | 7)

namespace {

TEST(ObjectTest, RuntimeClassesKnowTheirNameSchemaAndBases)
{
    const CRuntimeClass* pClass = RUNTIME_CLASS(CTestDerived);
    EXPECT_STREQ(pClass->m_lpszClassName, "CTestDerived");
    EXPECT_EQ(pClass->m_wSchema, VERSIONABLE_SCHEMA | 7);
    EXPECT_EQ(pClass->GetSchemaNumber(), 7u);
    EXPECT_TRUE(pClass->IsVersionable());
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CTestBase)));
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(RUNTIME_CLASS(CTestBase)->IsDerivedFrom(pClass));
    EXPECT_FALSE(RUNTIME_CLASS(CTestBase)->IsSerializable());
    EXPECT_FALSE(RUNTIME_CLASS(CTestOther)->IsVersionable());

    CTestDerived derived;
    const CObject& ob = derived;
    EXPECT_EQ(ob.GetRuntimeClass(), pClass);
    EXPECT_TRUE(ob.IsKindOf(RUNTIME_CLASS(CTestBase)));
    EXPECT_FALSE(ob.IsKindOf(RUNTIME_CLASS(CTestItem)));
    EXPECT_TRUE(RUNTIME_CLASS(CStringList)->IsSerializable());
}

TEST(ObjectTest, FromNameFindsSerialRegistrationsByExactName)
{
    struct Row {
        const char* pszName;
        const CRuntimeClass* pExpected;
    };
    const Row rows[] = {
        {"CTestDerived", RUNTIME_CLASS(CTestDerived)},
        {"CObList", RUNTIME_CLASS(CObList)},
        {"ctestderived", nullptr},
        {"CTestDerived ", nullptr},
        {"CTestBase", nullptr},  // dynamic only: not registered for archives
        {"CTestCreatable", nullptr},  // creatable but not serialisable
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName ? row.pszName : "(null)");
        EXPECT_EQ(CRuntimeClass::FromName(row.pszName), row.pExpected);
    }
}

TEST(ObjectTest, CreateObjectMakesCreatableClassesOnly)
{
    std::unique_ptr<CObject> pDerived(CRuntimeClass::FromName("CTestDerived")->CreateObject());
    ASSERT_NE(pDerived, nullptr);
    EXPECT_TRUE(pDerived->IsKindOf(RUNTIME_CLASS(CTestDerived)));
    std::unique_ptr<CObject> pCreatable(RUNTIME_CLASS(CTestCreatable)->CreateObject());
    EXPECT_NE(pCreatable, nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CTestBase)->CreateObject(), nullptr);
}

}  // namespace
