// The Word report of repeated arcs with the anchor or the geotextile
// option: the sections the anchor print flags ask for, in order, the result
// list searching through each construction step's toe of the cut.
#include "report/PrnManager.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/arncalc/ArcSetRadius.h"
#include "outside/arncalc/RepeatList.h"
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arncalc/anchor/ConstructionHeight.h"
#include "outside/arnplan/Taisakukou.h"
#include "outside/word/WordServer.h"

namespace {

// The pass point of the arc set, put back however the list leaves.
class ArcAnchorPassPoint
{
public:
    explicit ArcAnchorPassPoint(arn::CArcSetRadius* set)
        : m_set(set)
        , m_saved(set ? set->m_pass[0] : arn::CDPoint())
    {
    }
    ~ArcAnchorPassPoint()
    {
        if (m_set)
            m_set->m_pass[0] = m_saved;
    }
    ArcAnchorPassPoint(const ArcAnchorPassPoint&) = delete;
    ArcAnchorPassPoint& operator=(const ArcAnchorPassPoint&) = delete;

private:
    arn::CArcSetRadius* m_set;
    arn::CDPoint m_saved;
};

} // namespace

void CPrnManager::WordArcAnchor()
{
    WordRepeatArcOpen();
    const arn::CTaisakukou* works = Taisakukou();
    const int mode = works ? works->GetMode() : -1;
    // The driver of the anchor (22) or the geotextile option (24).
    arn::CAnchorDriver* driver = (mode == 22 || mode == 24) ? &arn::CAnchorDriver::Get() : nullptr;
    const arn::CAnchorPrintFlag& flags = arn::CAnchorDriver::printFlag;
    m_nWordKind = 2;
    RecalcAnchorResult();
    bool first = true;
    auto separate = [this, &first] {
        if (!first)
            WordSetReturn();
    };
    const bool normal = flags.orderMode == 0;
    if (normal && flags.stablePrint && mode == 22) {
        separate();
        WordKaniReportAnchor();
        first = false;
    }
    if (normal && mode == 24) {
        separate();
        WordKaniReportGeotext();
        // With neither of its parts asked for the summary writes no page.
        if (flags.stablePrint || flags.sigmaVPrint)
            first = false;
    }
    // The result list and the slice summary read the driver: without one
    // they are left out.
    if (normal && flags.repeatListPrint && driver) {
        separate();
        WordArcAnchorList(driver);
        first = false;
    }
    if (normal && flags.inputInfoPrint) {
        separate();
        WordInpZahyo();
        first = false;
    }
    if (normal && flags.inputLoadPrint) {
        separate();
        WordInpKajuTiso();
        first = false;
    }
    if (normal && flags.sliceInfoPrint && driver) {
        if (!first) {
            if (m_pWord)
                m_pWord->InsertBlock(CString(u"ＶＰ＿ＳＥＣＴＩＯＮ＿ＬＡＮＤＳＣＡＰＥ１"));
            m_nWordLine = 0;
        }
        WordSliceSum(0);
        first = false;
    }
    if (normal && flags.sliceDetailPrint) {
        separate();
        WordSliceDetail();
        first = false;
    }
    if (normal && flags.sliceZahyoPrint) {
        separate();
        WordSliceZahyo();
        first = false;
    }
    if (m_pWord)
        m_pWord->InsertBlock(CString(u"Ｅｎｄ"));
}

void CPrnManager::WordArcAnchorList(arn::CAnchorDriver* driver)
{
    arn::CRepeatList* list = GetRepeatList();
    arn::CArcCase* arc = m_pDoc ? m_pDoc->GetArcCase() : nullptr;
    arn::CArcSetRadius* set = (list && arc) ? list->GetActiveArcset(arc) : nullptr;
    // A cut with anchors searches each step through the toe of its cut.
    const bool stages = driver && driver->m_nKind == arn::CAnchorDriver::kCutStages && set && set->WhatKind() == 2;
    ArcAnchorPassPoint keep(stages ? set : nullptr);
    if (stages && driver->GetFollowCut() == 1)
        if (const arn::CConstructionHeight* line = driver->GetCurrentHeightLine()) {
            const arn::CDPoint toe = arn::CAnchorDriver::GetKatanPt(
                line->GetTerrain(), line->m_height, driver->GetCut().start, driver->GetCut().end);
            if (toe.IsValidPoint())
                set->m_pass[0] = toe;
        }
    WordEnkoItiran();
}
