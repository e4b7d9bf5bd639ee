// The main of every gui test program: wx starts once (under the Xvfb display ctest gives it), then the tests
// run with frames they create and destroy themselves, with the programs' guard of typed text and their
// accessible names.

#include "platform/ui/wx/AccessibleNamer.h"
#include "platform/ui/wx/UnheldTextGuard.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <gtest/gtest.h>

namespace {

// A failed wx check is a test failure with its place, never a box that waits for a click.
void FailOnAssert(const wxString& strFile, int nLine, const wxString& strFunction, const wxString& strCond,
                  const wxString& strMessage)
{
    ADD_FAILURE_AT(strFile.utf8_str().data(), nLine)
        << "wx check failed in " << strFunction.utf8_str().data() << ": " << strCond.utf8_str().data() << " "
        << strMessage.utf8_str().data();
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        fprintf(stderr, "wx could not start (is there a display?)\n");
        return 2;
    }
    wxInitAllImageHandlers();
    // wx's own complaints go to standard error: a log box would stop the run.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailOnAssert);
    int nResult = 0;
    {
        const CUnheldTextGuard guard;
        const CAccessibleNamer namer;
        nResult = RUN_ALL_TESTS();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return nResult;
}
