#pragma once
// IDspSource: what the depth-range display data and the improvement helpers
// read of an analysis point. CDspSourceOf adapts any point class that offers
// these members under the same names, so the display code does not depend on
// the engine's analysis-point class.
class CPrmSoil;
class CPrmBoring;
class CPrmJudge2Ary;
class CPrmSigmaAry;

class IDspSource
{
public:
    virtual ~IDspSource() = default;
    // The planned layer table and boring log.
    virtual const CPrmSoil& SoilPlan() = 0;
    virtual const CPrmBoring& BoringPlan() = 0;
    // Judgement-depth rows with N rows and layer rows shown.
    virtual void MakeRecordNew2Ex(CPrmJudge2Ary& rows, int showN, int showSoil) = 0;
    // A planned layer has its boundary at this surveyed depth.
    virtual bool IsExistSoilDepth(double depth) = 0;
    // The point has a result of its standard's first motion: slot 0, or
    // slot 2 (level 2 type I) under the road standard of 2002, which has no
    // slot 0.
    virtual bool HasResult() = 0;
    // Overburden-stress rows down to the depth.
    virtual void MakeSigma(CPrmSigmaAry& rows, double depth) = 0;
};

template <class Point> class CDspSourceOf : public IDspSource
{
public:
    explicit CDspSourceOf(Point& point)
        : m_point(point)
    {
    }
    const CPrmSoil& SoilPlan() override { return m_point.SoilPlan(); }
    const CPrmBoring& BoringPlan() override { return m_point.BoringPlan(); }
    void MakeRecordNew2Ex(CPrmJudge2Ary& rows, int showN, int showSoil) override
    {
        m_point.MakeRecordNew2Ex(rows, showN, showSoil);
    }
    bool IsExistSoilDepth(double depth) override { return m_point.IsExistSoilDepth(depth); }
    bool HasResult() override { return m_point.pLiquid(0) != nullptr || m_point.pLiquid(2) != nullptr; }
    void MakeSigma(CPrmSigmaAry& rows, double depth) override { m_point.MakeSigma(rows, depth); }

private:
    Point& m_point;
};
