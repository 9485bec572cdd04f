#pragma once
// Newmark's seismic sliding displacement of a slip mass. CNewmarkCommon
// computes a designated arc: its yield seismic coefficient (the Kh at
// which the case's formula gives Fs 1), its three rigid-body forms, and the
// sliding block's history under the chosen input motion. CNewmark does the
// same over a set of circles: every circle's yield coefficient and depth,
// then the rotation history of the circle with the least one.
#include "framework/String.h"
#include "outside/arninput/Case.h"
#include "outside/arnplan/newmark/DatNewmark.h"
#include "outside/arnplan/newmark/NewmarkMove.h"
#include "outside/arnplan/newmark/NewmarkRA_CalcBase.h"

#include <array>
#include <vector>

class CArchive;
class CWnd;
class QByteArray;

namespace arn {

class CArcCase;
class CCalcDriver;
class CConditionList;
class CRepeatList;
class CSliceList;

// Which sections of the Newmark report print (twelve switches, in order:
// explanation, result page, ground constants, arc list, time history,
// input information, loads and strata, slice summary, slice details, slice
// coordinates, print-case name, the moved arc).
class PrintNewmarkSet
{
public:
    std::array<int, 12> m_item {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    // Some section is chosen.
    bool IsPrint() const;
    bool operator==(const PrintNewmarkSet&) const = default;
    void Serialize(CArchive& ar);
};

// An input motion: its name, time step (s) and accelerations (gal).
class CNewmarkWave
{
public:
    CString m_name;
    double m_dt = 0;
    std::vector<double> m_acc;
    bool operator==(const CNewmarkWave&) const = default;
    void Serialize(CArchive& ar);
    // Reads a text of two columns, time and acceleration, one step a line
    // (blank lines and lines starting with # or ' skipped); the times must
    // start at or after 0 and rise at an even step. False with the reason.
    bool ReadText(const QByteArray& text, CString& message);
};

class CNewmarkCommon
{
public:
    CNewmarkCommon();
    virtual ~CNewmarkCommon();
    CNewmarkCommon(const CNewmarkCommon&) = delete;
    CNewmarkCommon& operator=(const CNewmarkCommon&) = delete;

    // 15 the repeated-arc form, 0 the designated arc.
    virtual int WhatNM() const { return 0; }

    int m_bResidual = 0; // peak and residual strengths
    int m_bReCut = 0; // slices re-cut as the mass moves
    int m_bRemoveUplift = 0; // with the re-cut: uplifted slices removed
    // The residual c and φ (degrees) of the site's strata by their index.
    std::vector<std::array<double, 2>> m_resStrength;
    PrintNewmarkSet m_print;
    std::vector<CNewmarkWave> m_waves;
    int m_nCurrentWave = 0;
    CCase m_case;

    // What the case view hands over before the dialog runs (not owned).
    void SetData(CWnd* view, CConditionList* cl, CCase* c, CRepeatList* repeat, CArcCase* arc);
    CWnd* GetView() const { return m_pView; }
    CConditionList* GetConditionList() const { return m_pCl; }
    CCase* GetDataCase() const { return m_pCase; }
    CRepeatList* GetRepeatList() const { return m_pRepeat; }
    CArcCase* GetArcCase() const { return m_pArcCase; }
    // The name of the case the results were computed for.
    const CString& GetResultCaseName() const { return m_case.GetCaseName(); }
    // There are results, and they belong to another case or to the case as
    // it was before it changed.
    bool IsNewmarkCaseChange(const CString& name) const;
    // Clears the results of one input motion; -1 every result.
    void ClearCurrentResult(int wave);

    CString GetCurrentDataName() const;
    const CNewmarkWave* GetCurrentWave() const;
    // The history of the last calculation; null when it has no step.
    const DatNewmarkArray* GetCurrentResult() const { return m_result.GetSize() ? &m_result : nullptr; }
    const DatNewmark* GetFinalResult() const
    {
        return m_result.GetSize() ? m_result.GetAt(m_result.GetSize() - 1) : nullptr;
    }
    const std::vector<NewmarkEpisode>& GetEpisodes() const { return m_episodes; }
    // Rigid-body forms 1 to 3 (null for another number).
    const CNewmarkRA_CalcBase* GetRABase(int method) const;
    double GetKy() const { return m_ky; }
    bool IsResult() const { return m_result.GetSize() > 0; }
    // The rotation at which the mass last stood still: that of the last
    // step of the history whose velocity is not positive; 0 without one.
    double GetStillRotation() const;
    // The driver of the slice lists the reports and figures show: over
    // repeated arcs the chosen circle moved by GetStillRotation
    // (MakeCalcDriverAfterMoveEnko), otherwise the result's case on the
    // condition list SetData gave, computed at its planned safety factors.
    // The driver points into tempData or this data. False without a
    // condition list or slices.
    bool MakeSliceDriver(CCalcDriver& driver, CNewmarkTempData& tempData);
    virtual void ClearResult();

    // Computes the case on a copy; false with the reason (nothing of the
    // last result is kept then).
    virtual bool Keisan(const CConditionList& cl, const CCase& c, CString& message);
    // The same on what SetData gave.
    bool Keisan(CString& message);

    void Copy(const CNewmarkCommon& o);
    bool operator==(const CNewmarkCommon& o) const;
    virtual void Serialize(CArchive& ar);

protected:
    // The seismic coefficients of the current motion; false without one.
    bool MotionCoefficients(std::vector<double>& k, double& dt, CString& message) const;
    CNewmarkMove::Options MoveOptions(bool rotational) const;
    void SerializeCommon(CArchive& ar);

    double m_ky = -9e32;
    std::array<CNewmarkRA_CalcBase, 3> m_ra;
    DatNewmarkArray m_result;
    std::vector<NewmarkEpisode> m_episodes;
    CWnd* m_pView = nullptr;
    CConditionList* m_pCl = nullptr;
    CCase* m_pCase = nullptr;
    CRepeatList* m_pRepeat = nullptr;
    CArcCase* m_pArcCase = nullptr;
};

// One circle of the repeated-arc form.
struct NewmarkArcPoint
{
    double xc = 0, yc = 0, r = 0;
    double fs = -9e32, depth = -9e32;
    double KhRev = -9e32, KhRevRes = -9e32;
    int status = -1;
    bool operator==(const NewmarkArcPoint&) const = default;
};

// The contour record of the circle a repeated-arc history was computed
// for: its centre and the radius its rotation turns into a displacement at.
class DatNewmarkCont
{
public:
    double m_xc = -9e32, m_yc = -9e32, m_r = 1.0;
    double GetRadius() const { return m_r; }
};

class CNewmark : public CNewmarkCommon
{
public:
    int WhatNM() const override { return 15; }

    // The circles: centres on a grid from (x0, y0) to (x1, y1) with nx × ny
    // points, radii r0 to r1 in nr steps.
    double m_x0 = -9e32, m_x1 = -9e32, m_y0 = -9e32, m_y1 = -9e32, m_r0 = -9e32, m_r1 = -9e32;
    int m_nx = 1, m_ny = 1, m_nr = 1;

    const std::vector<NewmarkArcPoint>& GetPoints() const { return m_points; }
    // The circle the history was computed for; null without a result.
    const NewmarkArcPoint* GetCurrentSelectRes(int& index) const;
    // The radius the history's rotation turns into a displacement at.
    double GetRadius() const;
    // The contour record of the chosen circle (radius 1 without one).
    DatNewmarkCont GetCurrentCont() const;
    void ClearResult() override;
    // Takes the circles from the active centre range of radii when the
    // repeated-arc list has one.
    void TakeArcRange();

    using CNewmarkCommon::Keisan;
    bool Keisan(const CConditionList& cl, const CCase& c, CString& message) override;

    // The driver of the chosen circle's mass turned by rot (rad, downslope
    // positive) on the case of the result and the condition list SetData
    // gave: its own slice list holds the moved mass cut again (the strength
    // of a slid mass when rot is positive, the uplifted slices dropped when
    // asked) with the forces at the case's planned safety factors; the
    // driver (a new one) points into tempData, which must outlive it.
    // False, the list empty, without a result, a condition list or slices.
    bool MakeCalcDriverAfterMoveEnko(CCalcDriver& driver, double rot, CNewmarkTempData& tempData) const;

    void Copy(const CNewmark& o);
    bool operator==(const CNewmark& o) const;
    void Serialize(CArchive& ar) override;

private:
    std::vector<NewmarkArcPoint> m_points;
    int m_nSelect = -1;
};

} // namespace arn
