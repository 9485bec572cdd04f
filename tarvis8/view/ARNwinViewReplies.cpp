// The case view's answers to the calculation dialogs and the checks its
// calculation commands share: the stratum properties, the readiness of a
// repeated-arc calculation and the slip-face strength fallback.
#include "dialogs/calc/RepeatedArcCheck.h"
#include "dialogs/input/InputTisoPropListDlg.h"
#include "dialogs/result/CalcResults.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

int CARNwinView::OnStratumProps()
{
    if (IsCountermeasureInUse())
        return GetTaisakukou()->IsUseTaisaku() ? 1 : 0;
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    if (!cl || !c)
        return 0;
    auto* terrain
        = static_cast<arn::CSpTopograph*>(IsInputScreenCase() ? cl->GetEditableShape(0) : c->GetActiveShape(0, *cl));
    if (!terrain) {
        AfxMessageBox(CString(u"編集中の地形データは充分ではありません。"), MB_OK);
        return 0;
    }
    if (!terrain->GetPolyArray()) {
        CString text;
        text.Format(u"地形の”%s”において、まだ地層の認識がされていません。\n作成-地層の認識 "
                    u"メニューで地層の認識をおこなってください。",
            terrain->GetName());
        AfxMessageBox(text, MB_OK);
    }
    if (cl->GetStratumPropSize() < 1) {
        AfxMessageBox(CString(u"まだ地層は１つも作成されていません。\n地層を作成してください。"), MB_OK);
        return 0;
    }
    cl->RemoveStratumPropNotUse();
    CInputTisoPropListDlg dlg;
    dlg.CopyStratumProps(*cl, terrain);
    if (dlg.DoModal() != IDOK)
        return 0;
    dlg.ApplyProps();
    if (COwnArray<arn::CSpStratum>* polys = terrain->GetPolyArray()) {
        const std::vector<UINT>& indexes = dlg.GetPropIndexes();
        for (int i = 0; i < polys->GetSize() && i < int(indexes.size()); ++i)
            if (int(indexes[size_t(i)]) < cl->GetStratumPropSize())
                polys->GetAt(i)->SetPropID(int(indexes[size_t(i)]));
    }
    Invalidate();
    if (CMainFrame* frame = MainFrame())
        frame->SendMessage(CMainFrame::WM_UPDATE_WORKSPACE, 0, 0);
    MarkModified();
    return 0;
}

bool CARNwinView::CheckRepeatArcReady() { return CheckRepeatedArcInput(Cl(), GetCase(), GetArcCase(), RepeatList()); }

void CARNwinView::FixSlideStrength()
{
    arn::CArcCase* arc = GetArcCase();
    arn::CConditionList* cl = Cl();
    if (!arc || !cl)
        return;
    const int type = arc->GetStrengthType();
    if (type != 4 && type != 5)
        return;
    if (arc->FixStrengthType(*cl))
        AfxMessageBox(CString(u"すべり面強度設定を「地層値」にしました。"), MB_OK);
}

LRESULT CARNwinView::OnDeleteProject(int fill)
{
    arn::CTaisakukou* works = GetTaisakukou();
    if (!works)
        return 0;
    if (fill)
        works->DeleteProjectMorido(this, Cl(), GetCalcResArray());
    else
        works->DeleteProjectKirido(this, Cl(), GetCalcResArray());
    works->SetMode(-1);
    TakeWorksModified();
    return 0;
}
