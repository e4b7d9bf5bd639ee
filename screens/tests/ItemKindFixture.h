#pragma once
// A screen kind of numbered items with texts 10 pixels high and the top instructions "Top". Use puts item
// numbers into the slots and shows the controls of each at the first IDs given (each ID + the number).

#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

template <typename TKind, int... FirstIDs>
class ItemKindFixtureT : public KindFixtureT<TKind> {
protected:
    void SetUp() override
    {
        KindFixtureT<TKind>::SetUp();
        this->UseTextLine(10);
        this->SetText("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS", "Top");
    }
    void Use(std::initializer_list<int> numbers)
    {
        for (int n : numbers) {
            ASSERT_TRUE(this->m_Screen.AddItemIndex(n));
            for (int nFirstID : {FirstIDs...})
                this->template Ctrl<CTSYCtrlBase>(nFirstID + n).m_Visible = TRUE;
        }
    }
    CRect Rect(int nID) { return this->m_Screen.FindControlByID(nID)->GetRect(); }
};
