#pragma once
// CDocument: the data of one open file, its path, title and modified flag,
// and the views that show it. Open and save go through CFile and CArchive
// with the document's Serialize. A load that fails (a truncated or foreign
// file) reports the error and leaves the document, its path and its
// modified flag as they were; a save writes a temporary file that takes the
// target's place only when all was written.
#include "framework/CmdTarget.h"
#include "framework/String.h"

#include <vector>

class CArchive;
class CDocTemplate;
class CView;

class CDocument : public CCmdTarget
{
public:
    CDocument();
    ~CDocument() override;

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(const CString& path);
    virtual BOOL OnSaveDocument(const CString& path);
    virtual void OnCloseDocument();
    virtual void DeleteContents() { }
    virtual void Serialize(CArchive&) { }
    // Asks whether to save a modified document: FALSE when the user cancels
    // or the save failed.
    virtual BOOL SaveModified();
    // Saves under the path, or asks for one when it is empty.
    BOOL DoSave(const CString& path, BOOL replace = TRUE);
    virtual BOOL DoFileSave();

    const CString& GetTitle() const { return m_title; }
    virtual void SetTitle(const CString& title);
    const CString& GetPathName() const { return m_path; }
    virtual void SetPathName(const CString& path, BOOL addToRecent = TRUE);
    BOOL IsModified() const { return m_modified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_modified = modified != FALSE; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& Views() const { return m_views; }
    // OnUpdate of every view but sender.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, void* hintObject = nullptr);

    CDocTemplate* GetDocTemplate() const { return m_template; }
    void SetDocTemplate(CDocTemplate* t) { m_template = t; }

    BOOL OnCmdMsg(UINT id, int code, void* extra) override;

protected:
    // The message shown when a file cannot be read or written.
    virtual void ReportLoadError(const CString& path, const CString& cause);
    virtual void ReportSaveError(const CString& path, const CString& cause);

private:
    CString m_title;
    CString m_path;
    bool m_modified = false;
    std::vector<CView*> m_views;
    CDocTemplate* m_template = nullptr;
};
