#pragma once
// Where the language model reports what a user should hear about ("Error finding language."). The
// model never shows a box itself: the design user interface installs a notifier that does, an unattended
// build none, so nothing blocks.

#include "platform/mfc/String.h"

class ILanguageNotifier {
public:
    virtual ~ILanguageNotifier() = default;
    virtual void Notify(const CString& strText) = 0;
};

/// The program's notifier, heard by every language accessor that has none of its own; null: none.
ILanguageNotifier* GetLanguageNotifier();
/// Installs the program's notifier (null removes it); the caller keeps ownership.
void SetLanguageNotifier(ILanguageNotifier* pNotifier);
