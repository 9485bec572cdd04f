/*
 * Runs the steady seepage of the target section from one mesh pitch and one permeability per
 * stratum, with the shared CSauseDriver holding both the inputs and the results. OnInitDialog
 * fills the grids from the driver; OnCalc reads the texts back, lets Apply check and store them,
 * starts Keisan and redraws through ShowResult. SetData has to come before the window opens,
 * because OnInitDialog reads the pointers it stores. Whatever Apply stores stays in the driver
 * after the window closes.
 */
#include "outside/ui/arnplan/SauseKaniDlg.h"

#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "framework/ui/dialog/DataExchange.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/seepage/SauseDriver.h"
#include "outside/ui/arninput/GridCell.h"
#include "outside/ui/arnplan/PlanEntry.h"

#include <algorithm>

namespace arn {

CSauseKaniDlg::CSauseKaniDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
    SetCommandHandler(IDC_CALC, [this] { OnCalc(); });
}

CSauseKaniDlg::~CSauseKaniDlg() = default;

// Keeps bare pointers and owns none of them, so the objects must outlive the dialog. arcSet may be
// null: the caller passes one only when the case uses a repeated arc search.
void CSauseKaniDlg::SetData(CSauseDriver* driver, const CConditionList* cl, const CCase* c, CArcSetRadius* arcSet)
{
    m_driver = driver;
    m_cl = cl;
    m_case = c;
    m_arcSet = arcSet;
}

bool CSauseKaniDlg::Apply(const Entry& e, CSauseDriver& driver, CString& message)
{
    // Starting from the no-value mark -9e32 makes a pitch that was never filled in fail the > 0
    // test too.
    double pitch = -9e32;
    if (!ReadPlanOptional(e.pitch, pitch) || !(pitch > 0)) {
        message = CString(u"メッシュ幅を 0 より大きい数値で入力してください。");
        return false;
    }
    // All permeabilities are read into a local list before the driver is touched, so an error in
    // the third row cannot leave the first two stored.
    std::vector<double> k(e.k.size());
    for (size_t i = 0; i < e.k.size(); ++i)
        if (!ReadPlanOptional(e.k[i], k[i]) || !(k[i] > 0)) {
            message.Format(CString(u"%d行目の透水係数を 0 より大きい数値で入力してください。"), int(i) + 1);
            return false;
        }
    driver.m_nType = 1;
    driver.m_bFixLeft = driver.m_bFixRight = 1;
    for (size_t i = 0; i < k.size(); ++i) {
        // One k serves both directions and one pitch both axes. Other values of the stratum, such
        // as the specific storage, keep what they had.
        CSauseProp& p = driver.MakeSoil(int(i));
        p.m_kx = p.m_ky = k[i];
        p.m_meshX = p.m_meshY = pitch;
    }
    // Results still held here were computed from the former inputs.
    driver.ClearResult();
    return true;
}

void CSauseKaniDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"浸透流の簡易設定法"));
    t.SetSize(300, 230);
    t.Add(0, ControlKind::Static, CString(u"水位線の左右端の水位を固定した定常浸透流で地下水位を求めます。"), SS_LEFT,
        7, 7, 286, 10);
    t.Add(0, ControlKind::Static, CString(u"メッシュ幅 (m)"), SS_LEFT, 7, 24, 60, 10);
    t.Add(IDC_PITCH, ControlKind::Edit, CString(), WS_TABSTOP, 70, 22, 45, 13);
    t.Add(0, ControlKind::Static, CString(u"地層の透水係数"), SS_LEFT, 7, 42, 200, 10);
    t.Add(IDC_SOILS, ControlKind::Grid, CString(), WS_TABSTOP, 7, 53, 286, 90);
    t.Add(0, ControlKind::Static, CString(u"計算結果"), SS_LEFT, 7, 150, 100, 10);
    t.Add(IDC_RESULT, ControlKind::Grid, CString(), WS_TABSTOP, 7, 161, 286, 36);
    t.Add(IDC_CALC, ControlKind::PushButton, CString(u"計算"), WS_TABSTOP, 180, 209, 54, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 239, 209, 54, 14);
}

void CSauseKaniDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_SOILS, m_soils);
    DDX_Control(dx, IDC_RESULT, m_result);
}

BOOL CSauseKaniDlg::OnInitDialog()
{
    // The base call runs the data exchange that binds the grids, so it precedes every use of them.
    CDialog::OnInitDialog();
    // Only the first stratum's pitch is shown, and a calculation writes it to every stratum,
    // replacing pitches that differed.
    const CSauseProp* first = m_driver ? m_driver->GetSoil(0) : nullptr;
    SetDlgItemText(IDC_PITCH, PlanNumberText(first ? first->m_meshX : 1.0, 2));
    const int strata = m_cl ? m_cl->GetStratumPropSize() : 0;
    m_soils.SetMaxCols(2);
    // With fewer than three strata the spare rows stay blank; OnCalc reads only as many rows as
    // there are strata.
    m_soils.SetMaxRows(std::max(strata, 3));
    SetText(&m_soils, 1, SS_HEADER, CString(u"地層名"));
    SetText(&m_soils, 2, SS_HEADER, CString(u"k (cm/s)"));
    m_soils.SetColWidth(1, 20);
    m_soils.SetColWidth(2, 14);
    SetLock(&m_soils, 1, -1, true);
    for (int i = 0; i < strata; ++i) {
        const CStratumProp* p = m_cl->GetStratumProp(i);
        SetText(&m_soils, 1, i + 1, p ? p->m_name : CString());
        if (const CSauseProp* s = m_driver ? m_driver->GetSoil(i) : nullptr)
            SetText(&m_soils, 2, i + 1, s->m_kx, 6);
    }
    const CString titles[] = {CString(u"流入量"), CString(u"流出量"), CString(u"Fs 常時"), CString(u"Fs 地震時")};
    m_result.SetMaxCols(4);
    m_result.SetMaxRows(1);
    for (long col = 1; col <= 4; ++col) {
        SetText(&m_result, col, SS_HEADER, titles[col - 1]);
        m_result.SetColWidth(col, 11);
        SetLock(&m_result, col, -1, true);
    }
    ShowResult();
    return TRUE;
}

void CSauseKaniDlg::ShowResult()
{
    // Only a steady result belongs to this setting.
    const bool shown = m_driver && m_driver->IsTeijouKeisan() && m_driver->IsResult();
    // -9e32 stands for no value, so figures of an earlier run do not linger in the cells.
    SetText(&m_result, 1, 1, shown ? m_driver->m_steady.m_inflow : -9e32, 4);
    SetText(&m_result, 2, 1, shown ? m_driver->m_steady.m_outflow : -9e32, 4);
    SetText(&m_result, 3, 1, shown ? m_driver->m_steadyResult.GetFs(0) : -9e32, 3);
    SetText(&m_result, 4, 1, shown ? m_driver->m_steadyResult.GetFs(1) : -9e32, 3);
}

void CSauseKaniDlg::OnCalc()
{
    if (!m_driver || !m_cl || !m_case)
        return;
    Entry e;
    GetDlgItemText(IDC_PITCH, e.pitch);
    for (int i = 0; i < m_cl->GetStratumPropSize(); ++i)
        e.k.push_back(GetTextStr(&m_soils, 2, i + 1));
    CString message;
    bool ok = Apply(e, *m_driver, message);
    if (ok) {
        // Set before the run: the driver already holds the new entries, so the caller must mark
        // the works modified even when Keisan fails.
        m_changed = true;
        CWaitCursor wait;
        ok = m_driver->Keisan(*m_cl, *m_case, message, m_arcSet);
    }
    if (!ok)
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    else
        m_calculated = true;
    // Redrawn on failure as well: refused entries leave the earlier result in place, while a
    // failed run comes after Apply cleared it.
    ShowResult();
    if (CWnd* view = GetParent(); ok && view)
        view->Invalidate();
}

} // namespace arn
