// The project-file record of the zoning legends.
#include "framework/Archive.h"
#include "map/DataZoning.h"

namespace {

// Reads the element count in front of a table and throws unless it is within 0 to capacity, so
// that the loops of Load can index the arrays with it. A smaller count is accepted, and the
// entries past it keep their present values.
int ReadCount(CArchive& ar, int capacity)
{
    int32_t n = 0;
    ar >> n;
    if (n < 0 || n > capacity)
        throw CArchiveException(CArchiveException::badIndex);
    return n;
}

// Reads through a 32-bit variable, matching the int32_t casts in Store, so the record does not
// depend on the width of int.
int ReadInt(CArchive& ar)
{
    int32_t v = 0;
    ar >> v;
    return v;
}

COLORREF ReadColor(CArchive& ar)
{
    uint32_t v = 0;
    ar >> v;
    return v;
}

} // namespace

// Writes four tables, each preceded by its count, in the order in which Load reads them. The
// version argument is ignored: the newest layout is what gets written, so a field added here needs
// a version test in Load.
void CDataZoning::Store(CArchive& ar, int) const
{
    ar << int32_t(INFO_COUNT);
    for (const tagZONINGINFO& h : m_Info)
        ar << h.strComment << h.strTitle << int32_t(h.nAlpha) << h.strMapTitle << int32_t(h.nPosition)
           << int32_t(h.nAdjust) << int32_t(h.nDescend) << int32_t(h.nUsedOnly) << int32_t(h.nShowLevel)
           << int32_t(h.nShowName) << int32_t(h.nTogether) << int32_t(h.nFillNo) << uint32_t(h.crFillNo)
           << int32_t(h.nBackMesh);
    ar << int32_t(TOPO_COUNT);
    for (const tagZONINGTOPO& c : m_Topo)
        ar << int32_t(c.nUse) << uint32_t(c.crColor) << int32_t(c.nExtra1) << int32_t(c.nExtra2) << c.strName
           << int32_t(c.nRank);
    ar << int32_t(EXAM_COUNT);
    for (const tagZONINGEXAM& c : m_Exam)
        ar << int32_t(c.nUse) << uint32_t(c.crColor) << int32_t(c.nExtra1) << int32_t(c.nExtra2) << c.strName;
    ar << int32_t(POSSIBLE_COUNT);
    for (const tagZONINGPOSSIBLE& c : m_Possible)
        ar << int32_t(c.nUse) << uint32_t(c.crColor) << int32_t(c.nExtra1) << int32_t(c.nExtra2) << c.strLevel1
           << c.strLevel2 << c.strName1 << c.strName2;
    ar << int32_t(INFLUENCE_COUNT);
    for (const tagZONINGINFLUENCE& c : m_Influence)
        ar << int32_t(c.nUse) << uint32_t(c.crColor) << int32_t(c.nExtra1) << int32_t(c.nExtra2) << int32_t(c.nSign1)
           << int32_t(c.nSign2) << c.dPL1 << c.dPL2 << c.strLevel1 << c.strLevel2 << c.strName1 << c.strName2;
}

// Fields that an older record does not hold keep the values they had.
void CDataZoning::Load(CArchive& ar, int version)
{
    // Versions from 37 on hold the complete header, the use values and both names. A version 36
    // header has just comment, title and alpha.
    const bool full = version >= 37;
    // Everything is read into a copy, which replaces this object only at the very end. An
    // exception halfway through therefore leaves the current legends unchanged, and the copy also
    // supplies the values for fields the record lacks.
    CDataZoning read(*this);
    const int infos = ReadCount(ar, INFO_COUNT);
    for (int i = 0; i < infos; ++i) {
        tagZONINGINFO& h = read.m_Info[i];
        ar >> h.strComment >> h.strTitle;
        h.nAlpha = ReadInt(ar);
        if (full) {
            ar >> h.strMapTitle;
            h.nPosition = ReadInt(ar);
            h.nAdjust = ReadInt(ar);
            h.nDescend = ReadInt(ar);
            h.nUsedOnly = ReadInt(ar);
            h.nShowLevel = ReadInt(ar);
            h.nShowName = ReadInt(ar);
            h.nTogether = ReadInt(ar);
            h.nFillNo = ReadInt(ar);
            h.crFillNo = ReadColor(ar);
        }
        // Unlike the other absent fields, this one does not keep its value: a version 37 record
        // has the full header but still gets 1 here.
        h.nBackMesh = version >= 38 ? ReadInt(ar) : 1;
    }
    const int topos = ReadCount(ar, TOPO_COUNT);
    for (int i = 0; i < topos; ++i) {
        tagZONINGTOPO& c = read.m_Topo[i];
        // The test has to match the layout exactly, because one integer too many or too few would
        // shift every later read in the record.
        if (full)
            c.nUse = ReadInt(ar);
        c.crColor = ReadColor(ar);
        c.nExtra1 = ReadInt(ar);
        c.nExtra2 = ReadInt(ar);
        ar >> c.strName;
        c.nRank = ReadInt(ar);
    }
    // Older projects knew 30 micro-landform classes.
    if (version < 51)
        read.ClearTopo(30);
    const int exams = ReadCount(ar, EXAM_COUNT);
    for (int i = 0; i < exams; ++i) {
        tagZONINGEXAM& c = read.m_Exam[i];
        if (full)
            c.nUse = ReadInt(ar);
        c.crColor = ReadColor(ar);
        c.nExtra1 = ReadInt(ar);
        c.nExtra2 = ReadInt(ar);
        ar >> c.strName;
    }
    const int possibles = ReadCount(ar, POSSIBLE_COUNT);
    for (int i = 0; i < possibles; ++i) {
        tagZONINGPOSSIBLE& c = read.m_Possible[i];
        if (full)
            c.nUse = ReadInt(ar);
        c.crColor = ReadColor(ar);
        c.nExtra1 = ReadInt(ar);
        c.nExtra2 = ReadInt(ar);
        ar >> c.strLevel1 >> c.strLevel2 >> c.strName1;
        // Before version 37 a row carries a single name, which goes to strName1 in this table.
        if (full)
            ar >> c.strName2;
    }
    const int influences = ReadCount(ar, INFLUENCE_COUNT);
    for (int i = 0; i < influences; ++i) {
        tagZONINGINFLUENCE& c = read.m_Influence[i];
        if (full)
            c.nUse = ReadInt(ar);
        c.crColor = ReadColor(ar);
        c.nExtra1 = ReadInt(ar);
        c.nExtra2 = ReadInt(ar);
        c.nSign1 = ReadInt(ar);
        c.nSign2 = ReadInt(ar);
        ar >> c.dPL1 >> c.dPL2 >> c.strLevel1 >> c.strLevel2;
        // Here the single name of a record before version 37 goes to strName2, and strName1 keeps
        // its value.
        if (full)
            ar >> c.strName1;
        ar >> c.strName2;
    }
    *this = read;
}
