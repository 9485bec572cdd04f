/*
 * Keeps a document's path, title, modified flag and views in step as it is opened, saved and
 * closed. Derived classes supply Serialize and DeleteContents, and loading, saving and the
 * rollback of a failed load are all built on these two. Save commands pass through DoSave, which
 * asks for a file name if there is none and then calls OnSaveDocument. The views are not owned;
 * adding, removing and destruction keep their back pointers correct.
 */
#include "framework/ui/doc/Document.h"

#include "framework/Archive.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/ui/doc/View.h"

#include <QBuffer>
#include <QFileInfo>

CDocument::CDocument()
{
    // Called through this, DoFileSave reaches a derived class's override.
    SetCommandHandler(ID_FILE_SAVE, [this] { DoFileSave(); });
    SetCommandHandler(ID_FILE_SAVE_AS, [this] { DoSave(CString(), TRUE); });
}

CDocument::~CDocument()
{
    for (CView* v : m_views)
        v->m_pDocument = nullptr;
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_path = CString();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const CString& path)
{
    CFile file;
    CFileException fe;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportLoadError(path, CString(u"ファイルを開けません。"));
        return FALSE;
    }
    // The contents as they are now, to put back when the new ones cannot be
    // read to the end.
    QByteArray before;
    {
        // The snapshot is taken only after the file has opened, so a missing file costs no
        // serialising. It needs Serialize to read back exactly what it writes.
        QBuffer buffer(&before);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        Serialize(ar);
    }
    try {
        DeleteContents();
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
    } catch (const CException&) {
        // Clears whatever the failed load had already read, so the snapshot is not restored on top
        // of it.
        DeleteContents();
        QBuffer buffer(&before);
        buffer.open(QIODevice::ReadOnly);
        try {
            CArchive ar(&buffer, CArchive::load);
            Serialize(ar);
        } catch (const CException&) {
            // What this document wrote it reads; nothing further to do.
        }
        ReportLoadError(path, CString(u"ファイルの形式が正しくないか、ファイルが壊れています。"));
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const CString& path)
{
    CFile file;
    CFileException fe;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &fe)) {
        ReportSaveError(path, CString(u"ファイルを作成できません。"));
        return FALSE;
    }
    try {
        {
            CArchive ar(&file, CArchive::store);
            Serialize(ar);
        }
        // The archive's block has ended by now, so it is finished with the file before Close.
        // Close is inside the try because a failure there must also count as a failed save and
        // leave the modified flag set.
        file.Close();
    } catch (const CException&) {
        file.Abort();
        ReportSaveError(path, CString(u"ファイルを書き込めません。"));
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() { DeleteContents(); }

void CDocument::ReportLoadError(const CString& path, const CString& cause)
{
    AfxMessageBox(path + CString(u"\n") + cause, MB_OK | MB_ICONEXCLAMATION);
}

void CDocument::ReportSaveError(const CString& path, const CString& cause)
{
    AfxMessageBox(path + CString(u"\n") + cause, MB_OK | MB_ICONEXCLAMATION);
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    const CString name = m_title.IsEmpty() ? CString(u"無題") : m_title;
    switch (AfxMessageBox(name + CString(u" への変更を保存しますか?"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    // Answering No lands here: the caller may go on and the changes are given up.
    default:
        return TRUE;
    }
}

BOOL CDocument::DoFileSave() { return DoSave(m_path, TRUE); }

// An empty path brings up the file dialog, which is how Save As, and Save on a document never
// saved, get their name. With replace FALSE the file is written but the document keeps its old
// path and title.
BOOL CDocument::DoSave(const CString& path, BOOL replace)
{
    CString target = path;
    if (target.IsEmpty()) {
        CFileDialog dialog(FALSE, CString(), m_title, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        target = dialog.GetPathName();
    }
    if (!OnSaveDocument(target))
        return FALSE;
    if (replace)
        SetPathName(target);
    return TRUE;
}

void CDocument::SetTitle(const CString& title) { m_title = title; }

void CDocument::SetPathName(const CString& path, BOOL)
{
    m_path = path;
    // The title is the last part of the path: "data/plan.dat" gives "plan.dat", and an empty path
    // gives an empty title.
    SetTitle(CString(QFileInfo(path).fileName()));
    RememberFileDialogFolder(path);
}

void CDocument::AddView(CView* view)
{
    if (!view)
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    std::erase(m_views, view);
    if (view && view->m_pDocument == this)
        view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, void* hintObject)
{
    // The loop runs over a copy, so an OnUpdate that adds or removes a view does not invalidate
    // the iteration. A null sender updates all of them.
    const std::vector<CView*> views = m_views;
    for (CView* v : views)
        if (v != sender)
            v->OnUpdate(sender, hint, hintObject);
}

BOOL CDocument::OnCmdMsg(UINT id, int code, void* extra) { return CCmdTarget::OnCmdMsg(id, code, extra); }
