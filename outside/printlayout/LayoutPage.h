#pragma once
// CLayoutPage: one laid page of the print-layout object: its paper and
// orientation, the content word, the items in laid order (figure frames are
// kind 9 and may be renamed by the reports) and the blocks placed on it with
// the slot texts they were given.
#include "framework/Rect.h"
#include "framework/String.h"
#include "outside/printlayout/Form.h"

#include <memory>
#include <vector>

struct CLayoutItem
{
    int kind = 0; // FormItemKind
    CString name; // figure frames
    CRect rect; // page units: twips, y up from the paper's top-left corner
};

struct CPlacedBlock
{
    std::shared_ptr<const CForm> form;
    int blockIndex = 0;
    int x = 0; // twips from the paper's left edge
    int y = 0; // twips down from the paper's top edge
    int clipBottom = 0; // twips down from the top; the block is cut there
    std::vector<CString> texts; // one per slot of the block, as at SetPage

    const CFormBlock& Block() const { return form->blocks[size_t(blockIndex)]; }
    // The text of a slot the block shows, as it was laid ("" for others).
    CString SlotText(int slot) const;
    // Whether the block draws an item of its own, as the item's if/unless
    // slot reads in this placement.
    bool Shows(const CFormItem& item) const;
};

class CLayoutPage
{
public:
    short m_nPaper = 9; // DMPAPER_A4 / DMPAPER_A3
    int m_nOrientation = 1; // 1 portrait, 2 landscape
    int m_nContent = 0; // number of figure frames; 0: the page has none
    double m_margins[4] = {15, 15, 15, 15}; // mm
    std::vector<CLayoutItem> m_items;
    std::vector<CPlacedBlock> m_blocks;

    bool IsEmpty() const { return m_blocks.empty(); }
    // Paper width and height in twips as laid (orientation applied).
    int PaperWidth() const;
    int PaperHeight() const;
};

// Paper size in twips, portrait: A4 11906 x 16838, A3 16838 x 23811.
CSize PaperTwips(short paper);
