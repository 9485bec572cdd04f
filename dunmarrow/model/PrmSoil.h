#pragma once
// CPrmSoil: the layer table of one analysis point, top first. An analysis
// point keeps one for the surveyed ground and one for the planned ground; the
// planned one is rebuilt from the surveyed one (MakeNumSoil, MakeAddSoil,
// MakeSubSoil) by the point's ground model. Stored depths are in the planned
// frame; subtracting the ground offset gives the surveyed frame.
#include "framework/Types.h"
#include "model/PrmRowList.h"

class CArchive;

// One soil layer. Depths in metres, unit weights in kN/m3.
struct tagSOIL
{
    double depth = BLANK_DOUBLE; // bottom of the layer (planned frame)
    int age = -1; // 0 alluvium, 1 diluvium, 2 bedrock, -1 not given
    int soilType = -1; // 0 clayey, 1 sandy, 2 gravelly, -1 not given
    double H = BLANK_DOUBLE; // thickness (CalcH)
    CString name;
    // Test values that files before version 62 kept per layer (FC, Cc, Ip,
    // D50, D10); read and written for those versions only.
    double obsolete[5] = {BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE};
    int exam = 0; // 0 judged, 1 non-liquefied, 2 clay layer judged as clay, -1 not given
    int bCsb = 0; // the Csb correction applies to this layer
    double gmt = BLANK_DOUBLE; // wet unit weight
    double gmsat = BLANK_DOUBLE; // saturated unit weight
    double gmt2d = BLANK_DOUBLE; // submerged unit weight (CalcGmt2d)
    double aveN = BLANK_DOUBLE; // average N
    double Vsi = BLANK_DOUBLE; // shear-wave velocity, m/s
    double HVs = BLANK_DOUBLE; // thickness / Vsi, s
    int number = INT_MIN; // 0 surface, n layer n, -n fill layer n
    double aveFL[3] = {BLANK_DOUBLE, BLANK_DOUBLE, BLANK_DOUBLE}; // per earthquake slot of the standard
    double aveRL = BLANK_DOUBLE; // Wi-weighted average resistance ratio
    double sumThick = BLANK_DOUBLE; // sum of the weights Wi, m
    CString label;

    // Names of the soil type and the geologic age ("" for an unknown code).
    CString GetSoilTypeStr(bool shortForm) const;
    CString GetAgeStr(bool shortForm) const;
    // Colours of those names in the tables: the age's own colour (black for
    // an unknown code) and the soil type's colour of the settings.
    COLORREF GetAgeColor() const;
    COLORREF GetSoilColor() const;
};

class CPrmSoil : public CPrmRowList<tagSOIL>
{
public:
    CPrmSoil() = default;

    // Deletes the rows; clears the offset and the non-liquefied-layers switch.
    void Init();
    void Copy(const CPrmSoil& other);
    bool IsSame(const CPrmSoil& other) const;
    // Only what the stratum dialogs edit (no computed column, no offset).
    bool IsSameEdit(const CPrmSoil& other) const;
    // Every row has a depth, an era and a kind, and no unit weight or
    // thickness is negative; otherwise false, with a message naming the layer
    // when asked.
    bool IsValid(CString* message = nullptr) const;

    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short or foreign record and then leaves
    // the table as it was.
    void Load(CArchive& ar, int version);

    double Offset() const { return m_dOffset; }
    int& Spare() { return m_nSpare; }
    int& bInpExam() { return m_bInpExam; }
    int& bUseCsb() { return m_bUseCsb; }
    int& bInpCsb() { return m_bInpCsb; }
    int Spare() const { return m_nSpare; }
    int bInpExam() const { return m_bInpExam; }
    int bUseCsb() const { return m_bUseCsb; }
    int bInpCsb() const { return m_bInpCsb; }

    // Depth of row i in the surveyed frame; blank stays blank.
    double Depth(int i) const;
    // The same without the blank test.
    double DepthInspet(int i) const;
    // The stored depth (planned frame).
    double DepthOffset(int i) const { return GetAt(i)->depth; }
    double DepthPlan(int i) const { return GetAt(i)->depth; }
    // Stored depth of the last row; 0 without rows.
    double BottomOffsetDepth() const;
    // First row reaching down to x (planned frame); -1 when none.
    int IndexFromDepth(double x) const;
    tagSOIL* GetAtDepth(double x) const;
    // First row deeper than x (surveyed frame): its rounded depth and index,
    // or blank and -1.
    double NextDepth(int& index, double x) const;
    // As NextDepth, but the last row with a depth when none is deeper.
    double NextDepthLast(int& index, double x) const;
    // Index of the first row numbered 1; INT_MIN when none.
    int SurfaceIndex() const;
    CString MakeLayerName(int i) const;

    void CalcH();
    void CalcGmt2d(double gmw);
    void CalcAutoExam();
    void CalcAutoCsb();
    bool IsClayCalc() const;
    void ResetDefaultExam();
    void SetupAveNtoPlusSoil();
    // Keeps values entered on the rows of source at the same surveyed depth.
    void CopyInpV(const CPrmSoil& source, int copyN, int copyVsi, int copyFl);

    // Planned-ground tables: as surveyed, with fill on top, lowered by cut.
    void MakeNumSoil(CPrmSoil& target) const;
    void MakeAddSoil(CPrmSoil& target, const CPrmSoil& fill, int& baseIndex) const;
    void MakeSubSoil(CPrmSoil& target, double cut, int& baseIndex) const;

private:
    double m_dOffset = 0.0;
    int m_nSpare = 0;
    int m_bInpExam = 0;
    int m_bUseCsb = 0;
    int m_bInpCsb = 0;
};
