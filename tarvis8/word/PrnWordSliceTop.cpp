// The opening of each slip-line section of the Word slice summary: the head
// with the safety-factor line and the section's arc, straight line or crack
// forces, and the table of the section's end points and strengths.
#include "report/PrnManager.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/arnplan/TakuchiData.h"
#include "report/PrnStable.h"
#include "report/stable/InputZahyo.h"
#include "report/stable/SliceSection.h"

namespace {

CString SliceTopWordFs(double v) { return arn::GetFormatStr(v, -1, arn::CUnitFilter::ValidDigit(13), CString()); }
CString SliceTopWordN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString SliceTopWordR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }

// The safety-factor line of a head: one state's "Fs = …", or both states
// each named, the seismic one after three blanks; a part only for a value
// that is given.
CString SliceTopWordLine(int quake, int mode, double fsN, double fsQ, double pfsN, double pfsQ)
{
    // Collects the parts that have a value. The blanks go in only before a later part, so a
    // missing normal factor leaves the seismic part without leading blanks.
    CString t;
    const auto add = [&t](const char16_t* word, double v) {
        if (!arn::isvalids(v))
            return;
        if (!t.IsEmpty())
            t += CString(u"   ");
        t += CString(word) + SliceTopWordFs(v);
    };
    // Modes 0 and 2 write a bare "Fs = ", as the table title names the state; the default names
    // the states itself once a seismic one is calculated.
    switch (mode) {
    case 3:
        if (quake == 0)
            add(u"p.Fs = ", pfsN);
        else {
            if (quake == 1)
                add(u"常時p.Fs = ", pfsN);
            add(u"地震時p.Fs = ", pfsQ);
        }
        break;
    case 0:
        add(u"Fs = ", fsN);
        break;
    case 2:
        add(u"Fs = ", fsQ);
        break;
    default:
        if (quake == 0)
            add(u"Fs = ", fsN);
        else {
            // With quake 2 the normal part is left out even if a value was handed in.
            if (quake == 1)
                add(u"常時Fs = ", fsN);
            add(u"地震時Fs = ", fsQ);
        }
        break;
    }
    return t;
}

} // namespace

// Writes the head of section i. A headText that is not empty replaces the line built from the
// calculated factors; if the section cannot be made, nothing is written and the line count stays.
void CPrnManager::WordSliceTopHead(int i, int mode, const CString& headText, arn::CSliceList* list)
{
    CPrnStable report;
    WordBindStable(report);
    CSliceSection s;
    if (!m_pCase || !s.Make(report, i, list))
        return;
    // The residential-land factor belongs to the active result's moment
    // centre, about which the slices are summed.
    if (arn::CTaisakukou* works = IsTakuchiCalc() ? Taisakukou() : nullptr)
        if (const arn::CTakuchiResult* res = works->GetTakuchi().GetActiveRes(-1)) {
            // The centre has to be set before Compute(), and both must come before fsN and fsQ are
            // read for the safety-factor line.
            s.driver.SetMomentCentre(res->XO, res->YO);
            s.Compute();
        }
    const int quake = m_pCase->GetQuake();
    // The field is emptied first, so that it holds no earlier text when there is no factor to show
    // or when the line gets a block of its own below.
    WordSet(CString(u"Ｏｐｔｉｏｎ"), CString());
    // For this one formula with a seismic state the safety factors do not go into the head block
    // but into block ９ after it.
    const bool single = m_nCalcMethod == 6 && m_nShinJanbuKind == 2 && quake != 0;
    const CString t = !headText.IsEmpty()
        ? headText
        : SliceTopWordLine(quake, mode, s.fsN, s.fsQ, m_pCase->m_PFs[0], m_pCase->m_PFs[1]);
    if (!single && !t.IsEmpty())
        WordSet(CString(u"Ｏｐｔｉｏｎ"), t);
    WordSet(CString(u"Ｎｏ"), FormatInt(i + 1, int(0x80000000), CString()));
    // The crack is tested before the shape: a crack section shows its forces whether its line is
    // straight or an arc.
    if (s.crackSection) {
        const bool wall = m_nCalcMethod == 6 && (m_nShinJanbuKind == 2 || m_nShinJanbuKind == 3);
        WordSet(CString(u"ｓｔｒ"), CString(wall ? u"陥没帯下流壁" : u"冠頭部亀裂"));
        WordSet(CString(u"Ｑ"), SliceTopWordR(s.Q, 26));
        WordSet(CString(u"ＥａＮ"), SliceTopWordR(s.Ea, 8));
        // The seismic value is the normal one plus its increment: Ea 10 and dEa 2 print as 10 and
        // 12.
        WordSet(CString(u"ＥａＱ"), SliceTopWordR(s.Ea + s.dEa, 8));
        if (m_nCalcMethod == 6 && m_nShinJanbuKind == 2)
            WordPut(CString(quake == 0 ? u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿７" : u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿８"));
        else
            WordPut(CString(u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿６"));
    } else if (!s.isArc) {
        // The constructor takes both x values first and then both y values.
        const CTyokusen line(s.start.x, s.end.x, s.start.y, s.end.y);
        double a = 0, b = 0;
        // A vertical line has neither slope nor intercept.
        const bool has = line.GetLineCoef(a, b);
        WordSet(CString(u"ａ"), has ? SliceTopWordR(a, 33) : CString(u"-"));
        WordSet(CString(u"ｂ"), has ? SliceTopWordR(b, 33) : CString(u"-"));
        WordPut(CString(u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿１"));
    } else {
        WordSet(CString(u"Ｘｃ"), SliceTopWordN(s.arc.center.x, 33));
        WordSet(CString(u"Ｙｃ"), SliceTopWordN(s.arc.center.y, 34));
        WordSet(CString(u"Ｒ"), SliceTopWordN(s.arc.r, 38));
        WordPut(CString(u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿０"));
    }
    // Each of the head blocks counts as one line; the separate factor line adds another, so this
    // method advances the count by 1 or 2.
    m_nWordLine += 1;
    if (single && !t.IsEmpty()) {
        WordSet(CString(u"Ｏｐｔｉｏｎ"), t);
        WordPut(CString(u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿９"));
        m_nWordLine += 1;
    }
}

// Writes two counted head lines and then one row per strength run, so a section whose strength
// changes along the line takes several rows.
void CPrnManager::WordSliceTop(int i, arn::CSliceList* list)
{
    CPrnStable report;
    WordBindStable(report);
    CSliceSection s;
    if (!m_pCase || !s.Make(report, i, list))
        return;
    WordPut(CString(u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿ＨＥＡＤ"));
    m_nWordLine += 2;
    for (const SliceStrengthRun& run : s.StrengthRuns()) {
        if (run.hasEnds) {
            WordSet(CString(u"Ｘｓ"), SliceTopWordR(run.start.x, 33));
            WordSet(CString(u"Ｙｓ"), SliceTopWordR(run.start.y, 34));
            WordSet(CString(u"Ｘｅ"), SliceTopWordR(run.end.x, 33));
            WordSet(CString(u"Ｙｅ"), SliceTopWordR(run.end.y, 34));
        } else {
            // A run without end points gets dashes in all four fields, which also replaces the
            // coordinates of the row before.
            for (const char16_t* f : {u"Ｘｓ", u"Ｙｓ", u"Ｘｅ", u"Ｙｅ"})
                WordSet(CString(f), CString(u"-"));
        }
        // φ and C are rounded to their unit before formatting, while tanφ is formed from run.phi
        // itself and not from the rounded angle.
        WordSet(CString(u"φ"), SliceTopWordN(arn::CUnitFilter::RoundUnit(run.phi, 10), 10));
        WordSet(CString(u"ｔａｎφ"), FormatTanDeg(run.phi, true));
        WordSet(CString(u"Ｃ"), SliceTopWordN(arn::CUnitFilter::RoundUnit(run.c, 3), 3));
        WordPut(CString(u"ＶＰ＿ＳｌｉｃｅＴｏｐ＿ＤＡＴＡ"));
        m_nWordLine += 1;
    }
}
