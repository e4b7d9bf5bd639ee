/*
 * Checks that text expansion needs a live document: without one the variable stays as written, and
 * constructing the fake one makes it current.
 */
#include "screens/ScreenText.h"

#include "screens/tests/FakeScreenDocument.h"

#include <gtest/gtest.h>

TEST(ScreenTextTest, ExpansionGoesThroughTheCurrentDocument)
{
    EXPECT_STREQ(ExpandScreenText("%ProductName% Setup"), "%ProductName% Setup");
    CFakeScreenDocument document;
    document.m_Variables["%ProductName%"] = "Widget";
    EXPECT_STREQ(ExpandScreenText("%ProductName% Setup"), "Widget Setup");
    EXPECT_STREQ(ExpandCtrlText("Install %ProductName%"), "Install Widget");
}
