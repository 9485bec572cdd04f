// The surcharge summary of the Word reports for one state: slice by slice
// every surcharge load with its components and a total per slice (per
// crack zone), then the arbitrary restraining forces the slice calculation
// placed, with their total.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/ArbitST.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/word/WordServer.h"
#include "report/PrnARN.h"
#include "report/PrnStable.h"
#include "report/stable/ReportSliceList.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// The line limit used for the page checks in ArbitRows and WordSliceKaju. LoadRows compares with
// its own literal 40, so a change of page length has to cover both.
constexpr int kKajuPage = 41;
const CString kWordKajuDash(u"－");

// The case's seismic mode, set for one state's calculation and given back
// on every way out.
class CWordQuakeScope
{
public:
    // The initialisers run before the body, so the old mode is saved before SetQuake replaces it.
    // State 2 sets mode 2, any other state sets 0.
    CWordQuakeScope(arn::CCase& c, int state)
        : m_case(c)
        , m_quake(c.GetQuake())
    {
        c.SetQuake(state == 2 ? 2 : 0);
    }
    ~CWordQuakeScope() { m_case.SetQuake(m_quake); }
    // A copy would restore the mode a second time when it is destroyed, possibly in the middle of
    // another calculation.
    CWordQuakeScope(const CWordQuakeScope&) = delete;
    CWordQuakeScope& operator=(const CWordQuakeScope&) = delete;

private:
    // Held by reference, so the case must outlive the scope.
    arn::CCase& m_case;
    int m_quake;
};

std::array<double, 5> WordKajuParts(const arn::RESULTKAJU& k) { return {k.Qh, k.QvN, k.QvT, k.QN, k.QT}; }

CString KajuV(double v, int width, int item)
{
    CString s;
    CPrnARN::FormatValue(v, width, item, s, true);
    return s;
}
CString KajuN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }

// Some active load, or an arbitrary force of the state, reaches a slice.
bool WordKajuLoaded(const arn::CSliceList& list, const std::vector<const arn::CSpOverLoad*>& loads, int state)
{
    const int n = list.GetSize();
    for (int i = 0; i < n; ++i) {
        const arn::CSlice& s = *list.GetSlicePtr(i);
        // A concentrated load exactly at the right end of the slip can miss the last slice's own
        // range. The last slice therefore also accepts one within the reach on either side of its
        // right edge.
        const double x = s.GetRightX(), reach = arn::CSliceList::kEndLoadReach;
        for (const arn::CSpOverLoad* load : loads)
            if (load->IsInRange(s.GetLeftX(), x)
                || (i == n - 1 && load->IsSyutyu() && load->IsInRange(x - reach, x + reach)))
                return true;
        arn::CArbitSTArray work;
        list.m_arbitST.GetArbitSliceCount(i, work, true);
        if (state == 0 ? work.IsExistN() : work.IsExistQ())
            return true;
    }
    return false;
}

// The order must match WordKajuParts and the array in Row, because names and values are paired by
// index.
const std::array<const char16_t*, 5> kKajuPartFields {u"Ｑｈ", u"ＱｖＮ", u"ＱｖＴ", u"ＱＮ", u"ＱＴ"};

// Writes the two parts of one state's summary. A load row is first only set into the fields and
// held open, since its block depends on whether another row follows: DATA_1 if one does, DATA_3 if
// it stands alone. The list, the loads and the line counter are references and must outlive the
// writer.
class CWordKajuWriter
{
public:
    CWordKajuWriter(CPrnManager& m, CWordServer* word, int& line, const arn::CSliceList& list,
        const std::vector<const arn::CSpOverLoad*>& loads, int state, bool exist, double kh)
        : m_m(m)
        , m_word(word)
        , m_line(line)
        , m_list(list)
        , m_loads(loads)
        , m_state(state)
        , m_exist(exist)
        , m_kh(state == 2 && arn::isvalids(kh) ? kh : 0.0)
    {
    }

    // Walks the slices and writes a row for every load that acts on them. A slice outside the
    // crack zone is closed by itself, while the zone's slices are closed together at its last one.
    // Needs CalcKaju to have filled the slice totals beforehand.
    void LoadRows(int method)
    {
        const slicetables::CrackBlock crack = slicetables::CrackOf(m_list, method, false);
        const bool rightUpper = m_list.IsRightUpper();
        const int n = m_list.GetSize();
        arn::RESULTKAJU zone;
        // The first zone slice that carries load shows the zone's number. The zone's other slices
        // leave that cell empty, so the number appears once.
        int numberSlice = -1;
        for (int i = 0; i < n; ++i) {
            const arn::CSlice& s = *m_list.GetSlicePtr(i);
            const arn::RESULTKAJU& own = s.m_kaju[m_state == 2 ? 1 : 0];
            const bool inZone = crack.Inside(i);
            if (crack.IsOn()) {
                // The reset at the first zone slice drops whatever was added before it. For a zone
                // of slices 2 to 4, the total read at slice 4 is the sum of those three. What is
                // added after the zone is never read.
                if (i == crack.c0)
                    zone.Init();
                zone.Qh += own.Qh;
                zone.QvN += own.QvN;
                zone.QvT += own.QvT;
                zone.QN += own.QN;
                zone.QT += own.QT;
                if (inZone && numberSlice < 0 && CPrnManager::IsSliceKajuSet(own))
                    numberSlice = i;
            }
            ClearLoadCells();
            bool first = true;
            for (const arn::CSpOverLoad* load : m_loads) {
                if (!load->IsValidSettings() || (m_state == 0 && !load->m_bNormal)
                    || (m_state == 2 && !load->m_bSeismic))
                    continue;
                if (first) {
                    Set(u"Ｎｏ",
                        !inZone || i == numberSlice
                            ? CPrnManager::FormatInt(crack.Number(i), int(0x80000000), CString())
                            : CString());
                    Set(u"ｂ", KajuN(s.GetWidth(), 5));
                    double degrees = s.m_d.alpha * 180 / 3.1415926536;
                    // Angles this close to zero are set to 0, so that -0.00004 does not come out
                    // with a minus sign.
                    if (std::fabs(degrees) < 0.0001)
                        degrees = 0;
                    Set(u"θ", KajuN(degrees, 2));
                }
                if (!m_open)
                    ClearLoadCells();
                arn::sKaju rec;
                rec.Init();
                const bool on
                    = load->CalcQ(rightUpper, s.GetLeftX(), s.GetRightX(), s.GetWidth(), s.m_d.alpha, rec, m_kh);
                if (on) {
                    // Checked only when a row is due, so no page opens without one. A row still
                    // held open is not lost: Row puts it out under the new head.
                    if (m_line >= 40) {
                        Put(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿ＦＯＯＴ＿５");
                        m_m.WordSetReturn();
                        if (m_exist)
                            Put(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿ＨＥＡＤ＿０");
                        m_line += 3;
                    }
                    Row(*load, rec);
                    first = false;
                }
                // A concentrated load standing at the right end of the slip,
                // counted once.
                const double x = s.GetRightX(), reach = arn::CSliceList::kEndLoadReach;
                // Tried only if the normal test failed, so the load cannot give two rows. The
                // window around the edge replaces the slice's range, while width and angle stay
                // those of the slice.
                if (!on && i == n - 1 && load->IsSyutyu()
                    && load->CalcQ(rightUpper, x - reach, x + reach, s.GetWidth(), s.m_d.alpha, rec, m_kh)) {
                    Row(*load, rec);
                    first = false;
                }
            }
            const bool closing = !inZone || i == crack.c1;
            // A total is written only for two rows or more, because a single row is its own total.
            // Three loads on a slice give three DATA_1 rows and one DATA_2 line. The figures come
            // from the calculated slice or zone totals, not from adding up the rows.
            if (closing && m_rows >= 2) {
                CloseOpen();
                ClearSliceCells();
                Set(u"ｂ", CString(u"集計"));
                for (const char16_t* f : {u"Ｑ", u"ｑ１", u"ｑ２", u"α"})
                    Set(f, CString());
                const std::array<double, 5> parts = WordKajuParts(inZone ? zone : own);
                for (size_t k = 0; k < parts.size(); ++k)
                    Set(kKajuPartFields[k], KajuV(parts[k], 8, 32));
                Put(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿ＤＡＴＡ＿２");
                ++m_line;
                m_rows = 0;
                m_open = false;
            } else if (closing && m_open) {
                Put(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿ＤＡＴＡ＿３");
                ++m_line;
                m_rows = 0;
                m_open = false;
                ClearSliceCells();
            } else if (closing) {
                // No row is open here, but an earlier slice of the zone may have written one.
                // Without the reset, that row would count towards the next slice and give a lone
                // row there a total.
                m_rows = 0;
            } else if (m_open) {
                // Inside the zone the held row must go out now, since the next slice overwrites
                // its number, width and angle cells.
                CloseOpen();
            }
        }
        if (m_exist)
            Put(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿ＦＯＯＴ＿５");
        m_line += 1;
    }

    // Lists the state's arbitrary forces and their total. The head is written on reaching the
    // first force, so the array must not be empty, which the caller checks.
    void ArbitRows()
    {
        const arn::CArbitSTArray& forces = m_list.m_arbitST;
        bool outside = false;
        for (int j = 0; j < forces.GetSize(); ++j) {
            const bool full = kKajuPage - m_line - 3 <= 0;
            if (j == 0 || full) {
                if (full) {
                    m_m.WordSetReturn();
                    m_line += 2;
                } else {
                    m_m.WordGyokan(1);
                }
                Put(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿ＨＥＡＤ＿７");
            }
            const arn::CArbitST& f = forces.GetAt(j);
            outside = outside || f.IsOutOfRange();
            if (!(m_state == 2 ? f.m_bSeismic : f.m_bNormal))
                continue;
            const size_t s = m_state == 2 ? 1 : 0;
            Set(u"Ｎａｍｅ", CPrnManager::EscapeXml(f.m_name));
            for (const char16_t* field : {u"Ｘｐ", u"ＡｄｄＳ", u"ＤｅｃＴ", u"ＳｌＮｏ", u"ＡｒＮｏ"})
                Set(field, CString(u"-"));
            Set(u"Ｘｐ", f.m_bHead ? CString(u"頭部") : KajuN(f.m_x, 33));
            if (f.m_bResist)
                Set(u"ＡｄｄＳ", KajuN(f.m_addS[s], 39));
            if (f.m_bSlide)
                Set(u"ＤｅｃＴ", KajuN(f.m_decT[s], 39));
            if (f.IsOutOfRange()) {
                Set(u"ＳｌＮｏ", CString(u"範囲外"));
                Set(u"ＡｒＮｏ", CString(u"範囲外"));
            } else {
                // Slice and section indices count from zero and are shown from one, so index 0
                // appears as 1.
                Set(u"ＳｌＮｏ", KajuN(f.m_nSlice + 1, 42));
                Set(u"ＡｒＮｏ", KajuN(f.m_nKukan + 1, 42));
            }
            Put(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿ＤＡＴＡ＿８");
            ++m_line;
        }
        // One total, after the last force, of the forces within the slip.
        Set(u"Ｎａｍｅ", CString(outside ? u"合計 (範囲外は除く)" : u"合計"));
        for (const char16_t* field : {u"Ｘｐ", u"ＡｄｄＳ", u"ＤｅｃＴ", u"ＳｌＮｏ", u"ＡｒＮｏ"})
            Set(field, CString(u"-"));
        // Replaces two of the dashes just set. The totals are those stored with the force array,
        // not a sum of the rows above.
        Set(u"ＡｄｄＳ", KajuN(m_state == 2 ? forces.rQ : forces.rN, 39));
        Set(u"ＤｅｃＴ", KajuN(m_state == 2 ? forces.tQ : forces.tN, 39));
        Put(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿ＤＡＴＡ＿８");
        Put(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＦＯＯＴ");
        m_line += 2;
    }

private:
    // Without a Word server nothing is inserted, yet the callers still advance the line counter.
    void Put(const char16_t* block)
    {
        if (m_word)
            m_word->InsertBlock(CString(block));
    }
    void Set(const char16_t* field, const CString& value)
    {
        if (m_word)
            m_word->SetField(CString(field), value);
    }
    void ClearLoadCells()
    {
        for (const char16_t* f : {u"Ｑ", u"ｑ１", u"ｑ２", u"α", u"Ｑｈ", u"ＱｖＮ", u"ＱｖＴ", u"ＱＮ"})
            Set(f, kWordKajuDash);
    }
    void ClearSliceCells()
    {
        for (const char16_t* f : {u"Ｎｏ", u"ｂ", u"θ"})
            Set(f, CString());
    }
    // The open row goes out as a row followed by another of its slice.
    void CloseOpen()
    {
        if (!m_open)
            return;
        Put(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿ＤＡＴＡ＿１");
        ++m_line;
        m_open = false;
        ClearSliceCells();
    }
    void Row(const arn::CSpOverLoad& load, const arn::sKaju& rec)
    {
        // Must come first: the held row still sits in the same fields that are filled below.
        CloseOpen();
        if (load.IsBunpu()) {
            Set(u"Ｑ", kWordKajuDash);
            Set(u"α", kWordKajuDash);
            Set(u"ｑ１", KajuV(rec.q1, 7, 39));
            Set(u"ｑ２", KajuV(rec.q2, 7, 39));
        } else {
            Set(u"ｑ１", kWordKajuDash);
            Set(u"ｑ２", kWordKajuDash);
            Set(u"Ｑ", KajuV(rec.Q, 7, 39));
            Set(u"α", KajuV(rec.alpha, 7, 40));
        }
        const std::array<double, 5> parts {rec.Qh, rec.QvN, rec.QvT, rec.QN, rec.QT};
        for (size_t k = 0; k < parts.size(); ++k)
            Set(kKajuPartFields[k], KajuV(parts[k], 8, 32));
        m_open = true;
        ++m_rows;
    }

    CPrnManager& m_m;
    CWordServer* m_word;
    // Refers to the manager's own counter, so whatever is printed next continues from the right
    // line.
    int& m_line;
    const arn::CSliceList& m_list;
    const std::vector<const arn::CSpOverLoad*>& m_loads;
    int m_state;
    bool m_exist;
    double m_kh; // the seismic coefficient the state's loads take (0 normal)
    bool m_open = false;
    // Rows since the last closing, including the one held open. It runs on across the slices of a
    // crack zone.
    int m_rows = 0;
};

} // namespace

// Tells whether a slice carries any load. A part that is unset (-9e32) or zero counts as nothing,
// and one other value is enough.
bool CPrnManager::IsSliceKajuSet(const arn::RESULTKAJU& totals)
{
    for (double v : WordKajuParts(totals))
        if (v != -9e32 && v != 0)
            return true;
    return false;
}

// Writes the summary for state 0 (normal) or 2 (seismic) and returns whether it wrote anything.
// The tests that can return false come before the first output, so a false result leaves the
// document untouched. Without an active surcharge shape it returns false even if arbitrary forces
// exist.
bool CPrnManager::WordSliceKaju(int state, bool afterOther)
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !m_pCase)
        return false;
    const bool arbitInState = m_pCase->IsExistLoad(false, state, *cl);
    std::vector<arn::CShape*> shapes;
    if (m_pCase->GetShapeActiveList(arn::kOverLoad, *cl, shapes) == 0)
        return false;
    std::vector<const arn::CSpOverLoad*> loads;
    for (const arn::CShape* shape : shapes)
        if (const auto* load = dynamic_cast<const arn::CSpOverLoad*>(shape))
            loads.push_back(load);
    const CWordQuakeScope quake(*m_pCase, state);

    CPrnStable report;
    WordSliceReport(report);
    slicetables::CReportSliceList source;
    if (report.m_pNewmark)
        source.BuildDisplaced(report);
    else
        source.BuildReport(report, true);
    arn::CSliceList& list = source.List();
    if (!WordKajuLoaded(list, loads, state))
        return false;
    const int forces = list.m_arbitST.GetSize();
    // Has to run before IsKajuExist and LoadRows, which rely on the slice totals it calculates.
    list.CalcKaju(*cl, *m_pCase);
    const bool exist = list.IsKajuExist(state);
    if (!exist && forces == 0)
        return false;

    CString title(u"上載荷重集計表");
    if (state == 0)
        title += CString(u" (常時)");
    else if (state == 2)
        title += CString(u" (地震時)");
    if (!afterOther) {
        WordSetReturn();
    } else if (m_nWordLine + 6 > kKajuPage) {
        WordSetReturn();
    } else {
        if (m_pWord)
            m_pWord->InsertBlock(CString(u"ＳｐａｃｅＬｉｎｅ２"));
        ++m_nWordLine;
    }
    // The title takes one line of the page it stands on: counted as none,
    // the first page's last row ran over onto a page of its own.
    const int kept = m_nWordLine;
    WordCaseMemo(title, false);
    m_nWordLine = kept + 1;
    if (exist && m_pWord)
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＳｌｉｃｅＫａｊｕ＿ＨＥＡＤ＿０"));
    m_nWordLine += 3;
    // The loads and the forces under them are one table of the state: each
    // page it goes on to says which.
    const WordTableTitle continued(*this, title);
    CWordKajuWriter writer(*this, m_pWord.get(), m_nWordLine, list, loads, state, exist, m_pCase->m_Kh);
    writer.LoadRows(report.m_nCalcMethod);
    if (arbitInState && forces > 0)
        writer.ArbitRows();
    return true;
}
