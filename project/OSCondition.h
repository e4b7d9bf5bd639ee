#pragma once
// An OS condition: 16-bit words naming Windows versions, sub-releases and service packs. Word 0 bit 15 is
// "any future OS"; a condition read from a file or an archive is widened to kOSConditionWords so that one
// stored when fewer systems were known gains the later ones exactly when it included future systems.

#include "platform/mfc/WordArray.h"

class CXMLDocument;

using OSCondition = CWordArray;

constexpr INT_PTR kOSConditionWords = 10;
constexpr WORD kOSConditionFuture = 0x8000;

/// The numbers by which the condition operations name a system, and the special values.
enum OSConditionId : int {
    OSID_NOTHING = 0,
    OSID_WIN95 = 1,
    OSID_WIN98 = 2,
    OSID_WINME = 3,
    OSID_WINNT3 = 4,
    OSID_WINNT4 = 5,
    OSID_WIN2000 = 6,
    OSID_WINXP = 7,
    OSID_WIN2003 = 8,
    OSID_VISTA = 9,
    OSID_WIN2008 = 10,
    OSID_WIN7 = 11,
    OSID_WIN2008R2 = 12,
    OSID_LAST = OSID_WIN2008R2,
    OSID_NONE = 0x1000,
    OSID_ALL = 0x2000,
    OSID_ANY = 0x3000,
    OSID_FUTURE = 0x8000,
};

/// The word that holds a system, from the id's low 12 bits: 0 gives word 0, 1-4 word 1, 5 and above id - 3.
INT_PTR OSCondition_WordIndex(int nOSId);
/// The bits of a system inside its word: the 4-bit group of ids 1-4, the whole word for the others.
WORD OSCondition_GroupMask(int nOSId);
/// The bits that stand for "or newer" sub-releases and service packs of a system; 0 for an unknown id.
WORD OSCondition_OrNewerMask(int nOSId);
/// The bits a caller's mask names: for ids 1-4, 1 is the group's first bit, 0x8000 its or-newer bits,
/// 0xFFFF the whole group, and any other pattern must lie inside the group (FALSE otherwise); other ids
/// take the mask unchanged.
BOOL OSCondition_TranslateMask(int nOSId, WORD nMask, WORD& nBits);

/// Resizes the array; an empty array first gets word 0 = 0x8000, and every added word is 0xFFFF when bit 15
/// of word 0 is set, else 0. A new condition widened to 10 words therefore covers every system.
void OSCondition_SetSize(OSCondition& cond, INT_PTR nSize);
/// Word 0 = 0x8000, every other word 0xFFFF.
void OSCondition_SetAll(OSCondition& cond);
/// Bit 15 of word 0 cleared, every other word 0: no system at all.
void OSCondition_Clear(OSCondition& cond);

/// Every word from word 1 on is 0xFFFF (the future flag plays no part); FALSE below two words.
BOOL OSCondition_IsAll(const OSCondition& cond);
/// No future systems and every word from word 1 on is 0; FALSE below two words.
BOOL OSCondition_IsNone(const OSCondition& cond);
/// Future systems, or some word from word 1 on is not 0; FALSE below two words.
BOOL OSCondition_IsAny(const OSCondition& cond);
/// The condition holds nothing of that system (an OSConditionId) and no future systems.
BOOL OSCondition_Excludes(const OSCondition& cond, int nOSId);

/// Appends "OSCond" with one "OS" ("%d" of the word) per word, as a child of the current element.
BOOL OSCondition_WriteXML(CXMLDocument& doc, const OSCondition& cond);
/// Reads the "OSCond" child of the current element into the condition and widens it to 10 words; FALSE
/// (condition kept) when there is none.
BOOL OSCondition_ReadXML(CXMLDocument& doc, OSCondition& cond);
