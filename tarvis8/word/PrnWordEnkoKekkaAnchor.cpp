// The circle tables of a repeated-arc search with anchors or geotextile
// layers: per circle the Fs with the works acting and the parts of their
// force, the governing circles marked, and the contour figure.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcCase.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/anchor/AnchorData.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"

#include <functional>
#include <vector>

namespace {

// Prints one table row per circle of the search, for anchors or for geotextile, through one shared
// loop. WordEnkoKekkaAnchor and WordEnkoKekkaGeotext first make sure the anchor driver holds the
// data of their own works, then fetch the extremes over the search mesh and hand
// WordEnkoKekkaWorksRows a callback. The callback sets the fields of a row and answers which block
// to insert, so the marking rule stays with the caller and the page breaks with the loop. Both
// methods advance the shared line counter m_nWordLine, on which the page breaks depend.
const CString kEnkoAnchorOver(u"#########");

CString EnkoAnchorD(double v, int item) { return CPrnManager::FormatNum(v, item, true, CString()); }
// A state the circle was not computed in prints nothing.
CString EnkoAnchorFs(double fs)
{
    // Zero and negative values count as out of range: an Fs of 0 prints the over mark, not a
    // blank.
    return !arn::isvalids(fs) ? CString() : (fs > 99999.999 || fs <= 0) ? kEnkoAnchorOver : EnkoAnchorD(fs, 13);
}
CString EnkoAnchorPrQ(double pr)
{
    // Pr may be zero or negative, so the range is symmetric: -5 is formatted, -100000 gets the
    // over mark.
    return !arn::isvalids(pr) ? CString() : (pr > 99999.999 || pr < -99999.999) ? kEnkoAnchorOver : EnkoAnchorD(pr, 25);
}
CString EnkoAnchorWorksFs(double fs)
{
    // The upper bound differs from that of EnkoAnchorFs: 99999.9995 is still formatted here but
    // marked as over there.
    return !arn::isvalids(fs) ? CString() : (fs >= 100000 || fs <= 0) ? kEnkoAnchorOver : EnkoAnchorD(fs, 13);
}

// The block of a row marked by the greatest Pr and the least Fs with works.
CString EnkoAnchorMarkBlock(const CString& prefix, bool prMarked, bool fsMarked)
{
    // The case of both marks has to come first, or a circle that holds both extremes would show
    // only the Pr mark.
    if (prMarked && fsMarked)
        return prefix + CString(u"ＤＡＴＡ＿１１＋２");
    if (prMarked)
        return prefix + CString(u"ＤＡＴＡ＿１１");
    if (fsMarked)
        return prefix + CString(u"ＤＡＴＡ＿２");
    // The empty name makes WordEnkoKekkaWorksRows fall back to the plain data block.
    return CString();
}

} // namespace

// Takes three consecutive block numbers from head on, for head, data row and foot: head 6 gives 6,
// 7 and 8. The callers must have made sure of m_pDoc, which is used here unchecked. Without any
// circles the head and the foot are still printed.
void CPrnManager::WordEnkoKekkaWorksRows(
    const CString& prefix, int head, int state, const std::function<CString(const arn::CRepMeshPoint& p)>& row)
{
    const CString headBlock = prefix + CString(u"ＨＥＡＤ＿") + ToFullWidthNum(head);
    const CString dataBlock = prefix + CString(u"ＤＡＴＡ＿") + ToFullWidthNum(head + 1);
    const CString footBlock = prefix + CString(u"ＦＯＯＴ＿") + ToFullWidthNum(head + 2);
    auto insert = [this](const CString& block) {
        if (m_pWord)
            m_pWord->InsertBlock(block);
    };
    std::vector<const arn::CRepMeshPoint*> rows;
    if (const arn::CRepeatList* list = GetRepeatList())
        list->GetActiveResult(m_pDoc->GetArcCase(), rows, arn::CAnchorDriver::Get().GetCurrentMesh());
    // Lives to the end of the method so that it spans the page breaks inside the loop.
    const WordTableTitle title(*this, m_strWordSectionTitle);
    insert(headBlock);
    m_nWordLine += 3;
    int n = 0;
    for (const arn::CRepMeshPoint* p : rows) {
        if (!p)
            continue;
        // Counted after the null test, so a skipped entry leaves no gap in the numbering.
        WordEnkoKekkaCircle(++n, *p, state);
        const CString marked = row(*p);
        if (m_nWordLine + 2 >= 41) {
            insert(footBlock);
            WordSetReturn();
            insert(headBlock);
            m_nWordLine += 3;
        }
        insert(marked.IsEmpty() ? dataBlock : marked);
        ++m_nWordLine;
    }
    insert(footBlock);
    ++m_nWordLine;
}

void CPrnManager::WordEnkoKekkaAnchor()
{
    arn::CTaisakukou* works = Taisakukou();
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    const arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    // The driver is one shared object, so its data is compared by address with the anchors of
    // these works. Without that test, geotextile data held by the driver could be printed as
    // anchors.
    if (!works || works->GetMode() != 22 || !arc || !driver.GetData() || driver.GetData() != &works->GetAnchor())
        return;
    const arn::CAnchorData& data = *driver.GetData();
    const bool check = driver.m_nKind == arn::CAnchorDriver::kCheck;
    const CString prefix(u"ＶＰ＿ＥｎｋｏＫｅｋｋａＡｎｃｈｏｒ＿");
    auto field = [this](const char16_t* name, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(CString(name), value);
    };
    const arn::CRepeateKey key = arc->GetKey();
    const int state = key.GetQuake() ? 1 : 0;
    // With quake setting 2 the values of state 1 go to the fields ending in Ｎ. ａｎｃＦｓＮ is then set
    // twice per row, so the state 1 call has to stay after the state 0 call.
    const bool seismicInNormal = (m_pCase ? m_pCase->GetQuake() : 0) == 2;
    double minFs = -9e32, minWorksFs[2] = {-9e32, -9e32};
    // The works' search holds the circles with the anchors acting.
    const arn::CRepMesh* mesh = data.GetMesh();
    // Both states are needed: the check marks rows by the state of the search key, the other table
    // by state 0.
    for (int st = 0; st < 2; ++st)
        arc->GetMinFs2(minFs, minWorksFs[st], st == 1, mesh);
    const double maxPr = arc->GetMaxPr(state == 1, mesh);
    WordEnkoKekkaWorksRows(prefix, check ? 3 : 6, 0, [&](const arn::CRepMeshPoint& p) {
        field(u"ａｎｃＦｓＮ", EnkoAnchorWorksFs(p.ancFs[0]));
        field(seismicInNormal ? u"ＦｓＮ" : u"ＦｓＱ", EnkoAnchorFs(p.fs[1]));
        field(seismicInNormal ? u"ＰｒＮ" : u"ＰｒＱ", EnkoAnchorPrQ(p.pr[1]));
        field(seismicInNormal ? u"ａｎｃＦｓＮ" : u"ａｎｃＦｓＱ", EnkoAnchorWorksFs(p.ancFs[1]));
        // Effect 1 puts a dash in place of the Pcos part and effect 0 in place of the Psin part;
        // other values print both.
        field(u"Ｐｃｏｓ", data.m_nEffect == 1 ? CString(u"-") : EnkoAnchorD(p.ancPcos[0], 39));
        field(u"Ｐｓｉｎ", data.m_nEffect == 0 ? CString(u"-") : EnkoAnchorD(p.ancPsin[0], 39));
        if (check)
            return EnkoAnchorMarkBlock(
                prefix, arn::IsExtremeOf(p.pr[state], maxPr), arn::IsExtremeOf(p.ancFs[state], minWorksFs[state]));
        return arn::IsExtremeOf(p.ancFs[0], minWorksFs[0])
            ? prefix + CString(u"ＤＡＴＡ＿ＬＩＮＥ＿") + ToFullWidthNum(14)
            : CString();
    });
    const int contour = key.m_bContour ? key.m_nResultKind : -1;
    if (contour == 0 || contour == 1) {
        WordInsertPicture(CString(contour == 0 ? "ARC_FS_MIN_CONTOUR" : "ARC_PR_MAX_CONTOUR"), CRect(0, 0, 950, 780));
        if (m_pWord)
            m_pWord->InsertBlock(
                CString(contour == 0 ? u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿９" : u"ＶＰ＿ＥｎｋｏＫｅｋｋａ＿１４"));
    }
    m_nWordLine += 23;
}

// Quake setting 0 prints the normal list, 1 the normal list and then the seismic one if it has a
// valid least Fs, and 2 the seismic list alone, under the title already on the page.
void CPrnManager::WordEnkoKekkaGeotextTitle()
{
    const int quake = m_pCase ? m_pCase->GetQuake() : 0;
    if (quake != 2)
        WordEnkoKekkaGeotext(false);
    // As on paper: no seismic list when the search left that state out.
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    const arn::CRepMesh* mesh = arn::CAnchorDriver::Get().GetCurrentMesh();
    if (quake == 0 || (quake == 1 && (!arc || !arn::isvalids(arc->GetMinFs(true, mesh)))))
        return;
    if (quake == 1) {
        {
            // The seismic list's page opens with its own title.
            const WordTableTitle none(*this, CString());
            // The empty title must be gone before WordCaseMemo sets the new one, hence the inner
            // scope around the page break alone.
            WordSetReturn();
        }
        WordCaseMemo(CString(u"ジオテキスタイルを考慮した繰り返し円弧計算結果一覧 (地震時)"), false);
    }
    WordEnkoKekkaGeotext(true);
}

void CPrnManager::WordEnkoKekkaGeotext(bool seismic)
{
    arn::CTaisakukou* works = Taisakukou();
    const arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    const arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
    if (!works || !arc || !driver.GetData() || driver.GetData() != &works->GetGeotext())
        return;
    const arn::CAnchorData& data = *driver.GetData();
    const int st = seismic ? 1 : 0;
    const CString prefix(u"ＶＰ＿ＥｎｋｏＫｅｋｋａＧｅｏｔｅｘｔ＿");
    auto field = [this](const char16_t* name, const CString& value) {
        if (m_pWord)
            m_pWord->SetField(CString(name), value);
    };
    double minFs = -9e32, minWorksFs = -9e32;
    arc->GetMinFs2(minFs, minWorksFs, seismic, data.GetMesh());
    const double maxPr = arc->GetMaxPr(seismic, data.GetMesh());
    WordEnkoKekkaWorksRows(prefix, 3, st, [&](const arn::CRepMeshPoint& p) {
        // Both states use the same field and the same blocks, since each list shows a single
        // state.
        field(u"ａｎｃＦｓＮ", EnkoAnchorWorksFs(p.ancFs[st]));
        // A blank part counts as none; both blank leave the force blank.
        const double pcos = p.ancPcos[st], psin = p.ancPsin[st];
        double force = -9e32;
        // With parts of 12 and blank the force is 12; -9e32 stays only if neither part has a
        // value.
        if (arn::isvalids(pcos) || arn::isvalids(psin))
            force = (arn::isvalids(pcos) ? pcos : 0) + (arn::isvalids(psin) ? psin : 0);
        // One tensile force column, as the paper lists it.
        field(u"Ｐｃｏｓ", data.m_nEffect == 1 ? CString(u"-") : EnkoAnchorD(force, 39));
        return EnkoAnchorMarkBlock(
            prefix, arn::IsExtremeOf(p.pr[st], maxPr), arn::IsExtremeOf(p.ancFs[st], minWorksFs));
    });
    const arn::CRepeateKey key = arc->GetKey();
    const int contour = key.m_bContour ? key.m_nResultKind : -1;
    if (contour == 0 || contour == 1) {
        const char* const pictures[2][2]
            = {{"ARC_FS_MIN_CONTOUR_N", "ARC_FS_MIN_CONTOUR_Q"}, {"ARC_PR_MAX_CONTOUR_N", "ARC_PR_MAX_CONTOUR_Q"}};
        WordInsertPicture(CString(pictures[contour][st]), CRect(0, 0, 950, 780));
        if (m_nWordLine + 24 >= 41)
            WordSetReturn();
        // Gives 12 and 13 for the Fs contour, 14 and 15 for the Pr contour, normal before seismic.
        if (m_pWord)
            m_pWord->InsertBlock(CString(u"ＶＰ＿ＥｎｋｏＫｅｋｋａ４＿") + ToFullWidthNum(12 + 2 * contour + st));
    }
    m_nWordLine += 24;
}
