#include "outside/arnplan/PlanWork.h"

#include "framework/Archive.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/PlanStep.h"

#include <QBuffer>

#include <cmath>
#include <numbers>

namespace arn {

std::unique_ptr<CConditionList> CloneConditionList(const CConditionList& cl)
{
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        CArchive ar(&out, CArchive::store);
        const_cast<CConditionList&>(cl).Serialize(ar);
    }
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    CArchive ar(&in, CArchive::load);
    auto copy = std::make_unique<CConditionList>(false);
    copy->Serialize(ar);
    return copy;
}

CPlanWork::CPlanWork(const CConditionList& cl, const CCase& c)
    : m_cl(CloneConditionList(cl))
    , m_case(c)
{
    m_case.ClearResult();
}

CPlanWork::~CPlanWork() = default;

CShape* CPlanWork::Active(int kind) const { return m_case.GetActiveShape(kind, *m_cl); }

int CPlanWork::Compute(CPlanStep& step, const std::array<double, 2>& pFs, bool second)
{
    CCalcDriver d;
    if (!d.CreateCalc(m_case))
        return step.m_nStatus = kCalcBadFormula;
    d.SetDataPtr(&m_case, m_cl.get());
    double fs, fsq, pr, prq;
    int status;
    if (m_adjust) {
        CSliceList list;
        status = list.SetSliceArray(*m_cl, m_case);
        if (status == kCalcOk) {
            m_adjust(list);
            status = d.KeisanFsPrOnList(fs, fsq, pr, prq, pFs[0], pFs[1], list);
        } else {
            fs = fsq = pr = prq = -9e32;
            m_case.ClearResult();
        }
    } else {
        status = d.KeisanFsPr(fs, fsq, pr, prq, pFs[0], pFs[1]);
    }
    if (second) {
        step.m_Fs2 = {fs, fsq};
    } else {
        step.m_Fs = {fs, fsq};
        step.m_Pr = {pr, prq};
    }
    step.m_nStatus = status;
    return status;
}

void CPlanWork::GiveStrength(CSliceList& list, const std::function<bool(const CSlice&)>& where, double c, double phi)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        CSlice& s = *list.GetSlicePtr(i);
        if (!where(s))
            continue;
        // The solver reads the kernel's slice data; the list's copy is what
        // the slice reports show.
        for (slicekernel::SliceData* d : {&s.m_d, &list.m_ws.slices[size_t(i)]}) {
            if (isvalids(c))
                d->c = c;
            if (isvalids(phi))
                d->tanPhi = std::tan(phi * std::numbers::pi / 180.0);
        }
    }
}

} // namespace arn
