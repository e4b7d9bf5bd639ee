#pragma once
// The open start tags of a parse, innermost on top. Names are spans of the parsed text.

#include <string>
#include <unordered_map>
#include <vector>

struct XMLToken;

class XMLElementStack {
public:
    struct Entry {
        int m_nPos;  // element position
        int m_nNameStart;
        int m_nNameLength;
    };

    explicit XMLElementStack(const XMLToken& token);

    void Push(int nPos, int nNameStart, int nNameLength);
    void Pop();
    bool IsEmpty() const { return m_Entries.empty(); }
    int GetSize() const { return static_cast<int>(m_Entries.size()); }
    const Entry& GetAt(int nIndex) const { return m_Entries[static_cast<size_t>(nIndex)]; }
    const Entry& GetTop() const { return m_Entries.back(); }
    /// Index of the topmost entry whose name equals the span (by the document's case rule); -1 when none.
    int FindMatch(int nNameStart, int nNameLength);

private:
    bool Equals(const Entry& entry, int nNameStart, int nNameLength) const;
    std::string Key(int nNameStart, int nNameLength) const;
    void BuildIndex();

    const XMLToken& m_Token;
    std::vector<Entry> m_Entries;
    // Built at the first end tag that does not close the top entry, so that a run of stray end tags
    // under deep nesting costs no scan of the whole stack each.
    bool m_bIndexed = false;
    std::unordered_map<std::string, std::vector<int>> m_Index;
};
