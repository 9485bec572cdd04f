#pragma once
// The program's countermeasure dialog flows: each mode's dialog on the
// works' target case. Installed once at start-up.
#include "outside/arnplan/TaisakuFlow.h"

namespace arn {

class CTaisakuDialogFlows : public ITaisakuFlows
{
public:
    int ShowDlg(CTaisakukou& works, const CTaisakuArgs& args) override;
    bool CreateAnchorFlow(CTaisakukou& works, const CTaisakuArgs& args, bool geotext) override;
    void DestroyAnchorFlow(CTaisakukou& works, bool geotext) override;
};

// Makes the flows above the works' flows for the rest of the process.
void InstallTaisakuFlows();

} // namespace arn
