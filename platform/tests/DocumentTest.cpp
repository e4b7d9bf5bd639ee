/*
 * Checks, with a subclass that counts content clearing, how a document's title follows its path
 * and what starting a new document resets.
 */
#include "platform/mfc/Document.h"

#include <gtest/gtest.h>

namespace {

class CCountingDocument : public CDocument {
public:
    void DeleteContents() override { ++m_nDeletes; }
    BOOL OnOpenDocument(LPCTSTR) override { return TRUE; }
    BOOL OnSaveDocument(LPCTSTR) override { return TRUE; }
    BOOL DoSave(LPCTSTR, BOOL) override { return TRUE; }
    int m_nDeletes = 0;
};

}  // namespace

TEST(DocumentTest, TheTitleIsTheFileNameAndANewDocumentIsUntitledAndUnmodified)
{
    CCountingDocument doc;
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    doc.SetPathName("/home/me/Setups/App Setup.ty8");
    EXPECT_EQ(doc.GetTitle(), "App Setup.ty8");
    doc.SetPathName("C:\\Work\\old.ty8");
    EXPECT_EQ(doc.GetTitle(), "old.ty8");
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.IsModified());
    // OnNewDocument has to reach the DeleteContents override exactly once and drop both the path
    // and the modified flag set above.
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_nDeletes, 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_EQ(doc.GetTitle(), "Untitled");
}
