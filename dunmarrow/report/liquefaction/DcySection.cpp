// The settlement by the cyclic shear strain of the building standards: each
// depth record with, on the boring rows, Na, tau_d, the strain and the
// settlement of one or two levels, and the total of each level below.
#include "liquefaction/CalcDcy.h"
#include "liquefaction/PrmAnapack.h"
#include "liquefaction/PrmLiqRes.h"
#include "liquefaction/PrmLiquidStandards.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/PrmJudge.h"
#include "model/reference/DataRefArch.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/SectionText.h"

using namespace report;

namespace {

CString HokanName(CDataRef* ref)
{
    if (auto* arch = dynamic_cast<CDataRefArch*>(ref))
        return arch->m_option.m_calcDcy.GetHokanName();
    if (auto* arch = dynamic_cast<CDataRefArch2019*>(ref))
        return arch->m_option.m_calcDcy.GetHokanName();
    return CString();
}

double DcyOf(const CPrmLiqRes* r, bool edition2019)
{
    const auto* arch = dynamic_cast<const CPrmLiqResArch*>(r);
    if (arch == nullptr)
        return BLANK_DOUBLE;
    return edition2019 ? arch->GetDcy() : arch->Dcy;
}

double SumOf(const CPrmLiquid* list)
{
    if (const auto* a = dynamic_cast<const CPrmLiquidArch*>(list))
        return a->GetDcySum();
    if (const auto* a = dynamic_cast<const CPrmLiquidArch2019*>(list))
        return a->GetDcySum();
    return BLANK_DOUBLE;
}

CString Label(CPrmAnapack& p, const CPrmJudge2& r)
{
    if (r.bSurface)
        return CString(u"地表");
    if (r.bWater)
        return CString(u"水位");
    if (r.soilIndex != -1 && r.bSoil && r.soilIndex < p.SoilPlan().GetSize())
        return p.SoilPlan().GetAt(r.soilIndex)->name;
    return CString();
}

double Below(const CPrmAnapack& p, double depth) { return depth == BLANK_DOUBLE ? BLANK_DOUBLE : depth + p.Offset(); }

} // namespace

void CCore::printDcyRowOf(const CPrmLiqRes* result, const tagBORING* row, int column, bool edition2019)
{
    const auto* r = dynamic_cast<const CPrmLiqResArch*>(result);
    if (r == nullptr || row == nullptr)
        return;
    setPrintDbl(4, row->thickness, 3, Dash());
    setPrintDbl(5, r->Na, 3, Dash());
    const int s = column == 1 ? 6 : 9;
    setPrintDbl(s, r->tauD, 3, Dash());
    setPrintDbl(s + 1, r->Gmcy, 1, Dash());
    setPrintDbl(s + 2, DcyOf(r, edition2019), edition2019 ? 3 : 1, Dash());
}

void CCore::printDcyRowWordOf(
    const CPrmLiqRes* result, const tagBORING* row, int rowIndex, int column, bool edition2019)
{
    const auto* r = dynamic_cast<const CPrmLiqResArch*>(result);
    if (r == nullptr || row == nullptr)
        return;
    const CString d = getNoStr(column - 1);
    addWordDbl(CString(u"Ｗｉ"), rowIndex, row->thickness, 3, Dash());
    addWordDbl(CString(u"Ｎａ"), rowIndex, r->Na, 3, Dash());
    addWordDbl(CString(u"τｄ") + d, rowIndex, r->tauD, 3, Dash());
    addWordDbl(CString(u"γｃｙ") + d, rowIndex, r->Gmcy, 1, Dash());
    addWordDbl(CString(u"Ｄｃｙ") + d, rowIndex, DcyOf(r, edition2019), edition2019 ? 3 : 1, Dash());
}

void CCore::printDcy(CData* data, int type, int quakeChoice, bool edition2019)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(edition2019 ? type : 3) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    // The level columns are headed with the levels' names.
    setQuakeName(type);
    const CString form(edition2019 ? "LiqDcy_Arch2019.gfm" : "LiqDcy_Arch.gfm");
    SetPrintStr(1, HokanName(ref));
    SetPrintStr(2, FormatDouble(m_CoreCommon.m_PrmQuake.DcyFLLimit, 3));
    layout.SetPage(form, 1, CString("0"));
    const bool two = quakeChoice == 2;
    const int base = p->Model() == 0 ? (two ? 5 : 2) : (two ? 11 : 8);
    const CString head = FormatInt(base, INT_MIN);
    const CString rowBlock = FormatInt(base + 1, INT_MIN);
    const CString foot = FormatInt(base + 2, INT_MIN);
    const CPrmLiquid* first = p->pLiquid(quakeChoice == 1 ? 1 : 0);
    const CPrmLiquid* second = p->pLiquid(1);

    CPrmJudgeAry records;
    p->MakeRecordNew(records);
    layout.SetPage(form, 1, head);
    int page = 1;
    int onPage = 0;
    int number = 1;
    for (int i = 0; i < records.GetSize(); ++i) {
        if ((page == 1 && onPage == 24) || (page > 1 && onPage == 45)) {
            layout.SetReturn();
            PrintGyokan(3);
            layout.SetPage(form, 1, head);
            onPage = 0;
            ++page;
        }
        const CPrmJudge& r = records.GetAt(i);
        SetPrintStr(1, Label(*p, r));
        if (r.kind != CPrmJudge2::KindTest) {
            setPrintDbl(12, Below(*p, r.depth), 3, CString());
            setPrintDbl(2, r.depth, 3, CString());
        } else {
            SetPrintStr(2, CString());
            SetPrintStr(12, CString());
        }
        setPrintDbl(3, r.interval, 3, CString());
        setPrintSpace(5, 11);
        if (r.kind == CPrmJudge2::KindBoring && r.boringIndex >= 0 && r.boringIndex < p->BoringPlan().GetSize()) {
            const tagBORING* b = p->BoringPlan().GetAt(r.boringIndex);
            SetPrintStr(0, No(number++));
            SetPrintStr(4, Dash());
            if (first != nullptr && r.boringIndex < first->GetSize())
                printDcyRowOf(first->GetAt(r.boringIndex), b, 1, edition2019);
            if (two && second != nullptr && r.boringIndex < second->GetSize())
                printDcyRowOf(second->GetAt(r.boringIndex), b, 2, edition2019);
        } else {
            SetPrintStr(0, CString());
            setPrintSpace(4, 11);
        }
        layout.SetPage(form, 1, rowBlock);
        ++onPage;
    }
    const int decimals = edition2019 ? 3 : 1;
    setPrintDbl(15, SumOf(first), decimals, CString());
    if (two)
        setPrintDbl(16, SumOf(second), decimals, CString());
    layout.SetPage(form, 1, foot);
}

void CCore::printDcyWord(CData* data, int type, int quakeChoice, bool edition2019)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(edition2019 ? type : 3) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    // The level columns are headed with the levels' names.
    setQuakeNameWord(type);
    word.SetField(CString(u"補間方法"), HokanName(ref));
    word.SetField(CString(u"ゼロＦＬ"), FormatDouble(m_CoreCommon.m_PrmQuake.DcyFLLimit, 3));
    word.InsertBlock(CString(u"ＬｉｑＤｃｙ＿１"));
    const bool two = quakeChoice == 2;
    const CString table = CString(p->Model() == 0 ? u"ＬｉｑＤｃｙ＿調査" : u"ＬｉｑＤｃｙ＿調査以外")
        + CString(two ? u"＿２" : u"＿１");
    const CPrmLiquid* first = p->pLiquid(quakeChoice == 1 ? 1 : 0);
    const CPrmLiquid* second = p->pLiquid(1);

    CPrmJudgeAry records;
    p->MakeRecordNew(records);
    word.SetCell(CString("all"), -1, CString());
    int page = 1;
    int onPage = 0;
    int number = 1;
    int x = 0;
    for (int i = 0; i < records.GetSize(); ++i, ++x) {
        if ((page == 1 && onPage == 24) || (page > 1 && onPage == 45)) {
            word.InsertBlock(table);
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.SetCell(CString("all"), -1, CString());
            x = 0;
            onPage = 0;
            ++page;
        }
        const CPrmJudge& r = records.GetAt(i);
        word.SetCell(CString(u"境界"), x, Label(*p, r));
        if (r.kind != CPrmJudge2::KindTest) {
            addWordDbl(CString(u"地表深度"), x, Below(*p, r.depth), 3, CString());
            addWordDbl(CString(u"深度"), x, r.depth, 3, CString());
        }
        addWordDbl(CString(u"Ｈｉ"), x, r.interval, 3, CString());
        if (r.kind == CPrmJudge2::KindBoring && r.boringIndex >= 0 && r.boringIndex < p->BoringPlan().GetSize()) {
            const tagBORING* b = p->BoringPlan().GetAt(r.boringIndex);
            word.SetCell(CString(u"Ｎｏ"), x, No(number++));
            word.SetCell(CString(u"Ｗｉ"), x, Dash());
            if (first != nullptr && r.boringIndex < first->GetSize())
                printDcyRowWordOf(first->GetAt(r.boringIndex), b, x, 1, edition2019);
            if (two && second != nullptr && r.boringIndex < second->GetSize())
                printDcyRowWordOf(second->GetAt(r.boringIndex), b, x, 2, edition2019);
        }
        ++onPage;
    }
    word.InsertBlock(table);
    const int decimals = edition2019 ? 3 : 1;
    setWordDbl(CString(u"ＳＵＭ１"), SumOf(first), decimals, CString());
    if (two)
        setWordDbl(CString(u"ＳＵＭ２"), SumOf(second), decimals, CString());
    word.InsertBlock(table + CString(u"＿ＳＵＭ"));
}
