#pragma once
// CRefPictureDlg: what the picture dialogs of the help buttons share: one
// picture at the top left, drawn at its own size, and the buttons below
// it at the bottom right: a single "閉じる", or "代入" and "キャンセル" when
// the dialog offers a value. The dialog is as large as its picture.
#include "dialogs/CommandDlg.h"
#include "framework/Bitmap.h"
#include "framework/ui/controls/Static.h"

class CRefPictureDlg : public CCommandDlg
{
public:
    enum { IDC_PICTURE = 5406 };
    ~CRefPictureDlg() override;

    UINT GetPicture() const { return m_nPicture; }
    // The picture as loaded (empty before the dialog opens or for a number
    // the program has no picture of).
    const CBitmap& GetPictureBitmap() const { return m_bitmap; }

protected:
    // closeId: the identifier of the single "閉じる" button.
    CRefPictureDlg(UINT idd, const CString& caption, UINT picture, int closeId, CWnd* parent);

    void LayoutDialog(CDialogTemplate& t) override;
    // The picture the dialog is laid out for: its own unless a dialog sizes
    // itself to its picture once it is open.
    virtual UINT LayoutPicture() const { return m_nPicture; }
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    void SetCaption(const CString& caption) { m_caption = caption; }
    void SetPicture(UINT picture) { m_nPicture = picture; }
    // "代入" and "キャンセル" in place of the single button.
    void SetOffersValue(bool offers) { m_bOffersValue = offers; }
    bool OffersValue() const { return m_bOffersValue; }

private:
    CString m_caption;
    UINT m_nPicture;
    int m_closeId;
    bool m_bOffersValue = false;
    CBitmap m_bitmap;
    CStatic m_picture;
};
