// The countermeasure placement of the overall stability report, on paper
// (forms LiqAnteiAllMeasurePos.gfm and LiqAnteiAllMeasurePos2.gfm) and in
// Word (template LiqAntei.docx): the layout figure, then per placed
// countermeasure its design values and extent and, for sand compaction piles
// and gravel drains, the soil layers of the improvement range.
#include "countermeasure/MesSoil.h"
#include "countermeasure/PrmMeasure.h"
#include "liquefaction/PrmAnalyzeArray.h"
#include "model/Case.h"
#include "report/stability/AnteiSink.h"

#include <QImage>

#include <utility>

namespace {

// Prints the layout figure and then, for each enabled countermeasure, its values and the blocks
// for its type. Run writes the values common to all types and hands over to Improvement for types
// 1 and 2 or to Wall for type 4; Improvement ends with the soil rows. All of them share m_lines,
// the lines used on the current page, and compare it with one limit of 45. Values are set before
// the block that shows them, on paper as in Word.
constexpr int kAnteiPosPageLines = 45;
const char kAnteiPosForm[] = "LiqAnteiAllMeasurePos2.gfm";

// Made for one run: it keeps a reference to the case, which has to outlive it, and takes the core
// and the choice of sink to its base.
class CAnteiMeasurePosWriter : public CAnteiSink
{
public:
    CAnteiMeasurePosWriter(CCore& core, bool word, CCase& active)
        : CAnteiSink(core, word)
        , m_case(active)
    {
    }

    void Run()
    {
        // The flag is shared through the core with the other reports, so a page return precedes
        // this section unless it is the first one printed.
        if (!m_core.m_bFirstSection)
            Return();
        m_core.m_bFirstSection = false;
        if (m_word) {
            if (std::unique_ptr<QImage> image = m_core.m_Bitmap[0].Detach())
                m_core.m_pWord->InsertPicture(CString(u"対策工配置図"), std::move(image));
            Word(u"ＬｉｑＡｎｔｅｉ３＿ＡＴＲ");
            Word(u"ＬｉｑＡｎｔｅｉ３＿対策工配置図＿ＡＴＲ");
        } else if (m_core.m_pInsAll != nullptr) {
            m_core.m_pInsAll->SetPage(CString("LiqAnteiAllMeasurePos.gfm"), 1, CString("0"));
        }
        // The figure is counted as 25 of the page's 45 lines, in both sinks.
        m_lines = 25;
        bool first = true;
        CPrmMeasureArray& measures = m_case.m_measures;
        for (int i = 0; i < measures.GetSize(); ++i) {
            CPrmMeasure& m = *measures.GetAt(i);
            const CPrmMes* mes = m.GetMes();
            // Skipped entries leave first untouched, so the spacer is still left out before the
            // first countermeasure that really prints.
            if (mes == nullptr || mes->haichiEnabled == 0)
                continue;
            CPrmAnapack* point = m_core.m_CoreLiquid.m_PrmAnalyzeArray.GetAtAnaID(mes->anaID);
            // For Word the page is decided here, before the values. On paper the decision waits
            // for Improvement or Wall, which know how many lines their type needs.
            if (m_word) {
                if (m_lines >= kAnteiPosPageLines) {
                    Return();
                    m_lines = 0;
                } else if (!first) {
                    Word(u"Ｇｙｏｋａｎ＿３");
                    m_lines += 2;
                }
            }
            first = false;
            Value(0, u"改良仕様名", CString(u"改良仕様名：") + m.name);
            Dbl(10, u"配置Ｘ", mes->haichiX);
            Dbl(11, u"配置Ｙ", mes->GetHaichiY(point));
            Dbl(12, u"改良範囲", m.Width());
            Dbl(13, u"改良長", m.Height());
            // A type other than 1, 2 or 4 has its common values set but gets no block here.
            if (m.type == 1 || m.type == 2)
                Improvement(m, *mes, point);
            else if (m.type == 4)
                Wall(m);
        }
    }

private:
    void Dbl(int slot, const char16_t* field, double v) { Value(slot, field, FormatDouble(v, 3)); }
    // Hides the base member of the same name and fixes the form; the figure comes from a different
    // form and is therefore set directly in Run.
    void Paged(const char* block) { CAnteiSink::Paged(kAnteiPosForm, block); }
    // Uses the Word server without asking for the sink, so it may be called only when m_word is
    // set.
    void Cell(const char16_t* column, int row, const CString& text)
    {
        m_core.m_pWord->SetCell(CString(column), row, text);
    }

    void Improvement(CPrmMeasure& m, const CPrmMes& mes, CPrmAnapack* point)
    {
        const bool scp = m.type == 1;
        // The lines the block takes, used for the page test and added at the end. On paper a
        // compaction pile block needs 9: from 25 it reaches 34 and fits, while from 36 it would
        // reach 45 and moves to a new page.
        const int n = m_word ? 11 : scp ? 9 : 11;
        if (!m_word && m_lines + n >= kAnteiPosPageLines) {
            Return();
            m_lines = 0;
        }
        Value(20, u"工法", CString(scp ? u"サンドコンパクションパイル工法" : u"グラベルドレーン工法"));
        // The drain's value a is doubled for the diameter, so 25 prints as 50; the pile's ds
        // prints undoubled. An invalid value leaves the text empty.
        const double d = scp ? m.scp.ds : m.gd.a;
        Value(21, u"杭径", IsValidValue(d) ? FormatInt(int(d) * (scp ? 1 : 2), BLANK_INT) : CString());
        Paged("2");
        Word(u"ＬｉｑＡｎｔｅｉ３＿対策工配置＿共通１");
        Value(33, u"杭面考慮", CString(mes.includeFace ? u"考慮する" : u"考慮しない"));
        // Spacing and pitch are shown only when the width is given by a number of spans; otherwise
        // a different block without these two values is used.
        if (mes.widthBySpan == 1) {
            Dbl(22, u"杭間隔", scp ? m.scpRes.dasetuX1 : m.gdRes.S);
            Value(23, u"ピッチ", FormatInt(mes.spanCount, BLANK_INT));
            Paged("3");
            Word(u"ＬｉｑＡｎｔｅｉ３＿表＿杭間隔１");
        } else {
            Paged("4");
            Word(u"ＬｉｑＡｎｔｅｉ３＿表＿杭間隔２");
        }
        // A placement its parameters refuse has no rectangle: its corners
        // print empty.
        double x1 = BLANK_DOUBLE, y1 = BLANK_DOUBLE, x2 = BLANK_DOUBLE, y2 = BLANK_DOUBLE;
        if (!m.GetMeasureRect(point, x1, y1, x2, y2))
            x1 = y1 = x2 = y2 = BLANK_DOUBLE;
        Dbl(24, u"Ｘ１", x1);
        Dbl(25, u"Ｘ２", x2);
        Dbl(29, u"Ｙ１", y1);
        Dbl(30, u"Ｙ２", y2);
        Dbl(26, u"改良範囲", m.Width());
        Dbl(31, u"高さ値", mes.GetDepthLength(point));
        Value(32, u"高さ", CString(scp ? u"砂杭長 (m)" : u"改良高さ (m)"));
        if (!mes.includeFace) {
            // When the pile faces are left out, a second pair of X values is printed for checking.
            // The Y values are received because the call returns them, but are not printed.
            double c1 = BLANK_DOUBLE, cy1 = BLANK_DOUBLE, c2 = BLANK_DOUBLE, cy2 = BLANK_DOUBLE;
            if (!m.GetMeasureCheckRect(point, c1, cy1, c2, cy2))
                c1 = c2 = BLANK_DOUBLE;
            // Placed to the left, the first x is the larger one.
            if (mes.haichiLeft == 1 && IsValidValue(c1) && IsValidValue(c2) && c2 > c1)
                std::swap(c1, c2);
            Dbl(27, u"Ｘ１＿チェック", c1);
            Dbl(28, u"Ｘ２＿チェック", c2);
            Paged("6");
            Paged("7");
            Paged("8");
            Word(u"ＬｉｑＡｎｔｅｉ３＿表＿Ｘ２");
            Word(u"ＬｉｑＡｎｔｅｉ３＿表＿Ｙ");
            Word(u"ＬｉｑＡｎｔｅｉ３＿杭面考慮ＯＦＦ");
            // The additional remark block takes one line beyond n.
            ++m_lines;
        } else {
            Paged("5");
            Paged("7");
            Word(u"ＬｉｑＡｎｔｅｉ３＿表＿Ｘ１");
            Word(u"ＬｉｑＡｎｔｅｉ３＿表＿Ｙ");
        }
        m_lines += n;
        // The layers come from the result object of the method in use; the drain's version also
        // needs the analysis point.
        CMesSoilAry rows;
        if (scp)
            m.scpRes.GetMesSoil(m.scp, rows);
        else
            m.gdRes.GetMesSoil(m.gd, point, rows);
        SoilRows(rows, scp);
    }

    // Prints the layers with one line per row and breaks the page as needed; an empty list prints
    // no heading either.
    void SoilRows(const CMesSoilAry& rows, bool scp)
    {
        if (rows.GetSize() == 0)
            return;
        const char* header = scp ? "10" : "12";
        const CString table(
            scp ? u"ＬｉｑＡｎｔｅｉ３＿ＳＣＰ＿２＿表＿ＡＴＲ" : u"ＬｉｑＡｎｔｅｉ３＿ＧＤ＿２＿ＡＴＲ");
        // Looks ahead 5 lines so that the title and header, counted as 4, are followed by at least
        // one row. A count of 40 or more starts a new page.
        if (m_lines + 5 >= kAnteiPosPageLines) {
            Return();
            if (!m_word)
                m_core.PrintGyokan(1);
            m_lines = 0;
        }
        Paged("9");
        Paged(header);
        Word(u"ＬｉｑＡｎｔｅｉ３＿ＳＣＰ＿２＿ＡＴＲ");
        m_lines += 4;
        int row = 0;
        for (int i = 0; i < rows.GetSize(); ++i) {
            // In Word the filled table is inserted before the page return, then row restarts and
            // the cells are cleared. On paper just the header is repeated. After starting at 4,
            // the first page holds 41 rows and the next one 45.
            if (m_lines >= kAnteiPosPageLines) {
                if (m_word) {
                    m_core.m_pWord->InsertBlock(table);
                    Return();
                    row = 0;
                    Cell(u"all", -1, CString());
                } else {
                    Return();
                    m_core.PrintGyokan(3);
                    Paged(header);
                }
                m_lines = 0;
            }
            const CMesSoil& s = rows.GetAt(i);
            // Fifth comes the liquefaction factor for piles or the pressure ratio for drains.
            // Thickness, this value and the angle show a dash when blank.
            const CString texts[] = {s.name, s.soilName, FormatDouble(s.elevation, 3),
                IsValidValue(s.thickness) ? FormatDouble(s.thickness, 3) : CString(u"-   "),
                IsValidValue(scp ? s.fl : s.ru) ? FormatDouble(scp ? s.fl : s.ru, 3) : CString(u"-  "),
                IsValidValue(s.phi) ? FormatDouble(s.phi, 1) : CString(u"-  ")};
            static const char16_t* const cells[] = {u"境界", u"ＮＯ", u"Ｙ", u"Ｈｉ", u"ＦＬ", u"φ"};
            // Drains leave out the last column, the friction angle; texts and cells must keep the
            // same order for this to work.
            const int count = scp ? 6 : 5;
            for (int k = 0; k < count; ++k) {
                if (m_word)
                    Cell(k == 4 && !scp ? u"ｒｕ" : cells[k], row, texts[k]);
                else
                    m_core.SetPrintStr(k, texts[k]);
            }
            Paged(scp ? "11" : "13");
            ++row;
            ++m_lines;
        }
        // Inserts the rows since the last break and clears the table, so that a later
        // countermeasure does not inherit them.
        if (m_word) {
            m_core.m_pWord->InsertBlock(table);
            Cell(u"all", -1, CString());
        }
    }

    // The protruding length adds one line and selects another block. Unlike Improvement, the page
    // test applies to both sinks, so Word may break here even after Run's own test: 29 lines and
    // 15 more fit, 30 do not.
    void Wall(const CPrmMeasure& m)
    {
        const CPrmMesArw& arw = m.arw;
        const bool lb = arw.lbFlag != 0;
        const int n = lb ? 16 : 15;
        if (m_lines + n >= kAnteiPosPageLines) {
            Return();
            m_lines = 0;
        }
        const CDLineM& line = m.arwRes.wallLine;
        // On paper this replaces the placement that Run put into slots 10 and 11, and the range in
        // slot 12 is emptied. Word has separate fields for the ground position, so only the range
        // is overwritten there.
        Dbl(10, u"地表面Ｘ", arw.driveX);
        Dbl(11, u"地表面Ｙ", arw.driveY);
        Value(12, u"改良範囲", CString());
        Dbl(16, u"頭部", line.GetStartPoint().y);
        Dbl(18, u"先端Ｙ", line.GetEndPoint().y);
        Dbl(13, u"先端Ｘ", m.arwRes.values.L);
        if (lb)
            Dbl(19, u"ｌｂ", arw.lbValue);
        Paged(lb ? "1" : "0");
        Word(lb ? u"ＬｉｑＡｎｔｅｉ３＿ＡＲＷ＿突出長" : u"ＬｉｑＡｎｔｅｉ３＿ＡＲＷ");
        m_lines += n;
    }

    CCase& m_case;
    // Set by Run after the figure; the block methods test it, reset it on a new page and add what
    // they print.
    int m_lines = 0;
};

} // namespace

// The data argument is not used. The writer is a temporary that lasts until Run returns.
void CCore::PrintAnteiAllMeasurePos(CData*)
{
    CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (m_pInsAll != nullptr && active != nullptr)
        CAnteiMeasurePosWriter(*this, false, *active).Run();
}

void CCore::PrintAnteiAllMeasurePosWord(CData*)
{
    CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    // The check on m_pWord is needed because the writer inserts pictures and cells without testing
    // it.
    if (m_pWord && active != nullptr)
        CAnteiMeasurePosWriter(*this, true, *active).Run();
}
