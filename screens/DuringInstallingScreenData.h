#pragma once
// The screens shown while the setup installs (or the uninstaller removes) the files, with the project's
// "ShowProgress" flag. Owns its screens.
//
// Binary form (read by the setup runtime): int32 version 1 (ignored when loading), int32 ShowProgress,
// the screens as an object list.
// XML form: "DuringInstScreenData" with "ShowProgress" and "Screens" (one "Screen" per screen).

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"

class CSessionVariableManager;
class CXMLDocument;

class CDuringInstallingScreenData : public CObject {
    DECLARE_SERIAL(CDuringInstallingScreenData)
public:
    /// An empty list after Reset.
    CDuringInstallingScreenData();
    CDuringInstallingScreenData(const CDuringInstallingScreenData&) = delete;
    CDuringInstallingScreenData& operator=(const CDuringInstallingScreenData&) = delete;
    /// Deletes every screen.
    ~CDuringInstallingScreenData() override;

    /// ShowProgress 1; every screen deleted.
    void Reset();
    void Serialize(CArchive& ar) override;
    /// Appends "DuringInstScreenData" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads "DuringInstScreenData" when there is one: a missing "ShowProgress" keeps the flag, a missing
    /// "Screens" keeps the screens; screens that cannot be made or read are dropped. Always TRUE.
    BOOL ReadXML(CXMLDocument& doc);
    /// Lets every screen expand its texts through the table.
    void ExpandSessionVariables(const CSessionVariableManager& table);

    std::int32_t m_ShowProgress = 1;
    CObList m_Screens;  // of CTSYScreenBase, owned, in display order
};
