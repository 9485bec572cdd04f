#pragma once
// CPrnAutoProjectAnchor: the stability check of a slope while its ground
// anchors are installed step by step (the anchor plan, or the anchors of a
// cut with anchors): the conditions with the section, the design anchor
// force and the arrangement ranges, a landscape table of every step, the
// design sheet of the anchor of the current step and a landscape section.
// The stage table and the section page are the report's two landscape
// page ranges (first and last page, inclusive).
#include "report/PrnARN.h"

namespace arn {
class CAnchorData;
class CProjectCutAncData;
} // namespace arn

class CPrnAutoProjectAnchor : public CPrnARN
{
public:
    CPrnAutoProjectAnchor();
    ~CPrnAutoProjectAnchor() override;
    // The short layout (design sheet and section) when only the sheet is
    // asked for, else the full one; nothing without countermeasure data or
    // an anchor plan.
    void Print();
    virtual void PrintJouken();
    virtual void PrintKekka();
    virtual void PrintHenka();
    // The section figure: in portrait (orientation 1) in the conditions,
    // else on a landscape page that becomes the second landscape range.
    void PrintSectionFigure(int variant, int orientation);
    // The design sheet of the anchor of the current step, then its check.
    void PrintAnchorDesign();
    void PrintAnchorCheck();

private:
    // 14 the anchor plan, 15 the anchors of a cut; 0 none.
    int m_nKind = 0;
    arn::CAnchorData* m_pAnchor = nullptr;
    arn::CProjectCutAncData* m_pCutAnc = nullptr;
};
