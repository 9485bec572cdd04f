/*
 * Shows the judgement conditions of one analysis point at a time and keeps the point recomputed as
 * they are edited. Most edits go through OnEdited, which reads the whole page into the point
 * returned by Shown(), recalculates it and fills the page again. ApplyEnabling derives the state
 * of dependent controls from the buttons, so it has to run after FillPage has set them.
 * m_bDesignatedAtFill and m_nLastModel carry what the last fill showed over to the next reading
 * and painting. The standard's type decides which groups are visible and which values are stored.
 */
#include "dialogs/liquefaction/CmdLiquidJudgeCondDlg.h"

#include "dialogs/liquefaction/CmdLiquidJudgeCondAddSoilDlg.h"
#include "dialogs/liquefaction/LiquidJudgeCondPage.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "framework/GdiObject.h"
#include "framework/MessageBox.h"
#include "framework/ui/WidgetDC.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "liquefaction/PrmAnapack.h"
#include "model/ManageCore.h"
#include "model/reference/DataRef.h"
#include "stage/UiFunc.h"

using namespace judgecond;

namespace {

// Shows a help bitmap in a modal dialog, so the page waits until it is closed.
void Help(const char16_t* title, UINT bitmap)
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(title));
    dlg.SetBitmap(bitmap, 0);
    dlg.DoModal();
}

} // namespace

CCmdLiquidJudgeCondDlg::CCmdLiquidJudgeCondDlg(CWnd* parent)
    : CCmdLiquidPointDlg(IDD, parent)
{
    // These controls decide whether others can be used, so they ask OnEdited to renew the
    // enabling. The ones below change only values.
    for (int id : {IDC_MODEL_SURVEY, IDC_MODEL_ADD, IDC_MODEL_CUT, IDC_TOP_LOAD})
        SetCommandHandler(id, [this] { OnEdited(true); });
    for (int id : {IDC_INSPECT_SURFACE, IDC_OVER_JUDGE})
        SetCommandHandler(id, [this] { OnEdited(false); });
    // The number edits are taken over when they lose the focus. Reading them at each keystroke
    // would recalculate and rewrite a number still being typed.
    for (int id : {IDC_DEPTH, IDC_DEL_H, IDC_LOAD})
        SetCommandHandler(
            id, [this] { OnEdited(false); }, EN_KILLFOCUS);
    SetCommandHandler(IDC_DESIGNATE_DEPTH, [this] { OnDesignateDepth(); });
    // The two buttons change only the formula texts at once. The choice itself is stored by the
    // next ReadPage.
    SetCommandHandler(IDC_NA_D50, [this] { ShowNaTexts(false); });
    SetCommandHandler(IDC_NA_CLASS, [this] { ShowNaTexts(true); });
    SetCommandHandler(IDC_ADD_SOIL, [this] { OnAddSoil(); });
    SetCommandHandler(IDC_HELP_RL, [] { Help(u"土木技術資料のRL式について", 5089); });
    SetCommandHandler(IDC_HELP_NA, [] { Help(u"補正N値(Na)の算出式について", 5212); });
    SetCommandHandler(IDC_HELP_FILL, [] { Help(u"盛土構造物の液状化の判定について", 264); });
}

CCmdLiquidJudgeCondDlg::~CCmdLiquidJudgeCondDlg() = default;

// Types 3 and 9 use the building form of the page, which has no Na and diluvial groups.
bool CCmdLiquidJudgeCondDlg::IsBuilding() const { return Type() == 3 || Type() == 9; }

void CCmdLiquidJudgeCondDlg::LayoutDialog(CDialogTemplate& t)
{
    const int cx = 500;
    const int cy = 330;
    t.SetCaption(CString(u"判定条件"));
    t.SetSize(cx, cy);
    t.Add(IDC_PREV, ControlKind::PushButton, CString(u"<"), WS_TABSTOP, 7, 7, 16, 14);
    t.Add(IDC_NEXT, ControlKind::PushButton, CString(u">"), WS_TABSTOP, 24, 7, 16, 14);
    t.Add(IDC_CHOOSE, ControlKind::PushButton, CString(u"▼"), WS_TABSTOP, 41, 7, 16, 14);
    t.Add(0, ControlKind::Static, CString(u"地点名"), 0, 64, 9, 28, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), WS_TABSTOP, 94, 7, 150, 14);

    t.Add(0, ControlKind::GroupBox, CString(u"判定時の地形モデル"), 0, 7, 26, 280, 98);
    // The three model buttons need consecutive ids in this order, because the page converts
    // between the model number 0 to 2 and the id by adding or subtracting IDC_MODEL_SURVEY.
    t.Add(IDC_MODEL_SURVEY, ControlKind::RadioButton, CString(u"調査時と同じ"), WS_TABSTOP | WS_GROUP, 14, 38, 76, 10);
    t.Add(IDC_MODEL_ADD, ControlKind::RadioButton, CString(u"地盤高加算"), WS_TABSTOP, 106, 38, 76, 10);
    t.Add(IDC_MODEL_CUT, ControlKind::RadioButton, CString(u"地盤高控除"), WS_TABSTOP, 198, 38, 76, 10);
    // The picture ids must also run in this order without gaps, since OnPaint reaches them as
    // IDC_PICTURE_SURVEY plus 0, 1 and 2.
    t.Add(IDC_PICTURE_SURVEY, ControlKind::Picture, CString(), 0, 14, 50, 80, 36);
    t.Add(IDC_PICTURE_ADD, ControlKind::Picture, CString(), 0, 106, 50, 80, 36);
    t.Add(IDC_PICTURE_CUT, ControlKind::Picture, CString(), 0, 198, 50, 80, 36);
    t.Add(IDC_ADD_SOIL, ControlKind::PushButton, CString(u"加算地盤入力"), WS_TABSTOP, 106, 90, 80, 14);
    t.Add(IDC_ADD_HEIGHT, ControlKind::Static, CString(u"(加算高：--- m)"), 0, 106, 107, 86, 10);
    t.Add(IDC_DEL_H_LABEL, ControlKind::Static, CString(u"控除高"), 0, 198, 92, 26, 10);
    t.Add(IDC_DEL_H, ControlKind::Edit, CString(), WS_TABSTOP, 226, 90, 34, 14);
    t.Add(IDC_DEL_H_UNIT, ControlKind::Static, CString(u"(m)"), 0, 263, 92, 14, 10);

    t.Add(IDC_TOP_LOAD, ControlKind::CheckBox, CString(u"上載荷重を追加する"), WS_TABSTOP, 7, 130, 90, 10);
    t.Add(IDC_LOAD, ControlKind::Edit, CString(), WS_TABSTOP, 100, 128, 34, 14);
    t.Add(IDC_LOAD_UNIT, ControlKind::Static, CString(u"(kN/m{^2})"), 0, 137, 129, 44, 12);
    t.Add(IDC_INSPECT_SURFACE, ControlKind::CheckBox, CString(u"調査時地表面を設計地表面とする"), WS_TABSTOP, 7, 146,
        160, 10);
    t.Add(IDC_OVER_JUDGE, ControlKind::CheckBox, CString(u"水位＞10mでも液状化判定する"), WS_TABSTOP, 7, 160, 160, 10);
    t.Add(IDC_WATER_LABEL, ControlKind::Static, CString(u"水位 ："), 0, 7, 175, 26, 10);
    t.Add(IDC_WATER, ControlKind::Static, CString(), 0, 35, 175, 120, 10);
    t.Add(IDC_WATER_OTHER, ControlKind::Static, CString(), 0, 160, 175, 120, 10);
    t.Add(IDC_DESIGNATE_DEPTH, ControlKind::CheckBox, CString(u"液状化の判定深度を指定する"), WS_TABSTOP, 7, 190, 130,
        10);
    t.Add(IDC_DEPTH_SURFACE, ControlKind::Static, CString(), 0, 14, 206, 60, 10);
    t.Add(IDC_DEPTH, ControlKind::Edit, CString(), WS_TABSTOP, 76, 204, 40, 14);
    t.Add(0, ControlKind::Static, CString(u"(m)"), 0, 119, 206, 14, 10);
    t.Add(IDC_DEPTH_OTHER, ControlKind::Static, CString(), 0, 136, 206, 140, 10);

    t.Add(IDC_NA_GROUP, ControlKind::GroupBox, CString(u"補正N値(Na)の算出方法"), 0, 7, 222, 280, 62);
    t.Add(IDC_NA_D50, ControlKind::RadioButton, CString(u"50%粒径で判断する"), WS_TABSTOP | WS_GROUP, 14, 234, 90, 10);
    t.Add(IDC_NA_CLASS, ControlKind::RadioButton, CString(u"適用土質で判断する"), WS_TABSTOP, 110, 234, 90, 10);
    t.Add(IDC_HELP_NA, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 266, 232, 14, 14);
    t.Add(IDC_NA_FORMULA, ControlKind::Static, CString(), 0, 14, 248, 140, 12);
    t.Add(IDC_NA_FIRST, ControlKind::Static, CString(), 0, 160, 248, 120, 12);
    // Each formula on the line of its case.
    t.Add(IDC_NA_GRAVEL, ControlKind::Static, CString(), 0, 14, 261, 140, 12);
    t.Add(IDC_NA_SECOND, ControlKind::Static, CString(), 0, 160, 261, 120, 12);
    // The note and the one after it share a place. OnInitDialog shows the second only for type 8.
    t.Add(IDC_NA_NOTE, ControlKind::Static, CString(), 0, 14, 273, 140, 10);
    t.Add(IDC_NOTE_H29, ControlKind::Static, CString(u"※H29道路基準ではD50のみで判断します"), 0, 14, 273, 200, 10);

    t.Add(IDC_DILUVIAL_GROUP, ControlKind::GroupBox, CString(u"洪積土層のRL算出式"), 0, 7, 288, 280, 28);
    t.Add(
        IDC_ALLUVIAL, ControlKind::RadioButton, CString(u"沖積土層の式を適用"), WS_TABSTOP | WS_GROUP, 14, 300, 90, 10);
    t.Add(IDC_DILUVIAL, ControlKind::RadioButton, CString(u"土木技術資料の式(H9.2)を適用"), WS_TABSTOP, 110, 300, 140,
        10);
    t.Add(IDC_HELP_RL, ControlKind::PushButton, CString(u"？"), BS_OWNERDRAW | WS_TABSTOP, 266, 298, 14, 14);

    t.Add(IDC_MODEL_PICTURE, ControlKind::Picture, CString(), 0, 295, 26, cx - 302, 250);
    t.Add(IDC_HELP_FILL, ControlKind::PushButton, CString(u"盛土構造物の\n液状化判定について"), WS_TABSTOP, 295, 282,
        90, 24);
    // Lies on the same place as the help button before it and is hidden at once, so the button
    // stays visible.
    t.Add(IDC_RL_GROUP, ControlKind::GroupBox, CString(u"液状化抵抗比の設定"), 0, 295, 282, 90, 24)->hide();
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, cx - 118, cy - 21, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, cx - 61, cy - 21, 54, 14);
}

void CCmdLiquidJudgeCondDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_DEL_H, m_delH);
    DDX_Control(dx, IDC_LOAD, m_load);
    DDX_Control(dx, IDC_DEPTH, m_depth);
    DDX_Control(dx, IDC_NA_FORMULA, m_formula);
    DDX_Control(dx, IDC_NA_GRAVEL, m_gravel);
    DDX_Control(dx, IDC_NA_FIRST, m_naFirst);
    DDX_Control(dx, IDC_NA_SECOND, m_naSecond);
    DDX_Control(dx, IDC_LOAD_UNIT, m_loadUnit);
    DDX_Control(dx, IDC_HELP_RL, m_helpRL);
    DDX_Control(dx, IDC_HELP_NA, m_helpNa);
    DDX_Control(dx, IDC_HELP_FILL, m_helpFill);
}

// An id without a control is passed over, so callers can go through lists of ids without testing
// each one.
void CCmdLiquidJudgeCondDlg::Show(int id, bool on)
{
    if (CWnd* w = GetDlgItem(id))
        w->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

void CCmdLiquidJudgeCondDlg::Enable(int id, bool on)
{
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on);
}

BOOL CCmdLiquidJudgeCondDlg::OnInitDialog()
{
    CCmdLiquidPointDlg::OnInitDialog();
    // Without a shown point there is nothing to edit. The dialog closes before the page is set up
    // or filled.
    if (!Shown()) {
        AfxMessageBox(CString(u"解析地点が選択されていません。"), MB_OK);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_name.SetTextMode(60);
    m_name.SetReadOnlyMode(true);
    m_delH.SetDoubleMode(6, 3, 0, 99.999, BLANK_DOUBLE);
    m_load.SetDoubleMode(5, 2, 0, 99.99, BLANK_DOUBLE);
    m_depth.SetDoubleMode(8, 3, 0, 9999.999, BLANK_DOUBLE);
    // Markup is switched on before the text is set below, where the braces in m{^2} stand for a
    // raised 2 and not for literal characters.
    for (CExpStatic* s : {&m_formula, &m_gravel, &m_naFirst, &m_naSecond, &m_loadUnit}) {
        s->SetFontFrom(this);
        s->SetMarkup(1);
    }
    m_loadUnit.SetText(CString(u"(kN/m{^2})"));
    m_helpRL.SetBitmaps(5073, 5072, false);
    m_helpNa.SetBitmaps(5073, 5072, false);
    m_helpFill.SetStyleType3();

    const int type = Type();
    if (IsBuilding()) {
        // The water-level texts take the place of the deep-water switch.
        CRect over;
        if (CWnd* w = GetDlgItem(IDC_OVER_JUDGE)) {
            // GetWindowRect gives screen coordinates while MoveWindow expects those of the dialog,
            // so both rectangles are converted first.
            w->GetWindowRect(&over);
            ScreenToClient(&over);
        }
        for (int id : {IDC_WATER_LABEL, IDC_WATER, IDC_WATER_OTHER})
            if (CWnd* w = GetDlgItem(id)) {
                CRect r;
                w->GetWindowRect(&r);
                ScreenToClient(&r);
                // Only the top changes. In layout units the water texts go up from 175 to 160, the
                // line of the switch that is hidden below.
                w->MoveWindow(r.left, over.top, r.Width(), r.Height());
            }
        // These ids include the note, which ShowNaTexts would otherwise show again. It therefore
        // tests IsBuilding() before changing the note's visibility.
        for (int id :
            {IDC_OVER_JUDGE, IDC_NA_GROUP, IDC_NA_D50, IDC_NA_CLASS, IDC_NA_FORMULA, IDC_NA_GRAVEL, IDC_NA_FIRST,
                IDC_NA_SECOND, IDC_NA_NOTE, IDC_HELP_NA, IDC_DILUVIAL_GROUP, IDC_ALLUVIAL, IDC_DILUVIAL, IDC_HELP_RL})
            Show(id, false);
    }
    // Type 8 decides by D50 only, so the other choice is taken away and FillPage checks the D50
    // button.
    if (type == 8)
        Show(IDC_NA_CLASS, false);
    // Types 6 and 8 offer no choice of formula for diluvial layers, so the whole group goes with
    // its help button.
    if (type == 6 || type == 8)
        for (int id : {IDC_DILUVIAL_GROUP, IDC_ALLUVIAL, IDC_DILUVIAL, IDC_HELP_RL})
            Show(id, false);
    Show(IDC_NOTE_H29, type == 8);
    Show(IDC_HELP_NA, type == 8);
    if (CWnd* note = GetDlgItem(IDC_NOTE_H29))
        note->SetWindowText(CString(u"※H29道路基準ではD50のみで判断します"));

    // The order is needed: ApplyEnabling looks at the buttons and check boxes, which hold the
    // point's state only after FillPage.
    FillPage();
    ApplyEnabling();
    UpdatePaging();
    return TRUE;
}

// ---- the page

void CCmdLiquidJudgeCondDlg::FillPage()
{
    // Writes the point into the controls without changing the point. The enabling is left to the
    // caller.
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    m_name.SetText(p->Name());
    const int model = p->Model();
    // The model number is added to the first id, so model 2 checks IDC_MODEL_CUT. Numbers outside
    // 0 to 2 are brought to the nearest button.
    CheckRadioButton(IDC_MODEL_SURVEY, IDC_MODEL_CUT, IDC_MODEL_SURVEY + std::clamp(model, 0, 2));
    // Kept for OnPaint, which passes it on when the three small pictures are drawn.
    m_nLastModel = model;
    if (CWnd* label = GetDlgItem(IDC_ADD_HEIGHT))
        label->SetWindowText(AddedHeightLabel(p->PlusSoil()));
    m_delH.SetDouble(p->DelH());
    CheckDlgButton(IDC_TOP_LOAD, p->bTopLoad() ? BST_CHECKED : BST_UNCHECKED);
    m_load.SetDouble(p->TopLoad());
    CheckDlgButton(IDC_INSPECT_SURFACE, p->bInspectSurface() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_OVER_JUDGE, p->bOverJudge() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_DESIGNATE_DEPTH, p->bInpDepth() ? BST_CHECKED : BST_UNCHECKED);
    // Records which depth the edit now shows, for the next ReadPage. When designation is switched
    // on, the flag is still false, so the displayed limit is not stored as the point's own depth.
    // When it is switched off, the flag is still true, so the typed depth is stored before the
    // page is filled again.
    m_bDesignatedAtFill = p->bInpDepth() != 0;
    const CDataRef* ref = m_pManageCore->GetDataRef();
    // Without reference data the standard's limit is passed as blank, so the texts are made
    // without it.
    const SurfaceTexts texts = MakeTexts(*p, m_bDesignatedAtFill, ref ? ref->GetDepthLiquid() : BLANK_DOUBLE);
    SetDlgItemText(IDC_WATER, texts.water);
    SetDlgItemText(IDC_WATER_OTHER, texts.waterOther);
    SetDlgItemText(IDC_DEPTH_SURFACE, texts.limitSurface);
    m_depth.SetDouble(texts.limit);
    SetDlgItemText(IDC_DEPTH_OTHER, texts.limitOther);
    // RoadH29 decides by D50 whatever the point holds.
    const bool byClass = Type() != 8 && p->GetCalcNaFlg() == 1;
    CheckRadioButton(IDC_NA_D50, IDC_NA_CLASS, byClass ? IDC_NA_CLASS : IDC_NA_D50);
    ShowNaTexts(byClass);
    CheckRadioButton(IDC_ALLUVIAL, IDC_DILUVIAL, p->bDiluvial() ? IDC_DILUVIAL : IDC_ALLUVIAL);
}

void CCmdLiquidJudgeCondDlg::ReadPage(bool)
{
    // Stores the whole page in the point and recalculates it. The argument is ignored, so a
    // reading for OK does the same as one after an edit.
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    // With no button checked GetCheckedRadioButton returns 0, which makes the difference negative,
    // and the clamp below turns it into model 0.
    const int model = GetCheckedRadioButton(IDC_MODEL_SURVEY, IDC_MODEL_CUT) - IDC_MODEL_SURVEY;
    p->SetModel(std::clamp(model, 0, 2));
    p->SetDelH(m_delH.GetDouble());
    p->bTopLoad() = IsDlgButtonChecked(IDC_TOP_LOAD) == BST_CHECKED ? 1 : 0;
    // The load is stored only while the box is checked. A load of 10 thus stays in the point when
    // the box is cleared, and FillPage still shows it.
    if (p->bTopLoad())
        p->SetTopLoad(m_load.GetDouble());
    p->bInspectSurface() = IsDlgButtonChecked(IDC_INSPECT_SURFACE) == BST_CHECKED ? 1 : 0;
    p->bOverJudge() = IsDlgButtonChecked(IDC_OVER_JUDGE) == BST_CHECKED ? 1 : 0;
    p->bInpDepth() = IsDlgButtonChecked(IDC_DESIGNATE_DEPTH) == BST_CHECKED ? 1 : 0;
    // The edit holds the point's own depth only while it was designated.
    if (m_bDesignatedAtFill)
        p->SetDepthCalc(m_depth.GetDouble());
    // For type 8 and the building types the stored flag is left untouched, since these pages do
    // not offer the choice. The value survives a visit to this dialog.
    if (Type() != 8 && !IsBuilding())
        p->SetCalcNaFlg(IsDlgButtonChecked(IDC_NA_CLASS) == BST_CHECKED ? 1 : 0);
    p->bDiluvial() = IsDlgButtonChecked(IDC_DILUVIAL) == BST_CHECKED ? 1 : 0;
    // The planned ground is brought up to date first, because the calculation that follows has to
    // see the model and heights just stored.
    p->UpdatePlan(true);
    p->CalcAll(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
}

bool CCmdLiquidJudgeCondDlg::CheckPage()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return true;
    int focus = 0;
    // CheckConditions gives the text of the first objection and, through focus, the control
    // concerned. An empty text means the page can be left, and focus at 0 means there is no
    // control to go to.
    const CString message = CheckConditions(*p, focus);
    if (message.IsEmpty())
        return true;
    AfxMessageBox(message, MB_OK);
    if (CWnd* w = focus ? GetDlgItem(focus) : nullptr)
        GotoDlgCtrl(w);
    return false;
}

bool CCmdLiquidJudgeCondDlg::IsSamePoint(const CPrmAnapack& shown, const CPrmAnapack& core) const
{
    // The comparison is left to the point's own test for the judgement values, so differences
    // outside that test do not count as edits here.
    return shown.IsSameEditJudge(core);
}

void CCmdLiquidJudgeCondDlg::PrepareCommit(CPrmAnapack& shown)
{
    // The same two steps in the same order as in ReadPage, so the committed point agrees with its
    // stored conditions.
    shown.UpdatePlan(true);
    shown.CalcAll(&m_pManageCore->m_Core.m_CoreCommon, &m_pManageCore->m_Data);
}

void CCmdLiquidJudgeCondDlg::OnPageChanged()
{
    // Another point may have a different model or other switches, so the enabling is renewed and
    // the pictures are painted again.
    ApplyEnabling();
    Invalidate(FALSE);
}

void CCmdLiquidJudgeCondDlg::ApplyEnabling()
{
    // Works from the buttons and not from the point, so it reflects what is checked at the moment
    // of the call.
    const int model = GetCheckedRadioButton(IDC_MODEL_SURVEY, IDC_MODEL_CUT) - IDC_MODEL_SURVEY;
    const Enabling e = EnablingFor(
        model, IsDlgButtonChecked(IDC_TOP_LOAD) == BST_CHECKED, IsDlgButtonChecked(IDC_DESIGNATE_DEPTH) == BST_CHECKED);
    for (int id : {IDC_DEL_H_LABEL, IDC_DEL_H, IDC_DEL_H_UNIT})
        Enable(id, e.deduction);
    Enable(IDC_INSPECT_SURFACE, e.inspectSurface);
    Enable(IDC_ADD_SOIL, e.addedGround);
    Enable(IDC_ADD_HEIGHT, e.addedGround);
    Enable(IDC_LOAD, e.topLoad);
    Enable(IDC_LOAD_UNIT, e.topLoad);
    // The depth becomes read-only and is not disabled, because the edit also shows a depth when
    // none is designated.
    m_depth.SetReadOnlyMode(!e.depthEditable);
    Show(IDC_WATER_OTHER, e.otherSurface);
    Show(IDC_DEPTH_OTHER, e.otherSurface);
}

void CCmdLiquidJudgeCondDlg::ShowNaTexts(bool byClass)
{
    // Takes the choice as an argument, so the radio buttons can switch the texts before the point
    // itself is changed.
    const NaTexts t = MakeNaTexts(Type(), byClass);
    m_formula.SetText(t.formula);
    m_gravel.SetText(t.gravel);
    m_naFirst.SetText(t.first);
    m_naSecond.SetText(t.second);
    SetDlgItemText(IDC_NA_NOTE, t.note);
    // On the building page OnInitDialog has hidden the note, and it must stay hidden whatever the
    // texts say.
    if (!IsBuilding())
        Show(IDC_NA_NOTE, t.noteShown);
}

// ---- edits

void CCmdLiquidJudgeCondDlg::OnEdited(bool enabling)
{
    // The reading comes first, since FillPage would overwrite the edit. FillPage then shows what
    // the calculation made of it.
    ReadPage(false);
    if (enabling)
        ApplyEnabling();
    FillPage();
    // Repeated because FillPage has just set the buttons again from the point, and the enabling
    // must match that final state.
    if (enabling)
        ApplyEnabling();
    Invalidate(FALSE);
}

void CCmdLiquidJudgeCondDlg::OnDesignateDepth()
{
    // The depth typed is stored with the state the edit was filled in.
    ReadPage(false);
    // The fill takes over the new designation: it puts the matching depth into the edit and sets
    // m_bDesignatedAtFill for the next reading.
    FillPage();
    ApplyEnabling();
    Invalidate(FALSE);
}

void CCmdLiquidJudgeCondDlg::OnAddSoil()
{
    CPrmAnapack* p = Shown();
    if (!p)
        return;
    // The dialog works directly on the point's PlusSoil and restores it on Cancel, so the early
    // return needs no undo here.
    CCmdLiquidJudgeCondAddSoilDlg dlg;
    dlg.SetSoils(&p->PlusSoil(), &p->SoilInspect());
    if (dlg.DoModal() != IDOK)
        return;
    // The new fill changes the planned ground, and FillPage renews the label with the added
    // height. CalcAll is not run here but by the next ReadPage or by PrepareCommit.
    p->UpdatePlan(true);
    FillPage();
    Invalidate(FALSE);
}

// ---- pictures

void CCmdLiquidJudgeCondDlg::OnPaint()
{
    CPrmAnapack* p = Shown();
    CWnd* area = GetDlgItem(IDC_MODEL_PICTURE);
    // Without a point, a picture area or a widget the base class does the painting.
    if (!p || !area || !Widget()) {
        CCmdLiquidPointDlg::OnPaint();
        return;
    }
    {
        // The block ends the life of the CPaintDC before the small pictures below are drawn.
        CRect rect;
        area->GetWindowRect(&rect);
        ScreenToClient(&rect);
        CPaintDC dc(Widget());
        // The area is painted white first, so that nothing of the previous model's drawing shows
        // through.
        CBrush white(RGB(255, 255, 255));
        dc.FillRect(&rect, &white);
        p->DrawModel(&dc, rect, Type(), m_pManageCore->GetDataRef(), 0, 0);
    }
    // Listed in the order of the controls, which are survey, added and cut. The resource numbers
    // do not ascend in that order, so they cannot be computed from the index.
    const UINT bitmaps[] = {5191, 5193, 5192};
    for (int i = 0; i < 3; ++i)
        DrawDlgItemBitmapEx(this, IDC_PICTURE_SURVEY + i, bitmaps[i], -1, i, m_nLastModel, 1, 0);
}
