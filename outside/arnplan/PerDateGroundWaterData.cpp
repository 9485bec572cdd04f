// CPerDateGroundWaterData record (layout 1): int32 layout; pFs normal,
// seismic; int32 n gauges (name, head, pipe length, x); int32 n surveys
// (time text, left x, left level, right x, right level, int32 n levels and
// the levels, Fs and Pr normal and seismic, int32 status); the case.
#include "outside/arnplan/PerDateGroundWaterData.h"

#include "outside/arninput/Helpers.h"
#include "outside/arninput/Record.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arnplan/PlanStep.h"
#include "outside/arnplan/PlanWork.h"

#include <algorithm>

namespace arn {

namespace {
constexpr int kTextLimit = 256;
}

double CPerDateGroundWater::GetWaterLevel(int gauge) const
{
    return (gauge >= 0 && gauge < int(m_levels.size())) ? m_levels[size_t(gauge)] : -9e32;
}

CString CPerDateGroundWaterData::GetGaugeName(int i) const
{
    return (i >= 0 && i < GetGaugeCount()) ? m_gauges[size_t(i)].m_name : CString();
}

CPerDateGroundWaterGauge* CPerDateGroundWaterData::GetGaugePointer(int i)
{
    return (i >= 0 && i < GetGaugeCount()) ? &m_gauges[size_t(i)] : nullptr;
}

CPerDateGroundWaterGauge& CPerDateGroundWaterData::AddGauge() { return m_gauges.emplace_back(); }

CPerDateGroundWater* CPerDateGroundWaterData::GetSurveyDataPointer(int i)
{
    return (i >= 0 && i < GetSurveyCount()) ? &m_surveys[size_t(i)] : nullptr;
}

CString CPerDateGroundWaterData::GetSurveyTimeText(int i) const
{
    return (i >= 0 && i < GetSurveyCount()) ? m_surveys[size_t(i)].m_time : CString();
}

CPerDateGroundWater& CPerDateGroundWaterData::AddSurvey() { return m_surveys.emplace_back(); }

bool CPerDateGroundWaterData::IsExistCalcResult() const
{
    return std::any_of(m_surveys.begin(), m_surveys.end(), [](const auto& s) { return s.m_nStatus == 0; });
}

void CPerDateGroundWaterData::ClearResult()
{
    for (CPerDateGroundWater& s : m_surveys) {
        s.m_Fs = s.m_Pr = {-9e32, -9e32};
        s.m_nStatus = -1;
    }
}

bool CPerDateGroundWaterData::GetMinMaxFsRating(int kind, int& index, double& value) const
{
    index = -1;
    value = -9e32;
    const size_t q = kind >= 2 ? 1 : 0;
    const bool least = kind % 2 == 0;
    for (int i = 0; i < GetSurveyCount(); ++i) {
        const double fs = m_surveys[size_t(i)].m_Fs[q];
        if (!isvalids(fs))
            continue;
        if (index < 0 || (least ? fs < value : fs > value)) {
            index = i;
            value = fs;
        }
    }
    return index >= 0;
}

void CPerDateGroundWaterData::StringDivision(const CString& name, CString& first, CString& second, int limit)
{
    limit = std::max(limit, 0);
    first = name.Left(limit);
    second = name.GetLength() > limit ? name.Mid(limit) : CString();
}

std::vector<std::pair<double, double>> CPerDateGroundWaterData::MakeWaterLine(int survey) const
{
    std::vector<std::pair<double, double>> pts;
    if (survey < 0 || survey >= GetSurveyCount())
        return pts;
    const CPerDateGroundWater& s = m_surveys[size_t(survey)];
    if (isvalids(s.m_leftX) && isvalids(s.m_leftWL))
        pts.emplace_back(s.m_leftX, s.m_leftWL);
    for (int g = 0; g < GetGaugeCount(); ++g)
        if (isvalids(m_gauges[size_t(g)].m_x) && isvalids(s.GetWaterLevel(g)))
            pts.emplace_back(m_gauges[size_t(g)].m_x, s.GetWaterLevel(g));
    if (isvalids(s.m_rightX) && isvalids(s.m_rightWL))
        pts.emplace_back(s.m_rightX, s.m_rightWL);
    std::stable_sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return pts;
}

void CPerDateGroundWaterData::Keisan(const CConditionList& cl, const CCase& c)
{
    m_case = c;
    CPlanWork work(cl, c);
    CShape* water = work.Active(kWaterLevel);
    if (!water) {
        water = work.List().CreateShape(kWaterLevel, CString(u"観測水位"));
        work.Case().SetActive(kWaterLevel, work.List().GetShapeSize(kWaterLevel) - 1);
    }
    for (int i = 0; i < GetSurveyCount(); ++i) {
        CPerDateGroundWater& s = m_surveys[size_t(i)];
        s.m_Fs = s.m_Pr = {-9e32, -9e32};
        s.m_nStatus = -1;
        const auto pts = MakeWaterLine(i);
        if (pts.size() < 2)
            continue; // a survey needs a line to compute
        water->RemoveAll();
        for (const auto& [x, y] : pts)
            water->Add(x, y);
        CPlanStep step;
        s.m_nStatus = work.Compute(step, m_pFs);
        s.m_Fs = step.m_Fs;
        s.m_Pr = step.m_Pr;
    }
}

void CPerDateGroundWaterData::Copy(const CPerDateGroundWaterData& o)
{
    m_case = o.m_case;
    m_pFs = o.m_pFs;
    m_gauges = o.m_gauges;
    m_surveys = o.m_surveys;
}

bool CPerDateGroundWaterData::operator==(const CPerDateGroundWaterData& o) const
{
    return m_pFs == o.m_pFs && m_gauges == o.m_gauges && m_surveys == o.m_surveys;
}

void CPerDateGroundWaterData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayout(ar, 1);
        ar << m_pFs[0] << m_pFs[1] << int32_t(m_gauges.size());
        for (const CPerDateGroundWaterGauge& g : m_gauges)
            ar << g.m_name << g.m_headHigh << g.m_pipeLength << g.m_x;
        ar << int32_t(m_surveys.size());
        for (const CPerDateGroundWater& s : m_surveys) {
            ar << s.m_time << s.m_leftX << s.m_leftWL << s.m_rightX << s.m_rightWL << int32_t(s.m_levels.size());
            for (double v : s.m_levels)
                ar << v;
            ar << s.m_Fs[0] << s.m_Fs[1] << s.m_Pr[0] << s.m_Pr[1] << int32_t(s.m_nStatus);
        }
        m_case.Serialize(ar);
        return;
    }
    LoadLayout(ar, 1);
    CPerDateGroundWaterData t;
    ar >> t.m_pFs[0] >> t.m_pFs[1];
    int n = LoadCount(ar, 25);
    for (int i = 0; i < n; ++i) {
        CPerDateGroundWaterGauge& g = t.AddGauge();
        LoadBoundedString(ar, g.m_name, kTextLimit);
        ar >> g.m_headHigh >> g.m_pipeLength >> g.m_x;
    }
    n = LoadCount(ar, 41);
    for (int i = 0; i < n; ++i) {
        CPerDateGroundWater& s = t.AddSurvey();
        LoadBoundedString(ar, s.m_time, kTextLimit);
        ar >> s.m_leftX >> s.m_leftWL >> s.m_rightX >> s.m_rightWL;
        const int k = LoadCount(ar, 8);
        s.m_levels.resize(size_t(k));
        for (double& v : s.m_levels)
            ar >> v;
        int32_t status = 0;
        ar >> s.m_Fs[0] >> s.m_Fs[1] >> s.m_Pr[0] >> s.m_Pr[1] >> status;
        s.m_nStatus = status;
    }
    t.m_case.Serialize(ar);
    m_pFs = t.m_pFs;
    m_gauges = std::move(t.m_gauges);
    m_surveys = std::move(t.m_surveys);
    m_case = t.m_case;
}

} // namespace arn
