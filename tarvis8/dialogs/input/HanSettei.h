#pragma once
// CHanSettei: the slope-frame settings of the program: ten standard frame
// sections (CDataSunpou) and two tables of ten unit weights (CDataJuuryo),
// frame materials and filler materials, kept in SystemData/arnHan.sti. An
// empty row is a record whose values are blank (-9e32).
#include "framework/String.h"
#include "framework/Types.h"

#include <array>

class CArchive;

// One standard frame section: beam width, height and effective height in
// millimetres, and a remark shown beside them.
class CDataSunpou
{
public:
    CDataSunpou() = default;
    CDataSunpou(const CDataSunpou&) = default;
    CDataSunpou& operator=(const CDataSunpou&) = default;
    virtual ~CDataSunpou() = default;

    void Set(double width, double height, double effHeight, const CString& note);
    void Copy(const CDataSunpou& other) { *this = other; }
    // The three values, then the remark.
    BOOL Serialize(CArchive& ar);

    double m_dWidth = -9e32;
    double m_dHeight = -9e32;
    double m_dEffHeight = -9e32;
    CString m_strNote;
};

// One material's unit weight, in tf/m3 and in kN/m3 side by side (neither
// is derived from the other).
class CDataJuuryo
{
public:
    CDataJuuryo() = default;
    CDataJuuryo(const CDataJuuryo&) = default;
    CDataJuuryo& operator=(const CDataJuuryo&) = default;
    virtual ~CDataJuuryo() = default;

    void Set(const CString& name, double tf, double kn);
    void Copy(const CDataJuuryo& other) { *this = other; }
    // The value of the site's unit system (kN/m3 with SI units).
    double GetValue() const;
    void SetValue(double value);
    // The name, then the two values.
    BOOL Serialize(CArchive& ar);

    CString m_strName;
    double m_dTf = -9e32;
    double m_dKn = -9e32;
};

class CHanSettei
{
public:
    static constexpr int kSections = 10;
    static constexpr int kWeights = 10;

    CHanSettei();
    CHanSettei(const CHanSettei&) = default;
    CHanSettei& operator=(const CHanSettei&) = default;
    virtual ~CHanSettei() = default;

    // The values the program ships with: sections, then both tables.
    void SetDefault();
    void SetDefaultSunpou();
    // Kind 0 the frame materials, 1 the filler materials.
    void SetDefaultJuuryo(int kind);
    void Copy(const CHanSettei& other) { *this = other; }
    // The whole file: magic, version 100, the sections, then the frame and
    // the filler table. Loading a file with another magic shows the format
    // message and returns FALSE with the settings as they were; a file cut
    // short raises the archive's exception and changes nothing either.
    BOOL Serialize(CArchive& ar);
    // The dialogs of the menu commands, editing these settings (defined
    // with the dialogs).
    void ShowSunpouDlg();
    void ShowJuuryoDlg(int kind);

    std::array<CDataSunpou, kSections> m_Sunpou;
    std::array<std::array<CDataJuuryo, kWeights>, 2> m_Juuryo;
};
