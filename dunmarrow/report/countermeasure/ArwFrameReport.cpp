// The frame analysis of the selected sheet-pile wall, on paper (form
// LiqFrame.gfm) and in Word (template LiqArw.docx): the explanation pages,
// the load figure, the members with their subgrade reaction and loads, the
// member constants, the integration constants, the displacement and moment
// rows with their figures and the rows of the maxima. Each Word field or
// cell has a print slot and each Word block a form block.
#include "countermeasure/PrmMeasure.h"
#include "report/countermeasure/MeasureReportWriter.h"
#include "geometry/CommonFunc.h"
#include "model/Core.h"
#include "model/Rounding.h"
#include "outside/printlayout/InsAll3.h"

#include <QImage>

#include <cmath>

namespace {

// A value below one (and not zero) as sign × mantissa and an exponent of
// ten; any other value as it is. The sign is split off first, so negative
// values never reach the logarithm. A blank value leaves both empty.
void ArwFrameScientific(double v, CString& number, CString& exponent)
{
    exponent.Empty();
    if (v == BLANK_DOUBLE) {
        number.Empty();
        return;
    }
    if (v < 1.0 && v != 0.0) {
        double mantissa = 0.0;
        int n = 0;
        SplitMantissaExponent(std::fabs(v), mantissa, n);
        number = FormatDouble(v < 0 ? -mantissa : mantissa, 4);
        exponent = FormatInt(n, BLANK_INT);
        return;
    }
    number = FormatDouble(v, 4);
}

} // namespace

void CCore::PrintArwFrameAnalysis(CData* data)
{
    if (m_pInsAll == nullptr)
        return;
    CMeasureReportWriter writer(*this, false, "LiqFrame.gfm");
    printArwFrameAnalysis(writer, data);
}

void CCore::PrintArwFrameAnalysisWord(CData* data)
{
    if (!m_pWord)
        return;
    CMeasureReportWriter writer(*this, true, "LiqFrame.gfm");
    printArwFrameAnalysis(writer, data);
}

void CCore::printArwFrameAnalysis(CMeasureReportWriter& out, CData*)
{
    const CPrmMeasure* measure = GetReportMeasure(4);
    if (measure == nullptr)
        return;
    const CPrmMesArwRes& res = measure->arwRes;
    const CPrmMesArwBuzai& buzai = res.buzai;
    const CPrmMesArwResList& list = buzai.results;
    const CString dash4(u"－    ");
    auto insertPicture = [&](int slot, const char16_t* name) {
        if (!out.IsWord())
            return;
        if (std::unique_ptr<QImage> image = m_Bitmap[slot].Detach())
            m_pWord->InsertPicture(CString(name), std::move(image));
    };

    // The explanation: a page of its own, its parts one after the other
    // (each is a line or two; a page per part left pages of one line).
    out.Block(u"ＬｉｑＦｒａｍｅ０", "0");
    out.Block(u"ＬｉｑＦｒａｍｅ１＿１", nullptr);
    out.Block(u"ＬｉｑＦｒａｍｅ１＿２", nullptr);
    out.Block(u"ＬｉｑＦｒａｍｅ１＿３", "1");
    out.Block(u"ＬｉｑＦｒａｍｅ１＿４", "2");
    out.Return();

    // Members, their subgrade reaction and loads.
    insertPicture(7, u"荷重分布図_荷重合計");
    out.Block(u"ＬｉｑＦｒａｍｅ２＿１", "3");
    out.Return();
    out.Reset();
    out.Block(nullptr, "4");
    for (int i = 0; i < buzai.GetSize(); ++i) {
        const tagMARW_BUZAI& m = *buzai.GetAt(i);
        if (out.Row() > 0 && out.Row() % 45 == 0) {
            out.EndPart(u"ＬｉｑＦｒａｍｅ２＿１＿表");
            out.Return("4");
        }
        out.Cell({u"ＮＯ", 0}, FormatInt(i + 1, BLANK_INT));
        out.Dbl({u"ｚ上層", 1}, m.zUpper, 3);
        out.Dbl({u"ｚ下層", 2}, m.zLower, 3);
        out.Dbl({u"層厚", 3}, m.length, 3);
        out.Cell({u"地層", 4}, m.GetLiqLayerStr(false));
        out.Dbl({u"ｋＨ", 5}, m.GetKh(), 3, dash4);
        out.Dbl({u"ｋＨｄ", 6}, m.GetKhL(), 3, dash4);
        out.Cell({u"β", 7}, m.beta == BLANK_DOUBLE || m.beta == 0.0 ? dash4 : FormatDouble(m.beta, 4));
        out.Dbl({u"Ｐ上層", 8}, m.pUpper, 3);
        out.Dbl({u"Ｐ下層", 9}, m.pLower, 3);
        out.EndRow("5");
    }
    out.EndPart(u"ＬｉｑＦｒａｍｅ２＿１＿表");
    out.Return();

    // Member constants, one block per member.
    out.Field({u"根入れモデル", 20}, CString(res.values.neiModel == 0 ? u"有限長" : u"半無限長"));
    out.Block(u"ＬｉｑＦｒａｍｅ２＿２", "6");
    out.Block(u"ＬｉｑＦｒａｍｅ２＿２＿ヘッダ", "7");
    int onPage = 0;
    for (int i = 0; i < buzai.GetSize(); ++i) {
        const tagMARW_BUZAI& m = *buzai.GetAt(i);
        if ((onPage > 0 && onPage % 40 == 0 && i < 41) || (onPage > 0 && onPage % 45 == 0 && i > 45)) {
            out.Return();
            out.Block(u"ＬｉｑＦｒａｍｅ２＿２＿ヘッダ", out.IsWord() ? nullptr : "7");
            onPage = 0;
        }
        out.Field({u"ＮＯ", 21}, FormatInt(i + 1, BLANK_INT));
        out.Dbl({u"ｚ０", 22}, m.zHeadUpper, 3, CString(), false);
        out.Dbl({u"ｚ", 23}, m.zHeadLower, 3, CString(), false);
        out.Dbl({u"ｂ", 24}, m.b, 3, CString(), false);
        out.Dbl({u"Ｅｓ", 25}, m.es, 3, CString(), false);
        out.Dbl({u"ＥＩ", 26}, m.ei, 0, CString(), false);
        out.Dbl({u"β", 27}, m.beta, 4, CString(), false);
        CString number;
        CString exponent;
        ArwFrameScientific(m.a, number, exponent);
        out.Field({u"分布荷重勾配", 28}, number);
        out.Field({u"上付き", 29}, exponent);
        if (exponent.IsEmpty())
            out.Block(u"ＬｉｑＦｒａｍｅ２＿２＿行", "8");
        else
            out.Block(u"ＬｉｑＦｒａｍｅ２＿２＿行２", "9");
        ++onPage;
    }
    const int members = buzai.GetSize();
    if ((members > 40 && onPage >= 32) || (members <= 40 && onPage >= 29))
        out.Return();
    out.Dbl({u"Ｄ", 30}, res.values.D, 1, CString(), false);
    out.Dbl({u"弾性係数", 31}, res.values.E, 0, CString(), false);
    out.Dbl({u"応力Ｉ", 32}, measure->arw.g2IPrint, 0, CString(), false);
    out.Block(u"ＬｉｑＦｒａｍｅ２＿２＿１", "10");
    out.Return();

    // Integration constants.
    out.Block(u"ＬｉｑＦｒａｍｅ３＿１", "11");
    out.Reset();
    for (int i = 0; i < buzai.GetSize(); ++i) {
        const tagMARW_BUZAI& m = *buzai.GetAt(i);
        if ((out.Row() == 40 && i < 41) || out.Row() == 45) {
            out.EndPart(u"ＬｉｑＦｒａｍｅ３＿１＿表");
            out.Return("11");
        }
        out.Cell({u"ＮＯ", 40}, FormatInt(i + 1, BLANK_INT));
        out.Dbl({u"ｚ０", 41}, m.zHeadUpper, 3);
        out.Dbl({u"ｚ", 42}, m.zHeadLower, 3);
        struct Constant
        {
            double value;
            MeasureSlot number, factor, exponent;
        };
        const Constant constants[] = {{m.intA, {u"Ａ", 43}, {u"１０Ａ", 44}, {u"上付きＡ", 45}},
            {m.intB, {u"Ｂ", 46}, {u"１０Ｂ", 47}, {u"上付きＢ", 48}},
            {m.intC, {u"Ｃ", 49}, {u"１０Ｃ", 50}, {u"上付きＣ", 51}},
            {m.intD, {u"Ｄ", 52}, {u"１０Ｄ", 53}, {u"上付きＤ", 54}}};
        for (const Constant& c : constants) {
            CString number;
            CString exponent;
            ArwFrameScientific(c.value, number, exponent);
            out.Cell(c.number, number);
            out.Cell(c.factor, exponent.IsEmpty() ? CString() : CString(u"×10"));
            out.Cell(c.exponent, exponent);
        }
        out.EndRow("12");
    }
    out.EndPart(u"ＬｉｑＦｒａｍｅ３＿１＿表");
    out.Return();

    // Displacement and moment along the pile.
    out.Block(u"ＬｉｑＦｒａｍｅ３＿２", "13");
    int member = 0;
    auto resultRow = [&](int index, const tagMARW_RESLIST& r, bool node) {
        out.Cell({u"ＮＯ", 60}, FormatInt(index + 1, BLANK_INT));
        out.Dbl({u"ｇｚ", 61}, r.GZ, 3);
        out.Dbl({u"ｚ", 62}, r.Z, 3);
        out.Cell({u"節点", 63}, node ? FormatInt(r.member, BLANK_INT) : CString());
        out.Cell({u"部材", 64}, FormatInt(r.member, BLANK_INT));
        out.Dbl({u"Ｅｓ", 65}, r.Es, 3);
        out.Dbl({u"ｘ", 66}, r.x, 3);
        out.Dbl({u"ｙ", 67}, r.y, 1);
        out.Dbl({u"たわみ角", 68}, r.i, 5);
        out.Dbl({u"Ｍ", 69}, r.M, 2);
        out.Dbl({u"Ｓ", 70}, r.S, 1);
    };
    for (int i = 0; i < list.GetSize(); ++i) {
        const tagMARW_RESLIST& r = *list.GetAt(i);
        if (out.Row() > 0 && out.Row() % 45 == 0) {
            out.EndPart(u"ＬｉｑＦｒａｍｅ３＿２＿表");
            out.Return("13");
        }
        resultRow(i, r, r.member != member);
        member = r.member;
        out.EndRow("14");
    }
    out.EndPart(u"ＬｉｑＦｒａｍｅ３＿２＿表");

    // Figures and the rows of the maxima.
    insertPicture(4, u"変位図2");
    insertPicture(5, u"曲げモーメント図2");
    out.Return();
    out.Block(u"ＬｉｑＦｒａｍｅ３＿３", "15");
    out.Block(u"ＬｉｑＦｒａｍｅ３＿４", nullptr);
    out.Reset();
    double value = 0.0;
    int maxY = BLANK_INT;
    int maxM = BLANK_INT;
    list.GetMaxY(value, maxY);
    list.GetMaxM(value, maxM);
    for (int index : {maxY, maxM}) {
        if (index != BLANK_INT && index >= 0 && index < list.GetSize()) {
            resultRow(index, *list.GetAt(index), true);
            out.EndRow("14");
        } else if (out.IsWord()) {
            out.EndRow(nullptr);
        }
    }
    if (out.IsWord())
        out.Block(u"ＬｉｑＦｒａｍｅ３＿４＿表", nullptr);
}
