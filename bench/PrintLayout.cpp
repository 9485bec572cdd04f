// The report servers: laying 10,000 table rows, writing a 100-page PDF and
// filling 5,000 Word blocks with their save. Forms and the template are
// written to a temporary folder first.
#include "framework/Array.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/PdfRun.h"
#include "outside/word/DocxPackage.h"
#include "outside/word/WordServer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Measures the layout, PDF and Word output on tiny made-up inputs, without a project or a
// calculation. The form and the Word template are held as strings and written by Folder, which the
// benchmarks share through Files(). LayRows sends rows through the form; one benchmark times that
// step itself, while the PDF benchmark does it once beforehand and times only the writing. The
// Word benchmark fills one template block repeatedly and saves the result.
const char* const kForm = R"(<?xml version="1.0" encoding="UTF-8"?>
<form paper="A4" orientation="portrait" margins="20 15 15 15">
  <block name="0" height="12">
    <text x="0" y="0" w="175" h="10" pt="14" bold="1" align="center">液状化判定結果一覧</text>
  </block>
  <block name="1" height="6">
    <cells x="0" y="0" h="6" widths="25 30 30 30 60" pt="9" align="right">
      <cell slot="1"/><cell slot="2"/><cell slot="3"/><cell slot="4"/><cell slot="5" align="left"/>
    </cells>
  </block>
</form>
)";

// The block runs from the #block paragraph to the /block paragraph; plain names in braces are
// fields and names after @ are table cells. They are spelled in Japanese and full-width characters
// and must match the strings given to SetField, SetCell and InsertBlock exactly.
const char* const kDocument = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:r><w:t>{{#block Ｒｏｗ}}</w:t></w:r></w:p>
<w:p><w:r><w:t>深度 {{深度}} m: FL {{ＦＬ}}, {{判定}}</w:t></w:r></w:p>
<w:tbl><w:tr><w:tc><w:p><w:r><w:t>{{@Ａ}}</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>{{@Ｂ}}</w:t></w:r></w:p></w:tc></w:tr></w:tbl>
<w:p><w:r><w:t>{{/block}}</w:t></w:r></w:p>
<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>
)";

struct Folder
{
    QTemporaryDir dir;
    Folder()
    {
        QFile form(dir.filePath(QStringLiteral("Bench.gfm")));
        form.open(QIODevice::WriteOnly);
        form.write(kForm);
        form.close();
        // A .docx is a zip of named parts. Besides the document it needs the content types and the
        // root relationship, through which a reader finds word/document.xml.
        CDocxPackage package;
        package.parts["[Content_Types].xml"] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)";
        package.parts["_rels/.rels"] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)";
        package.parts["word/document.xml"] = kDocument;
        QFile docx(dir.filePath(QStringLiteral("Bench.docx")));
        docx.open(QIODevice::WriteOnly);
        docx.write(package.Write(nullptr));
    }
    CString Path(const char* name) const { return CString(dir.filePath(QString::fromUtf8(name))); }
};

// The folder is created on the first call and then shared. Being static, it lasts until the
// program exits, when QTemporaryDir deletes the directory with its output.
Folder& Files()
{
    static Folder folder;
    return folder;
}

// Lays the title block once and then one block "1" per row. The array is handed over by address in
// SetStart and refilled before each SetPage, so it must outlive the laying and hold at least six
// elements.
void LayRows(CInsAll3& layout, CStringArray& values, int rows)
{
    // QDir's path has no slash at its end, so one is added for the form name to follow.
    layout.SetStart(&values, CString(Files().dir.path() + QStringLiteral("/")));
    layout.SetSpace(1200, 900);
    layout.SetPage(CString("Bench.gfm"), 1, CString("0"));
    for (int i = 0; i < rows; ++i) {
        // Indices 1 to 5 match the slot numbers in the form's cells, which leaves element 0
        // unused. Row numbers start at 0.
        values[1] = CString::FromUtf8(std::to_string(i));
        values[2] = CString("12.50");
        values[3] = CString("0.853");
        values[4] = CString("1.000");
        // Every third row, from row 0 on, has an empty last cell; rows 1 and 2 carry the text, row
        // 3 is empty again.
        values[5] = (i % 3) ? CString("液状化する") : CString();
        layout.SetPage(CString("Bench.gfm"), 1, CString("1"));
    }
    layout.SetEnd();
}

void BM_Lay10000Rows(benchmark::State& state)
{
    CStringArray values;
    values.SetSize(300);
    for (auto _ : state) {
        CInsAll3 layout;
        LayRows(layout, values, 10000);
        benchmark::DoNotOptimize(layout.GetPageCount());
    }
}
BENCHMARK(BM_Lay10000Rows)->Unit(benchmark::kMillisecond);

void BM_Write100PdfPages(benchmark::State& state)
{
    CStringArray values;
    values.SetSize(300);
    CInsAll3 layout;
    // Laid once outside the loop, since writing can reuse the finished layout; every pass writes
    // to the same file name.
    LayRows(layout, values, 100 * 40); // 40 rows a page
    const CString pdf = Files().Path("bench.pdf");
    for (auto _ : state) {
        if (!CPdfRun::Write(layout, pdf))
            state.SkipWithError("the PDF run failed");
    }
    // Read from the layout, so the counter shows the real number of pages even if the form's row
    // height changes.
    state.counters["pages"] = layout.GetPageCount();
}
BENCHMARK(BM_Write100PdfPages)->Unit(benchmark::kMillisecond);

void BM_Fill5000WordBlocks(benchmark::State& state)
{
    const CString templ = Files().Path("Bench.docx");
    const CString out = Files().Path("bench.docx");
    for (auto _ : state) {
        CWordServer word;
        word.Open(templ, TRUE);
        for (int i = 0; i < 5000; ++i) {
            word.SetField(CString("深度"), CString::FromUtf8(std::to_string(i)));
            word.SetField(CString("ＦＬ"), CString("0.853"));
            // The &, < and > have to be escaped in the document's XML, so the value covers that
            // work too.
            word.SetField(CString("判定"), CString("液状化する & <注>"));
            word.SetCell(CString("all"), -1, CString());
            word.SetCell(CString("Ａ"), 0, CString("a"));
            word.SetCell(CString("Ｂ"), 0, CString("b"));
            // Inserted after its values are set, once per round, so the block is filled with this
            // round's number.
            word.InsertBlock(CString("Ｒｏｗ"));
        }
        word.InsertBlock(CString("Ｅｎｄ"));
        if (word.SaveAs(out) == 0)
            state.SkipWithError("the Word save failed");
    }
}
BENCHMARK(BM_Fill5000WordBlocks)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed after the variable is set, because Qt chooses its platform here; a platform
    // named by the user is kept.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
