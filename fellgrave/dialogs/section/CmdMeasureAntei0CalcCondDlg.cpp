/*
 * Edits a working copy of the active case's stability-check conditions and writes it back on OK.
 * SetManageCore picks the case and has to run before the dialog opens, since OnInitDialog fills
 * two copies from it: m_calc, which the controls are read into, and m_opening, which stays as it
 * was. ReadDuMethod and ReadRuMethod turn the radio buttons into method numbers, which also steer
 * the pictures and the reference windows. OnDetail lets another dialog write straight into the
 * case, so OnOK and OnCancel rely on m_opening and not on the case's present state.
 */
#include "dialogs/section/CmdMeasureAntei0CalcCondDlg.h"

#include "dialogs/project/SetUnitDlg.h"
#include "dialogs/reference/RefCommon2Dlg.h"
#include "dialogs/reference/RefCommonDlg.h"
#include "dialogs/reference/RefStabilityPicture.h"
#include "dialogs/section/CmdCalcCondDlg.h"
#include "framework/Input.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "model/Case.h"
#include "model/Data.h"
#include "model/ManageCore.h"
#include "stability/Rounding.h"
#include "stage/ErrorListDlg.h"
#include "stage/SpreadHelpers.h"
#include "stage/UiFunc.h"

#include <QEvent>
#include <QWidget>

namespace {

const char16_t* const kRoadSource = u"道路土工―軟弱地盤対策工指針";
const char16_t* const kManualSource = u"液状化対策工法設計・施工マニュアル(案)";

// The link button: highlighted with the hand cursor while the mouse is on it.
class LinkHover : public QObject
{
public:
    // Keeps only a reference to the button, so it must not outlive it. The dialog declares
    // m_linkHover after m_embankment, and members are destroyed in reverse order, so the filter
    // goes first.
    LinkHover(QWidget* widget, CExpButton& button)
        : m_button(button)
    {
        widget->setCursor(Qt::PointingHandCursor);
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Enter)
            m_button.SetHot(true);
        else if (e->type() == QEvent::Leave)
            m_button.SetHot(false);
        // False passes the event on, so the button still handles the mouse itself.
        return false;
    }

private:
    CExpButton& m_button;
};

void ShowHelp(const char16_t* title, UINT bitmap)
{
    CRefCommonDlg dlg;
    dlg.SetTitle(CString(title));
    dlg.SetBitmap(bitmap, FALSE);
    dlg.DoModal();
}

// The two sources of a reference, the road earthworks guideline first.
INT_PTR ShowSources(const char16_t* title, UINT road, UINT manual, int first, bool substitute)
{
    // The dialog's answer is handed back: OnReference acts on IDOK, OnHelpDu ignores it.
    CRefCommon2Dlg dlg;
    dlg.SetTitle(CString(title));
    dlg.SetBitmaps({{int(road), CString(kRoadSource)}, {int(manual), CString(kManualSource)}}, first, substitute);
    return dlg.DoModal();
}

// Shows fixed text in a grid: one column without headers, one row per line, disabled so that it
// takes neither focus nor input.
void FillNote(CSpread7& grid, std::initializer_list<const char16_t*> lines)
{
    grid.SetMaxCols(1);
    grid.SetMaxRows(long(lines.size()));
    grid.SetColHeaderRows(0);
    grid.SetRowHeaderCols(0);
    grid.SetColWidth(1, 30);
    long row = 1;
    for (const char16_t* line : lines)
        SprSetText(&grid, 1, row++, CString(line));
    grid.EnableWindow(FALSE);
}

} // namespace

CCmdMeasureAntei0CalcCondDlg::CCmdMeasureAntei0CalcCondDlg(CWnd* parent)
    : CCommandDlg(IDD, parent)
    , m_codeWord(CString(u"MERL"))
{
    // The handlers that capture this use the dialog's state; the three ShowHelp ones capture
    // nothing because their title and bitmap are fixed.
    SetCommandHandler(IDC_DETAIL, [this] { OnDetail(); });
    SetCommandHandler(IDC_REFERENCE, [this] { OnReference(); });
    SetCommandHandler(IDC_HELP_DU, [this] { OnHelpDu(); });
    SetCommandHandler(IDC_EMBANKMENT, [] { ShowHelp(u"盛土構造物の液状化の判定について", 264); });
    SetCommandHandler(IDC_HELP_AREAS, [] { ShowHelp(u"FL値境界を設定について", 262); });
    SetCommandHandler(IDC_HELP_SLICES, [] { ShowHelp(u"スライスごとにFL値を算出について", 263); });
    SetCommandHandler(IDC_PRECISION, [this] { OnPrecision(); });
    SetCommandHandler(IDC_DU_AREAS, [this] { DrawPictures(); });
    SetCommandHandler(IDC_DU_SLICES, [this] { DrawPictures(); });
    SetCommandHandler(IDC_PICTURE_AREAS, [this] { OnPicture(IDC_DU_AREAS); });
    SetCommandHandler(IDC_PICTURE_SLICES, [this] { OnPicture(IDC_DU_SLICES); });
}

CCmdMeasureAntei0CalcCondDlg::~CCmdMeasureAntei0CalcCondDlg() = default;

void CCmdMeasureAntei0CalcCondDlg::SetManageCore(CManageCore* core)
{
    // A null core or a core without an active case leaves m_pCase null. The dialog can then still
    // open, but OnInitDialog copies nothing and OnOK ends as a cancel.
    m_pManageCore = core;
    m_pCase = core ? core->m_Core.m_CoreMeasure.m_CaseArray.GetActiveCase() : nullptr;
    m_nDuMethodAtOpen = m_pCase ? m_pCase->m_prmCalc.nDuMethod : 0;
}

// One button stands for both methods 0 and 1, so the button alone cannot tell them apart and the
// remembered method decides. With boundaries set, remembered 1 gives 1 and remembered 2 gives 0.
// Without this a case on method 1 would change merely by pressing OK. Boundaries is tested first
// and wins if both flags are set.
int CCmdMeasureAntei0CalcCondDlg::DuMethodOf(int remembered, bool boundaries, bool perSlice)
{
    if (boundaries)
        return remembered == 2 ? 0 : remembered;
    return perSlice ? 2 : -1;
}

int CCmdMeasureAntei0CalcCondDlg::ReadDuMethod() const
{
    return DuMethodOf(m_nDuMethodAtOpen, IsDlgButtonChecked(IDC_DU_AREAS) == BST_CHECKED,
        IsDlgButtonChecked(IDC_DU_SLICES) == BST_CHECKED);
}

// Gives 0 for the chart, 1 for the formula and -1 when neither is checked. Besides being stored by
// OnOK, the number selects the source that the reference windows show first.
int CCmdMeasureAntei0CalcCondDlg::ReadRuMethod() const
{
    if (IsDlgButtonChecked(IDC_RU_CHART) == BST_CHECKED)
        return 0;
    return IsDlgButtonChecked(IDC_RU_FORMULA) == BST_CHECKED ? 1 : -1;
}

bool CCmdMeasureAntei0CalcCondDlg::IsArchitecture() const
{
    return m_pManageCore && CData::IsRefArch(m_pManageCore->m_Core.GetType());
}

void CCmdMeasureAntei0CalcCondDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"安定計算の条件"));
    t.SetSize(297, 311);
    t.Add(-1, ControlKind::Static, CString(u"計画安全率"), 0, 7, 9, 60, 10);
    t.Add(IDC_FS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 21, 180, 30);
    t.Add(IDC_REFERENCE, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 191, 21, 40, 14);
    t.Add(IDC_DETAIL, ControlKind::PushButton, CString(u"安定計算の詳細設定"), WS_TABSTOP, 191, 38, 99, 14);
    t.Add(IDC_EMBANKMENT, ControlKind::PushButton, CString(u"盛土構造物の\n液状化判定について"),
        BS_OWNERDRAW | BS_MULTILINE | WS_TABSTOP, 200, 60, 90, 32);
    t.Add(-1, ControlKind::GroupBox, CString(u"過剰間隙水圧比 (ru) の算出方法"), 0, 7, 57, 186, 48);
    // WS_GROUP starts a radio group here and again at IDC_DU_AREAS, so that choosing a ru method
    // leaves the Δu choice alone when the user clicks or uses the arrow keys.
    t.Add(IDC_RU_CHART, ControlKind::RadioButton, CString(u"FL － Δu / σ'v の関係図 (道路土工)"), WS_TABSTOP | WS_GROUP,
        14, 70, 170, 10);
    t.Add(IDC_RU_FORMULA, ControlKind::RadioButton, CString(u"ru = "), WS_TABSTOP, 14, 87, 42, 10);
    t.Add(IDC_RU_FL, ControlKind::Static, CString(u"FL{^-7}"), 0, 57, 85, 34, 12);
    t.Add(IDC_RU_OLD, ControlKind::Static, CString(u"(旧基準)"), 0, 93, 87, 40, 10);
    t.Add(IDC_HELP_DU, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 174, 84, 14, 14);
    t.Add(-1, ControlKind::GroupBox, CString(u"過剰間隙水圧(Δu)の算出方法"), 0, 7, 111, 283, 172);
    t.Add(IDC_DU_AREAS, ControlKind::RadioButton, CString(u"FL値境界を設定"), WS_TABSTOP | WS_GROUP, 14, 124, 100, 10);
    t.Add(IDC_DU_SLICES, ControlKind::RadioButton, CString(u"スライスごとにFL値を算出"), WS_TABSTOP, 152, 124, 116, 10);
    // WS_GROUP on this picture ends the Δu radio group before it.
    t.Add(IDC_PICTURE_AREAS, ControlKind::Picture, CString(), SS_NOTIFY | WS_GROUP, 14, 138, 130, 100);
    t.Add(IDC_PICTURE_SLICES, ControlKind::Picture, CString(), SS_NOTIFY, 152, 138, 130, 100);
    t.Add(IDC_NOTE_AREAS, ControlKind::Grid, CString(), WS_DISABLED, 14, 241, 130, 26);
    t.Add(IDC_NOTE_SLICES, ControlKind::Grid, CString(), WS_DISABLED, 152, 241, 130, 36);
    t.Add(IDC_HELP_AREAS, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 118, 122, 14, 14);
    t.Add(IDC_HELP_SLICES, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 271, 122, 14, 14);
    // Created hidden; PreTranslateMessage shows it once the code word has been typed.
    t.Add(IDC_PRECISION, ControlKind::PushButton, CString(u"精度の設定"), WS_TABSTOP, 7, 290, 60, 14)->hide();
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 183, 290, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 240, 290, 50, 14);
}

void CCmdMeasureAntei0CalcCondDlg::DoDataExchange(CDataExchange* dx)
{
    // Only binds the controls to their members. Values are moved by hand in OnInitDialog and OnOK,
    // so a new input needs code in both places.
    DDX_Control(dx, IDC_FS, m_fs);
    DDX_Control(dx, IDC_NOTE_AREAS, m_noteAreas);
    DDX_Control(dx, IDC_NOTE_SLICES, m_noteSlices);
    DDX_Control(dx, IDC_HELP_DU, m_helpDu);
    DDX_Control(dx, IDC_HELP_AREAS, m_helpAreas);
    DDX_Control(dx, IDC_HELP_SLICES, m_helpSlices);
    DDX_Control(dx, IDC_EMBANKMENT, m_embankment);
    DDX_Control(dx, IDC_RU_FL, m_ruFl);
}

BOOL CCmdMeasureAntei0CalcCondDlg::OnInitDialog()
{
    // The base call comes first because the grids and buttons set up below must already be bound
    // to their controls.
    CCommandDlg::OnInitDialog();
    if (m_pCase) {
        // Both copies start out equal. Only m_calc changes afterwards, so any difference between
        // them is a change made since opening.
        m_calc.Copy(&m_pCase->m_prmCalc);
        m_opening.Copy(&m_pCase->m_prmCalc);
    }

    m_fs.SetMaxCols(2);
    m_fs.SetMaxRows(1);
    m_fs.SetColWidth(SS_HEADER, 10);
    m_fs.SetColWidth(1, 12);
    m_fs.SetColWidth(2, 12);
    SprSetText(&m_fs, SS_HEADER, 1, CString(u"液状化時"));
    SprSetText(&m_fs, 1, SS_HEADER, CString(u"計画安全率"));
    SprSetText(&m_fs, 2, SS_HEADER, CString(u"応力表示"));
    // The cell type applies to the current cell, so column 1, row 1 has to be selected first.
    m_fs.SetCol(1);
    m_fs.SetRow(1);
    m_fs.SetCellType(SS_CELL_TYPE_FLOAT);
    // The number of decimals follows the core's rounding settings, with 4 as the fallback when
    // there is no core.
    const int digits = m_pManageCore ? m_pManageCore->m_Core.m_CoreMeasure.GetRoundBase()->Digit(164) : 4;
    SprSetColDecimals(&m_fs, 1, short(digits));
    SprSetText(&m_fs, 2, 1, CString(u"有効応力"));
    // The stress column holds a fixed label, so it is locked and only the safety factor can be
    // typed.
    SprSetLock(&m_fs, 2, 1, true);
    m_fs.SetSelBackColor(0xFFFFDB);
    m_fs.SetLockBackColor(0xCFFFFF);
    FillNote(m_noteAreas, {u"FL値境界ごとに平均FL", u"（またはru）を入力します。"});
    FillNote(m_noteSlices, {u"各地層に平均RLを入力し、", u"円弧スライスごとにFLを", u"算出します。"});

    for (CExpButton* help : {&m_helpDu, &m_helpAreas, &m_helpSlices})
        help->SetBitmaps(5073, 5072, false);
    m_embankment.SetStyleType3();
    // Without a widget behind the button no filter is made, and the button just lacks its
    // highlight.
    if (QWidget* link = CWidgetPeer::WidgetOf(&m_embankment))
        m_linkHover = std::make_unique<LinkHover>(link, m_embankment);
    m_ruFl.SetFontFrom(this);
    m_ruFl.SetMarkup(1);
    m_ruFl.SetText(CString(u"FL{^-7}"));

    // The slice method is not offered for this kind of project. OnPicture repeats the test,
    // because a click on the picture does not go through the disabled button.
    if (IsArchitecture())
        GetDlgItem(IDC_DU_SLICES)->EnableWindow(FALSE);

    SprSetDouble(&m_fs, 1, 1, m_calc.dPlanFs, 4, CString());
    // Methods 0 and 1 share the first button. A value outside 0 to 2 checks neither, which
    // ReadDuMethod reports as -1.
    if (m_calc.nDuMethod == 0 || m_calc.nDuMethod == 1)
        CheckDlgButton(IDC_DU_AREAS, BST_CHECKED);
    else if (m_calc.nDuMethod == 2)
        CheckDlgButton(IDC_DU_SLICES, BST_CHECKED);
    if (m_calc.nRuMethod == 0)
        CheckDlgButton(IDC_RU_CHART, BST_CHECKED);
    else if (m_calc.nRuMethod == 1)
        CheckDlgButton(IDC_RU_FORMULA, BST_CHECKED);
    return TRUE;
}

void CCmdMeasureAntei0CalcCondDlg::OnPaint()
{
    // The base paints first so that the pictures end up on top of the dialog's background.
    CCommandDlg::OnPaint();
    DrawPictures();
}

void CCmdMeasureAntei0CalcCondDlg::DrawPictures()
{
    // The picture of the method as read back is drawn as it is, the other
    // dimmed (the ru values given on the boundaries dim both).
    const int method = ReadDuMethod();
    DrawDlgItemBitmapEx(this, IDC_PICTURE_AREAS, IDB_DU_AREAS, -1, method, 0, 3, 0);
    DrawDlgItemBitmapEx(this, IDC_PICTURE_SLICES, IDB_DU_SLICES, -1, method, 2, 3, 0);
}

void CCmdMeasureAntei0CalcCondDlg::OnPicture(int radio)
{
    // The picture stays clickable even where its radio button is disabled, so the choice is
    // refused here.
    if (radio == IDC_DU_SLICES && IsArchitecture())
        return;
    CheckRadioButton(IDC_DU_AREAS, IDC_DU_SLICES, radio);
    // Setting a radio button from code raises no click command, so the handlers that redraw on a
    // click do not run and the pictures are refreshed here.
    DrawPictures();
}

// Takes over just the two values edited there, so that entries already made in this dialog
// survive. m_opening is left alone on purpose: if the slice width was 2 at opening and is now 1,
// OnOK sees 1 against 2 and reports a change even if nothing else was touched, while OnCancel
// restores 2.
void CCmdMeasureAntei0CalcCondDlg::OnDetail()
{
    CCmdCalcCondDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.SetReadOnly(m_bReadOnly);
    if (dlg.DoModal() != IDOK || !m_pCase)
        return;
    // The detailed settings wrote into the case; this dialog's OK keeps them.
    m_calc.dMaxSliceWidth = m_pCase->m_prmCalc.dMaxSliceWidth;
    m_calc.nNUSetting = m_pCase->m_prmCalc.nNUSetting;
}

void CCmdMeasureAntei0CalcCondDlg::OnReference()
{
    UpdateData(TRUE);
    // IDOK here means that the reference value is accepted, and 1.0 replaces the typed factor. It
    // only reaches the grid; the case gets it when this dialog is closed with OK.
    if (ShowSources(u"計画安全率について", kPicturePlanFsRoad, kPicturePlanFsManual, ReadRuMethod(), true) == IDOK)
        SprSetDouble(&m_fs, 1, 1, 1.0, 4, CString());
}

void CCmdMeasureAntei0CalcCondDlg::OnHelpDu()
{
    ShowSources(u"安定計算式（Δu法）", kPictureDuRoad, kPictureDuManual, ReadRuMethod(), false);
}

void CCmdMeasureAntei0CalcCondDlg::OnPrecision()
{
    CSetUnitDlg dlg;
    dlg.SetManageCore(m_pManageCore);
    dlg.SetReadOnly(m_bReadOnly);
    dlg.DoModal();
}

void CCmdMeasureAntei0CalcCondDlg::OnOK()
{
    UpdateData(TRUE);
    m_calc.dPlanFs = SprGetDouble(&m_fs, 1, 1);
    m_calc.nDuMethod = ReadDuMethod();
    m_calc.nRuMethod = ReadRuMethod();
    // The comparison is with m_opening because the case may already hold the new detailed
    // settings, and comparing with it would miss them. Equal conditions, or no case, end as a
    // cancel, so the caller gets IDCANCEL and the case is not marked as modified.
    if (!m_pCase || m_calc.IsSame(&m_opening)) {
        OnCancel();
        return;
    }
    m_pCase->m_prmCalc.Copy(&m_calc);
    // Marked after the copy, so that nothing the copy does can undo the mark.
    m_pCase->m_prmCalc.SetModify(true);
    EndDialog(IDOK);
}

void CCmdMeasureAntei0CalcCondDlg::OnCancel()
{
    // Puts back the whole set of conditions, which also undoes what the detailed settings wrote
    // directly. OnOK comes here too when nothing differs, where the copy brings back equal values.
    if (m_pCase)
        m_pCase->m_prmCalc.Copy(&m_opening);
    EndDialog(IDCANCEL);
}

BOOL CCmdMeasureAntei0CalcCondDlg::PreTranslateMessage(MSG* msg)
{
    // The code word buffer looks at each key press before the other tests can return, so no letter
    // is lost to them. The key is not consumed and still reaches the focused control.
    if (msg->message == WM_KEYDOWN && m_codeWord.Key(UINT(msg->wParam), GetKeyState(VK_SHIFT) < 0))
        if (CWnd* precision = GetDlgItem(IDC_PRECISION))
            precision->ShowWindow(SW_SHOW);
    if (PassEscapeToFocus(msg))
        return TRUE;
    // Enter moves the focus on, except while the safety factor grid has the focus or is being
    // edited; there the key is left to the normal handling, so that the entry can be finished.
    if (CWnd::GetFocus() != &m_fs && !m_fs.GetEditMode() && EnterMovesToNextControl(this, msg))
        return TRUE;
    return CCommandDlg::PreTranslateMessage(msg);
}
