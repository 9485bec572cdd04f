/*
 * Edits the conditions of a ponded-slope calculation in a modal dialog that computes nothing
 * itself. SetData has to come before DoModal, because OnInitDialog fills the controls from that
 * data. On OK, ReadEntry collects the typed state and the static Apply checks it and writes it
 * into the same data; a refusal keeps the dialog open. The level table is made of single controls
 * whose ids are worked out from row and column, a scheme that layout, filling and reading share.
 */
#include "outside/ui/arnplan/TansuiJoukenDlg.h"

#include "framework/MessageBox.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/ui/arnplan/PlanDlg.h"

#include <QString>

#include <algorithm>

namespace arn {

namespace {

// The position is the value kept in m_nMode, so the order must not change; the clamps to 0..5 in
// this dialog depend on the six entries.
const std::array<const char16_t*, 6> kTansuiJoukenMethods {u"Fellenius法 - 基準水面法", u"Fellenius法 - フィルダム法",
    u"修正Fellenius法 - 基準水面法", u"修正Fellenius法 - フィルダム法", u"修正Fellenius法(道路土工) - 基準水面法",
    u"修正Fellenius法(道路土工) - フィルダム法"};

const std::array<const char16_t*, CTansuiData::kRows> kTansuiJoukenRows {
    u"最高水位", u"A水位", u"B水位", u"C水位", u"最低水位"};

// A value typed: blank gives -9e32 (allowed when `blankOk`); false when it
// is not a number.
bool TansuiJoukenNumber(const CString& text, bool blankOk, double& value)
{
    // Spaces around the text are dropped first, so a field holding only spaces counts as blank.
    const QString s = QString(text).trimmed();
    if (s.isEmpty()) {
        // The value is set even when a blank is refused, so it is never left unset for the caller.
        value = -9e32;
        return blankOk;
    }
    bool ok = false;
    value = s.toDouble(&ok);
    return ok;
}

// Upper limit for both coefficients. The message in Apply spells out the same number, so the two
// must change together.
constexpr double kTansuiJoukenMaxKh = 9.9999;

// The counterpart of TansuiJoukenNumber: no value becomes a blank field, which reads back as
// -9e32. A number is rounded to the given decimals, so 12.3456 at 3 shows as 12.346, and that text
// is what OK reads.
CString TansuiJoukenText(double v, int decimals)
{
    return isvalids(v) ? CString(QString::number(v, 'f', decimals)) : CString();
}

} // namespace

CTansuiJoukenDlg::CTansuiJoukenDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

CTansuiJoukenDlg::~CTansuiJoukenDlg() = default;

// An index outside the list gives an empty text instead of reading past the array.
CString CTansuiJoukenDlg::MethodText(int method)
{
    return method >= 0 && method < int(kTansuiJoukenMethods.size()) ? CString(kTansuiJoukenMethods[size_t(method)])
                                                                    : CString();
}

// Checks the whole entry in locals and touches the data only at the end, so a refused entry
// changes nothing. The back-calculation values of the data have no field here and stay as they
// are.
bool CTansuiJoukenDlg::Apply(const Entry& e, CTansuiData& data, CString& message)
{
    double pfsN = 0, pfsQ = 0;
    // Both safety factors are required and must be above 0, the seismic one even when the seismic
    // state is not computed.
    if (!TansuiJoukenNumber(e.pfsN, false, pfsN) || pfsN <= 0 || !TansuiJoukenNumber(e.pfsQ, false, pfsQ)
        || pfsQ <= 0) {
        message = CString(u"計画安全率を正の数値で入力してください。");
        return false;
    }
    double khU = 0, khD = 0;
    // Blank passes here and is stored as 0 below. The range test is made only for typed values, as
    // the mark for blank would fail it.
    if (!TansuiJoukenNumber(e.khUp, true, khU) || !TansuiJoukenNumber(e.khDown, true, khD)
        || (isvalids(khU) && (khU < 0 || khU > kTansuiJoukenMaxKh))
        || (isvalids(khD) && (khD < 0 || khD > kTansuiJoukenMaxKh))) {
        message = CString(u"設計水平震度は空欄か 0 から 9.9999 の数値で入力してください。");
        return false;
    }
    // A seismic state computed without a seismic force would only repeat
    // the normal one under another name.
    if (e.quake && (!isvalids(khU) || khU <= 0 || !isvalids(khD) || khD <= 0)) {
        message
            = CString(u"地震時も計算するときは、設計水平震度 (上昇時・下降時) を 0 より大きい数値で入力してください。");
        return false;
    }
    // A copy takes the rows while they are checked; an error on a later row then leaves the table
    // in the data whole.
    std::array<CTansuiData::Row, CTansuiData::kRows> rows = data.m_rows;
    for (int r = 0; r < CTansuiData::kRows; ++r) {
        const Entry::Row& in = e.rows[size_t(r)];
        CTansuiData::Row& row = rows[size_t(r)];
        const bool end = r == 0 || r == CTansuiData::kRows - 1;
        const QString name = QString::fromUtf16(kTansuiJoukenRows[size_t(r)]);
        // Blank is allowed only between the ends: an empty B level gives -9e32 and goes on, an
        // empty highest level stops here.
        if (!TansuiJoukenNumber(in.wl, !end, row.WL)) {
            message = CString(QStringLiteral("%1の標高を入力してください。").arg(name));
            return false;
        }
        if (!TansuiJoukenNumber(in.upP, true, row.upP) || !TansuiJoukenNumber(in.downP, true, row.downP)
            || (isvalids(row.upP) && row.upP <= 0) || (isvalids(row.downP) && row.downP <= 0)) {
            message = CString(QStringLiteral("%1のピッチは正の数値で入力してください。").arg(name));
            return false;
        }
        // The ratio is a percentage with both limits allowed. A blank one stays -9e32 in the row
        // and is not turned into 0.
        if (!TansuiJoukenNumber(in.rest, true, row.downRest)
            || (isvalids(row.downRest) && (row.downRest < 0 || row.downRest > 100))) {
            message = CString(QStringLiteral("%1の残留率は 0 から 100 (%) で入力してください。").arg(name));
            return false;
        }
        // Both ends are levels of both phases; at the highest level no water
        // is left in the slope yet to drain.
        row.upSel = end || in.upSel ? 1 : 0;
        row.downSel = end || in.downSel ? 1 : 0;
        row.restClear = r > 0 && in.drained ? 1 : 0;
    }
    // The levels must differ: 12.0 over 12.0 is refused, as there would be no rise or fall to
    // compute.
    if (rows[0].WL <= rows[CTansuiData::kRows - 1].WL) {
        message = CString(u"最高水位は最低水位より高く入力してください。");
        return false;
    }
    // A combo box without a selection gives -1, which the clamp turns into the first method.
    data.m_nMode = std::clamp(e.method, 0, 5);
    data.m_nQuake = e.quake ? 1 : 0;
    data.GetTansuiBase().m_pFsN = pfsN;
    data.GetTansuiBase().m_pFsQ = pfsQ;
    data.GetTansuiBase().m_KhU = isvalids(khU) ? khU : 0.0;
    data.GetTansuiBase().m_KhD = isvalids(khD) ? khD : 0.0;
    data.m_rows = rows;
    return true;
}

void CTansuiJoukenDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"湛水斜面計算 条件設定"));
    t.SetSize(398, 200);
    t.Add(0xFFFF, ControlKind::Static, CString(u"計算式と計算方法"), SS_LEFT, 7, 9, 70, 10);
    t.Add(IDC_METHOD, ControlKind::ComboBox, CString(), CBS_DROPDOWNLIST | WS_TABSTOP, 80, 7, 200, 100);
    t.Add(IDC_QUAKE, ControlKind::CheckBox, CString(u"地震時も計算する"), WS_TABSTOP, 288, 9, 80, 10);
    t.Add(0xFFFF, ControlKind::Static, CString(u"計画安全率  常時"), SS_LEFT, 7, 27, 70, 10);
    t.Add(IDC_PFS_N, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 80, 25, 40, 12);
    t.Add(0xFFFF, ControlKind::Static, CString(u"地震時"), SS_LEFT, 128, 27, 30, 10);
    t.Add(IDC_PFS_Q, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 160, 25, 40, 12);
    t.Add(0xFFFF, ControlKind::Static, CString(u"設計水平震度 上昇時"), SS_LEFT, 210, 27, 80, 10);
    t.Add(IDC_KH_UP, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 292, 25, 32, 12);
    t.Add(0xFFFF, ControlKind::Static, CString(u"下降時"), SS_LEFT, 330, 27, 28, 10);
    t.Add(IDC_KH_DOWN, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 359, 25, 32, 12);
    const std::array<const char16_t*, kColumns> heads {
        u"標高(m)", u"上昇時", u"ピッチ(m)", u"下降時", u"ピッチ(m)", u"残留率(%)", u"残留解除"};
    const std::array<int, kColumns> xs {60, 108, 148, 196, 236, 284, 326};
    for (int k = 0; k < kColumns; ++k)
        t.Add(0xFFFF, ControlKind::Static, CString(heads[size_t(k)]), SS_LEFT, xs[size_t(k)], 46, 46, 10);
    for (int r = 0; r < CTansuiData::kRows; ++r) {
        // Rows are 18 units apart from 60 on, so the fifth starts at 132 and its 12-unit fields
        // end at 144, just above the note at 148.
        const int y = 60 + 18 * r;
        t.Add(0xFFFF, ControlKind::Static, CString(kTansuiJoukenRows[size_t(r)]), SS_LEFT, 7, y + 2, 50, 10);
        for (int k = 0; k < kColumns; ++k) {
            // Ten ids are set aside for each row and seven are used: row 2, column 3 is IDC_TABLE
            // + 23. More than ten columns would run into the next row's ids.
            const int id = IDC_TABLE + 10 * r + k;
            // Columns 1, 3 and 6 are check boxes and the rest edit fields. OnInitDialog and
            // ReadEntry address the same offsets by fixed numbers, so a moved column must be moved
            // there too.
            const bool box = k == 1 || k == 3 || k == 6;
            if (box)
                t.Add(id, ControlKind::CheckBox, CString(), WS_TABSTOP, xs[size_t(k)] + 10, y + 2, 12, 10);
            else
                t.Add(id, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, xs[size_t(k)], y, 40, 12);
        }
    }
    // A row's falling pitch and residual ratio serve the drop from its level
    // to the next level below that is a stop; the water left in the slope
    // is measured from the highest level, or from the last level above
    // whose residual water was cleared, as the results take it.
    t.Add(0xFFFF, ControlKind::Static, CString(kTansuiResidualNote), SS_LEFT, 7, 148, 358, 28);
    t.Add(IDOK, ControlKind::PushButton, CString(u"OK"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 287, 180, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"ｷｬﾝｾﾙ"), WS_TABSTOP, 341, 180, 50, 14);
}

BOOL CTansuiJoukenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* method = static_cast<CComboBox*>(GetDlgItem(IDC_METHOD));
    for (const char16_t* text : kTansuiJoukenMethods)
        method->AddString(CString(text));
    // Without data the method list is filled but nothing is selected and the fields stay blank.
    if (!m_pData)
        return TRUE;
    method->SetCurSel(std::clamp(m_pData->m_nMode, 0, 5));
    CheckDlgButton(IDC_QUAKE, m_pData->m_nQuake ? BST_CHECKED : BST_UNCHECKED);
    // The factors to open with depend on the case and on whether the conditions are new, so they
    // may differ from the ones kept in the data.
    const std::array<double, 2> pfs = CPlanDlg::OpeningPlanFs(
        m_pCase, {m_pData->GetTansuiBase().m_pFsN, m_pData->GetTansuiBase().m_pFsQ}, m_pData->IsNewConditions());
    SetDlgItemText(IDC_PFS_N, TansuiJoukenText(pfs[0], 2));
    SetDlgItemText(IDC_PFS_Q, TansuiJoukenText(pfs[1], 2));
    SetDlgItemText(IDC_KH_UP, TansuiJoukenText(m_pData->GetTansuiBase().m_KhU, 3));
    SetDlgItemText(IDC_KH_DOWN, TansuiJoukenText(m_pData->GetTansuiBase().m_KhD, 3));
    for (int r = 0; r < CTansuiData::kRows; ++r) {
        const CTansuiData::Row& row = m_pData->m_rows[size_t(r)];
        const int base = IDC_TABLE + 10 * r;
        SetDlgItemText(base, TansuiJoukenText(row.WL, 3));
        CheckDlgButton(base + 1, row.upSel ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemText(base + 2, TansuiJoukenText(row.upP, 3));
        CheckDlgButton(base + 3, row.downSel ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemText(base + 4, TansuiJoukenText(row.downP, 3));
        SetDlgItemText(base + 5, TansuiJoukenText(row.downRest, 1));
        CheckDlgButton(base + 6, row.restClear ? BST_CHECKED : BST_UNCHECKED);
        // The highest and the lowest level are always stops of both
        // phases; nothing rises above the highest, nothing falls below the
        // lowest, and no water is left in the slope to drain at the highest.
        if (r == 0 || r == CTansuiData::kRows - 1) {
            CheckDlgButton(base + 1, BST_CHECKED);
            CheckDlgButton(base + 3, BST_CHECKED);
            GetDlgItem(base + 1)->EnableWindow(FALSE);
            GetDlgItem(base + 3)->EnableWindow(FALSE);
        }
        // These blanks are read back on OK, so the highest row's rising pitch is stored as no
        // value even if the data held one.
        if (r == 0) {
            SetDlgItemText(base + 2, CString());
            CheckDlgButton(base + 6, BST_UNCHECKED);
            GetDlgItem(base + 2)->EnableWindow(FALSE);
            GetDlgItem(base + 6)->EnableWindow(FALSE);
        }
        // The falling pitch and the ratio of the lowest row are likewise stored as no value after
        // OK.
        if (r == CTansuiData::kRows - 1) {
            SetDlgItemText(base + 4, CString());
            SetDlgItemText(base + 5, CString());
            GetDlgItem(base + 4)->EnableWindow(FALSE);
            GetDlgItem(base + 5)->EnableWindow(FALSE);
        }
    }
    return TRUE;
}

// Copies the controls as they stand, without checks. Disabled boxes are read too, which gives the
// state OnInitDialog forced on them.
CTansuiJoukenDlg::Entry CTansuiJoukenDlg::ReadEntry() const
{
    Entry e;
    e.method = static_cast<const CComboBox*>(GetDlgItem(IDC_METHOD))->GetCurSel();
    e.quake = IsDlgButtonChecked(IDC_QUAKE) == BST_CHECKED;
    GetDlgItemText(IDC_PFS_N, e.pfsN);
    GetDlgItemText(IDC_PFS_Q, e.pfsQ);
    GetDlgItemText(IDC_KH_UP, e.khUp);
    GetDlgItemText(IDC_KH_DOWN, e.khDown);
    for (int r = 0; r < CTansuiData::kRows; ++r) {
        Entry::Row& row = e.rows[size_t(r)];
        const int base = IDC_TABLE + 10 * r;
        GetDlgItemText(base, row.wl);
        row.upSel = IsDlgButtonChecked(base + 1) == BST_CHECKED;
        GetDlgItemText(base + 2, row.upP);
        row.downSel = IsDlgButtonChecked(base + 3) == BST_CHECKED;
        GetDlgItemText(base + 4, row.downP);
        GetDlgItemText(base + 5, row.rest);
        row.drained = IsDlgButtonChecked(base + 6) == BST_CHECKED;
    }
    return e;
}

void CTansuiJoukenDlg::OnOK()
{
    CString message;
    // On a refusal the base OnOK is not reached, so the dialog stays open with the typed text.
    // Without data there is nothing to check and OK simply closes it.
    if (m_pData && !Apply(ReadEntry(), *m_pData, message)) {
        AfxMessageBox(message, MB_OK | MB_ICONWARNING);
        return;
    }
    CDialog::OnOK();
}

// Runs the dialog on the data inside the ponded calculation, so after 1 the new conditions are
// already in place; 0 means it ended without OK.
int ShowTansuiJoukenDlg(CTansuiArc& ponded, CWnd* parent, const CCase* c)
{
    CTansuiJoukenDlg dlg(parent);
    // The case passed in takes precedence, and a null one falls back on the calculation's own
    // case.
    dlg.SetData(&ponded.GetTansuiData(), c ? c : &ponded.GetCase());
    return dlg.DoModal() == IDOK ? 1 : 0;
}

} // namespace arn
