#pragma once
// One calculation case of the slope program: which shapes of the section it
// uses, how it is computed (formula, seismic mode, Kh, planned safety factors)
// and its results. The case-wide settings shared by all cases are statics.
#include "framework/String.h"

#include <array>
#include <memory>
#include <vector>

class CArchive;
class CDC;

namespace arn {

class CConditionList;
class CDPoint;
class ViewInf;
class CShape;
class CSpSlideFace;

class CCase
{
public:
    // Formula indexes (m_nCalcType).
    enum Formula {
        kFellenius = 0,
        kFelleniusPonding = 1,
        kModifiedFellenius = 2,
        kFelleniusRa = 3,
        kBishop = 4,
        kJanbu = 5,
        kShinJanbu = 6,
        kTschebotarioff = 7,
        kModifiedFelleniusRoad = 8,
        kFelleniusLand = 9,
        kTakuchiFellenius = 10,
        kTakuchiModified = 11,
    };
    static constexpr int kFormulas = 12;

    CCase();
    ~CCase();
    CCase(const CCase& other);
    CCase& operator=(const CCase& other);
    void Copy(const CCase& other) { *this = other; }
    // Takes the other case's calculation settings and results, but keeps its
    // own name, kind (repeated-arc, input screen) and the shapes and loads it
    // uses and shows: the construction-stage reports lend one case's
    // settings to another whose shapes they have put in place. The second
    // argument is 0 (no other mode).
    void CopyPartial(const CCase& other, int mode);

    const CString& GetCaseName() const { return m_caseName; }
    void SetCaseName(const CString& name) { m_caseName = name; }
    // 0 normal only, 1 normal and seismic, 2 seismic only.
    int GetQuake() const { return m_nQuake; }
    void SetQuake(int q) { m_nQuake = (q >= 0 && q <= 2) ? q : 0; }
    // The formula index (m_nCalcType); an index outside 0-11 is ignored.
    void SetSikiSelect(int formula)
    {
        if (formula >= 0 && formula < kFormulas)
            m_nCalcType = formula;
    }
    // The seismic mode as the dialogs name it: "常時", "常時・地震時", "地震時".
    CString GetQuakeSourceText() const
    {
        return CString(m_nQuake == 0 ? u"常時" : m_nQuake == 2 ? u"地震時" : u"常時・地震時");
    }
    bool HasNormal() const { return m_nQuake != 2; }
    bool HasSeismic() const { return m_nQuake != 0; }

    // The active shape of kind 0 terrain, 1 stratum line, 2 water level or 3
    // slip face; null when none.
    CShape* GetActiveShape(int kind, const CConditionList& cl) const;
    // Index of the active shape of a kind; for loads (4) the first active load; -1 none.
    int GetActive(int kind) const;
    void SetActive(int kind, int index);
    // exclusive: the shape becomes the only active one of its kind; a load
    // that is not exclusive joins the active loads. A negative index makes
    // no shape of kinds 0-3 active.
    void SetActive(int kind, int index, bool exclusive);
    void SetInActive(int kind, int index);
    bool IsActive(int kind, int index) const;
    // No shape of any kind active (what the case shows stays).
    void ResetStatusFlags();
    // The active loads the condition list holds.
    int GetActiveKajuCount(const CConditionList& cl) const;
    // The shape at index of the kind left the section: the case's states
    // of the shapes after it (active and shown) move down one place.
    void RemoveShapeIndex(int kind, int index);
    // The shapes of a kind the case uses into the caller's list (not
    // owned): the active shape of kinds 0-3, the active loads (4) in their
    // order, every boring of the site (5; borings belong to no case).
    // Returns their number.
    int GetShapeActiveList(int kind, const CConditionList& cl, std::vector<CShape*>& list) const;
    // The shapes of a kind the case's section holds: every shape of the
    // kind on the input screen, the ones the case uses otherwise (as
    // GetShapeActiveList). Returns their number.
    int GetShapeList(int kind, const CConditionList& cl, std::vector<CShape*>& list) const;
    // The section rises to the right: the active terrain ends higher than
    // it starts. False without a terrain of two points.
    bool IsRightUpper(const CConditionList& cl) const;
    // Tension crack i (-1 the first one given) from the active terrain (its
    // first height at the crack's x) down its depth; false, both points blank, when there is no such crack or no
    // terrain above it.
    bool GetCrackCoordinates(const CConditionList& cl, CDPoint& top, CDPoint& bottom, int i = -1) const;
    const std::vector<int>& GetActiveKaju() const { return m_activeKaju; }
    void SetActiveKaju(const std::vector<int>& loads) { m_activeKaju = loads; }
    void SetActiveKaju2(const std::vector<int>& loads) { m_activeKaju = loads; }
    std::vector<int> GetActiveKajuExclusionArbit(const CConditionList& cl) const;
    // The case has an active load of the family (surcharge: distributed or
    // concentrated loads, else arbitrary deterrent forces) with valid
    // settings that acts in the state (0 normal, any other seismic).
    bool IsExistLoad(bool surcharge, int state, const CConditionList& cl) const;
    // The case's active loads that a caller's own load selection (indices
    // of loads; null: all of them) counts, into the caller's list (not
    // owned), the arbitrary deterrent forces only when withArbit is not 0.
    // Returns their number.
    int GetCustomActiveLoadList(
        const CConditionList& cl, std::vector<CShape*>& list, int withArbit, const std::vector<int>* selection) const;
    bool IsIncludeArbitLoad(const CConditionList& cl) const;
    // Whether the case's input can be calculated, checked in this order:
    // 0 it can; 1 no active terrain of two points; 3 its strata are not
    // recognised; 4 a stratum without its property; 5 a property without
    // γt or γsat; 6 one without C or φ (back-calculations accept this one);
    // 9 an active load with a value it needs not given.
    int CheckValidDataSetting2(const CConditionList& cl) const;
    // What the case shows of each kind: the kind's own switch, which a new
    // shape of the kind takes, and the shapes that differ from it. Showing
    // or hiding the whole kind forgets those exceptions.
    bool IsVisible(int kind) const;
    bool IsVisible(int kind, int index) const;
    void SetVisible(int kind, bool on);
    void SetVisible(int kind, int index, bool on);
    // Shows the kind as the other case does.
    void CopyVisible(int kind, const CCase& other);
    // Shows the borings as the other case does: every case of a site shows
    // the same borings.
    void SetBoringStatus(const CCase& other);
    // The shape at index of the kind is gone: the indexes above it move down.
    void RemoveVisibleIndex(int kind, int index);
    // All six kinds inactive: the input-screen case.
    void SetInActiveAll();

    // How the required deterrent force Pr enters the planned safety factor:
    // 0 p.Fs = (ΣS + Pr) / ΣT, 1 p.Fs = ΣS / (ΣT − Pr).
    int GetIsBunbo() const { return m_nIsBunbo; }
    void SetIsBunbo(int on) { m_nIsBunbo = on ? 1 : 0; }

    int GetCFID() const { return m_nCFID; }
    void SetCFID(int id) { m_nCFID = id; }
    bool IsIncludeRev() const;
    // The case takes part in a back-calculation: it has back-calculated
    // values, or its slip face computes a segment with them (strength
    // methods 0 and 1).
    bool IsIncludeRev(const CConditionList& cl) const;
    bool IsCalcBishopJanbu() const { return m_nCalcType >= kBishop && m_nCalcType <= kShinJanbu; }
    bool IsCalcJanbu() const { return m_nCalcType == kJanbu || m_nCalcType == kShinJanbu; }
    bool IsTakuchiSiki() const { return m_nCalcType == kTakuchiFellenius || m_nCalcType == kTakuchiModified; }
    bool IsTansuiKeisanModeNow() const { return m_bTansuiMode != 0; }
    bool IsRepeatCaseSetting() const { return m_bRepeat != 0; }
    bool IsEnableU() const { return m_bEnableU != 0; }
    void SetEnableU(bool on) { m_bEnableU = on ? 1 : 0; }
    // A slip face from a repeated-arc result that the case computes instead
    // of its active slip face (null: none). The case keeps its own copy.
    void SetRepSlideFace(const CSpSlideFace* face);
    CSpSlideFace* GetRepSlideFace() const { return m_repSlide.get(); }
    // Drops active shape indexes that the condition list no longer has.
    void AdjustDatasize(const CConditionList& cl);
    void ClearResult();
    // The case's own marks on the section: its tension cracks below the
    // active terrain and the moment centre of the residential-land formulas.
    void DrawSpecialSettings(CDC* dc, const ViewInf& view, const CConditionList& cl) const;

    // Converts the case's forces and stresses (results, back-calculated C).
    void ConvertSiUnit(bool toSI, double coef);
    void Serialize(CArchive& ar);

    // Case-wide settings.
    static double GetGanmaW();
    static void SetGanmaW(double g);
    // γw differs from the standard of the unit system by more than 5 %.
    static bool IsAbnormalGammaW();
    static int GetNU0();
    static void SetNU0(int on);
    static int GetNoCalcUoverGeo();
    static void SetNoCalcUoverGeo(int on);
    static double GetAnchorCondition(int i);
    static void SetAnchorCondition(int i, double v);
    static double GetGalUnit();
    static void SetGalUnit(double g);
    static int GetKyMinusTo0();
    static void SetKyMinusTo0(int on);
    static int GetPrintCaseName();
    static void SetPrintCaseName(int on);
    static int GetPrintPageNum();
    static void SetPrintPageNum(int on);
    // The design references behind the assumed present Fs of the
    // back-calculations and the planned Fs (0 none); for this run only.
    static int GetBunkenFs();
    static void SetBunkenFs(int index);
    static int GetBunkenPFs();
    static void SetBunkenPFs(int index);
    // γw converted with the unit system.
    static void ConvertSiUnitStatic(bool toSI, double coef);
    // The print switches (the site file's own record of case settings).
    static void SerializeStatic(CArchive& ar);
    static void ResetStatics();

    CString m_caseName;
    // The title the case's CAD sheet was last saved with; empty: the sheet
    // is titled with the case's name.
    CString m_cadTitle;
    int m_nQuake = 1;
    int m_nCalcType = kFellenius;
    int m_nWaterType = 0; // pore-pressure variant
    int m_nJanbuType = 0; // 1: with the seepage force of free groundwater
    int m_nTansuiMethod = 0; // ponding method 0-5
    int m_nSlipType = 0; // SHIN-Janbu crack block 0-3
    double m_Kh = 0.0;
    std::array<double, 2> m_PFs {1.2, 1.0}; // planned Fs, normal and seismic
    std::array<double, 2> m_Fs {-9e32, -9e32}; // results
    std::array<double, 2> m_Pr {-9e32, -9e32};
    double m_revC = -9e32; // back-calculated C and φ
    double m_revPhi = -9e32;
    // The line of the back-calculation at the assumed Fs: its C at tanφ = 0
    // and its tanφ at C = 0 (-9e32 not back-calculated).
    double m_revC0 = -9e32;
    double m_revTanPhi0 = -9e32;
    double m_assumedFs = 1.0; // assumed Fs of the back-calculation
    // The side of the assumed Fs the case's true Fs lies on: 0 at most it
    // (Fs ≦ vFs), 1 above it (Fs ＞ vFs).
    int m_nRelation = 0;
    // Fs lies on the case's side of its assumed Fs; false for a blank Fs
    // or assumed Fs, or another relation. Fs within round-off of the
    // assumed Fs counts as equal to it.
    bool IsValidFsArea(double fs) const;
    // Tension cracks (formulas 3 and 6): x and depth, -9e32 none.
    std::array<double, 2> m_crackX {-9e32, -9e32};
    std::array<double, 2> m_crackDepth {-9e32, -9e32};
    // SHIN-Janbu inputs: angle θ (degrees) and water depth Zw of the initial
    // slip [0] and of the single slip [1]; γt, γsat and φe (degrees) of the
    // slip mass. -9e32 where not given: the top stratum and the water line
    // serve instead.
    std::array<double, 2> m_shinTheta {-9e32, -9e32};
    std::array<double, 2> m_shinZw {-9e32, -9e32};
    double m_shinGammaT = -9e32;
    double m_shinGammaSat = -9e32;
    double m_shinPhiE = -9e32;
    // Zw of the crack the formula uses: the single slip's for SHIN-Janbu
    // slip types 2 and 3, else the initial slip's.
    double GetCrackZw() const;
    double m_xo = -9e32; // moment centre of the residential-land formulas
    double m_yo = -9e32;
    int m_bRepeat = 0;
    int m_bInputScreen = 0;
    int m_bTansuiMode = 0;
    std::vector<double> m_tansuiLevels; // ponding water elevations
    // Residual rate of the pore-water pressure of the ponding calculation
    // (a fraction; not positive: none), or taken stratum by stratum.
    double m_tansuiZanRate = -9e32;
    int m_bTansuiZanByStratum = 0;
    int m_bEnableU = 1;
    int m_nCFID = -1;

private:
    std::array<int, 4> m_active {-1, -1, -1, -1};
    std::array<int, 6> m_visible {1, 1, 1, 1, 1, 1};
    // Per kind, the indexes (ascending) of the shapes shown otherwise than
    // the kind's switch says.
    std::array<std::vector<int>, 6> m_visibleExcept;
    std::vector<int> m_activeKaju;
    std::unique_ptr<CSpSlideFace> m_repSlide;
    int m_nIsBunbo = 0;
};

} // namespace arn
