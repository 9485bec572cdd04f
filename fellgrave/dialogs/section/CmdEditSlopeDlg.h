#pragma once
// CCmdEditSlopeDlg: the small modeless "勾配入力" beside the shape editor:
// from a start point (the last point entered on a line page) it enters the
// end of a slope face of gradient 1:n and height h, or of a berm of width
// w and cross fall r %, into the editor's current line, and deletes its
// active row. It closes with 0x81B2 (1 as OK, 0 from "閉じる"), lParam 1.
#include "dialogs/CommandDlg.h"
#include "geometry/DPoint.h"
#include "stage/ExpEdit.h"

class CCmdEditSlopeDlg : public CCommandDlg
{
public:
    enum {
        IDD = 6016,
        WM_CLOSE_DLG = 0x81B2,
        IDC_DELETE = 6124,
        IDC_START_X = 6149,
        IDC_START_Y = 6150,
        IDC_RATE = 6151,
        IDC_HEIGHT = 6152,
        IDC_WIDTH = 6153,
        IDC_WIDTH_RATE = 6154,
        IDC_FACE = 6155,
        IDC_BERM = 6156,
        IDC_PICTURE = 6157,
    };
    // The picture that explains the four values.
    enum { IDB_SLOPE = 6017 };

    explicit CCmdEditSlopeDlg(CWnd* parent = nullptr);
    ~CCmdEditSlopeDlg() override;

    // The core and the window that takes the points (the shape editor).
    void SetManageCore(CManageCore* core, CWnd* receiver)
    {
        m_pManageCore = core;
        m_pReceiver = receiver;
    }
    // The start point becomes the base position; its fields are locked
    // while it is given.
    void ResetBasePos();
    CDPointM GetStartPos() const { return m_start; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LPARAM GetCloseLParam() const override { return 1; }

private:
    void LoadValues();
    void StoreValues();
    // Sends the start first when it was typed, then the end.
    void Enter(const CDPointM& end);
    void Send(UINT message, const CDPointM* point);
    void OnFace();
    void OnBerm();
    void OnDelete();

    CWnd* m_pReceiver = nullptr;
    CDPointM m_start;
    CExpEdit m_x;
    CExpEdit m_y;
    CExpEdit m_rate;
    CExpEdit m_height;
    CExpEdit m_width;
    CExpEdit m_widthRate;
};
