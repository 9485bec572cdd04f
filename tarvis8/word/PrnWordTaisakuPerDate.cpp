// The per-date groundwater sections of the countermeasure Word report: the
// levels read in the gauges on every date, spread over pages of columns,
// and the safety factors of every date with their extremes.
#include "report/PrnManager.h"

#include "outside/arnplan/PerDateGroundWaterData.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "report/kinds/PrnPlanCase.h"

#include <algorithm>
#include <climits>

namespace {

// The gauges beside both ends on the first page, and on each later one.
constexpr int kPerDateWordFirstGauges = 4;
// Later pages have no end columns, so gauges take all six columns: eleven gauges are spread as 4,
// 6 and 1 over three pages.
constexpr int kPerDateWordLaterGauges = 6;

// Appends the number in full-width digits, so a stem with 23 gives the same field name as the
// literals below that end in ２３. Half-width digits would name a different field.
CString PerDateWordField(const char16_t* stem, int n) { return CString(stem) + CPrnManager::ToFullWidthNum(n); }

} // namespace

// Set 1 is preferred once it holds calculation results; until then set 0 is reported. The pointer
// is null only when there is no m_pTaisakukou, and it points into that object, so callers must not
// delete it. Each section asks again instead of passing the pointer on, and all get the same set
// as long as the results do not change in between.
arn::CPerDateGroundWaterData* CPrnManager::WordPerDateData() const
{
    if (!m_pTaisakukou)
        return nullptr;
    arn::CPerDateGroundWaterData& calculated = m_pTaisakukou->GetPerDate(1);
    return calculated.IsExistCalcResult() ? &calculated : &m_pTaisakukou->GetPerDate(0);
}

void CPrnManager::WordPerDateWater()
{
    arn::CPerDateGroundWaterData* data = WordPerDateData();
    // Gauges without dates, or dates without gauges, already count as data for the plan case test.
    if (!data || !prnkinds::HasPlanCase(data->m_case, data->GetGaugeCount() > 0 || data->GetSurveyCount() > 0))
        return;
    // The sections below work on m_pCase; WordPerDateWaterKekka reads its earthquake setting from
    // there. The plan's own case takes its place until the end of this method, so a return added
    // in between would leave the rest of the report on the wrong case.
    arn::CCase* const reportCase = m_pCase;
    m_pCase = &data->m_case;
    WordTaisakuTitle(CString(u"観測日時別地下水位安定計算"));
    WordTaisakuKomidasi(CString(u"入力条件"));
    WordAutoCase();
    WordPerDateWaterJouken();
    if (data->IsExistCalcResult())
        WordPerDateWaterKekka();
    m_pCase = reportCase;
}

// Each pass of the outer loop writes one page of columns: the headings, the fixed data of the
// gauges, then one row per date. Without any gauge the loop does not run, and only the section
// heading appears, even if dates exist.
void CPrnManager::WordPerDateWaterJouken()
{
    CWordServer* word = GetWord();
    arn::CPerDateGroundWaterData* data = WordPerDateData();
    if (!word || !data)
        return;
    const CString none;
    auto num = [&](double v, int code) { return FormatNum(v, code, true, none); };
    WordTaisakuMidasi(CString(u"観測日時別地下水位値"));
    const int gauges = data->GetGaugeCount();
    const int dates = data->GetSurveyCount();
    // k is the first gauge of the page and is advanced at the bottom of the loop: 0, then 4, then
    // 10.
    for (int k = 0; k < gauges;) {
        const bool first = k == 0;
        if (!first)
            WordSetReturn();
        const int from = first ? 0 : k;
        // The end is exclusive and cut to the gauge count. Columns 1 and 2 of the first page
        // belong to the two ends, so gauge 0 goes to column 3 and gauge 3 to column 6; on the page
        // starting at gauge 4, that gauge goes to column 1.
        const int to = std::min(gauges, first ? kPerDateWordFirstGauges : k + kPerDateWordLaterGauges);
        // The column of a gauge on this page.
        auto column = [&](int g) { return first ? g + 3 : g - k + 1; };
        // Heading fields are numbered ten times the column plus the line, so column 3 uses 31, 32
        // and 33. All six columns are reset first, because a page may hold fewer gauges than
        // columns and the spare ones should show just a dash.
        for (int c = 1; c <= 6; ++c) {
            word->SetField(PerDateWordField(u"Ｈｅａｄ", 10 * c + 1), CString(u"-"));
            word->SetField(PerDateWordField(u"Ｈｅａｄ", 10 * c + 2), CString());
            word->SetField(PerDateWordField(u"Ｈｅａｄ", 10 * c + 3), CString());
        }
        if (first) {
            word->SetField(CString(u"Ｈｅａｄ１１"), CString(u"左端水位"));
            word->SetField(CString(u"Ｈｅａｄ１２"), CString(u"標高"));
            word->SetField(CString(u"Ｈｅａｄ１３"), CString(u"(m)"));
            word->SetField(CString(u"Ｈｅａｄ２１"), CString(u"右端水位"));
            word->SetField(CString(u"Ｈｅａｄ２２"), CString(u"標高"));
            word->SetField(CString(u"Ｈｅａｄ２３"), CString(u"(m)"));
        }
        for (int g = from; g < to; ++g) {
            CString line1, line2;
            // The name is split over the upper two heading lines; the third is kept for the unit.
            arn::CPerDateGroundWaterData::StringDivision(data->GetGaugeName(g), line1, line2, 10);
            const int c = column(g);
            word->SetField(PerDateWordField(u"Ｈｅａｄ", 10 * c + 1), line1);
            word->SetField(PerDateWordField(u"Ｈｅａｄ", 10 * c + 2), line2);
            word->SetField(PerDateWordField(u"Ｈｅａｄ", 10 * c + 3), CString(u"(m)"));
        }
        const CString head(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＨＥＡＤ＿１");
        // The fields are filled before the block that shows them is inserted. The line count is
        // then advanced by hand, and the same height of 3 is passed to WordTaisakuRow below, so a
        // change to the height of this block must be made in both places.
        word->InsertBlock(head);
        m_nWordLine += 3;
        // Columns without a gauge on this page, or whose gauge pointer is null, stay blank in all
        // three lines.
        for (int c = 1; c <= 6; ++c)
            for (const char16_t* stem : {u"Ｙ", u"Ｄ", u"Ｘ"})
                word->SetField(PerDateWordField(stem, c), CString());
        // The ends are not gauges: they have no head height or pipe length, so those cells get
        // dashes and only their x is filled.
        if (first) {
            for (const char16_t* name : {u"Ｙ１", u"Ｄ１", u"Ｙ２", u"Ｄ２"})
                word->SetField(CString(name), CString(u"-"));
            // The ends are those of the first date; without one they are
            // not known.
            const arn::CPerDateGroundWater* date0 = dates > 0 ? data->GetSurveyDataPointer(0) : nullptr;
            word->SetField(CString(u"Ｘ１"), date0 ? num(date0->m_leftX, 33) : CString(u"-"));
            word->SetField(CString(u"Ｘ２"), date0 ? num(date0->m_rightX, 33) : CString(u"-"));
        }
        for (int g = from; g < to; ++g) {
            const arn::CPerDateGroundWaterGauge* gauge = data->GetGaugePointer(g);
            // The column follows from g and not from a running count, so a gauge that is skipped
            // leaves a gap and the others keep their places.
            if (!gauge)
                continue;
            const int c = column(g);
            word->SetField(PerDateWordField(u"Ｙ", c), num(gauge->GetHeadHigh(), 34));
            word->SetField(PerDateWordField(u"Ｄ", c), num(gauge->GetPipeLength(), 34));
            word->SetField(PerDateWordField(u"Ｘ", c), num(gauge->GetPositionX(), 33));
        }
        word->InsertBlock(CString(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＨＥＡＤ＿１０"));
        m_nWordLine += 3;
        // A date whose data pointer is null still gets its row, with number and time but blank
        // levels, so the rows stay in step on every page.
        for (int s = 0; s < dates; ++s) {
            for (int c = 1; c <= 6; ++c)
                word->SetField(PerDateWordField(u"Ｗａ", c), CString());
            word->SetField(CString(u"Ｎｏ"), FormatInt(s + 1, INT_MIN, none));
            word->SetField(CString(u"Ｄａｔｅ"), data->GetSurveyTimeText(s));
            const arn::CPerDateGroundWater* date = data->GetSurveyDataPointer(s);
            if (date && first) {
                word->SetField(CString(u"Ｗａ１"), num(date->m_leftWL, 34));
                word->SetField(CString(u"Ｗａ２"), num(date->m_rightWL, 34));
            }
            // The level is looked up by the gauge's index in the whole data, while the field uses
            // its column on this page: gauge 5 is read as 5 but written to column 2 of the second
            // page.
            for (int g = from; date && g < to; ++g)
                word->SetField(PerDateWordField(u"Ｗａ", column(g)), num(date->GetWaterLevel(g), 34));
            // A following page repeats the gauge names, not their data.
            WordTaisakuRow(head, 3, CString(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＤＡＴＡ＿８"), 41);
        }
        // The step must match the one used for the end of the page above, or gauges would be
        // repeated or lost. It may pass the count, as with 3 gauges, where k becomes 4 and the
        // loop ends.
        k += first ? kPerDateWordFirstGauges : kPerDateWordLaterGauges;
    }
}

// The kinds and the seismic flag must be given as a matching set: kinds 0 and 1 with false, 2 and
// 3 with true. The kinds choose the date, while the flag chooses which of its two stored results
// is printed.
void CPrnManager::WordPerDateSummary(int minKind, int maxKind, bool seismic)
{
    CWordServer* word = GetWord();
    arn::CPerDateGroundWaterData* data = WordPerDateData();
    if (!word || !data)
        return;
    const CString none;
    const size_t state = seismic ? 1 : 0;
    // Fills the four fields that end in the suffix. They are blanked first, so when no extreme is
    // found the block is still inserted with empty cells.
    auto extreme = [&](int kind, const char16_t* suffix) {
        const CString tail(suffix);
        for (const char16_t* stem : {u"Ｎｏ", u"Ｄａｔｅ", u"Ｆｓ", u"Ｐｒ"})
            word->SetField(CString(stem) + tail, CString());
        // Only the index of the date is used afterwards; the value returned with it is not
        // printed. The index is checked against the survey count before it is used to fetch the
        // date.
        int d = -1;
        double value = 0;
        if (!data->GetMinMaxFsRating(kind, d, value) || d < 0 || d >= data->GetSurveyCount())
            return;
        const arn::CPerDateGroundWater* date = data->GetSurveyDataPointer(d);
        if (!date)
            return;
        word->SetField(CString(u"Ｎｏ") + tail, FormatInt(d + 1, INT_MIN, none));
        word->SetField(CString(u"Ｄａｔｅ") + tail, data->GetSurveyTimeText(d));
        // Both figures come from the one date found, so Ｐｒ is the value belonging to that safety
        // factor and is not searched for separately.
        word->SetField(CString(u"Ｆｓ") + tail, FormatNum(date->m_Fs[state], 13, true, none));
        word->SetField(CString(u"Ｐｒ") + tail, FormatNum(date->m_Pr[state], 25, true, none));
    };
    extreme(minKind, u"ＭＩＮ");
    extreme(maxKind, u"ＭＡＸ");
    word->InsertBlock(CString(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿１１"));
    m_nWordLine += 3;
}

void CPrnManager::WordPerDateWaterKekka()
{
    CWordServer* word = GetWord();
    arn::CPerDateGroundWaterData* data = WordPerDateData();
    if (!word || !data || !m_pCase)
        return;
    // Any earthquake setting other than 0 adds the seismic parts. The ordinary ones are printed in
    // every case.
    const int q = m_pCase->GetQuake() != 0 ? 1 : 0;
    const CString none;
    WordSetReturn();
    WordTaisakuKomidasi(CString(u"常時安全率 結果概略"));
    WordPerDateSummary(0, 1, false);
    if (q) {
        WordTaisakuSpacer();
        WordTaisakuKomidasi(CString(u"地震時安全率 結果概略"));
        WordPerDateSummary(2, 3, true);
    }
    WordTaisakuSpacer();
    WordTaisakuKomidasi(CString(u"計算結果"));
    // The number picks a matching pair of blocks, the row being one above its head: 2 and 3 for
    // ordinary results alone, 5 and 6 with seismic ones. The head is 2 lines high in the first
    // case and 3 in the second.
    const int n = q ? 5 : 2;
    const CString head = CString(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＨＥＡＤ＿") + ToFullWidthNum(n);
    const CString row = CString(u"ＶＰ＿ＰｅｒＤａｔｅＷａｔｅｒ＿ＤＡＴＡ＿") + ToFullWidthNum(n + 1);
    word->InsertBlock(head);
    m_nWordLine += 2 + q;
    for (int i = 0; i < data->GetSurveyCount(); ++i) {
        const arn::CPerDateGroundWater* date = data->GetSurveyDataPointer(i);
        // A missing date gets no row here, but the numbers follow the index, so they still agree
        // with those in the level tables and the summaries. If the second date is missing, the
        // rows read 1, 3.
        if (!date)
            continue;
        word->SetField(CString(u"Ｎｏ"), FormatInt(i + 1, INT_MIN, none));
        word->SetField(CString(u"Ｄａｔｅ"), data->GetSurveyTimeText(i));
        word->SetField(CString(u"ＦｓＮ"), FormatNum(date->m_Fs[0], 13, true, none));
        word->SetField(CString(u"ＰｒＮ"), FormatNum(date->m_Pr[0], 25, true, none));
        // The seismic fields are filled whatever q is; q only decides which blocks are used.
        word->SetField(CString(u"ＦｓＱ"), FormatNum(date->m_Fs[1], 13, true, none));
        word->SetField(CString(u"ＰｒＱ"), FormatNum(date->m_Pr[1], 25, true, none));
        // The head and its height go along with each row so that the head can be repeated on a
        // following page. The height must equal the one counted when the head was inserted above.
        WordTaisakuRow(head, 2 + q, row, 41);
    }
}
