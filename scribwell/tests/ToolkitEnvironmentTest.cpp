/*
 * Checks that Prepare puts "disable" into the GL variable only when the user has not set it, and
 * that Restore brings back the user's state. The variable belongs to the whole process, so the
 * test saves it first and puts it back last.
 */
#include "scribwell/ToolkitEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// An unset variable gives nullopt and an empty one an empty string; the rows below need the two
// kept apart, as an empty value counts as the user's choice.
std::optional<std::string> GlVariable()
{
    const char* pszValue = std::getenv(CToolkitEnvironment::kGlVariable);
    return pszValue ? std::optional<std::string>(pszValue) : std::nullopt;
}

void SetGlVariable(const std::optional<std::string>& value)
{
    if (value)
        setenv(CToolkitEnvironment::kGlVariable, value->c_str(), 1);
    else
        unsetenv(CToolkitEnvironment::kGlVariable);
}

}  // namespace

TEST(ToolkitEnvironmentTest, TheToolkitStartsWithoutTheGlProbeUnlessTheUserChoseAndTheUsersValueComesBack)
{
    const std::optional<std::string> outer = GlVariable();
    struct {
        std::optional<std::string> user;
        std::optional<std::string> whileStarting;
    } const rows[] = {
        {std::nullopt, std::string("disable")},
        {std::string("always"), std::string("always")},
        {std::string(""), std::string("")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.user.value_or("(not set)"));
        SetGlVariable(row.user);
        CToolkitEnvironment environment;
        environment.Prepare();
        EXPECT_EQ(GlVariable(), row.whileStarting);
        environment.Restore();
        EXPECT_EQ(GlVariable(), row.user);
        environment.Restore();  // a second time changes nothing
        EXPECT_EQ(GlVariable(), row.user);
    }
    SetGlVariable(outer);
}
