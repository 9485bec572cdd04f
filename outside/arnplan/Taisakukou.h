#pragma once
// The countermeasure works of one case: the countermeasure mode (-1 none)
// and one plan object per kind of automatic calculation, each with its
// settings and the step results of its last calculation, stored with the
// case so that reports never recompute a plan.
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/arnplan/HaneageData.h"
#include "outside/arnplan/KiriMoriData.h"
#include "outside/arnplan/KuihaniData.h"
#include "outside/arnplan/PerDateGroundWaterData.h"
#include "outside/arnplan/ProjectLineData.h"
#include "outside/arnplan/TakuchiData.h"
#include "outside/arnplan/TansuiData.h"
#include "outside/arnplan/TikaHenkaData.h"
#include "outside/arnplan/seepage/SauseDriver.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CArchive;
class CDC;
class CRect;
class CWnd;

namespace arn {

class CArcCase;
struct CAnchorArcs;
class CCalcResArray;
class CGeologyArray;
class CNewmarkCommon;
class CRepeatList;
class CRepeateKey;
class ViewInf;

class CTaisakukou
{
public:
    CTaisakukou();
    ~CTaisakukou();
    CTaisakukou(const CTaisakukou&) = delete;
    CTaisakukou& operator=(const CTaisakukou&) = delete;

    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode < 0 ? -1 : mode; }
    bool IsUseTaisaku() const { return m_nMode >= 0; }
    // Set while the main frame makes a case out of a plan's result.
    void SetMovingCase(int on) { m_bMovingCase = on ? 1 : 0; }
    int IsMovingCase() const { return m_bMovingCase; }
    // The case a countermeasure calculation works on (not owned).
    void SetTargetCase(CCase* c) { m_pTarget = c; }
    CCase* GetTargetCase() const { return m_pTarget; }
    // The site file the ponded-slope calculation belongs to (set by the view
    // before that flow starts; not stored).
    void SetFilePath(const CString& path) { m_strFilePath = path; }
    const CString& GetFilePath() const { return m_strFilePath; }

    // Runs the dialog flow of the current mode on the target case through
    // the installed flows; IDCANCEL with a message when there is no target
    // case or no flow. The view resets the mode of the modal kinds.
    int ShowDlg(CWnd* view, CConditionList* cl, CCalcResArray* results, CGeologyArray* geology, CArcCase* arcCase,
        CRepeatList* repeat, ViewInf* viewInf);
    // The modeless anchor-option and geotextile flows; they end with their
    // message to the view, which then destroys them.
    bool CreateAncOptionDialogFlow(CWnd* view, CConditionList* cl, const std::vector<CCase*>& cases,
        CCalcResArray* results, CArcCase* arcCase, CRepeatList* repeat, ViewInf* viewInf);
    bool CreateGeotextDialogFlow(CWnd* view, CConditionList* cl, const std::vector<CCase*>& cases,
        CCalcResArray* results, CArcCase* arcCase, CRepeatList* repeat, ViewInf* viewInf);
    void DestroyAncOptionDialog();
    void DestroyGeotextDialog();
    // The Newmark calculations (15 over repeated arcs, 18 on the designated
    // arc) and the residential-land method.
    bool IsNewmark() const { return m_nMode == 15 || m_nMode == 18; }
    bool IsTakuchi() const { return m_nMode == 23; }
    // Set while a residential-land report draws: the section marks the
    // moment centre of the active result (else of the data).
    bool m_bTakuchiDraw = false;
    // The section of the target case as the view shows it while a
    // calculation runs, with what the plan of the mode adds: the water
    // level of the chosen step (groundwater-level change) or the planned
    // ground (construction stages), and the point the mouse is at while a
    // flow takes points. Nothing without a target case.
    void Draw(CDC* dc, const ViewInf& view) const;
    // The step whose state Draw shows (-1 none).
    void SetShowStep(int step) { m_nShowStep = step; }
    int GetShowStep() const { return m_nShowStep; }
    // Mouse input of a flow: while a handler is set the view hands its
    // clicks (SetShapeMousePoint) and moves (SetMouseMove) to the works.
    bool IsMouseEnable() const { return bool(m_onPoint); }
    void SetMouseHandler(std::function<void(const CDPoint&)> onPoint);
    void SetShapeMousePoint(const CDPoint& p);
    void SetMouseMove(CDC* dc, ViewInf* view, const CDPoint& p);
    // The view's replies to a flow that removes its planned cut or fill:
    // the construction-stage plan is cleared (its case before construction
    // and its steps) and the works are marked modified.
    void DeleteProjectKirido(CWnd* view, CConditionList* cl, CCalcResArray* results);
    void DeleteProjectMorido(CWnd* view, CConditionList* cl, CCalcResArray* results);

    CTikaHenkaData& GetTika() { return m_tika; }
    CHaneageData& GetHaneage() { return m_haneage; }
    CKuihaniData& GetKuihani() { return m_kuihani; }
    // The effective-resistance pile range (mode 7).
    CTeikouData& GetTeikou() { return m_kuihani.m_teikou; }
    CHaidoData& GetHaido() { return m_haido; }
    CMoridoData& GetMorido() { return m_morido; }
    CKiriMoriData& GetKiriMori() { return m_kiriMori; }
    // Construction stages: cutting (0) and filling (1).
    CProjectLineData& GetProject(int fill) { return fill ? m_projectFill : m_projectCut; }
    CProjectCutAncData& GetProjectCutAnc() { return m_projectCutAnc; }
    const CProjectCutAncData& GetProjectCutAnc() const { return m_projectCutAnc; }
    CTansuiData& GetTansui() { return m_tansui; }
    const CTansuiData& GetTansui() const { return m_tansui; }
    // The ponding results' Fs figure, Pr figure and legend, each on its own
    // context (null leaves it out), in the contexts' pixels.
    void DrawTansuiGraph(CDC* dcFs, const CRect& rcFs, CDC* dcPr, const CRect& rcPr, CDC* dcLegend,
        const CRect& rcLegend, int target) const;
    // The effective-resistance pile range: its slice figure, its Ru figure
    // with the ranges (laid over the slice figure's x scale) and the legend.
    void DrawTeikouGraph(CDC* dcSlice, const CRect& rcSlice, CDC* dcPile, const CRect& rcPile, CDC* dcLegend,
        const CRect& rcLegend, int target) const;
    CTakuchiData& GetTakuchi() { return m_takuchi; }
    // The survey data as entered (0) and the calculated copy (1).
    CPerDateGroundWaterData& GetPerDate(int i) { return m_perDate[i ? 1 : 0]; }
    CAnchorData& GetAnchor() { return m_anchor; }
    CAnchorData& GetGeotext() { return m_geotext; }
    const CAnchorData& GetAnchor() const { return m_anchor; }
    const CAnchorData& GetGeotext() const { return m_geotext; }
    // The Newmark data: 0 over repeated arcs (a CNewmark), 1 on the
    // designated arc; null until made.
    CNewmarkCommon* GetNewmark(int i) const;
    // The record the Newmark report shows: that of the run of the current
    // kind (the designated arc's in 18, the repeated arcs' in 15), else the
    // first that exists.
    CNewmarkCommon* GetReportNewmark() const;
    CNewmarkCommon& MakeNewmark(int i);
    // The seepage analysis with its drainage layers.
    CSauseDriver& GetSause() { return m_sause; }
    const CSauseDriver& GetSause() const { return m_sause; }

    // Runs the plan of the current mode on a copy of the case and marks the
    // works modified (the site must be saved to keep the results); false
    // for a mode whose plan is not computed here. The anchor and geotextile
    // plans (modes 12, 13, 22, 24) search the circles of `arcs` when it is
    // a repeated-arc case's.
    bool Keisan(const CConditionList& cl, const CCase& c, const CAnchorArcs* arcs = nullptr);
    // Computes the survey data as entered into the calculated copy.
    void KeisanPerDate(const CConditionList& cl, const CCase& c);
    bool IsModified() const { return m_bModified; }
    void SetModified(bool on) { m_bModified = on; }

    // The condition list's stratum properties took a new order (map: old
    // index to new index): what the works keep per stratum property (the
    // seepage values of the strata) follows them; an index beyond the map
    // keeps its place. With markModified the works are marked modified
    // when anything moved.
    void SetTaisakuStratumProp(const CConditionList& cl, const std::vector<unsigned>& map, bool markModified);

    void CopyAll(const CTaisakukou& other);
    bool operator==(const CTaisakukou& o) const;
    void Serialize(CArchive& ar);
    // The Fs contours of the circles the anchor and geotextile plans were
    // searched over are not stored: made again from those circles with the
    // Fs the works give, as the calculation made them with the arc case's
    // key, so that a site read back draws what it drew when saved.
    void CreateContours(const CRepeateKey& key);
    // The anchors (or geotextile layers) of a plan on the section.
    static void DrawAnchors(CDC* dc, const ViewInf& view, const CAnchorData& data);

private:
    // The ground of a construction step, and its elevation marked at both
    // ends of that ground: "EL＝" with the elevation over a 4 m tick.
    static void DrawConstructionHeight(CDC* dc, const ViewInf& view, const CConstructionHeight* height);
    // The moment centre of a residential-land calculation, a cross marked "O".
    void DrawTakuchiCentre(CDC* dc, const ViewInf& view) const;

    int m_nMode = -1;
    int m_bMovingCase = 0;
    bool m_bModified = false;
    CCase* m_pTarget = nullptr;
    CString m_strFilePath;
    const CConditionList* m_pCl = nullptr; // of the flow last started
    int m_nShowStep = -1;
    std::function<void(const CDPoint&)> m_onPoint;
    CDPoint m_mouse {-9e32, -9e32};
    CTikaHenkaData m_tika;
    CHaneageData m_haneage;
    CKuihaniData m_kuihani;
    CHaidoData m_haido;
    CMoridoData m_morido;
    CKiriMoriData m_kiriMori;
    CProjectLineData m_projectCut, m_projectFill;
    CProjectCutAncData m_projectCutAnc;
    CTansuiData m_tansui;
    CTakuchiData m_takuchi;
    CPerDateGroundWaterData m_perDate[2];
    CAnchorData m_anchor;
    CAnchorData m_geotext;
    std::array<std::unique_ptr<CNewmarkCommon>, 2> m_newmark;
    CSauseDriver m_sause;
};

} // namespace arn
