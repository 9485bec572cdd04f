#pragma once
// CPrnAllInput: the all-input-data report (the coordinate tables of the
// site's shapes) and the slope-frame load sheet. The coordinate tables are
// shared with the Word output.
#include "report/PrnARN.h"

#include <array>
#include <vector>

class CPrnAllInput : public CPrnARN
{
public:
    CPrnAllInput();
    ~CPrnAllInput() override;
    void PrintAllInput();
    void PrintWakuKaju();

    // A heading (kind and name) and the number and coordinates of each
    // point, for every shape of the site.
    struct CoordinateTable
    {
        CString heading;
        std::vector<std::array<CString, 3>> rows;
    };
    static std::vector<CoordinateTable> CoordinateTables();
};
