#pragma once
// SystemEditConfig: the editing state that the dialogs, the view and the
// stage controller share while the program runs (mouse-input mode and
// positions, defaults of the slope-shape input). Never saved.
#include "geometry/CommonFunc.h"
#include "geometry/DPoint.h"

class SystemEditConfig
{
public:
    SystemEditConfig() = delete;

    static void SetMouseInput(int mode) { _bMouseInput = mode; }
    static int GetMouseInput() { return _bMouseInput; }
    static void SetMousePos(double x, double y) { _mousePos = CDPointM(x, y); }
    static void SetMousePos(const CDPointM& p) { _mousePos = CDPointM(p.x, p.y); }
    static CDPointM GetMousePos() { return _mousePos; }
    static void SetRealPos(double x, double y) { _realPos = CDPointM(x, y); }
    static void SetRealPos(const CDPointM& p) { _realPos = CDPointM(p.x, p.y); }
    static CDPointM GetRealPos() { return _realPos; }
    static void SetBasePos(const CDPointM& p) { _basePos = p; }
    static CDPointM GetBasePos() { return _basePos; }
    static void SetSendPos(const CDPointM& p) { _sendPos = p; }
    static CDPointM GetSendPos() { return _sendPos; }
    static void SetSlopeRate(double v) { _slopeRate = v; }
    static double GetSlopeRate() { return _slopeRate; }
    static void SetSlopeHeight(double v) { _slopeHeight = v; }
    static double GetSlopeHeight() { return _slopeHeight; }
    static void SetSlopeWidth(double v) { _slopeWidth = v; }
    static double GetSlopeWidth() { return _slopeWidth; }
    static void SetSlopeWidthRate(double v) { _slopeWidthRate = v; }
    static double GetSlopeWidthRate() { return _slopeWidthRate; }

private:
    static inline int _bMouseInput = 0;
    static inline CDPointM _mousePos;
    static inline CDPointM _realPos;
    static inline CDPointM _basePos;
    static inline CDPointM _sendPos;
    static inline double _slopeRate = BLANK_DOUBLE;
    static inline double _slopeHeight = BLANK_DOUBLE;
    static inline double _slopeWidth = BLANK_DOUBLE;
    static inline double _slopeWidthRate = BLANK_DOUBLE;
};
