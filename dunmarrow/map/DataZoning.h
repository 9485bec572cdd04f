#pragma once
// CDataZoning: the legends of the four hazard maps (micro-landform
// classification and liquefaction zoning grades 1 to 3) with one header per
// map and a fifth header without classes, their built-in tables and the
// legend files .lg0 to .lg3.
#include "framework/String.h"
#include "framework/Types.h"

struct tagZONINGINFO
{
    CString strComment;
    CString strTitle;
    CString strMapTitle;
    int nAlpha = 0;
    int nPosition = 0;
    int nAdjust = 0;
    int nDescend = 0;
    int nUsedOnly = 0;
    int nShowLevel = 0;
    int nShowName = 0;
    int nTogether = 0;
    int nFillNo = 0;
    COLORREF crFillNo = 0;
    int nBackMesh = 0;

    bool operator==(const tagZONINGINFO&) const = default;
};

struct tagZONINGTOPO
{
    int nUse = 0;
    COLORREF crColor = 0;
    int nExtra1 = 0;
    int nExtra2 = 0;
    CString strName;
    int nRank = 0; // the grade-2 class of the landform

    bool operator==(const tagZONINGTOPO&) const = default;
};

struct tagZONINGEXAM
{
    int nUse = 0;
    COLORREF crColor = 0;
    int nExtra1 = 0;
    int nExtra2 = 0;
    CString strName;

    bool operator==(const tagZONINGEXAM&) const = default;
};

struct tagZONINGPOSSIBLE
{
    int nUse = 0;
    COLORREF crColor = 0;
    int nExtra1 = 0;
    int nExtra2 = 0;
    CString strLevel1;
    CString strLevel2;
    CString strName1;
    CString strName2;

    bool operator==(const tagZONINGPOSSIBLE&) const = default;
};

struct tagZONINGINFLUENCE
{
    int nUse = 0;
    COLORREF crColor = 0;
    int nExtra1 = 0;
    int nExtra2 = 0;
    int nSign1 = 0; // 1 less than, any other value less than or equal
    int nSign2 = 0;
    double dPL1 = 0; // upper PL bound under level-1 motion, blank for none
    double dPL2 = 0;
    CString strLevel1;
    CString strLevel2;
    CString strName1;
    CString strName2;

    bool operator==(const tagZONINGINFLUENCE&) const = default;
};

class CDataZoning
{
public:
    static constexpr int INFO_COUNT = 5;
    static constexpr int TOPO_COUNT = 100;
    static constexpr int EXAM_COUNT = 2;
    static constexpr int POSSIBLE_COUNT = 5;
    static constexpr int INFLUENCE_COUNT = 10;

    // Built-in tables.
    void DefaultTopo() { TopoFormat_Map25000(); }
    void TopoFormat_Zoning();
    void TopoFormat_Map25000();
    void DefaultExam();
    void DefaultPossible() { PossibleFormat_Map25000(); }
    void PossibleFormat_Zoning();
    void PossibleFormat_Map25000();
    void DefaultInfluence() { InfluenceFormat_Normal(); }
    void InfluenceFormat_Normal();
    void InfluenceFormat_Iwasaki();
    void InfluenceFormat_Osaka();
    void DefaultCompose();

    void Copy(const CDataZoning* source) { *this = *source; }
    bool IsSame(const CDataZoning* other) const;
    bool IsSameTopo(const CDataZoning* other) const;
    bool IsSameExam(const CDataZoning* other) const;
    bool IsSamePossible(const CDataZoning* other) const;
    bool IsSameInfluence(const CDataZoning* other) const;
    tagZONINGINFO GetZoningInfo(int kind) const; // kind 0 to 4

    // Legend files of kinds 0 to 3. An empty path asks for the file; with
    // remember, the file becomes the settings' legend file of the kind.
    bool LoadXmlTopo(const CString& path, bool remember);
    bool LoadXmlExam(const CString& path, bool remember);
    bool LoadXmlPossible(const CString& path, bool remember);
    bool LoadXmlInfluence(const CString& path, bool remember);
    bool SaveXmlTopo(const CString& path, bool remember);
    bool SaveXmlExam(const CString& path, bool remember);
    bool SaveXmlPossible(const CString& path, bool remember);
    bool SaveXmlInfluence(const CString& path, bool remember);

    tagZONINGINFO m_Info[INFO_COUNT];
    tagZONINGTOPO m_Topo[TOPO_COUNT];
    tagZONINGEXAM m_Exam[EXAM_COUNT];
    tagZONINGPOSSIBLE m_Possible[POSSIBLE_COUNT];
    tagZONINGINFLUENCE m_Influence[INFLUENCE_COUNT];

private:
    // Sets a header from its first seven values; the rest take their
    // initial values.
    void SetInfo(int kind, const CString& comment, const CString& title, const CString& mapTitle, int alpha,
        int position, int adjust, int descend);
    void ClearTopo(int from);
};
