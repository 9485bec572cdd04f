// The critical circle of each side of a stability result with its figure,
// on paper (form LiqAntei0Arc.gfm) and in Word (template LiqAntei.docx): for
// the liquefaction calculation (result 0) and for the overall calculation
// with the countermeasures (result 1), whose paged figures carry "_ATR". The
// slip-surface length and the area come from one more slice calculation of
// the circle.
#include "model/Case.h"
#include "report/stability/AnteiSink.h"
#include "stability/CalcDriver.h"
#include "stability/Slice.h"

#include <QImage>

namespace {

const char kAnteiArcForm[] = "LiqAntei0Arc.gfm";

// The eight values of a side's table; all empty when the side has no circle.
struct AnteiCircleValues
{
    CString texts[8];
};

class CAnteiCircleWriter : public CAnteiSink
{
public:
    CAnteiCircleWriter(CCore& core, bool word, const CCase& active, int result)
        : CAnteiSink(core, word)
        , m_case(active)
        , m_result(active.m_prmResult[result])
        , m_index(result)
    {
    }

    void Run()
    {
        const bool left = Available(0);
        const bool right = Available(1);
        if (m_word && m_index == 1)
            FirstSection();
        Picture(2, u"円弧_左");
        if (left) {
            if (!(m_word && m_index == 1))
                FirstSection();
            Heading();
            Side(0);
        }
        Picture(3, u"円弧_右");
        if (right) {
            if (m_word && m_index == 1) {
                if (left)
                    Word(u"ＳｅｔＲｅｔｕｒｎ");
                else
                    Word(u"ＬｉｑＡｎｔｅｉ３＿ＢＦＲ");
            } else {
                FirstSection();
                if (!left)
                    Heading();
                else if (!m_word)
                    m_core.PrintGyokan(3);
            }
            Side(1);
        }
    }

private:
    // The circle of a side the result selected, or null when the side has
    // no result to print.
    const CRepPoint* Circle(int side) const
    {
        const tagCALCPATTERN* pattern = m_result.prmCalc.GetPattern(0, 0);
        if (pattern->bSide[side] == 0 || pattern->nCase0 == 0)
            return nullptr;
        const CRepMesh& mesh = m_result.meshResult[side];
        if (mesh.aryCenter.GetSize() == 0)
            return nullptr;
        const int mode = m_result.keyShow.GetDrawMode();
        if (mode < 0 || mode > 1)
            return nullptr;
        return mesh.selectResult.GetSelect(0, mode);
    }
    bool Available(int side) const { return Circle(side) != nullptr; }

    void FirstSection()
    {
        if (!m_core.m_bFirstSection) {
            if (m_word)
                Word(u"ＳｅｔＲｅｔｕｒｎ");
            else if (m_core.m_pInsAll != nullptr)
                m_core.m_pInsAll->SetReturn();
        }
        m_core.m_bFirstSection = false;
    }
    void Heading()
    {
        Paged("0");
        if (!m_word)
            m_core.PrintGyokan(0);
        Word(u"ＬｉｑＡｎｔｅｉ３＿ＢＦＲ");
    }
    void Paged(const char* block) { CAnteiSink::Paged(kAnteiArcForm, block); }
    void Picture(int slot, const char16_t* name)
    {
        if (!m_word)
            return;
        if (std::unique_ptr<QImage> image = m_core.m_Bitmap[slot].Detach())
            m_core.m_pWord->InsertPicture(CString(name), std::move(image));
    }

    AnteiCircleValues Values(int side) const
    {
        AnteiCircleValues v;
        const CRepPoint* circle = Circle(side);
        if (circle == nullptr)
            return v;
        const CRounding& forces = m_case.m_prmResult[0].rounding;
        const CRounding& rounding = m_result.rounding;
        double fs = m_result.meshResult[side].selectResult.fs[0][0];
        if (IsValidValue(fs))
            fs = rounding.Round(fs, 163);
        v.texts[0] = FormatDouble(circle->ptCenter.x, 3);
        v.texts[1] = FormatDouble(circle->ptCenter.y, 3);
        v.texts[2] = FormatDouble(circle->dRadius[0], 3);
        v.texts[3] = FormatDouble(circle->dS[0][0], forces.Digit(291));
        v.texts[4] = FormatDouble(circle->dT[0][0], forces.Digit(301));
        v.texts[5] = FormatDouble(fs, rounding.Digit(163));
        // The slices of the circle once more, for its length and area; a
        // driver that builds no list leaves both empty.
        CCalcDriver driver;
        driver.SetData(&m_result, &circle->lineSlide[0], side, circle->ptCenter, 0);
        driver.CreateSliceList(0, 0);
        driver.KeisanFs(0, 0);
        if (const CSlice* total = driver.GetTotalData(0, 0)) {
            v.texts[6] = FormatDouble(total->l, 3);
            v.texts[7] = FormatDouble(total->A, 2);
        }
        return v;
    }

    void Side(int side)
    {
        Value(0, u"左右", CString(side == 0 ? u"左側" : u"右側"));
        Paged("1");
        Word(u"ＬｉｑＡｎｔｅｉ３＿１＿ＢＦＲ");
        static const char16_t* const fields[8]
            = {u"Ｘ", u"Ｙ", u"Ｒ", u"抵抗力", u"滑動力", u"安全率", u"すべり面長", u"面積"};
        const AnteiCircleValues v = Values(side);
        for (int i = 0; i < 8; ++i)
            Value(113 + i, fields[i], v.texts[i]);
        Paged(side == 0 ? "3" : "4");
        Paged("2");
        Word(side == 0 ? u"ＬｉｑＡｎｔｅｉ３＿左図＿ＢＦＲ" : u"ＬｉｑＡｎｔｅｉ３＿右図＿ＢＦＲ");
        Word(u"ＬｉｑＡｎｔｅｉ３＿表＿ＢＦＲ");
        // The host draws the figure of the overall calculation in a frame
        // that names it.
        if (!m_word && m_index == 1)
            CCore::SetGraphNameExtent(m_core.m_pInsAll, CString(side == 0 ? u"円弧_左" : u"円弧_右"), CString("_ATR"));
    }

    const CCase& m_case;
    const CPrmResult& m_result;
    int m_index;
};

} // namespace

void CCore::PrintAntei0Calc(CData*)
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (m_pInsAll != nullptr && active != nullptr)
        CAnteiCircleWriter(*this, false, *active, 0).Run();
}

void CCore::PrintAntei0CalcWord(CData*)
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (m_pWord && active != nullptr)
        CAnteiCircleWriter(*this, true, *active, 0).Run();
}

void CCore::PrintAnteiAllResult(CData*)
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (m_pInsAll != nullptr && active != nullptr)
        CAnteiCircleWriter(*this, false, *active, 1).Run();
}

void CCore::PrintAnteiAllResultWord(CData*)
{
    const CCase* active = m_CoreMeasure.m_CaseArray.GetActiveCase();
    if (m_pWord && active != nullptr)
        CAnteiCircleWriter(*this, true, *active, 1).Run();
}
