#pragma once
// CPrmLiquid: the liquefaction judgement of one ground in one quake slot: the
// slot's seismic values, its PL and one judgement row per boring row down to
// the analysis depth (row i belongs to boring row i). Each design standard is
// a subclass that creates its own rows and overrides the steps in which its
// formulas differ; a step a standard does not have returns blank or does
// nothing.
#include "framework/OwnArray.h"
#include "liquefaction/AnalyzeToLiquid.h"
#include "liquefaction/PrmLiqRes.h"

class CArchive;
class CDataRef;
class CPrmBoring;
class CPrmSoil;

class CPrmLiquid
{
public:
    CPrmLiquid();
    virtual ~CPrmLiquid() = default;
    CPrmLiquid(const CPrmLiquid&) = delete;
    CPrmLiquid& operator=(const CPrmLiquid&) = delete;

    virtual int ClassType() const = 0;
    virtual std::unique_ptr<CPrmLiqRes> CreateLiqRes() const = 0;
    virtual double CalcVsi(CDataRef* ref, int age, int soilType, double N);
    virtual double CalcCw(CDataRef* ref, int slot, double RL);
    virtual double CalcRL(CDataRef* ref, int age, bool flag, double Na);
    virtual double Calcc1(CDataRef* ref, double FC);
    virtual double Calcc2(CDataRef* ref, double FC);
    virtual double CalcCFC(CDataRef* ref, double FC);
    // FL of every row whose state asks for it.
    virtual void CalcFL(tagANALYZEtoLIQUID arg);
    // DE of every row, looked up at the boring depth plus the offset.
    virtual void CalcDE(CDataRef* ref, CPrmBoring* boring, CPrmSoil* soil, int slot, double offset);

    // The formula that gives a row's Na, by the point's Na mode (0 by the
    // mean grain size, 1 by the layer's soil class), its layer's soil type
    // and judgement flag and the D50 of its soil test: the fines correction
    // (c1·N1 + c2, or cFC), the gravel's by D50, or none.
    enum class NaFormula { none, fines, gravel };
    static NaFormula NaFormulaOf(int naMode, int soilType, int exam, double d50);

    void Init() { Clear(); }
    void Clear();
    void Store(CArchive& ar, int version) const;
    // Throws CArchiveException on a short record or an impossible row count
    // and then leaves the slot as it was.
    void Load(CArchive& ar, int version);
    void Copy(const CPrmLiquid* source);
    // The seismic values and the row count; PL and the rows are results.
    bool IsSame(const CPrmLiquid* other) const;
    bool IsValid() const;
    bool IsModify() const { return m_bModify; }
    void SetModify(bool modified = true) { m_bModify = modified; }

    int GetSize() const { return m_rows.GetSize(); }
    // Grows with new rows of the standard, or shrinks.
    void SetSize(int n);
    // Null outside the rows.
    CPrmLiqRes* GetAt(int i) const;
    CPrmLiqRes* AddNew();
    CPrmLiqRes* InsertAtNew(int i);
    CPrmLiqRes* SetAtNew(int i);
    void RemoveAt(int i) { m_rows.RemoveAt(i); }
    void RemoveAll() { m_rows.RemoveAll(true); }
    void MovePrev(int start, int count);
    void MoveNext(int start, int count);

    // No rows, or a row whose conditions are incomplete.
    bool IsExistInputError() const;
    bool IsExistCanFL() const;
    bool IsExistNeedFL() const;

    double& Khg0() { return m_dKhg0; }
    double& Khg() { return m_dKhg; }
    double& Amax() { return m_dAmax; }
    double& PL() { return m_dPL; }
    double Khg0() const { return m_dKhg0; }
    double Khg() const { return m_dKhg; }
    double Amax() const { return m_dAmax; }
    double PL() const { return m_dPL; }

private:
    std::unique_ptr<CPrmLiqRes> NewRow() const;

    bool m_bModify = false;
    double m_dKhg0; // standard design seismic coefficient of the slot
    double m_dKhg; // design horizontal seismic coefficient at the surface
    double m_dAmax; // maximum ground acceleration, gal
    double m_dPL; // liquefaction index of the slot
    COwnArray<CPrmLiqRes> m_rows;
};

// The judgement object of a design-standard type 0..9; null for another type.
std::unique_ptr<CPrmLiquid> CreatePrmLiquid(int type);
