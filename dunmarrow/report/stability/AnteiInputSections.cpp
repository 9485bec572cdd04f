// The last sections of the stability input report: the soil properties of
// the section's blocks, the load section with its two tables, and the page
// of calculation conditions with the excess-pore-pressure method and the
// tension crack.
#include "report/stability/AnteiInputWriter.h"

#include "model/Case.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/reference/DataRef.h"

#include <QImage>

namespace {

// Writes the soil, load and condition sections by filling named values first and then emitting the
// block that shows them. Paper and Word share the code: most sink calls do nothing for the other
// sink, so pairs of calls stand side by side without a test. The page state in m_page arrives from
// the earlier sections and is carried on through the load tables, which live in the core and hand
// back a new line count. One test for loads decides both whether the load section prints and which
// number the conditions get.
const char kAnteiSoilForm[] = "LiqAntei0Soil.gfm";
const char kAnteiCondForm[] = "LiqAntei0CalcCond.gfm";

// Applies the same load test as AnteiLoadsOf, so a true answer means at least one of the two load
// tables has a row. The condition indexes bCase unchecked; the callers here pass 0.
bool AnteiHasLoadOf(const CSpLoadArray& loads, int condition)
{
    for (int i = 0; i < loads.GetSize(); ++i) {
        const CSpLoad* load = loads.GetAt(i);
        if (load != nullptr && load->bCase[condition] && (load->IsDist() || load->IsConcent()))
            return true;
    }
    return false;
}

} // namespace

// Starts on a new page and breaks wherever the count reaches p.rowLimit, which is not set here but
// left by an earlier section. With a limit of 46 the first page takes 42 rows (counts 4 to 45) and
// later pages 43, since they restart at 3.
void CAnteiInputWriter::SoilTable(const CCase& active)
{
    CAnteiInputPage& p = m_page;
    const CSpBlockArray& blocks = active.m_prmSection.danmenTikei.blocks;
    const CRounding& rounding = active.m_prmResult[0].rounding;
    const double gammaW = active.m_prmCalc.dGammaW;
    const CString table(u"ＬｉｑＡｎｔｅｉ１＿２＿表＿ＢＦＲ");
    PageReturn();
    p.lineCount = 0;
    int row = 0;
    if (m_word) {
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ１＿２＿ＢＦＲ"));
        TableReset();
    } else {
        Block(kAnteiSoilForm, "0");
        Block(kAnteiSoilForm, "1");
    }
    p.lineCount += 4;
    for (int i = 0; i < blocks.GetSize(); ++i) {
        if (p.lineCount >= p.rowLimit) {
            // In Word the cells filled so far go out as a table before the page return, and row
            // restarts at 0 for the cleared table. On paper the rows are already out, so the
            // closing block, the return and a repeated header are enough.
            if (m_word) {
                WordBlock(table);
                PageReturn();
                row = 0;
                TableReset();
            } else {
                Block(kAnteiSoilForm, "3");
                PageReturn();
                Spacer(3);
                Block(kAnteiSoilForm, "1");
            }
            p.lineCount = 3;
        }
        const CStratumProp& s = blocks.GetAt(i)->stratumProp;
        const CString values[] = {s.name, s.soilName, FormatDouble(s.gammaT1, 2), FormatDouble(s.gammaT2, 2),
            FormatDouble(s.GetEffectiveWeight(gammaW), 2), FormatDouble(s.c, rounding.Digit(131)),
            FormatDouble(s.phi, rounding.Digit(161)), CString(s.nonLiquid ? u"○" : u"－")};
        // Runs parallel to values and cells: entry k of all three belongs to the same property.
        // The effective weight is the fifth value but goes to slot 8, so the later ones sit one
        // slot lower than their position.
        static const int soilSlots[] = {1, 2, 3, 4, 8, 5, 6, 7};
        static const char16_t* const cells[]
            = {u"地層名", u"土質名", u"γｔ", u"γｓａｔ", u"γｓａｔｄ", u"粘着力", u"内部摩擦角", u"非液状化層"};
        for (int k = 0; k < 8; ++k) {
            Slot(soilSlots[k], values[k]);
            Cell(CString(cells[k]), row, values[k]);
        }
        Block(kAnteiSoilForm, "2");
        ++p.lineCount;
        ++row;
    }
    if (m_word) {
        WordBlock(table);
        TableReset();
    } else {
        Block(kAnteiSoilForm, "3");
    }
}

// Prints nothing, heading included, without a load in condition 0. The table members fetch the
// active case from the core again, so the case passed in must be that same one.
void CAnteiInputWriter::LoadSection(const CCase& active)
{
    if (!AnteiHasLoadOf(active.m_prmSection.danmenTikei.loads, 0))
        return;
    CAnteiInputPage& p = m_page;
    if (m_word) {
        // With a limit of 46, a count of 38 or more moves the heading to a new page.
        if (p.lineCount > p.rowLimit - 9) {
            PageReturn();
            p.lineCount = 0;
        } else {
            WordBlock(CString(u"Ｇｙｏｋａｎ＿２"));
            p.lineCount += 2;
        }
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ１＿３＿荷重＿ＢＦＲ"));
        TableReset();
        p.lineCount += 2;
        p.lineCount = m_core.PrintLoadSubWord(0, p.lineCount);
        p.lineCount = m_core.PrintLoadSubWord2(0, p.lineCount);
    } else {
        // A count of 35 still fits: the heading brings it to 40, and the first load table breaks
        // only above 40, so it stays under its heading.
        if (p.lineCount > 35) {
            PageReturn();
            p.lineCount = 0;
        }
        Block(kAnteiSoilForm, "5");
        p.lineCount += 5;
        p.lineCount = m_core.PrintLoadSub(0, p.lineCount);
        p.lineCount = m_core.PrintLoadSub2(0, p.lineCount);
    }
}

void CAnteiInputWriter::Conditions(const CCase& active, CData* data)
{
    const CPrmCalc& calc = active.m_prmCalc;
    const CRounding& rounding = active.m_prmResult[0].rounding;
    PageReturn();

    const CString planFs = FormatDouble(calc.dPlanFs, rounding.Digit(164));
    // Without data or a reference the title stays empty and is still written to the slot and
    // field.
    CDataRef* ref = data != nullptr ? data->GetDataRef(m_core.GetType()) : nullptr;
    // The title with its edition: the road standards of three editions
    // share one title.
    CString title;
    if (ref != nullptr) {
        const tagREFERENCE& reference = ref->GetReference();
        title = reference.strTitle;
        if (!reference.strYear.IsEmpty())
            title += CString(u"　") + reference.strYear;
    }
    Slot(10, planFs);
    Field(u"計画安全率", planFs);
    Slot(12, title);
    Field(u"設計基準", title);
    // The conditions follow the loads, which have their number only when the
    // case has loads; the sections are numbered without a gap.
    const CString number(AnteiHasLoadOf(active.m_prmSection.danmenTikei.loads, 0) ? "5" : "4");
    Slot(15, number);
    Field(u"計算条件番号", number);

    // Ties one calculation method to its paper block, its Word picture name and its Word block;
    // the array index is nDuMethod.
    struct Method
    {
        const char* block;
        const char16_t* picture;
        const char16_t* word;
    };
    static const Method methods[] = {{"0", u"FL/ru図_1", u"ＬｉｑＡｎｔｅｉ２＿ＦＬ＿ＢＦＲ"},
        {"1", u"FL/ru図_2", u"ＬｉｑＡｎｔｅｉ２＿ＲＵ＿ＢＦＲ"}, {"2", u"RL図", u"ＬｉｑＡｎｔｅｉ２＿ＲＬ＿ＢＦＲ"}};
    // A method outside 0 to 2 prints no method block; the range test also guards the array index.
    if (calc.nDuMethod >= 0 && calc.nDuMethod <= 2) {
        const Method& m = methods[calc.nDuMethod];
        if (calc.nDuMethod == 2) {
            Slot(11, FormatDouble(calc.dKh, 4));
            Field(u"設計震度", FormatDouble(calc.dKh, 4));
        }
        if (m_word) {
            // Detach hands over ownership, and the image is moved on into the Word server. Without
            // an image the block still prints.
            if (std::unique_ptr<QImage> image = m_core.m_Bitmap[1].Detach())
                m_core.m_pWord->InsertPicture(CString(m.picture), std::move(image));
        }
        Block(kAnteiCondForm, m.block);
        WordBlock(CString(m.word));
    }

    const CString note
        = calc.bCrackHeadOnly ? CString(u"なお、テンションクラックはすべり面頭部のみ考慮する。") : CString();
    Slot(14, note);
    Field(u"すべり面頭部", note);
    // The cases are tested in order: no crack, a given depth, the water level, and last a crack
    // line drawn as points. nCrackMethod and nCrackLine therefore count only while bCrack is set.
    if (!calc.bCrack) {
        Block(kAnteiCondForm, "7");
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ２＿３＿ＯＦＦ＿ＢＦＲ"));
    } else if (calc.nCrackMethod == 1) {
        Slot(13, FormatDouble(calc.dZt, 3));
        Field(u"Ｚｔ", FormatDouble(calc.dZt, 3));
        Block(kAnteiCondForm, "5");
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ２＿３＿深さ＿ＢＦＲ"));
    } else if (calc.nCrackLine == 0) {
        Block(kAnteiCondForm, "6");
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ２＿３＿水位＿ＢＦＲ"));
    } else {
        Block(kAnteiCondForm, "4");
        WordBlock(CString(u"ＬｉｑＡｎｔｅｉ２＿３＿ＢＦＲ"));
        // The crack-depth line counts its own lines from the top of its table.
        m_page.lineCount = 0;
        PointTable(active.m_prmSection.danmenTikei.crack, 10);
    }
}
