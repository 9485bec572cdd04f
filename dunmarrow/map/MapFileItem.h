#pragma once
// tagMAPFILEITEM: one map file the outside map program downloaded.
#include "framework/String.h"

struct tagMAPFILEITEM
{
    int bBuilding = 0; // 1 for a building layer; kept, not used by the loading
    CString strPath;

    void Init() { *this = tagMAPFILEITEM(); }
};
