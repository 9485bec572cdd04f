#pragma once
// CCrackSettings: the tension-crack settings as the crack dialog shows them,
// apart from any window: read from and written into the case's calculation
// conditions, which controls apply, and which pictures show how.
#include "framework/Types.h"

class CPrmCalc;

class CCrackSettings
{
public:
    bool crack = false; // a tension crack is assumed
    bool headOnly = false; // only at the head of the slip surface
    int method = -1; // 0 crack-depth line, 1 constant depth Zt, -1 none chosen
    int source = -1; // the line: 0 the water level, 1 entered, -1 none chosen
    double zt = -9e32; // the constant depth (m)

    static CCrackSettings From(const CPrmCalc& calc);
    void WriteTo(CPrmCalc& calc) const;

    // Which settings apply: every one needs the crack; the line's source
    // only for a crack-depth line, its input only for an entered line, Zt
    // only for a depth that is no line.
    bool HeadOnlyEnabled() const { return crack; }
    bool MethodEnabled() const { return crack; }
    bool SourceEnabled() const { return crack && method == 0; }
    bool LineInputEnabled() const { return crack && method == 0 && source == 1; }
    bool ZtEnabled() const { return crack && method != 0; }
    // The copy of the slope program's settings is offered only when the case
    // holds them, and applies with the crack.
    static bool CopyShown(const CPrmCalc& calc);
    bool CopyEnabled() const { return crack; }

    // The pictures of the two methods (the line's, then Zt's) and whether
    // each is drawn as it is (else dimmed): only the chosen method's, and
    // only with the crack.
    UINT LinePicture() const;
    UINT ConstantPicture() const;
    bool LinePictureActive() const { return crack && method == 0; }
    bool ConstantPictureActive() const { return crack && method == 1; }
};
