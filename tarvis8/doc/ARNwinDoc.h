#pragma once
// CARNwinDoc: one case of the open site as a document: it owns the case, its
// repeated-arc case, its ponding arc and its countermeasure works, and its
// child frame (a workbook tab) with the case view. The first document of a
// site is the input screen.
#include "doc/Site.h"
#include "framework/Array.h"
#include "framework/ui/doc/Document.h"

#include <memory>

class CChildFrame;
class CMainFrame;

class CARNwinDoc : public CDocument
{
public:
    CARNwinDoc();
    ~CARNwinDoc() override;

    arn::CCase* GetCase() const { return m_data.pCase.get(); }
    arn::CArcCase* GetArcCase() const { return m_data.pArcCase.get(); }
    arn::CTansuiArc* GetTansuiArc() const { return m_data.pTansuiArc.get(); }
    arn::CTaisakukou* GetTaisakukou() const { return m_data.pTaisakukou.get(); }
    // The value slots of the printed reports: a report writes them, the
    // form blocks it lays show them.
    CStringArray& GetPrnValues() { return m_prnValues; }
    CSiteCase& Data() { return m_data; }

    BOOL IsInputScreen() const { return m_data.pCase->m_bInputScreen != 0; }
    // Storing 1 also leaves the case with no active shape.
    void SetInputScreen(int mark);
    BOOL IsRepeatCase() const { return m_data.pCase->IsRepeatCaseSetting() ? TRUE : FALSE; }
    BOOL IsCountermeasureInUse() const { return m_data.pTaisakukou->IsUseTaisaku() ? TRUE : FALSE; }
    // The countermeasure works are busy (moving cases) and the document
    // may not go.
    BOOL CanCloseNow() const { return m_data.pTaisakukou->IsMovingCase() ? FALSE : TRUE; }
    // The title is the case name; a repeated-arc case gets "*" in front.
    void SetCaseTitle();

    // Closing the case: with the close checks on, the input screen and a
    // busy case stay and the user is asked; a confirmed or unchecked close
    // deletes the case's data from the site and its windows.
    void OnCloseDocument() override;

    CChildFrame* GetFrame() const { return m_pFrame.get(); }
    void SetFrame(std::unique_ptr<CChildFrame> frame);
    // The frame and its view go now.
    void DestroyWindows();

private:
    CStringArray m_prnValues;
    CSiteCase m_data;
    std::unique_ptr<CChildFrame> m_pFrame;
};
