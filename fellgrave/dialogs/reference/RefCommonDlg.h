#pragma once
// CRefCommonDlg: the modal picture dialog of the help buttons: a picture of
// the caller's under its caption ("境界について" unless the caller gives
// one), with "代入" (IDOK) and "キャンセル" when the caller offers a value,
// else a single "閉じる" that cancels. Once open it takes its picture's size
// (21 pixels wider and 55 taller in its client area), the buttons following
// the bottom-right corner; the user cannot resize it.
#include "dialogs/reference/RefPictureDlg.h"
#include "dialogs/reference/RefFitSize.h"

class CRefCommonDlg : public CRefPictureDlg
{
public:
    enum { IDD = 5196, IDB_TEMPLATE_PICTURE = 5197 };
    explicit CRefCommonDlg(CWnd* parent = nullptr);
    ~CRefCommonDlg() override;

    // An empty title keeps the caption.
    void SetTitle(const CString& title)
    {
        if (!title.IsEmpty())
            SetCaption(title);
    }
    // The picture; substitute: the dialog offers "代入".
    void SetBitmap(UINT bitmap, BOOL substitute)
    {
        SetPicture(bitmap);
        SetOffersValue(substitute != FALSE);
    }

    // Shows a picture that explains and offers nothing; an empty title
    // keeps the template's caption.
    static void Explain(const CString& title, UINT bitmap);

    // The window size whose client area holds the picture with the band
    // of the buttons, for a window whose frame adds `frame` to its client
    // area.
    static CSize WindowSizeFor(CSize picture, CSize frame);

protected:
    // The template holds the template picture; the dialog is sized to the
    // caller's picture when it opens.
    UINT LayoutPicture() const override { return IDB_TEMPLATE_PICTURE; }
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    CRefFitSize m_fit;
};
