#pragma once
// An OS condition: 16-bit words naming Windows versions, sub-releases and service packs. Word 0 bit 15 is
// "any future OS"; a condition read from a file or an archive is widened to kOSConditionWords so that one
// stored when fewer systems were known gains the later ones exactly when it included future systems.

#include "platform/mfc/WordArray.h"

class CXMLDocument;

using OSCondition = CWordArray;

constexpr INT_PTR kOSConditionWords = 10;
constexpr WORD kOSConditionFuture = 0x8000;

/// Resizes the array; an empty array first gets word 0 = 0x8000, and every added word is 0xFFFF when bit 15
/// of word 0 is set, else 0. A new condition widened to 10 words therefore covers every system.
void OSCondition_SetSize(OSCondition& cond, INT_PTR nSize);
/// Word 0 = 0x8000, every other word 0xFFFF.
void OSCondition_SetAll(OSCondition& cond);

/// Appends "OSCond" with one "OS" ("%d" of the word) per word, as a child of the current element.
BOOL OSCondition_WriteXML(CXMLDocument& doc, const OSCondition& cond);
/// Reads the "OSCond" child of the current element into the condition and widens it to 10 words; FALSE
/// (condition kept) when there is none.
BOOL OSCondition_ReadXML(CXMLDocument& doc, OSCondition& cond);
