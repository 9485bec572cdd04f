#include "report/kinds/PrnSauseOp.h"

#include "doc/ARNwinDoc.h"
#include "report/CaseMemoLines.h"

CPrnSauseOp::CPrnSauseOp() { SetUnit(); }

CPrnSauseOp::~CPrnSauseOp() = default;

void CPrnSauseOp::PrintSection(const char16_t* title)
{
    m_strTitle = CString(title);
    PrintCaseMemo(false);
    casememo::PrintResultLines(*this);
}

void CPrnSauseOp::PrintResult()
{
    if (m_pDoc)
        m_pDoc->GetPrnValues().SetSize(200);
    PrintSection(u"浸透流解析結果");
}

void CPrnSauseOp::PrintJouken() { PrintSection(u"浸透流解析条件"); }

void CPrnSauseOp::PrintItiran() { PrintSection(u"浸透流解析結果一覧"); }

void CPrnSauseOp::PrintHuhowa() { PrintSection(u"不飽和特性グラフ"); }
