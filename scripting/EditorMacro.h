#pragma once
// A recorded macro of the code editor control: the control's editing steps in the order they were made.
// It travels as one opaque blob of our own (the preferences file keeps it as Base64): "TSMC", a 32-bit
// version and step count, then per step the 32-bit message, the 64-bit word and long parameters and the
// 32-bit length of the step's text and its bytes, all little-endian. An empty macro is no bytes at all.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

#include <string>
#include <vector>

class CEditorMacro {
public:
    struct SStep {
        UINT m_nMessage = 0;
        ULONGLONG m_wParam = 0;
        LONGLONG m_lParam = 0;  // unused when the step carries a text
        bool m_bHasText = false;
        std::string m_strText;  // the control's own bytes
        bool operator==(const SStep&) const = default;
    };

    void Clear() { m_Steps.clear(); }
    void Add(SStep step) { m_Steps.push_back(std::move(step)); }
    bool IsEmpty() const { return m_Steps.empty(); }
    const std::vector<SStep>& GetSteps() const { return m_Steps; }

    CString ToBytes() const;
    /// Replaces the steps by a blob's; false, with the macro unchanged, when the blob does not read whole.
    [[nodiscard]] bool FromBytes(const CString& strBytes);

    bool operator==(const CEditorMacro&) const = default;

private:
    std::vector<SStep> m_Steps;
};
