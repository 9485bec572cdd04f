// The slice detail section of the Word reports: every slice broken down
// into the strata pieces it cuts, with a total row per slice (per crack
// zone), then the surcharge tables and the explanation of the quantities.
// The table measures its page in points, a counted line being 6.5 of them.
// Every row block is one 6.5 mm line: a stratum row counts 8.5 for the same
// block as the arc-part and overhang rows, so the count never falls short
// of what the page holds.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"
#include "report/PrnStable.h"
#include "report/stable/ReportSliceList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kDetailPage = 261;
constexpr double kDetailLine = 6.5;
constexpr double kDetailHead = 14;
constexpr double kDetailPieceRow = 8.5;

// Width, area, weight and the outer heights a crack zone's total shows.
struct WordDetailZone
{
    double depthL = 0, depthR = 0, width = 0, area = 0, weight = 0;
};

CString DetailR(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
CString DetailN(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }

class CWordDetailWriter
{
public:
    // title: what each page the table goes on to repeats above its head.
    CWordDetailWriter(CWordServer* word, const CPrnStable& r, bool newmark, double start, CString title)
        : m_word(word)
        , m_r(r)
        , m_newmark(newmark)
        , m_h(start)
        , m_title(std::move(title))
    {
    }

    // The table of every slice of the list; returns the height it ends at.
    double Write(const arn::CSliceList& list)
    {
        Put(u"ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌ＿ＨＥＡＤ");
        m_h += kDetailHead;
        const slicetables::CrackBlock crack = slicetables::CrackOf(list, m_r.m_nCalcMethod, true);
        WordDetailZone zone;
        for (int i = 0; i < list.GetSize(); ++i) {
            const arn::CSlice& s = *list.GetSlicePtr(i);
            if (crack.IsOn()) {
                if (i == crack.c0)
                    zone = WordDetailZone {s.GetDepthLeft(), 0, 0, 0, 0};
                if (i == crack.c1)
                    zone.depthR = s.GetDepthRight();
                zone.width += s.GetWidth();
                zone.area += s.GetArea(-1);
                zone.weight += s.GetWeight(m_r.m_pCase, -1);
            }
            Slice(s, i, crack, zone);
        }
        Put(u"ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌ＿ＦＯＯＴ");
        return m_h;
    }

private:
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

    void Slice(const arn::CSlice& s, int i, const slicetables::CrackBlock& crack, const WordDetailZone& zone)
    {
        const bool arc = s.IsArc() != 0;
        const int n = s.GetTisoCount() + (arc ? 1 : 0);
        const bool inZone = crack.Inside(i);
        const bool numbered = !inZone || i == crack.c0;
        // The moved-arc table shows the number on the slice's middle row.
        const int numberRow = m_newmark ? (n % 2 == 0 ? n / 2 : (n - 1) / 2) : 0;
        const CString number = m_newmark ? DetailN(crack.Number(i), 0)
                                         : CPrnManager::FormatInt(crack.Number(i), int(0x80000000), CString());
        const double need = std::max(n - 1, 0) * kDetailPieceRow + 13;
        for (int k = 0; k <= n; ++k) {
            const bool total = k == n;
            if (total && inZone && i != crack.c1)
                break;
            Set(u"Ｎｏ", numbered && k == numberRow ? number : CString());
            int weight = 6;
            if (total && inZone)
                TotalRow(zone.depthL, zone.depthR, zone.area, zone.width, zone.weight);
            else if (total)
                TotalRow(
                    s.GetDepthLeft(), s.GetDepthRight(), s.GetArea(-1), s.GetWidth(), s.GetWeight(m_r.m_pCase, -1));
            else
                weight = PieceRow(s, k, arc && k == n - 1);
            if (m_h + kDetailLine > kDetailPage || (k == 0 && need < kDetailPage && m_h + need > kDetailPage)) {
                Put(u"ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌ＿ＦＯＯＴ");
                Put(u"ＳｅｔＲｅｔｕｒｎ");
                m_h = kDetailHead;
                if (!m_title.IsEmpty()) {
                    Set(u"ＴａｂｌｅＴｉｔｌｅ", m_title);
                    Put(u"ＶＰ＿ＴａｂｌｅＴｉｔｌｅ");
                    m_h += kDetailLine;
                }
                Put(u"ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌ＿ＨＥＡＤ");
            }
            if (total) {
                Put(u"ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌ＿ＤＡＴＡ２");
                m_h += kDetailLine;
            } else {
                Put(u"ＶＰ＿ＳｌｉｃｅＤｅｔａｉｌ＿ＤＡＴＡ１");
                m_h += weight > 3 ? kDetailPieceRow : kDetailLine;
            }
        }
    }

    void TotalRow(double depthL, double depthR, double area, double width, double weight)
    {
        Set(u"Ｎａｍｅ", CString(u"集計"));
        Set(u"ｈ１", DetailR(depthL, 19));
        Set(u"ｈ２", DetailR(depthR, 20));
        Set(u"Ａ", DetailR(area, 1));
        Set(u"ｄ", m_newmark ? DetailR(width, 5) : DetailN(width, 5));
        Set(u"γ", CString(u"－"));
        Set(u"Ｗ", DetailR(weight, 32));
        Set(u"Ｍｏｉｓｔ", CString());
        Set(u"Ｐｒｏｐ", CString());
    }

    // The row of piece k; returns its weight (above 3 a stratum row).
    int PieceRow(const arn::CSlice& s, int k, bool arcPart)
    {
        int weight = 6;
        if (arcPart) {
            Set(u"Ｎａｍｅ", CString(u"〃"));
            Set(u"ｈ１", CString(m_newmark ? u"－" : u"   －"));
            Set(u"ｈ２", CString(m_newmark ? u"－" : u"   －"));
            Set(u"Ｍｏｉｓｔ", CString(u"円弧"));
            Set(u"Ｐｒｏｐ", CString());
            weight = 2;
        } else {
            Set(u"Ｎａｍｅ", CPrnManager::EscapeXml(s.GetTisoName(k)));
            Set(u"ｈ１", DetailR(s.GetTisoHtLeft(k), 19));
            Set(u"ｈ２", DetailR(s.GetTisoHtRight(k), 20));
            Set(u"Ｍｏｉｓｔ", CString(s.IsMoist(k) ? u"水位線より上" : u"水位線より下"));
            Set(u"Ｐｒｏｐ", CPrnManager::EscapeXml(s.GetTishituName(k)));
        }
        Set(u"Ａ", DetailR(s.GetArea(k), 1));
        Set(u"ｄ", CString(u"－"));
        Set(u"γ", DetailR(s.GetGanma(m_r.m_pCase, k, 0), 15));
        Set(u"Ｗ", DetailR(s.GetWeight(m_r.m_pCase, k), 32));
        if (s.IsHang(k)) {
            Set(u"Ｎａｍｅ", CString(u"ｵｰﾊﾞｰﾊﾝｸﾞ"));
            Set(u"Ｍｏｉｓｔ", CString());
            Set(u"Ｐｒｏｐ", CString());
            weight = 0;
        }
        return weight;
    }

    CWordServer* m_word;
    const CPrnStable& m_r;
    bool m_newmark;
    double m_h;
    CString m_title;
};

} // namespace

void CPrnManager::WordSliceDetail()
{
    if (!WordHasSlipFace())
        return;
    WordCaseMemo(CString(u"スライス詳細集計表"), false);
    if (m_pWordNewmark)
        WordSliceDetailNewmark();
    else
        WordSliceDetailTable();
    const int quake = m_pCase->GetQuake();
    const bool normal = (quake == 0 || quake == 1) && WordSliceKaju(0, false);
    const bool seismic = (quake == 1 || quake == 2) && WordSliceKaju(2, normal);
    // The legend closes the tables it explains, on their page where it fits.
    if (normal || seismic)
        WordSlicePicExp(false);
}

void CPrnManager::WordSliceDetailTable()
{
    CPrnStable report;
    WordSliceReport(report);
    report.m_pNewmark = nullptr;
    slicetables::CReportSliceList source;
    source.BuildReport(report);
    const double h = CWordDetailWriter(m_pWord.get(), report, false, m_nWordLine * kDetailLine, m_strWordSectionTitle)
                         .Write(source.List());
    m_nWordLine = int(std::floor(h / kDetailLine)) + 1;
}

void CPrnManager::WordSliceDetailNewmark()
{
    CPrnStable report;
    WordSliceReport(report);
    slicetables::CReportSliceList source;
    if (!source.BuildDisplaced(report)) {
        if (m_pWord)
            m_pWord->InsertBlock(CString(u"ＶＰ＿ＮｅｗｍａｒｋＲｅｓｕｌｔ１＿１３"));
        m_nWordLine += 3;
        return;
    }
    const double h = CWordDetailWriter(m_pWord.get(), report, true, m_nWordLine * kDetailLine, m_strWordSectionTitle)
                         .Write(source.List());
    m_nWordLine = int(std::floor(h / kDetailLine)) + 1;
}

void CPrnManager::WordSliceReport(CPrnStable& report) const
{
    WordBindStable(report);
    report.m_pNewmark = m_pWordNewmark;
    arn::CTaisakukou* works = Taisakukou();
    report.m_pTakuchiData = works ? &works->GetTakuchi() : nullptr;
}
