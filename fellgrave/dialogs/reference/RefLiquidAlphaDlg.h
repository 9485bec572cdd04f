#pragma once
// CRefLiquidAlphaDlg and CRefLiquidAlpha2019Dlg: the modal references
// "参考値：設計水平加速度" of the two building standards: a picture over the
// table of the design horizontal accelerations (cm/s² for the first, m/s²
// for the 2019 standard). The user chooses the level-1 value by its radio
// button (200 or 2.0 at start); "代入する" hands back it and the level-2
// value.
#include "dialogs/CommandDlg.h"
#include "framework/Bitmap.h"
#include "framework/ui/controls/Static.h"
#include "framework/ui/grid/Spread7.h"

class CRefLiquidAlphaDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5079,
        IDB_PICTURE = 5117,
        IDC_PICTURE = 5326,
        IDC_GRID = 5264,
        IDC_LEVEL1_LOW = 5170,
        IDC_LEVEL1_HIGH = 5171,
        IDC_LEVEL2 = 5265,
    };
    static constexpr COLORREF kChosen = 0x8000FF;

    explicit CRefLiquidAlphaDlg(CWnd* parent = nullptr);
    ~CRefLiquidAlphaDlg() override;

    // Level 0 (level 1) or 1 (level 2); -9e32 until "代入する".
    double GetAlpha(int level) const { return level == 0 ? m_alpha1 : m_alpha2; }
    CSpread7& Grid() { return m_grid; }
    // The column of the chosen level-1 value (1 or 3).
    long ChosenLevel1Column() const;

protected:
    CRefLiquidAlphaDlg(UINT idd, UINT picture, bool metres, CWnd* parent);

    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The chosen level-1 column and column 4 in the chosen colour.
    void Highlight();

    const UINT m_nPicture;
    const bool m_bMetres;
    double m_alpha1 = -9e32;
    double m_alpha2 = -9e32;
    CBitmap m_bitmap;
    CStatic m_picture;
    CSpread7 m_grid;
};

class CRefLiquidAlpha2019Dlg : public CRefLiquidAlphaDlg
{
public:
    enum { IDD = 8086, IDB_PICTURE = 5214 };
    explicit CRefLiquidAlpha2019Dlg(CWnd* parent = nullptr)
        : CRefLiquidAlphaDlg(IDD, IDB_PICTURE, true, parent)
    {
    }
};
