#include "outside/arnplan/PlanWork.h"

#include "framework/Archive.h"
#include "outside/arncalc/CalcDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arnplan/PlanStep.h"

#include <QBuffer>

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
    const int status = d.KeisanFsPr(fs, fsq, pr, prq, pFs[0], pFs[1]);
    if (second) {
        step.m_Fs2 = {fs, fsq};
    } else {
        step.m_Fs = {fs, fsq};
        step.m_Pr = {pr, prq};
    }
    step.m_nStatus = status;
    return status;
}

} // namespace arn
