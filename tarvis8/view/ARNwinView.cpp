#include "view/ARNwinView.h"

#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "frame/ChildFrame.h"
#include "framework/DC.h"
#include "framework/GdiObject.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/ViewInf.h"
#include "outside/printlayout/InsAll3.h"
#include "framework/WaitCursor.h"
#include "report/PrnManager.h"

CARNwinView::CARNwinView() { SetOutputCommands(); }

CARNwinView::~CARNwinView() = default;

BOOL CARNwinView::CreateView(CChildFrame* frame, CARNwinDoc* doc)
{
    if (!Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), frame, 0xE900))
        return FALSE;
    if (doc)
        doc->AddView(this);
    return TRUE;
}

CARNwinDoc* CARNwinView::GetCaseDoc() const { return static_cast<CARNwinDoc*>(GetDocument()); }

void CARNwinView::OnDraw(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    CBrush white(RGB(255, 255, 255));
    dc->FillRect(&client, &white);
    const arn::CConditionList* cl = GetConditionList();
    CARNwinDoc* doc = GetCaseDoc();
    if (!cl || !doc)
        return;
    arn::ViewInf view;
    view.m_ptLT = client.TopLeft();
    view.m_ptRB = client.BottomRight();
    if (view.CalcScale(*cl))
        cl->Draw(dc, view, doc->IsInputScreen() ? nullptr : doc->GetCase());
}
