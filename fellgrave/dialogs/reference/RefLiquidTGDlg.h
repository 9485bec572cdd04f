#pragma once
// CRefLiquidTGDlg: the modal reference "地盤種別" of the ground types of a
// design standard: the formula of TG in a picture over the table of the
// three ground types by TG, headed by the standard's name of TG.
#include "dialogs/CommandDlg.h"
#include "framework/Bitmap.h"
#include "framework/ui/controls/Static.h"
#include "framework/ui/grid/Spread7.h"

class CRefLiquidTGDlg : public CCommandDlg
{
public:
    enum { IDD = 5027, IDC_PICTURE = 5326, IDC_GRID = 5049, IDB_GROUND_TYPE = 5116, IDB_GROUND_PERIOD = 5178 };
    explicit CRefLiquidTGDlg(CWnd* parent = nullptr);
    ~CRefLiquidTGDlg() override;

    // The design-standard type.
    void SetData(int type) { m_nType = type; }
    int GetData() const { return m_nType; }
    // The picture of the type's standard.
    UINT GetPicture() const;
    CSpread7& Grid() { return m_grid; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    int m_nType = 0;
    CBitmap m_bitmap;
    CStatic m_picture;
    CSpread7 m_grid;
};
