/*
 * Picks one base title, geotextile before crack before anchors, and marks the normal state for
 * quake 1.
 */
#include "report/RepeatArcListTitle.h"

CString RepeatArcListTitle(bool crack, bool option, bool geotext, int quake)
{
    // Without the option the geotextile flag counts for nothing.
    geotext = geotext && option;
    CString title(u"繰り返し円弧計算結果一覧");
    if (geotext)
        title = CString(u"ジオテキスタイルを考慮した繰り返し円弧計算結果一覧");
    else if (crack)
        title = CString(u"繰り返し円弧(盛土内亀裂)計算結果一覧");
    else if (option)
        title = CString(u"アンカー力を考慮した繰り返し円弧計算結果一覧");
    if (geotext && quake == 1)
        title += CString(u" (常時)");
    return title;
}
