#pragma once
// The session variables page's rules over a variable list: the three categories by type, the name offered
// for a new custom variable, and adding, removing and renaming with the messages that refuse them. Only
// custom variables (type 10) may be removed or renamed; names are compared with regard to case.

#include "platform/mfc/String.h"

#include <array>

class CSessionVar;
class CSessionVariableManager;

/// A category of the grid and the variable type it shows.
struct SSessionVarCategory {
    int nType;
    const char* pszTitle;
};

class CSessionVariablesEditor {
public:
    static constexpr std::array<SSessionVarCategory, 3> kCategories = {
        {{1, "Product Information"}, {2, "Folder Defaults"}, {10, "Custom"}}};
    static constexpr const char* kExistsText = "That session variable already exists.";
    static constexpr const char* kExistsCaption = "Cannot Add Item";
    static constexpr const char* kRemoveCategoryText = "Categories cannot be removed.";
    static constexpr const char* kRemoveBuiltInText = "Only custom session variables can be removed.";
    static constexpr const char* kRenameCategoryText = "Categories cannot be renamed.";
    static constexpr const char* kRenameBuiltInText = "Only custom session variables can be renamed.";
    static constexpr const char* kNewVariableExistsText =
        "That session variable already exists. Choose a different variable name.";
    static constexpr const char* kEmptyConstantText = "The constant name cannot be empty.";

    explicit CSessionVariablesEditor(CSessionVariableManager& variables) : m_Variables(variables) {}

    /// The index of the type's category, -1 for a type the grid does not show.
    static int FindCategory(int nType);
    /// "%CustomVar%", else the first free "%CustomVar_N%" from 1.
    CString GetNewVariableName() const;
    /// Whether the name is a custom variable (remove and rename apply).
    bool IsCustom(const CString& strName) const;
    /// Appends a custom variable with the trimmed name and value; the refusal's text (kExistsText) when a
    /// variable has the name, else empty with the new variable in *ppAdded.
    CString Add(const CString& strName, const CString& strValue, CSessionVar** ppAdded = nullptr);
    /// The refusal's text, or empty when the variable was removed.
    CString Remove(const CString& strName);
    /// The refusal's text before the rename dialog, empty when the name may be renamed.
    CString CheckRename(const CString& strName) const;
    /// Renames to the trimmed name; kExistsText when another variable has it (its own name, or its own in
    /// other letter case, is accepted).
    CString Rename(const CString& strName, const CString& strNewName);
    /// Every name and value without white space at either end.
    void TrimAll();

private:
    CSessionVariableManager& m_Variables;
};
