#pragma once
// A window painted at once and its drawing handed to the display server before the caller goes on: the
// toolkit sends what it drew with the next round of the event loop, after whatever the caller does next.

class wxWindow;

void PaintNow(wxWindow& window);
