#pragma once
// CRefCommon2Dlg: the modal picture dialog with a choice of sources: the
// list "出典：" names the publication each picture is taken from, and the
// dialog shows the picture of the source chosen, at that picture's size (21
// pixels wider and 80 taller in its client area), the buttons following the
// bottom-right corner. With a value offered it has "代入" (IDOK) and
// "キャンセル", else a single "閉じる" that cancels.
#include "dialogs/CommandDlg.h"
#include "framework/Bitmap.h"
#include "dialogs/reference/RefFitSize.h"
#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/controls/Static.h"

#include <utility>
#include <vector>

class CRefCommon2Dlg : public CCommandDlg
{
public:
    enum { IDD = 8088, IDC_SOURCE = 5478, IDC_PICTURE = 5406, IDB_TEMPLATE_PICTURE = 5197 };
    // A picture and the name of the publication it is taken from.
    using Picture = std::pair<int, CString>;

    explicit CRefCommon2Dlg(CWnd* parent = nullptr);
    ~CRefCommon2Dlg() override;

    // An empty title keeps the caption "境界について".
    void SetTitle(const CString& title) { m_title = title; }
    // The pictures, the one shown first and whether "代入" is offered.
    void SetBitmaps(const std::vector<Picture>& pictures, int index, bool substitute);

    // The window size whose client area holds the picture with the source
    // list above and the buttons below it, for a frame that adds `frame`.
    static CSize WindowSizeFor(CSize picture, CSize frame);
    int GetSelected() const { return m_nSelected; }
    const CBitmap& GetPictureBitmap() const { return m_bitmap; }

protected:
    void LayoutDialog(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void ShowSelected();
    void FitToPicture();
    void OnSourceChanged();

    std::vector<Picture> m_pictures;
    int m_nSelected = -1;
    bool m_bSubstitute = false;
    CString m_title;
    CBitmap m_bitmap;
    CStatic m_picture;
    CComboBox m_source;
    CRefFitSize m_fit;
};
