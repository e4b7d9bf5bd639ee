#include "project/ScreenFactory.h"

#include "screens/ScreenKinds.h"
#include "screens/TSYScreenBase.h"

#include <array>
#include <utility>

namespace {

using PfnCreateScreen = CTSYScreenBase* (*)();

// Kinds join this table as their screen classes are built.
constexpr std::array<std::pair<int, PfnCreateScreen>, 0> kScreenClasses{};

}  // namespace

CTSYScreenBase* CreateScreenByType(UINT nKind)
{
    for (const auto& [nTableKind, pfnCreate] : kScreenClasses)
        if (static_cast<UINT>(nTableKind) == nKind)
            return pfnCreate();
    return nullptr;
}
