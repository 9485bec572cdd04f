#pragma once
// CResultShowKey: which computed slip circles of a stability result are
// shown and how: filters on Fs, T and depth, exclusions, the drawn case,
// the contour interval and mode, the number display and five colour levels.
#include "framework/String.h"
#include "framework/Types.h"
#include "geometry/CommonFunc.h"

class CArchive;

class CResultShowKey
{
public:
    static constexpr int kLevels = 5;

    bool bModify = false;
    int nShowPattern = 0;
    int nShowSide = -1;
    double dFsMax = BLANK_DOUBLE;
    double dTMin = BLANK_DOUBLE;
    double dDepthMin = BLANK_DOUBLE;
    double dFsMin = BLANK_DOUBLE;
    double dTMax = BLANK_DOUBLE;
    double dDepthMax = BLANK_DOUBLE;
    int nFsMode = 0; // 0 inclusive bounds, 1 exclusive
    int nTMode = 0;
    int nDepthMode = 0;
    int bFiltFs = 0;
    int bFiltT = 0;
    int bFiltDepth = 0;
    int bFiltSeepage = 0;
    int bExcludeOverhang = 1;
    int bExcludeAbnormal = 1;
    int nShowMode = 0; // 0 all that pass, 1 the minimum per centre
    double dInterval = 0.01;
    int bShowNumber = 0;
    int bShowContour = 1;
    int nDrawMode = 0; // case drawn
    int nPaintMode = 1; // 0 lines, 1 painted bands
    int bDrawAll = 0;
    double dLevel[kLevels] = {0.8, 0.85, 0.9, 0.95, 1.0};
    COLORREF colorLevel[kLevels] = {0x0000FF, 0x00FFFF, 0x00FFFF, 0x00FFFF, 0xFF0000};

    CResultShowKey() = default;

    void Init();
    void DefColor();
    void SetDrawMode(int mode) { nDrawMode = mode; }
    int GetDrawMode() const { return nDrawMode; }
    void SetModify(bool modify = true) { bModify = modify; }
    bool IsModify() const { return bModify; }

    // Below version 100 the older record (only one bound of each filter,
    // exclusive). Level pairs above five are read and dropped. A failed read
    // leaves the key as it was.
    void Store(CArchive& ar, int version) const;
    void Load(CArchive& ar, int version);
    void Copy(const CResultShowKey* other);
    void CopyFilter(const CResultShowKey* other);
    bool IsSameFilter(const CResultShowKey* other) const;
    bool IsSameWithoutNQnum(const CResultShowKey* other) const;
    bool IsSame(const CResultShowKey* other) const;
    bool IsValid() const { return IsValidValue(dInterval); }

    bool IsValid_Fs(int bound) const;
    bool IsValid_T(int bound) const;
    bool IsValid_Depth(int bound) const;
    // True when the point passes; a bound rejects it only when every given
    // value of the two cases violates it.
    bool IsFilt_Fs(double value0, double value1) const;
    bool IsFilt_T(double value0, double value1) const;
    bool IsFilt_Depth(double depth) const;

    COLORREF GetColor(double value) const;
    int GetColorLevel(double value) const;
    int IsOutOfRange(double value) const;
    // Above the higher end of the range (out of range, and so is every larger value).
    bool IsAboveRange(double value) const;
    double RoundForContour(double value) const;

    CString GetPrintMoji_Fs() const;
    CString GetPrintMoji_T() const;
    CString GetPrintMoji_Depth() const;
};
