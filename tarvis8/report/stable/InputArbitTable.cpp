// The input-load section's table of the arbitrary deterrent forces of one
// condition, as a new calculation of the case places them on its slices.
#include "app/ARNwinApp.h"
#include "outside/arncalc/SliceList.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/SpOverLoad.h"
#include "report/PrnStable.h"
#include "report/stable/ArbitLoadRows.h"
#include "report/stable/ReportSliceList.h"

#include <vector>

namespace {

const CString kInpArbitForm(u"InpKajyu2.gfm");
constexpr int kInpArbitLineLimit = 35;

} // namespace

// Counts lines in the caller's counter when lines is given. Without it the count starts at 0, so
// the first header gets neither a page test nor a gap.
void CPrnStable::PrintInpKajyuArbit(int seismic, int* lines)
{
    const arn::CConditionList* cl = GetConditionList();
    if (!cl || !m_pCase)
        return;
    std::vector<arn::CShape*> shapes;
    m_pCase->GetShapeActiveList(arn::kOverLoad, *cl, shapes);
    int selected = 0;
    // This count only decides whether and where the table starts; the rows themselves come from
    // the slice list built below.
    for (const arn::CShape* shape : shapes)
        if (const auto* load = dynamic_cast<const arn::CSpOverLoad*>(shape))
            selected += load->IsArbit() && (seismic ? load->m_bSeismic : load->m_bNormal) ? 1 : 0;
    if (selected == 0)
        return;
    int own = 0;
    int& count = lines ? *lines : own;
    // The 2 stands for the header. With 20 lines used, 13 forces make 35 and stay on the page,
    // while 14 make 36 and move to a new one.
    if (count > 0 && count + selected + 2 > kInpArbitLineLimit) {
        NewPage(false, 0);
        count = 0;
    } else if (count > 0) {
        PrintGyokan(2);
    }
    // The header names the condition and the unit, after a break too.
    const auto header = [&] {
        // Rows overwrite slots 0 and 4, so both are set anew each time the header is placed.
        SetValue(4, m_strUnit);
        SetValue(0, CString(seismic ? u"地震時" : u"常時"));
        PlaceBlock(kInpArbitForm, CString(u"0"));
    };
    header();
    count += 2;

    // list and forces refer into source, which must live until the total row is laid.
    slicetables::CReportSliceList source;
    source.BuildReport(*this);
    const arn::CSliceList& list = source.List();
    const arn::CArbitSTArray& forces = list.m_arbitST;
    const int state = seismic ? 1 : 0;
    for (int k = 0; k < forces.GetSize(); ++k) {
        const arn::CArbitST& f = forces.GetAt(k);
        if (!(state ? f.m_bSeismic : f.m_bNormal))
            continue;
        slicetables::SetArbitRow(*this, f, state, list, CString(u"範囲外"));
        PlaceBlock(kInpArbitForm, CString(u"1"));
        count += 1;
        if (count > kInpArbitLineLimit) {
            NewPage(false, 0);
            header();
            count = 2;
        }
    }
    slicetables::SetArbitTotal(*this, forces, state, CString(forces.IsExistOB() ? u"合計 (範囲外は除く)" : u"合計"));
    PlaceBlock(kInpArbitForm, CString(u"1"));
    PlaceBlock(kInpArbitForm, CString(u"4"));
    count += 2;
}
