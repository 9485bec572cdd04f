/*
 * Prints the report of a pile range search: Print decides whether there is a plan to report, fixes
 * the case and the mode, and then lays the conditions followed by the results. PrintJouken and
 * PrintKekka both read m_pCase and m_nMode, so Print has to set them first. Values reach the page
 * through numbered slots that SetValue fills before a block of the form is placed. The conditions
 * must precede the results, whose head reuses one of their slots.
 */
#include "report/kinds/PrnTaisakuHane.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/Taisakukou.h"
#include "report/kinds/PrnPlanCase.h"
#include "report/kinds/PrnRowPager.h"

namespace {

const char16_t* const kTaisakuHaneForm = u"TaisakuHane.gfm";

CString TaisakuHaneBlock(int n)
{
    CString out;
    out.Format(u"%d", n);
    return out;
}

// c, φ and tan φ of a strength: c and φ rounded by their unit codes first,
// tan φ of φ as given.
void TaisakuHaneStrength(CPrnARN& r, int first, double c, double phi)
{
    using prnkinds::RoundBlank;
    // An invalid c or φ bypasses RoundUnit, so RoundBlank still receives the blank itself and not
    // a rounded version of it.
    r.SetValue(first, RoundBlank(arn::isvalids(c) ? arn::CUnitFilter::RoundUnit(c, 3) : c, 8, 3));
    r.SetValue(first + 1, RoundBlank(arn::isvalids(phi) ? arn::CUnitFilter::RoundUnit(phi, 10) : phi, 8, 10));
    r.SetValue(first + 2, RoundBlank(arn::isvalids(phi) ? CPrnARN::TanDeg(phi) : prnkinds::kBlank, 8, 11));
}

} // namespace

CPrnTaisakuHane::CPrnTaisakuHane() { SetUnit(); }

CPrnTaisakuHane::~CPrnTaisakuHane() = default;

void CPrnTaisakuHane::Print()
{
    if (!m_pTaisakukou)
        return;
    arn::CKuihaniData& data = m_pTaisakukou->GetKuihani();
    bool ran = false;
    // One range with results is enough here, whichever mode it belongs to.
    for (const arn::CKuiRange& range : data.m_range)
        ran = ran || range.m_results.GetSize() > 0;
    if (!prnkinds::HasPlanCase(data.m_case, ran))
        return;
    // m_pCase points into the plan's own data and is no copy, so the plan has to stay alive while
    // the report prints.
    m_pCase = &data.m_case;
    m_bQuake = m_pCase->GetQuake() != 0 ? 1 : 0;
    // A stored mode other than 1 becomes 0, which keeps m_nMode usable as an index of m_range.
    m_nMode = data.m_nMode == 1 ? 1 : 0;
    PrintCaseName(false, 0);
    m_strTitle = CString(u"杭はね上げ、杭下方すべりによる杭範囲特定");
    PrintCaseMemo(false);
    PrintJouken();
    PrintKekka();
}

void CPrnTaisakuHane::PrintJouken()
{
    PrintAutoCase();
    arn::CKuihaniData& data = m_pTaisakukou->GetKuihani();
    // A quake setting of 1 prints normal and seismic side by side (both = 1). With 0 or 2 one
    // state is printed, and shown picks its index: 0 normal, 1 seismic. With 2, slots 5 and 6
    // therefore carry the same seismic factor.
    const int q = m_pCase->GetQuake();
    const int both = q == 1 ? 1 : 0;
    const int shown = q == 2 ? 1 : 0;
    const arn::CKuiRange& range = data.m_range[size_t(m_nMode)];
    const int code = m_nMode == 0 ? 33 : 34;
    SetValue(0, CString(m_nMode == 0 ? u"杭水平距離変化" : u"杭標高変化"));
    SetValue(1, prnkinds::PlainBlank(range.m_start, 8, code));
    SetValue(2, prnkinds::PlainBlank(range.m_end, 8, code));
    SetValue(3, prnkinds::PlainBlank(range.m_pitch, 8, code));
    SetValue(4, range.m_bDia == 1 ? prnkinds::PlainBlank(range.m_dia, 8, 40) : CString(u"    -"));
    PlaceBlock(CString(kTaisakuHaneForm), CString(u"0"));
    PrintGyokan(2);

    const arn::CKuiSlip& up = data.m_haneage;
    const arn::CKuiSlip& down = data.m_kahou;
    SetValue(5, prnkinds::PlainBlank(up.m_pFs[size_t(shown)], 8, 14));
    SetValue(6, prnkinds::PlainBlank(up.m_pFs[1], 8, 14));
    SetValue(7, up.m_nAngle == 0 ? CString(u"45-(地層φ)/2") : prnkinds::PlainBlank(up.m_angle, 8, 10));
    double c = prnkinds::kBlank, phi = prnkinds::kBlank;
    data.GetHaneageKyoudo(c, phi);
    TaisakuHaneStrength(*this, 8, c, phi);
    // The stratum text replaces the three cells only when both c and φ are invalid; if one of them
    // is given, the cells stay as just filled.
    if (up.m_nStrength == 0 && !arn::isvalids(c) && !arn::isvalids(phi))
        for (int slot : {8, 9, 10})
            SetValue(slot, CString(u" 地層値"));
    SetValue(11, prnkinds::PlainBlank(down.m_pFs[size_t(shown)], 8, 14));
    SetValue(12, prnkinds::PlainBlank(down.m_pFs[1], 8, 14));
    // The slip below the pile takes 45 - φ/2 as the kick-up does when no
    // angle of its own is set.
    SetValue(13, down.m_nAngle == 0 ? CString(u"45-(地層φ)/2") : prnkinds::PlainBlank(down.m_angle, 8, 10));
    data.GetKahouKyoudo(c, phi);
    TaisakuHaneStrength(*this, 14, c, phi);
    // Type 2 needs both values invalid, while type 0 decides cell by cell: slot 14 follows c,
    // slots 15 and 16 follow φ. With c = 10 and no φ, slot 14 keeps its number and the other two
    // show the stratum text.
    if (down.m_nStrength == 2 && !arn::isvalids(c) && !arn::isvalids(phi))
        for (int slot : {14, 15, 16})
            SetValue(slot, CString(u" 地層値"));
    else if (down.m_nStrength == 0)
        // The stratum's strength: each value not given is the stratum's.
        for (int slot : {14, 15, 16})
            if (!arn::isvalids(slot == 14 ? c : phi))
                SetValue(slot, CString(u" 地層値"));
    SetValue(17, prnkinds::PlainBlank(data.m_pFs3[size_t(shown)], 8, 13));
    SetValue(18, prnkinds::PlainBlank(data.m_pFs3[1], 8, 13));
    SetValue(20, m_strUnit);
    // Two yes/no choices give blocks 1 to 4; both states with PrintsPr true give 1 + 2 + 1 = 4.
    PlaceBlock(CString(kTaisakuHaneForm), TaisakuHaneBlock(both + 2 * (data.PrintsPr() ? 1 : 0) + 1));
    PrintGyokan(2);
}

void CPrnTaisakuHane::PrintKekka()
{
    using prnkinds::RoundBlank;
    const arn::CKuihaniData& data = m_pTaisakukou->GetKuihani();
    const int q = m_pCase->GetQuake();
    const int both = q == 1 ? 1 : 0;
    const int shown = q == 2 ? 1 : 0;
    const int layout = data.PrintsPr() ? 1 : 0;
    // Each layout owns a head, a row and a tail block in sequence, starting at 5, 8, 11 or 14. One
    // state without the switch uses 5, 6 and 7.
    const int base = 6 * both + 3 * layout + 5;
    const CString row = TaisakuHaneBlock(base + 1);
    // The two-column layout with the switch shares the tail of the one
    // without it.
    const CString tail = TaisakuHaneBlock(base == 14 ? 13 : base + 2);
    if (!both)
        SetValue(30, CString(q == 2 ? u"(地震時)" : u"(常時)"));
    // The head's unit text (slot 20) stays as the conditions wrote it.
    CPrnRowPager pager(*this, CString(kTaisakuHaneForm), TaisakuHaneBlock(base), tail, layout ? 22 : 23, 35, false, {});
    pager.LayHead();
    const arn::CPlanStepArray& records = data.m_range[size_t(m_nMode)].m_results;
    for (int k = 0; k < records.GetSize(); ++k) {
        const arn::CPlanStep* step = records.GetAt(k);
        if (!step)
            continue;
        SetValue(21, RoundBlank(step->m_x, 8, 33));
        SetValue(22, RoundBlank(step->m_y, 8, 34));
        SetValue(23, prnkinds::PlainBlank(step->m_Fs[size_t(shown)], 8, 13));
        SetValue(24, prnkinds::PlainBlank(step->m_Fs[1], 8, 13));
        SetValue(25, prnkinds::PlainBlank(step->m_Fs2[size_t(shown)], 8, 13));
        SetValue(26, prnkinds::PlainBlank(step->m_Fs2[1], 8, 13));
        SetValue(27, prnkinds::PlainBlank(step->m_Pr[size_t(shown)], 8, 25));
        SetValue(28, prnkinds::PlainBlank(step->m_Pr[1], 8, 25));
        pager.BeforeRow();
        pager.LayRow(row);
    }
    pager.LayTail();
}
