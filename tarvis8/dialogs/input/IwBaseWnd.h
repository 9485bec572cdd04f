#pragma once
// CIwBaseWnd: a page of the input window, one per shape kind. A point page
// (terrain, stratum line, water level, slip face) hosts a coordinate grid
// dialog and forwards the window's operations to it; the load page hosts
// the load dialog.
#include "framework/Wnd.h"

#include <memory>

class CInputBaseDlg;

namespace arn {
class CDPoint;
} // namespace arn

class CIwBaseWnd : public CWnd
{
public:
    CIwBaseWnd();
    ~CIwBaseWnd() override;

    // Creates the page as a child of the window with its hosted dialog.
    BOOL CreatePage(CWnd* parent, UINT id);

    virtual void InitPage() = 0;
    virtual int InputPoint(arn::CDPoint* p);
    virtual int GetShapeKind() const = 0;
    virtual void CommitCell(int col, int row);
    virtual void ShowShape(int index);
    // WM_COMMAND 1039 to the main frame.
    virtual void NotifyChanged();
    virtual void InsertRow(int, int row);
    virtual void DeleteRow(int, int row);
    virtual int InsertRows();
    virtual int DeleteRows();
    virtual void SetShapeName(const CString& name, int kind, int index);
    virtual void EnableInput(int enable);
    virtual void ClearInput();

    CInputBaseDlg* GetDlg() const { return m_pDlg.get(); }
    // The page's own colour (the grid's selection and the enabled look).
    virtual COLORREF GetPageColor() const { return 0; }

protected:
    // A point page's grid with the page's caption and columns.
    void InitPointPage(const CString& caption);

    std::unique_ptr<CInputBaseDlg> m_pDlg;
};

class CIwTopographWnd : public CIwBaseWnd
{
public:
    void InitPage() override { InitPointPage(CString(u"地形名")); }
    int GetShapeKind() const override { return 0; }
    COLORREF GetPageColor() const override { return 0x00B441; }
};

class CIwStratumWnd : public CIwBaseWnd
{
public:
    void InitPage() override { InitPointPage(CString(u"地層線名")); }
    int GetShapeKind() const override { return 1; }
    COLORREF GetPageColor() const override { return 0x32649B; }
};

class CIwWaterLevelWnd : public CIwBaseWnd
{
public:
    void InitPage() override { InitPointPage(CString(u"水位名")); }
    int GetShapeKind() const override { return 2; }
    COLORREF GetPageColor() const override { return 0xFF5A3C; }
};

class CIwSlideFaceWnd : public CIwBaseWnd
{
public:
    void InitPage() override { InitPointPage(CString(u"すべり面名")); }
    int GetShapeKind() const override { return 3; }
    COLORREF GetPageColor() const override { return 0x1919FA; }
};

// The load page: its load dialog lives as long as the page; row operations
// do nothing here.
class CIwOverloadWnd : public CIwBaseWnd
{
public:
    void InitPage() override { }
    int GetShapeKind() const override { return 5; }
    void InsertRow(int, int) override { }
    void DeleteRow(int, int) override { }
    int InsertRows() override { return 0; }
    int DeleteRows() override { return 0; }
    void SetSIUnit(int si) { m_nSI = si; }
    int GetSIUnit() const { return m_nSI; }

private:
    int m_nSI = 1;
};
