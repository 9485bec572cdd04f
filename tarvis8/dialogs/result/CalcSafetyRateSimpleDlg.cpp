#include "dialogs/result/CalcSafetyRateSimpleDlg.h"

#include "dialogs/result/CalcResults.h"
#include "dialogs/result/SaftyItiranDlg.h"
#include "frame/MainFrame.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CFSet.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"

#include <algorithm>

const int CCalcSafetyRateSimpleDlg::kFieldIds[CSafetyRateSimpleFill::kFieldCount]
    = {IDC_FS, IDC_PFS, IDC_PR, IDC_FS_Q, IDC_PFS_Q, IDC_PR_Q};

namespace {

arn::CCase* SafetyRateSimpleActiveCase()
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    return frame ? frame->GetActiveCase() : nullptr;
}

} // namespace

CCalcSafetyRateSimpleDlg::CCalcSafetyRateSimpleDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_CLOSE, [this] { Close(-1); });
    SetCommandHandler(ID_COMMIT, [this] { Close(0); });
    SetCommandHandler(IDC_PRINT, [this] {
        CSaftyItiranDlg list(this);
        list.SetConditionList(m_pCl);
        list.m_bFromPrint = 0; // calculation mode: the new results in blue
        list.DoModal();
    });
    m_edits[CSafetyRateSimpleFill::kPFs].OnCommitted = [this] { OnPFs(0); };
    m_edits[CSafetyRateSimpleFill::kPFsQ].OnCommitted = [this] { OnPFs(1); };
}

CCalcSafetyRateSimpleDlg::~CCalcSafetyRateSimpleDlg() = default;

void CCalcSafetyRateSimpleDlg::SetCases(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl)
{
    m_cases = cases;
    m_pCl = cl;
    if (const arn::CCase* a = SafetyRateSimpleActiveCase()) {
        m_nFormula = a->m_nCalcType;
        m_nTansui = a->m_nTansuiMethod;
        m_nJanbu = a->m_nJanbuType;
        m_nShinJanbu = a->m_nSlipType;
        m_bSeismic = a->GetQuake() != 0;
    }
}

int CCalcSafetyRateSimpleDlg::Execute()
{
    m_nEnd = 0;
    DoModal();
    return m_nEnd;
}

void CCalcSafetyRateSimpleDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"安全率の計算結果"));
    t.SetSize(262, 222);
    t.Add(IDC_TITLE, ControlKind::Static, CString(), SS_LEFT, 10, 8, 242, 10);
    const char16_t* const siteLabels[4] = {u"現 場 名 ：", u"測 線 名 ：", u"備     考 ：", u"ケース名 ："};
    const int siteIds[4] = {IDC_SITE, IDC_LINE, IDC_REMARKS, IDC_CASE};
    for (int i = 0; i < 4; ++i) {
        t.Add(-1, ControlKind::Static, CString(siteLabels[i]), SS_LEFT, 14, 24 + 12 * i, 44, 10);
        t.Add(siteIds[i], ControlKind::Static, CString(), SS_LEFT, 60, 24 + 12 * i, 192, 10);
    }
    // One block per state: Fs, planned Fs, Pr with its unit.
    const char16_t* const states[2] = {u"常時", u"地震時"};
    const int labelIds[2][3] = {{-1, -1, -1}, {IDC_FS_Q_LABEL, IDC_PFS_Q_LABEL, IDC_PR_Q_LABEL}};
    const int editIds[2][3] = {{IDC_FS, IDC_PFS, IDC_PR}, {IDC_FS_Q, IDC_PFS_Q, IDC_PR_Q}};
    const int unitIds[2] = {IDC_PR_UNIT, IDC_PR_Q_UNIT};
    const char16_t* const labels[3] = {u"安全率 (Fs) の計算結果", u"計画安全率 (p.Fs)", u"抑止力 (Pr) の計算結果"};
    for (int s = 0; s < 2; ++s) {
        const int top = 76 + 60 * s;
        t.Add(-1, ControlKind::GroupBox, CString(states[s]), 0, 7, top, 248, 56);
        for (int row = 0; row < 3; ++row) {
            const int y = top + 12 + 14 * row;
            t.Add(labelIds[s][row], ControlKind::Static, CString(labels[row]), SS_LEFT, 14, y + 2, 110, 10);
            const DWORD editable = row == 1 ? DWORD(WS_TABSTOP) : DWORD(ES_READONLY);
            t.Add(editIds[s][row], ControlKind::Edit, CString(), editable | ES_RIGHT | WS_BORDER, 128, y, 60, 12);
        }
        t.Add(unitIds[s], ControlKind::Static, CString(), SS_LEFT, 192, top + 42, 50, 10);
    }
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"印刷"), WS_TABSTOP, 145, 200, 52, 14);
    t.Add(IDC_CLOSE, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 203, 200, 52, 14);
}

void CCalcSafetyRateSimpleDlg::DoDataExchange(CDataExchange* dx)
{
    for (int i = 0; i < CSafetyRateSimpleFill::kFieldCount; ++i)
        DDX_Control(dx, kFieldIds[i], m_edits[i]);
}

BOOL CCalcSafetyRateSimpleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nSavedRound = arn::CUnitFilter::IsEnableRoundValue();
    const int digits[3] = {arn::CUnitFilter::ValidDigit(arn::CUnitFilter::Fs), arn::CUnitFilter::ValidDigit(14),
        arn::CUnitFilter::ValidDigit(arn::CUnitFilter::Pr)};
    for (int i = 0; i < CSafetyRateSimpleFill::kFieldCount; ++i)
        m_edits[i].SetNumberMode(digits[i % 3], -1e31, 1e31);
    Prepare();
    if (m_pCl) {
        for (size_t i = 0; i < m_cases.size(); ++i) {
            arn::CCase& c = *m_cases[i];
            if (c.GetCFID() > 0)
                if (const arn::SCF* set = m_pCl->GetCF(c.GetCFID())) {
                    c.m_revC = set->m_c;
                    c.m_revPhi = set->m_phi;
                }
            CSafetyRateSimpleFill::Calculate(c, *m_pCl, *m_lists[i]);
        }
    }
    ShowValues();
    return TRUE;
}

void CCalcSafetyRateSimpleDlg::Prepare()
{
    m_lists.clear();
    for (size_t i = 0; i < m_cases.size();) {
        arn::CCase& c = *m_cases[i];
        auto list = std::make_unique<arn::CSliceList>();
        bool ok = m_pCl && list->CheckFsCalculatable(*m_pCl, c) == arn::kCalcOk;
        if (ok) {
            arn::CCalcDriver driver;
            driver.CreateCalc(c);
            driver.SetDataPtr(&c, m_pCl);
            ok = driver.CheckCaseParams() != 0;
        }
        if (!ok) {
            m_cases.erase(m_cases.begin() + std::ptrdiff_t(i));
            continue;
        }
        m_lists.push_back(std::move(list));
        ++i;
    }
}

void CCalcSafetyRateSimpleDlg::ShowValues()
{
    CString title;
    title.Format(
        u"安定計算 (%s)", arn::CCalcDriver::CalcNameFromID(m_nFormula, m_nTansui, m_nJanbu, m_nShinJanbu).GetString());
    SetDlgItemText(IDC_TITLE, title);
    const arn::CCase* a = SafetyRateSimpleActiveCase();
    const CSafetyRateSimpleFill fill = CSafetyRateSimpleFill::Make(a, arn::CUnitFilter::IsEnableSIUnit() != 0);
    for (int i = 0; i < CSafetyRateSimpleFill::kFieldCount; ++i) {
        const CSafetyRateSimpleFill::Field& f = fill.fields[i];
        CV_Edit& e = m_edits[i];
        if (f.number) {
            e.SetNumberMode(e.GetDecimals(), e.GetMin(), e.GetMax());
            e.SetValue(f.value);
        } else {
            e.SetTextMode();
            e.SetText(f.text);
        }
        e.ShowWindow(f.shown ? SW_SHOW : SW_HIDE);
    }
    SetDlgItemText(IDC_PR_UNIT, fill.unitPr);
    SetDlgItemText(IDC_PR_Q_UNIT, fill.unitPrQ);
    SetDlgItemText(IDC_FS_Q_LABEL, fill.labelFsQ);
    SetDlgItemText(IDC_PFS_Q_LABEL, fill.labelPFsQ);
    SetDlgItemText(IDC_PR_Q_LABEL, fill.labelPrQ);
    SetDlgItemText(IDC_SITE, m_pCl ? m_pCl->m_siteName : CString());
    SetDlgItemText(IDC_LINE, m_pCl ? m_pCl->m_lineName : CString());
    SetDlgItemText(IDC_REMARKS, m_pCl ? m_pCl->m_remarks : CString());
    SetDlgItemText(IDC_CASE, a ? a->GetCaseName() : CString());
}

void CCalcSafetyRateSimpleDlg::OnPFs(int seismic)
{
    arn::CCase* a = SafetyRateSimpleActiveCase();
    if (!a || !m_pCl)
        return;
    const CV_Edit& e = m_edits[seismic ? CSafetyRateSimpleFill::kPFsQ : CSafetyRateSimpleFill::kPFs];
    CSafetyRateSimpleFill::TypePFs(*a, seismic, e.GetValue());
    const auto at = std::find(m_cases.begin(), m_cases.end(), a);
    if (at == m_cases.end()) {
        MessageBoxText(CString(u"情報が取得できませんので計算できません。"), CString(u"Tarvisco"), MB_OK);
        return;
    }
    CSafetyRateSimpleFill::Calculate(*a, *m_pCl, *m_lists[size_t(at - m_cases.begin())]);
    ShowValues();
}

void CCalcSafetyRateSimpleDlg::Close(int code)
{
    if (m_pCl)
        CommitCalcResults(*m_pCl, 1);
    m_nEnd = code;
    EndDialog(IDOK);
}

BOOL CCalcSafetyRateSimpleDlg::PreTranslateMessage(MSG* msg)
{
    // Enter in a planned Fs commits it and walks on, never closing.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        CWnd* focus = CWnd::GetFocus();
        const int id = focus ? focus->GetDlgCtrlID() : 0;
        if (id == IDC_PFS || id == IDC_PFS_Q) {
            m_edits[id == IDC_PFS ? CSafetyRateSimpleFill::kPFs : CSafetyRateSimpleFill::kPFsQ].Commit();
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(msg);
}

void CCalcSafetyRateSimpleDlg::OnDestroy()
{
    m_cases.clear();
    m_lists.clear();
    CDialog::OnDestroy();
    arn::CUnitFilter::EnableRoundValue(m_nSavedRound);
}
