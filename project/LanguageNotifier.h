#pragma once
// Where the language model reports what a user should hear about ("Error finding language."). The
// model never shows a box itself: the design user interface supplies a notifier that does, an unattended
// build none, so nothing blocks.

#include "platform/mfc/String.h"

class ILanguageNotifier {
public:
    virtual ~ILanguageNotifier() = default;
    virtual void Notify(const CString& strText) = 0;
};
