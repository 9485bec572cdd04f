// The overburden-stress table of the selected point: depths, unit weights
// at the end of each layer and the total and effective stresses.
#include "liquefaction/PrmAnapack.h"
#include "model/Core.h"
#include "model/Data.h"
#include "model/PrmSigma.h"
#include "outside/printlayout/InsAll3.h"
#include "report/liquefaction/BoringRows.h"
#include "report/liquefaction/SectionText.h"

using namespace report;

namespace {

struct StressRow
{
    CString texts[11]; // slot order; [10] only for a planned ground
    bool endOfLayer = false;
};

StressRow MakeRow(const CPrmSigmaAry& rows, int i, bool planned)
{
    const CPrmSigma& s = rows.GetAt(i);
    StressRow r;
    r.endOfLayer = i + 1 == rows.GetSize() || rows.GetAt(i + 1).soilIndex != s.soilIndex;
    r.texts[0] = No(i + 1);
    r.texts[1] = FormatDouble(s.depth, 3);
    // The first row has nothing above it to measure or to compare with.
    r.texts[2] = i == 0 ? Dash2() : FormatDouble(s.thickness, 3);
    r.texts[3] = s.kind == CPrmSigma::KindWater ? CString(u"水位")
        : s.kind == CPrmSigma::KindSurface      ? CString(u"地表")
                                                : CString();
    if (r.endOfLayer) {
        r.texts[4] = FormatDouble(s.gmt, 1);
        r.texts[5] = FormatDouble(s.gmsat, 1);
        r.texts[6] = FormatDouble(s.gmt2d, 1);
    }
    r.texts[7] = FormatDouble(s.sigmaV, 2);
    r.texts[8] = FormatDouble(s.sigmaVe, 2);
    r.texts[9] = i == 0 ? Dash2() : FormatDouble(s.sigmaVb, 2);
    if (planned)
        r.texts[10] = FormatDouble(s.level, 3);
    return r;
}

// The pages of the table: 25 rows below the section's head, then 45 a page,
// the last row never alone on its page.
auto StressBreaks(int total)
{
    return KeepingLastTwo(total, [](int i) { return i == 25 || i == 70 || i == 115; });
}

} // namespace

void CCore::PrintSgmv(CData* data, int type, int)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || m_pInsAll == nullptr)
        return;
    CInsAll3& layout = *m_pInsAll;
    const bool arch = CData::IsRefArch(type);
    const bool planned = p->Model() != 0;
    const bool civil = type <= 2 || (type >= 5 && type <= 8);
    if (p->bTopLoad()) {
        SetPrintStr(142, FormatDouble(p->TopLoad(), 2));
        layout.SetPage(CString(arch ? "LiqCalcL2_3.gfm" : "LiqCalcL3.gfm"), 1, CString("0"));
    } else {
        layout.SetPage(CString(civil ? "LiqCalcL.gfm" : "LiqCalcL2.gfm"), 1, CString("0"));
    }
    const CString form(
        arch ? (planned ? "LiqCalcL2_3.gfm" : "LiqCalcL2.gfm") : (planned ? "LiqCalcL3.gfm" : "LiqCalcL.gfm"));
    layout.SetPage(form, 1, CString("1"));
    CPrmSigmaAry rows;
    p->MakeSigma(rows, ref);
    const auto breaksBefore = StressBreaks(rows.GetSize());
    for (int i = 0; i < rows.GetSize(); ++i) {
        if (breaksBefore(i)) {
            layout.SetPage(form, 1, CString("4"));
            layout.SetReturn();
            // A page the table goes on to is headed with the section's title
            // (the form's first two continued titles are the ratio L's).
            layout.SetPage(form, 1, CString("22"));
            layout.SetPage(form, 1, CString("1"));
        }
        const StressRow r = MakeRow(rows, i, planned);
        for (int k = 0; k < (planned ? 11 : 10); ++k)
            SetPrintStr(k, r.texts[k]);
        layout.SetPage(form, 1, CString(r.endOfLayer ? "3" : "2"));
    }
}

void CCore::PrintSgmvWord(CData* data, int type, int)
{
    CPrmAnapack* p = m_CoreLiquid.m_PrmAnalyzeArray.GetSelAnalyze();
    CDataRef* ref = data != nullptr ? data->GetDataRef(type) : nullptr;
    if (p == nullptr || ref == nullptr || !m_pWord)
        return;
    CWordServer& word = *m_pWord;
    const bool planned = p->Model() != 0;
    CString prefix(CData::IsRefArch(type) ? u"ＬｉｑＣａｌｃＬ２＿" : u"ＬｉｑＣａｌｃＬ＿");
    const CString title = prefix + CString(p->bTopLoad() ? u"１＿上載荷重" : u"１");
    word.InsertBlock(title);
    word.InsertBlock(CString(u"Ｇｙｏｋａｎ＿１"));
    prefix += CString(u"２");
    if (planned)
        prefix += CString(u"＿調査以外");
    word.InsertBlock(prefix + CString(u"＿１"));
    word.SetCell(CString("all"), -1, CString());

    static const char16_t* const fields[] = {u"ＮＯ", u"深度", u"層厚", u"地下水位", u"水位上", u"水位下", u"有効",
        u"全上載圧", u"有効上載圧", u"有効調査", u"地表深度"};
    CPrmSigmaAry rows;
    p->MakeSigma(rows, ref);
    const auto breaksBefore = StressBreaks(rows.GetSize());
    for (int i = 0; i < rows.GetSize(); ++i) {
        const StressRow r = MakeRow(rows, i, planned);
        for (int k = 0; k < (planned ? 11 : 10); ++k)
            word.SetField(CString(fields[k]), r.texts[k]);
        // The last row of a page closes the table, as the footer does on
        // paper; the pages break where the paper's do.
        if (i + 1 < rows.GetSize() && breaksBefore(i + 1)) {
            word.InsertBlock(prefix + CString(u"＿３"));
            word.InsertBlock(CString(u"ＳｅｔＲｅｔｕｒｎ"));
            word.InsertBlock(title);
            word.InsertBlock(prefix + CString(u"＿１"));
        } else {
            word.InsertBlock(prefix + CString(r.endOfLayer ? u"＿３" : u"＿２"));
        }
    }
}
