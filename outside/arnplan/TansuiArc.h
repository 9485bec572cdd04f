#pragma once
// The ponding repeated-arc data of one case: its ponding data (levels,
// settings and the step results over the arcs), which state (normal or
// seismic) its results are shown for, and whether its calculation dialog is
// open (not stored).
#include "outside/arnplan/TansuiData.h"

#include <memory>

class CArchive;
class CDC;
class CRect;
class CString;

namespace arn {

class CArcCase;
class CArcSetRadius;
class CConditionList;
class CRepeateKey;
class CShape;
class ViewInf;

class CTansuiArc
{
public:
    int GetQuake() const { return m_nQuake; }
    void SetQuake(int q) { m_nQuake = q ? 1 : 0; }
    bool IsDlgOpen() const { return m_bDlgOpen; }
    void SetDlgOpen(bool on) { m_bDlgOpen = on; }
    // The repeated-arc settings the ponded calculation searches with (the
    // case document's; not owned, not stored).
    void SetArcCase(CArcCase* arcCase) { m_pArcCase = arcCase; }
    CArcCase* GetArcCase() const { return m_pArcCase; }
    // Files before the ponding arc kept its state took it from the arc case.
    void TakeOverArcCase(const CArcCase& arcCase);
    // Becomes a copy of the source's ponding data (its steps with arcs of
    // their own) and shown state; it keeps its own arc case and dialog
    // mark, and draws the critical step.
    void Copy(const CTansuiArc& source);

    CTansuiData& GetTansuiData() { return m_data; }
    const CTansuiData& GetTansuiData() const { return m_data; }
    const CCase& GetCase() const { return m_data.m_case; }
    // The number of steps computed in both phases; 0 without results.
    int IsResult() const { return m_data.GetArrayUpNum() + m_data.GetArrayDownNum(); }
    void ClearResult();
    // Prepares a calculation over the active arc set: the ponding data
    // takes the case as the one its levels are computed from, so that the
    // case of a level (its detail and its report) is made from it also for
    // results read from a result file. Without an arc set nothing changes.
    void KeisanJouken(const CArcSetRadius* arcSet, const CCase& c);
    // Both phases over the arc set's circles on copies of the case.
    void Keisan(const CConditionList& cl, const CCase& c, CArcSetRadius& arcSet, CArcCase* arcCase = nullptr);
    // The step of the results on the view: the one chosen with
    // SetDrawWaterLevel, else the critical one (of every step of both phases
    // the one of least Fs in the shown state); its ponding level across the
    // client, the arcs marked for display in its arc list and its current
    // arc. Nothing without results. With the ground the level is drawn
    // where it stands above it, as the water surface.
    void Draw(CDC* dc, const ViewInf& view, bool rightUpper, const CShape* ground = nullptr) const;
    // The results' Fs figure, Pr figure and legend, each on its own context
    // (null leaves it out); the rectangles are the contexts' pixels.
    void DrawTansuiGraph(CDC* dcFs, const CRect& rcFs, CDC* dcPr, const CRect& rcPr, CDC* dcLegend,
        const CRect& rcLegend, int target) const;
    // Chooses the step the view draws: its index in the phase (0 rising,
    // 1 falling) and the result column of the ponded dialog's table that
    // was chosen (0 normal Fs, 1 normal Pr, 2 seismic Fs, 3 seismic Pr;
    // another value none). A column makes its extreme arc the step's
    // current arc. A step that does not exist leaves the critical one drawn.
    void SetDrawWaterLevel(int step, int column, int phase);
    // Remakes the contour lines of every step's arcs with the key (its
    // contour switch, pitch and state); Draw shows the drawn step's under
    // its arcs. Contours are not stored: a loaded site has none until the
    // next remake.
    void RemakeConter(const CRepeateKey& key);
    // The step that Draw shows; false without a computed step.
    bool GetDrawStep(int& phase, int& step) const;
    // The water in the slope that step was computed with on the case c
    // (its water level raised to the step's level, falling to the water
    // left behind); null without a step or without the case's terrain.
    std::unique_ptr<CShape> MakeDrawnWaterLine(const CConditionList& cl, const CCase& c) const;
    // The phase (0 rising, 1 falling) and step Draw shows; false without
    // a computed step.
    bool GetCriticalStep(int& phase, int& step) const;
    // The step Draw shows as the ponded dialog's rows name it, its phase
    // and its level ("下降時 湛水標高 WL=11.000m"); empty without a step.
    CString GetDrawStepText() const;

    void Serialize(CArchive& ar);
    // The step results of both phases alone (the ponded result file),
    // stored or read in place of the present ones; a damaged record throws
    // and leaves them as they were.
    void Serialize_CalcResult(CArchive& ar);
    // The ponded result file (.tvr): int32 version of the writer, then the
    // step results. Written whole or not at all; false when it could not be.
    bool WriteResultFile(const CString& path);
    // Reads a result file into these results; false, and nothing changed,
    // for a file that cannot be opened, of another version, damaged or with
    // bytes after its results.
    bool ReadResultFile(const CString& path);

private:
    int m_nQuake = 0;
    bool m_bDlgOpen = false;
    int m_nDrawPhase = 0, m_nDrawStep = -1; // not stored
    CArcCase* m_pArcCase = nullptr;
    CTansuiData m_data;
};

} // namespace arn
