#pragma once
// The settings page of a screen kind with an entry list (Buttons, Check Boxes, Combo Boxes, Edit Fields,
// Radio Buttons) or of the Select Packages screen.

class CDesignDoc;
class CTSYScreenBase;
class CVLResizePropPage;
class wxWindow;

/// The kind's page in the book; null for a screen of another kind.
CVLResizePropPage* CreateEntryListPage(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen);
