#pragma once
// The properties of one file or folder reference, or of several at once: the General page and the
// Conditions page over copies of the entries. OK copies them back into the project with one undo
// checkpoint and the modified mark; Cancel leaves the project as it was.

#include <memory>
#include <vector>

class CDesignDoc;
class CFileEntryFields;
class CSetupFileData;
class CVLResizePropSheet;
class wxWindow;

class CFilePropertiesSheet {
public:
    static constexpr const char* kPlacementKey = "FileProperties";
    static constexpr const char* kSeveralTitle = "Multiple File Properties";

    /// The entries (at least one) are the document's, of one list; bExternal: the external list.
    CFilePropertiesSheet(wxWindow* pParent, CDesignDoc& doc, std::vector<CSetupFileData*> entries, bool bExternal);
    ~CFilePropertiesSheet();
    CFilePropertiesSheet(const CFilePropertiesSheet&) = delete;
    CFilePropertiesSheet& operator=(const CFilePropertiesSheet&) = delete;

    /// The sheet modally: wxID_OK when its values reached the entries, else wxID_CANCEL.
    int Run();
    CVLResizePropSheet& GetSheet() { return *m_pSheet; }

private:
    [[nodiscard]] bool MakeCopies();
    std::vector<CSetupFileData*> GetCopies() const;
    void AddPages();
    [[nodiscard]] bool Commit();

    CDesignDoc& m_Doc;
    std::vector<CSetupFileData*> m_Entries;
    std::vector<std::unique_ptr<CSetupFileData>> m_Copies;
    std::unique_ptr<CFileEntryFields> m_pFields;
    CVLResizePropSheet* m_pSheet = nullptr;
    bool m_bCopied = false;
};
