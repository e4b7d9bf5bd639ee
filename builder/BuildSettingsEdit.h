#pragma once
// One run of the Build Settings sheet over the document, as its owner runs it: the pages change the
// project's configurations directly, so the whole list is kept in its binary form before the sheet
// opens. OK carries the recorded renames and removals into every item's membership list and makes the
// edit one undo step; Cancel reads the list back, so the project is as it was.

#include "platform/mfc/MemFile.h"
#include "platform/mfc/String.h"

class CBuildConfig;
class CDesignDoc;

class CBuildSettingsEdit {
public:
    static constexpr const char* kNoConfigsText =
        "There are no build configurations in the current project. Your project file may be corrupt.";
    static constexpr const char* kNoConfigsCaption = "Build Configurations Error";
    static constexpr UINT kCopyGrowBytes = 32768;

    explicit CBuildSettingsEdit(CDesignDoc& doc) : m_Doc(doc) {}

    /// Keeps the configuration list and clears the transaction records; false (no sheet) when the
    /// project has no configuration or the list could not be kept.
    [[nodiscard]] bool Begin();
    /// The configuration the sheet opens on: the last used one, found without regard to case, else the first.
    CBuildConfig* GetStartConfig() const;
    /// OK: the records applied, an undo checkpoint, the modified mark, and the configuration's name as the
    /// last used one.
    void Commit(const CBuildConfig& current);
    /// Cancel: every configuration deleted and the kept list read back; the records stay unapplied. False
    /// when the kept list did not read back whole.
    [[nodiscard]] bool Cancel();

private:
    CDesignDoc& m_Doc;
    CMemFile m_Copy{kCopyGrowBytes};
};
