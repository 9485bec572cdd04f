// Stratum recognition of the case view: the polygons between the terrain
// and the stratum lines, a property for every polygon that has none, and
// the undo.
#include "dialogs/input/EditPolygonDlg.h"
#include "doc/ARNwinDoc.h"
#include "frame/CaseState.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/ui/arninput/CreatePolygonDlg.h"
#include "view/ARNwinView.h"

namespace {

// "地層" and a number from count + 1 upwards that no property has: the
// number is raised until the name is free, so that a new property never
// takes the name of an existing one.
CString NewStratumName(const arn::CConditionList& cl)
{
    int number = cl.GetStratumPropSize() + 1;
    CString name;
    bool taken = true;
    while (taken) {
        name.Format(u"地層%d", number);
        taken = false;
        for (int i = 0; i < cl.GetStratumPropSize(); ++i)
            if (cl.GetStratumProp(i)->m_name == name) {
                taken = true;
                ++number;
                break;
            }
    }
    return name;
}

} // namespace

void CARNwinView::OnStratumRecognition()
{
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    if (!cl || !c)
        return;
    const bool inputScreen = IsInputScreenCase();
    int index = inputScreen ? cl->GetEditableIndex(0) : c->GetActive(0);
    if (!inputScreen)
        arn::CCreatePolygonDlg::SetFixedNum(index);
    const int result = cl->CreateTisoPoly(&index);
    arn::CCreatePolygonDlg::SetFixedNum(-1);
    if (result == -1)
        return;
    // The case shows the recognised terrain alone.
    casestate::SetActive(*c, 0, index, true);
    casestate::SetVisible(*c, false, 0, -1);
    casestate::SetVisible(*c, true, 0, index);
    auto* terrain = static_cast<arn::CSpTopograph*>(c->GetActiveShape(0, *cl));
    if (!terrain)
        terrain = static_cast<arn::CSpTopograph*>(cl->GetShape(0, index));
    if (!terrain)
        return;
    COwnArray<arn::CSpStratum>* polys = terrain->GetPolyArray();
    const int n = polys ? polys->GetSize() : 0;
    // The strata still to be set: those given a new property here, and
    // those whose property has no soil value yet (a new site's first
    // stratum, or one taken over from an earlier recognition and never
    // filled in).
    int unset = 0;
    for (int i = 0; i < n; ++i) {
        arn::CSpStratum* poly = polys->GetAt(i);
        if (const arn::CStratumProp* prop = cl->GetStratumProp(poly->GetPropIndex())) {
            unset += prop->HasSoilValues() ? 0 : 1;
            continue;
        }
        ++unset;
        const CString name = NewStratumName(*cl);
        arn::CStratumProp* prop = cl->AddNewStratumProp();
        prop->m_name = name;
        poly->SetPropID(cl->GetStratumPropSize() - 1);
    }
    MarkModified();
    Invalidate();
    if (inputScreen)
        c->SetInActiveAll();
    if (CMainFrame* frame = MainFrame()) {
        frame->SendMessage(CMainFrame::WM_UPDATE_WORKSPACE, 0, 0);
        frame->SendMessage(CMainFrame::WM_SET_EDITABLE, 0, index);
    }
    CString text;
    if (unset < 1) {
        text.Format(u"%d個の地層を認識しました。", n);
        AfxMessageBox(text, MB_ICONINFORMATION | MB_OK);
        return;
    }
    text.Format(u"%d個の地層を認識しました。\nまだ属性が設定されていない地層が "
                u"%d個あります。\n\n今すぐ地層の設定を行いますか？",
        n, unset);
    if (AfxMessageBox(text, MB_ICONINFORMATION | MB_OKCANCEL) == IDOK)
        OnStratumProps();
    else
        AfxMessageBox(CString(u"[設定]-[地層の設定]メニューを使用して\nあとで地層の設定を行うことができます。"),
            MB_ICONINFORMATION | MB_OK);
}

int CARNwinView::AskStratumRecognition()
{
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    auto* terrain = cl && c ? static_cast<arn::CSpTopograph*>(c->GetActiveShape(0, *cl)) : nullptr;
    if (!terrain || terrain->GetPolyArray())
        return 0;
    CString text;
    text.Format(
        u"\"%s\"はまだ [地層の認識] がされていません。\n今すぐ [地層の認識] を行いますか？", terrain->GetName());
    if (AfxMessageBox(text, MB_ICONINFORMATION | MB_YESNO) != IDYES) {
        AfxMessageBox(CString(u"[作成]-[地層の認識]コマンドで\nあとから [地層の認識] を行ってください。"),
            MB_ICONINFORMATION | MB_OK);
        return 0;
    }
    OnStratumRecognition();
    return 1;
}

void CARNwinView::OnStratumUndo()
{
    arn::CConditionList* cl = Cl();
    if (!cl)
        return;
    const int index = cl->UndoTisoPoly(GetCase());
    if (index == -1)
        return;
    if (CMainFrame* frame = MainFrame())
        frame->SendMessage(CMainFrame::WM_SHOW_SHAPE_PAGE, 0, index);
    Invalidate();
}

void CARNwinView::OnNotPassStrata()
{
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    const auto* terrain = cl && c ? static_cast<const arn::CSpTopograph*>(c->GetActiveShape(0, *cl)) : nullptr;
    if (terrain && terrain->GetPolyArray()) {
        arn::CArcSetRadius::SetNotpassStratum(GetArcCase(), terrain->GetPolyArray(), cl);
        return;
    }
    AfxMessageBox(
        CString(u"[地層の認識]がされていないため、[不通過層の設定]コマンドを\n実行することができません。"), MB_OK);
}

void CARNwinView::OnStratumEdit()
{
    arn::CConditionList* cl = Cl();
    arn::CCase* c = GetCase();
    m_bZoomFrame = FALSE;
    arn::CShape* shape = cl && c ? c->GetActiveShape(0, *cl) : nullptr;
    if (!shape && cl)
        shape = cl->GetEditableShape(0);
    const auto* terrain = static_cast<const arn::CSpTopograph*>(shape);
    if (!terrain || !terrain->GetPolyArray()) {
        MessageBoxText(CString(u"編集ダイアログを開けません。"), CString(u"Tarvisco"), MB_ICONWARNING | MB_OK);
        return;
    }
    CEditPolygonDlg dlg;
    dlg.Init(cl, c, this, 0);
    if (dlg.DoModal() == IDOK && dlg.IsChanged()) {
        MarkModified();
        if (CMainFrame* frame = MainFrame())
            frame->SendMessage(WM_COMMAND, CMainFrame::ID_REDRAW_ALL, 0);
    }
    Invalidate();
}
