#pragma once
// The modal input dialogs of the analysis points: boring log, soil tests,
// strata, ground type, judgement conditions and settings. Each is given the
// core, edits a copy of the analysis points and writes it back.
#include "dialogs/CommandDlg.h"
#include "dialogs/liquefaction/CmdLiquidBoringDlg.h"
#include "dialogs/liquefaction/CmdLiquidJudgeCondDlg.h"
#include "dialogs/liquefaction/CmdLiquidJudgeSetDlg.h"
#include "dialogs/liquefaction/CmdLiquidSoilDlg.h"

class CPrmAnalyzeArray;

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
