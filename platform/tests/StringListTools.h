#pragma once
// String lists in the tests: a list as a vector, to check it whole in one comparison, and a list filled
// from a few names.

#include "platform/mfc/StringList.h"

#include <initializer_list>
#include <string>
#include <vector>

/// The list's strings, in order.
inline std::vector<CString> ListItems(const CStringList& list)
{
    std::vector<CString> items;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        items.push_back(list.GetNext(pos));
    return items;
}

/// The list's strings, in order, as standard strings.
inline std::vector<std::string> ListStrings(const CStringList& list)
{
    std::vector<std::string> strings;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        strings.push_back(list.GetNext(pos).Str());
    return strings;
}

/// Adds the names at the end of the list, in order.
template <typename TNames>
void AddListItems(CStringList& list, const TNames& names)
{
    for (const auto& name : names)
        list.AddTail(CString(name));
}

inline void AddListItems(CStringList& list, std::initializer_list<const char*> names)
{
    AddListItems<std::initializer_list<const char*>>(list, names);
}

/// Makes the list hold the names and nothing else.
template <typename TNames>
void SetListItems(CStringList& list, const TNames& names)
{
    list.RemoveAll();
    AddListItems(list, names);
}

inline void SetListItems(CStringList& list, std::initializer_list<const char*> names)
{
    SetListItems<std::initializer_list<const char*>>(list, names);
}
