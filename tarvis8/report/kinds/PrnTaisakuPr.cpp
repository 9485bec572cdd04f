/*
 * Prints the report of the pile range found from the effective resistance. Print stops early when
 * there is no plan or no computed result; otherwise it sets the case and lays the heading, the
 * conditions and then the figure block. PrintJouken reads m_pCase, so it can run only after Print
 * has set it.
 */
#include "report/kinds/PrnTaisakuPr.h"

#include "outside/arnplan/Taisakukou.h"
#include "outside/arninput/Helpers.h"
#include "report/kinds/PrnPlanCase.h"
#include "report/kinds/PrnRowPager.h"

namespace {

const char16_t* const kTaisakuPrForm = u"TaisakuPr.gfm";

} // namespace

CPrnTaisakuPr::CPrnTaisakuPr() { SetUnit(); }

CPrnTaisakuPr::~CPrnTaisakuPr() = default;

void CPrnTaisakuPr::Print()
{
    if (!m_pTaisakukou)
        return;
    arn::CKuihaniData& data = m_pTaisakukou->GetKuihani();
    // A range never computed is no plan to report.
    if (!prnkinds::HasPlanCase(data.m_case, arn::isvalids(data.m_teikou.m_Fs)))
        return;
    m_pCase = &data.m_case;
    // Both seismic settings, 1 and 2, become 1 here.
    m_bQuake = m_pCase->GetQuake() != 0 ? 1 : 0;
    PrintCaseName(false, 0);
    m_strTitle = CString(u"有効抵抗力による杭範囲特定");
    PrintCaseMemo(false);
    PrintJouken();
    PrintGyokan(2);
    PrintKekka();
}

void CPrnTaisakuPr::PrintJouken()
{
    using prnkinds::RoundBlank;
    PrintMidasi10();
    const arn::CTeikouData& t = m_pTaisakukou->GetTeikou();
    // The slots must be filled before PlaceBlock; the unit text in slot 8 belongs to the same
    // block.
    SetValue(0, m_pCase->GetCaseName());
    SetValue(1, prnkinds::PlainBlank(t.m_pFs, 8, 14));
    SetValue(2, prnkinds::PlainBlank(t.m_Fs, 8, 13));
    SetValue(3, prnkinds::PlainBlank(t.m_Pr, 8, 25));
    SetValue(4, RoundBlank(t.m_x1, 8, 33));
    SetValue(5, RoundBlank(t.m_x2, 8, 33));
    SetValue(6, RoundBlank(t.m_x1r, 8, 33));
    SetValue(7, RoundBlank(t.m_x2r, 8, 33));
    SetValue(8, m_strUnit);
    PlaceBlock(CString(kTaisakuPrForm), CString(u"0"));
}

void CPrnTaisakuPr::PrintKekka()
{
    PrintMidasi11();
    // The block's frames hold the three figures drawn at print time.
    PlaceBlock(CString(kTaisakuPrForm), CString(u"1"));
}
