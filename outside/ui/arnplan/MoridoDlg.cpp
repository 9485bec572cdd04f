/*
 * Adds the fill material's entries to the soil-removal dialog and stores them with the rest.
 * Material is read into a local copy and written to the plan only once it and the other entries
 * are accepted. SetData must have supplied the plan before entries are kept, applied or computed,
 * since those steps dereference it.
 */
#include "outside/ui/arnplan/MoridoDlg.h"

#include "framework/ui/controls/ComboBox.h"
#include "framework/ui/dialog/DialogTemplate.h"
#include "outside/arninput/Helpers.h"
#include "outside/arnplan/EarthworkData.h"
#include "outside/ui/arnplan/FillMaterialEntry.h"

namespace arn {

CMoridoDlg::CMoridoDlg(CWnd* parent)
    : CHaidoDlg(IDD, parent, true)
{
    m_extra = kFillMaterialHeight;
    for (int id : {int(IDC_TOE), int(IDC_HEAD)})
        SetCommandHandler(
            id, [this] { UpdateControls(); }, CBN_SELCHANGE);
}

CMoridoDlg::~CMoridoDlg() = default;

void CMoridoDlg::SetData(CMoridoData* plan, const CConditionList* cl, const CCase* c)
{
    m_fillPlan = plan;
    CHaidoDlg::SetData(plan, cl, c);
}

void CMoridoDlg::LayoutDialog(CDialogTemplate& t)
{
    CHaidoDlg::LayoutDialog(t);
    LayoutFillMaterial(t, kExtraTop, IDC_NAME);
}

BOOL CMoridoDlg::OnInitDialog()
{
    CHaidoDlg::OnInitDialog();
    ShowFillMaterial(*this, IDC_NAME, m_fillPlan ? m_fillPlan->m_material : CFillMaterial());
    UpdateControls();
    return TRUE;
}

bool CMoridoDlg::ApplyEntries(CString& message)
{
    // The material first: the plan changes only when every entry is good.
    CFillMaterial material = m_fillPlan->m_material;
    if (!ApplyFillMaterial(ReadFillMaterial(*this, IDC_NAME), material, message) || !CHaidoDlg::ApplyEntries(message))
        return false;
    m_fillPlan->m_material = material;
    return true;
}

std::function<void()> CMoridoDlg::Snapshot() { return SnapshotOf(m_fillPlan); }

bool CMoridoDlg::KeepEntries(CString& message)
{
    // The material is shared by the four kinds: a change drops all results.
    CFillMaterial material = m_fillPlan->m_material;
    // The comparison with the stored material has to precede the assignment below; after it the
    // two would be equal and KeepKinds would be told that nothing changed.
    if (!KeepFillMaterial(ReadFillMaterial(*this, IDC_NAME), material, message)
        || !KeepKinds(!(material == m_fillPlan->m_material), message))
        return false;
    m_fillPlan->m_material = material;
    return true;
}

void CMoridoDlg::Compute()
{
    m_fillPlan->Keisan(*m_cl, *m_case);
    // The notices are tried in order of precedence: a later one is considered only when those
    // before it returned false, so a single notice is enough to end the chain.
    if (!TellUnfitFill(m_fillPlan->GetCondition().m_results)
        && !TellNoEarthwork(m_fillPlan->GetCondition().m_results, true))
        TellAngledFillWithoutFs(m_fillPlan->m_material, m_fillPlan->GetCondition().m_results);
}

void CMoridoDlg::UpdateControls()
{
    CHaidoDlg::UpdateControls();
    EnableFillMaterial(*this, IDC_NAME);
}

} // namespace arn
