#pragma once
// Item lists kept in one message text, one item per line.

#include "platform/mfc/String.h"

#include <vector>

/// The pieces of the text between CR LF pairs, in order, the piece after the last pair included (a text
/// that ends with CR LF gives an empty last item); none for an empty text.
std::vector<CString> SplitItemLines(const CString& strText);
/// Ascending byte order, case-sensitive; equal entries keep their order.
void SortItemsByBytes(std::vector<CString>& items);
