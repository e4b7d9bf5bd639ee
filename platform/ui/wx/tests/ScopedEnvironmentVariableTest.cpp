// An environment variable a test sets for a while is put back as it was: its old value, or unset.

#include "platform/ui/wx/tests/support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* kName = "TESSALY_SCOPED_VARIABLE_TEST";

std::optional<std::string> ValueOf(const char* pszName)
{
    const char* pszValue = std::getenv(pszName);
    return pszValue ? std::optional<std::string>(pszValue) : std::nullopt;
}

}  // namespace

TEST(ScopedEnvironmentVariableTest, TheVariableHoldsTheValueWhileInScopeAndIsPutBackAsItWas)
{
    const std::optional<std::string> befores[] = {std::nullopt, std::string(), std::string("old value")};
    for (const std::optional<std::string>& before : befores) {
        SCOPED_TRACE(before ? "\"" + *before + "\"" : "unset");
        if (before)
            setenv(kName, before->c_str(), 1);
        else
            unsetenv(kName);
        {
            const CScopedEnvironmentVariable variable(kName, "for the test");
            EXPECT_EQ(ValueOf(kName), std::optional<std::string>("for the test"));
        }
        EXPECT_EQ(ValueOf(kName), before);
    }
    unsetenv(kName);
}
