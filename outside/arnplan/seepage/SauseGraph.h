#pragma once
// The graphs of the seepage analysis, drawn into a frame of the device
// context. CRainGraph: the rainfall pattern of the output times as bars
// (mm/h), and in mode 1 the safety factors found at each time over it, the
// selected time marked when the second display flag is on. CHuhowaGraph:
// the unsaturated characteristics of one stratum or drainage layer, the
// water content and the relative permeability over the suction (log).
#include "framework/Rect.h"

class CDC;

namespace arn {

class CSauseDriver;
class CSauseProp;

class CRainGraph
{
public:
    int m_bDisp1 = 1; // the rainfall bars
    int m_bDisp2 = 1; // the selected output time
    int m_bPrint = 0; // drawn for print: black lines only

    // 0 the rainfall pattern, 1 the safety factors with the rainfall.
    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    void SetData(const CSauseDriver* driver, const CRect& frame);
    void Draw(CDC* dc) const;

private:
    int m_nMode = 0;
    const CSauseDriver* m_driver = nullptr;
    CRect m_frame;
};

class CHuhowaGraph
{
public:
    int m_bPrint = 0;
    int m_nKind = 0; // 0 a stratum, 1 a drainage layer
    const CSauseProp* m_pData = nullptr; // the characteristics drawn

    void SetData(const CSauseDriver* driver, const CRect& frame);
    void Draw(CDC* dc) const;

private:
    const CSauseDriver* m_driver = nullptr;
    CRect m_frame;
};

} // namespace arn
