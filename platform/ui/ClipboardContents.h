#pragma once
// A clipboard held in the process: a text and data of named formats, as the headless implementation and the
// recorder keep it.

#include "platform/mfc/String.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class CClipboardContents {
public:
    /// Replaces everything by the text.
    void SetText(const CString& strText);
    /// False when there is no text.
    bool GetText(CString& strText) const;
    /// With bEmptyFirst the data replaces everything; otherwise it joins the rest, replacing only earlier
    /// data of its format.
    void SetData(const CString& strFormat, const std::vector<BYTE>& data, bool bEmptyFirst);
    /// False when there is no data of the format.
    bool GetData(const CString& strFormat, std::vector<BYTE>& data) const;
    bool HasData(const CString& strFormat) const;

private:
    std::optional<CString> m_text;
    std::map<std::string, std::vector<BYTE>> m_data;  // by format name, compared exactly
};
