#pragma once
// CCalcReverseWork: what the designated-slip calculation and C-φ
// back-calculation decides, without a window: the cases and their slice
// lists, which cases are ticked for the back-calculation, the six values of
// the back-calculated and adopted C, tanφ and φ, the judgement of the
// adopted value, the C-tanφ graph of the ticked cases, and the C-φ sets of
// the site registered, selected, applied and deleted. CCalcReverseDlg shows
// it and hands it the user's actions.
#include "dialogs/result/CFaiGraph.h"
#include "framework/String.h"
#include "framework/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace arn {
class CCase;
class CConditionList;
class CSliceList;
struct SCF;
} // namespace arn

class CCalcReverseWork
{
public:
    // The six values (the back-calculated group 1220, 1223, 1504 and the
    // adopted group 1222, 1226, 1505).
    enum Value { kC = 0, kTan = 1, kPhi = 2, kAdoptC = 3, kAdoptTan = 4, kAdoptPhi = 5, kValues = 6 };

    CCalcReverseWork();
    ~CCalcReverseWork();
    CCalcReverseWork(const CCalcReverseWork&) = delete;
    CCalcReverseWork& operator=(const CCalcReverseWork&) = delete;

    void SetCases(const std::vector<arn::CCase*>& cases, arn::CConditionList* cl);
    // The cases that cannot be calculated leave; the cases with a C-φ set
    // take its adopted values; every case is computed.
    void Prepare();
    // Every case of the site whose C-φ number must follow the list (the
    // open cases); the dialog's cases when not given.
    std::function<std::vector<arn::CCase*>()> m_openCases;

    const std::vector<arn::CCase*>& Cases() const { return m_cases; }
    arn::CConditionList* Cl() const { return m_pCl; }
    const arn::CCase* First() const { return m_cases.empty() ? nullptr : m_cases.front(); }
    bool TakesPart(int i) const;
    bool IsTicked(int i) const;
    int TickedCount() const;
    int FirstTicked() const; // -1 none
    const std::vector<uint32_t>& UseFlags() const { return m_use; }

    // Computes the case's Fs and Pr (blank for a case taking part in a
    // back-calculation without a set) and records it with the results.
    void Compute(int i);
    // The case's intercepts in the back-calculation's state.
    void BackCalc(int i);

    // The case sheet's actions. Tick: false when refused (with its
    // message); the caller moves to column 3 of a case without assumed Fs.
    bool Tick(int i, bool on);
    void SetSide(int i, int side);
    void SetAssumedFs(int i, double fs);
    void SetPlannedFs(int i, int seismic, double pfs);
    void SetSourceMode(int mode);
    void SetTwoCase(bool on);
    int SourceMode() const { return m_nSource; }
    bool TwoCase() const { return m_bTwoCase; }
    bool SeismicBack() const { return m_bQuakeRev; }
    // "C = h に設定".
    void SetCFromH();

    // The values as shown, and the user's entries into them.
    double Get(int v) const { return m_v[size_t(v)]; }
    void EditC(double c);
    void EditTan(double t);
    void EditPhi(double phi);
    void EditAdoptC(double c) { m_v[kAdoptC] = c; }
    void EditAdoptTan(double t);
    void EditAdoptPhi(double phi);
    int CInput() const { return m_bCInput; }
    int PhiTyped() const { return m_bPhiTyped; }
    void BlankValues();

    // The judgement label: its text and colour.
    void UpdateJudgement();
    const CString& JudgementText() const { return m_judgement; }
    COLORREF JudgementColor() const { return m_judgementColor; }

    // The crossings of the ticked cases' lines; a chosen crossing.
    int CrossPoints(arn::CShape& out) const;
    void TakeCrossing(double c, double tanPhi, double phi);
    // Mode 1 with the two-case flag: the single crossing into both groups.
    void AutoCrossing();
    void RebuildGraph();
    CCFaiGraph& Graph() { return m_graph; }

    // The C-φ sets of the first case's calculation (indexes of the list).
    std::vector<int> ListSets() const;
    // Registers the adopted values; the index of the set, -1 when refused.
    int Register(const CString& caption);
    // The focus the last refusal of Register asks for (0 none).
    int RefusedField() const { return m_nRefusedField; }
    // Selects the set: true when its cases were taken.
    bool SelectSet(int index, bool click);
    // "一括計算": every case taking part gets the set and is computed.
    bool ApplyAll(int index);
    // The chosen cases get the set and are computed.
    void ApplyTo(const std::vector<arn::CCase*>& chosen, int index);
    // "リストから削除" of the set after its question; true when it went.
    bool DeleteSet(int index);
    // Removes the sets no case or stored result uses.
    void DisposeUnused();
    // The cases whose C-φ number follows the list: the open cases, the
    // saved and the pending results.
    std::vector<arn::CCase*> CFUsers() const;

    // The program-wide source mode the next opening starts with.
    static int& LastSourceMode();

private:
    double TFFromC(int i, double c, int& ok);
    double CFromTF(int i, double t, int& ok);
    // The values shown become the last ones; an entry that is blank after a
    // blank one is a repeated notification.
    void Remember();
    bool Repeated(int v, double value) const;
    // An adopted tanφ or φ typed: the other follows.
    void EditAdopted(int v, double value);
    void FromC();
    void FromTan();
    static bool Usable(double v, int ok) { return ok && v >= -1e-9; }

    std::vector<arn::CCase*> m_cases;
    std::vector<std::unique_ptr<arn::CSliceList>> m_lists;
    std::vector<uint32_t> m_use; // low 16 bits used, high 16 bits the side
    arn::CConditionList* m_pCl = nullptr;
    CCFaiGraph m_graph;
    int m_nSource = 0;
    bool m_bTwoCase = false;
    bool m_bQuakeRev = false;
    int m_bCInput = 1;
    int m_bPhiTyped = 0;
    double m_v[kValues];
    double m_last[kValues];
    CString m_judgement = CString(u"   ");
    COLORREF m_judgementColor = RGB(0, 0, 0);
    int m_nRefusedField = 0;
};
