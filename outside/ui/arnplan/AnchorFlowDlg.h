#pragma once
// CAnchorFlowDlg: the modeless anchor-option (アンカー照査) or geotextile
// flow on the works' target case. The user lays out the arrangement lines
// in a grid (or clicks their ends in the case view), sets the planned
// safety factors and computes; the flow asks the case view for the stratum
// properties, the design standard, the result detail and the print items,
// and tells it when it closes, so that the view ends the flow.
#include "framework/ui/grid/Spread7.h"
#include "outside/ui/arnplan/PlanDlg.h"

#include <array>
#include <vector>

namespace arn {

class CAnchorData;
class CAnchorHaitiAreaArray;
class CArcCase;
class CRepeatList;
class CCase;
class CShape;
class CConditionList;
class CTaisakukou;

class CAnchorFlowDlg : public CPlanDlgOf<CTaisakukou>
{
public:
    enum {
        IDD = 9700,
        IDC_PFS_N = 9701,
        IDC_PFS_Q = 9702,
        IDC_PULL = 9703, // restraint: pulling effect only
        IDC_TIGHTEN = 9704, // tightening effect only
        IDC_BOTH = 9705,
        IDC_ALPHA1 = 9706, // geotextile pull-out friction ratio
        IDC_AREAS = 9707,
        IDC_MOUSE = 9708,
        IDC_CALC = 9709,
        IDC_RESULT = 9710,
        IDC_STRATUM = 9711,
        IDC_BUNKEN = 9712,
        IDC_DETAIL = 9713,
        IDC_PRINT = 9714,
        IDC_ADD_ROW = 9715,
        IDC_DELETE_ROW = 9716,
        IDC_UPPER_FIRST = 9717,
        IDC_LOWER_FIRST = 9718,
        IDC_KTUS = 9719, // coefficients of the design-force check
        IDC_KTYS = 9720,
        IDC_HIKI = 9721,
        IDC_DESIGN = 9722, // the design conditions of the stage reports (driving order)
        IDC_HFS_N = 9723, // geotextile pull-out safety factors
        IDC_HFS_Q = 9724,
        IDC_SURCHARGE = 9725, // geotextile: surcharges over the anchorage counted
        IDC_SHORT_ANCHORAGE = 9726, // the anchors left out for a short anchorage
        IDC_OVER_ALLOWABLE = 9727, // the anchors whose design force exceeds their allowable force
    };

    // The modeless anchor check and geotextile flows, and the modal check
    // by driving order (one result per anchor installed).
    enum Kind { kAnchorCheck = 0, kGeotextile = 1, kDrivingOrder = 2 };
    explicit CAnchorFlowDlg(Kind kind, CWnd* view = nullptr);
    ~CAnchorFlowDlg() override;

    bool IsGeotext() const { return m_bGeotext; }
    // The repeated-arc setting of the view's case (not owned): over
    // repeated arcs the flow searches the circles of the arc case's centre
    // range.
    void SetArcs(CArcCase* arcCase, CRepeatList* repeat)
    {
        m_arcCase = arcCase;
        m_repeat = repeat;
    }

    // One arrangement line as typed: x1, y1, x2, y2, count (blank: as many
    // as fit), spacing along the line, distance of the first from the upper
    // end, then for anchors θ, Td, horizontal pitch, Lf, La, the reaction
    // length and the tendon of the design-force check (name, λ, Tus, Tys,
    // U, da, τb, τ; checked when Tus is given, Tys and the bond of tendon
    // and grout left out when blank), for geotextile layers L, TA normal,
    // TA seismic, horizontal pitch, the layers' name.
    using Row = std::vector<CString>;
    struct Entry
    {
        CString pfsN, pfsQ;
        int effect = 2; // 0 pulling only, 1 tightening only, 2 both
        int order = 0; // driving order: 0 the upper row first, 1 the lower
        CString alpha1;
        // The coefficients kTus, kTys and the pull-out safety factor of the
        // design-force check (blank: kept as they are).
        CString kTus, kTys, hiki;
        // Geotextiles: the safety factors of the pull-out resistance, normal
        // and seismic (blank: kept), and whether surcharges count.
        CString hfsN, hfsQ;
        int surcharge = 0;
        std::vector<Row> rows;
    };
    static int ColumnCount(bool geotext);
    // The head of a grid column (0-based) with its unit, as the reports
    // print the value.
    static CString ColumnTitle(bool geotext, int col);
    // Checks the entries into the data (its areas replaced and its
    // calculation anchors rebuilt), or gives the message and leaves it.
    // Geotextile layers must lie in the section of the terrain when one is
    // given.
    static bool Apply(
        const Entry& e, bool geotext, CAnchorData& data, CString& message, const CShape* terrain = nullptr);
    // The grid of the arrangement lines: its columns, the lines shown, and
    // the rows as typed.
    static void InitAreaGrid(CSpread7& grid, bool geotext);
    static void ShowAreaRows(CSpread7& grid, const CAnchorHaitiAreaArray& areas, bool geotext);
    static std::vector<Row> ReadAreaRows(CSpread7& grid, bool geotext);
    // The message of a calculation that could not be done.
    static CString StatusMessage(int status);
    // The anchors of the last calculation that the slip meets before their
    // anchorage, by their numbers in the arrangement ("" when none).
    static CString ShortAnchorageText(const CAnchorData& data);
    // The edits of the coefficients of the design-force check (kTus, kTys,
    // Hiki, in that order) in a row at y ending before x 415, what they
    // show of the data, and their texts into the entry.
    static void LayoutRates(CDialogTemplate& t, const std::array<int, 3>& ids, int y);
    static void ShowRates(CDialog& d, const std::array<int, 3>& ids, const CAnchorData& data);
    static void ReadRates(CDialog& d, const std::array<int, 3>& ids, Entry& e);

    // The view's clicks while the mouse input is on: the first click is one
    // end of a new arrangement line, the second its other end.
    void TakePoint(double x, double y);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    bool ApplyEntries(CString& message) override;
    void Compute() override;
    void ShowResults() override;
    // The normal and the seismic state: whether the target case computes it.
    std::array<bool, 2> ComputedStates() const;

private:
    CAnchorData& Data() const;
    Entry ReadEntry();
    void ShowAreas();
    void ShowSteps();
    void ShowValues();
    void OnMouse();
    void OnAddRow();
    void OnDeleteRow();
    void Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    bool m_bGeotext = false;
    bool m_bOrder = false;
    CArcCase* m_arcCase = nullptr;
    CRepeatList* m_repeat = nullptr;
    CSpread7 m_areas;
    CSpread7 m_result;
    // The status of the calculation just run, reported once it is shown.
    int m_nPendingStatus = 0;
    // A calculation was run whose anchors are still to be checked against
    // their allowable forces (a warning once it is shown).
    bool m_bPendingAllowable = false;
    bool m_bMouse = false;
    bool m_bFirstPoint = false;
    double m_px = 0, m_py = 0;
};

} // namespace arn
