#pragma once
// CPrnAllInput: the all-input-data report (every shape, load, boring and
// stratum the site holds, whether a case uses it or not) and the
// slope-frame load sheet of the load being edited. The coordinate tables
// are also read by the Word output.
#include "report/PrnARN.h"

#include <array>
#include <memory>
#include <vector>

namespace arn {
class CSpOverLoad;
}

class CPrnAllInput : public CPrnARN
{
public:
    CPrnAllInput();
    ~CPrnAllInput() override;
    void PrintAllInput();
    void PrintWakuKaju();

    // The sections of the all-input-data report.
    void PrintChikei();
    void PrintTisLine();
    void PrintSuberi();
    void PrintSuii();
    void PrintKajyu();
    // Shape i of a kind as a per-shape coordinate table.
    void PrintIdvZahyo(int kind, int index);
    // The site's loads of one kind under one condition (0 normal, 1 seismic).
    void PrintInpKajyu(int kind, int seismic);
    void PrintInpBoring();
    void PrintInpTisou();

    // A heading (kind and name) and the number and coordinates of each
    // point, for every shape of the site.
    struct CoordinateTable
    {
        CString heading;
        std::vector<std::array<CString, 3>> rows;
    };
    static std::vector<CoordinateTable> CoordinateTables();

    // The derived values of the slope-frame load sheet (blank -9e32 where
    // they have none): slope length L, width W of the range, weight w1 of
    // one span, weight per area wA and load q per horizontal width; the
    // decimals of the load intensity and the item code of the weights.
    struct WakuSheet
    {
        double length = -9e32;
        double width = -9e32;
        double w1 = -9e32;
        double wA = -9e32;
        double q = -9e32;
        int loadDigits = 0;
        int weightCode = 38;
    };
    static WakuSheet WakuSheetValues(const arn::CSpOverLoad& load);
    // The load being edited, as a copy laid onto its frame's terrain (when
    // it has one) for the slope length; null when no load is being edited.
    // The site's load stays where it is; the copy names the same terrain.
    static std::unique_ptr<arn::CSpOverLoad> LaidWakuLoad();

private:
    static double MmToM(double mm);
    void PrintShapesOfKind(int kind);
};
