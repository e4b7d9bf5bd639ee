#pragma once
// CStringList: a list of strings. Archive form: the count, then each string. Loading appends.

#include "platform/mfc/List.h"
#include "platform/mfc/String.h"

class CStringList : public CList<CString, const CString&> {
    DECLARE_SERIAL(CStringList)
public:
    void Serialize(CArchive& ar) override;
};
