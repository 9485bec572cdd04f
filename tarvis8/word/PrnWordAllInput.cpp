// The Word reports of the site's input: every shape, load, boring and
// stratum the site holds, whether a case uses it or not (ARN_INPUT), and the
// calculation sheet of the slope-frame load being edited (ARN_REPORT). The
// values and texts are those of the printed reports; the pages are counted
// in lines as every Word report counts them.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arninput/SpBoring.h"
#include "outside/arninput/SpOverLoad.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/word/WordServer.h"
#include "report/PrnAllInput.h"
#include "report/stable/InputTables.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The writers add the height of each block to m_nWordLine by hand and compare it with this limit.
// A block whose height changes in the template needs the number added beside it changed too, or
// the page breaks drift.
constexpr int kAllInputPageLines = 41;
// This marks a value that was not entered. It is compared for exact equality, so it must reach the
// comparison without any arithmetic done on it.
constexpr double kAllInputBlank = -9e32;

// A number by its unit code, empty (or the text given) when it is blank.
CString AllInputNum(double x, int code, const CString& blank = CString())
{
    return CPrnManager::FormatNum(x, code, true, blank);
}

// INT_MIN is passed as the blank value, which the numbers counted from 1 in these reports never
// equal.
CString AllInputNo(int n) { return CPrnManager::FormatInt(n, INT_MIN, CString()); }

CString AllInputMark(int on) { return on ? CString(u"○") : CString(); }

// The field of column c (1 first): "Ｘ" and 2 give "Ｘ２".
CString AllInputColumn(const char16_t* field, int c) { return CString(field) + CPrnManager::ToFullWidthNum(c); }

const arn::CConditionList* AllInputSite() { return GetConditionList(); }

} // namespace

// Ground and stratum lines come first, then slip faces, water levels, loads, borings and the
// strata table. Each part decides for itself whether it has anything to write and whether it needs
// a new page, and all share the line count in m_nWordLine. The closing block is written even when
// there is no condition list.
void CPrnManager::WordAllInput()
{
    if (!m_pWord)
        return;
    m_pWord->Open(GetPrnFolder() + CString(u"ARN_INPUT.docx"), TRUE);
    m_pWord->InsertBlock(CString(u"ＶＰ＿ＡＲＮＩＮＰＵＴ＿ＴＩＴＬＥ"));
    m_nWordLine += 3;
    if (const arn::CConditionList* cl = AllInputSite()) {
        for (int kind : {arn::kTerrain, arn::kStratumLine})
            for (int i = 0; i < cl->GetShapeSize(kind); ++i)
                WordIdvZahyo(kind, i);
        for (int i = 0; i < cl->GetShapeSize(arn::kSlideFace); ++i)
            WordIdvSuberi(i);
        for (int i = 0; i < cl->GetShapeSize(arn::kWaterLevel); ++i)
            WordIdvZahyo(arn::kWaterLevel, i);
        WordInpKajuAll();
        WordInpBoring();
        WordInpTisou();
    }
    m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
}

namespace {

// One shape's points in columns that run down the page: point i of r rows
// stands in column i / r + 1, row i % r. A slip face also shows each
// segment's shape and strength kind.
struct AllInputPointList
{
    const arn::CShape& shape;
    // Null for a plain shape. For a slip face it points to the same object as shape, and being set
    // it switches the column count, the block names and the extra fields.
    const arn::CSpSlideFace* face;

    int Columns() const
    {
        // Up to 5 points stand in one column. From 6 on there are two, and only a plain shape goes
        // on to three, from 11 points. A slip face stays at two because each of its points also
        // carries the segment's shape and strength kind.
        const int n = shape.GetSize();
        if (face)
            return n > 5 ? 2 : 1;
        return n > 10 ? 3 : (n > 5 ? 2 : 1);
    }
    CString Block(const char16_t* part) const
    {
        // The template holds a separate head and row block for each column count, so the name is
        // put together from the kind of list, the full-width count and the part asked for.
        return CString(face ? u"ＶＰ＿ＩｄｖＳｕｂｅｒｉ＿" : u"ＶＰ＿ＩｄｖＺａｈｙｏ＿")
            + CPrnManager::ToFullWidthNum(Columns()) + CString(part);
    }
    void FillRow(CWordServer& word, int row, int rows) const
    {
        for (int c = 1; c <= Columns(); ++c) {
            // With 11 points in 3 columns there are 4 rows: row 0 shows the points at 0, 4 and 8,
            // and row 3 those at 3, 7 and 11. Index 11 is past the end, so that place gets empty
            // fields.
            const int i = (c - 1) * rows + row;
            const bool has = i < shape.GetSize();
            const arn::CDPoint* p = has ? shape.GetAt(i) : nullptr;
            word.SetField(AllInputColumn(u"Ｎｏ", c), has ? AllInputNo(i + 1) : CString());
            word.SetField(AllInputColumn(u"Ｘ", c), p ? AllInputNum(p->x, 33) : CString());
            word.SetField(AllInputColumn(u"Ｙ", c), p ? AllInputNum(p->y, 33) : CString());
            if (!face)
                continue;
            word.SetField(AllInputColumn(u"Ｋｅｉｊｏ", c), has ? face->GetStyleString(i) : CString());
            word.SetField(AllInputColumn(u"Ｋｙｏｄｏ", c),
                has ? inputtables::StrengthTypeText(face->GetStrengthType(i)) : CString());
        }
    }
    // The list after the page test: its name, its head (1 line, 2 for a
    // slip face) and its rows, the head again on every new page.
    void Write(CPrnManager& manager, CWordServer& word, int& line) const
    {
        const int n = shape.GetSize();
        if (n == 0)
            return;
        // The division rounds up, so a last column that is not full still has its rows: 11 points
        // in 3 columns give (11 + 2) / 3 = 4.
        const int rows = (n + Columns() - 1) / Columns();
        const int head = face ? 2 : 1;
        if (line + rows + 3 + head > kAllInputPageLines) {
            manager.WordSetReturn();
        } else {
            word.InsertBlock(CString(u"ＳｐａｃｅＬｉｎｅ２"));
            line += 1;
        }
        word.SetField(CString(u"Ｓｈａｐｅ"), CPrnManager::EscapeXml(shape.GetName()));
        word.InsertBlock(CString(u"ＶＰ＿ＩｄｖＺａｈｙｏ＿ＮＡＭＥ"));
        line += 1;
        word.InsertBlock(Block(u"＿ＨＥＡＤ"));
        line += head;
        for (int row = 0; row < rows; ++row) {
            if (line + 1 >= kAllInputPageLines) {
                manager.WordSetReturn();
                word.InsertBlock(Block(u"＿ＨＥＡＤ"));
                line = head;
            }
            FillRow(word, row, rows);
            word.InsertBlock(Block(u"＿ＤＡＴＡ"));
            line += 1;
        }
    }
};

} // namespace

// An index without a shape writes nothing. The line count is passed by reference, so the rows
// written here count for the parts that follow.
void CPrnManager::WordIdvZahyo(int kind, int index)
{
    const arn::CConditionList* cl = AllInputSite();
    if (const arn::CShape* shape = cl ? cl->GetShape(kind, index) : nullptr; shape && m_pWord)
        AllInputPointList {*shape, nullptr}.Write(*this, *m_pWord, m_nWordLine);
}

void CPrnManager::WordIdvSuberi(int index)
{
    const arn::CConditionList* cl = AllInputSite();
    // The cast gives null both for a missing shape and for one that is not a slip face, so one
    // test covers the two.
    const auto* face = dynamic_cast<const arn::CSpSlideFace*>(cl ? cl->GetShape(arn::kSlideFace, index) : nullptr);
    if (face && m_pWord)
        AllInputPointList {*face, face}.Write(*this, *m_pWord, m_nWordLine);
}

void CPrnManager::WordInpKajuAll()
{
    const arn::CConditionList* cl = AllInputSite();
    if (!cl || cl->GetShapeSize(arn::kOverLoad) == 0)
        return;
    // Up to six tables come out, ordinary before seismic within each load type. A pair without
    // loads leaves no trace, as WordInpKaju returns before it writes.
    for (int type = 0; type < 3; ++type)
        for (int seismic = 0; seismic < 2; ++seismic)
            WordInpKaju(type, seismic);
}

void CPrnManager::WordInpKaju(int type, int seismic)
{
    const arn::CConditionList* cl = AllInputSite();
    if (!m_pWord || !cl)
        return;
    const std::vector<const arn::CSpOverLoad*> loads = inputtables::LoadsOf(inputtables::SiteLoads(*cl), type, seismic);
    if (loads.empty())
        return;
    m_pWord->SetField(CString(u"Ｍｏｄｅ"), CString(seismic ? u"地震時" : u"常時"));
    // A row needs two lines free below the 40th: a head that would leave no
    // room for its first row goes to the next page with it.
    const auto rowFits = [](int line) { return line + 2 <= kAllInputPageLines - 1; };
    if (m_nWordLine + int(loads.size()) + 4 > kAllInputPageLines || !rowFits(m_nWordLine + 1 + 3)) {
        WordSetReturn();
    } else if (m_nWordLine > 0) {
        m_pWord->InsertBlock(CString(u"ＳｐａｃｅＬｉｎｅ２"));
        m_nWordLine += 1;
    }
    // A table carried over to the next page repeats its own head, so that
    // its columns are named as on the first page.
    const CString head(type == 0 ? u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＤＩＳＴ＿ＨＥＡＤ"
            : type == 1          ? u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＣＯＮＣ＿ＨＥＡＤ"
                                 : u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＨＥＡＤ２");
    const CString foot(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＣＯＮＣ＿ＦＯＯＴ");
    m_pWord->InsertBlock(head);
    m_nWordLine += 3;
    // The arrays of an arbitrary load hold the ordinary value at 0 and the seismic one at 1.
    const int side = seismic ? 1 : 0;
    for (const arn::CSpOverLoad* load : loads) {
        // A concentrated-load table is closed with its foot before the page turns, so each part of
        // it ends properly. The head takes 3 lines on the new page, which is where the count
        // starts again.
        if (!rowFits(m_nWordLine)) {
            if (type == 1)
                m_pWord->InsertBlock(foot);
            WordSetReturn();
            m_pWord->InsertBlock(head);
            m_nWordLine = 3;
        }
        m_pWord->SetField(CString(u"Ｎａｍｅ"), load->GetName());
        // Arbitrary loads have their own fields and row block, so the loop goes on before the
        // fields of the other two types. A load placed at the head of the slide shows that text in
        // place of its x, and blank values appear as a dash.
        if (type == 2) {
            const CString dash(u"-");
            m_pWord->SetField(
                CString(u"Ｘｐ"), load->m_bArbitHead ? CString(u"すべり頭部") : AllInputNum(load->m_x1, 33, dash));
            m_pWord->SetField(CString(u"ＡｄｄＳ"), AllInputNum(load->m_arbitS[side], 39, dash));
            m_pWord->SetField(CString(u"ＤｅｃＴ"), AllInputNum(load->m_arbitT[side], 39, dash));
            m_pWord->SetField(CString(u"ｂＳ"), AllInputMark(load->m_bAddResist));
            m_pWord->SetField(CString(u"ｂＴ"), AllInputMark(load->m_bAddSlide));
            m_pWord->InsertBlock(CString(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＡＲＢＩＴ＿ＤＡＴＡ２"));
            m_nWordLine += 1;
            continue;
        }
        // Distributed and concentrated loads share one set of fields. So m_x1 goes into two
        // fields, and m_q1 is written twice with different unit codes, 39 and 32.
        m_pWord->SetField(CString(u"Ｘ"), AllInputNum(load->m_x1, 33));
        m_pWord->SetField(CString(u"Ｘ１"), AllInputNum(load->m_x1, 33));
        m_pWord->SetField(CString(u"Ｘ２"), AllInputNum(load->m_x2, 33));
        m_pWord->SetField(CString(u"Ｑ"), AllInputNum(load->m_q1, 39));
        m_pWord->SetField(CString(u"ｑ１"), AllInputNum(load->m_q1, 32));
        m_pWord->SetField(CString(u"ｑ２"), AllInputNum(load->m_q2, 32));
        m_pWord->SetField(CString(u"ＡｄｄＴ"), AllInputMark(load->m_bAddSlide));
        m_pWord->SetField(CString(u"ＡｄｄＳ"), AllInputMark(load->m_bAddResist));
        m_pWord->SetField(CString(u"Ｄ"), inputtables::LoadDirectionText(*load));
        m_pWord->InsertBlock(CString(
            type == 0 ? u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＤＩＳＴ＿ＤＡＴＡ" : u"ＶＰ＿ＩｎｐＫａｊｙｕ＿ＣＯＮＣ＿ＤＡＴＡ"));
        m_nWordLine += 1;
    }
    // Only the concentrated-load table has a foot, which takes one line after the last row.
    if (type == 1) {
        m_pWord->InsertBlock(foot);
        m_nWordLine += 1;
    }
}

void CPrnManager::WordInpBoring()
{
    const arn::CConditionList* cl = AllInputSite();
    if (!m_pWord || !cl)
        return;
    std::vector<const arn::CSpBoring*> borings = inputtables::SiteBorings(*cl);
    // Null entries are taken out first, because every remaining one is dereferenced below and
    // their number enters the page test.
    borings.erase(std::remove(borings.begin(), borings.end(), nullptr), borings.end());
    const CString head(u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＨＥＡＤ");
    for (size_t n = 0; n < borings.size(); ++n) {
        const arn::CSpBoring& b = *borings[n];
        // The entered depths in their order: water level, slip face, then
        // the boundaries of strata 1 to 10.
        std::vector<std::pair<double, CString>> depths;
        // Only depths that were entered make a row. A depth of 0 counts as entered, since nothing
        // but the blank marker is left out.
        const auto add = [&](double depth, const CString& what) {
            if (depth != kAllInputBlank)
                depths.emplace_back(depth, what);
        };
        add(b.m_waterDepth, CString(u"水位"));
        add(b.m_slipDepth, CString(u"すべり面"));
        // The number is that of the stratum, not of the row: if only strata 1 and 3 have depths,
        // the rows are named 1 and 3.
        for (int s = 0; s < arn::CSpBoring::kStrata; ++s)
            add(b.m_strata[size_t(s)], CString(u"地層") + AllInputNo(s + 1));
        // A boring without any depth still takes one row for its name and position.
        const int rows = std::max(1, int(depths.size()));
        if (n == 0 && m_nWordLine + int(borings.size()) + rows + 4 > kAllInputPageLines) {
            WordSetReturn();
            m_pWord->InsertBlock(head);
            m_nWordLine = 3;
        } else if (n == 0) {
            m_pWord->InsertBlock(CString(u"ＳｐａｃｅＬｉｎｅ２"));
            m_pWord->InsertBlock(head);
            // One spacing line and the three lines of the head.
            m_nWordLine += 4;
        } else if (m_nWordLine + rows >= kAllInputPageLines) {
            WordSetReturn();
            m_pWord->InsertBlock(head);
            m_nWordLine = 3;
        }
        m_pWord->SetField(CString(u"Ｎａｍｅ"), EscapeXml(b.GetName()));
        m_pWord->SetField(CString(u"Ｘ"), AllInputNum(b.m_x, 33));
        m_pWord->SetField(CString(u"Ｙｇ"), AllInputNum(b.m_depth, 34));
        m_pWord->SetField(CString(u"Ｙｈ"), AllInputNum(b.m_collar, 34));
        if (depths.empty()) {
            m_pWord->SetField(CString(u"Ｄｅｐｔｈ"), CString());
            m_pWord->SetField(CString(u"Ｓｈａｐｅ"), CString());
            m_pWord->InsertBlock(CString(u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＤＡＴＡ１"));
            m_nWordLine += 1;
            continue;
        }
        for (size_t k = 0; k < depths.size(); ++k) {
            m_pWord->SetField(CString(u"Ｄｅｐｔｈ"), AllInputNum(depths[k].first, 34));
            m_pWord->SetField(CString(u"Ｓｈａｐｅ"), depths[k].second);
            // The row block depends on the place within the boring: three depths use blocks 2, 3
            // and 4 in turn. The first test wins, so a single depth uses block 2.
            const char16_t* const row = k == 0 ? u"２" : (k + 1 == depths.size() ? u"４" : u"３");
            m_pWord->InsertBlock(CString(u"ＶＰ＿ＩｎｐＢｏｒｉｎｇ＿ＤＡＴＡ") + CString(row));
            m_nWordLine += 1;
        }
    }
}

// Two tables may come out: the properties of all strata, closed by the unit weight of water, and
// then the coefficients of those strata that use one.
void CPrnManager::WordInpTisou()
{
    const arn::CConditionList* cl = AllInputSite();
    if (!m_pWord || !cl)
        return;
    const std::vector<inputtables::StratumRow> rows = inputtables::SiteStrata(*cl);
    if (rows.empty())
        return;
    // The count is set to the 3 lines of the head after the page turn. Both tables use this for
    // rows carried over, each with its own head.
    const auto pageHead = [&](const CString& head) {
        WordSetReturn();
        m_pWord->InsertBlock(head);
        m_nWordLine = 3;
    };
    const CString head(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＨＥＡＤ");
    if (m_nWordLine + int(rows.size()) + 5 > kAllInputPageLines) {
        pageHead(head);
    } else {
        m_pWord->InsertBlock(CString(u"ＳｐａｃｅＬｉｎｅ２"));
        m_pWord->InsertBlock(head);
        m_nWordLine += 4;
    }
    // The number is the place in the full list of strata, so it agrees between the two tables. If
    // only the second and fifth strata use a coefficient, the second table shows 2 and 5.
    const auto names = [&](size_t i) {
        m_pWord->SetField(CString(u"Ｎｏ"), AllInputNo(int(i) + 1));
        m_pWord->SetField(CString(u"Ｎａｍｅ"), EscapeXml(rows[i].name));
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const inputtables::StratumRow& row = rows[i];
        if (m_nWordLine + 1 >= kAllInputPageLines)
            pageHead(head);
        names(i);
        m_pWord->SetField(CString(u"Ｓｏｉｌ"), EscapeXml(row.soil));
        m_pWord->SetField(CString(u"Ｇｔ"), FormatNum(row.gammaT, 16, true, CString()));
        m_pWord->SetField(CString(u"Ｇｓａｔ"), FormatNum(row.gammaSat, 15, true, CString()));
        m_pWord->SetField(CString(u"Ｃ"), AllInputNum(row.c, 3));
        m_pWord->SetField(CString(u"Ｆａｉ"), AllInputNum(row.phi, 10));
        // The tangent is worked out from the same angle as the field before it, so the two columns
        // cannot disagree.
        m_pWord->SetField(CString(u"ＴａｎＦａｉ"), FormatTanDeg(row.phi, true));
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＤＡＴＡ"));
        m_nWordLine += 1;
    }
    // The unit weight of water belongs to the whole site and is written once under the table, with
    // a format code that CUnitFilter supplies.
    m_pWord->SetField(
        CString(u"Ｇｗ"), FormatNum(arn::CCase::GetGanmaW(), arn::CUnitFilter::GetGammaWdigitType(), true, CString()));
    m_pWord->InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿７"));
    m_nWordLine += 1;
    // Without a stratum that uses a coefficient the second table is left out entirely, its head
    // included.
    if (std::none_of(rows.begin(), rows.end(), [](const inputtables::StratumRow& r) { return r.useCoef; }))
        return;
    const CString coefHead(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＨＥＡＤ＿９");
    // The table starts here only if the line count is at most 34, as 35 + 6 reaches 41. On a new
    // page the head follows directly, without the spacing line.
    if (m_nWordLine + 6 >= kAllInputPageLines) {
        WordSetReturn();
    } else {
        // The spacing line is a line of the page like any other.
        m_pWord->InsertBlock(CString(u"ＳｐａｃｅＬｉｎｅ２"));
        m_nWordLine += 1;
    }
    m_pWord->InsertBlock(coefHead);
    m_nWordLine += 3;
    for (size_t i = 0; i < rows.size(); ++i) {
        const inputtables::StratumRow& row = rows[i];
        if (!row.useCoef)
            continue;
        if (m_nWordLine + 1 >= kAllInputPageLines)
            pageHead(coefHead);
        names(i);
        m_pWord->SetField(CString(u"Ｇｅｏｌｏｇｙ"), EscapeXml(row.soil));
        m_pWord->SetField(CString(u"Ｃｏｅｆ"), AllInputNum(row.coef, 39));
        m_pWord->SetField(CString(u"Ｈｅｉｇｈｔ"), AllInputNum(row.coefHeight, 38));
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿ＤＡＴＡ＿１０"));
        m_nWordLine += 1;
    }
    m_pWord->InsertBlock(CString(u"ＶＰ＿ＩｎｐＴｉｓｏｕ＿１２"));
    m_nWordLine += 1;
}

// It writes the sheet only when there is a slope-frame load to show. Otherwise the document is
// opened and receives nothing but its closing block.
void CPrnManager::WordWakuKaju()
{
    if (!m_pWord)
        return;
    m_pWord->Open(GetPrnFolder() + CString(u"ARN_REPORT.docx"), TRUE);
    // The load is owned here until the end of the function, so the pointer stays valid while the
    // sheet values are worked out and the fields are filled.
    const std::unique_ptr<arn::CSpOverLoad> load = CPrnAllInput::LaidWakuLoad();
    if (load) {
        const CPrnAllInput::WakuSheet sheet = CPrnAllInput::WakuSheetValues(*load);
        const bool fill = load->m_bWakuFill != 0;
        // Millimetres become metres, but the blank marker is passed on undivided. Divided by 1000
        // it would be -9e29, no longer equal the marker and be printed as a number.
        const auto mm = [](double v) { return v == kAllInputBlank ? v : v / 1000; };
        const auto set = [&](const char16_t* field, const CString& text) { m_pWord->SetField(CString(field), text); };
        set(u"Ｎａｍｅ", load->m_pWakuTerrain ? EscapeXml(load->m_pWakuTerrain->GetName()) : CString());
        set(u"Ｘ１", AllInputNum(load->m_x1, 33));
        set(u"Ｘ２", AllInputNum(load->m_x2, 33));
        set(u"ｌｅ", AllInputNum(sheet.length, 33));
        set(u"ｗｄ", AllInputNum(sheet.width, 33));
        set(u"ｔｗ", AllInputNum(sheet.w1, sheet.weightCode));
        set(u"ｂ", AllInputNum(mm(load->m_wakuB), 33));
        set(u"ｈ", AllInputNum(mm(load->m_wakuH), 34));
        set(u"ｂｍｍ", AllInputNum(load->m_wakuB, 42));
        set(u"ｈｍｍ", AllInputNum(load->m_wakuH, 42));
        set(u"ｌｙ", AllInputNum(load->m_wakuLy, 33));
        set(u"ｌｘ", AllInputNum(load->m_wakuLx, 33));
        set(u"γｃ", AllInputNum(load->m_wakuGammaC, 40));
        const CString dash(u"-");
        // This field is filled only for a frame with fill, whose block differs from the one used
        // without. The two fill values after it get a dash when there is none.
        if (fill)
            set(u"ｈｅ", AllInputNum(mm(load->m_wakuHe), 34));
        set(u"ｈｅｍｍ", fill ? AllInputNum(load->m_wakuHe, 42) : dash);
        set(u"γｅ", fill ? AllInputNum(load->m_wakuGammaE, 40) : dash);
        // A range of no width or a span of no length has no load per area.
        set(u"ＵｎｉｔＱ１", AllInputNum(sheet.wA, sheet.weightCode, dash));
        set(u"ＵｎｉｔＱ２", AllInputNum(sheet.q, 32, dash));
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿５"));
        // The three blocks take 19, then 4 with fill or 3 without, then 8 lines, so the sheet adds
        // 31 or 30 to the count.
        m_nWordLine += 19;
        m_pWord->InsertBlock(CString(fill ? u"ＶＰ＿ＩｎｐＫａｊｙｕ＿６" : u"ＶＰ＿ＩｎｐＫａｊｙｕ＿７"));
        m_nWordLine += fill ? 4 : 3;
        m_pWord->InsertBlock(CString(u"ＶＰ＿ＩｎｐＫａｊｙｕ＿８"));
        m_nWordLine += 8;
    }
    m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
}
