#pragma once
// CDataConv: the import object of the section editors. Given the target
// case, it reads terrain from an outside file into its own members (the
// case's texts, the site area, a terrain model and a further polyline, the
// slice width), which the caller then copies into the case. A failed or
// cancelled import answers false and leaves both untouched.
#include "framework/String.h"
#include "geometry/DPolyM.h"
#include "model/DanmenTikei.h"

class CCase;
class CVCmnStructure;

class CDataConv
{
public:
    static constexpr int kTexts = 10;

    CDataConv();
    ~CDataConv();
    CDataConv(const CDataConv&) = delete;
    CDataConv& operator=(const CDataConv&) = delete;

    void SetCase(CCase* target) { m_pCase = target; }

    // A case of a slope-program site file and a CAD file, chosen by the
    // user, through the outside import library. The site file must be set
    // to SI units.
    bool ImportARN();
    bool ImportCad();
    // A common terrain-data file chosen by the user, or at a path.
    bool ImportXml();
    bool ImportXmlPath(const CString& path);

    CString m_siteName;
    CString m_lineName;
    CString m_caseName;
    CString m_texts[kTexts];
    double m_x1 = BLANK_DOUBLE;
    double m_y1 = BLANK_DOUBLE;
    double m_x2 = BLANK_DOUBLE;
    double m_y2 = BLANK_DOUBLE;
    CDanmenTikei m_tikei;
    CDPolyM m_poly;
    double m_sliceWidth = BLANK_DOUBLE; // -9e32: the file gave none

private:
    void Take(const CVCmnStructure& doc);
    // The import library's terrain, stratum lines and water level.
    void TakeLines();
    // The library's stratum polygons with their soil constants.
    void TakePolygons();

    CCase* m_pCase = nullptr;
};
