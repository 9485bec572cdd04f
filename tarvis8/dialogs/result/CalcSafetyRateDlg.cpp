#include "dialogs/result/CalcSafetyRateDlg.h"

#include "app/ARNwinApp.h"
#include "app/AppSystemData.h"
#include "dialogs/input/SliceRuCadDlg.h"
#include "dialogs/result/GraphRu.h"
#include "dialogs/result/ResultCalc.h"
#include "dialogs/result/SliceInfoTable.h"
#include "framework/WaitCursor.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/ClipboardText.h"
#include "frame/MainFrame.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/CadSetting.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TansuiData.h"
#include "view/ARNwinView.h"

#include <QTableWidget>

#include <functional>

CCalcSafetyRateDlg::CCalcSafetyRateDlg(CWnd* parent)
    : CResultDetailDlg(IDD, parent)
{
}

CCalcSafetyRateDlg::~CCalcSafetyRateDlg() = default;

void CCalcSafetyRateDlg::SetCase(arn::CCase* c, const arn::CConditionList* cl)
{
    m_pCase = c;
    m_pCl = cl;
}

void CCalcSafetyRateDlg::SetTansuiData(const arn::CTansuiData* data, bool down)
{
    m_pTansui = data;
    m_bTansuiDown = down;
}

CString CCalcSafetyRateDlg::MakeCaption() const
{
    if (!m_pCase)
        return CString();
    CString caption;
    if (IsTakuchiMode())
        caption.Format(u"詳細情報 (%s : %s)", m_pCase->GetCaseName(),
            arn::CCalcDriver::CalcNameFromID(m_pTakuchi->m_nFormula == 11 ? 11 : 10));
    else if (m_bRainfall)
        caption.Format(u"詳細情報 (浸透流解析 : %s)", arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    else
        caption.Format(u"詳細情報 (%s : %s)", m_pCase->GetCaseName(), arn::CCalcDriver::CalcNameFromCase(*m_pCase));
    return caption;
}

int CCalcSafetyRateDlg::MakeSliceList(arn::CCase& work, arn::CSliceList& list) const
{
    if (m_pTansui)
        return m_pTansui->CreatePeculiarData(m_bTansuiDown, list, &work.m_tansuiLevels, work, *m_pCl);
    list.SetTansui(&work.m_tansuiLevels);
    return list.SetSliceArray(*m_pCl, work);
}

CResultValueTable CCalcSafetyRateDlg::MakeValues() const
{
    if (IsTakuchiMode())
        return MakeTakuchiValues();
    CResultValueTable table;
    if (!m_pCase || !m_pCl)
        return table;
    const bool si = arn::CUnitFilter::IsEnableSIUnit() != 0;
    const CString force = CResultValueTable::ForceUnit();
    const bool bishopJanbu = m_pCase->IsCalcBishopJanbu();

    // The calculation works on a copy: the driver writes its results into
    // the case it is given.
    arn::CCase work(*m_pCase);
    CResultCalc calc;
    const arn::CSliceList& list = calc.list;
    double fs = -9e32, fsq = -9e32, pr = -9e32, prq = -9e32;
    std::array<double, 2> prS {-9e32, -9e32};
    const auto [c, phi, tanPhi] = CResultCalc::BackStrength(work, *m_pCl);
    {
        CWaitCursor wait;
        if (calc.Make(work, *m_pCl, std::bind_front(&CCalcSafetyRateDlg::MakeSliceList, this)))
            calc.driver.KeisanFsPrOnList(fs, fsq, pr, prq, work.m_PFs[0], work.m_PFs[1], calc.list);
        if (bishopJanbu) {
            arn::CSliceList normal, seismic;
            if (calc.driver.KeisanFixNaToGetS(normal, seismic) == arn::kCalcOk) {
                prS[0] = normal.GetTotalS();
                prS[1] = seismic.GetTotalSe();
            }
        }
    }
    const CString strength(si ? u"kN/㎡" : u"tf/㎡");
    table.AddSafety({fs, fsq}, work.m_PFs, {pr, prq});
    table.Add(u"逆算区間の", u"逆算値", u"C", strength,
        CString(u"逆算区間のすべり面強度\t逆算値\tC\t") + strength + CString(u"\t"), 3, {c, c});
    table.Add(u"すべり面強度", u"逆算値", u"φ", CString(u"°"), CString(u" \t逆算値\tφ\t°\t"), 10, {phi, phi});
    table.Add(u"", u"逆算値", u"tanφ", CString(), CString(u" \t逆算値\ttanφ\t \t"), 11, {tanPhi, tanPhi});
    table.AddSliceTotals(list, work);
    table.Add(u"", u"すべり抵抗力(Pr用)", u"S(Pr)", force,
        CString(u" \tすべり抵抗力(Pr用)\tS(Pr)\t") + force + CString(u"\t"), 28, prS);
    table.rows.back().shown = bishopJanbu;
    table.MarkAbsent(work.GetQuake(), work.m_PFs, {1, 2, 12});
    return table;
}

void CCalcSafetyRateDlg::OnCopyValueTable()
{
    if (!m_pCase || !m_pCl)
        return;
    if (IsTakuchiMode()) {
        CopyTakuchiValueTable();
        return;
    }
    CString header(u"項目 \t 説明 \t 記号 \t 単位 \t");
    header += CString(m_bRainfall ? u" 降雨時 \t" : u" 常時 \t");
    header += CString(u" 地震時\n");
    arn::SetClipboardText(MakeValues().ClipboardText(header));
}

void CCalcSafetyRateDlg::OnCopySliceInfo()
{
    if (!m_pCase || !m_pCl)
        return;
    const bool freeWater = m_pCase->m_nCalcType == arn::CCase::kJanbu && m_pCase->m_nJanbuType == 1;
    if (!freeWater && IsTakuchiMode()) {
        CopyTakuchiSliceTable();
        return;
    }
    arn::CCase work(*m_pCase);
    CWaitCursor wait;
    const auto make = std::bind_front(&CCalcSafetyRateDlg::MakeSliceList, this);
    const CString text = freeWater ? CSliceInfoTable::JanbuFreeWater(work, *m_pCl, make)
                                   : CSliceInfoTable::Standard(work, *m_pCl, make);
    if (!text.IsEmpty())
        arn::SetClipboardText(text);
}

void CCalcSafetyRateDlg::OnSliceRuCadOutput()
{
    CARNwinApp* app = GetARNwinApp();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    CARNwinView* view = frame ? frame->GetActiveCaseView() : nullptr;
    if (!app || !m_pCase || !m_pCl)
        return;
    CSliceRuCadDlg dialog;
    dialog.SetConditionList(const_cast<arn::CConditionList*>(m_pCl), m_pCase);
    if (m_pTansui)
        dialog.SetTansuiData(m_pTansui, m_bTansuiDown);
    dialog.SetTaisakukou(view ? view->GetTaisakukou() : nullptr);
    arn::CDrawOption option;
    option.Init();
    option.flag[arn::CDrawOption::kNumber] = 0;
    dialog.SetSliceOption(&option);
    arn::CCadSetting setting;
    setting.DefaultLayer();
    dialog.SetCadSetting(&setting);
    dialog.SetQuake(IsDlgButtonChecked(IDC_SEISMIC) ? 2 : 0);
    if (dialog.DoModal() == IDOK)
        dialog.StoreDefaults(app->GetSystemData());
}

void CCalcSafetyRateDlg::LayoutDialog(CDialogTemplate& t)
{
    t.SetCaption(CString(u"詳細情報"));
    LayoutPages(t, kRows);
    t.Add(IDC_SLICE_CAD, ControlKind::PushButton, CString(u"有効抵抗力図CAD出力"), WS_TABSTOP, 190, 299, 88, 14);
    SetCommandHandler(IDC_SLICE_CAD, [this] { OnSliceRuCadOutput(); });
}

CString CCalcSafetyRateDlg::NormalColumnTitle() const
{
    return m_bRainfall ? CString(u"降雨時") : CResultDetailDlg::NormalColumnTitle();
}

CString CCalcSafetyRateDlg::FigureTabTitle() const
{
    return IsTakuchiMode() ? CString(u"スライス分割図") : CResultDetailDlg::FigureTabTitle();
}

bool CCalcSafetyRateDlg::OffersBothStates() const { return !m_bTakuchi && CResultDetailDlg::OffersBothStates(); }

void CCalcSafetyRateDlg::DrawFigures(CDC& dc, const CRect& rect)
{
    if (IsTakuchiMode()) {
        // The slice-division figure of the result's own slices; nothing
        // without an active result.
        arn::CCase work;
        if (!m_pCase || !m_pCl || !MakeTakuchiCase(work))
            return;
        arn::CCalcDriver driver;
        driver.SetDataPtr(&work, m_pCl);
        CGraphRu graph;
        graph.m_bQuake = IsDlgButtonChecked(IDC_SEISMIC) ? 1 : 0;
        graph.SetDrawArea(rect.left, rect.top, rect.right, rect.bottom, &dc);
        graph.DrawTakuchi(&driver);
        return;
    }
    if (!m_pTansui || !m_pCase || !m_pCl) {
        CResultDetailDlg::DrawFigures(dc, rect);
        return;
    }
    // A ponding result: the slices of its level.
    arn::CCase work(*m_pCase);
    CResultCalc calc;
    if (!calc.Make(work, *m_pCl, std::bind_front(&CCalcSafetyRateDlg::MakeSliceList, this)))
        return;
    CGraphRu graph;
    graph.m_bQuake = IsDlgButtonChecked(IDC_SEISMIC) ? 1 : 0;
    graph.SetDrawArea(rect.left, rect.top, rect.right, rect.bottom, &dc);
    graph.DrawTansui(&calc.driver, &calc.list);
}
