#pragma once
// The project's session variables as the document holds them: the project's own (product information,
// folder defaults, custom), the defaults of the program's default variables file that the project lacks,
// and the built-in variables (Type 0) whose values are worked out from the machine after every load and
// never saved. Built-in values never replace a project variable of the same name.

#include "project/SessionVariableManager.h"

class CDTSessionVarMgr : public CSessionVariableManager {
public:
    CDTSessionVarMgr() = default;

    /// The default variables file ("_default_session_vars.xml" of the program's data folder).
    void SetDefaultsPath(const CString& strPath) { m_strDefaultsPath = strPath; }
    const CString& GetDefaultsPath() const { return m_strDefaultsPath; }

    /// Reads the defaults file into this list without clearing it (the merge of ReadXML runs too); FALSE
    /// when the file is missing or not a variables file.
    [[nodiscard]] BOOL LoadDefaults();
    /// Appends, in the file's order, a copy of every default variable whose name the list lacks.
    void MergeDefaultVariables();
    /// The base reader, then the merge of the defaults whatever the base returned; the base's result.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc, BOOL bClear) override;
    /// Sets the design-time value of every built-in variable, in a fixed order in which later values read
    /// earlier ones.
    void AddBuiltInVariables() override;
    /// The design-time value of "%DAOPath%".
    CString GetDAOPath() const;

private:
    /// SetValue with Type 0, unless a variable of the project (Type not 0) has the name.
    void SetBuiltIn(const CString& strName, const CString& strValue);

    CString m_strDefaultsPath;
};
