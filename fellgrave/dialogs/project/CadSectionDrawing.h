#pragma once
// CCadSectionDrawing: the active case's section as a drawing of the
// CAD-writer control. The section is drawn as the case view draws it, once
// per layer the print items tick, with only that layer's parts of the
// figure switched on, onto a recording target laid out at the drawing's
// scale; every primitive recorded becomes a figure on the layer, in section
// metres, so marks and texts keep their size on the sheet.
#include "framework/String.h"

#include <vector>

class CManageCore;
class CV_Zl5Gen7;

class CCadSectionDrawing
{
public:
    // The print items that hold the layers' check boxes.
    static constexpr int kFirstItem = 11;
    static constexpr int kLastItem = 21;

    struct Layer
    {
        int item; // print-item switch
        CString label; // its check box
        CString name; // the layer in the file
    };
    static const std::vector<Layer>& Layers();
    // The display switches of the case figure that the layer of an item
    // turns on, for stability set 0 (before liquefaction) or 1 (after).
    // The grid has none: the figure always draws it.
    static std::vector<int> ShowSwitches(int item, int set);
    // The scales offered (1:n).
    static const std::vector<int>& Scales();
    // The smallest scale of the list at which a range of width × height
    // metres with the figure's margins fits the sheet (paper 0 A0 to 4 A4)
    // 10 mm inside its edges; the largest scale when none does.
    static int FitScale(double width, double height, int paper, bool landscape);

    CCadSectionDrawing(CManageCore* core, int set);

    // The sheet: paper 0 A0 to 4 A4, orientation, scale 1:n.
    int m_nPaper = 3;
    bool m_bLandscape = true;
    int m_nScale = 100;

    // The scale that fits the active case's range on the sheet.
    int FitScale() const;
    // Replaces the control's drawing; false (and a blank sheet) when there
    // is no active case or its range is empty.
    bool Compose(CV_Zl5Gen7& cad) const;

private:
    CManageCore* m_pManageCore;
    int m_nSet;
};
