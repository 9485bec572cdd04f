// The case view's display switches: the slice figure and the strata table.
#include "view/ARNwinView.h"

void CARNwinView::OnSliceFigure()
{
    m_drawOption.flag[0] = m_drawOption.flag[0] ? 0 : 1;
    Invalidate();
}

void CARNwinView::OnStrataTable()
{
    m_bStrataTable = m_bStrataTable ? FALSE : TRUE;
    Invalidate();
}
