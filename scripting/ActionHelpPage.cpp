/*
 * Builds the help pages of the actions as HTML text and returns them; nothing is written to disk
 * here. WritePage describes one template and WriteIndex links to the pages by the paths of
 * GetPagePath, so a caller has to save each page under that path. Template texts are escaped once,
 * at the point where they enter the markup.
 */
#include "scripting/ActionHelpPage.h"

#include "common/XMLDocument.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionTemplate.h"

namespace {

// Quotation marks are escaped too because the result is also placed inside attribute values, such
// as the link targets of the index.
CString Html(const CString& strText)
{
    return CXMLDocument::EscapeText(strText, XMLINS_ESCAPE_QUOTES);
}

// Every page declares the code page the templates are written in.
CString PageHead(const CString& strTitle, const char* pszStyleSheet)
{
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"windows-1252\">\n<title>" + Html(strTitle) +
        "</title>\n<style>" + pszStyleSheet + "</style>\n</head>\n<body>\n";
}

constexpr const char* kStyle =
    "body{font-family:sans-serif;max-width:48em;margin:2em auto;line-height:1.4}code{background:#f4f4f4}"
    "dt{margin-top:.6em}";

// Returns plain text, for example "Copy(Source, Dest)" for two arguments; WritePage escapes the
// whole of it, so escaping the names here would do it twice.
CString CallText(const CActionTemplate& action)
{
    CString strArgs;
    for (const auto* pArg : ObjectsOf<const CActionArgument>(action.m_Arguments)) {
        strArgs += (strArgs.IsEmpty() ? "" : ", ") + pArg->m_strName;
    }
    return action.m_strName + "(" + strArgs + ")";
}

// Returns finished markup, which the caller must insert without escaping. Arguments appear in
// template order, the order in which a call passes them.
CString ArgumentList(const CActionTemplate& action)
{
    if (action.m_Arguments.IsEmpty())
        return "<p>It takes no arguments.</p>\n";
    CString strList = "<h2>Arguments</h2>\n<dl>\n";
    for (const auto* pArg : ObjectsOf<const CActionArgument>(action.m_Arguments)) {
        strList += "<dt><code>" + Html(pArg->m_strName) + "</code> (" + Html(pArg->m_strType) +
            (pArg->m_bRequired ? ", required" : ", optional") + ")</dt>\n<dd>" + Html(pArg->m_strDescription);
        // An empty default counts as none, and the sentence is left out.
        if (!pArg->m_strDefault.IsEmpty())
            strList += " The default is <code>" + Html(pArg->m_strDefault) + "</code>.";
        strList += "</dd>\n";
    }
    return strList + "</dl>\n";
}

}  // namespace

CString CActionHelpPage::GetPagePath(const CString& strAction)
{
    return CString(kFolder) + "/" + strAction + ".htm";
}

CString CActionHelpPage::WritePage(const CActionTemplate& action)
{
    CString strPage = PageHead(action.m_strName, kStyle) + "<p><a href=\"../../" + kIndexPage +
        "\">Actions</a></p>\n<h1>" + Html(action.m_strName) + "</h1>\n<p><code>" + Html(CallText(action)) +
        "</code></p>\n<p>" + Html(action.m_strDescription) + "</p>\n" + ArgumentList(action);
    // The literal is wrapped because CString and const char* convert to each other, which would
    // leave the type of the conditional expression ambiguous.
    strPage += action.ReturnsValue() ? "<h2>Returns</h2>\n<p>A " + Html(action.m_strReturnValueType) + ".</p>\n"
                                     : CString("<p>It returns nothing.</p>\n");
    return strPage + "</body>\n</html>\n";
}

CString CActionHelpPage::WriteIndex(const CObList& templates)
{
    CString strPage = PageHead("Tessaly 8.0 Actions", kStyle) +
        "<p><a href=\"index.html\">Tessaly 8.0 Help</a></p>\n<h1>Actions</h1>\n"
        "<p>Every action is a Lua function call. Its arguments are given in the order listed.</p>\n<ul>\n";
    // Takes every template in list order, including those not listed in the editor. An empty list
    // gives a page with an empty bullet list.
    for (const auto* pAction : ObjectsOf<const CActionTemplate>(templates)) {
        strPage += "<li><a href=\"" + Html(GetPagePath(pAction->m_strName)) + "\">" + Html(pAction->m_strName) +
            "</a>: " + Html(pAction->m_strDescription) + "</li>\n";
    }
    return strPage + "</ul>\n</body>\n</html>\n";
}
