/*
 * Checks that the table of registered classes agrees with the runtime class system, and that an
 * object of each class survives a round trip through an archive. Both tests walk
 * GetRegisteredClasses, create an object by its runtime class and compare class pointers, not
 * names.
 */
#include "document/ClassRegistration.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ClassRegistrationTest, EveryClassIsRegisteredByNameWithItsSchemaAndCreatable)
{
    // Without this an empty table would pass, as the loop would have nothing to check.
    ASSERT_FALSE(GetRegisteredClasses().empty());
    for (const SRegisteredClass& entry : GetRegisteredClasses()) {
        SCOPED_TRACE(entry.pClass->m_lpszClassName);
        EXPECT_EQ(CRuntimeClass::FromName(entry.pClass->m_lpszClassName), entry.pClass);
        EXPECT_EQ(entry.pClass->m_wSchema, entry.nSchema);
        std::unique_ptr<CObject> pObject(entry.pClass->CreateObject());
        ASSERT_NE(pObject, nullptr);
        EXPECT_EQ(pObject->GetRuntimeClass(), entry.pClass);
    }
}

TEST(ClassRegistrationTest, EveryClassComesBackFromAnArchiveAsItself)
{
    for (const SRegisteredClass& entry : GetRegisteredClasses()) {
        SCOPED_TRACE(entry.pClass->m_lpszClassName);
        std::unique_ptr<CObject> pObject(entry.pClass->CreateObject());
        CMemFile file;
        {
            // The storing archive lives in its own block because it buffers: its end flushes the
            // rest into the file before the rewind.
            CArchive ar(&file, CArchive::store);
            ASSERT_TRUE(ArchiveSafely(ar, [&](CArchive& a) { a.WriteObject(pObject.get()); }));
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        CObject* pRead = nullptr;
        // ReadObject gets no expected class and so accepts any; the comparison of classes below
        // does that check.
        ASSERT_TRUE(ArchiveSafely(ar, [&](CArchive& a) { pRead = a.ReadObject(nullptr); }));
        std::unique_ptr<CObject> pOwned(pRead);
        ASSERT_NE(pOwned, nullptr);
        EXPECT_EQ(pOwned->GetRuntimeClass(), entry.pClass);
    }
}

TEST(ClassRegistrationTest, TheProductNameIsTessaly)
{
    EXPECT_STREQ(kProductName, "Tessaly");
}
