#pragma once
// CARNwinView: the case view in its child frame. This form draws the site's
// section with the shapes the case shows; the case view's editing,
// calculation and printing commands come with its own classes.
#include "framework/ui/doc/View.h"

class CARNwinDoc;
class CChildFrame;

class CARNwinView : public CView
{
public:
    CARNwinView();
    ~CARNwinView() override;

    BOOL CreateView(CChildFrame* frame, CARNwinDoc* doc);
    CARNwinDoc* GetCaseDoc() const;
    void OnDraw(CDC* dc) override;
};
