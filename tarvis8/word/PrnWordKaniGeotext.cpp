// The geotextile-option summary of the Word reports: the site block with
// the section and the factors of each state, the arrangement tables, the
// layers' materials and forces per state and the check of the effect. The
// values are those of the geotextile driver's current result; a part of a
// layer's force not computed adds nothing.
#include "report/PrnManager.h"

#include "doc/ARNwinDoc.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/Helpers.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/word/WordServer.h"
#include "report/GeotextLowerCircle.h"
#include "report/kinds/PrnArcAnchor.h"

#include <cmath>
#include <optional>

namespace {

// Line counts after which the tables below start again. m_nWordLine is held against 39 in the
// arrangement part and against 38 in the force lists, so the heights added by hand after the
// blocks must stay true to the blocks.
constexpr int kGeotextAreaPage = 39;
constexpr int kGeotextListPage = 38;

// A value not given is stored as 9e32 with either sign. The compare is exact, so it recognises the
// assigned constant but not a result calculated from it.
bool GeotextBlank(double x) { return std::fabs(x) == 9e32; }

CString GeotextNum(double x, int code) { return CPrnManager::FormatNum(x, code, true, CString()); }

// The sum of the given parts; blank when none is given.
double GeotextSum(double a, double b)
{
    // Blank comes back only when both parts are blank, so that "nothing computed" stays apart from
    // a true zero. With a = 12.5 and b = -9e32 the sum is 12.5; with both at -9e32 it is -9e32.
    if (GeotextBlank(a) && GeotextBlank(b))
        return -9e32;
    return (GeotextBlank(a) ? 0.0 : a) + (GeotextBlank(b) ? 0.0 : b);
}

CString GeotextSumText(double a, double b)
{
    // The sum is tested before it is formatted, so two missing parts show a dash while a real sum
    // of 0 is still written as a number.
    const double sum = GeotextSum(a, b);
    return GeotextBlank(sum) ? CString(u"-") : GeotextNum(sum, 39);
}

// The blank test has to come first: a blank stored as +9e32 would otherwise pass against any
// ordinary limit. A factor equal to the limit passes, so 1.20 against 1.20 is OK.
bool GeotextPasses(double afs, double pFs) { return !GeotextBlank(afs) && afs >= pFs; }

// The note under a verdict of state q that rests on a circle other than the
// state's least with the layers over the circles the document lists, as on
// paper; none when it rests on that circle.
std::optional<std::array<CString, 2>> GeotextLowerNote(
    const CARNwinDoc* doc, const arn::CAnchorData* data, const arn::CArcAnchorResult* r, int q)
{
    // Here q is a state's index, 0 for normal and 1 for seismic, not the 0/1/2 code of
    // WordGeotextQuake. A circle is looked for only when both data and r exist, which is what lets
    // data be used below without another test.
    const std::optional<GeotextLowerCircle> lower
        = data && r ? FindGeotextLowerCircle(doc ? doc->GetArcCase() : nullptr, *r, q) : std::nullopt;
    if (!lower)
        return std::nullopt;
    // Indented as the page's other lines; a note left out stays a blank
    // line, which a page's end drops.
    std::array<CString, 2> note = lower->Note(q, data->m_pFs[q ? 1 : 0]);
    for (CString& line : note)
        line = CString(u"　") + line;
    return note;
}

const CString kGeoP1(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ１＿");
const CString kGeoP2(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ２＿");
const CString kGeoP3(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＯｐ３＿");

} // namespace

// The code returned steers the sections: 0 is the normal state alone, 2 the seismic state alone
// and 1 both. Without a result the case's own setting is used, and without a case 0.
int CPrnManager::WordGeotextQuake() const
{
    // The states the result was computed in, as on paper.
    const arn::CCase* c = arn::CAnchorDriver::Get().GetCase();
    const int setting = c ? c->GetQuake() : 0;
    const arn::CArcAnchorResult* r = WordAnchorResult();
    return r ? r->GetComputedQuake(setting) : setting;
}

void CPrnManager::WordKaniReportGeotext()
{
    // The section methods called from here use *m_pWord without testing it, so this check has to
    // stay ahead of them.
    if (!m_pWord || !WordHasSlipPoint())
        return;
    const arn::CAnchorPrintFlag& flag = arn::CAnchorDriver::printFlag;
    // The two print flags are independent: the stability sections and the slice tables can each be
    // printed without the other. Op1 inserts its last block without adding to m_nWordLine, and a
    // WordSetReturn comes before the area tables begin to count.
    if (flag.stablePrint) {
        WordKaniReportGeotextOp1();
        WordSetReturn();
        WordKaniReportGeotextArea();
        WordKaniReportGeotextOp2();
        WordKaniReportGeotextOp3All();
    }
    if (flag.sigmaVPrint) {
        WordSliceDetailGeotextAll();
        WordSliceKajuGeotextAll();
    }
}

void CPrnManager::WordKaniReportGeotextOp1() { WordKaniReportGeotextOp1Body(WordGeotextQuake()); }

void CPrnManager::WordKaniReportGeotextOp1Body(int q)
{
    // Without the anchor data the section is left out whole, before any title or picture is
    // written. The other sections begin with the same test.
    const arn::CAnchorData* data = WordAnchorData(24);
    if (!data)
        return;
    CWordServer& word = *m_pWord;
    WordGenbaTitle(CString(u"ジオテキスタイルを考慮した安定計算報告書"));
    WordGyokan(3);
    WordInsertPicture(CString(u"DANMEN"), CRect(0, 0, 900, 450));
    word.InsertBlock(CString(u"ＶＰ＿Ｐｉｃｔｕｒｅ＿１４"));
    // InsertBlock is given no height, so the lines of a block are added to m_nWordLine by hand. A
    // block whose height changes needs its number changed too, or the later page tests go wrong.
    m_nWordLine += 15;
    // Field names by state, normal first and seismic second. The order within a row is fixed,
    // since the loop below addresses the names by position, n[0] to n[8].
    static const char16_t* const kNames[2][9]
        = {{u"ｐＦｓＮ", u"ＳＮ", u"ＴＮ", u"ＰｃｏｓＮ", u"ＦｓＮ", u"ＰｒＮ", u"ＡＦｓＮ", u"≦Ｎ", u"ＪｕｄｇｅＮ"},
            {u"ｐＦｓＱ", u"ＳＱ", u"ＴＱ", u"ＰｃｏｓＱ", u"ＦｓＱ", u"ＰｒＱ", u"ＡＦｓＱ", u"≦Ｑ", u"ＪｕｄｇｅＱ"}};
    if (const arn::CArcAnchorResult* r = WordAnchorResult()) {
        word.SetField(CString(u"Ｓｉｋｉ"), GetCalcMethodNameOp());
        word.SetField(CString(u"Ｋｈ"), GeotextNum(m_pCase ? m_pCase->m_Kh : -9e32, 21));
        // Both states are filled whatever q is. q takes part only in choosing the notes and the
        // block inserted at the end.
        for (int s = 0; s < 2; ++s) {
            const char16_t* const* n = kNames[s];
            const double pFs = data->m_pFs[size_t(s)], afs = r->m_AFs[size_t(s)];
            word.SetField(CString(n[0]), GeotextNum(pFs, 13));
            word.SetField(CString(n[1]), GeotextNum(r->m_S[size_t(s)], 28));
            word.SetField(CString(n[2]), GeotextNum(r->m_T[size_t(s)], 29));
            // The two components are joined by GeotextSum, so one of them missing still leaves the
            // other to be shown.
            word.SetField(CString(n[3]), GeotextNum(GeotextSum(r->m_Pcos[size_t(s)], r->m_Psin[size_t(s)]), 39));
            word.SetField(CString(n[4]), GeotextNum(r->m_Fs[size_t(s)], 13));
            word.SetField(CString(n[5]), GeotextNum(r->m_Pr[size_t(s)], 25));
            word.SetField(CString(n[6]), GeotextBlank(afs) ? CString(u"-") : GeotextNum(afs, 13));
            // A factor that was not computed fails: its value shows as a dash, with "＜" and OUT
            // beside it.
            const bool ok = GeotextPasses(afs, pFs);
            word.SetField(CString(n[7]), CString(ok ? u"≧" : u"＜"));
            word.SetField(CString(n[8]), CString(ok ? u"OK" : u"OUT"));
        }
    } else {
        // Without a result no earlier section's values may show.
        word.SetField(CString(u"Ｓｉｋｉ"), CString());
        word.SetField(CString(u"Ｋｈ"), CString());
        for (const auto& names : kNames)
            for (const char16_t* name : names)
                word.SetField(CString(name), CString());
    }
    // Under the verdicts, the note of a state whose verdict rests on a
    // circle other than its least with the layers (four lines for two).
    static const char16_t* const kNotes[4] = {u"Ｎｏｔｅ１", u"Ｎｏｔｅ２", u"Ｎｏｔｅ３", u"Ｎｏｔｅ４"};
    // One counter runs through both states, so the notes close up. If only the seismic state has
    // one, it takes Ｎｏｔｅ１ and Ｎｏｔｅ２. Two states of two lines each give four at most, which is the
    // size of kNotes.
    int line = 0;
    for (int s = 0; s < 2; ++s)
        if (q == 1 || q == (s ? 2 : 0))
            if (const auto note = GeotextLowerNote(m_pDoc, data, WordAnchorResult(), s))
                for (const CString& text : *note)
                    word.SetField(CString(kNotes[line++]), text);
    // The places left over are emptied, because a field keeps its earlier text until it is set
    // again.
    while (line < 4)
        word.SetField(CString(kNotes[line++]), CString());
    // The suffix follows the states: 1 for normal, 2 for seismic and 12 for both. The block goes
    // in last, after its fields have been set.
    word.InsertBlock(kGeoP1 + ToFullWidthNum(q == 0 ? 1 : q == 2 ? 2 : 12));
}

void CPrnManager::WordKaniReportGeotextArea()
{
    const arn::CAnchorData* data = WordAnchorData(24);
    if (!data)
        return;
    CWordServer& word = *m_pWord;
    word.InsertBlock(kGeoP1 + CString(u"３"));
    m_nWordLine += 6;
    word.InsertBlock(kGeoP1 + CString(u"ＨＥＡＤ＿４"));
    m_nWordLine += 3;
    const arn::CAnchorHaitiAreaArray& areas = data->GetAreas();
    CString text;
    // Invalid areas are skipped but keep their number. If the second of three is invalid the rows
    // read 範囲 1 and 範囲 3, in step with the m_nArea + 1 printed in the layer table below.
    for (int i = 0; i < areas.GetSize(); ++i) {
        const arn::CAnchorHaitiArea& a = *areas.GetAt(i);
        if (!a.IsValid())
            continue;
        text.Format(u"範囲%2d", i + 1);
        word.SetField(CString(u"Ａｒｅａ"), text);
        word.SetField(CString(u"Ｘ１"), GeotextNum(a.m_x1, 33));
        word.SetField(CString(u"Ｙ１"), GeotextNum(a.m_y1, 34));
        word.SetField(CString(u"Ｘ２"), GeotextNum(a.m_x2, 33));
        word.SetField(CString(u"Ｙ２"), GeotextNum(a.m_y2, 34));
        // A layer range is given by its height.
        word.SetField(CString(u"Ｌｅｎｇｔｈ"), GeotextNum(std::fabs(a.m_y2 - a.m_y1), 38));
        word.SetField(CString(u"Ｌｉｎｅ"), CString(a.m_nLineType != 0 ? u"連続線" : u"単線"));
        word.SetField(CString(u"Ｄｉｒｅｃ"), CString(a.m_nRefEnd == 1 ? u"下端点" : u"上端点"));
        // A negative count means that no number is given and prints as a space; zero is printed as
        // a number.
        word.SetField(
            CString(u"Ｈｏｎ"), a.m_nCount < 0 ? CString(u" ") : FormatInt(a.m_nCount, int(0x80000000), CString()));
        word.SetField(CString(u"Ｈａｎａｒｅ"), GeotextNum(a.m_hanare, 39));
        word.InsertBlock(kGeoP1 + CString(u"ＤＡＴＡ＿５"));
        m_nWordLine += 1;
    }
    // The heading needs six lines. At 32 the sum is 38 and the table follows on the same page;
    // from 33 upwards WordSetReturn is used.
    if (m_nWordLine + 6 < kGeotextAreaPage)
        WordGyokan(2);
    else
        WordSetReturn();
    word.InsertBlock(kGeoP1 + CString(u"７"));
    m_nWordLine += 2;
    arn::CAnchorArray layers;
    // The areas are expanded into single layers here. The rows are then numbered straight through
    // all areas by k + 1, with the area shown beside each.
    areas.GetFullAreaAnchor(layers);
    word.InsertBlock(kGeoP1 + CString(u"ＨＥＡＤ＿８"));
    m_nWordLine += 2;
    const WordTableTitle title(*this, CString(u"ジオテキスタイルの配置"));
    for (int k = 0; k < layers.GetSize(); ++k) {
        // Tested before a row is written, so a heading is not left behind without its row. The
        // test for an exact multiple works because each row adds one line; rows of two lines could
        // step over it.
        if (m_nWordLine % kGeotextAreaPage == 0) {
            WordSetReturn();
            word.InsertBlock(kGeoP1 + CString(u"ＨＥＡＤ＿８"));
            m_nWordLine += 2;
        }
        const arn::CAnchor& a = *layers.GetAt(k);
        word.SetField(CString(u"Ｎｏ"), FormatInt(k + 1, int(0x80000000), CString()));
        text.Format(u"範囲%2d", a.m_nArea + 1);
        word.SetField(CString(u"Ａｒｅａ"), text);
        word.SetField(CString(u"Ｄｉｒｅｃ"), CString(a.m_nRefEnd == 1 ? u"下端点" : u"上端点"));
        word.SetField(CString(u"Ｈａｎａｒｅ"), GeotextNum(a.m_hanare, 39));
        word.SetField(CString(u"Ｔａｔｅ"), GeotextBlank(a.m_tate) ? CString(u"-  ") : GeotextNum(a.m_tate, 39));
        word.SetField(CString(u"Ｘ１"), GeotextNum(a.m_x, 33));
        word.SetField(CString(u"Ｙ１"), GeotextNum(a.m_y, 34));
        // A layer has no free length: its laid length is what it holds.
        word.SetField(CString(u"Ｌ"), GeotextNum(a.m_L, 39));
        word.InsertBlock(kGeoP1 + CString(u"ＤＡＴＡ＿９"));
        m_nWordLine += 1;
    }
}

void CPrnManager::WordKaniReportGeotextOp2()
{
    const arn::CAnchorData* data = WordAnchorData(24);
    if (!data)
        return;
    CWordServer& word = *m_pWord;
    const int q = WordGeotextQuake();
    WordSetReturn();
    // The number of digits comes from the unit filter rather than being fixed, so that it follows
    // the unit in use.
    word.SetField(
        CString(u"γｗ"), FormatNum(arn::CCase::GetGanmaW(), arn::CUnitFilter::GetGammaWdigitType(), true, CString()));
    word.InsertBlock(kGeoP3 + CString(u"９"));
    m_nWordLine += 9;
    WordGyokan(3);
    word.InsertBlock(kGeoP3 + CString(u"１３"));
    m_nWordLine += 7;
    // A layer restrains by its moment about the circle's centre whatever
    // the effect type says: the formula written is the one computed.
    word.InsertBlock(kGeoP3 + CString(u"１５"));
    m_nWordLine += 5;
    WordSetReturn();
    // As on paper, to the thousandth the dialog takes them to.
    CString target;
    target.Format(u"%.3f", data->m_alpha1);
    word.SetField(CString(u"α１"), target);
    target.Format(u"%.3f", data->m_alpha2);
    word.SetField(CString(u"α２"), target);
    // The target text names just the states computed. With both, and targets of 1.2 and 1.0, it
    // reads 常時Fs=1.2、地震時Fs=1.0.
    if (q == 0)
        target.Format(u"常時Fs=%.1f", data->m_HFs[0]);
    else if (q == 2)
        target.Format(u"地震時Fs=%.1f", data->m_HFs[1]);
    else
        target.Format(u"常時Fs=%.1f、地震時Fs=%.1f", data->m_HFs[0], data->m_HFs[1]);
    word.SetField(CString(u"ＨＦｓ"), target);
    word.InsertBlock(kGeoP2 + CString(u"０Ｃ"));
    word.InsertBlock(kGeoP2 + CString(u"０"));
    m_nWordLine += 14;
    word.InsertBlock(kGeoP2 + CString(u"６"));
    m_nWordLine += 8;
    WordSetReturn();
    // Normal comes before seismic. A return has just been made, so a further one is needed only
    // when both lists are written.
    if (q != 2)
        WordKaniReportGeotextList(false);
    if (q != 0) {
        if (q == 1)
            WordSetReturn();
        WordKaniReportGeotextList(true);
    }
}

// Writes two tables for one state: the tensile forces of the layers, then the restraint they give
// with its total. Both walk the same places in the same order, so a number means the same layer in
// each.
void CPrnManager::WordKaniReportGeotextList(bool seismic)
{
    arn::CAnchorData* data = WordAnchorData(24);
    if (!data)
        return;
    CWordServer& word = *m_pWord;
    const size_t s = seismic ? 1 : 0;
    const std::vector<arn::CAnchor*> ordered = ArrangedCalcAnchors(*data);
    const int count = data->GetArrayAnchor().GetSize();
    // Gives null for a place past the end of the arranged list, for an empty place and for a layer
    // not taking part in the calculation. The loops run over the document's own layer count, which
    // may be larger than the arranged list.
    const auto layer = [&ordered](int i) -> const arn::CAnchor* {
        const arn::CAnchor* a = i < int(ordered.size()) ? ordered[size_t(i)] : nullptr;
        return a && a->IsCalc() ? a : nullptr;
    };
    word.SetField(CString(u"ＮＱ"), CString(seismic ? u"地震時" : u"常時"));
    word.InsertBlock(kGeoP2 + CString(u"７"));
    m_nWordLine += 4;
    word.InsertBlock(kGeoP2 + CString(u"ＨＥＡＤ＿８"));
    m_nWordLine += 4;
    const CString dash(u"-");
    const CString state(seismic ? u"(地震時)" : u"(常時)");
    // Held in an optional so that this title can be ended before the restraint heading and another
    // one begun for the second table.
    std::optional<WordTableTitle> title(std::in_place, *this, CString(u"ジオテキスタイルの引張力") + state);
    for (int i = 0; i < count; ++i) {
        if (m_nWordLine % kGeotextListPage == 0) {
            WordSetReturn();
            word.InsertBlock(kGeoP2 + CString(u"ＨＥＡＤ＿８"));
            m_nWordLine += 5;
        }
        // The row's fields are emptied first. Without this, a place that has no layer would show
        // the values of the row before it.
        WordClearFields({u"Ｎｏ", u"Ｎａｍｅ", u"Ｙ", u"Ｌ", u"Ｌｅ", u"Ｓｖ", u"Ｆａｉ", u"ｃ", u"Ｔｐ", u"ＴＡ",
            u"Ｔａｖａｉｌ"});
        word.SetField(CString(u"Ｎｏ"), FormatInt(i + 1, int(0x80000000), CString()));
        // A layer left out, or a place whose layer was not found, shows its
        // number only.
        if (const arn::CAnchor* a = layer(i)) {
            // Both start as blank, so a value that is not supplied can still be told from a real
            // zero below.
            double c = -9e32, phi = -9e32;
            data->GetGeotextCFai(a->m_nIndex, c, phi);
            const arn::GeotextState& g = a->m_geo[s];
            // A layer the slip surface misses shows dashes, as the paper does.
            const bool crossing = !GeotextBlank(a->m_theta) && arn::isvalids(g.Le);
            word.SetField(CString(u"Ｎａｍｅ"), a->m_name);
            word.SetField(CString(u"Ｙ"), GeotextNum(a->m_y, 33));
            word.SetField(CString(u"Ｌ"), GeotextNum(a->m_L, 39));
            // The dash is for a layer that is not crossed and has no value either. A value that
            // exists is printed even for a layer the surface misses.
            word.SetField(CString(u"Ｆａｉ"), !crossing && GeotextBlank(phi) ? dash : GeotextNum(phi, 10));
            word.SetField(CString(u"ｃ"), !crossing && GeotextBlank(c) ? dash : GeotextNum(c, 3));
            word.SetField(CString(u"ＴＡ"), GeotextNum(a->GetTA(seismic ? 1 : 0), 38));
            word.SetField(CString(u"Ｌｅ"), crossing ? GeotextNum(g.Le, 33) : dash);
            word.SetField(CString(u"Ｓｖ"), crossing ? GeotextNum(g.Sv, 38) : dash);
            word.SetField(CString(u"Ｔｐ"), crossing ? GeotextNum(g.Tp, 38) : dash);
            word.SetField(CString(u"Ｔａｖａｉｌ"), crossing ? GeotextNum(g.Tavail, 38) : dash);
        }
        word.InsertBlock(kGeoP2 + CString(u"ＤＡＴＡ＿９"));
        m_nWordLine += 1;
    }
    // The restraint part opens under its own heading.
    title.reset();
    // The restraint heading takes nine lines. With 66 lines counted, 66 % 38 = 28 and 28 + 9 = 37
    // still fits; with 67 it comes to 38 and WordSetReturn is used.
    if (m_nWordLine % kGeotextListPage + 9 < kGeotextListPage)
        WordGyokan(2);
    else
        WordSetReturn();
    word.InsertBlock(kGeoP3 + CString(u"０"));
    m_nWordLine += 9;
    WordGyokan(2);
    word.InsertBlock(kGeoP2 + CString(u"ＨＥＡＤ＿１１"));
    m_nWordLine += 3;
    const arn::CArcAnchorResult* r = WordAnchorResult();
    // A result without a valid radius is treated as having no circle. The columns for b, y and R
    // then stay empty, while Tavail and Tr are still written.
    const arn::CArcAnchorResult* circle = r && arn::isvalids(r->m_r) ? r : nullptr;
    // Starts at zero and not at blank, so the total line shows a zero when no layer adds to it.
    double total = 0;
    title.emplace(*this, CString(u"ジオテキスタイルの抑止力") + state);
    for (int i = 0; i < count; ++i) {
        if (m_nWordLine % kGeotextListPage == 0) {
            WordSetReturn();
            word.InsertBlock(kGeoP2 + CString(u"ＨＥＡＤ＿１１"));
            m_nWordLine += 3;
        }
        WordClearFields({u"Ｎｏ", u"Ｎａｍｅ", u"Ｔａｖａｉｌ", u"Ｂｐ", u"ｙｃ", u"Ｒｃ", u"Ｔｒ"});
        word.SetField(CString(u"Ｎｏ"), FormatInt(i + 1, int(0x80000000), CString()));
        if (const arn::CAnchor* a = layer(i)) {
            word.SetField(CString(u"Ｎａｍｅ"), a->m_name);
            const arn::GeotextState& g = a->m_geo[s];
            if (GeotextBlank(a->m_theta) || !arn::isvalids(g.Le)) {
                for (const char16_t* name : {u"Ｔａｖａｉｌ", u"Ｂｐ", u"ｙｃ", u"Ｒｃ", u"Ｔｒ"})
                    word.SetField(CString(name), dash);
            } else {
                word.SetField(CString(u"Ｔａｖａｉｌ"), GeotextNum(g.Tavail, 38));
                // What Tr = Tavail·y / (b·R) takes.
                if (circle) {
                    word.SetField(CString(u"Ｂｐ"), GeotextNum(a->m_pitch, 33));
                    // The arm is the centre's height above the layer: with yc = 20 and a layer at
                    // 8, y = 12. Given Tavail = 30, b = 1 and R = 15, the formula yields 30 × 12 /
                    // (1 × 15) = 24.
                    word.SetField(CString(u"ｙｃ"), GeotextNum(circle->m_yc - a->m_y, 33));
                    word.SetField(CString(u"Ｒｃ"), GeotextNum(circle->m_r, 33));
                }
                // Tr is not worked out again from the columns beside it but taken from the two
                // stored parts of the state. With parts of 18 and blank the row shows 18.
                word.SetField(CString(u"Ｔｒ"), GeotextSumText(g.part[0], g.part[1]));
                const double tr = GeotextSum(g.part[0], g.part[1]);
                // A blank must be kept out, since adding -9e32 would swamp the total.
                if (!GeotextBlank(tr))
                    total += tr;
            }
        }
        word.InsertBlock(kGeoP2 + CString(u"ＤＡＴＡ＿１２"));
        m_nWordLine += 1;
    }
    // The total goes out through the same field as the rows, so it may be set only after the last
    // row has been inserted.
    word.SetField(CString(u"Ｔｒ"), GeotextNum(total, 39));
    word.InsertBlock(kGeoP2 + CString(u"１４"));
    m_nWordLine += 1;
    // The closing formula takes six lines: a remainder of 31 still fits on the page, 32 does not.
    if (m_nWordLine % kGeotextListPage + 6 < kGeotextListPage)
        WordGyokan(2);
    else
        WordSetReturn();
    word.SetField(CString(u"Ｔｓｉｋｉ"), CString());
    word.InsertBlock(kGeoP3 + CString(u"１"));
    m_nWordLine += 6;
}

void CPrnManager::WordKaniReportGeotextOp3All()
{
    const int q = WordGeotextQuake();
    // The same choice as for the lists: q = 1 writes both states, normal first. No return is
    // needed between them because Op3 begins with one.
    if (q != 2)
        WordKaniReportGeotextOp3(false);
    if (q != 0)
        WordKaniReportGeotextOp3(true);
}

void CPrnManager::WordKaniReportGeotextOp3(bool seismic)
{
    const arn::CAnchorData* data = WordAnchorData(24);
    if (!data)
        return;
    CWordServer& word = *m_pWord;
    const size_t s = seismic ? 1 : 0;
    WordSetReturn();
    word.SetField(CString(u"ＮＱ"), CString(seismic ? u"地震時" : u"常時"));
    word.SetField(CString(u"ｓｔｒＴ"), ArcReportSlidingSum(seismic ? 1 : 0));
    word.SetField(CString(u"Ｙｏｋｕｓｉ"), data->GetTextYokusiGeotext() + CString(u"効果"));
    if (const arn::CArcAnchorResult* r = WordAnchorResult()) {
        const double pFs = data->m_pFs[s], afs = r->m_AFs[s];
        word.SetField(CString(u"ｐＦｓ"), GeotextNum(pFs, 13));
        word.SetField(CString(u"Ｓ"), GeotextNum(r->m_S[s], 28));
        word.SetField(CString(u"Ｔ"), GeotextNum(r->m_T[s], 29));
        // The field names do not carry over from the first page. Ｐｒ here is the sum of the two
        // components, which Op1 puts under Ｐｃｏｓ, and Ｆｓ below is the factor with the layers, which
        // Op1 puts under ＡＦｓ.
        word.SetField(CString(u"Ｐｒ"), GeotextNum(GeotextSum(r->m_Pcos[s], r->m_Psin[s]), 39));
        word.SetField(CString(u"Ｆｓ"), GeotextBlank(afs) ? CString(u"-") : GeotextNum(afs, 13));
        const bool ok = GeotextPasses(afs, pFs);
        word.SetField(CString(u"≦"), CString(ok ? u"≧" : u"＜"));
        word.SetField(CString(u"Ｊｕｄｇｅ１"), CString(ok ? u"OK" : u"OUT"));
        // These are sentence endings, "is" or "is not", so they must agree with the verdict set
        // just before.
        word.SetField(CString(u"Ｊｕｄｇｅ２"), CString(ok ? u"いる。" : u"いない。"));
    } else {
        // The same fields as in the branch above. One added there has to be added here too, or an
        // earlier state's value would remain.
        WordClearFields({u"ｐＦｓ", u"Ｓ", u"Ｔ", u"Ｐｒ", u"Ｆｓ", u"≦", u"Ｊｕｄｇｅ１", u"Ｊｕｄｇｅ２"});
    }
    word.InsertBlock(kGeoP3 + CString(u"４"));
    m_nWordLine += 4;
    word.InsertBlock(kGeoP3 + CString(u"５"));
    m_nWordLine += 9;
    word.InsertBlock(kGeoP3 + CString(u"６"));
    m_nWordLine += 7;
    word.InsertBlock(kGeoP3 + CString(u"７"));
    m_nWordLine += 3;
    // The note has a block of its own, inserted only when there is a note, so unlike on the first
    // page no empty places have to be cleared.
    if (const auto note = GeotextLowerNote(m_pDoc, data, WordAnchorResult(), seismic ? 1 : 0)) {
        word.SetField(CString(u"Ｎｏｔｅ１"), (*note)[0]);
        word.SetField(CString(u"Ｎｏｔｅ２"), (*note)[1]);
        word.InsertBlock(CString(u"ＶＰ＿ＫａｎｉＲｅｐｏｒｔＧｅｏｔｅｘｔＮｏｔｅ"));
        m_nWordLine += 2;
    }
}
