#pragma once
// The process-wide anchor driver bound to the works' anchors or geotextile
// layers while a report of them is made, on paper or in Word alike.
#include "outside/arncalc/anchor/AnchorDriver.h"

namespace arn {
class CAnchorData;
class CArcCase;
class CCase;
class CConditionList;
class CTaisakukou;
} // namespace arn

// The works' data of their mode: the anchors (22) or the geotextile layers
// (24); null for another mode or no works.
arn::CAnchorData* AnchorReportData(arn::CTaisakukou* works);

// While it lives the driver works on the data of the mode: a driver bound
// elsewhere (or to nothing, as after a site was opened) is bound to the
// data, the report's case and the condition list, and gets its binding back
// on leaving.
class CAnchorReportBinding
{
public:
    CAnchorReportBinding(
        arn::CAnchorData* data, int mode, const arn::CCase* c, const arn::CConditionList* cl, arn::CArcCase* arcCase);
    ~CAnchorReportBinding();
    CAnchorReportBinding(const CAnchorReportBinding&) = delete;
    CAnchorReportBinding& operator=(const CAnchorReportBinding&) = delete;

private:
    arn::CAnchorDriver& m_driver;
    bool m_bound = false;
    int m_kind = 0;
    arn::CAnchorData* m_data = nullptr;
    const arn::CCase* m_case = nullptr;
    const arn::CConditionList* m_cl = nullptr;
    arn::CArcCase* m_arcCase = nullptr;
    arn::CAnchorCutSettings m_cut;
};
