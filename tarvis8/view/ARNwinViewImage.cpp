// The case view's image window: the case's section over a picture that the
// user places.
#include "app/ARNwinApp.h"
#include "doc/ARNwinDoc.h"
#include "outside/ui/sectionpict/SectionPict.h"
#include "view/ARNwinView.h"
#include "view/ImageWindow.h"

void CARNwinView::OnImageWindow()
{
    CARNwinDoc* doc = GetCaseDoc();
    arn::CConditionList* cl = GetConditionList();
    if (!doc || !cl)
        return;
    SendSectionToPicture(*cl, *doc->GetCase(), doc->GetArcCase());
    V_SECTIONPICT_ShowPictWindow(this, &OnImageWindowClosed);
}
