#include "report/PrnStable.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "report/CaseMemoLines.h"

CPrnStable::CPrnStable() { SetUnit(); }

CPrnStable::~CPrnStable() = default;

void CPrnStable::SetCase(arn::CCase* c)
{
    m_pCase = c;
    if (!c)
        return;
    m_nCalcMethod = c->m_nCalcType;
    m_nTansuiMethod = c->m_nTansuiMethod;
    m_nIsBunbo = c->GetIsBunbo();
    m_nJanbuKind = c->m_nJanbuType;
    m_nShinJanbuKind = c->m_nSlipType;
    m_bQuake = c->HasSeismic() ? 1 : 0;
}

void CPrnStable::SetTansuiPage(bool down, double value1, double value2, double value3, arn::CSliceList* slices)
{
    m_bTansuiDown = down;
    m_dTansuiValue[0] = value1;
    m_dTansuiValue[1] = value2;
    m_dTansuiValue[2] = value3;
    m_pTansuiSlices = slices;
}

void CPrnStable::PrintTitled(const char16_t* title, bool landscape)
{
    m_strTitle = CString(title);
    PrintCaseMemo(landscape);
}

void CPrnStable::PrintKaniReport()
{
    PrintTitled(u"総括表", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintCalcJouken()
{
    PrintTitled(u"計算条件", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintCFaiReverse()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl || m_pCase->GetCFID() == -1)
        return;
    PrintTitled(u"C、φ逆計算", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintFsPr()
{
    if (!m_pCase)
        return;
    PrintTitled(u"安全率計算", false);
    PrintGyokan(1);
    const bool both = m_pCase->HasNormal() && m_pCase->HasSeismic();
    if (m_pCase->HasNormal()) {
        m_strTitle = CString(u"常時");
        if (both)
            PrintMidasi(0);
        casememo::PrintStateLine(*this, 0);
    }
    if (m_pCase->HasSeismic()) {
        if (both)
            PrintGyokan(1);
        m_strTitle = CString(u"地震時");
        if (both)
            PrintMidasi(0);
        casememo::PrintStateLine(*this, 1);
    }
}

void CPrnStable::PrintRu()
{
    PrintTitled(u"有効抵抗力計算式", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintCaseItiran()
{
    PrintTitled(u"計算結果比較一覧", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintInputInfo()
{
    PrintTitled(u"座標の入力情報", false);
    casememo::PrintSectionFrame(*this, false);
}

void CPrnStable::PrintInputLoad()
{
    PrintTitled(u"荷重の入力情報", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintSliceInfo()
{
    PrintTitled(u"スライス集計表", true);
    casememo::PrintSectionFrame(*this, true);
    // The explanation follows on a portrait page of its own.
    NewPage(false, 0);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintSliceDetail()
{
    PrintTitled(u"スライス詳細集計表", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintSliceZahyo()
{
    PrintTitled(u"スライス座標一覧", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintTakuchiResult()
{
    PrintTitled(u"宅地の滑動崩落に対する検討", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintTakuchiKekka()
{
    PrintTitled(u"宅地計算結果一覧", false);
    casememo::PrintResultLines(*this);
}

void CPrnStable::PrintEnkoCFai(int least)
{
    PrintTitled(least ? u"Cφ逆計算（最小安全率）" : u"計算結果(選択行の円弧）", false);
    casememo::PrintResultLines(*this);
}
