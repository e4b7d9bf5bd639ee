#pragma once
// What the screen and control models need of the current document. The document installs itself when it
// becomes current; without one, texts stay unexpanded and variables are not set (tests install a fake).

#include "platform/mfc/String.h"

class CTSYLanguageMap;
class CTSYLanguageMapManager;
class CTSYPackage;

class IScreenDocument {
public:
    virtual ~IScreenDocument() = default;

    /// The text with the document's session variables expanded.
    virtual CString ExpandSessionVariables(const CString& strText) const = 0;
    /// Sets a session variable's value, adding the variable with that type when it is missing.
    virtual void SetSessionVariable(const CString& strName, const CString& strValue, int nType) = 0;
    /// The path of an image through the project theme's folder, unless the screen overrides the theme.
    virtual CString GetThemeFilePath(const CString& strImage, BOOL bOverridesTheme) const = 0;
    /// The project's first package with exactly this ID, or null.
    virtual const CTSYPackage* FindPackage(const CString& strID) const = 0;
    /// The known languages of the language map, or null when it could not be read.
    virtual const CTSYLanguageMapManager* GetLanguageMap() const = 0;
    /// The message file a screen template keeps for the language; empty when it has none.
    virtual CString GetTemplateMessageFile(const CString& strTemplateName, const CTSYLanguageMap& language) const = 0;
};

/// The installed document, or null.
IScreenDocument* GetScreenDocument();
/// Installs the current document (null removes it); the caller keeps ownership.
void SetScreenDocument(IScreenDocument* pDocument);
