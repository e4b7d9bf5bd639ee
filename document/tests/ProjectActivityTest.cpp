/*
 * Runs short sequences of start, cancel and end calls on a fresh activity object and compares the
 * four state queries with a table.
 */
#include "document/ProjectActivity.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using FStep = void (CProjectActivity::*)();

// The steps are called in order on one object, and the four flags are what its queries must answer
// after the last step. An empty list of steps describes a new object.
struct SActivityCase {
    const char* pszName;
    std::vector<FStep> steps;
    bool bBusy;
    bool bBuilding;
    bool bImporting;
    bool bCancelRequested;
};

// A requested cancel ends the busy state at once but is remembered until End. With nothing running
// the request is ignored. Starts are not counted: after two StartBuild calls a single End leaves
// the activity idle.
const SActivityCase kCases[] = {
    {"nothing started", {}, false, false, false, false},
    {"a build", {&CProjectActivity::StartBuild}, true, true, false, false},
    {"an import", {&CProjectActivity::StartImport}, true, false, true, false},
    {"a build asked to stop",
     {&CProjectActivity::StartBuild, &CProjectActivity::RequestCancel},
     false,
     false,
     false,
     true},
    {"an import asked to stop",
     {&CProjectActivity::StartImport, &CProjectActivity::RequestCancel},
     false,
     false,
     false,
     true},
    {"a stop asked with nothing running", {&CProjectActivity::RequestCancel}, false, false, false, false},
    {"a stopped build that ended",
     {&CProjectActivity::StartBuild, &CProjectActivity::RequestCancel, &CProjectActivity::End},
     false,
     false,
     false,
     false},
    {"a second stop of a stopped build",
     {&CProjectActivity::StartBuild, &CProjectActivity::RequestCancel, &CProjectActivity::RequestCancel},
     false,
     false,
     false,
     true},
    {"a build inside a build that ended",  // the publish wizard runs its build while it holds the project
     {&CProjectActivity::StartBuild, &CProjectActivity::StartBuild, &CProjectActivity::End},
     false,
     false,
     false,
     false},
};

}  // namespace

TEST(ProjectActivityTest, EachSequenceLeavesItsNamedState)
{
    for (const SActivityCase& row : kCases) {
        SCOPED_TRACE(row.pszName);
        CProjectActivity activity;
        // The steps are member function pointers, so the table can name calls and this loop can
        // apply them to the local object.
        for (FStep step : row.steps)
            (activity.*step)();
        EXPECT_EQ(activity.IsBusy(), row.bBusy);
        EXPECT_EQ(activity.IsBuilding(), row.bBuilding);
        EXPECT_EQ(activity.IsImporting(), row.bImporting);
        EXPECT_EQ(activity.IsCancelRequested(), row.bCancelRequested);
    }
}
