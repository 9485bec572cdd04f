#pragma once
// Ponding of a slope on a designated slip: the reservoir level rises from
// the lowest to the highest level of the water-level table and falls back,
// and every level is computed as a case with that ponding level (the
// ponding formula of the plan's method) and the water in the slope at that
// level; on the way down the water in the slope stays behind at the
// residual level WL + (start − WL)·ratio.
#include "outside/arnplan/PlanStep.h"
#include "outside/arninput/Case.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CArchive;
class CDC;

namespace arn {

class CArcCase;
class CArcSetRadius;
class CConditionList;
class CPlanWork;
class CRepMesh;
struct CRepMeshPoint;
class CShape;
class CSliceList;
class ViewInf;

// One water level of the rising or falling phase.
class CTansui
{
public:
    CTansui() = default;
    // A copy owns its arcs: the arc list of a level marks and selects them
    // in place, which must not reach the level it was copied from.
    CTansui(const CTansui& o);
    CTansui& operator=(const CTansui& o);
    CTansui(CTansui&&) = default;
    CTansui& operator=(CTansui&&) = default;

    double m_WL = -9e32; // ponding level
    double m_zanWL = -9e32; // water left in the slope (falling phase)
    double m_zanRate = -9e32; // residual ratio, per cent (falling phase)
    std::array<double, 2> m_RD {-9e32, -9e32}; // Fs normal, seismic
    std::array<double, 2> m_Pr {-9e32, -9e32};
    double m_R = -9e32, m_D = -9e32; // ΣS and ΣT of the normal state
    int m_nStatus = -1;
    // Over repeated arcs: the step's arcs and the positions in them of the
    // least Fs and the greatest Pr, normal and seismic (-1 none). The arc
    // list of the level marks and selects its arcs in place.
    std::shared_ptr<CRepMesh> m_mesh;
    std::array<int, 2> m_minFs {-1, -1}, m_maxPr {-1, -1};
    // The arc the step stands for: the one selected in its arcs, else the
    // one of least Fs in the state (0 normal, 1 seismic); null without arcs.
    const CRepMeshPoint* GetCurrentArc(int state) const;
    bool operator==(const CTansui& o) const;
    void Serialize(CArchive& ar);
};

using CTansuiArray = CRecordArray<CTansui>;

class CTansuiBase
{
public:
    double m_pFsN = 1.2, m_pFsQ = 1.0;
    double m_KhU = 0.0, m_KhD = 0.0; // seismic coefficients rising and falling
    double m_Gyakusan = -9e32; // safety factor of the back-calculation
    double m_Hosei = -9e32; // correction value
    int m_nStrata = 0;
    CTansuiArray m_up, m_down;
};

// How the falling phase takes the water-level table, as the dialogs and the
// reports say it: a level's falling pitch and residual ratio serve the drop
// from it to the next selected level below, and the water left in the slope
// stands above the reservoir by that ratio of the drop from the highest
// level, or from the last level above whose residual water was cleared.
inline constexpr char16_t kTansuiResidualNote[]
    = u"下降時のピッチと残留率は、その水位から下の次の選択水位までの下降に用います。"
      u"残留水位 ＝ 水位 ＋ 残留率 ×（最高水位 － 水位）。残留解除を選択した水位より下では、"
      u"最高水位に代えてその水位を用います。";

// The water surface of a ponding level from xl to xr: the stretch where the
// level stands above the ground reaching from the reservoir's end of the
// terrain (its lower end, the left one on a tie) to where the ground first
// rises above the level; ground below the level beyond that holds no
// reservoir water. At most one stretch; a terrain of fewer than two points
// leaves the whole width; beyond the terrain's ends there is none.
std::vector<std::pair<double, double>> TansuiSurfaceSpans(const CShape* ground, double level, double xl, double xr);

class CTansuiData
{
public:
    // One row of the water-level table: highest, A, B, C, lowest.
    struct Row
    {
        double WL = -9e32;
        int upSel = 0;
        double upP = -9e32; // rising pitch below the next selected level
        int downSel = 0;
        double downP = -9e32; // falling pitch below this level
        double downRest = 0; // residual ratio from this level down, per cent
        int restClear = 0; // the water in the slope drains at this level
        bool operator==(const Row&) const = default;
    };
    static constexpr int kRows = 5;

    CTansuiData();
    ~CTansuiData();
    CTansuiData(const CTansuiData&) = delete;
    CTansuiData& operator=(const CTansuiData&) = delete;

    int m_nMode = 0; // 0-5: even the reference water surface, odd the fill-dam method
    int m_nQuake = 0;
    int m_nZanLine = 0; // 1: residual water lines given
    double m_rateByZanline_MaxB = -9e32, m_rateByZanline_MaxMin = -9e32;
    std::array<Row, kRows> m_rows;
    CCase m_case;

    bool IsKijunSuimen() const { return m_nMode >= 0 && m_nMode <= 5 && m_nMode % 2 == 0; }
    bool IsFillDam() const { return m_nMode >= 0 && m_nMode <= 5 && m_nMode % 2 == 1; }
    bool IsTansuiStandardWater() const { return IsKijunSuimen(); }
    bool IsTansuiFilldam() const { return IsFillDam(); }
    int IsQuake() const { return m_nQuake; }
    CTansuiBase& GetTansuiBase() { return m_base; }
    const CTansuiBase& GetTansuiBase() const { return m_base; }
    CTansuiArray& GetArrayUp() { return m_base.m_up; }
    CTansuiArray& GetArrayDown() { return m_base.m_down; }
    int GetArrayUpNum() const { return m_base.m_up.GetSize(); }
    int GetArrayDownNum() const { return m_base.m_down.GetSize(); }
    CShape* GetZanLine(int i) const { return (i == 0 || i == 1) ? m_zan[size_t(i)].get() : nullptr; }
    // Residual water line i (0 or 1), made empty with that name when there
    // is none yet; null for another index.
    CShape* CreateZanLine(int i, const CString& name);
    bool IsResult() const { return GetArrayUpNum() > 0 || GetArrayDownNum() > 0; }
    // Conditions never set nor computed: what the conditions dialogs edit is
    // as new ponding data has it and there are no results.
    bool IsNewConditions() const;
    void ClearResult();

    // A level of a phase: the ponding level, the residual ratio (per cent)
    // and the level the water in the slope fell from; falling, also the
    // rows of the table between which the drop that ends at it lies (its
    // ratio is the upper row's; -1 for the first level, where none has
    // begun).
    struct Level
    {
        double wl = 0, rate = 0, top = 0;
        int from = -1, to = -1;
    };
    // The levels of the water-level table: rising from the lowest level
    // through the selected ones at their rising pitch, falling from the
    // highest through the selected ones at their falling pitch, each
    // stretch below a level with that level's residual ratio.
    void GetLevels(std::vector<Level>& up, std::vector<Level>& down) const;
    // Both phases of the table on copies of the case.
    void Keisan(const CConditionList& cl, const CCase& c);
    // Both phases between two levels at an even pitch with one residual
    // ratio (per cent), planned normal Fs pfs.
    void TryalUpDown(const CConditionList& cl, const CCase& c, double upper, double lower, double pitch,
        double zanryuritu, double pfs);
    // Both phases of the table over the circles of an arc set: each step
    // keeps its arcs, the least Fs and the greatest Pr of each state.
    // The arc set is bound to each step's copy while it computes (with the
    // arc case whose key filters the circles) and left unbound.
    void KeisanArc(const CConditionList& cl, const CCase& c, CArcSetRadius& arcSet, CArcCase* arcCase = nullptr);
    // The water level of one step drawn on the view (the chosen phase and
    // step; nothing when there is none), as its water surface on the
    // reservoir's side when a ground is given (see TansuiSurfaceSpans).
    void Draw(CDC* dc, const ViewInf& view, bool rightUpper, double xl, double xr, int phase, int step,
        const CShape* ground = nullptr) const;

    // The step that views and printed pages show (not stored): the phase
    // (0 rising, 1 falling), the step in it (-1 none) and whether its water
    // is drawn.
    int m_nState = 0;
    int m_nActiveStep = -1;
    bool m_bShowWater = true;
    const CTansui* GetActiveTansui() const;
    // The computed step of least Fs (in the plan's state) over both
    // phases; false when no step has one.
    bool GetLeastStep(int& phase, int& step) const;
    // What a printed page shows: the step chosen on the view, else the
    // step of least Fs. Returns what was shown before, for RestoreShown.
    struct Shown
    {
        int state = 0, step = -1;
        bool water = true;
    };
    Shown PrepareShown();
    void RestoreShown(const Shown& s);
    // The step of the phase (falling with `down`) whose ponding level is wl
    // and, falling, whose water left in the slope is zan (a blank zan
    // matches any); -1 when no step has them.
    int GetWLTansuiIndex(bool down, double wl, double zan) const;
    // The active step as level lines from xl to xr: its ponding level (as its
    // water surface when a ground is given, see TansuiSurfaceSpans) and, where it
    // differs, the water left in the slope; with `peculiar` in the mode of
    // the special drawdown also the residual water lines. Nothing while the
    // water display is off or no step is active.
    void Draw(CDC* dc, const ViewInf& view, bool rightUpper, double xl, double xr, bool peculiar = true,
        const CShape* ground = nullptr) const;
    // A ponding level as its water surface from xl to xr (see
    // TansuiSurfaceSpans).
    static void DrawSurface(
        CDC* dc, const ViewInf& view, bool rightUpper, const CShape* ground, double level, double xl, double xr);
    // The residual water lines, when they are given.
    void DrawZanLines(CDC* dc, const ViewInf& view) const;
    // Whether the special drawdown slices and lines apply (mode 1).
    bool IsPeculiar() const { return m_nMode == 1; }
    // Fills the list with the slices of a ponding state on a copy of the
    // case: the ponding level is the active step's (else the first of
    // `levels`, else the case's own) and the water in the slope is that
    // step's; with `down` in the special drawdown mode the first residual
    // water line, when given, is the water in the slope. Returns the
    // list's CalcCheck code.
    int CreatePeculiarData(
        bool down, CSliceList& list, const std::vector<double>* levels, const CCase& c, const CConditionList& cl) const;

    // The case of computed level `index` of the rising phase (or of the
    // falling one with `down`): the plan's case with that ponding level, the
    // ponding formula of the plan's method, the phase's seismic coefficient
    // and the plan's seismic state and planned safety factors. False, and
    // `out` untouched, when there is no such level.
    bool GetResultCase(int index, CCase& out, bool down) const;
    // A print case of the ponding reports: computed level `index` of the
    // rising phase (GetPrintCaseDown: of the falling one) as GetResultCase
    // fills `out`, with what its pages show: the ponding level (value1),
    // the water left in the slope and its residual ratio in per cent
    // (value2, value3; blank when rising), the phase (down) and the slices
    // of that state. 1 when the level was computed (it is printed), else 0
    // with nothing changed.
    int GetPrintCaseUp(int index, CCase& out, double& value1, bool& down, double& value2, double& value3,
        CSliceList& slices, const CConditionList& cl) const;
    int GetPrintCaseDown(int index, CCase& out, double& value1, bool& down, double& value2, double& value3,
        CSliceList& slices, const CConditionList& cl) const;
    // The report items printed for the plan: 1 summary table, 2 calculation
    // conditions, 3 Fs and deterrent force, 4 effective resistance, 5 the
    // ponding report, 6 input information, 7 loads and strata, 8 slice
    // summary, 9 slice detail, 10 slice coordinates (0 off, 1 on).
    static constexpr int kPrintItems = 10;
    std::array<int, kPrintItems> m_print {1, 1, 1, 0, 1, 0, 0, 0, 0, 0};
    int IsPrint(int n) const { return n >= 1 && n <= kPrintItems ? m_print[size_t(n - 1)] : 0; }
    // The water in the slope at a computed step as a water-level shape of
    // its own (the case's active water level raised to the step's level in
    // the slope: its residual level when falling); null without the case's
    // active terrain.
    std::unique_ptr<CShape> MakeStepWaterLine(const CTansui& t, const CConditionList& cl, const CCase& c) const;

    void Copy(const CTansuiData& o);
    bool operator==(const CTansuiData& o) const;
    void Serialize(CArchive& ar);

private:
    using StepCalc = std::function<void(CTansui&, CPlanWork&)>;
    // A step on the designated slip at the planned safety factors.
    StepCalc DesignatedStep() const;
    void Run(const CConditionList& cl, const CCase& c, const std::vector<Level>& up, const std::vector<Level>& down,
        const StepCalc& calc);
    // The slices of the ponding state of step t (null: the case's own
    // levels), as CreatePeculiarData describes: the water in the slope is
    // the residual level when `falling`, the residual water line with `down`.
    int StepSlices(const CTansui* t, bool falling, bool down, CSliceList& list, const std::vector<double>* levels,
        const CCase& c, const CConditionList& cl) const;
    int GetPrintCase(int index, bool down, CCase& out, double& value1, double& value2, double& value3,
        CSliceList& slices, const CConditionList& cl) const;
    CTansuiBase m_base;
    std::array<std::unique_ptr<CShape>, 2> m_zan;
};

} // namespace arn
