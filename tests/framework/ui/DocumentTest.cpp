// Documents: save and read back, a truncated file that changes nothing, and
// the single-document template that opens files into its one document.
#include "framework/Archive.h"
#include "framework/MessageBox.h"
#include "framework/ui/doc/DocTemplate.h"
#include "framework/ui/doc/Document.h"
#include "framework/ui/doc/FrameWnd.h"
#include "framework/ui/doc/View.h"
#include "framework/ui/doc/WinApp.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Saves small documents to a temporary directory and opens them again, directly and through an
// application with a single-document template. LayerDoc supplies three fields whose values tell
// which file, or which unsaved edit, a document holds. A failed open must leave contents, path and
// modified flag as they were and show one message.
class LayerDoc : public CDocument
{
public:
    int count = 0;
    double depth = 0;
    CString name;
    void DeleteContents() override
    {
        count = 0;
        depth = 0;
        name = CString();
    }
    void Serialize(CArchive& ar) override
    {
        // Both branches must name the fields in the same order, since values are read back in the
        // order they were written.
        if (ar.IsStoring())
            ar << count << depth << name;
        else
            ar >> count >> depth >> name;
    }
};

class EmptyView : public CView
{
public:
    int updates = 0;
    void OnDraw(CDC*) override { }
    // Counts notifications so that the template test can tell that opening a file updates the view
    // once.
    void OnUpdate(CView*, LPARAM, void*) override { ++updates; }
};

QString Write(const QTemporaryDir& dir, const char* name, int count, double depth, const char16_t* text)
{
    LayerDoc doc;
    doc.count = count;
    doc.depth = depth;
    doc.name = CString(text);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(doc.OnSaveDocument(CString(path)));
    return path;
}

} // namespace

TEST(Document, SavedContentsReadBack)
{
    QTemporaryDir dir;
    const QString path = Write(dir, "a.dat", 7, 2.5, u"砂質土");
    LayerDoc doc;
    // Set beforehand so that the later check shows the open clearing the flag.
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnOpenDocument(CString(path)));
    EXPECT_EQ(doc.count, 7);
    EXPECT_DOUBLE_EQ(doc.depth, 2.5);
    EXPECT_TRUE(doc.name == CString(u"砂質土"));
    EXPECT_FALSE(doc.IsModified());
}

TEST(Document, ATruncatedFileChangesNothing)
{
    QTemporaryDir dir;
    const QString good = Write(dir, "good.dat", 3, 1.25, u"粘土");
    const QString bad = Write(dir, "bad.dat", 9, 9.5, u"礫質土");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The name is written last, so the cut is met only after count and depth can be read; a
        // half-read document would show 9 and 9.5.
        f.resize(f.size() - 3);
    }
    LayerDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(CString(good)));
    doc.SetPathName(CString(good));
    // Differs from the 3 in the file, so finding 4 later proves that the edit survived and the
    // good file was not simply read again.
    doc.count = 4; // an edit not saved yet
    doc.SetModifiedFlag();
    CMessageBoxRecorder rec;
    EXPECT_FALSE(doc.OnOpenDocument(CString(bad)));
    EXPECT_EQ(rec.Count(), 1);
    EXPECT_EQ(doc.count, 4);
    EXPECT_DOUBLE_EQ(doc.depth, 1.25);
    EXPECT_TRUE(doc.name == CString(u"粘土"));
    EXPECT_TRUE(doc.GetPathName() == CString(good));
    EXPECT_TRUE(doc.IsModified());
}

TEST(Document, TheTemplateOpensIntoItsOneDocumentAndKeepsItOnFailure)
{
    QTemporaryDir dir;
    const QString good = Write(dir, "good.dat", 5, 3.0, u"砂");
    const QString missing = dir.filePath("none.dat");
    // Where native settings are files, this keeps the recent-file list in the temporary directory
    // and out of the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    CWinApp app;
    app.SetRegistryKey(CString(u"VELKO"));
    app.LoadStdProfileSettings(4);
    auto* t = new CSingleDocTemplate(
        128, [] { return std::make_unique<LayerDoc>(); }, [] { return std::make_unique<CFrameWnd>(); },
        [] { return std::make_unique<EmptyView>(); });
    // The application now owns the template; t stays only as a way to reach its frame and view.
    app.AddDocTemplate(std::unique_ptr<CDocTemplate>(t));
    CMessageBoxRecorder rec;
    auto* doc = static_cast<LayerDoc*>(app.OpenDocumentFile(CString(good)));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->count, 5);
    EXPECT_EQ(AfxGetMainWnd(), t->GetFrame());
    EXPECT_EQ(t->GetFrame()->GetActiveDocument(), doc);
    EXPECT_EQ(static_cast<EmptyView*>(t->GetView())->updates, 1);
    EXPECT_EQ(app.OpenDocumentFile(CString(missing)), nullptr);
    EXPECT_EQ(doc->count, 5);
    EXPECT_TRUE(doc->GetPathName() == CString(good));
    EXPECT_EQ(rec.Count(), 1);
    ASSERT_FALSE(app.RecentFiles().empty());
    EXPECT_TRUE(app.RecentFiles().front() == CString(good));
    // These tests have no fixture to do this, so queued work is delivered here while app still
    // exists.
    DispatchPostedMessages();
}
