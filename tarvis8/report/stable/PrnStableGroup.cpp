// The result records of the standard report's tables: the slices of the
// case's slip line summed by strength, by section of the slip line and by
// section of the residential-land calculation, with the arbitrary deterrent
// forces, and the known strengths of the slip face.
#include "app/ARNwinApp.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/SpStratum.h"
#include "outside/arninput/SpTopograph.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/TansuiData.h"
#include "report/PrnStable.h"
#include "report/stable/CalcKindScope.h"

#include <algorithm>

namespace {

// The section's slice range; false when the list has no such section.
bool GroupKukanRange(const arn::CSliceList& list, int section, int& first, int& last)
{
    arn::CDPoint start, end;
    bool isArc = false;
    arn::CArc arc;
    return list.GetKukanInfo(section, first, last, start, end, isArc, arc);
}

// The crack block's section: Janbu or SHIN-Janbu with the crack flag set,
// the section starting at the crack slice.
bool GroupIsCrackSection(int kind, const arn::CSliceList& list, int first)
{
    return (kind == 5 || kind == 6) && list.IsCrack() && first == list.GetCrackSlice();
}

// The crack and crown terms of a section record: the crack section drives
// with Q + Ea (and ΔEa in the seismic state); without a crack, simplified
// Janbu's crown force drives the end section.
void GroupAddCrackTerms(arn::RESULTSLICE& rec, const arn::CSliceList& list, int kind, int section, bool single)
{
    if (single) {
        const double q = arn::isvalids(list.GetCrownQ()) ? list.GetCrownQ() : 0.0;
        rec.T += q + list.GetCrackEa();
        rec.TTe += q + list.GetCrackEa();
        rec.dEa += list.GetCrackDEa();
        return;
    }
    const int end = list.IsRightUpper() ? list.GetKukanSize() - 1 : 0;
    if (!list.IsCrack() && section == end && kind == 5 && arn::isvalids(list.GetCrownQ())) {
        rec.T += list.GetCrownQ();
        rec.TTe += list.GetCrownQ();
    }
}

// The record of the slices first..last without strength: the first
// slice's record and the later slices' sums, their forces left out where
// the initial slip's block counts as one body (its first slice's).
std::unique_ptr<arn::RESULTSLICE> GroupSectionRecord(const arn::CSliceList& list, int first, int last, bool bodyOnly)
{
    auto rec = std::make_unique<arn::RESULTSLICE>(arn::RESULTSLICE::Of(*list.GetSlicePtr(first)));
    rec->SetCFai(0, 0);
    for (int j = first + 1; j <= last; ++j) {
        const arn::RESULTSLICE own = arn::RESULTSLICE::Of(*list.GetSlicePtr(j));
        rec->PlusData(own, 1);
        if (!bodyOnly)
            rec->PlusData(own, 2);
    }
    return rec;
}

// Each section of the list in order, until one fails, with its slice
// range, whether it is the crack section, whether only its first slice's
// forces count (the initial slip's block as one body) and its new record.
template <class Fn> void GroupEachSection(const arn::CSliceList& list, int kind, int shinJanbuKind, Fn&& fn)
{
    const bool initial = kind == 6 && shinJanbuKind == 0;
    for (int r = 0; r < list.GetKukanSize(); ++r) {
        int first = 0, last = 0;
        if (!GroupKukanRange(list, r, first, last))
            break;
        const bool single = GroupIsCrackSection(kind, list, first);
        fn(r, first, last, single, initial && single, GroupSectionRecord(list, first, last, initial && single));
    }
}

} // namespace

int CPrnStable::MakeReportSliceList(arn::CSliceList& list, arn::CCase* pCase) const
{
    arn::CCase* c = pCase ? pCase : m_pCase;
    const arn::CConditionList* cl = GetConditionList();
    if (!c || !cl)
        return arn::kCalcBadFormula;
    if (IsTansuiPrintCase()) {
        // The print case's own slices, with the water of its ponding state.
        if (m_pTansuiSlices && m_pTansuiSlices->GetSize() > 0) {
            list.CopyFrom(*m_pTansuiSlices);
            return arn::kCalcOk;
        }
        if (m_pTansuiData)
            return m_pTansuiData->CreatePeculiarData(m_bTansuiDown, list, nullptr, *c, *cl);
    }
    return list.SetSliceArray(*cl, *c, nullptr, nullptr, nullptr);
}

int CPrnStable::CalcReportSliceList(
    arn::CSliceList& list, arn::CCalcDriver& driver, double& fsN, double& fsQ, arn::CCase* pCase) const
{
    fsN = fsQ = -9e32;
    arn::CCase* c = pCase ? pCase : m_pCase;
    if (!c)
        return arn::kCalcBadFormula;
    CCalcKindScope kind(*c, m_nCalcMethod);
    const int status = MakeReportSliceList(list, c);
    if (status != arn::kCalcOk)
        return status;
    driver.SetDataPtr(c, GetConditionList());
    if (!driver.CreateCalc(*c))
        return arn::kCalcBadFormula;
    return driver.KeisanFsOnList(fsN, fsQ, list);
}

void CPrnStable::MakeResultSlice(arn::CCase* pCase)
{
    arn::CSliceList list;
    arn::CCalcDriver driver;
    double fsN, fsQ;
    arn::CCase* c = pCase ? pCase : m_pCase;
    CalcReportSliceList(list, driver, fsN, fsQ, c);
    m_ArbitST.Copy(list.m_arbitST);
    m_arrWork1.clear();
    m_arrWork4.clear();
    const arn::CArbitSTArray& arbit = list.m_arbitST;
    const int c0 = list.GetCrackSlice(), c1 = list.GetCrackLastSlice();
    // The case keeps no SHIN-Janbu setting beyond the slip type that would
    // let a group inside the irregular slip's block count on its own.
    for (int i = 0; i < list.GetSize(); ++i) {
        double coh = 0, phi = 0;
        list.GetCF(i, &coh, &phi);
        const arn::RESULTSLICE own = arn::RESULTSLICE::Of(*list.GetSlicePtr(i));
        const arn::CArbitST sum = arbit.CalcSumPerSlice(i);
        bool absorbed = false;
        if (i > 0)
            for (const auto& rec : m_arrWork1)
                if (rec->c == coh && rec->phi == phi) {
                    rec->PlusData(own, -1);
                    if (arbit.IsExist())
                        rec->PlusArbit(sum);
                    absorbed = true;
                }
        if (absorbed)
            continue;
        auto rec = std::make_unique<arn::RESULTSLICE>(own);
        rec->SetCFai(coh, phi);
        if (arbit.IsExist())
            rec->PlusArbit(sum);
        const bool noBlock = c0 == -1 && c1 == -1;
        const bool outside = c0 != -1 && c1 != -1 && (i < c0 || i > c1);
        if (noBlock || outside)
            m_arrWork4.push_back(std::make_unique<arn::RESULTSLICE>(*rec));
        m_arrWork1.push_back(std::move(rec));
    }
}

void CPrnStable::MakeKukanResultSlice()
{
    arn::CSliceList list;
    arn::CCalcDriver driver;
    double fsN, fsQ;
    CalcReportSliceList(list, driver, fsN, fsQ);
    GroupEachSection(
        list, m_nCalcMethod, m_nShinJanbuKind, [&](int r, int first, int last, bool single, bool, auto rec) {
            rec->PlusArbit(list.m_arbitST.CalcSum(first, last));
            GroupAddCrackTerms(*rec, list, m_nCalcMethod, r, single);
            m_arrWork2.push_back(std::move(rec));
        });
}

void CPrnStable::MakeKukanResultSlicePr()
{
    m_arrWork2.clear();
    arn::CSliceList list, listN, listQ;
    arn::CCalcDriver driver;
    double fsN, fsQ;
    if (CalcReportSliceList(list, driver, fsN, fsQ) == arn::kCalcOk && m_pCase) {
        CCalcKindScope kind(*m_pCase, m_nCalcMethod);
        driver.KeisanFixNaToGetS(listN, listQ);
    }
    GroupEachSection(
        list, m_nCalcMethod, m_nShinJanbuKind, [&](int r, int first, int last, bool single, bool bodyOnly, auto rec) {
            // The resisting forces at the planned safety factors.
            double width = 0, sumN = 0, sumQ = 0;
            for (int j = first; j <= last; ++j) {
                width += list.GetSlicePtr(j)->GetWidth();
                if (j > first && bodyOnly)
                    continue;
                if (const arn::CSlice* n = listN.GetSlicePtr(j))
                    sumN += n->m_normal.S;
                if (const arn::CSlice* q = listQ.GetSlicePtr(j))
                    sumQ += q->m_seismic.S;
            }
            rec->b = width;
            const arn::CArbitST arbit = list.m_arbitST.CalcSum(first, last);
            rec->S = sumN + arbit.m_addS[0];
            rec->Se = sumQ + arbit.m_addS[1];
            rec->T -= arbit.m_decT[0];
            rec->TTe -= arbit.m_decT[1];
            GroupAddCrackTerms(*rec, list, m_nCalcMethod, r, single);
            m_arrWork2.push_back(std::move(rec));
        });
}

void CPrnStable::MakeTakuchiResultSlice()
{
    const arn::CConditionList* cl = GetConditionList();
    const arn::CTakuchiResult* res = m_pTakuchiData ? m_pTakuchiData->GetActiveRes(-1) : nullptr;
    if (!res || !m_pCase || !cl)
        return;
    CCalcKindScope kind(*m_pCase, m_nCalcMethod);
    // The residential-land calculation's own Kh, for this computation only.
    const double kh = m_pCase->m_Kh;
    m_pCase->m_Kh = m_pTakuchiData->m_Kh;
    arn::CSliceList list;
    arn::CCalcDriver driver;
    const int status = list.SetSliceArray(*cl, *m_pCase, nullptr, nullptr, nullptr);
    m_pCase->m_Kh = kh;
    if (status != arn::kCalcOk)
        return;
    list.m_ctx.xo = res->XO;
    list.m_ctx.yo = res->YO;
    driver.SetDataPtr(m_pCase, cl);
    double fsN, fsQ;
    if (!driver.CreateCalc(*m_pCase) || driver.KeisanFsOnList(fsN, fsQ, list) != arn::kCalcOk)
        return;
    const arn::CTakuchiMoments moments = arn::CTakuchiData::Moments(list, m_pTakuchiData->m_Kh);
    auto slice = [&](int j) {
        arn::RESULTSLICE own = arn::RESULTSLICE::Of(*list.GetSlicePtr(j));
        if (size_t(j) < moments.slices.size()) {
            const arn::CTakuchiSliceMoment& m = moments.slices[size_t(j)];
            own.H = m.H;
            for (size_t s = 0; s < 2; ++s) {
                own.MR[s] = m.MR[s];
                own.MD[s] = m.MD[s];
            }
        }
        return own;
    };
    for (int r = 0; r < list.GetKukanSize(); ++r) {
        int first = 0, last = 0;
        if (!GroupKukanRange(list, r, first, last))
            break;
        auto rec = std::make_unique<arn::RESULTSLICE>(slice(first));
        rec->SetCFai(0, 0);
        for (int j = first + 1; j <= last; ++j) {
            const arn::RESULTSLICE own = slice(j);
            rec->PlusData(own, 1);
            rec->PlusData(own, 2);
            rec->PlusData(own, 3);
        }
        rec->PlusArbit(list.m_arbitST.CalcSum(first, last));
        m_arrWork2.push_back(std::move(rec));
    }
}

void CPrnStable::MakeCFaiList()
{
    const arn::CConditionList* cl = GetConditionList();
    if (!m_pCase || !cl)
        return;
    arn::CSliceList list;
    arn::CCalcDriver driver;
    double fsN, fsQ;
    CalcReportSliceList(list, driver, fsN, fsQ);
    bool strata = false;
    for (int r = 0; r < list.GetKukanSize(); ++r) {
        int first = 0, last = 0;
        if (!GroupKukanRange(list, r, first, last))
            return;
        const arn::CSlice& s = *list.GetSlicePtr(first);
        const int type = s.m_nStrengthType;
        if (type == 0 || type == 1)
            continue;
        CString name;
        if (type == 4 || type == 5) {
            name = CString(type == 4 ? u"指定1" : u"指定2");
        } else {
            name = s.GetTisoName(s.GetTisoCount() - 1);
            if (type == 3)
                name += CString(u" C=0");
            strata = true;
        }
        const bool known
            = std::any_of(m_arrWork3.begin(), m_arrWork3.end(), [&](const auto& row) { return row->m_label == name; });
        if (known)
            continue;
        auto row = std::make_unique<CPrnCFai>();
        row->m_label = name;
        list.GetCF(first, &row->m_c, &row->m_phi);
        row->m_tanPhi = TanDeg(row->m_phi);
        m_arrWork3.push_back(std::move(row));
    }
    if (!strata)
        return;
    const auto* terrain = static_cast<const arn::CSpTopograph*>(m_pCase->GetActiveShape(arn::kTerrain, *cl));
    const auto* polys = terrain ? terrain->GetPolyArray() : nullptr;
    for (int i = 0; polys && i < polys->GetSize(); ++i) {
        const arn::CSpStratum* poly = polys->GetAt(i);
        if (!poly || poly->GetPropIndex() < 0 || !cl->GetStratumProp(poly->GetPropIndex()))
            continue;
        CPrnCFai row;
        row.m_label = poly->GetPropString(0, *cl);
        row.m_c = poly->GetPropValue(5, *cl);
        row.m_phi = poly->GetPropValue(4, *cl);
        row.m_tanPhi = TanDeg(row.m_phi);
        const bool there
            = std::any_of(m_arrWork3.begin(), m_arrWork3.end(), [&](const auto& have) { return have->IsSame(row); });
        if (!there)
            m_arrWork3.push_back(std::make_unique<CPrnCFai>(row));
    }
}

void CPrnStable::GetGroupHeadFlags(CUIntArray* flags) const
{
    if (!flags)
        return;
    arn::CSliceList list;
    if (m_pCase) {
        CCalcKindScope kind(*m_pCase, m_nCalcMethod);
        MakeReportSliceList(list);
    }
    for (int i = 0; i < list.GetSize(); ++i)
        flags->Add(list.IsGroupHead(i) ? 1u : 0u);
}

int CPrnStable::GetStrengthKind()
{
    const arn::CConditionList* cl = GetConditionList();
    const auto* face = m_pCase && cl
        ? static_cast<const arn::CSpSlideFace*>(m_pCase->GetActiveShape(arn::kSlideFace, *cl))
        : nullptr;
    if (!face)
        return 0;
    MakeResultSlice(nullptr);
    const int groups = GetResultSliceNum();
    // A face of fewer than two points (a circle) has the one strength of
    // its first segment.
    const int segments = std::max(1, face->GetSize() - 1);
    bool back = false;
    for (int i = 0; i < segments; ++i) {
        const int type = face->GetStrengthType(i);
        const bool b = type == 0 || type == 1;
        if (i > 0 && b != back)
            return 2;
        back = b;
    }
    if (!back)
        return 0;
    const bool arbit = m_ArbitST.IsExist();
    const int kind = m_nCalcMethod;
    // SHIN-Janbu's irregular slip splits its groups by no further setting
    // of the case, so it goes by the deterrent forces as the others do.
    if (kind == 0 || kind == 1 || kind == 2 || kind == 7 || kind == 8 || kind == 9) {
        const bool stretched
            = arn::CSpSlideFace::stretchStrengthHead != -1 || arn::CSpSlideFace::stretchStrengthTail != -1;
        if (arbit || (groups > 1 && stretched))
            return 2;
    }
    return arbit ? 2 : 1;
}
