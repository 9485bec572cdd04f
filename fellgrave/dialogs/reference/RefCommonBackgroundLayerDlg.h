#pragma once
// CRefCommonBackgroundLayerDlg: the modal picture "背景の表示レイヤ" of the
// background dialog: the order of the background layers and their place
// before or behind the hazard map, explained below the picture.
#include "dialogs/reference/RefPictureDlg.h"

class CRefCommonBackgroundLayerDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5078, IDB_PICTURE = 5075, IDC_ORDER = 5079, IDC_FRONT = 5080 };
    explicit CRefCommonBackgroundLayerDlg(CWnd* parent = nullptr);

protected:
    void LayoutDialog(CDialogTemplate& t) override;
};
