/*
 * Runs the ponded slope calculation from a dialog and shows its results per water level for the
 * rising and the falling phase. SetData has to come before the dialog opens: it copies the case
 * into m_work, and the calculation and the condition dialogs use that copy, while conditions and
 * results live in the CTansuiArc. Changed conditions go through Changed, which clears the results;
 * Calculate and OnLoadResult bring in new ones. Each of these paths then refreshes the window with
 * ShowTexts, EnableControls and FillResult, which read the state back from the shared objects.
 */
#include "dialogs/calc/CalcArcTansuiDlg.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "dialogs/calc/RepeatedArcCheck.h"
#include "frame/MainFrame.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WaitCursor.h"
#include "framework/ui/WidgetPeer.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/ClipboardText.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/PathHelpers.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TansuiArc.h"
#include "outside/ui/arncalc/CalcRepeatFilter.h"
#include "outside/ui/arncalc/CalcSetSliderangeDlg.h"
#include "outside/ui/arncalc/RepGridStyleDlg.h"
#include "outside/ui/arncalc/RepeateCrackDlg.h"
#include "outside/ui/arncalc/RepeateStrengthDlg.h"
#include "outside/ui/arnplan/TansuiJoukenDlg.h"
#include "view/ARNwinView.h"

#include <QBrush>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// Set while the dialog hands a report to the view.
int g_calcArcTansuiPrintItem = 0;

// Asked by the condition dialogs before a change that clears the results.
constexpr char16_t kCalcArcTansuiConfirm[] = u"設定を有効にすると、古い計算結果を消去します。\nよろしいですか？";
constexpr char16_t kCalcArcTansuiFilter[] = u"Drainwell ResultFile for Tarvisco (*.tvr)|*.tvr||";

// Builds a read-only table that fills the frame and selects whole rows; it starts with no rows,
// and its users set the row count later.
QTableWidget* CalcArcTansuiTable(QWidget* frame, int columns)
{
    auto* layout = new QVBoxLayout(frame); // owned by the frame
    layout->setContentsMargins(0, 0, 0, 0);
    auto* table = new QTableWidget(0, columns, frame); // owned by the frame
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setDefaultSectionSize(18);
    layout->addWidget(table);
    return table;
}

QTableWidgetItem* CalcArcTansuiCell(const CString& text)
{
    auto* item = new QTableWidgetItem(QString(text)); // owned by the table it is put in
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A value with the unit filter's decimals of the item; blank: empty.
CString CalcArcTansuiValue(double v, int code)
{
    return arn::isvalids(v) ? arn::CUnitFilter::ValidValStr(arn::CUnitFilter::RoundUnit(v, code), code) : CString();
}

} // namespace

// Commands are bound by control id here, before any control exists. The two radio buttons share
// SetPhase, and the print and Word buttons share OnReport with mode 1 and 2. The window to repaint
// is not a constructor argument; it arrives with SetData.
CCalcArcTansuiDlg::CCalcArcTansuiDlg()
    : CDialog(IDD, nullptr)
{
    SetCommandHandler(IDC_CONDITIONS, [this] { OnConditions(); });
    SetCommandHandler(IDC_CALC, [this] { Calculate(); });
    SetCommandHandler(IDC_SLIP_STRENGTH, [this] { OnSlipStrength(); });
    SetCommandHandler(IDC_CRACK_SETTING, [this] { OnCrackSetting(); });
    SetCommandHandler(IDC_ARC_RANGE, [this] { OnArcRange(); });
    SetCommandHandler(IDC_RESULT_FILTER, [this] { OnResultFilter(); });
    SetCommandHandler(IDC_DRAW_STYLE, [this] { OnDrawStyle(); });
    SetCommandHandler(IDC_SAVE_RESULT, [this] { OnSaveResult(); });
    SetCommandHandler(IDC_LOAD_RESULT, [this] { OnLoadResult(); });
    SetCommandHandler(IDC_WATER_CAD, [this] { OnWaterCad(); });
    SetCommandHandler(IDC_RISING, [this] { SetPhase(0); });
    SetCommandHandler(IDC_FALLING, [this] { SetPhase(1); });
    SetCommandHandler(IDC_PRINT, [this] { OnReport(1); });
    SetCommandHandler(IDC_WORD, [this] { OnReport(2); });
    SetCommandHandler(IDC_COPY, [this] { arn::SetClipboardText(ClipboardText()); });
    SetCommandHandler(IDC_ARC_LIST, [this] { OnArcList(); });
    SetCommandHandler(IDC_CORRELATION, [this] { OnCorrelation(); });
    SetCommandHandler(IDC_ADD_CASE, [this] { OnAddCase(); });
}

// The work copy is still alive here, because members are destroyed only after this body, so its
// pointer can be handed to ReturnRepeatedArcCase.
CCalcArcTansuiDlg::~CCalcArcTansuiDlg()
{
    ReturnRepeatedArcCase(m_pRepeat, m_work.get(), m_pCase, m_pCl, m_pArcCase);
    if (m_pTansuiArc)
        m_pTansuiArc->SetDlgOpen(false);
}

// Only item 5 reads the flag of OnReport: the answer is 1 while a report is being handed over and
// 0 at other times.
int CCalcArcTansuiDlg::GetPrintItem(int item) { return item == 5 ? g_calcArcTansuiPrintItem : 0; }

// Returns the dialog's own copy of the case. The dialog keeps ownership, so the pointer is good
// only until the next SetData or the end of the dialog. The other objects are kept as plain
// pointers and have to outlive it.
arn::CCase* CCalcArcTansuiDlg::SetData(arn::CCase* c, arn::CConditionList* cl, arn::CTansuiArc* ponded,
    arn::CRepeatList* repeat, CDC*, arn::ViewInf*, CWnd* owner)
{
    // Has to run before the members are overwritten, since it needs the previous case, work copy
    // and arc case together.
    ReturnRepeatedArcCase(m_pRepeat, m_work.get(), m_pCase, m_pCl, m_pArcCase);
    m_pCase = c;
    m_work = c ? std::make_unique<arn::CCase>(*c) : nullptr;
    m_pCl = cl;
    m_pTansuiArc = ponded;
    m_pRepeat = repeat;
    m_pOwner = owner;
    m_pArcCase = ponded ? ponded->GetArcCase() : nullptr;
    if (ponded)
        ponded->SetDlgOpen(true);
    if (m_pArcCase) {
        // The key carries its own m_bGyaku, which is brought in line with the arc case before
        // ParameterCleaning works on the key.
        m_pArcCase->GetKey().m_bGyaku = m_pArcCase->m_bGyaku;
        m_pArcCase->GetKey().ParameterCleaning(0, 2);
    }
    if (ponded && m_work)
        ponded->KeisanJouken(repeat ? repeat->GetActiveArcset() : nullptr, *m_work);
    return m_work.get();
}

// Tests the general input first and then what this calculation adds, stopping at the first failure
// so that one problem is reported at a time. It uses m_pTansuiArc without a test of its own;
// Calculate makes sure of it beforehand.
bool CCalcArcTansuiDlg::CheckCalcData()
{
    if (!CheckRepeatedArcInput(m_pCl, m_work.get(), m_pArcCase, m_pRepeat))
        return false;
    const int type = m_pArcCase->GetStrengthType();
    // Types 4 and 5 are the designated strengths 1 and 2, hence type - 3; the other types take no
    // designated value and skip this test.
    if ((type == 4 || type == 5) && !m_pCl->IsDesignatedGiven(type - 3)) {
        AfxMessageBox(CString(u"すべり面強度が正しく設定されていません。[すべり面強度] にて確認してください。"), MB_OK);
        return false;
    }
    if (ReportAbnormalGammaW())
        return false;
    // Conditions from before the seismic coefficients were asked for: the
    // seismic state would be computed without a seismic force.
    const arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    // Both coefficients have to be above zero: 0.15 for the rising level with 0 for the falling
    // one is still refused.
    if (data.IsQuake() && !(data.GetTansuiBase().m_KhU > 0 && data.GetTansuiBase().m_KhD > 0)) {
        AfxMessageBox(CString(u"地震時も計算する設定ですが、設計水平震度 (上昇時・下降時) が入力されていません。"
                              u"[条件設定] にて確認してください。"),
            MB_OK);
        return false;
    }
    return true;
}

// Returns false only if the input was refused. True means that the search was run, not that it
// found anything; whether there are results is judged by IsResult in EnableControls.
bool CCalcArcTansuiDlg::Calculate()
{
    if (!m_pTansuiArc || !CheckCalcData())
        return false;
    arn::CArcSetRadius* set = m_pRepeat->GetActiveArcset();
    // The search draws its circles on the case view: the dialog is out of
    // the way while it runs.
    ShowWindow(SW_MINIMIZE);
    if (m_pOwner)
        m_pOwner->Invalidate();
    {
        CWaitCursor wait;
        // The radius set gets its pointers to the work copy, conditions and arc case anew before
        // each run, so that the search does not use those of an earlier SetData.
        set->SetDataPtr(m_work.get(), m_pCl, m_pArcCase, m_pRepeat);
        m_pTansuiArc->Keisan(*m_pCl, *m_work, *set, m_pArcCase);
    }
    ShowWindow(SW_RESTORE);
    // The steps were replaced by the search, so the controls, table and texts are all rebuilt from
    // them, and the contours are remade with the current key.
    EnableControls();
    FillResult();
    ShowTexts();
    m_pTansuiArc->RemakeConter(m_pArcCase->GetKey());
    SetGenbaModified(TRUE);
    if (m_pOwner)
        m_pOwner->Invalidate();
    return true;
}

// Only a return of 1 counts as accepted. Results computed under the earlier conditions are then
// dropped by Changed.
void CCalcArcTansuiDlg::OnConditions()
{
    if (!m_pTansuiArc || arn::ShowTansuiJoukenDlg(*m_pTansuiArc, this, m_work.get()) != 1)
        return;
    if (m_pOwner)
        m_pOwner->Invalidate();
    Changed();
}

void CCalcArcTansuiDlg::OnSlipStrength()
{
    if (!m_pArcCase)
        return;
    arn::CRepeateStrengthDlg dlg(this);
    dlg.SetData(m_pArcCase->GetStrengthType(), m_pCl);
    // The dialog gets the question only while there are results to lose. OK without a modification
    // leaves them untouched, because the test below returns before Changed.
    dlg.SetConfirmMessage(m_pTansuiArc->IsResult() > 0, CString(kCalcArcTansuiConfirm));
    if (dlg.DoModal() != IDOK || !dlg.IsModified())
        return;
    m_pArcCase->SetStrengthType(dlg.GetType());
    Changed();
}

void CCalcArcTansuiDlg::OnCrackSetting()
{
    if (!m_pArcCase)
        return;
    arn::CRepeateCrackDlg dlg(this);
    // This dialog gets the address of the strength key itself, so nothing is copied back after OK,
    // unlike the strength type in OnSlipStrength.
    dlg.SetData(&m_pArcCase->GetStrengthKey(), m_work->GetActiveShape(0, *m_pCl), m_pCl, 0);
    dlg.SetConfirmMessage(m_pTansuiArc->IsResult() > 0, CString(kCalcArcTansuiConfirm));
    if (dlg.DoModal() != IDOK || !dlg.IsModified())
        return;
    if (m_pOwner)
        m_pOwner->Invalidate();
    Changed();
}

void CCalcArcTansuiDlg::OnArcRange()
{
    if (!m_pArcCase)
        return;
    arn::CRepeateKey& key = m_pArcCase->GetKey();
    // The dialog receives a pointer to the live key, so the earlier range has to be copied before
    // it opens. Comparing with that copy keeps the results when OK was pressed on an unchanged
    // range.
    const arn::CRepeateKey before = key;
    arn::CCalcSetSliderangeDlg dlg(this);
    dlg.SetData(&key);
    dlg.SetConfirmMessage(m_pTansuiArc->IsResult() > 0, CString(kCalcArcTansuiConfirm));
    if (dlg.DoModal() != IDOK || key.SameRange(before))
        return;
    Changed();
}

// A filter only decides which circles are shown, so the results stay and Changed is not called.
// Texts, contours and table are refreshed instead.
void CCalcArcTansuiDlg::OnResultFilter()
{
    if (!m_pArcCase)
        return;
    arn::CCalcRepeatFilter dlg(this);
    dlg.SetData(&m_pArcCase->GetKey());
    dlg.SetSi(m_bSIUnit != 0);
    if (dlg.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    // FillResult selects the first row, so the current one is remembered before it and restored
    // after it, provided that the row still exists.
    const int row = m_pGrid ? m_pGrid->currentRow() : -1;
    ShowTexts();
    if (m_pTansuiArc)
        m_pTansuiArc->RemakeConter(m_pArcCase->GetKey());
    FillResult();
    SetGenbaModified(TRUE);
    if (m_pGrid && row >= 0 && row < m_pGrid->rowCount())
        m_pGrid->setCurrentCell(row, 0);
    if (m_pOwner)
        m_pOwner->Invalidate();
}

void CCalcArcTansuiDlg::OnDrawStyle()
{
    if (!m_pArcCase)
        return;
    arn::CRepGridStyleDlg dlg(this);
    dlg.SetData(&m_pArcCase->GetKey());
    dlg.SetSi(m_bSIUnit != 0);
    const arn::CArcSetRadius* set = m_pRepeat ? m_pRepeat->GetActiveArcset() : nullptr;
    // The flag is derived from the kind of the active radius set and tells the style dialog that
    // there is no grid of centres; without a set it stays false.
    dlg.m_bNoCentreGrid = set && set->m_nKind == arn::CArcSetRadius::kPass2;
    if (dlg.DoModal() != IDOK)
        return;
    // The style affects the drawing alone: the contours are remade, but neither the table nor the
    // results need a refresh.
    if (m_pTansuiArc)
        m_pTansuiArc->RemakeConter(m_pArcCase->GetKey());
    SetGenbaModified(TRUE);
    if (m_pOwner)
        m_pOwner->Invalidate();
}

// False covers both a failed write and a dialog without a ponded arc; ResultFileStep shows the
// same message for either.
bool CCalcArcTansuiDlg::SaveResultFile(const CString& path)
{
    return m_pTansuiArc && m_pTansuiArc->WriteResultFile(path);
}

bool CCalcArcTansuiDlg::LoadResultFile(const CString& path)
{
    return m_pTansuiArc && m_pTansuiArc->ReadResultFile(path);
}

// Asks for a file and saves or loads it. Cancelling returns false silently, a failure returns
// false after its message, so callers need no error text of their own.
bool CCalcArcTansuiDlg::ResultFileStep(bool saving)
{
    CFileDialog dlg(saving ? FALSE : TRUE, CString(u"*.tvr"), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CString(kCalcArcTansuiFilter), this);
    if (!m_strLastWork.IsEmpty())
        dlg.m_ofn.lpstrInitialDir = m_strLastWork;
    if (dlg.DoModal() != IDOK)
        return false;
    const CString path = dlg.GetPathName();
    bool ok = false;
    {
        CWaitCursor wait;
        ok = saving ? SaveResultFile(path) : LoadResultFile(path);
    }
    if (!ok) {
        AfxMessageBox(CString(u"ファイルオープンに失敗しました"), MB_OK);
        return false;
    }
    // Remembered only after success, so a cancelled or failed attempt leaves the starting folder
    // of the next dialog as it was.
    m_strLastWork = arn::GetFileDirectory(path);
    return true;
}

void CCalcArcTansuiDlg::OnSaveResult()
{
    if (ResultFileStep(true))
        AfxMessageBox(CString(u"結果ファイルを保存しました"), MB_OK);
}

void CCalcArcTansuiDlg::OnLoadResult()
{
    if (!m_pTansuiArc)
        return;
    // Loading replaces the current results, so it asks first; without results the question is
    // skipped and the file dialog opens at once.
    if (m_pTansuiArc->IsResult() > 0
        && MessageBoxText(CString(kCalcArcTansuiConfirm), CString(u"湛水斜面計算"), MB_OKCANCEL | MB_ICONQUESTION)
            != IDOK)
        return;
    if (!ResultFileStep(false))
        return;
    // The file has replaced the contents of the ponded arc, so the conditions are set up again for
    // the active radius set and the work copy, as in SetData, before anything is shown.
    m_pTansuiArc->KeisanJouken(m_pRepeat ? m_pRepeat->GetActiveArcset() : nullptr, *m_work);
    AfxMessageBox(CString(u"結果ファイルの読み込みを完了しました"), MB_OK);
    EnableControls();
    FillResult();
    ShowTexts();
    if (m_pArcCase)
        m_pTansuiArc->RemakeConter(m_pArcCase->GetKey());
    SetGenbaModified(TRUE);
    if (m_pOwner)
        m_pOwner->Invalidate();
}

// Common end of the condition changes that make results obsolete. ClearResult has to precede
// EnableControls and FillResult: both read the steps and the result state, and would otherwise go
// on showing the old values. It uses m_pTansuiArc without a test.
void CCalcArcTansuiDlg::Changed()
{
    ShowTexts();
    m_pTansuiArc->ClearResult();
    EnableControls();
    FillResult();
    SetGenbaModified(TRUE);
}

void CCalcArcTansuiDlg::OnReport(int mode)
{
    CARNwinApp* app = GetARNwinApp();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    CARNwinView* view = frame ? frame->GetActiveCaseView() : nullptr;
    if (!view)
        return;
    // SendMessage returns only when the view has handled the message, so GetPrintItem answers 1
    // for the whole of that time. The flag is global because GetPrintItem has no dialog to ask.
    g_calcArcTansuiPrintItem = 1;
    view->SendMessage(CARNwinView::WM_CASE_REPORT, WPARAM(m_work.get()), LPARAM(mode));
    HoldMainWindow();
    g_calcArcTansuiPrintItem = 0;
}

void CCalcArcTansuiDlg::OnWaterCad()
{
    CARNwinApp* app = GetARNwinApp();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    CARNwinView* view = frame ? frame->GetActiveCaseView() : nullptr;
    if (!view)
        return;
    view->SendMessage(CARNwinView::WM_CAD_SAVE, 0, 0);
    HoldMainWindow();
}

// Makes the dialog behave as modal again after work done by another window: the main frame is
// disabled, the dialog enabled and given the focus. m_bMainHeld records that the frame has to be
// released in DestroyWindow.
void CCalcArcTansuiDlg::HoldMainWindow()
{
    CARNwinApp* app = GetARNwinApp();
    if (CMainFrame* frame = app ? app->GetMainFrame() : nullptr) {
        frame->EnableWindow(FALSE);
        m_bMainHeld = true;
    }
    EnableWindow(TRUE);
    SetFocus();
}

BOOL CCalcArcTansuiDlg::DestroyWindow()
{
    // The main frame is enabled before the dialog goes away; a window still disabled at that
    // moment could not take the activation, and another application might come to the front.
    // Clearing the flag makes a second call harmless.
    if (m_bMainHeld) {
        m_bMainHeld = false;
        CARNwinApp* app = GetARNwinApp();
        if (CMainFrame* frame = app ? app->GetMainFrame() : nullptr)
            frame->EnableWindow(TRUE);
    }
    return CDialog::DestroyWindow();
}

// Gives two lines, matching the two-line field in the layout: the formula with an optional seismic
// note, then how the residual water is described.
CString CCalcArcTansuiDlg::MethodText() const
{
    if (!m_pTansuiArc)
        return CString();
    const arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    CString text = arn::CTansuiJoukenDlg::MethodText(data.m_nMode);
    if (data.IsQuake())
        text += CString(u"（地震時考慮）");
    text += CString(u"\n計算方法 - ");
    text += CString(data.m_nZanLine ? u"残留水位ラインを設定" : u"残留間隙水圧の残留率を設定");
    return text;
}

CString CCalcArcTansuiDlg::StrengthText() const
{
    if (!m_pArcCase || !m_pCl)
        return CString();
    const int type = m_pArcCase->GetStrengthType();
    static const std::array<const char16_t*, 6> names {u"", u"", u"地層値", u"地層値 C = 0", u"指定値１", u"指定値２"};
    // Types 0 and 1 have an empty name, and the range test gives the same empty text for a type
    // outside 0 to 5 instead of reading past the array.
    CString text(type >= 0 && type <= 5 ? names[size_t(type)] : u"");
    if (type == 4 || type == 5) {
        // Type 4 reads designated set 1 and type 5 set 2. An invalid value leaves nothing after
        // the equals sign.
        text += CString(u"  Ｃ=") + CalcArcTansuiValue(m_pCl->GetDesignatedC(type - 3), 3);
        text += CString(u"　φ=") + CalcArcTansuiValue(m_pCl->GetDesignatedPhi(type - 3), 10);
    }
    return text;
}

// Without an arc case the method, strength and crack fields are still written, while the range and
// filter fields keep their content because both come from its key.
void CCalcArcTansuiDlg::ShowTexts()
{
    SetDlgItemText(IDC_METHOD, MethodText());
    SetDlgItemText(IDC_STRENGTH, StrengthText());
    SetDlgItemText(IDC_CRACK,
        CString(m_pArcCase && m_pArcCase->GetStrengthKey().GetCrack() == 1 ? u"亀裂を考慮する" : u"亀裂なし"));
    if (!m_pArcCase)
        return;
    const arn::CRepeateKey& key = m_pArcCase->GetKey();
    SetDlgItemText(IDC_RANGE, key.GetHyoujiRangeXY());
    CString filter;
    const auto add = [&filter](const CString& part) {
        if (part.IsEmpty())
            return;
        if (!filter.IsEmpty())
            filter += CString(u", ");
        filter += part;
    };
    // Each condition is listed only while its own flag is on, so a limit stored in the key but
    // switched off does not appear.
    if (key.m_bFilter)
        add(key.GetHyouji_Fs());
    if (key.m_bFilterPr)
        add(key.GetHyouji_Pr());
    if (key.m_bFilterT)
        add(key.GetHyouji_T());
    if (key.m_bFilterDepth)
        add(key.GetHyouji_Depth());
    if (key.m_bNoOverhang)
        add(CString(u"ｵｰﾊﾞｰﾊﾝｸﾞ除外"));
    if (key.m_bNoAbnormal)
        add(CString(u"異常値除外"));
    SetDlgItemText(IDC_FILTER, filter);
}

// Any value but 0 counts as falling. The radio buttons are set here as well, because OnInitDialog
// calls this without a click. EnableControls is needed since the arc list button depends on the
// steps of the chosen phase.
void CCalcArcTansuiDlg::SetPhase(int phase)
{
    m_nPhase = phase ? 1 : 0;
    CheckRadioButton(IDC_RISING, IDC_FALLING, m_nPhase ? IDC_FALLING : IDC_RISING);
    EnableControls();
    FillResult();
}

void CCalcArcTansuiDlg::FillResult()
{
    if (!m_pGrid || !m_pTansuiArc)
        return;
    arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    const bool quake = data.IsQuake() != 0;
    const bool si = m_bSIUnit != 0;
    // The headers are written at each fill because the force unit follows m_bSIUnit.
    m_pGrid->setHorizontalHeaderLabels({QStringLiteral("湛水標高\nWL(m)"), QStringLiteral("常時\n最小安全率\nFs"),
        si ? QStringLiteral("常時\n最大抑止力\nPr(kN/m)") : QStringLiteral("常時\n最大抑止力\nPr(tf/m)"),
        QStringLiteral("地震時\n最小安全率\nFs"),
        si ? QStringLiteral("地震時\n最大抑止力\nPr(kN/m)") : QStringLiteral("地震時\n最大抑止力\nPr(tf/m)")});
    const arn::CTansuiArray& steps = m_nPhase == 1 ? data.GetArrayDown() : data.GetArrayUp();
    const arn::CTansuiBase& base = data.GetTansuiBase();
    // Changing the row count can move the current cell and so fire the signal connected in
    // LayoutDialog. The flag marks that time as a refill and is lowered before the first row is
    // selected on purpose.
    m_bFilling = true;
    // One row per step, empty ones included, so a row number is also the index of its step.
    m_pGrid->setRowCount(steps.GetSize());
    for (int row = 0; row < steps.GetSize(); ++row) {
        const arn::CTansui* t = steps.GetAt(row);
        // A step a result file holds no record of is an empty row.
        if (!t) {
            for (int column = 0; column < 5; ++column)
                m_pGrid->setItem(row, column, CalcArcTansuiCell(CString()));
            continue;
        }
        CString wl;
        if (arn::isvalids(t->m_WL))
            wl.Format(u"%.3f", t->m_WL);
        m_pGrid->setItem(row, 0, CalcArcTansuiCell(wl));
        // State 0 is the normal and state 1 the seismic condition; 1 + 2 * state and 2 + 2 * state
        // put them in columns 1 and 2 or 3 and 4.
        for (int state = 0; state < 2; ++state) {
            const bool shown = state == 0 || quake;
            const double fs = t->m_RD[size_t(state)];
            QTableWidgetItem* fsCell = CalcArcTansuiCell(shown ? CalcArcTansuiValue(fs, 13) : CString());
            QTableWidgetItem* prCell
                = CalcArcTansuiCell(shown ? CalcArcTansuiValue(t->m_Pr[size_t(state)], 25) : CString());
            const double planned = state == 0 ? base.m_pFsN : base.m_pFsQ;
            // Blue means that the planned factor is reached, equality included: with 1.2 planned,
            // 1.2 is blue and 1.19 red. The stored value is compared, not the rounded text. If
            // either value is invalid, the default colour stays.
            if (shown && arn::isvalids(fs) && arn::isvalids(planned))
                fsCell->setForeground(QBrush(fs >= planned ? QColor(0, 0, 255) : QColor(255, 0, 0)));
            // Without a seismic calculation its two columns stay empty and grey, so they cannot be
            // taken for results that are merely blank.
            if (!shown) {
                fsCell->setBackground(QBrush(QColor(192, 192, 192)));
                prCell->setBackground(QBrush(QColor(192, 192, 192)));
            }
            m_pGrid->setItem(row, 1 + 2 * state, fsCell);
            m_pGrid->setItem(row, 2 + 2 * state, prCell);
        }
    }
    m_bFilling = false;
    // A refilled table shows its first level.
    if (steps.GetSize() > 0)
        m_pGrid->setCurrentCell(0, 0);
    m_pTansuiArc->SetDrawWaterLevel(0, -1, m_nPhase);
}

// Derives visibility and enabling from the current results, phase and conditions, so it has to be
// called after each change of these. Controls that do not exist are skipped.
void CCalcArcTansuiDlg::EnableControls()
{
    const bool results = m_pTansuiArc && m_pTansuiArc->IsResult() > 0;
    for (int id : {int(IDC_RISING), int(IDC_FALLING)})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(results ? SW_SHOW : SW_HIDE);
    if (m_pGrid)
        m_pGrid->setVisible(results);
    for (int id : {int(IDC_PRINT), int(IDC_WORD), int(IDC_COPY), int(IDC_SAVE_RESULT), int(IDC_WATER_CAD),
             int(IDC_CORRELATION), int(IDC_ADD_CASE)})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(results ? TRUE : FALSE);
    if (CWnd* w = GetDlgItem(IDC_CORRELATION))
        w->ShowWindow(results ? SW_SHOW : SW_HIDE);
    // Only a falling level with the residual water lines given is a case.
    const bool lines = m_pTansuiArc && m_pTansuiArc->GetTansuiData().m_nZanLine == 1;
    if (CWnd* w = GetDlgItem(IDC_ADD_CASE))
        w->ShowWindow(results && lines ? SW_SHOW : SW_HIDE);
    const arn::CTansuiData* data = m_pTansuiArc ? &m_pTansuiArc->GetTansuiData() : nullptr;
    // The arc list follows the steps of the selected phase and not IsResult, so it can be
    // available for one phase and hidden for the other.
    const bool steps = data && (m_nPhase == 1 ? data->GetArrayDownNum() : data->GetArrayUpNum()) > 0;
    if (CWnd* w = GetDlgItem(IDC_ARC_LIST)) {
        w->ShowWindow(steps ? SW_SHOW : SW_HIDE);
        w->EnableWindow(steps ? TRUE : FALSE);
    }
}

// Takes both phases one after the other whatever the table shows, each with its title and header.
// A line has four columns, or six with the seismic state. A step without a record is left out but
// keeps its number, so the numbering can have gaps.
CString CCalcArcTansuiDlg::ClipboardText() const
{
    if (!m_pTansuiArc)
        return CString();
    const arn::CTansuiData& data = m_pTansuiArc->GetTansuiData();
    const bool quake = data.IsQuake() != 0;
    const bool si = m_bSIUnit != 0;
    CString header(u"No. \t 湛水標高WL(m) \t 常時最小安全率Fs \t");
    header += CString(si ? u" 常時最大抑止力Pr(kN/m) " : u" 常時最大抑止力Pr(tf/m) ");
    if (quake) {
        header += CString(u"\t 地震時最小安全率Fs \t");
        header += CString(si ? u" 地震時最大抑止力Pr(kN/m) \n" : u" 地震時最大抑止力Pr(tf/m) \n");
    } else {
        header += CString(u"\n");
    }
    CString text;
    for (int phase = 0; phase < 2; ++phase) {
        text += CString(phase ? u"下降時計算結果\n" : u"上昇時計算結果\n");
        text += header;
        const arn::CTansuiArray& steps = phase ? data.GetTansuiBase().m_down : data.GetTansuiBase().m_up;
        for (int i = 0; i < steps.GetSize(); ++i) {
            const arn::CTansui* t = steps.GetAt(i);
            if (!t)
                continue;
            CString line;
            line.Format(u"%d\t%.3f\t", i + 1, t->m_WL);
            line += CalcArcTansuiValue(t->m_RD[0], 13) + CString(u"\t") + CalcArcTansuiValue(t->m_Pr[0], 25);
            if (quake)
                line += CString(u"\t") + CalcArcTansuiValue(t->m_RD[1], 13) + CString(u"\t")
                    + CalcArcTansuiValue(t->m_Pr[1], 25);
            text += line + CString(u"\n");
        }
    }
    return text;
}

// Positions and sizes are in dialog units. The id 0xFFFF is shared by frames and labels that are
// not looked up later. The two tables are created here, inside custom frames, so they exist before
// OnInitDialog fills them.
void CCalcArcTansuiDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"自動計算－湛水斜面計算"));
    t.SetSize(295, 350);
    QWidget* caseFrame = t.Add(IDC_CASE, ControlKind::Custom, CString(), 0, 7, 7, 281, 34);
    m_pCaseGrid = CalcArcTansuiTable(caseFrame, 3);
    m_pCaseGrid->setHorizontalHeaderLabels(
        {QStringLiteral("ケース名"), QStringLiteral("地形"), QStringLiteral("水位")});
    m_pCaseGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pCaseGrid->verticalHeader()->hide();

    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"計算条件の設定"), 0, 7, 45, 226, 86);
    t.Add(IDC_SLIP_STRENGTH, ControlKind::PushButton, CString(u"すべり面強度"), WS_TABSTOP, 14, 55, 60, 13);
    t.Add(IDC_STRENGTH, ControlKind::Static, CString(), SS_LEFT | SS_SUNKEN, 78, 56, 148, 11);
    t.Add(IDC_CRACK_SETTING, ControlKind::PushButton, CString(u"亀裂の設定"), WS_TABSTOP, 14, 69, 60, 13);
    t.Add(IDC_CRACK, ControlKind::Static, CString(), SS_LEFT | SS_SUNKEN, 78, 70, 148, 11);
    t.Add(0xFFFF, ControlKind::Static, CString(u"計算式と計算方法"), SS_LEFT, 14, 86, 62, 10);
    t.Add(IDC_METHOD, ControlKind::Static, CString(), SS_LEFT | SS_SUNKEN, 78, 84, 148, 20);
    t.Add(IDC_ARC_RANGE, ControlKind::PushButton, CString(u"円弧の制限範囲"), WS_TABSTOP, 14, 108, 60, 13);
    t.Add(IDC_RANGE, ControlKind::Static, CString(), SS_LEFT | SS_SUNKEN, 78, 109, 148, 11);
    t.Add(
        IDC_CALC, ControlKind::PushButton, CString(u"計算開始"), DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP, 238, 50, 50, 30);

    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"計算結果表示"), 0, 7, 135, 281, 140);
    t.Add(IDC_RESULT_FILTER, ControlKind::PushButton, CString(u"結果表示条件"), WS_TABSTOP, 14, 145, 56, 13);
    t.Add(IDC_FILTER, ControlKind::Static, CString(), SS_LEFT | SS_SUNKEN, 74, 146, 147, 11);
    t.Add(IDC_DRAW_STYLE, ControlKind::PushButton, CString(u"作図設定"), WS_TABSTOP, 225, 145, 56, 13);
    // WS_GROUP on the first radio button only: the second one then belongs to the same group, and
    // choosing one clears the other.
    t.Add(IDC_RISING, ControlKind::RadioButton, CString(u"上昇時 計算結果"), WS_TABSTOP | WS_GROUP, 14, 162, 80, 10);
    t.Add(IDC_FALLING, ControlKind::RadioButton, CString(u"下降時 計算結果"), 0, 100, 162, 80, 10);
    QWidget* resultFrame = t.Add(IDC_RESULT, ControlKind::Custom, CString(), 0, 14, 175, 267, 78);
    m_pGrid = CalcArcTansuiTable(resultFrame, 5);
    // The table is also the context object, so the connection ends with it. Selecting a row by
    // mouse, keyboard or setCurrentCell reaches DrawLevel this way.
    QObject::connect(m_pGrid.data(), &QTableWidget::currentCellChanged, m_pGrid,
        [this](int row, int column, int, int) { DrawLevel(row, column); });
    t.Add(IDC_ARC_LIST, ControlKind::PushButton, CString(u"円弧情報"), WS_TABSTOP, 14, 257, 56, 13);
    t.Add(IDC_CORRELATION, ControlKind::PushButton, CString(u"相関図"), WS_TABSTOP, 74, 257, 56, 13);
    t.Add(IDC_ADD_CASE, ControlKind::PushButton, CString(u"ケース登録"), WS_TABSTOP, 134, 257, 56, 13);

    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"計算式と計算方法"), 0, 7, 279, 70, 30);
    t.Add(IDC_CONDITIONS, ControlKind::PushButton, CString(u"条件設定"), WS_TABSTOP, 14, 290, 56, 14);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"計算結果ファイル"), 0, 82, 279, 134, 30);
    t.Add(IDC_SAVE_RESULT, ControlKind::PushButton, CString(u"結果ﾌｧｲﾙ保存"), WS_TABSTOP, 89, 290, 58, 14);
    t.Add(IDC_LOAD_RESULT, ControlKind::PushButton, CString(u"結果ﾌｧｲﾙ読込"), WS_TABSTOP, 151, 290, 58, 14);
    t.Add(0xFFFF, ControlKind::GroupBox, CString(u"出力"), 0, 7, 313, 226, 30);
    t.Add(IDC_WATER_CAD, ControlKind::PushButton, CString(u"水位線CAD出力"), WS_TABSTOP, 14, 324, 64, 14);
    t.Add(IDC_PRINT, ControlKind::PushButton, CString(u"結果表印刷"), WS_TABSTOP, 82, 324, 56, 14);
    t.Add(IDC_WORD, ControlKind::PushButton, CString(u"Word出力"), WS_TABSTOP, 142, 324, 44, 14);
    t.Add(IDC_COPY, ControlKind::PushButton, CString(u"コピー"), WS_TABSTOP, 190, 324, 36, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"閉じる"), WS_TABSTOP, 238, 329, 50, 14);
}

BOOL CCalcArcTansuiDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without a complete SetData there is nothing to show; the dialog ends here, before the code
    // below uses these pointers.
    if (!m_pTansuiArc || !m_pArcCase || !m_work || !m_pCl) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // With no results yet, the conditions have to be accepted first; cancelling them closes this
    // dialog too. HoldMainWindow then restores the modal state after the nested dialog, as it does
    // after a report.
    if (m_pTansuiArc->IsResult() <= 0) {
        if (arn::ShowTansuiJoukenDlg(*m_pTansuiArc, this, m_work.get()) != 1) {
            EndDialog(IDCANCEL);
            return TRUE;
        }
        HoldMainWindow();
    }
    if (CWnd* copy = GetDlgItem(IDC_COPY))
        if (QWidget* w = CWidgetPeer::WidgetOf(copy))
            w->setToolTip(QStringLiteral("データをクリップボードにコピー"));
    // Comes before ShowTexts so that the strength field already shows the corrected type.
    if (m_pArcCase->FixStrengthType(*m_pCl))
        AfxMessageBox(CString(u"すべり面強度設定を「地層値」にしました。"), MB_OK);
    if (m_pCaseGrid) {
        const arn::CShape* terrain = m_work->GetActiveShape(0, *m_pCl);
        // Shape 0 is the terrain and shape 2 the water level. A case without a water shape shows a
        // dash, one without a terrain an empty cell.
        const arn::CShape* water = m_work->GetActiveShape(2, *m_pCl);
        m_pCaseGrid->setRowCount(1);
        m_pCaseGrid->setItem(0, 0, new QTableWidgetItem(QString(m_work->GetCaseName())));
        m_pCaseGrid->setItem(0, 1, new QTableWidgetItem(terrain ? QString(terrain->GetName()) : QString()));
        m_pCaseGrid->setItem(0, 2, new QTableWidgetItem(water ? QString(water->GetName()) : QStringLiteral("-")));
    }
    ShowTexts();
    // Starts with the rising phase and does the first EnableControls and FillResult, so neither is
    // called separately here.
    SetPhase(0);
    return TRUE;
}
