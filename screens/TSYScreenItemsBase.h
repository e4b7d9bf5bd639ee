#pragma once
// The base of the screen kinds with numbered items (buttons, check boxes, combo boxes, edit fields, radio
// buttons): the slots of the item numbers in use and the per-item texts every table carries.
//
// Binary form: the navigation base's, then int32 version 1 (ignored when loading), then the slots; the
// kind's own fields follow. XML: the slots' count and item elements come first among the kind elements.

#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenItemSlots.h"
#include "screens/TSYScreenNavigateBtnsBase.h"

#include <algorithm>
#include <cstdint>
#include <vector>

/// One text of an item number: its message id and the text a table gets by default.
struct SKindItemMessage {
    CString strID;
    CString strDefault;
};

/// What a kind of numbered items is made of.
struct SKindItemsSpec {
    int nSlots;
    const char* pszCountName;  // the XML count element
    const char* pszItemPattern;  // the XML item elements, "%d" the slot
    const char* pszTopText;  // the top instructions a new table gets
};

class CTSYScreenItemsBase : public CTSYScreenNavigateBtnsBase {
    DECLARE_DYNAMIC(CTSYScreenItemsBase)
public:
    void Serialize(CArchive& ar) override;
    /// The navigation base's, and no item number in use.
    void ResetToDefaults() override;
    [[nodiscard]] BOOL ReadKindXML(CXMLDocument& doc) override;
    BOOL WriteKindXML(CXMLDocument& doc) override;
    /// Drops the texts of the item numbers not in use from every table.
    void RemoveUnusedMessageIDs() override;
    /// Adds the texts of every item number where a table lacks them.
    void AddItemMessageIDs() override;
    /// The navigation base's, the kind's top instructions, empty bottom instructions and the item texts.
    void SetDefaultMessages(CTSYLanguageFile& table) override;

    BOOL IsItemUsed(int nNumber) const { return m_Items.IsUsed(nNumber); }
    BOOL AddItemIndex(int nNumber) { return m_Items.Add(nNumber); }
    /// A used item's controls get their texts and state back (RestoreItemControls) and its slot is freed.
    void RemoveItemIndex(int nNumber);
    void ClearItemIndexes() { m_Items.ClearSlots(); }
    CScreenItemSlots& GetItems() { return m_Items; }
    /// The texts of one item number, in the order the tables list them.
    std::vector<SKindItemMessage> GetItemTexts(int nNumber) const { return GetItemMessages(nNumber); }
    const CScreenItemSlots& GetItems() const { return m_Items; }

protected:
    explicit CTSYScreenItemsBase(const SKindItemsSpec& spec);

    /// The texts of one item number, in the order the tables list them.
    virtual std::vector<SKindItemMessage> GetItemMessages(int nNumber) const = 0;
    /// What RemoveItemIndex does to the controls of a used item before its slot is freed.
    virtual void RestoreItemControls(int nNumber) = 0;
    /// The used items' choices of the class (check boxes, radio buttons) in columns under the top text:
    /// each gets its first text and the next tab order, then onChoice runs on it. The column count is
    /// corrected to 1 to 4 in the screen itself; a placed choice keeps to its column's width.
    template <typename TChoice, typename FChoice>
    void LayoutChoiceColumns(ICanvas* pCanvas, int nFirstID, std::int32_t& nCols, std::int32_t nDistribute,
                             FChoice onChoice);

    CScreenItemSlots m_Items;

private:
    SKindItemsSpec m_Spec;
};

template <typename TChoice, typename FChoice>
void CTSYScreenItemsBase::LayoutChoiceColumns(ICanvas* pCanvas, int nFirstID, std::int32_t& nCols,
                                              std::int32_t nDistribute, FChoice onChoice)
{
    SKindColumns columns;
    if (!FindKindTextPair(*this, kKindTopTextID, kKindBottomTextID, columns.pTop, columns.pBottom))
        return;
    int nTabOrder = 1;
    for (int nNumber : m_Items.GetUsed()) {
        auto* pChoice = FindKindControl<TChoice>(*this, nFirstID + nNumber);
        columns.items.push_back(pChoice);
        if (!pChoice)
            continue;
        SetKindControlText(*this, pChoice, GetItemMessages(nNumber).front().strID);
        pChoice->m_TabOrder = nTabOrder++;
        onChoice(*pChoice);
    }
    SetKindControlText(*this, columns.pTop, kKindTopTextMessage);
    SetKindControlText(*this, columns.pBottom, kKindBottomTextMessage);
    nCols = std::clamp<std::int32_t>(nCols, 1, 4);
    columns.nCols = nCols;
    columns.bRowByRow = nDistribute == 1;
    const std::vector<bool> placed = LayoutKindColumns(*this, pCanvas, columns);
    LimitPlacedChoiceWidths<TChoice>(columns, placed);
}
