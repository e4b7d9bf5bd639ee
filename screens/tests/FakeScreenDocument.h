#pragma once
// A current document for the model tests: session variables in a map, variables set recorded, themed
// images resolved under "theme/", and an optional list of known languages. Installs itself while it lives.

#include "screens/ScreenDocument.h"

#include <map>
#include <string>
#include <vector>

class CFakeScreenDocument : public IScreenDocument {
public:
    CFakeScreenDocument() { SetScreenDocument(this); }
    ~CFakeScreenDocument() override { SetScreenDocument(nullptr); }

    CString ExpandSessionVariables(const CString& strText) const override
    {
        CString strResult(strText);
        for (const auto& [strName, strValue] : m_Variables)
            strResult.Replace(strName.c_str(), strValue.c_str());
        return strResult;
    }
    void SetSessionVariable(const CString& strName, const CString& strValue, int nType) override
    {
        m_SetCalls.push_back({static_cast<const char*>(strName), static_cast<const char*>(strValue), nType});
    }
    CString GetThemeFilePath(const CString& strImage, BOOL bOverridesTheme) const override
    {
        return bOverridesTheme ? strImage : "theme/" + strImage;
    }
    const CTSYPackage* FindPackage(const CString&) const override { return nullptr; }
    const CTSYLanguageMapManager* GetLanguageMap() const override { return m_pLanguageMap; }
    CString GetTemplateMessageFile(const CString&, const CTSYLanguageMap&) const override { return CString(); }

    struct SSetCall {
        std::string strName;
        std::string strValue;
        int nType;
    };
    std::map<std::string, std::string> m_Variables;
    std::vector<SSetCall> m_SetCalls;
    const CTSYLanguageMapManager* m_pLanguageMap = nullptr;
};
