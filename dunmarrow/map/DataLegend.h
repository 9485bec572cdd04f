#pragma once
// CDataLegend: the PL-value map legend (header and 21 colour classes) with the
// six single settings kept beside it (coordinate zone, north arrow, scale
// bar), and the PL legend file (.lpl).
#include "framework/String.h"
#include "framework/Types.h"

struct tagPLINFO
{
    CString strComment;
    CString strMapTitle;
    CString strTitle;
    int nPosition = 0; // 0 left, 1 right, 2 top, 3 bottom
    int nAdjust = 0; // 0 to 100 along that side
    int nDescend = 0;
    int nText = 0; // 0 number, 1 boring number, 2 point name
    int nGrade3 = 0;

    bool operator==(const tagPLINFO&) const = default;
};

struct tagCOLORPL
{
    int nUse = 0;
    int nValue = 0; // upper PL bound of the class
    COLORREF crColor = 0;
    int nSign = 0; // 1 less than, any other value less than or equal
    CString strName;

    bool operator==(const tagCOLORPL&) const = default;
};

class CDataLegend
{
public:
    static constexpr int COLOR_COUNT = 21;

    CDataLegend();

    void Init();
    void DefaultPL();
    void Copy(const CDataLegend* source);
    void CopySingle(const CDataLegend* source);
    void CopyPL(const CDataLegend* source);
    bool IsSame(const CDataLegend* other) const;
    bool IsSamePL(const CDataLegend* other) const;
    tagCOLORPL GetPL(int index) const;

    // An empty path asks for the file. With remember, a read or written file
    // becomes the settings' current PL legend file (a failed read forgets it).
    bool LoadXmlPL(const CString& path, bool remember);
    bool SaveXmlPL(const CString& path, bool remember);

    tagPLINFO m_Info;
    tagCOLORPL m_ColorPL[COLOR_COUNT];
    int m_nSingle0 = 0; // plane-rectangular coordinate zone index, from 0
    int m_nNorthPosition = 0;
    int m_nNorthAdjust = 0;
    int m_nScalePosition = 3;
    int m_nScaleAdjust = 0;
    int m_nScaleShow = 1;
};
