#pragma once
// CDataZoning: the legends of the four hazard maps (micro-landform
// classification and liquefaction zoning grades 1 to 3) with one header per
// map and a fifth header without classes, their built-in tables and the
// legend files .lg0 to .lg3.
#include "framework/Array.h"
#include "framework/String.h"
#include "framework/Types.h"

class CArchive;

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
    // Colour and use flag of a class of kind 0 to 3; an index of -1 or the
    // int blank is class 0; another kind, or an index beyond the kind's
    // classes, gives 0.
    COLORREF GetZoningColor(int index, int kind) const;
    int GetZoningUse(int index, int kind) const;
    // Copies of a class; -1 and the int blank are class 0, an index beyond
    // the kind's classes gives an empty record.
    tagZONINGTOPO GetZoningTopo(int index) const;
    tagZONINGEXAM GetZoningExam(int index) const;
    tagZONINGPOSSIBLE GetZoningPossible(int index) const;
    tagZONINGINFLUENCE GetZoningInfluence(int index) const;

    // Project-file record. Load reads older versions as they were written
    // and takes the legends only when the whole record was read; a count
    // outside the fixed capacity is a damaged record.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);

    // Classes in use in the legend's order; their number.
    int GetZoningListTopo(CUIntArray& list) const;
    int GetZoningListExam(CUIntArray& list) const;
    int GetZoningListPossible(CUIntArray& list) const;
    int GetZoningListInfluence(CUIntArray& list) const;
    // Widest legend texts, in characters or (width) in half-width units.
    // part 1 the level column, 2 the name column, any other the whole legend.
    int GetMaxLengthTopo(bool width) const;
    int GetMaxLengthExam(bool width) const;
    int GetMaxLengthPossible(int part, bool width) const;
    int GetMaxLengthInfluence(int part, bool width) const;

    // Grade-1 class of a grade-2 class; -1 for none.
    static int ChangePossibleToExam(int possible);
    // Grade-3 class of a PL value under an earthquake (0 level 1, 1 to 3 level 2).
    int ChangePLToInfluence(double pl, int quake) const;
    int JudgePL(double pl, int quake) const { return ChangePLToInfluence(pl, quake); }
    CString JudgePLStr(double pl, int quake) const;
    bool IsDataExist() const;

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
    // The file dialog those operations show for an empty path (kind 0 to 3,
    // opening or saving); empty when the user cancels.
    static CString AskXmlPath(int kind, bool open);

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
