/*
 * Checks which texts count as web addresses and which of them reach the desktop's opener. A fake
 * opener records what it is handed, so the last comparison shows that the one permitted page was
 * opened and the refused texts were not.
 */
#include "settings/WebPages.h"

#include "platform/tests/FakeOpener.h"
#include "platform/win32/ShellExecute.h"

#include <gtest/gtest.h>

TEST(WebPagesTest, OnlyHttpAndHttpsAddressesReachTheOpener)
{
    CFakeOpener opener;
    // ShellExecute reports success with a value above 32.
    EXPECT_GT(CWebPages::Open(CWebPages::kRuntimeModules), 32);
    for (const char* pszText : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "http://", ""}) {
        SCOPED_TRACE(pszText);
        EXPECT_FALSE(CWebPages::IsWebAddress(pszText));
        EXPECT_EQ(CWebPages::Open(pszText), SE_ERR_ACCESSDENIED);
    }
    EXPECT_EQ(opener.Arguments(), std::string(CWebPages::kRuntimeModules) + "\n");
}

TEST(WebPagesTest, TheMakersPagesAreWebAddressesWithTheirRoute)
{
    for (const char* pszPage : {CWebPages::kDependencyModules, CWebPages::kPlugins, CWebPages::kRuntimeModules}) {
        SCOPED_TRACE(pszPage);
        EXPECT_TRUE(CWebPages::IsWebAddress(pszPage));
        EXPECT_NE(CString(pszPage).Find("/route.php?pid=tsy80"), -1);
    }
    // The shorter text searched for in the loop is also found in this address, so only this longer
    // one tells the runtimes page apart.
    EXPECT_NE(CString(CWebPages::kRuntimeModules).Find("/route.php?pid=tsy80runtimes"), -1);
}
