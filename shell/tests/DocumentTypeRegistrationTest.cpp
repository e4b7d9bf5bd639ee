#include "shell/DocumentTypeRegistration.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(DocumentTypeRegistrationTest, DesktopEntryOpensProjectsWithTheProgramQuoted)
{
    const CString strEntry = MakeDesignerDesktopEntry("/opt/my apps/$bin/designer");
    EXPECT_NE(strEntry.Find("Exec=\"/opt/my apps/\\$bin/designer\" %f\n"), -1) << strEntry.GetString();
    EXPECT_NE(strEntry.Find("MimeType=application/x-tessaly-project;\n"), -1);
    EXPECT_NE(strEntry.Find("Icon=tessaly-designer\n"), -1);
    EXPECT_EQ(strEntry.Find("[Desktop Entry]\n"), 0);
    EXPECT_NE(MakeProjectMimePackage().Find("<glob pattern=\"*.ty8\"/>"), -1);
}

TEST(DocumentTypeRegistrationTest, ScriptEditorEntryOpensLuaFilesWithTheProgramQuoted)
{
    const CString strEntry = MakeScribwellDesktopEntry("/opt/my apps/bin/scribwell");
    EXPECT_EQ(strEntry.Find("[Desktop Entry]\n"), 0);
    EXPECT_NE(strEntry.Find("Exec=\"/opt/my apps/bin/scribwell\" %F\n"), -1) << strEntry.GetString();
    EXPECT_NE(strEntry.Find("MimeType=text/x-lua;\n"), -1);
    EXPECT_NE(strEntry.Find("Name=Scribwell\n"), -1);
}

TEST(DocumentTypeRegistrationTest, InstallsForTheUserThroughTheDesktopTools)
{
    if (std::system("command -v xdg-mime >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdg-mime is missing (Debian's xdg-utils)";
    CTempTree tree;
    setenv("HOME", tree.MakeFolder("home"), 1);
    setenv("XDG_DATA_HOME", tree.Path("home/.local/share"), 1);
    setenv("XDG_CONFIG_HOME", tree.Path("home/.config"), 1);
    CString strError;
    ASSERT_TRUE(RegisterDocumentType("/usr/bin/designer", strError)) << strError.GetString();
    EXPECT_TRUE(tree.Exists("home/.local/share/mime/packages/tessaly-project.xml"));
    EXPECT_NE(
        tree.Read("home/.local/share/applications/tessaly-designer.desktop").find("Exec=\"/usr/bin/designer\" %f"),
        std::string::npos);
    EXPECT_NE(tree.Read("home/.config/mimeapps.list").find("application/x-tessaly-project=tessaly-designer.desktop"),
              std::string::npos);
}
