#pragma once
// Notes of the headless action code that are no errors of the caller: a template defined twice, a
// plug-in that cannot be loaded on this system. The programs send them to their log or Output pane;
// without a sink they go to standard error, one line each.

#include "platform/mfc/String.h"

#include <functional>

using ScriptingNoteSink = std::function<void(const CString& strNote)>;

/// Installs the sink (an empty one restores standard error).
void SetScriptingNoteSink(ScriptingNoteSink sink);
void ScriptingNote(const CString& strNote);
