#pragma once
// A case "ケースA" of the shell's section open in a case view, for the
// reports of the calculation kinds, and its print run to PDF read back as
// text.
#include "outside/arninput/UnitFilter.h"
#include "tarvis8/frame/ReportPdfSupport.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

class KindReportFixture : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        AddShapes();
        m_case = NewCase(CString(u"ケースA"), 0, 1, 1);
        ASSERT_NE(m_case, nullptr);
        m_doc = Docs().back();
        m_doc->AddView(&m_view);
    }
    void TearDown() override
    {
        if (m_doc)
            m_doc->RemoveView(&m_view);
        ShellTest::TearDown();
    }
    // The view's print run of the case into a PDF of that name, as text.
    QString PrintToPdfText(const QString& name) { return reportpdf::PrintToText(m_view, m_case, m_dir.filePath(name)); }
    // A value as the reports print it with the decimals of its unit code.
    static QString Fixed(double v, int code) { return QString::number(v, 'f', arn::CUnitFilter::ValidDigit(code)); }

    CARNwinView m_view;
    arn::CCase* m_case = nullptr;
    CARNwinDoc* m_doc = nullptr;
};
