#include "view/ResultDetailReply.h"

#include "dialogs/result/CalcSafetyRateDlg.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

LRESULT ShowResultDetail(CARNwinView& view, LPARAM which)
{
    arn::CTaisakukou* works = view.GetTaisakukou();
    // Only the seepage analysis keeps a result case to show; the ponding
    // and two-dimensional slice results keep none here.
    if (!works || which != 1)
        return 0;
    arn::CSauseDriver& seepage = works->GetSause();
    if (!seepage.GetConditionList())
        return 0;
    CCalcSafetyRateDlg dlg(nullptr);
    dlg.SetCase(seepage.GetCase(), seepage.GetConditionList());
    dlg.m_bRainfall = true;
    dlg.DoModal();
    return 0;
}
