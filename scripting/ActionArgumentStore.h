#pragma once
// Stores the values an argument grid holds into an action: one text per template argument, in template
// order, so that the call text has every argument in its place. An argument without a row of its own (a
// "color" argument, or a row the grid lacks) keeps the action's text at its index. Every value is checked
// before anything is stored; the error text names every invalid argument.

#include "platform/mfc/String.h"

class CActionTemplate;
class CTSYAction;

/// The rows of an argument grid, found by caption.
class IActionArgumentRows {
public:
    virtual ~IActionArgumentRows() = default;
    /// The value of the first row with that caption; false when there is none.
    virtual bool FindRowValue(const CString& strCaption, CString& strValue) const = 0;
};

class CActionArgumentStore {
public:
    static constexpr const char* kResultVariableRow = "ResultVariable";
    static constexpr const char* kColorDataType = "color";

    /// True when the action now holds the rows' values; false (action unchanged) when any value is invalid,
    /// with one line "name: message" per invalid argument in strError.
    [[nodiscard]] static bool StoreValues(const CActionTemplate& actionTemplate, const IActionArgumentRows& rows,
                                          CTSYAction& action, CString& strError);
};
