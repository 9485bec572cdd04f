#include "report/PrnAllInput.h"

#include "app/ARNwinApp.h"
#include "outside/arninput/ConditionList.h"
#include "outside/arninput/Shape.h"
#include "report/CaseMemoLines.h"

namespace {

// Slots of the coordinate tables of "CaseInput.gfm".
enum { kInputSlotShape = 10, kInputSlotNo = 11 };
const int kInputKinds[4] = {arn::kTerrain, arn::kStratumLine, arn::kWaterLevel, arn::kSlideFace};
const char16_t* const kInputKindNames[4] = {u"地形", u"地層線", u"水位", u"すべり面"};

} // namespace

CPrnAllInput::CPrnAllInput() { SetUnit(); }

CPrnAllInput::~CPrnAllInput() = default;

std::vector<CPrnAllInput::CoordinateTable> CPrnAllInput::CoordinateTables()
{
    std::vector<CoordinateTable> tables;
    const arn::CConditionList* cl = GetConditionList();
    if (!cl)
        return tables;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < cl->GetShapeSize(kInputKinds[k]); ++i) {
            const arn::CShape& shape = *cl->GetShape(kInputKinds[k], i);
            CoordinateTable& table = tables.emplace_back();
            table.heading = CString(kInputKindNames[k]) + CString(u"　") + shape.GetName();
            for (int n = 0; n < shape.GetSize(); ++n) {
                const arn::CDPoint& p = *shape.GetAt(n);
                std::array<CString, 3>& row = table.rows.emplace_back();
                row[0].Format(u"%d", n + 1);
                row[1].Format(u"%.3f", p.x);
                row[2].Format(u"%.3f", p.y);
            }
        }
    return tables;
}

void CPrnAllInput::PrintAllInput()
{
    PrintCaseName(false, 0);
    m_strTitle = CString(u"入力座標データ");
    PrintCaseMemo(false);
    for (const CoordinateTable& table : CoordinateTables()) {
        SetValue(kInputSlotShape, table.heading);
        PlaceBlock(CString(u"CaseInput.gfm"), CString(u"0"));
        for (const auto& row : table.rows) {
            for (int column = 0; column < 3; ++column)
                SetValue(kInputSlotNo + column, row[size_t(column)]);
            PlaceBlock(CString(u"CaseInput.gfm"), CString(u"1"));
        }
    }
}

void CPrnAllInput::PrintWakuKaju()
{
    PrintCaseName(false, 0);
    m_strTitle = CString(u"法枠荷重計算書");
    PrintCaseMemo(false);
    casememo::PrintResultLines(*this);
}
