// The case view's answers to the calculation dialogs and the checks its
// calculation commands share: the stratum properties, the readiness of a
// repeated-arc calculation and the slip-face strength fallback.
#include "dialogs/calc/RepeatedArcCheck.h"
#include "dialogs/input/InputTisoPropListDlg.h"
#include "dialogs/result/CalcResults.h"
#include "doc/ARNwinDoc.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/Taisakukou.h"
#include "view/ARNwinView.h"

// Lets the user edit the stratum properties of the condition list, then repairs whatever refers to
// them by index, and holds small checks and replies that work on the arc case and the
// countermeasure works. OnStratumProps returns 1 only from its early exit while works are in use;
// cancel, refusal and a completed edit all give 0. The remaining methods fetch the view's current
// objects on each call and keep no state of their own.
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
    // Only a notice: without recognised polygons the properties can still be edited, so there is
    // no return here.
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
    // Must come before LoadProps, so that the dialog, and the map it returns, start from the list
    // without its unused entries.
    cl->RemoveStratumPropNotUse();
    CInputTisoPropListDlg dlg;
    dlg.LoadProps(*cl);
    if (dlg.DoModal() != IDOK)
        return 0;
    // The references to the properties follow them into their new order:
    // the repeated-arc stratum flags of the cases, the polygons of every
    // terrain line and what the countermeasure works of every open case
    // keep per stratum.
    const std::vector<UINT>& map = dlg.GetMap();
    CMainFrame* frame = MainFrame();
    if (frame) {
        frame->ReorderArcStratumFlags(map);
        const std::vector<unsigned> order(map.begin(), map.end());
        std::vector<CARNwinDoc*> docs;
        frame->GetCaseDocArray(docs, 1);
        for (CARNwinDoc* doc : docs)
            if (arn::CTaisakukou* works = doc->GetTaisakukou())
                works->SetTaisakuStratumProp(*cl, order, true);
    }
    // Goes through every terrain line, not just the active one, since they all index the same
    // property list.
    for (int t = 0; t < cl->GetShapeSize(arn::kTerrain); ++t)
        if (auto* line = dynamic_cast<arn::CSpTopograph*>(cl->GetShape(arn::kTerrain, t)))
            if (COwnArray<arn::CSpStratum>* polys = line->GetPolyArray())
                for (int i = 0; i < polys->GetSize(); ++i) {
                    const int old = polys->GetAt(i)->GetPropIndex();
                    // The map is read by old index and gives the new one: with {2, 0, 1}, a
                    // polygon at 0 moves to 2. An index outside the map, such as a negative one,
                    // stays as it is.
                    if (old >= 0 && old < int(map.size()))
                        polys->GetAt(i)->SetPropID(int(map[size_t(old)]));
                }
    Invalidate();
    if (frame)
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
    // Strength types other than 4 and 5 are left alone, without a message.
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
    // OnOptionFlow starts only while the mode is -1.
    works->SetMode(-1);
    TakeWorksModified();
    return 0;
}
