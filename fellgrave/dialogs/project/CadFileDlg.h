#pragma once
// CCadFileDlg: what the two CAD export dialogs share: the file to write
// with its "参照..." button, the preview of the drawing on its sheet, and
// "保存", which writes the drawing to the file and records the file's
// folder, or says why it could not and keeps the dialog open.
#include "dialogs/CommandDlg.h"

#include <memory>

class CadWriterView;
class CV_Zl5Gen7;

class CCadFileDlg : public CCommandDlg
{
public:
    enum { IDC_PATH = 3050, IDC_BROWSE = 3051, IDC_PREVIEW = 3052 };
    ~CCadFileDlg() override;

    // The drawing the preview shows and a save writes.
    const CV_Zl5Gen7& Drawing() const { return *m_cad; }

protected:
    // ext: the kind a name without an extension gets ("dxf" or "sfc").
    CCadFileDlg(UINT idd, CWnd* parent, const CString& ext);

    // The file row across the top (dialog units), then the preview.
    void AddFileRow(CDialogTemplate& t, int width);
    void AddPreview(CDialogTemplate& t, int x, int y, int cx, int cy);
    // "保存" and "キャンセル" at the right end of a row; the dialog's size.
    void AddButtons(CDialogTemplate& t, int width, int y);
    BOOL OnInitDialog() override;
    void OnOK() override;

    // The name the proposed file takes.
    virtual CString ProposedName() const = 0;
    // Draws the control's drawing anew; false when there is nothing to draw.
    virtual bool Compose() = 0;
    // Writes the drawing; false when the file could not be written, with
    // the reason shown.
    virtual bool Write(const CString& path);
    // Composes and shows the drawing.
    void Refresh();

    std::unique_ptr<CV_Zl5Gen7> m_cad;

private:
    CString m_ext;
    CadWriterView* m_pPreview = nullptr; // owned by its frame
};
