#pragma once
// One importer descriptor: the file type an importer library converts and where the library is.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CImporterInfo : public CObject {
public:
    CString m_strExtension;  // without a dot, as the descriptor writes it
    CString m_strDescription;  // the type's name in the open-file filter
    CString m_strDllPath;  // the importers folder joined with the descriptor's library name
};
