#pragma once
// The program's countermeasure dialogs installed as its start installs
// them, in SI units, for one test; what was there before comes back after.
#include "outside/arncalc/anchor/AnchorDriver.h"
#include "outside/arninput/UnitFilter.h"
#include "outside/arnplan/TaisakuFlow.h"
#include "outside/ui/arnplan/TaisakuFlows.h"

struct InstalledFlows
{
    arn::ITaisakuFlows* previous = arn::GetTaisakuFlows();
    int si = arn::CUnitFilter::IsEnableSIUnit();
    InstalledFlows()
    {
        arn::InstallTaisakuFlows();
        arn::CUnitFilter::EnableSIUnit(1);
    }
    ~InstalledFlows()
    {
        arn::CAnchorDriver& driver = arn::CAnchorDriver::Get();
        driver.SetData(nullptr, nullptr, nullptr);
        driver.SetArcCase(nullptr);
        arn::SetTaisakuFlows(previous);
        arn::CUnitFilter::EnableSIUnit(si);
    }
    InstalledFlows(const InstalledFlows&) = delete;
    InstalledFlows& operator=(const InstalledFlows&) = delete;
};
