// The opening of each slip-line section of the slice summary (the header
// with the safety factor and the section's geometry or crack forces, and
// the segment table with the strengths along it), the explanation under the
// slice figure and the slice summary of the Newmark report.
#include "report/PrnStable.h"

#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/newmark/NewmarkCommon.h"
#include "outside/arnplan/newmark/NewmarkMove.h"
#include "outside/printlayout/InsAll3.h"
#include "report/stable/InputZahyo.h"
#include "report/stable/SliceSection.h"

#include <cmath>

namespace {

const CString kSliceTopForm(u"SliceTop.gfm");

CString SliceTopFs(double v) { return arn::GetFormatStr(v, -1, arn::CUnitFilter::ValidDigit(13), CString()); }

// "Fs = " texts of one state or of both: the normal part when the case
// computes it and the value is set, the seismic one likewise, three blanks
// between them.
CString SliceTopStates(const arn::CCase& c, bool both, double normal, double seismic, const char16_t* word,
    const char16_t* normalWord, const char16_t* seismicWord)
{
    CString text;
    const int quake = c.GetQuake();
    if (!both) {
        if (quake != 2 && arn::isvalids(normal))
            text = CString(word) + SliceTopFs(normal);
        return text;
    }
    if (quake != 2 && arn::isvalids(normal))
        text = CString(normalWord) + SliceTopFs(normal);
    if (quake != 0 && arn::isvalids(seismic)) {
        if (!text.IsEmpty())
            text += CString(u"   ");
        text += CString(seismicWord) + SliceTopFs(seismic);
    }
    return text;
}

} // namespace

void CPrnStable::PrintSliceTop(int section, int type, CString fsText, arn::CSliceList* list)
{
    using namespace slicefmt;
    CSliceSection s;
    if (!s.Make(*this, section, list))
        return;
    SetValue(9, CString());
    CString text = fsText;
    if (text.IsEmpty()) {
        if (type == 3)
            text = SliceTopStates(*m_pCase, m_bQuake == 1, m_pCase->m_PFs[0], m_pCase->m_PFs[1], u"p.Fs = ",
                u"常時p.Fs = ", u"地震時p.Fs = ");
        else if (type == 0)
            text = arn::isvalids(s.fsN) ? CString(u"Fs = ") + SliceTopFs(s.fsN) : CString();
        else if (type == 2)
            text = arn::isvalids(s.fsQ) ? CString(u"Fs = ") + SliceTopFs(s.fsQ) : CString();
        else
            text = SliceTopStates(*m_pCase, m_bQuake == 1, s.fsN, s.fsQ, u"Fs = ", u"常時Fs = ", u"地震時Fs = ");
    }
    const bool singleSlide = m_nCalcMethod == 6 && m_nShinJanbuKind == 2;
    // The single slide with a seismic state puts its remark where the text
    // would stand and the text on a line of its own.
    const bool split = singleSlide && m_bQuake == 1;
    if (!split)
        SetValue(9, text);
    SetValue(0, N(section + 1, 3));
    if (s.crackSection) {
        SetValue(4, V(s.Q, 8, 26));
        SetValue(5, V(s.Ea, 8, 8));
        SetValue(6, m_strUnit);
        SetValue(8, V(s.Ea + s.dEa, 8, 8));
        if (CInsAll3* layout = Layout()) {
            layout->SetPage(kSliceTopForm, 0, CString(u"6"));
            if (singleSlide)
                layout->SetPage(kSliceTopForm, 0, CString(m_bQuake == 1 ? u"8" : u"7"));
        }
        const bool wall = m_nCalcMethod == 6 && (m_nShinJanbuKind == 2 || m_nShinJanbuKind == 3);
        SetValue(7, CString(wall ? u"陥没帯下流壁" : u"冠頭部亀裂"));
        PlaceBlock(kSliceTopForm, CString(u"2"));
    } else if (!s.isArc) {
        const CTyokusen line(s.start.x, s.end.x, s.start.y, s.end.y);
        double a = 0, b = 0;
        if (line.GetLineCoef(a, b)) {
            SetValue(1, V(a, 8, 33));
            SetValue(2, V(b, 8, 33));
        } else {
            // A vertical line has neither slope nor intercept.
            SetValue(1, CString());
            SetValue(2, CString());
        }
        PlaceBlock(kSliceTopForm, CString(u"1"));
    } else {
        SetValue(1, R(s.arc.center.x, 9, 33));
        SetValue(2, R(s.arc.center.y, 9, 34));
        SetValue(3, R(s.arc.r, 9, 38));
        PlaceBlock(kSliceTopForm, CString(u"0"));
    }
    if (split && !text.IsEmpty()) {
        SetValue(9, text);
        PlaceBlock(kSliceTopForm, CString(u"9"));
    }
}

void CPrnStable::PrintSliceTopSegment(int section, arn::CSliceList* list)
{
    using namespace slicefmt;
    CSliceSection s;
    if (!s.Make(*this, section, list))
        return;
    SetValue(7, m_strUnit);
    PlaceBlock(kSliceTopForm, CString(u"3"));
    for (const SliceStrengthRun& run : s.StrengthRuns()) {
        if (run.hasEnds) {
            SetValue(0, V(run.start.x, 8, 33));
            SetValue(1, V(run.start.y, 8, 34));
            SetValue(2, V(run.end.x, 8, 33));
            SetValue(3, V(run.end.y, 8, 34));
        } else {
            for (int slot = 0; slot < 4; ++slot)
                SetValue(slot, kDash3);
        }
        SetValue(4, RB(arn::CUnitFilter::RoundUnit(run.phi, 10), 8, 10));
        SetValue(5, RB(TanDeg(run.phi), 8, 11));
        SetValue(6, RB(arn::CUnitFilter::RoundUnit(run.c, 3), 8, 3));
        PlaceBlock(kSliceTopForm, CString(u"4"));
    }
    PlaceBlock(kSliceTopForm, CString(u"5"));
}

void CPrnStable::PrintSlicePicExp(bool afterSummary)
{
    SetValue(0, m_strUnit);
    // The summary of a case without the seismic state has no seismic
    // values to explain.
    const bool seismic = !m_pCase || m_pCase->GetQuake() != 0;
    // After the slice detail the legend follows the tables it explains on
    // their page where it fits; after the figure it takes the portrait page
    // that closes the landscape summary.
    const CString form(u"SlicePicExp.gfm");
    if (!afterSummary) {
        PlaceClosingNote(form, CString(u"2"));
        return;
    }
    NewPage(false, 0);
    PlaceBlock(form, CString(seismic ? u"0" : u"1"));
}

void CPrnStable::MakeNewmarkMovedDriver(arn::CCalcDriver& driver, arn::CNewmarkTempData& temp) const
{
    if (!m_pNewmark)
        return;
    // The rotation at which the mass last stood still: of the last step
    // whose velocity is not positive; 0 without one.
    double rot = 0;
    if (const arn::DatNewmarkArray* result = m_pNewmark->GetCurrentResult())
        for (int i = result->GetSize() - 1; i >= 0; --i)
            if (const arn::DatNewmark* step = result->GetAt(i); step && step->GetVel() <= 0) {
                rot = step->GetRot();
                break;
            }
    // The Newmark data keep their case as saved: the report's method is
    // the case's only while the slices are computed.
    const int method = m_pNewmark->m_case.m_nCalcType;
    m_pNewmark->m_case.m_nCalcType = m_nCalcMethod;
    if (m_pNewmark->WhatNM() == 15) {
        static_cast<const arn::CNewmark&>(*m_pNewmark).MakeCalcDriverAfterMoveEnko(driver, rot, temp);
    } else if (m_pNewmark->GetConditionList() && driver.CreateCalc(m_pNewmark->m_case)) {
        driver.SetDataPtr(&m_pNewmark->m_case, m_pNewmark->GetConditionList());
        driver.CreateSliceList();
        double fs1, fs2, fs3, fs4;
        driver.KeisanFsPr(fs1, fs2, fs3, fs4, m_pNewmark->m_case.m_PFs[0], m_pNewmark->m_case.m_PFs[1]);
    }
    m_pNewmark->m_case.m_nCalcType = method;
}

void CPrnStable::PrintNewmarkSliceInfo()
{
    if (!m_pNewmark || !m_pCase)
        return;
    arn::CCalcDriver driver;
    arn::CNewmarkTempData temp;
    MakeNewmarkMovedDriver(driver, temp);
    arn::CSliceList* list = &driver.GetSliceList();
    m_strTitle = CString(u"スライス集計表");
    if (list->GetSize() == 0) {
        if (CInsAll3* layout = Layout())
            layout->SetSpace(1200, 900);
        PrintCaseMemo(false);
        PlaceBlock(CString(u"NewmarkResult1.gfm"), CString(u"13"));
        return;
    }
    PrintCaseMemo(true);
    PrintSliceSections(-1, CString(), nullptr, list);
    PrintSliceFigure(CString(u"_Newmark"));
}
