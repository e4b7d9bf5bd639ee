/*
 * Opens one path of each kind and checks the code and size; whatever is not a regular file gives
 * code 2 and no bytes.
 */
#include "platform/image/ImageSource.h"

#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <string>

TEST(ImageSourceTest, OnlyARegularFileOpens)
{
    CTempTree tree;
    const CString strFile = tree.Write("picture.bin", "bytes");
    struct {
        const char* pszWhat;
        CString strPath;
        UINT nCode;
        size_t nSize;
    } const rows[] = {
        {"a file", strFile, 0, 5},
        {"an empty file", tree.Write("empty.bin", ""), 0, 0},
        {"a missing file", tree.Path("missing.bin"), 2, 0},
        {"a folder", tree.MakeFolder("folder.png"), 2, 0},
        {"no path", CString(), 2, 0},
        {"a FIFO", tree.MakeFifo("pipe.png"), 2, 0},
        {"a device that never ends", "/dev/zero", 2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        // Made anew for each row, so each gets the full time and a hang is reported by the row's
        // name.
        CHangGuard guard(row.pszWhat);
        CImageSource source;
        EXPECT_EQ(source.OpenFile(row.strPath), row.nCode);
        EXPECT_EQ(source.GetSize(), row.nSize);
        // An empty file opens with success, but has no bytes to compare.
        if (row.nSize) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(source.GetData()), row.nSize), "bytes");
        }
    }
}
