/*
 * Passes each note to the one sink shared by the whole program, or to standard error in the
 * locale's encoding while that sink is empty.
 */
#include "scripting/ScriptingNotes.h"

#include "platform/base/LocaleCodePage.h"

#include <cstdio>
#include <utility>

namespace {

ScriptingNoteSink& Sink()
{
    // Built at first use, so it is ready even for a note sent while other static objects are being
    // constructed.
    static ScriptingNoteSink s_sink;
    return s_sink;
}

}  // namespace

void SetScriptingNoteSink(ScriptingNoteSink sink)
{
    Sink() = std::move(sink);
}

void ScriptingNote(const CString& strNote)
{
    if (Sink())
        Sink()(strNote);
    else
        std::fprintf(stderr, "%s\n", CLocaleCodePage::ToLocaleText(strNote.Str()).c_str());
}
