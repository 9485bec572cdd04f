// CProjectLineData record (layout 1): int32 layout; pFs, y1, y2; int32
// slip source, water source; the working case; a byte (1 present) and the
// case before construction; int32 n and n steps (byte calculated, Fs, Pr,
// cut, fill, check elevation).
// CProjectCutAncData record (layout 1): int32 layout, the cut plan, the
// anchor data.
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arninput/SpSlideFace.h"

#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/EarthworkShape.h"
#include "outside/arnplan/PlanRecord.h"
#include "outside/arnplan/PlanStep.h"
#include "outside/arnplan/PlanWork.h"

#include <algorithm>

namespace arn {

std::unique_ptr<CPlanWork> CProjectLineData::MakeStageWork(
    const CConditionList& cl, bool fill, int step, double* cut, double* added) const
{
    using slicekernel::Profile;
    if (!m_base.m_before || step < 0 || step >= m_base.GetSize() || !isvalids(m_base.m_steps[size_t(step)].m_checkY))
        return nullptr;
    const double checkY = m_base.m_steps[size_t(step)].m_checkY;
    const CCase& before = *m_base.m_before;
    const CCase& work = m_base.m_work;
    CCase stage = fill ? work : before;
    stage.SetActive(kSlideFace, (m_nSlipFrom ? work : before).GetActive(kSlideFace));
    stage.SetActive(kWaterLevel, (m_nWaterFrom ? work : before).GetActive(kWaterLevel));
    CPlanWork plannedWork(cl, work), beforeWork(cl, before);
    const Profile planned = WorkGround(plannedWork), ground = WorkGround(beforeWork);
    if (planned.Empty() || ground.Empty())
        return nullptr;
    const double left = std::min(planned.Left(), ground.Left()) - 1;
    const double right = std::max(planned.Right(), ground.Right()) + 1;
    const Profile level {{left, right}, {checkY, checkY}};
    const Profile reached
        = fill ? FillGround(ground, CutGround(planned, level)) : FillGround(CutGround(ground, level), planned);
    double c = 0, a = 0;
    EarthVolumes(ground, reached, c, a);
    if (cut)
        *cut = c;
    if (added)
        *added = a;
    auto w = std::make_unique<CPlanWork>(cl, stage);
    SetWorkGround(*w, reached, nullptr);
    return w;
}

void CProjectLineData::Keisan(const CConditionList& cl, bool fill)
{
    for (int i = 0; i < m_base.GetSize(); ++i) {
        CProjectStep& s = m_base.m_steps[size_t(i)];
        s.m_bCalc = 0;
        s.m_Fs = s.m_Pr = s.m_cut = s.m_fill = -9e32;
        double cut = 0, added = 0;
        const std::unique_ptr<CPlanWork> w = MakeStageWork(cl, fill, i, &cut, &added);
        if (!w)
            continue;
        s.m_cut = cut;
        s.m_fill = added;
        CPlanStep r;
        w->Compute(r, {m_pFs, -9e32});
        s.m_Fs = r.m_Fs[0];
        s.m_Pr = r.m_Pr[0];
        s.m_bCalc = r.IsCalc() && isvalids(r.m_Fs[0]) ? 1 : 0;
    }
}

CProjectLineData::CProjectLineData() = default;
CProjectLineData::~CProjectLineData() = default;

void CProjectLineData::ClearPlan()
{
    m_base.m_work = CCase();
    m_base.m_before.reset();
    m_base.m_steps.clear();
}

void CProjectLineData::Copy(const CProjectLineData& o)
{
    if (this == &o)
        return;
    m_pFs = o.m_pFs;
    m_y1 = o.m_y1;
    m_y2 = o.m_y2;
    m_nSlipFrom = o.m_nSlipFrom;
    m_nWaterFrom = o.m_nWaterFrom;
    m_base.m_work = o.m_base.m_work;
    m_base.m_before = o.m_base.m_before ? std::make_unique<CCase>(*o.m_base.m_before) : nullptr;
    m_base.m_steps = o.m_base.m_steps;
}

bool CProjectLineData::operator==(const CProjectLineData& o) const
{
    return m_pFs == o.m_pFs && m_y1 == o.m_y1 && m_y2 == o.m_y2 && m_nSlipFrom == o.m_nSlipFrom
        && m_nWaterFrom == o.m_nWaterFrom && (m_base.m_before == nullptr) == (o.m_base.m_before == nullptr)
        && m_base.m_steps == o.m_base.m_steps;
}

void CProjectLineData::Serialize(CArchive& ar)
{
    CProjectLineData t;
    CProjectLineData& d = ar.IsStoring() ? *this : t;
    if (ar.IsStoring())
        StoreLayout(ar, 1);
    else
        LoadLayout(ar, 1);
    SerialDoubles(ar, {&d.m_pFs, &d.m_y1, &d.m_y2});
    SerialInts(ar, {&d.m_nSlipFrom, &d.m_nWaterFrom});
    d.m_base.m_work.Serialize(ar);
    uint8_t before = d.m_base.m_before ? 1 : 0;
    if (ar.IsStoring())
        ar << before;
    else
        ar >> before;
    if (before) {
        if (!ar.IsStoring())
            d.m_base.m_before = std::make_unique<CCase>();
        d.m_base.m_before->Serialize(ar);
    }
    int n = int(d.m_base.m_steps.size());
    if (ar.IsStoring())
        ar << int32_t(n);
    else
        n = LoadCount(ar, 41);
    d.m_base.m_steps.resize(size_t(n));
    for (CProjectStep& s : d.m_base.m_steps) {
        if (ar.IsStoring())
            ar << s.m_bCalc;
        else
            ar >> s.m_bCalc;
        SerialDoubles(ar, {&s.m_Fs, &s.m_Pr, &s.m_cut, &s.m_fill, &s.m_checkY});
    }
    if (!ar.IsStoring())
        Copy(t);
}

void CProjectCutAncData::Keisan(const CConditionList& cl, const CAnchorArcs* arcs)
{
    m_cut.Keisan(cl, false);
    m_anchor.ClearResult();
    m_anchor.m_heights.clear();
    std::vector<CAnchorStep>& steps = m_anchor.GetSteps();
    const CAnchorArray& anchors = m_anchor.GetArrayAnchor();
    const CProjectLineBase& base = m_cut.GetBase();
    steps.assign(size_t(base.GetSize()), CAnchorStep());
    const double clearance = isvalids(m_anchor.m_distCut) ? m_anchor.m_distCut : 0;
    int installedBefore = 0;
    for (int i = 0; i < base.GetSize(); ++i) {
        const double checkY = base.m_steps[size_t(i)].m_checkY;
        // Every step has its height, computed or not, so that the heights
        // and the steps keep one index.
        CConstructionHeight& h = m_anchor.m_heights.emplace_back(i + 1, checkY,
            isvalids(m_cut.m_y1) && isvalids(checkY) ? m_cut.m_y1 - checkY : -9e32, installedBefore, installedBefore);
        const std::unique_ptr<CPlanWork> w = m_cut.MakeStageWork(cl, false, i);
        if (!w)
            continue;
        // The anchors of the driving order whose heads the cut has passed
        // by the clearance are installed at this stage.
        int installed = 0;
        while (installed < anchors.GetSize() && anchors.GetAt(installed)
            && anchors.GetAt(installed)->m_y >= checkY + clearance)
            ++installed;
        h.m_nLastAnchor = installed;
        h.SetShapes(w->Active(kTerrain), w->Active(kSlideFace), w->Active(kWaterLevel));
        const bool adds = installed > installedBefore;
        installedBefore = installed;
        CAnchorStep& step = steps[size_t(i)];
        step.m_nInstalled = installed;
        CArcSetRadius stageSet;
        const CAnchorArcs stageArcs = arcs
            ? CAnchorDriver::StageArcs(*arcs, h, m_anchor.m_nFollowCut, m_cut.m_y1, m_cut.m_y2, stageSet)
            : CAnchorArcs();
        const int status = CAnchorDriver::KeisanAnchor(
            w->List(), w->Case(), m_anchor, step.m_result, installed, arcs ? &stageArcs : nullptr, &step.m_mesh);
        // What the stage report lists: the stage, the anchor it installed
        // last on the stage's slip, and the cut without anchors.
        const CProjectStep& cut = base.m_steps[size_t(i)];
        step.m_bCalc = status == kCalcOk ? 1 : 0;
        step.SetAnchor(adds ? anchors.GetAt(installed - 1) : nullptr);
        step.m_cutHeight = checkY;
        step.m_fsBefore = cut.m_bCalc ? cut.m_Fs : -9e32;
        step.m_cutVolume = cut.m_cut;
    }
    for (int i = 0; i < int(steps.size()); ++i)
        steps[size_t(i)].m_nStep = i + 1;
    // The current step is the last one, whose result is the current result.
    m_anchor.m_nCurrentStep = base.GetSize() - 1;
    if (!steps.empty()) {
        m_anchor.GetResult() = steps.back().m_result;
        m_anchor.CopyMesh(steps.back().m_mesh);
        m_anchor.m_nInstalled = steps.back().m_nInstalled;
    }
    m_anchor.CalcDesign();
}

CAnchorCutSettings CProjectCutAncData::GetCutSettings() const
{
    CAnchorCutSettings s;
    const CProjectLineBase& base = m_cut.GetBase();
    s.base = &base.m_work;
    s.before = base.GetBeforeCase();
    s.start = m_cut.m_y1;
    s.end = m_cut.m_y2;
    s.slipFrom = m_cut.m_nSlipFrom ? 1 : 0;
    s.waterFrom = m_cut.m_nWaterFrom ? 1 : 0;
    // The stages are the case before the cut with its loads (MakeHeightWork),
    // the planned case when there is none.
    s.keepBase = s.loadFromBase = s.before ? 0 : 1;
    return s;
}

const CConstructionHeight* CProjectCutAncData::GetCurrentHeight() const
{
    const CAnchorDriver& driver = CAnchorDriver::Get();
    if (driver.GetData() == &m_anchor && driver.m_nKind == CAnchorDriver::kCutStages)
        return driver.GetCurrentHeightLine();
    return m_anchor.GetCurrentHeight();
}

std::unique_ptr<CSpSlideFace> CProjectCutAncData::GetExpandSlideFace(const CCase&, const CShape* face) const
{
    if (!dynamic_cast<const CSpSlideFace*>(face))
        return nullptr;
    auto copy = std::make_unique<CSpSlideFace>();
    copy->Copy(*face);
    return copy;
}

std::unique_ptr<CPlanWork> CProjectCutAncData::MakeHeightWork(
    const CConditionList& cl, const CConstructionHeight* height) const
{
    if (!height || !height->GetTerrain())
        return nullptr;
    const CCase* before = m_cut.GetBase().GetBeforeCase();
    auto w = std::make_unique<CPlanWork>(cl, before ? *before : m_cut.GetCase());
    const std::pair<int, const CShape*> shapes[] = {
        {kTerrain, height->GetTerrain()}, {kSlideFace, height->GetSlideFace()}, {kWaterLevel, height->GetWaterLevel()}};
    for (const auto& [kind, shape] : shapes) {
        if (!shape) {
            w->Case().SetActive(kind, -1);
            continue;
        }
        CShape* target = w->Active(kind);
        if (!target) {
            target = w->List().CreateShape(kind, shape->GetName());
            w->Case().SetActive(kind, w->List().GetShapeSize(kind) - 1);
        }
        target->Copy(*shape);
    }
    return w;
}

void CProjectCutAncData::Copy(const CProjectCutAncData& o)
{
    m_cut.Copy(o.m_cut);
    m_anchor.Copy(o.m_anchor);
}

bool CProjectCutAncData::operator==(const CProjectCutAncData& o) const
{
    return m_cut == o.m_cut && m_anchor == o.m_anchor;
}

void CProjectCutAncData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        m_cut.Serialize(ar);
        m_anchor.Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    CProjectCutAncData t;
    t.m_cut.Serialize(ar);
    t.m_anchor.Serialize(ar);
    Copy(t);
}

} // namespace arn
