// The figure page of the summary table: the cross-section, then the totals
// of the slip surface, the safety factors and the required deterrent forces
// of the recalculated case with the method's name; for the residential-land
// methods the moments about the result's centre.
#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/TakuchiTerms.h"
#include "report/PrnStable.h"
#include "report/stable/CalcKindScope.h"
#include "report/stable/SlotFormat.h"
#include "view/ARNwinView.h"

namespace {

const CString kKaniForm(u"KaniReport.gfm");
const CString kKaniForm2(u"KaniReport2.gfm");
const CString kKaniForm3(u"KaniReport3.gfm");
const CString kKaniFormRv(u"KaniReportRv.gfm");

CString KaniPicBlock(int n) { return arn::GetIntStr(n); }

// Width w plus the decimals of the unit code.
int KaniPicWidth(int w, int code) { return w + arn::CUnitFilter::ValidDigit(code); }

// The totals both figure pages show: ΣL, ΣA, and ΣN, ΣU, ΣS, ΣN′, ΣS′.
void SetKaniTotalSlots(CPrnStable& report, const arn::CSliceList& list)
{
    using namespace slotfmt;
    report.SetValue(13, FV(list.GetTotalL(), 10, 22));
    report.SetValue(14, FV(list.GetTotalA(), 9, 1));
    report.SetValue(15, FV(list.GetTotalN(), KaniPicWidth(10, 24), 24));
    report.SetValue(16, FV(list.GetTotalU(), KaniPicWidth(10, 31), 31));
    report.SetValue(17, FV(list.GetTotalS(), KaniPicWidth(10, 28), 28));
    report.SetValue(27, FV(list.GetTotalNNe(), KaniPicWidth(10, 24), 24));
    report.SetValue(29, FV(list.GetTotalSe(), KaniPicWidth(10, 28), 28));
}

} // namespace

void CPrnStable::SetMethodNameSlots(const CString& name)
{
    SetValue(121, CString());
    const int slot = slotfmt::MethodNameSlot(name);
    if (slot == 121)
        SetValuePair(20, 121, CString(), name);
    else if (slot == 120)
        SetValuePair(20, 120, CString(), name);
    else
        SetValuePair(20, 120, name, CString());
}

bool CPrnStable::ViewShowsSlices() const { return m_pView && m_pView->DrawOption().flag[0] == 1; }

void CPrnStable::PrintKaniReportPic()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl)
        return;
    arn::CCase& c = *m_pCase;
    arn::CSliceList list;
    const double pFsN = c.m_PFs[0], pFsQ = c.m_PFs[1];
    double fsN = -9e32, fsQ = -9e32, prN = -9e32, prQ = -9e32;
    {
        CCalcKindScope kind(c, m_nCalcMethod);
        arn::CCalcDriver driver;
        CalcReportSliceList(list, driver, fsN, fsQ);
        driver.KeisanPr(prN, prQ, pFsN, pFsQ, &list);
    }

    const bool ponding = IsTansuiPrintCase();
    if (ponding && m_bTansuiDown)
        PlaceBlock(CString(u"Picture.gfm"), CString(u"15"));
    else
        PlaceBlock(CString(u"Picture.gfm"), CString(ViewShowsSlices() ? u"3" : u"14"));
    PrintGyokan(2);

    const int q = c.GetQuake();
    const bool showU = m_nTansuiPrint == 2 ? c.IsEnableU() : true;
    const bool crack = (m_nCalcMethod == 5 || m_nCalcMethod == 6) && list.IsCrack();
    // The ponding print case gives the water levels and their state.
    const int waterState = ponding ? (m_bTansuiDown ? 2 : 1) : 0;
    const double wl = ponding ? m_dTansuiValue1 : (c.m_tansuiLevels.empty() ? -9e32 : c.m_tansuiLevels.front());
    // The second level: the water left in the slope of a falling case;
    // a rising case has only its ponding level.
    const double wl0 = ponding && arn::isvalids(m_dTansuiValue2) ? m_dTansuiValue2 : wl;
    const bool fill = m_nCalcMethod == 7 && c.IsTansuiKeisanModeNow();
    using namespace slotfmt;
    SetKaniTotalSlots(*this, list);
    SetValue(18, FV(list.GetTotalT(), KaniPicWidth(10, 29), 29));
    SetValue(22, FV(fsN, KaniPicWidth(7, 13), 13));
    SetValue(23, arn::isvalids(pFsN) ? FV(pFsN, KaniPicWidth(7, 13), 13) : CString());
    SetValue(24, FVB(prN, KaniPicWidth(7, 25), 25));
    SetValue(42, FV(list.m_f0, 11, 9));
    SetValue(43, FVB(wl, 10, 34));
    // The crown force: the crack's water thrust, or the one simplified
    // Janbu puts on the head of the mass from a crack just behind it.
    if (crack)
        SetValue(19, FV(list.m_crack.Q, KaniPicWidth(7, 26), 26));
    else if (m_nCalcMethod == 5 && arn::isvalids(list.GetCrownQ()))
        SetValue(19, FV(list.GetCrownQ(), KaniPicWidth(7, 26), 26));
    else
        SetValue(19, CString(u"  -"));
    if (crack) {
        const bool single = m_nCalcMethod == 6 && (m_nShinJanbuKind == 2 || m_nShinJanbuKind == 3);
        SetValue(44, FVB(c.m_shinZw[single ? 1 : 0], 10, 35));
    } else {
        SetValue(44, CString(u"  -"));
    }
    SetValue(30, FV(list.GetTotalTTe(), KaniPicWidth(10, 29), 29));
    SetValue(32, FVB(c.m_Kh, 11, 21));
    SetValue(33, FV(fsQ, KaniPicWidth(7, 13), 13));
    SetValue(34, arn::isvalids(pFsQ) ? FV(pFsQ, KaniPicWidth(7, 13), 13) : CString());
    SetValue(35, FVB(prQ, KaniPicWidth(7, 25), 25));
    SetValue(37, m_strUnit);
    SetMethodNameSlots(GetCalcMethodName(m_nCalcMethod, m_nTansuiMethod, m_nJanbuKind, m_nShinJanbuKind));
    arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    if (c.IsRepeatCaseSetting()) {
        const arn::CRepMeshPoint* p = nullptr;
        if (arc)
            p = m_nCalcMethod == 1 ? arc->GetCurrentSelectPoint()
                                   : (arc->GetResultMesh() ? arc->GetResultMesh()->GetSelected() : nullptr);
        SetValue(60, p ? FRB(p->xc, 10, 33) : CString());
        SetValue(61, p ? FRB(p->yc, 10, 33) : CString());
        SetValue(62, p ? FRB(p->r, 10, 33) : CString());
    }

    if (m_nTansuiPrint == 2 && arc && arc->m_bGyaku) {
        // The back-calculation over repeated arcs: its assumed Fs, the
        // strengths of the selected circle and those the arc case adopted.
        const arn::CRepMeshPoint* p = arc->GetCurrentSelectPoint();
        SetValue(45, FVB(arc->GetKey().m_assumedFs, KaniPicWidth(7, 14), 14));
        SetValue(46, FRB(p ? p->c0 : -9e32, KaniPicWidth(7, 3), 3));
        SetValue(47, FRB(p ? p->phi0 : -9e32, KaniPicWidth(7, 10), 10));
        SetValue(48, FRB(p ? p->tanPhi0 : -9e32, KaniPicWidth(7, 11), 11));
        SetValue(49, FVB(arc->m_adoptC, KaniPicWidth(7, 3), 3));
        SetValue(50, FVB(arc->m_adoptPhi, KaniPicWidth(7, 10), 10));
        SetValue(51, FVB(arc->m_adoptTanPhi, KaniPicWidth(7, 11), 11));
        // The states the circles were computed in, and only those: a
        // normal-only search has no seismic Fs, Kh or totals to show.
        PlaceBlock(kKaniFormRv, CString(q == 0 ? u"9" : fill ? u"8" : (q == 2 ? u"11" : u"10")));
        PlaceBlock(kKaniForm3, CString(u"15"));
        const char16_t* totals = q == 0 ? (showU ? u"6" : u"16")
            : q == 2                    ? (showU ? u"5" : u"15")
                                        : (showU ? u"4" : u"14");
        PlaceBlock(kKaniFormRv, CString(totals));
        PlaceBlock(kKaniFormRv, CString(u"12"));
        return;
    }

    const int both = m_bQuake == 1 ? 1 : 0;
    if (m_nCalcMethod == 5 || m_nCalcMethod == 6) {
        PlaceBlock(kKaniForm, KaniPicBlock(6 + both));
    } else if (m_nCalcMethod == 1 || fill) {
        if (waterState == 0) {
            PlaceBlock(kKaniForm, KaniPicBlock(8 + both));
        } else {
            if (wl == wl0) {
                if (waterState == 1 || waterState == 2)
                    SetValuePair(52, 53, CString(waterState == 1 ? u"上昇時" : u"下降時"), CString());
            } else {
                SetValuePair(52, 53, FVB(wl0, 10, 34), CString(u"→"));
            }
            PlaceBlock(kKaniForm3, KaniPicBlock(8 + both));
        }
    } else {
        PlaceBlock(q == 2 ? kKaniForm3 : kKaniForm, KaniPicBlock(10 + both));
    }
    if (c.IsRepeatCaseSetting())
        PlaceBlock(kKaniForm3, CString(u"15"));
    if (m_nCalcMethod == 5 || m_nCalcMethod == 6)
        PlaceBlock(kKaniForm, KaniPicBlock(12 + both));
    else if (m_nCalcMethod == 4)
        PlaceBlock(kKaniForm2, KaniPicBlock(12 + both));
    else if (q == 2)
        PlaceBlock(kKaniForm3, CString(showU ? u"12" : u"13"));
    else
        PlaceBlock(kKaniForm, KaniPicBlock((showU ? 4 : 14) + both));
    if (m_nCalcMethod == 3)
        PlaceBlock(CString(u"KaniReportRA.gfm"), CString(u"6"));
}

void CPrnStable::PrintKaniReportTakuchiPic()
{
    // The slices about the result's centre with the residential-land
    // data's Kh, which the case takes for this calculation only.
    arn::CSliceList list;
    double fsN = -9e32, fsQ = -9e32;
    if (!CalcTakuchiSlices(list, true, fsN, fsQ))
        return;
    const arn::CTakuchiTerms terms = arn::TakuchiTerms(list);

    PlaceBlock(CString(u"Picture.gfm"), CString(ViewShowsSlices() ? u"3" : u"14"));
    PrintGyokan(2);
    using namespace slotfmt;
    SetKaniTotalSlots(*this, list);
    SetValue(18, FR(terms.MR[0], KaniPicWidth(10, 52), 52));
    SetValue(19, FR(terms.MD[0], KaniPicWidth(10, 53), 53));
    SetValue(22, FV(fsN, KaniPicWidth(7, 13), 13));
    SetValue(44, CString(u"  -"));
    SetValue(32, FVB(m_pTakuchiData->m_Kh, 11, 21));
    SetValue(33, FV(fsQ, KaniPicWidth(7, 13), 13));
    SetValue(34, FR(terms.H, KaniPicWidth(10, 50), 50));
    SetValue(35, FR(terms.MR[1], KaniPicWidth(10, 52), 52));
    SetValue(36, FR(terms.MD[1], KaniPicWidth(10, 53), 53));
    SetValue(37, m_strUnit);
    SetMethodNameSlots(GetCalcMethodName(m_nCalcMethod, m_nTansuiMethod, m_nJanbuKind, m_nShinJanbuKind));
    const int q = m_pCase->GetQuake();
    const CString form(q == 2 ? u"KaniReportTakuchi2.gfm" : u"KaniReportTakuchi.gfm");
    if (q == 1) {
        PlaceBlock(form, CString(u"9"));
    } else {
        PlaceBlock(form, CString(u"11"));
        PlaceBlock(form, CString(u"12"));
    }
}
