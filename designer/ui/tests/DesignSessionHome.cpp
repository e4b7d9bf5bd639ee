// The one private home of the main window's test program: the directory manager reads the environment
// once, so every test of the program shares it.

#include "shell/tests/PrivateHomeEnvironment.h"

#include <gtest/gtest.h>

namespace {

const auto* const g_pHome = ::testing::AddGlobalTestEnvironment(new CPrivateHomeEnvironment(
    "<General><StartupAction>2</StartupAction><ShowProjWizard>0</ShowProjWizard></General>"
    "<AutoSave><AutoSaveEnabled>0</AutoSaveEnabled></AutoSave>"
    "<Build><BuildConfirm>1</BuildConfirm><OpenFolderAfterBuild>0</OpenFolderAfterBuild></Build>"));

}  // namespace
