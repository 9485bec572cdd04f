/*
 * Edits the improvement conditions of a sand-compaction-pile countermeasure: controls are filled
 * from the block that Block() returns, and GetDlgData writes them back at OK. Until then typing
 * changes only the controls, so the block keeps its old values while the dialog is open. Three
 * inputs drive others: the diameter sets the area and the lower limit of x2, the layout decides
 * whether x2 can be typed, and the check box decides whether the unit factor is typed or standard.
 * Changes made by code call the same handlers as the user's own, so the dependent controls follow
 * in both cases.
 */
#include "dialogs/countermeasure/CmdMeasureScpSpecDlg.h"

#include "dialogs/countermeasure/MeasurePicture.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "geometry/CommonFunc.h"
#include "stage/UiFunc.h"

#include <QWidget>

namespace {

// Ties one pile layout to its radio button, its picture control and the bitmap drawn there.
// Filling, reading back, clicking and repainting all loop over this table, so a further layout
// needs a row here as well as its controls in LayoutDialog.
struct LayoutControls
{
    // The value kept in the block's haichi, e.g. 2 for the diamond.
    int layout;
    int radio;
    int picture;
    UINT bitmap;
};

constexpr LayoutControls kLayouts[] = {
    {0, CCmdMeasureScpSpecDlg::IDC_SQUARE, CCmdMeasureScpSpecDlg::IDC_PICTURE_SQUARE, kPictureLayoutSquare},
    {1, CCmdMeasureScpSpecDlg::IDC_TRIANGLE, CCmdMeasureScpSpecDlg::IDC_PICTURE_TRIANGLE, kPictureLayoutTriangle},
    {2, CCmdMeasureScpSpecDlg::IDC_DIAMOND, CCmdMeasureScpSpecDlg::IDC_PICTURE_DIAMOND, kPictureLayoutDiamond},
};

// The pile diameter of a reference: 700 mm.
constexpr double kReferenceDs = 700;

} // namespace

// The three layout radios share one handler, because OnLayout reads the checked state of the
// buttons itself. The diameter is handled when its edit loses the focus, not at each key, so a
// half-typed number does not move the limit of x2.
CCmdMeasureScpSpecDlg::CCmdMeasureScpSpecDlg(CWnd* parent)
    : CCmdMeasureEditDlg(IDD, parent, WM_CLOSE_DLG)
{
    SetCommandHandler(
        IDC_DS, [this] { OnDsLeft(); }, EN_KILLFOCUS);
    for (const LayoutControls& l : kLayouts)
        SetCommandHandler(l.radio, [this] { OnLayout(); });
    SetCommandHandler(IDC_CNV_GIVEN, [this] { OnCnvGiven(); });
    SetCommandHandler(IDC_DS_REFERENCE, [this] { OnDsReference(); });
    SetCommandHandler(IDC_METHOD_HELP, [] { ShowReference(CString(u"解説：設計方法"), 250, false); });
}

CCmdMeasureScpSpecDlg::~CCmdMeasureScpSpecDlg() = default;

void CCmdMeasureScpSpecDlg::SetManageCore(CManageCore* core) { BindCore(core, true); }

// Null until a countermeasure is bound. SetDlgData, GetDlgData and OnInitDialog test for that and
// leave the block's values alone.
CPrmMesScp* CCmdMeasureScpSpecDlg::Block() const { return m_pMeasure ? &m_pMeasure->scp : nullptr; }

// Name, remark and area have no WS_TABSTOP, since OnInitDialog makes them read-only. WS_GROUP on
// the first radio of the method and of the layout starts a new group; without the second one,
// choosing a layout with the arrow keys would run on into the methods.
void CCmdMeasureScpSpecDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"改良条件"));
    t.SetSize(300, 238);
    t.Add(-1, ControlKind::Static, CString(u"改良仕様"), 0, 7, 9, 40, 10);
    t.Add(IDC_NAME, ControlKind::Edit, CString(), 0, 50, 7, 243, 14);
    t.Add(-1, ControlKind::Static, CString(u"備考"), 0, 7, 27, 40, 10);
    t.Add(IDC_REMARK, ControlKind::Edit, CString(), 0, 50, 25, 243, 14);

    t.Add(-1, ControlKind::Static, CString(u"砂杭径    ：       ds ="), 0, 14, 49, 100, 10);
    t.Add(IDC_DS, ControlKind::Edit, CString(), WS_TABSTOP, 116, 47, 40, 14);
    t.Add(-1, ControlKind::Static, CString(u"(mm)"), 0, 159, 49, 20, 10);
    t.Add(IDC_DS_REFERENCE, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 186, 47, 40, 14);
    t.Add(-1, ControlKind::Static, CString(u"砂杭の断面積：    As ="), 0, 14, 67, 100, 10);
    t.Add(IDC_AS, ControlKind::Edit, CString(), 0, 116, 65, 40, 14);
    t.Add(IDC_AS_UNIT, ControlKind::Static, CString(u"(m{^2})"), 0, 159, 67, 34, 10);

    t.Add(-1, ControlKind::GroupBox, CString(u"設計方法"), 0, 7, 84, 286, 26);
    t.Add(IDC_METHOD_C, ControlKind::RadioButton, CString(u"方法C"), WS_GROUP | WS_TABSTOP, 14, 95, 50, 10);
    t.Add(IDC_METHOD_D, ControlKind::RadioButton, CString(u"方法D"), 0, 70, 95, 50, 10);
    t.Add(IDC_METHOD_HELP, ControlKind::PushButton, CString(u"?"), BS_OWNERDRAW | WS_TABSTOP, 126, 93, 14, 14);

    t.Add(-1, ControlKind::GroupBox, CString(u"配置"), 0, 7, 114, 286, 92);
    t.Add(IDC_SQUARE, ControlKind::RadioButton, CString(u"正方形"), WS_GROUP | WS_TABSTOP, 14, 125, 80, 10);
    t.Add(IDC_TRIANGLE, ControlKind::RadioButton, CString(u"正三角形"), 0, 108, 125, 80, 10);
    t.Add(IDC_DIAMOND, ControlKind::RadioButton, CString(u"ひし形"), 0, 202, 125, 80, 10);
    t.Add(IDC_PICTURE_SQUARE, ControlKind::Picture, CString(), SS_SUNKEN, 14, 138, 84, 48);
    t.Add(IDC_PICTURE_TRIANGLE, ControlKind::Picture, CString(), SS_SUNKEN, 108, 138, 84, 48);
    t.Add(IDC_PICTURE_DIAMOND, ControlKind::Picture, CString(), SS_SUNKEN, 202, 138, 84, 48);
    t.Add(IDC_X2_TITLE, ControlKind::Static, CString(u"縦間隔："), 0, 160, 191, 36, 10);
    t.Add(IDC_X2_LABEL, ControlKind::Static, CString(u"x2 ="), 0, 198, 191, 20, 10);
    t.Add(IDC_X2, ControlKind::Edit, CString(), WS_TABSTOP, 220, 189, 40, 14);
    t.Add(IDC_X2_UNIT, ControlKind::Static, CString(u"(m)"), 0, 263, 191, 20, 10);

    t.Add(IDC_CNV_LABEL, ControlKind::Static, CString(u"1(kgf/cm{^2}) ="), 0, 7, 214, 60, 10);
    t.Add(IDC_CNV, ControlKind::Edit, CString(), WS_TABSTOP, 68, 212, 28, 14);
    t.Add(IDC_CNV_UNIT, ControlKind::Static, CString(u"(kN/m{^2})"), 0, 98, 214, 44, 10);
    t.Add(IDC_CNV_GIVEN, ControlKind::CheckBox, CString(u"指定"), WS_TABSTOP, 144, 214, 38, 10);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 187, 220, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, 243, 220, 50, 14);
}

void CCmdMeasureScpSpecDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_NAME, m_name);
    DDX_Control(dx, IDC_REMARK, m_remark);
    DDX_Control(dx, IDC_DS, m_ds);
    DDX_Control(dx, IDC_AS, m_as);
    DDX_Control(dx, IDC_X2, m_x2);
    DDX_Control(dx, IDC_CNV, m_cnv);
    DDX_Control(dx, IDC_AS_UNIT, m_asUnit);
    DDX_Control(dx, IDC_CNV_LABEL, m_cnvLabel);
    DDX_Control(dx, IDC_CNV_UNIT, m_cnvUnit);
    DDX_Control(dx, IDC_METHOD_HELP, m_help);
}

// The number modes are set before SetDlgData fills the edits, and the two enable steps come after
// it because they read the check box and the radios that it sets.
BOOL CCmdMeasureScpSpecDlg::OnInitDialog()
{
    CCmdMeasureEditDlg::OnInitDialog();
    for (CExpEdit* e : {&m_name, &m_remark, &m_as})
        e->SetReadOnlyMode(true);
    m_help.SetBitmaps(5073, 5072, false);
    m_ds.SetDoubleMode(4, 0, 10, 9999, BLANK_DOUBLE);
    m_as.SetDoubleMode(8, 4, 0, 999.9999, BLANK_DOUBLE);
    m_x2.SetDoubleMode(6, 3, 0.001, 99.999, BLANK_DOUBLE);
    m_cnv.SetDoubleMode(5, 1, 0.1, 999.9, BLANK_DOUBLE);
    for (CExpStatic* s : {&m_asUnit, &m_cnvLabel, &m_cnvUnit}) {
        s->SetMarkup(1);
        s->SetFontFrom(this);
    }
    // Must come before SetDlgData: ShowCnv shows this value when the factor is given, and would
    // otherwise show the standard one in place of the stored one.
    if (const CPrmMesScp* b = Block())
        m_rememberedCnv = b->cnvUnit;
    // All three pictures take the size of the square's, one pixel less in height, and keep their
    // own positions.
    const CRect first = GetDlgItemRect(this, IDC_PICTURE_SQUARE);
    for (const LayoutControls& l : kLayouts)
        if (CWnd* picture = GetDlgItem(l.picture))
            picture->SetWindowPos(nullptr, 0, 0, first.Width(), first.Height() - 1, SWP_NOMOVE | SWP_NOZORDER);
    SetDlgData();
    UpdateX2Enable();
    UpdateCnvEnable();
    return TRUE;
}

// Also shows the derived values, so the order matters: the diameter is set and OnDsLeft run before
// x2 is filled, which puts the lower limit for this pile in place first. ShowCnv and
// RepaintLayouts come last, as they read the buttons checked just above.
void CCmdMeasureScpSpecDlg::SetDlgData()
{
    ShowNameAndRemark(IDC_NAME, IDC_REMARK);
    const CPrmMesScp* b = Block();
    if (!b)
        return;
    m_ds.SetDouble(b->ds);
    OnDsLeft();
    m_x2.SetDouble(b->x2);
    CheckDlgButton(IDC_METHOD_C, b->design == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_METHOD_D, b->design == 1 ? BST_CHECKED : BST_UNCHECKED);
    for (const LayoutControls& l : kLayouts)
        CheckDlgButton(l.radio, b->haichi == l.layout ? BST_CHECKED : BST_UNCHECKED);
    // The flag is the reverse of the box: bStdCnvUnit 0 means a typed factor and checks it, any
    // other value means the standard one.
    CheckDlgButton(IDC_CNV_GIVEN, b->bStdCnvUnit == 0 ? BST_CHECKED : BST_UNCHECKED);
    ShowCnv();
    RepaintLayouts();
}

// Shows the remembered factor while the box is checked and 98.0 otherwise. It overwrites the edit,
// so a typed number has to be put into m_rememberedCnv before this runs.
void CCmdMeasureScpSpecDlg::ShowCnv()
{
    m_cnv.SetDouble(IsDlgButtonChecked(IDC_CNV_GIVEN) == BST_CHECKED ? m_rememberedCnv : kStandardCnv);
}

// The edit turns read-only rather than disabled, so the standard factor stays readable.
void CCmdMeasureScpSpecDlg::UpdateCnvEnable()
{
    m_cnv.SetReadOnlyMode(IsDlgButtonChecked(IDC_CNV_GIVEN) != BST_CHECKED);
}

// Only the diamond has a second spacing; its title, label and unit are greyed together with the
// edit. The value stays in the edit and is still stored at OK for the other layouts.
void CCmdMeasureScpSpecDlg::UpdateX2Enable()
{
    const bool diamond = IsDlgButtonChecked(IDC_DIAMOND) == BST_CHECKED;
    for (int id : {int(IDC_X2), int(IDC_X2_TITLE), int(IDC_X2_LABEL), int(IDC_X2_UNIT)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(diamond);
}

// Redraws all three pictures, because a new choice changes two of them: the one just chosen and
// the one given up. The last argument is true for a layout that is not chosen.
void CCmdMeasureScpSpecDlg::RepaintLayouts()
{
    for (const LayoutControls& l : kLayouts)
        ShowMeasurePicture(this, l.picture, l.bitmap, IsDlgButtonChecked(l.radio) != BST_CHECKED);
}

// Brings the area and the limit of x2 in line with the diameter. With 700 mm the smallest x2 is
// 700 / 1000 = 0.7 m; with a blank diameter the area is blank too and the limit falls back to
// 0.001 m, as set in OnInitDialog.
void CCmdMeasureScpSpecDlg::OnDsLeft()
{
    const double ds = m_ds.GetDouble();
    m_as.SetDouble(IsValidValue(ds) ? CPrmMesScpRes::CalcCrsSecAs(ds) : BLANK_DOUBLE);
    // The diamond's spacing cannot be smaller than the pile.
    m_x2.SetDoubleMode(6, 3, IsValidValue(ds) ? ds / 1000 : 0.001, 99.999, BLANK_DOUBLE);
}

void CCmdMeasureScpSpecDlg::OnLayout()
{
    RepaintLayouts();
    UpdateX2Enable();
}

// A click on a picture chooses its layout like the radio button does. Clicks outside the pictures
// go on to the base class.
void CCmdMeasureScpSpecDlg::OnLButtonDown(UINT flags, CPoint point)
{
    for (const LayoutControls& l : kLayouts) {
        if (!GetDlgItemRect(this, l.picture).PtInRect(point))
            continue;
        // CheckDlgButton sets one button without clearing the others and sends no command, so the
        // other radios are cleared here and OnLayout is called by hand.
        for (const LayoutControls& other : kLayouts)
            CheckDlgButton(other.radio, other.radio == l.radio ? BST_CHECKED : BST_UNCHECKED);
        OnLayout();
        return;
    }
    CCmdMeasureEditDlg::OnLButtonDown(flags, point);
}

void CCmdMeasureScpSpecDlg::OnCnvGiven()
{
    UpdateCnvEnable();
    // The typed value is kept while the standard one shows.
    if (IsDlgButtonChecked(IDC_CNV_GIVEN) != BST_CHECKED)
        m_rememberedCnv = m_cnv.GetDouble();
    ShowCnv();
}

// Setting the edit from code does not take the focus from it, so OnDsLeft is called here to renew
// the area and the limit of x2. Nothing changes unless ShowReference returns true.
void CCmdMeasureScpSpecDlg::OnDsReference()
{
    if (!ShowReference(CString(u"参考値：砂杭径"), 251, true))
        return;
    m_ds.SetDouble(kReferenceDs);
    OnDsLeft();
}

// The area is not stored, being derived from the diameter. With neither method checked the block
// keeps its design value, while with no layout checked haichi becomes -1.
void CCmdMeasureScpSpecDlg::GetDlgData()
{
    CPrmMesScp* b = Block();
    if (!b)
        return;
    b->ds = m_ds.GetDouble();
    b->x2 = m_x2.GetDouble();
    if (IsDlgButtonChecked(IDC_METHOD_C) == BST_CHECKED)
        b->design = 0;
    else if (IsDlgButtonChecked(IDC_METHOD_D) == BST_CHECKED)
        b->design = 1;
    b->haichi = -1;
    for (const LayoutControls& l : kLayouts)
        if (IsDlgButtonChecked(l.radio) == BST_CHECKED)
            b->haichi = l.layout;
    b->bStdCnvUnit = IsDlgButtonChecked(IDC_CNV_GIVEN) == BST_CHECKED ? 0 : 1;
    // Stores what the edit shows, so with the box cleared the block gets 98.0 and not the
    // remembered number.
    b->cnvUnit = m_cnv.GetDouble();
}

// The controls are read before CloseOk, so the countermeasure already holds the new inputs when
// the dialog closes.
void CCmdMeasureScpSpecDlg::OnOK()
{
    GetDlgData();
    CloseOk();
}
