#pragma once
// Stability by observation date: groundwater gauges along the section and,
// per survey date, the water level read in each gauge and at both ends of
// the section. Each survey's water line (left end, gauges by position,
// right end) is computed on a copy of the case.
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "outside/arninput/Case.h"

#include <array>
#include <vector>

class CArchive;

namespace arn {

class CConditionList;

class CPerDateGroundWaterGauge
{
public:
    CString m_name;
    double m_headHigh = -9e32; // elevation of the pipe head
    double m_pipeLength = -9e32;
    double m_x = -9e32;
    double GetHeadHigh() const { return m_headHigh; }
    double GetPipeLength() const { return m_pipeLength; }
    double GetPositionX() const { return m_x; }
    bool operator==(const CPerDateGroundWaterGauge&) const = default;
};

class CPerDateGroundWater
{
public:
    CString m_time; // survey date and time as shown
    double m_leftX = -9e32, m_leftWL = -9e32, m_rightX = -9e32, m_rightWL = -9e32;
    std::vector<double> m_levels; // elevation per gauge, -9e32 not read
    std::array<double, 2> m_Fs {-9e32, -9e32}, m_Pr {-9e32, -9e32};
    int m_nStatus = -1;
    double GetWaterLevel(int gauge) const;
    bool operator==(const CPerDateGroundWater&) const = default;
};

class CPerDateGroundWaterData
{
public:
    CCase m_case;
    std::array<double, 2> m_pFs {1.2, 1.0};

    int GetGaugeCount() const { return int(m_gauges.size()); }
    CString GetGaugeName(int i) const;
    CPerDateGroundWaterGauge* GetGaugePointer(int i);
    CPerDateGroundWaterGauge& AddGauge();
    int GetSurveyCount() const { return int(m_surveys.size()); }
    CPerDateGroundWater* GetSurveyDataPointer(int i);
    CString GetSurveyTimeText(int i) const;
    CPerDateGroundWater& AddSurvey();

    bool IsExistCalcResult() const;
    void ClearResult();
    // The survey with the least (kind 0 normal, 2 seismic) or the greatest
    // (1 normal, 3 seismic) Fs; false when no survey has one.
    bool GetMinMaxFsRating(int kind, int& index, double& value) const;
    // The first `limit` characters and the rest.
    static void StringDivision(const CString& name, CString& first, CString& second, int limit);

    // The water line of a survey: left end, read gauges by position, right end.
    std::vector<std::pair<double, double>> MakeWaterLine(int survey) const;
    // Computes every survey on a copy of the case.
    void Keisan(const CConditionList& cl, const CCase& c);

    void Copy(const CPerDateGroundWaterData& o);
    bool operator==(const CPerDateGroundWaterData& o) const;
    void Serialize(CArchive& ar);

private:
    std::vector<CPerDateGroundWaterGauge> m_gauges;
    std::vector<CPerDateGroundWater> m_surveys;
};

} // namespace arn
