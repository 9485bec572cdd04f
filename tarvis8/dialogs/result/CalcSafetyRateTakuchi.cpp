// The residential-land page of the detail dialog: the values of the active
// result of the residential-land method, its moments among them, computed
// again on a copy of the case given the result's Kh, formula and centre.
#include "dialogs/result/CalcSafetyRateDlg.h"

#include "dialogs/result/ResultCalc.h"
#include "dialogs/result/SliceInfoTable.h"

#include "framework/WaitCursor.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/ClipboardText.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TakuchiData.h"

#include <functional>

bool CCalcSafetyRateDlg::MakeTakuchiCase(arn::CCase& work) const
{
    const arn::CTakuchiResult* active = m_pTakuchi ? m_pTakuchi->GetActiveRes(-1) : nullptr;
    if (!active || !m_pCase)
        return false;
    work = *m_pCase;
    work.m_Kh = m_pTakuchi->m_Kh;
    work.m_nCalcType = m_pTakuchi->m_nFormula == 11 ? arn::CCase::kTakuchiModified : arn::CCase::kTakuchiFellenius;
    work.m_xo = active->XO;
    work.m_yo = active->YO;
    return true;
}

CResultValueTable CCalcSafetyRateDlg::MakeTakuchiValues() const
{
    CResultValueTable table;
    arn::CCase work;
    if (!m_pCl || !MakeTakuchiCase(work))
        return table;
    const bool si = arn::CUnitFilter::IsEnableSIUnit() != 0;
    const CString force = CResultValueTable::ForceUnit();
    const CString clipForce = force + CString(u"\t");
    const CString moment(si ? u"kN・m/m" : u"tf・m/m");
    const CString clipMoment = moment + CString(u"\t");

    CResultCalc calc;
    const arn::CSliceList& list = calc.list;
    double fs = -9e32, fsq = -9e32;
    const auto [c, phi, tanPhi] = CResultCalc::BackStrength(work, *m_pCl);
    {
        CWaitCursor wait;
        if (calc.Make(work, *m_pCl, std::bind_front(&CCalcSafetyRateDlg::MakeSliceList, this)))
            calc.driver.KeisanFsOnList(fs, fsq, calc.list);
    }
    const arn::CTakuchiMoments m = arn::CTakuchiData::Moments(list, work.m_Kh);
    const CString strength(si ? u"kN/㎡" : u"tf/㎡");

    // The rows of the standard page that this result has no value for
    // (planned Fs, Pr and the back-calculated strength) stay hidden.
    table.AddSafety({fs, fsq}, {-9e32, -9e32}, {-9e32, -9e32});
    table.Add(u"逆算区間の", u"", u"C", strength, CString(), 3, {c, c});
    table.Add(u"すべり面強度", u"", u"φ", CString(u"°"), CString(), 10, {phi, phi});
    table.Add(u"", u"", u"tanφ", CString(), CString(), 11, {tanPhi, tanPhi});
    for (size_t r = 1; r < 6; ++r)
        table.rows[r].shown = false;
    table.Add(u"合計参考値", u"すべり面長", u"L", CString(u"ｍ"), CString(u"合計参考値\tすべり面長\tL\tm\t"), 22,
        {list.GetTotalL(), list.GetTotalL()});
    table.Add(u"", u"スライス面積", u"A", CString(u"㎡"), CString(u" \tスライス面積\tA\t㎡\t"), 1,
        {list.GetTotalA(), list.GetTotalA()});
    table.Add(u"", u"間隙水圧", u"U", force, CString(u" \t間隙水圧\tU\t") + clipForce, 31,
        {list.GetTotalU(), list.GetTotalU()});
    table.Add(u"", u"法線力", u"N", force, CString(u" \t法線力\tN\t") + clipForce, 24,
        {list.GetTotalN(), list.GetTotalNNe()});
    table.Add(u"", u"地すべり抵抗力", u"S", force, CString(u" \t地すべり抵抗力\tS\t") + clipForce, 28,
        {list.GetTotalS(), list.GetTotalSe()});
    table.Add(
        u"", u"スライスの地震力", u"H", force, CString(u" \tスライスの地震力\tH\t") + clipForce, 50, {-9e32, m.H});
    table.Add(u"", u"抵抗モーメント", u"MR", moment, CString(u" \t抵抗モーメント\tMR\t") + clipMoment, 52, m.MR);
    table.Add(u"", u"滑動モーメント", u"MD", moment, CString(u" \t滑動モーメント\tMD\t") + clipMoment, 53, m.MD);
    table.Add(u"", u"法線力(滑動用)", u"N'", force, CString(u" \t法線力(滑動用)\tN'\t") + clipForce, 24, m.Nd);
    // The seismic force acts in the seismic state only.
    table.rows[11].absent[0] = true;
    table.MarkAbsent(work.GetQuake(), {-9e32, -9e32}, {1, 2});
    return table;
}

void CCalcSafetyRateDlg::CopyTakuchiValueTable()
{
    if (!m_pTakuchi || !m_pTakuchi->GetActiveRes(-1))
        return;
    const CResultValueTable table = MakeTakuchiValues();
    if (table.rows.empty())
        return;
    arn::SetClipboardText(table.ClipboardText(CString(u"項目 \t 説明 \t 記号 \t 単位 \t 常時 \t 地震時\n")));
}

void CCalcSafetyRateDlg::CopyTakuchiSliceTable()
{
    arn::CCase work;
    if (!m_pCl || !MakeTakuchiCase(work))
        return;
    CWaitCursor wait;
    const CString text
        = CSliceInfoTable::Takuchi(work, *m_pCl, std::bind_front(&CCalcSafetyRateDlg::MakeSliceList, this));
    if (!text.IsEmpty())
        arn::SetClipboardText(text);
}
