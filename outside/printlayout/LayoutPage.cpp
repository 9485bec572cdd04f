/*
 * Resolves slot texts against a block's slot list, decides from them whether an item shows, and
 * turns paper code and orientation into a size in twips.
 */
#include "outside/printlayout/LayoutPage.h"

#include "framework/DevMode.h"

CString CPlacedBlock::SlotText(int slot) const
{
    const auto& list = Block().slotList;
    for (size_t i = 0; i < list.size() && i < texts.size(); ++i) {
        if (list[i] == slot)
            return texts[i];
    }
    return CString();
}

CSize PaperTwips(short paper)
{
    if (paper == DMPAPER_A3)
        return CSize(16838, 23811);
    return CSize(11906, 16838);
}

int CLayoutPage::PaperWidth() const
{
    const CSize s = PaperTwips(m_nPaper);
    return m_nOrientation == DMORIENT_LANDSCAPE ? s.cy : s.cx;
}

int CLayoutPage::PaperHeight() const
{
    const CSize s = PaperTwips(m_nPaper);
    return m_nOrientation == DMORIENT_LANDSCAPE ? s.cx : s.cy;
}

bool CPlacedBlock::Shows(const CFormItem& item) const
{
    // With shownWhenEmpty false the item needs text in its slot; with true it needs none. A
    // negative slot means unconditional.
    return item.shownBy.slot < 0 || SlotText(item.shownBy.slot).IsEmpty() == item.shownWhenEmpty;
}
