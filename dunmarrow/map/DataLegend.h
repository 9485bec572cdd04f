#pragma once
// CDataLegend: the PL-value map legend (header and 21 colour classes) with the
// six single settings kept beside it (coordinate zone, north arrow, scale
// bar), and the PL legend file (.lpl).
#include "framework/Array.h"
#include "framework/String.h"
#include "framework/Types.h"

class CArchive;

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

    // Project-file record. Load reads older versions as they were written and
    // takes the legend only when the whole record was read; a class count
    // outside 0..21 is a damaged record.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);

    // Colour of the class of a PL value: the first class in use among 0..19
    // whose bound the value keeps to, else the last class in use, else black.
    COLORREF GetColorPL(double pl) const;
    // Indices of the classes in use in the legend's order; their number.
    int GetColorListPL(CUIntArray& list) const;
    // Widest legend text, in characters or (width) in half-width units.
    int GetMaxLengthPL(bool width) const;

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
