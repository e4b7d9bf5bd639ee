#pragma once
// What the window tests do in a user's place: the command of a button sent to its window, a click on the
// button itself, text typed into an edit box, and turns of the event loop for what input sends later.

class wxWindow;

/// The button's command handed straight to the window that holds the button, the button as its source:
/// the window's own handlers answer, as when its button was pressed.
void SendButtonCommand(wxWindow& window, int nId);

/// A click on the window's button of that id, sent to the button so it travels up as a real one does;
/// the test fails when the window has no such button.
void ClickButton(wxWindow& window, int nId);

/// The edit box of that id in the window takes the text, as typing it would leave it (no change event);
/// the test fails when the window has no such edit box.
void TypeIn(wxWindow& window, int nId, const char* pszText);

/// Lets the windows take what the toolkit sends them later (paints, focus, sizes): nTurns turns of the
/// event loop, nSleepMs apart.
void YieldTurns(int nTurns, int nSleepMs = 0);

/// The events the program queued for later (CallAfter, posted events) handled, then a turn of the event
/// loop, nRounds times: for what the handlers queue in turn.
void RunPendingRounds(int nRounds);
