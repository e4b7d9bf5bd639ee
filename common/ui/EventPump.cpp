/*
 * Rations the application's yields through one timestamp shared by all callers.
 */
#include "common/ui/EventPump.h"

#include <wx/app.h>

#include <chrono>

namespace {

constexpr auto kPumpInterval = std::chrono::milliseconds(20);

}  // namespace

bool PumpEventsWhenDue()
{
    static std::chrono::steady_clock::time_point s_LastPump;
    const auto now = std::chrono::steady_clock::now();
    if (!wxTheApp || now - s_LastPump < kPumpInterval)
        return false;
    // Stamped before the yield, so a handler calling back within the interval gets false.
    s_LastPump = now;
    wxTheApp->Yield(true);
    return true;
}
