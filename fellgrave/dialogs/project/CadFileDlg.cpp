/*
 * Runs the common course of a CAD export dialog around one drawing control, m_cad. Derived classes
 * place the rows in their layout and supply ProposedName and Compose; OnInitDialog then fills in
 * the path and draws the preview. OnOK checks the path, composes again, writes, and only then
 * records the folder and closes. A failure at any of these steps returns early, so the dialog
 * stays open.
 */
#include "dialogs/project/CadFileDlg.h"

#include "cadwriter/CadWriter.h"
#include "dialogs/project/CadExportFile.h"
#include "framework/MessageBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/ui/cadwriter/CadWriterView.h"

#include <QVBoxLayout>

CCadFileDlg::CCadFileDlg(UINT idd, CWnd* parent, const CString& ext)
    : CCommandDlg(idd, parent)
    , m_cad(std::make_unique<CV_Zl5Gen7>())
    , m_ext(ext)
{
}

// Defined here because unique_ptr needs the complete control type to delete it, and the header
// only declares that type.
CCadFileDlg::~CCadFileDlg() = default;

void CCadFileDlg::AddFileRow(CDialogTemplate& t, int width)
{
    t.Add(0, ControlKind::Static, CString(u"ファイル名"), 0, 7, 9, 40, 10);
    // At width 400 the edit runs from 50 to 338 and the button from 343 to 393, leaving a margin
    // of 7.
    t.Add(IDC_PATH, ControlKind::Edit, CString(), WS_TABSTOP | ES_AUTOHSCROLL, 50, 7, width - 50 - 62, 14);
    t.Add(IDC_BROWSE, ControlKind::PushButton, CString(u"参照..."), WS_TABSTOP, width - 57, 7, 50, 14);
    SetCommandHandler(IDC_BROWSE, [this] {
        CString path;
        GetDlgItemText(IDC_PATH, path);
        // A cancelled Browse returns the path it was given, so the text is then unchanged.
        SetDlgItemText(IDC_PATH, CCadExportFile::Browse(path, m_ext, this));
    });
}

void CCadFileDlg::AddPreview(CDialogTemplate& t, int x, int y, int cx, int cy)
{
    QWidget* frame = t.Add(IDC_PREVIEW, ControlKind::Custom, CString(), 0, x, y, cx, cy);
    // Without a frame m_pPreview stays null, which Refresh allows for.
    if (!frame)
        return;
    auto* layout = new QVBoxLayout(frame); // owned by the frame
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPreview = new CadWriterView(frame); // owned by the frame
    m_pPreview->SetControl(m_cad.get());
    layout->addWidget(m_pPreview);
}

void CCadFileDlg::AddButtons(CDialogTemplate& t, int width, int y)
{
    t.Add(IDOK, ControlKind::PushButton, CString(u"保存"), WS_TABSTOP | BS_DEFPUSHBUTTON, width - 115, y, 50, 14);
    t.Add(IDCANCEL, ControlKind::PushButton, CString(u"キャンセル"), WS_TABSTOP, width - 57, y, 50, 14);
    t.SetSize(width, y + 21);
}

BOOL CCadFileDlg::OnInitDialog()
{
    CCommandDlg::OnInitDialog();
    SetDlgItemText(IDC_PATH, CCadExportFile::Proposed(ProposedName(), m_ext));
    Refresh();
    return TRUE;
}

void CCadFileDlg::Refresh()
{
    // The result is ignored: a dialog with nothing to draw still opens, and OnOK gives the
    // message.
    Compose();
    if (m_pPreview)
        m_pPreview->Refresh();
}

bool CCadFileDlg::Write(const CString& path) { return m_cad->SaveFile(path) == 0; }

void CCadFileDlg::OnOK()
{
    CString typed;
    GetDlgItemText(IDC_PATH, typed);
    CString error;
    const CString path = CCadExportFile::Checked(typed, m_ext, error);
    if (path.IsEmpty()) {
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Composed anew, so that the file holds the model's state at the moment of saving.
    if (!Compose()) {
        AfxMessageBox(CString(u"出力する図がありません。"), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!Write(path))
        return;
    // The checked path may have gained a folder or an extension over what was typed.
    SetDlgItemText(IDC_PATH, path);
    CCadExportFile::Written(path);
    CCommandDlg::OnOK();
}
