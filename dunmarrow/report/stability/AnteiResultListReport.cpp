// The list of the slip circles a stability result shows, per side, headed by
// the planned safety factor, on paper (form LiqAntei0Arc2.gfm) and in Word
// (template LiqAntei.docx). A row without resisting force, sliding force and
// safety factor ends its side: the side's table is closed with the rows
// before it, and the other side still prints.
#include "model/Case.h"
#include "report/stability/AnteiSink.h"

namespace {

const char kAnteiListForm[] = "LiqAntei0Arc2.gfm";

// Runs the two sides in order, left first. Side opens its heading at the first row worth printing,
// and whether the left side printed decides how the right one is headed. Word rows gather as cells
// and are inserted as one table per page; paper rows are placed one by one.
class CAnteiResultListWriter : public CAnteiSink
{
public:
    CAnteiResultListWriter(CCore& core, bool word, const CCase& active, int index)
        : CAnteiSink(core, word)
        , m_case(active)
        , m_result(active.m_prmResult[index])
        , m_index(index)
    {
    }

    void Run()
    {
        // The digits of the planned safety factor come from the first result, also when the second
        // one is being listed.
        const CString planFs = FormatDouble(m_case.m_prmCalc.dPlanFs, m_case.m_prmResult[0].rounding.Digit(164));
        // In Word the section breaks the page once here. On paper Opening turns the page for each
        // side that prints.
        if (m_word) {
            if (!m_core.m_bFirstSection)
                Return();
            m_core.m_bFirstSection = false;
        }
        Value(10, u"計画安全率", planFs);
        bool leftPrinted = false;
        for (int side = 0; side < 2; ++side) {
            if (Skipped(side))
                continue;
            const bool printed = Side(side, leftPrinted);
            if (side == 0)
                leftPrinted = printed;
        }
    }

private:
    // A side is left out when the first pattern does not cover it, that pattern's case is off, it
    // has no centres, or its search is not in use.
    bool Skipped(int side) const
    {
        const tagCALCPATTERN* pattern = m_result.prmCalc.GetPattern(0, 0);
        return pattern->bSide[side] == 0 || pattern->nCase0 == 0 || m_result.meshResult[side].aryCenter.GetSize() == 0
            || m_case.m_prmArc[m_index].GetAreaSet(side)->bUseSide == 0;
    }
    static bool Blank(const CRepPoint& p)
    {
        // One valid value among the three is enough to keep a row.
        return !IsValidValue(p.dS[0][0]) && !IsValidValue(p.dT[0][0]) && !IsValidValue(p.dFs[0][0]);
    }

    void Opening(int side, bool leftPrinted)
    {
        if (m_word) {
            // After a printed left side, the right side starts with a page break in place of the
            // section heading. If the left side printed nothing, the right side brings the heading
            // itself.
            if (side == 1 && leftPrinted)
                Return();
            else
                Word(u"ＬｉｑＡｎｔｅｉ６");
            Word(u"ＬｉｑＡｎｔｅｉ３＿１＿ＢＦＲ");
            m_core.m_pWord->SetCell(CString("all"), -1, CString());
            return;
        }
        Return();
        if (side == 1 && leftPrinted) {
            m_core.PrintGyokan(3);
        } else {
            Paged(kAnteiListForm, "9");
            m_core.PrintGyokan(0);
        }
        Paged(kAnteiListForm, "1");
        Paged(kAnteiListForm, "10");
    }
    void CloseTable()
    {
        Paged(kAnteiListForm, "12");
        Word(u"ＬｉｑＡｎｔｅｉ６＿１＿計画安全率");
        Word(u"ＬｉｑＡｎｔｅｉ６＿１＿表");
        if (m_word)
            m_core.m_pWord->SetCell(CString("all"), -1, CString());
    }

    // The rows of a side; true when it printed any.
    bool Side(int side, bool leftPrinted)
    {
        const CRepPointSerial& list = m_result.meshResult[side].serialShow[0];
        if (list.GetSize() == 0)
            return false;
        Value(0, u"左右", CString(side == 0 ? u"左側" : u"右側"));
        const CRounding& own = m_result.rounding;
        // In Word the two forces take their digits from the first result, on paper from the listed
        // one. The safety factor uses the listed result in both.
        const CRounding& forces = m_word ? m_case.m_prmResult[0].rounding : own;
        // Rows a page holds: the first one less, below the heading.
        const int firstRows = m_word ? 45 : 44;
        const int laterRows = m_word ? 46 : 45;
        int rows = 0;
        int limit = firstRows;
        bool open = false;
        for (int i = 0; i < list.GetSize(); ++i) {
            const CRepPoint* p = list.GetAt(i);
            // The first blank row ends the side, even if valid ones follow: with row 6 blank, rows
            // 1 to 5 print and row 7 does not.
            if (p == nullptr || Blank(*p))
                break;
            if (!open) {
                Opening(side, leftPrinted);
                // Tested before a row is written, so a side that exactly fills its page opens no
                // further one. On paper 44 rows take one page, and 100 rows split into 44, 45 and
                // 11.
                open = true;
            } else if (rows == limit) {
                if (m_word) {
                    Word(u"ＬｉｑＡｎｔｅｉ６＿１＿計画安全率");
                    // The cells gathered for this page are inserted before the break; the row
                    // index then starts again from 0.
                    Word(u"ＬｉｑＡｎｔｅｉ６＿１＿表");
                    Return();
                    m_core.m_pWord->SetCell(CString("all"), -1, CString());
                } else {
                    Paged(kAnteiListForm, "12");
                    Return();
                    m_core.PrintGyokan(3);
                    Paged(kAnteiListForm, "10");
                }
                rows = 0;
                limit = laterRows;
            }
            const CString texts[]
                = {FormatInt(i + 1, BLANK_INT), FormatDouble(p->ptCenter.x, 3), FormatDouble(p->ptCenter.y, 3),
                    FormatDouble(p->dRadius[0], 3), FormatDouble(p->dS[0][0], forces.Digit(291)),
                    FormatDouble(p->dT[0][0], forces.Digit(301)), FormatDouble(p->dFs[0][0], own.Digit(163))};
            // Slots, cell names and texts run in the same order and must be changed together.
            static const int listSlots[] = {1, 120, 121, 122, 123, 124, 125};
            static const char16_t* const cells[] = {u"番号", u"Ｘ", u"Ｙ", u"半径", u"抵抗力", u"滑動力", u"安全率"};
            for (int k = 0; k < 7; ++k) {
                if (m_word)
                    m_core.m_pWord->SetCell(CString(cells[k]), rows, texts[k]);
                else
                    m_core.SetPrintStr(listSlots[k], texts[k]);
            }
            Paged(kAnteiListForm, "11");
            ++rows;
        }
        if (open)
            CloseTable();
        // False when the first row was already blank: nothing was opened, so the other side prints
        // as if it were the first.
        return open;
    }

    const CCase& m_case;
    const CPrmResult& m_result;
    int m_index;
};

} // namespace

void CCore::PrintAnteiResultList(CData*, int index)
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    // The index is checked before the writer is made, because its constructor already binds the
    // result at that index.
    if (m_pInsAll != nullptr && active != nullptr && index >= 0 && index <= 1)
        CAnteiResultListWriter(*this, false, *active, index).Run();
}

void CCore::PrintAnteiResultListWord(CData*, int index)
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (m_pWord && active != nullptr && index >= 0 && index <= 1)
        CAnteiResultListWriter(*this, true, *active, index).Run();
}
