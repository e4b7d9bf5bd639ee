/*
 * Keeps the open elements in a vector and finds the one an end tag closes. The top entry is
 * compared directly; the first miss builds a name index, and from then on Push and Pop must keep
 * it in step with the vector. Names are read from the token's text, so that text has to outlive
 * the entries.
 */
#include "common/XMLElementStack.h"

#include "common/XMLToken.h"
#include "platform/base/CodePage.h"

namespace {

constexpr size_t kInitialRoom = 6;

}  // namespace

XMLElementStack::XMLElementStack(const XMLToken& token) : m_Token(token)
{
    m_Entries.reserve(kInitialRoom);
}

void XMLElementStack::Push(int nPos, int nNameStart, int nNameLength)
{
    if (m_Entries.size() == m_Entries.capacity())
        m_Entries.reserve(2 * m_Entries.size() + kInitialRoom);
    m_Entries.push_back({nPos, nNameStart, nNameLength});
    if (m_bIndexed)
        m_Index[Key(nNameStart, nNameLength)].push_back(GetSize() - 1);
}

void XMLElementStack::Pop()
{
    // The key is taken from the top entry before pop_back, which ends the reference. The stack
    // must not be empty.
    const Entry& top = GetTop();
    if (m_bIndexed)
        m_Index[Key(top.m_nNameStart, top.m_nNameLength)].pop_back();
    m_Entries.pop_back();
}

int XMLElementStack::FindMatch(int nNameStart, int nNameLength)
{
    if (IsEmpty())
        return -1;
    if (Equals(GetTop(), nNameStart, nNameLength))
        return GetSize() - 1;
    if (!m_bIndexed)
        BuildIndex();
    auto it = m_Index.find(Key(nNameStart, nNameLength));
    // Pop leaves empty lists behind, so a key that is present can still mean no match.
    return it == m_Index.end() || it->second.empty() ? -1 : it->second.back();
}

bool XMLElementStack::Equals(const Entry& entry, int nNameStart, int nNameLength) const
{
    if (entry.m_nNameLength != nNameLength)
        return false;
    std::string_view a(m_Token.m_pszText + entry.m_nNameStart, static_cast<size_t>(nNameLength));
    std::string_view b(m_Token.m_pszText + nNameStart, static_cast<size_t>(nNameLength));
    return (m_Token.m_nDocFlags & XMLDOC_NO_CASE) ? CCodePage::CompareNoCase(a, b) == 0 : a == b;
}

std::string XMLElementStack::Key(int nNameStart, int nNameLength) const
{
    std::string key(m_Token.m_pszText + nNameStart, static_cast<size_t>(nNameLength));
    if (m_Token.m_nDocFlags & XMLDOC_NO_CASE)
        CCodePage::MakeUpper(key);
    return key;
}

void XMLElementStack::BuildIndex()
{
    m_bIndexed = true;
    // Ascending order puts the topmost index last in each list, which FindMatch and Pop rely on.
    for (int i = 0; i < GetSize(); ++i)
        m_Index[Key(m_Entries[static_cast<size_t>(i)].m_nNameStart, m_Entries[static_cast<size_t>(i)].m_nNameLength)]
            .push_back(i);
}
