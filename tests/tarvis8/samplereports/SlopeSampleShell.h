#pragma once
// The slope program started on a copy of its shipped sample, and a report
// kind of one of its cases laid as the view's print run lays it (on paper,
// through the figure step) or written for Word as its export writes it.
#include "common/ReportPages.h"
#include "common/TestSupport.h"
#include "doc/ARNwinDoc.h"
#include "framework/DC.h"
#include "framework/DCRecorder.h"
#include "framework/ui/print/PrintInfo.h"
#include "outside/arninput/Case.h"
#include "outside/arninput/PathHelpers.h"
#include "report/PrnManager.h"
#include "tarvis8/frame/ShellFixture.h"
#include "view/ARNwinView.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>
#include <vector>

class SlopeSampleShell : public ShellTest
{
protected:
    // The program started on a copy of the sample, its three cases open.
    void OpenSample()
    {
        const QString sample = m_dir.filePath(QStringLiteral("sample-slope.tv8"));
        ASSERT_TRUE(
            QFile::copy(testsupport::DataDir() + QStringLiteral("/../../resources/samples/sample-slope.tv8"), sample));
        ASSERT_NO_FATAL_FAILURE(Start({CString(sample)}));
        ASSERT_EQ(Docs().size(), 3u);
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // The report of the kind for case c of the document, on paper with and
    // without its figures; laid sees the laid pages before they are written,
    // and what the figures of each page drew is kept in pages when given.
    testsupport::PrintedReport PrintKind(CARNwinDoc* doc, CARNwinView* view, arn::CCase* c, int kind,
        const QString& name, const std::function<void(CInsAll3&)>& laid = {},
        std::vector<std::unique_ptr<CDCRecorder>>* pages = nullptr)
    {
        CInsAll3 layout;
        layout.SetPrintPageNum(arn::CCase::GetPrintPageNum());
        layout.SetSoejiFlag(1);
        EXPECT_TRUE(layout.BeginPrinting());
        CPrintInfo info;
        CPrnManager manager;
        manager.SetDocView(doc, view, kind);
        manager.SetInsAll(&layout, &info);
        manager.SetCase(c);
        manager.SetPrnFolder(arn::GetAppPathFolderEx(CString(u"PrnFiles")));
        manager.SetPrintMode(1);
        manager.Print();
        layout.SetEnd();
        EXPECT_TRUE(layout.GetLayoutErrors().empty()) << layout.GetLayoutErrors()[0].ToUtf8();
        if (laid)
            laid(layout);
        testsupport::PrintedReport printed
            = testsupport::WriteReport(layout, Path(name + QStringLiteral(".pdf")), [&](CInsAll3&, CDC& dc, UINT page) {
                  info.m_nCurPage = page;
                  if (pages) {
                      pages->push_back(std::make_unique<CDCRecorder>());
                      dc.SetRecorder(pages->back().get());
                  }
                  manager.DrawPageFigures(view, &dc, 0);
                  dc.SetRecorder(nullptr);
              });
        layout.EndPrinting();
        view->m_pReportLayout = nullptr;
        return printed;
    }
    // The Word report of the kind for case c, converted to PDF.
    QString WordKind(CARNwinDoc* doc, CARNwinView* view, arn::CCase* c, int kind, const QString& name)
    {
        const QString docx = Path(name + QStringLiteral(".docx"));
        {
            CPrnManager manager;
            manager.SetDocView(doc, view, kind);
            manager.SetCase(c);
            manager.SetPrintMode(2);
            EXPECT_EQ(manager.PrintWord(CString(docx)), 1) << m_boxes.LastText().ToUtf8();
        }
        testsupport::KeepReport(docx);
        const QString dir = Path(QStringLiteral("word"));
        QDir().mkpath(dir);
        return testsupport::WordAsPdf(docx, dir);
    }
};
