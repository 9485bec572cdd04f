#pragma once
// CIwBaseWnd: a page of the input window, one per shape kind. A point page
// (terrain, stratum line, water level, slip face) hosts a coordinate grid
// dialog and forwards the window's operations to it; the load page hosts
// the load dialog.
#include "framework/Wnd.h"

#include <QPointer>
#include <QScrollBar>

#include <memory>

class CInputBaseDlg;
class CInputOverloadDlg;

namespace arn {
class CDPoint;
} // namespace arn

class CIwBaseWnd : public CWnd
{
public:
    CIwBaseWnd();
    ~CIwBaseWnd() override;

    // Creates the page as a child of the window with its hosted dialog.
    virtual BOOL CreatePage(CWnd* parent, UINT id);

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
    // The page's own colour (the grid's selection and the enabled look):
    // its colour for a display of 256 palette colours or for any other.
    virtual COLORREF PageColor(bool palette) const
    {
        (void)palette;
        return 0;
    }
    COLORREF GetPageColor() const { return PageColor(IsPaletteDisplay()); }
    // The screen shows 256 colours from a palette.
    static bool IsPaletteDisplay();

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
    COLORREF PageColor(bool palette) const override { return palette ? 0x008000 : 0x00B441; }
};

class CIwStratumWnd : public CIwBaseWnd
{
public:
    void InitPage() override { InitPointPage(CString(u"地層線名")); }
    int GetShapeKind() const override { return 1; }
    COLORREF PageColor(bool palette) const override { return palette ? 0x000080 : 0x32649B; }
};

class CIwWaterLevelWnd : public CIwBaseWnd
{
public:
    void InitPage() override { InitPointPage(CString(u"水位名")); }
    int GetShapeKind() const override { return 2; }
    COLORREF PageColor(bool palette) const override { return palette ? 0xFF0000 : 0xFF5A3C; }
};

class CIwSlideFaceWnd : public CIwBaseWnd
{
public:
    void InitPage() override { InitPointPage(CString(u"すべり面名")); }
    int GetShapeKind() const override { return 3; }
    COLORREF PageColor(bool palette) const override { return palette ? 0x0000FF : 0x1919FA; }
};

// The load page: its load dialog lives as long as the page and scrolls
// inside it when the page is smaller; row operations do nothing here.
class CIwOverloadWnd : public CIwBaseWnd
{
public:
    CIwOverloadWnd();
    ~CIwOverloadWnd() override;

    BOOL CreatePage(CWnd* parent, UINT id) override;
    void InitPage() override { }
    int GetShapeKind() const override { return 5; }
    int InputPoint(arn::CDPoint* p) override;
    void ShowShape(int index) override;
    void SetShapeName(const CString& name, int kind, int index) override;
    void EnableInput(int enable) override;
    void ClearInput() override;
    void InsertRow(int, int) override { }
    void DeleteRow(int, int) override { }
    int InsertRows() override { return 0; }
    int DeleteRows() override { return 0; }
    void SetSIUnit(int si);
    int GetSIUnit() const { return m_nSI; }

    CInputOverloadDlg* GetLoadDlg() const { return m_pLoadDlg.get(); }
    // Scroll positions 0 to 100 (of the part of the dialog beyond the page).
    int GetScrollPosH() const { return m_nPosH; }
    int GetScrollPosV() const { return m_nPosV; }
    QScrollBar* ScrollBarH() const { return m_barH.data(); }
    QScrollBar* ScrollBarV() const { return m_barV.data(); }
    // The width that shows the whole dialog across beside the bar that
    // scrolls it down.
    int FullWidth() const;

    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;

private:
    void Scroll(bool vertical, UINT code, UINT pos);
    void PlaceDialog();

    std::unique_ptr<CInputOverloadDlg> m_pLoadDlg;
    QPointer<QScrollBar> m_barH;
    QPointer<QScrollBar> m_barV;
    int m_nSI = 1;
    int m_nPosH = 0;
    int m_nPosV = 0;
};
