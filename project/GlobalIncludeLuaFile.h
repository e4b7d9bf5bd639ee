#pragma once
// One global include script: a Lua file whose functions every script of the setup can call.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

class CXMLDocument;
class CSessionVariableManager;

class CGlobalIncludeLuaFile : public CObject {
    DECLARE_SERIAL(CGlobalIncludeLuaFile)
public:
    /// Empty texts, not required, in every build configuration.
    CGlobalIncludeLuaFile();

    /// The binary form carries the script text; the build writes it into the setup configuration file.
    void Serialize(CArchive& ar) override;
    /// Appends "GlobalIncludeScriptFile" as a child of the current element; always TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "GlobalIncludeScriptFile" at the child cursor, else the first of the current element.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);
    void ExpandSessionVariables(const CSessionVariableManager& vars);

    std::int32_t m_VLReq = 0;  // 1 = one of the product's own required includes
    CString m_Filename;  // may begin with a build-time constant such as "#TSYDIR#"
    CString m_ScriptText;  // filled by the build on its copy; binary form only
    CStringList m_BuildConfigs;
};
