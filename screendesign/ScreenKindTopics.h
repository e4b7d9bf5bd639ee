#pragma once
// The help topics of a screen kind's pages in the Screen Properties sheet: its attributes, style and
// actions pages (the settings pages name their own).

struct SScreenKindTopics {
    int nKind;
    const char* pszAttributes;
    const char* pszStyle;
    const char* pszActions;
};

/// The topics of the kind, or null for a kind the sheet has no pages of its own for.
const SScreenKindTopics* FindScreenKindTopics(int nScreenKind);
