#pragma once
// CCmdCommonBackgroundDlg: the modeless editor of the background layers of
// the plan map (0x806A). It edits a copy that the map draws while the dialog
// is open, writes it back on OK and, on OK and Cancel, gives the map its own
// layers again before the close message. With "マウス入力" the plan map's
// clicks place and resize the chosen image.
#include "dialogs/CommandDlg.h"

#include <memory>

class CBackgroundEdit;
class CDrawInfo;
class CGeoMapImage;

class CCmdCommonBackgroundDlg : public CCommandDlg
{
public:
    enum {
        IDD = 5021,
        WM_CLOSE_DLG = 0x806A,
        IDC_LAYER = 5022,
        IDC_ADD_GRID = 5023,
        IDC_ADD_IMAGE = 5024,
        IDC_ADD_SHAPE = 5025,
        IDC_ADD_XML = 5026,
        IDC_DELETE = 5027,
        IDC_UP = 5028,
        IDC_DOWN = 5029,
        IDC_KIND = 5030,
        IDC_FILE = 5031,
        IDC_SHOW = 5032,
        IDC_LEVEL = 5033,
        IDC_PEN = 5034,
        IDC_WIDTH = 5035,
        IDC_COLOR = 5036,
        IDC_MOUSE = 5037,
        IDC_GRID = 5038,
        IDC_LAYER_HELP = 5039, // "？": the order of the layers
        IDC_IMAGE_HELP = 5040, // "？": placing an image
    };
    explicit CCmdCommonBackgroundDlg(CWnd* parent = nullptr);
    ~CCmdCommonBackgroundDlg() override;

    void LButtonDown(CDrawInfo* di, UINT flags, CPoint pt);
    void LButtonUp(CDrawInfo* di, UINT flags, CPoint pt);
    void MouseMove(CDrawInfo* di, UINT flags, CPoint pt);

    CBackgroundEdit& Edit() { return *m_edit; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void FillLayers();
    void ShowLayer();
    void OnLayerChanged();
    void OnFieldChanged();
    void OnColor();
    void OnAdd(int kind);
    void OnDelete();
    void OnMove(bool up);
    void OnMouseMode();
    void Redraw();
    // Gives the map its own layers again.
    void GiveBack();
    CGeoMapImage* Layer() const;

    std::unique_ptr<CBackgroundEdit> m_edit;
    bool m_filling = false;
};
