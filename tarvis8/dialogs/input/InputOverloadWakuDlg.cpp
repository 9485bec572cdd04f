/*
 * Works out a distributed load from the dimensions and unit weights of a slope frame and offers it
 * as the intensity of a load. SetData must come before the dialog is opened, as it supplies the
 * load, the terrain name and the slope length. Recalculate is the centre: it moves values between
 * the fields and the load in either direction, then derives both results. Edits and picks from the
 * reference tables reach the load at once, whereas the resulting intensity is written to it only
 * on OK.
 */
#include "dialogs/input/InputOverloadWakuDlg.h"

#include "dialogs/input/HanTableDlg.h"
#include "dialogs/input/InputPictures.h"
#include "dialogs/shell/EnterMovesFocus.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/UnitFilter.h"

#include <cmath>

namespace {

// The position in this list is the index used for m_fields and LoadValue as well, so all three
// must keep the same order. OnInitDialog also picks decimals and limits by position.
constexpr int kFieldIds[7] = {CInputOverloadWakuDlg::IDC_B, CInputOverloadWakuDlg::IDC_H, CInputOverloadWakuDlg::IDC_HE,
    CInputOverloadWakuDlg::IDC_LY, CInputOverloadWakuDlg::IDC_LX, CInputOverloadWakuDlg::IDC_GAMMA_C,
    CInputOverloadWakuDlg::IDC_GAMMA_E};
constexpr int kUnitIds[4] = {CInputOverloadWakuDlg::IDC_UNIT_C, CInputOverloadWakuDlg::IDC_UNIT_E,
    CInputOverloadWakuDlg::IDC_UNIT_P, CInputOverloadWakuDlg::IDC_UNIT_Q};

// The index must be 0 to 6; it is not checked. The pointer leads into the load itself, so writing
// through it changes the load.
double* LoadValue(arn::CSpOverLoad& l, int index)
{
    double* const members[7]
        = {&l.m_wakuB, &l.m_wakuH, &l.m_wakuHe, &l.m_wakuLy, &l.m_wakuLx, &l.m_wakuGammaC, &l.m_wakuGammaE};
    return members[index];
}

CString Fixed(double value, int decimals)
{
    CString spec, text;
    // Builds the format first: the doubled percent sign becomes a single one, so 3 decimals give
    // %.3lf, and 2.5 is shown as 2.500.
    spec.Format(u"%%.%dlf", decimals);
    text.Format(spec, value);
    return text;
}

} // namespace

CInputOverloadWakuDlg::CInputOverloadWakuDlg()
    : CDialog(IDD, nullptr)
{
}

CInputOverloadWakuDlg::~CInputOverloadWakuDlg() = default;

CV_Edit* CInputOverloadWakuDlg::Field(int index) { return &m_fields[index]; }

// Keeps the pointer, so the load has to outlive the dialog's use of it. The length is taken once
// here and is 0 without a load.
void CInputOverloadWakuDlg::SetData(arn::CSpOverLoad* load, const CString& terrain)
{
    m_pLoad = load;
    m_strTerrain = terrain;
    m_dLength = load ? load->GetTotalLength() : 0;
}

void CInputOverloadWakuDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"のり枠重量の入力補助"));
    t.SetFont(CString(u"ＭＳ Ｐゴシック"), 9);
    t.SetSize(330, 300);
    auto text = [&](int id, const char16_t* s, int x, int y, int cx, DWORD style = SS_LEFT) {
        t.Add(id, ControlKind::Static, CString(s), style, x, y, cx, 10);
    };
    text(-1, u"作用範囲　　X = ", 7, 8, 60);
    text(IDC_X1, u"", 68, 8, 40, SS_RIGHT);
    text(-1, u"～", 110, 8, 10, SS_CENTER);
    text(IDC_X2, u"", 122, 8, 40, SS_RIGHT);
    text(-1, u"(m)", 164, 8, 16);
    text(-1, u"のり長　L = ", 190, 8, 46);
    text(IDC_LENGTH, u"", 236, 8, 40, SS_RIGHT);
    text(-1, u"(m)", 278, 8, 16);
    text(-1, u"対象地形", 7, 22, 40);
    text(IDC_TERRAIN, u"", 50, 22, 200);

    t.Add(-1, ControlKind::GroupBox, CString(u"枠断面 および 中詰材の厚さ"), 0, 7, 36, 316, 78);
    t.Add(IDC_PICTURE_SECTION, ControlKind::Picture, CString(), SS_CENTERIMAGE | SS_SUNKEN, 14, 48, 110, 60);
    // An id of -1 marks texts that are never addressed later. The thickness row has real ids
    // because EnableFill greys its label and unit along with the field.
    const struct
    {
        int label, field, unit;
        const char16_t* text;
        int y;
    } section[] = {{-1, IDC_B, -1, u"枠幅　　　b =", 50}, {-1, IDC_H, -1, u"枠高　　　h =", 66},
        {IDC_HE_LABEL, IDC_HE, IDC_HE_UNIT, u"中詰材の厚さ　　　he =", 94}};
    for (const auto& s : section) {
        text(s.label, s.text, 130, s.y + 2, 84);
        t.Add(s.field, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 216, s.y, 50, 13);
        text(s.unit, u"(mm)", 268, s.y + 2, 20);
    }
    t.Add(IDC_REF_SECTION, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 290, 57, 30, 14);
    t.Add(IDC_FILL, ControlKind::CheckBox, CString(u"中詰材を考慮"), WS_TABSTOP, 130, 82, 80, 10);

    t.Add(-1, ControlKind::GroupBox, CString(u"枠の外形"), 0, 7, 118, 316, 60);
    t.Add(IDC_PICTURE_FRAME, ControlKind::Picture, CString(), SS_CENTERIMAGE | SS_SUNKEN, 14, 130, 110, 42);
    text(-1, u"縦枠の間隔　ly =", 130, 134, 84);
    t.Add(IDC_LY, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 216, 132, 50, 13);
    text(-1, u"(m)", 268, 134, 20);
    text(-1, u"横枠の間隔　lx =", 130, 152, 84);
    t.Add(IDC_LX, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 216, 150, 50, 13);
    text(-1, u"(m)", 268, 152, 20);

    t.Add(-1, ControlKind::GroupBox, CString(u"単位体積重量"), 0, 7, 182, 316, 48);
    text(-1, u"のり枠", 14, 196, 40);
    text(-1, u"γc =", 56, 196, 24);
    t.Add(IDC_GAMMA_C, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 82, 194, 50, 13);
    text(IDC_UNIT_C, u"", 134, 196, 50);
    t.Add(IDC_REF_FRAME, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 190, 193, 30, 14);
    text(IDC_FILL_LABEL, u"中詰材", 14, 214, 40);
    text(IDC_GAMMA_E_LABEL, u"γe =", 56, 214, 24);
    t.Add(IDC_GAMMA_E, ControlKind::Edit, CString(), WS_TABSTOP | ES_RIGHT, 82, 212, 50, 13);
    text(IDC_UNIT_E, u"", 134, 214, 50);
    t.Add(IDC_REF_FILL, ControlKind::PushButton, CString(u"参考値"), WS_TABSTOP, 190, 211, 30, 14);

    text(-1, u"地形線あたりの分布荷重", 7, 238, 100);
    text(IDC_P, u"", 150, 238, 60, SS_RIGHT);
    text(IDC_UNIT_P, u"", 214, 238, 50);
    text(-1, u"スライス幅あたりの分布荷重　　q = ", 7, 254, 140);
    text(IDC_Q, u"", 150, 254, 60, SS_RIGHT);
    text(IDC_UNIT_Q, u"", 214, 254, 50);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"計算書印刷"), WS_TABSTOP, 7, 279, 60, 14);
    t.Add(IDOK, ControlKind::PushButton, CString(u"代入"), WS_TABSTOP, 219, 279, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 273, 279, 50, 14);
}

void CInputOverloadWakuDlg::DoDataExchange(CDataExchange* dx)
{
    for (int i = 0; i < 7; ++i)
        DDX_Control(dx, kFieldIds[i], m_fields[i]);
    for (int i = 0; i < 4; ++i)
        DDX_Control(dx, kUnitIds[i], m_units[i]);
}

BOOL CInputOverloadWakuDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pLoad) {
        SetDlgItemText(IDC_X1, Fixed(m_pLoad->m_x1, 3));
        SetDlgItemText(IDC_X2, Fixed(m_pLoad->m_x2, 3));
    }
    SetDlgItemText(IDC_LENGTH, Fixed(m_dLength, 3));
    SetDlgItemText(IDC_TERRAIN, m_strTerrain);
    // The unit setting is read once, when the dialog opens; the first two captions are for weight
    // per volume and the last two for load per area.
    const bool si = arn::CUnitFilter::IsEnableSIUnit() != 0;
    m_units[0].SetCaption(CString(si ? u"(kN/m{^3})" : u"(tf/m{^3})"));
    m_units[1].SetCaption(CString(si ? u"(kN/m{^3})" : u"(tf/m{^3})"));
    m_units[2].SetCaption(CString(si ? u"(kN/m{^2})" : u"(tf/m{^2})"));
    m_units[3].SetCaption(CString(si ? u"(kN/m{^2})" : u"(tf/m{^2})"));
    const int d = arn::CUnitFilter::ValidDigit(arn::CUnitFilter::LoadQ);
    for (int i = 0; i < 7; ++i) {
        // Millimetres for the section, metres for the spans, then the weights.
        const int decimals = i < 3 ? 1 : i < 5 ? 3 : d;
        // Negative entries are outside the range of all seven fields. The three section sizes may
        // go up to 9999.9 and the other four up to 999.999.
        m_fields[i].SetNumberMode(decimals, 0, i < 3 ? 9999.9 : 999.999);
        m_fields[i].OnCommitted = [this] { Recalculate(true); };
    }
    ShowInputPictures(*this, {IDC_PICTURE_SECTION, IDC_PICTURE_FRAME});
    // The fields must be filled from the load before anything reads them, since a call with true
    // would overwrite the load with whatever they hold. EnableFill follows because it depends on
    // the check box set here.
    Recalculate(false);
    EnableFill();
    SetCommandHandler(IDC_FILL, [this] {
        Recalculate(true);
        EnableFill();
    });
    SetCommandHandler(IDC_REF_SECTION, [this] { PickSection(); });
    SetCommandHandler(IDC_REF_FRAME, [this] { PickWeight(0); });
    SetCommandHandler(IDC_REF_FILL, [this] { PickWeight(1); });
    SetCommandHandler(IDC_PRINT, [this] { OnPrint(); });
    return TRUE;
}

// With true the controls are copied into the load, with false the load into the controls. The
// results are then computed from the load in both cases, so the two sides agree.
void CInputOverloadWakuDlg::Recalculate(bool fromControls)
{
    if (!m_pLoad)
        return;
    arn::CSpOverLoad& l = *m_pLoad;
    if (fromControls) {
        for (int i = 0; i < 7; ++i)
            *LoadValue(l, i) = m_fields[i].GetValue();
        l.m_bWakuFill = IsDlgButtonChecked(IDC_FILL) ? 1 : 0;
    } else {
        for (int i = 0; i < 7; ++i)
            m_fields[i].SetValue(*LoadValue(l, i));
        CheckDlgButton(IDC_FILL, l.m_bWakuFill ? 1 : 0);
    }
    double w = l.CalcWakuOneSpan();
    // One span covers ly by lx; its weight is divided by this area below.
    const double area = l.m_wakuLy * l.m_wakuLx;
    // The horizontal width of the range, taken without regard to which end is larger.
    const double a = std::fabs(l.m_x1 - l.m_x2);
    // No span area or no range width: nothing to spread the weight over.
    if (!arn::isvalids(l.m_x1) || !arn::isvalids(l.m_x2) || !(area > 0) || !(a > 0))
        w = -9e32;
    // Results are cleared first, so a calculation that fails shows blanks rather than the previous
    // numbers, and m_dQ stays at the value that isvalids rejects.
    m_strP.Empty();
    m_strQ.Empty();
    m_dQ = -9e32;
    if (arn::isvalids(w)) {
        const int d = arn::CUnitFilter::ValidDigit(arn::CUnitFilter::LoadQ);
        w = arn::CUnitFilter::RoundUnit2(w, d == 1 ? 39 : 38);
        // Weight per area along the slope. A span weight of 8 with ly = 2 and lx = 2 gives 8 / 4 =
        // 2.
        const double p = w / area;
        m_strP = Fixed(p, d + 1);
        // Spreads the weight along the slope length over the horizontal width. With p = 2, a
        // length of 10 and a width of 8, q is 2 * 10 / 8 = 2.5 before rounding. The unrounded p is
        // used, not the text shown for it.
        m_dQ = arn::CUnitFilter::RoundUnit2(p * m_dLength / a, arn::CUnitFilter::LoadQ);
        m_strQ = Fixed(m_dQ, d);
    }
    SetDlgItemText(IDC_P, m_strP);
    SetDlgItemText(IDC_Q, m_strQ);
}

// Greys what belongs to the filling only; the values in the greyed fields stay and are still
// copied to the load.
void CInputOverloadWakuDlg::EnableFill()
{
    const BOOL on = IsDlgButtonChecked(IDC_FILL) ? TRUE : FALSE;
    for (int id : {int(IDC_HE_LABEL), int(IDC_HE_UNIT), int(IDC_FILL_LABEL), int(IDC_GAMMA_E_LABEL), int(IDC_REF_FILL),
             int(IDC_HE), int(IDC_GAMMA_E), int(IDC_UNIT_E)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
}

// Does nothing without the reference data or a load, and a cancelled choice changes nothing.
void CInputOverloadWakuDlg::PickSection()
{
    if (!m_pHan || !m_pLoad)
        return;
    CHanSunpouDlg dlg;
    dlg.SetData(m_pHan, true);
    if (dlg.DoModal() != IDOK)
        return;
    // The effective height is not part of the weight.
    m_pLoad->m_wakuB = dlg.GetResult().m_dWidth;
    m_pLoad->m_wakuH = dlg.GetResult().m_dHeight;
    // The pick went into the load, so the fields are refreshed from it; copying the other way
    // would put the old sizes back.
    Recalculate(false);
}

// Kind 0 sets the weight of the frame and any other kind that of the filling; the same number
// tells the table dialog which list is wanted.
void CInputOverloadWakuDlg::PickWeight(int kind)
{
    if (!m_pHan || !m_pLoad)
        return;
    CHanJuuryoDlg dlg;
    dlg.SetData(m_pHan, kind, true);
    if (dlg.DoModal() != IDOK)
        return;
    (kind == 0 ? m_pLoad->m_wakuGammaC : m_pLoad->m_wakuGammaE) = dlg.GetResult().GetValue();
    Recalculate(false);
}

void CInputOverloadWakuDlg::OnPrint()
{
    // Printing needs both a valid result and a window to receive the command.
    if (!arn::isvalids(m_dQ) || !m_pPrintTarget)
        return;
    m_pPrintTarget->SendMessage(WM_COMMAND, ID_PRINT_SHEET, 0);
    // The command has been handled by the time SendMessage returns, and the focus is then brought
    // back to this dialog.
    SetFocus();
}

// Both ends get the same intensity, which makes the load uniform over its range. The flag records
// whether a valid result was behind it.
void CInputOverloadWakuDlg::OnOK()
{
    if (m_pLoad) {
        m_pLoad->m_q1 = m_dQ;
        m_pLoad->m_q2 = m_dQ;
        m_pLoad->m_bWakuWeight = arn::isvalids(m_dQ) ? 1 : 0;
    }
    CDialog::OnOK();
}

// Enter is offered to the focus handling first, so it can move on to the next field instead of
// pressing the default button.
BOOL CInputOverloadWakuDlg::PreTranslateMessage(MSG* msg)
{
    return EnterMovesFocus(*this, msg) || CDialog::PreTranslateMessage(msg);
}
