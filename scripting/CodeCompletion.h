#pragma once
// What the code editor offers while a script is typed: the action list (every action, constant and global
// variable, or the members of one object), the tips of its items, the argument the caret is in, and the one
// known name a typed prefix can only be.

#include "platform/mfc/String.h"
#include "scripting/EditorBuffer.h"

#include <vector>

class CObList;

enum CodeListItemKind : int {
    CODE_ITEM_ACTION = 0,  // an action or a member of an object
    CODE_ITEM_CONSTANT = 1,
    CODE_ITEM_GLOBAL = 2,
};

struct SCodeListItem {
    CString m_strText;
    CodeListItemKind m_nKind = CODE_ITEM_ACTION;
    bool operator==(const SCodeListItem&) const = default;
};

class CCodeCompletion {
public:
    static constexpr int kMaxTipLength = 128;

    /// pTemplates: CActionTemplate objects, not owned.
    void SetActionTemplates(const CObList* pTemplates) { m_pTemplates = pTemplates; }
    /// The hint of a constant is "name=value" (or the name), of a global "name=hint" (or the name).
    void AddConstant(const CString& strName, const CString& strHint);
    void AddGlobalVariable(const CString& strName, const CString& strHint);
    /// Reads root "Constants", each "Constant" with "Name" and optional "Value"; nothing when unreadable.
    void AddConstantsFromFile(const CString& strPath);
    /// Reads root "Globals", each "GlobalVar" with "Name" and optional "Hint"; nothing when unreadable.
    void AddGlobalVariablesFromFile(const CString& strPath);

    /// The globals, the constants and the listed actions; and the objects (the part of a listed action's
    /// name before its first ".", each once).
    void BuildNameLists();
    /// The members of the object named by the word (a trailing "." ignored); empty when none.
    const std::vector<CString>& BuildMemberList(CString strWord);

    /// The items of the action list for the caret's line: the members when the text before the caret's line
    /// end names an object (bMemberList set), else every action, constant and global.
    std::vector<SCodeListItem> GetListItems(const CString& strCaretLine, bool& bMemberList);
    /// The tip of a list item: an action's prototype, a constant's "name=value", a global's hint; cut to
    /// 125 characters and "..." when longer than 128.
    CString GetItemTip(const SCodeListItem& item) const;
    /// The text a chosen member becomes, given the selected text before the caret and the caret's line.
    static CString ComposeMemberChoice(const CString& strSelected, const CString& strCaretLine,
                                       const CString& strMember);

    /// The one name (of all names, else of the objects) that begins with the word without regard to case.
    bool FindCompletion(const CString& strWord, CString& strCandidate) const;

    /// The identifier around the caret on its line; the selection itself on an empty line.
    static void GetWordRangeAtCaret(const IEditorBuffer& buffer, SEditorPosition& start, SEditorPosition& end);
    /// The word that ends before the caret (a "(" right before it and the spaces before that skipped); with
    /// bMustBeAction only a listed action's name. The anchor becomes the caret when a word position remains.
    CString GetActionNameBeforeParen(const IEditorBuffer& buffer, bool bMustBeAction, SEditorPosition& anchor) const;
    /// The index of the argument the caret is in, counted from the first "(" of the anchor's line, within
    /// the innermost call that is still open; -1 when the call is closed before the caret. Strings, long
    /// brackets, Lua's comments and commas inside braces or brackets count for nothing; Lua has no "//" or
    /// "/* */" comments, so those are code.
    static int GetArgumentIndexAtCaret(const IEditorBuffer& buffer, const SEditorPosition& anchor);

    /// The bytes of a prototype's argument (from 0) between "(" and ")", its arguments parted by ", "; false
    /// when it has no such argument.
    static bool GetPrototypeArgumentRange(const CString& strPrototype, int nArgument, int& nStart, int& nEnd);

    const std::vector<CString>& GetAllNames() const { return m_AllNames; }
    const std::vector<CString>& GetObjectNames() const { return m_ObjectNames; }

private:
    struct SNamedHint {
        CString m_strName;
        CString m_strHint;
    };
    bool IsListedAction(const CString& strName) const;

    const CObList* m_pTemplates = nullptr;
    std::vector<SNamedHint> m_Constants;
    std::vector<SNamedHint> m_Globals;
    std::vector<CString> m_AllNames;
    std::vector<CString> m_ObjectNames;
    std::vector<CString> m_MemberNames;
};
