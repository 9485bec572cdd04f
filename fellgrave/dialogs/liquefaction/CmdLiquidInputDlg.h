#pragma once
// The modal input dialogs of the analysis points: boring log, soil layers,
// seismic coefficients, ground type and judgement settings. Each is given
// the core, edits a copy of the analysis points and writes it back on OK.
#include "dialogs/CommandDlg.h"

class CPrmAnalyzeArray;

class CCmdLiquidBoringDlg : public CCommandDlg
{
public:
    enum { IDD = 5016 };
    explicit CCmdLiquidBoringDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

class CCmdLiquidSoilDlg : public CCommandDlg
{
public:
    enum { IDD = 5361 };
    explicit CCmdLiquidSoilDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};

// The dialogs that differ by design standard are told the standard's type.
class CCmdLiquidTypedDlg : public CCommandDlg
{
public:
    using CCommandDlg::CCommandDlg;
    void SetStandardType(int type) { m_nType = type; }
    int GetStandardType() const { return m_nType; }

protected:
    int m_nType = 0;
};

class CCmdLiquidKhDlg : public CCmdLiquidTypedDlg
{
public:
    enum { IDD = 5362 };
    explicit CCmdLiquidKhDlg(CWnd* parent = nullptr)
        : CCmdLiquidTypedDlg(IDD, parent)
    {
    }
};

class CCmdLiquidKhArchDlg : public CCmdLiquidTypedDlg
{
public:
    enum { IDD = 5363 };
    explicit CCmdLiquidKhArchDlg(CWnd* parent = nullptr)
        : CCmdLiquidTypedDlg(IDD, parent)
    {
    }
};

class CCmdLiquidGroundDlg : public CCmdLiquidTypedDlg
{
public:
    enum { IDD = 5364 };
    explicit CCmdLiquidGroundDlg(CWnd* parent = nullptr)
        : CCmdLiquidTypedDlg(IDD, parent)
    {
    }
};

class CCmdLiquidGroundArchDlg : public CCmdLiquidTypedDlg
{
public:
    enum { IDD = 5365 };
    explicit CCmdLiquidGroundArchDlg(CWnd* parent = nullptr)
        : CCmdLiquidTypedDlg(IDD, parent)
    {
    }
};

class CCmdLiquidJudgeCondDlg : public CCommandDlg
{
public:
    enum { IDD = 5366 };
    explicit CCmdLiquidJudgeCondDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
    // The analysis points and the selected one.
    void SetPrmAnalyzeArray(CPrmAnalyzeArray* points, int selIndex)
    {
        m_pPoints = points;
        m_nSel = selIndex;
    }

private:
    CPrmAnalyzeArray* m_pPoints = nullptr;
    int m_nSel = -1;
};

class CCmdLiquidJudgeSetDlg : public CCommandDlg
{
public:
    enum { IDD = 5194 };
    explicit CCmdLiquidJudgeSetDlg(CWnd* parent = nullptr)
        : CCommandDlg(IDD, parent)
    {
    }
};
