#pragma once
// The frame model of a sheet-pile wall: the wall cut into beam members from
// its head to its tip, each with its soil spring, linearly varying load and
// bending stiffness, and the results of the beam program along the pile.
// Built from a design run's values, soil rows and load rows; never stored.
#include "countermeasure/sheetpile/ArwResList.h"
#include "framework/Array.h"
#include "framework/OwnArray.h"
#include "framework/String.h"
#include "geometry/CommonFunc.h"

class CArchive;
class CPrmMesArwLoad;
class CPrmMesArwResValue;
class CPrmMesArwSoil;
struct tagMARW_SOIL;

struct tagMARW_BUZAI
{
    int useReaction = 0; // the member lies in a reaction layer
    double zUpper = BLANK_DOUBLE; // below the passive ground surface; negative above it
    double zLower = BLANK_DOUBLE;
    double zHeadUpper = BLANK_DOUBLE; // below the pile head
    double zHeadLower = BLANK_DOUBLE;
    double length = BLANK_DOUBLE;
    int liqState = 0; // 0 liquefied, 1 semi-liquefied, 2 not liquefied, -1 above the ground
    double kh = BLANK_DOUBLE;
    double khL = BLANK_DOUBLE;
    double beta = BLANK_DOUBLE;
    double pUpper = BLANK_DOUBLE;
    double pLower = BLANK_DOUBLE;
    double a = BLANK_DOUBLE; // load gradient
    double b = BLANK_DOUBLE; // load at the upper end
    double es = BLANK_DOUBLE;
    double ei = BLANK_DOUBLE;
    double intA = BLANK_DOUBLE;
    double intB = BLANK_DOUBLE;
    double intC = BLANK_DOUBLE;
    double intD = BLANK_DOUBLE;

    CString GetLiqLayerStr(bool shortForm) const;
    double GetKh() const { return useReaction == 1 ? kh : BLANK_DOUBLE; }
    double GetKhL() const { return useReaction == 1 ? khL : BLANK_DOUBLE; }
};

class CPrmMesArwBuzai
{
public:
    CPrmMesArwBuzai() = default;
    CPrmMesArwBuzai(const CPrmMesArwBuzai& other) { *this = other; }
    virtual ~CPrmMesArwBuzai() = default;
    // Members and both result lists; not the messages or the folder.
    virtual CPrmMesArwBuzai& operator=(const CPrmMesArwBuzai& other);
    virtual bool operator==(const CPrmMesArwBuzai& other) const;
    virtual bool operator!=(const CPrmMesArwBuzai& other) const { return !(*this == other); }
    virtual void Store(CArchive&, int) const { }
    virtual void Load(CArchive&, int) { }

    void Init() { init(); }

    int GetSize() const { return members.GetSize(); }
    tagMARW_BUZAI* GetAt(int i) const { return members.GetAt(i); }
    void SetSize(int n) { members.SetSize(n); }
    tagMARW_BUZAI* AddNew() { return members.AddNew(); }
    int Add(std::unique_ptr<tagMARW_BUZAI> row) { return members.Add(std::move(row)); }
    tagMARW_BUZAI* InsertAtNew(int i) { return members.InsertAtNew(i); }
    tagMARW_BUZAI* SetAtNew(int i) { return members.SetAtNew(i); }
    void RemoveAt(int i) { members.RemoveAt(i); }
    void RemoveAll() { members.RemoveAll(); }

    // The frame analysis through the beam program; failures end up in
    // messages. The soil pitch is passed on to the member building only.
    void CalcBuzai(const CPrmMesArwResValue& value, const CPrmMesArwSoil& soil, const CPrmMesArwLoad& load,
        double soilPitch, double outputPitch);

    // Builds the members; the list must be empty.
    void createBuzai(
        const CPrmMesArwResValue& value, const CPrmMesArwSoil& soil, const CPrmMesArwLoad& load, double pitch);
    static double calc_a(double p2, double p1, double len);
    static double calc_b(double p1) { return p1; }
    static double calc_Es(double kh, double d);
    static double calc_EI(double e, double i);
    double getEs(double z) const;
    bool isExistGZ0(double z) const;
    // Fills a result list with the member ends and the rows at the pitch.
    void fillOutputRows(CPrmMesArwResList& list, double pitch) const;
    // The beam program's answers, read back from its files: its exit code,
    // the integration constants of the members and the function values of
    // the rows of a list. A missing or failed answer adds a message and
    // gives false.
    bool readResultCode(const CString& path);
    bool readConstants(const CString& path);
    bool readFunction(CPrmMesArwResList& list, const CString& path);
    // The extremes of the fine run join the main list.
    void takeFineExtremes();

    CPrmMesArwResList results;
    CPrmMesArwResList fineResults;
    CStringArray messages;
    COwnArray<tagMARW_BUZAI> members;
    CString workFolder;

protected:
    void init();

private:
    tagMARW_BUZAI* addMember(double z1, double z2, double head, const tagMARW_SOIL* soil);
};
