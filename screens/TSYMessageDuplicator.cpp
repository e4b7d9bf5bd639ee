/*
 * Moves message texts between language tables by way of XML. Writing puts the tables into one
 * "Languages" element; reading rebuilds them on the heap in a list the caller owns. Duplication
 * reads such a list, binds a temporary accessor to it and copies text by text into the target's
 * tables, switching the target's current table as it goes. The document has to stand on the
 * element that contains "Languages".
 */
#include "screens/TSYMessageDuplicator.h"

#include "project/StaticLanguageManager.h"
#include "project/TSYLanguageFile.h"
#include "screens/CtrlTypes.h"
#include "screens/TSYScreenBase.h"

#include "common/XmlValueFunctions.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"

namespace {

// The pasted tables, deleted on every way out.
class CPastedTables {
public:
    CPastedTables() = default;
    // A copy would hold the same pointers and delete the tables a second time.
    CPastedTables(const CPastedTables&) = delete;
    CPastedTables& operator=(const CPastedTables&) = delete;
    ~CPastedTables() { DeleteAllObjects(m_tables); }

    CObList m_tables;
};

}  // namespace

BOOL CTSYMessageDuplicator::WriteLanguagesXML(CXMLDocument& doc, const CObList& tables) const
{
    if (!XmlAddAndEnterElem(doc, "Languages"))
        return FALSE;
    // Failures are gathered instead of returned at once, so the later tables are still written and
    // the element is still left.
    BOOL bAll = TRUE;
    for (const auto* pTable : ObjectsOf<const CTSYLanguageFile>(tables))
        bAll &= pTable->WriteXML(doc, FALSE);
    XmlLeaveElem(doc);
    return bAll;
}

BOOL CTSYMessageDuplicator::ReadLanguagesXML(CXMLDocument& doc, CObList& tables) const
{
    if (!XmlEnterChildElem(doc, "Languages"))
        return FALSE;
    while (doc.FindNextChildElement("TSY70Messages")) {
        auto* pTable = new CTSYLanguageFile;
        if (pTable->ReadXML(doc))
            tables.AddTail(pTable);
        else
            delete pTable;
    }
    XmlLeaveElem(doc);
    return TRUE;
}

void CTSYMessageDuplicator::DuplicateMessages(CXMLDocument& doc, CTSYScreenBase* pScreen, int nCount,
                                              const int* pSourceNumbers, const int* pTargetNumbers,
                                              const CStringList& patterns) const
{
    if (pScreen)
        DuplicateMessages(doc, pScreen->GetLanguageManager(), nCount, pSourceNumbers, pTargetNumbers, patterns);
}

void CTSYMessageDuplicator::DuplicateMessages(CXMLDocument& doc, CStaticLanguageManager& target, int nCount,
                                              const int* pSourceNumbers, const int* pTargetNumbers,
                                              const CStringList& patterns) const
{
    const CObList* pTargetTables = target.GetLanguageFiles();
    // Null number arrays are accepted when nCount is 0 or less, since the copy loop then does not
    // run.
    if (!pTargetTables || (nCount > 0 && (!pSourceNumbers || !pTargetNumbers)))
        return;
    CPastedTables pasted;
    (void)ReadLanguagesXML(doc, pasted.m_tables);  // without "Languages" every text falls back to its id
    // Declared after pasted, so it is destroyed first and does not outlive the tables it points
    // to.
    CStaticLanguageManager source;
    source.SetLanguageFiles(&pasted.m_tables);
    source.SetNotifier(target.GetNotifier());
    CTSYLanguageFile* pRemembered = target.GetCurrentLanguageFile();
    for (auto* pTable : ObjectsOf<CTSYLanguageFile>(*pTargetTables)) {
        // The table itself, not the first one its language matches: two tables of one language each get
        // their texts.
        target.SetCurrentLanguageFile(pTable);
        (void)source.SelectLanguage(pTable->m_Language.m_Primary, pTable->m_Language.m_Secondary);
        for (int i = 0; i < nCount; ++i)
            for (POSITION posPattern = patterns.GetHeadPosition(); posPattern;) {
                const CString& strPattern = patterns.GetNext(posPattern);
                // With "IDS_CTRL_BUTTON_%02d", source number 2 and target number 5, the text of
                // IDS_CTRL_BUTTON_03 goes to IDS_CTRL_BUTTON_06.
                target.SetMessageText(FormatCtrlPattern(strPattern, pTargetNumbers[i] + 1),
                                      source.GetMessageText(FormatCtrlPattern(strPattern, pSourceNumbers[i] + 1)));
            }
    }
    target.SetCurrentLanguageFile(pRemembered);
}
