#pragma once
// CRepeatedArcTable: what the repeated-arc result list shows, apart from
// its window: the 13 columns with their headers, item numbers and sort
// keys, the cells and colours of every listed circle, the extremes drawn in
// red, the summary texts of the settings and the list as clipboard text.
// The list is a CSpread7, which works without a window, so the fill is
// checked on the grid itself.
#include "framework/String.h"
#include "framework/Types.h"

#include <vector>

class CSpread7;

namespace arn {
class CArcCase;
class CCase;
class CConditionList;
class CRepMesh;
class CRepeateKey;
struct CRepMeshPoint;
} // namespace arn

// Which controls of the result area are shown and enabled.
struct CRepeatedArcState
{
    bool listShown = false; // else the two labels asking for a run
    bool hintsShown = true;
    bool rowControlsShown = false; // the cursor note, "表示 ：", "全ON", "全OFF"
    bool rowButtonsEnabled = false; // those, detail, print, graph, clipboard, registration
};

class CRepeatedArcTable
{
public:
    static constexpr int kColumns = 13;
    static constexpr COLORREF kRed = 0x0000FF;
    static constexpr COLORREF kBlack = 0x000000;
    static constexpr COLORREF kGrey = 0xD0D0D0;
    static constexpr COLORREF kWhite = 0xFFFFFF;

    // Header of list column 1 to 13; the forces in kN/m with the SI flag.
    static CString Header(int col, bool si);
    // The sort key of SortSerial for column 1 to 13; -1 for another column.
    static int SortKey(int col);
    // The unit filter's item number of a column; 0 for the display column.
    static int ItemNumber(int col);

    // The listed circles of a mesh (point indexes of the list, in order).
    static std::vector<const arn::CRepMeshPoint*> Points(const arn::CRepMesh* mesh, const std::vector<int>& list);

    // The list's columns: 13 centred headers, a row per circle, columns 2
    // to 13 read-only, the display column grey with check boxes, the
    // seismic columns hidden in seismic mode 0.
    static void Layout(CSpread7& grid, int rows, int quake, bool si);
    // The cells of every listed circle in order, with the least safety
    // factors and the greatest deterrent forces in red and the normal-time
    // columns grey in seismic mode 2.
    static void Fill(CSpread7& grid, const std::vector<const arn::CRepMeshPoint*>& points, int quake);

    // The text of a safety-factor or deterrent-force cell: "########" out
    // of (0, 100000) or (-100000, 100000).
    static CString FsCell(double fs);
    static CString PrCell(double pr);

    // The header line of the clipboard text.
    static CString ClipboardHeader(int quake, bool si);
    // The list as tab-separated lines, the header first.
    static CString ClipboardText(const std::vector<const arn::CRepMeshPoint*>& points, int quake, bool si);

    static CRepeatedArcState StateOf(bool hasResult, int rows);

    // Summary texts of the dialog's settings.
    static CString FormulaText(const arn::CRepeateKey& key, const arn::CCase* c);
    // The states the circles are computed in, with the case's seismic
    // coefficient and the planned safety factors of those states.
    static CString QuakeText(const arn::CRepeateKey& key, const arn::CCase* c);
    static CString CrackText(const arn::CArcCase& arc);
    static CString StrengthText(int type, const arn::CConditionList* cl);
    // The active filters joined by ", " and a line feed; with a result the
    // listed count over the count of every computed circle.
    static CString FilterText(arn::CArcCase& arc, bool withResult, int listed);
};
