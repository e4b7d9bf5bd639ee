#pragma once
// A button that the program draws itself is a plain pane to the accessibility tree: a screen reader and a
// test driver find it by its text only when the window says that it is a push button and what it reads.

class wxString;
class wxWindow;

/// The window reads as a push button with the name (mnemonic marks already taken out).
void ExposeAsPushButton(wxWindow& window, const wxString& strName);
