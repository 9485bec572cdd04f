#pragma once
// The program's countermeasure dialog flows: each mode's dialog on the
// works' target case. Installed once at start-up.
#include "outside/arnplan/TaisakuFlow.h"

#include <map>
#include <memory>
#include <utility>

namespace arn {

class CAnchorFlowDlg;

class CTaisakuDialogFlows : public ITaisakuFlows
{
public:
    CTaisakuDialogFlows();
    ~CTaisakuDialogFlows() override;
    int ShowDlg(CTaisakukou& works, const CTaisakuArgs& args) override;
    bool CreateAnchorFlow(CTaisakukou& works, const CTaisakuArgs& args, bool geotext) override;
    void DestroyAnchorFlow(CTaisakukou& works, bool geotext) override;
    // The open anchor-option (false) or geotextile flow of the works; null
    // when none is open.
    CAnchorFlowDlg* GetAnchorFlow(const CTaisakukou& works, bool geotext) const;

private:
    std::map<std::pair<const CTaisakukou*, bool>, std::unique_ptr<CAnchorFlowDlg>> m_anchorFlows;
};

// The flows installed by InstallTaisakuFlows.
CTaisakuDialogFlows& GetTaisakuDialogFlows();

// Makes the flows above the works' flows for the rest of the process.
void InstallTaisakuFlows();

} // namespace arn
