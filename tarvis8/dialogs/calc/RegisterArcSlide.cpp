/*
 * Builds a slip surface from a circle, lets the user name it and only then changes the site. Each
 * early return comes before the list is touched, and the local pointer frees the unused face.
 */
#include "dialogs/calc/RegisterArcSlide.h"

#include "app/ARNwinApp.h"
#include "app/SiteState.h"
#include "frame/MainFrame.h"
#include "outside/arncalc/RepMesh.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SlideDrawObj.h"
#include "outside/arninput/SpSlideFace.h"
#include "outside/ui/arncalc/SlideNameDlg.h"

bool RegisterArcSlide(const arn::CRepMeshPoint& arc, arn::CConditionList& cl, CWnd* parent)
{
    const auto draw = arc.GetDrawObj();
    std::unique_ptr<arn::CSpSlideFace> face = draw ? draw->TransSpSlide(-1) : nullptr;
    if (!face)
        return false;
    face->SetOR(arc.xc, arc.yc, arc.r);
    CString name;
    name.Format(u"R%.3lf", arc.r);
    face->SetName(name);
    cl.CorrectShapeName(*face);
    arn::CSlideNameDlg dlg(parent);
    dlg.SetData(face.get());
    if (dlg.DoModal() != IDOK)
        return false;
    // The dialog may have altered the name, so it is corrected again before the face joins the
    // list.
    cl.CorrectShapeName(*face);
    // Ownership passes to the list here; face is empty afterwards.
    cl.GetShapeArrayPtr(arn::kSlideFace)->Add(std::move(face));
    SetGenbaModified(TRUE);
    CARNwinApp* app = GetARNwinApp();
    if (CMainFrame* frame = app ? app->GetMainFrame() : nullptr)
        frame->UpdateWorkspace();
    return true;
}
