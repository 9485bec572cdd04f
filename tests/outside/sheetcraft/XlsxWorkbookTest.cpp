// The report workbook: pages copied from the template's sheets, keyword
// cells found and written (also beside a keyword), keywords left unwritten
// emptied, and the report saved whole, read back apart from the program's
// own workbook code.
#include "common/XlsxCells.h"
#include "outside/sheetcraft/XlsxSheetView.h"
#include "outside/sheetcraft/XlsxWorkbook.h"
#include "outside/word/DocxPackage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>

using testsupport::XlsxCells;

namespace {

QString ShippedTemplate()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles/ARN帳票関連.xlsx");
}

// A template as a spreadsheet program writes one: shared strings (one with
// runs and a phonetic reading), a sheet without cells on some rows.
QByteArray SharedStringTemplate()
{
    // The sheet refers to its texts by index into the shared strings: A1 holds string 2 (見出し), B3
    // string 0 (**name) and D3 string 1 (**memo). Row 2 has no element at all.
    CDocxPackage p;
    p.parts["[Content_Types].xml"]
        = R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/><Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/></Types>)";
    p.parts["_rels/.rels"]
        = R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    // The relationship prefix is rel, not the usual r, and the sheet has id rId9 and sheetId 7.
    // The sheet part can therefore be reached only by resolving the namespace and following the
    // relationship, not by assuming a prefix or a number. The print area is bound to sheet index 0
    // of the template, an index that means something else once pages replace the sheets.
    p.parts["xl/workbook.xml"]
        = R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><bookViews><workbookView activeTab="0"/></bookViews><sheets><sheet name="表" sheetId="7" rel:id="rId9"/></sheets><definedNames><definedName name="_xlnm.Print_Area" localSheetId="0">'表'!$A$1:$C$3</definedName></definedNames></workbook>)";
    p.parts["xl/_rels/workbook.xml.rels"]
        = R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain" Target="calcChain.xml"/></Relationships>)";
    // The keyword **memo is split over two runs, so it matches only if the runs are joined. The
    // phonetic reading メモ sits in the same item and must not become part of the text.
    p.parts["xl/sharedStrings.xml"]
        = R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>**name</t></si><si><r><t>**</t></r><r><t>memo</t></r><rPh sb="0" eb="1"><t>メモ</t></rPh></si><si><t>見出し</t></si></sst>)";
    p.parts["xl/calcChain.xml"]
        = R"(<?xml version="1.0" encoding="UTF-8"?><calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>)";
    p.parts["xl/worksheets/sheet1.xml"]
        = R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>2</v></c></row><row r="3"><c r="B3" t="s"><v>0</v></c><c r="D3" t="s"><v>1</v></c></row></sheetData></worksheet>)";
    CString error;
    return p.Write(&error);
}

class XlsxWorkbookTest : public ::testing::Test
{
protected:
    // Saves under a fixed name in the test's own folder, so a second call replaces the first
    // report. Tests may open report.xlsx by that name afterwards to look at the raw package.
    QString Written(const CXlsxWorkbook& book)
    {
        const QString path = dir.filePath(QStringLiteral("report.xlsx"));
        CString error;
        EXPECT_TRUE(book.Save(CString(path), &error)) << error.ToUtf8();
        return path;
    }
    // Checks go through the saved file and a separate reader, so a mistake shared by the
    // workbook's own reading and writing cannot hide itself.
    XlsxCells ReadBack(const CXlsxWorkbook& book)
    {
        XlsxCells cells;
        QString error;
        EXPECT_TRUE(testsupport::ReadXlsxCells(Written(book), cells, &error)) << error.toStdString();
        return cells;
    }
    // Open takes a path, so the bytes must first lie on disk. The file object closes when this
    // returns, which flushes the content before the caller opens it. A later call overwrites the
    // earlier template.
    QString Template(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("template.xlsx"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return path;
    }
    // Removed with its content when the fixture is destroyed. Every test gets a new fixture, so
    // the fixed file names do not collide between tests.
    QTemporaryDir dir;
};

} // namespace

TEST_F(XlsxWorkbookTest, FillsKeywordsAndCellsBesideThemOnTheShippedTemplate)
{
    CXlsxWorkbook book;
    CString error;
    ASSERT_TRUE(book.Open(CString(ShippedTemplate()), &error)) << error.ToUtf8();
    const std::vector<CString> names = book.SheetNames();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], CString(u"盛土工指針検討総括表"));

    XlsxCells before;
    QString why;
    // The untouched template is read first because the keywords are the means of finding the
    // cells, and they are gone from the report. The checks below therefore go by cell reference.
    ASSERT_TRUE(testsupport::ReadXlsxCells(ShippedTemplate(), before, &why)) << why.toStdString();
    const QString sheet = QStringLiteral("重要度判定チェックリスト");
    const QString check0 = before.Find(sheet, QStringLiteral("**check0"));
    const QString check1 = before.Find(sheet, QStringLiteral("**check1"));
    ASSERT_FALSE(check0.isEmpty());

    ASSERT_TRUE(book.BeginPage(CString(sheet)));
    // The two numbers are offsets from the cell holding the text, columns first and then rows.
    // With 0 and 0 the keyword's own cell is selected and its text is replaced.
    ASSERT_TRUE(book.SelectCell(CString(u"**check0"), 0, 0));
    // The blanks at both ends are part of the value and must survive the save. XML readers of this
    // format may drop them unless the text is marked to preserve space.
    EXPECT_TRUE(book.PutText(CString(u" 該当する ")));
    // One column to the left is the item's own text; one to the right a
    // cell the template does not have.
    ASSERT_TRUE(book.SelectCell(CString(u"**check1"), -1, 0));
    EXPECT_TRUE(book.PutText(CString(u"書き換えた項目")));
    // The keyword can be found a second time because the write before went to its neighbour and
    // left the keyword itself in place.
    ASSERT_TRUE(book.SelectCell(CString(u"**check1"), 1, 0));
    EXPECT_TRUE(book.PutNumber(2.5));
    EXPECT_FALSE(book.SelectCell(CString(u"**nothing"), 0, 0));
    // A failed selection also drops the earlier one. Otherwise this text would land in the cell
    // beside **check1, which was selected last.
    EXPECT_FALSE(book.PutText(CString(u"nowhere")));
    // The keyword exists, but a hundred columns to its left lies before column A, so the offset is
    // refused, not clamped.
    EXPECT_FALSE(book.SelectCell(CString(u"**check0"), -100, 0));
    EXPECT_TRUE(book.EndPage());

    const XlsxCells after = ReadBack(book);
    ASSERT_EQ(after.order, std::vector<QString> {sheet});
    EXPECT_EQ(after.At(sheet, check0), QStringLiteral(" 該当する "));
    // The neighbours are worked out by stepping the column letter, which holds for single-letter
    // columns: C5 would give B5 on the left and D5 on the right.
    const QString left = QChar(check1[0].unicode() - 1) + check1.mid(1);
    const QString right = QChar(check1[0].unicode() + 1) + check1.mid(1);
    EXPECT_EQ(after.At(sheet, left), QStringLiteral("書き換えた項目"));
    EXPECT_EQ(after.At(sheet, right), QStringLiteral("2.5"));
    // The text 2.5 alone could also come from a string cell. This makes sure that the value was
    // stored as a number.
    EXPECT_TRUE(after.numeric.at(sheet).at(right));
    // Keywords not written do not show.
    EXPECT_EQ(after.At(sheet, check1), QString());
    // Goes over the whole page, since the template has more keywords than the few this test writes
    // to.
    for (const auto& [ref, text] : after.sheets.at(sheet))
        EXPECT_FALSE(text.startsWith(QStringLiteral("**"))) << ref.toStdString();
    // Text that is no keyword has to come through the copying and emptying unchanged.
    EXPECT_EQ(after.At(sheet, QStringLiteral("A1")), QStringLiteral("重要度判定チェックリスト"));

    // What the printer and the preview draw.
    const CXlsxSheetView view = book.PageView(0);
    EXPECT_EQ(view.cols, 4); // with the number written beside the last column
    EXPECT_GE(view.rows, 16);
    EXPECT_FALSE(view.merges.empty());
}

TEST_F(XlsxWorkbookTest, ReadsSharedStringsAndWritesAValidPackage)
{
    CXlsxWorkbook book;
    CString error;
    ASSERT_TRUE(book.Open(CString(Template(SharedStringTemplate())), &error)) << error.ToUtf8();
    // An unknown sheet name is refused without harm to the open workbook, as the next call shows.
    EXPECT_FALSE(book.BeginPage(CString(u"無い")));
    ASSERT_TRUE(book.BeginPage(CString(u"表")));
    ASSERT_TRUE(book.SelectCell(CString(u"**name"), 0, 0));
    book.PutText(CString(u"現場"));
    // A written keyword is a keyword no more.
    EXPECT_FALSE(book.SelectCell(CString(u"**name"), 0, 0));
    // A row the sheet has no element for yet.
    ASSERT_TRUE(book.SelectCell(CString(u"見出し"), 1, 1));
    book.PutText(CString(u"上"));
    // Beginning the next page ends this one.
    ASSERT_TRUE(book.BeginPage(CString(u"表")));
    // The second page starts from the template's sheet again and not from the finished first page,
    // where **memo has been emptied by now.
    ASSERT_TRUE(book.SelectCell(CString(u"**memo"), 0, 0));
    book.PutText(CString(u"二枚目"));
    book.EndPage();

    const XlsxCells cells = ReadBack(book);
    // Sheet names must be unique within a workbook, so the second page made from the same sheet
    // gets a number behind its name.
    ASSERT_EQ(cells.order, (std::vector<QString> {QStringLiteral("表"), QStringLiteral("表 (2)")}));
    EXPECT_EQ(cells.At(QStringLiteral("表"), QStringLiteral("B3")), QStringLiteral("現場"));
    EXPECT_EQ(cells.At(QStringLiteral("表"), QStringLiteral("B2")), QStringLiteral("上"));
    // D3 held **memo, which the first page never wrote, so it is emptied there. On the second page
    // the roles are swapped: D3 is written and B3, with **name, is emptied.
    EXPECT_EQ(cells.At(QStringLiteral("表"), QStringLiteral("D3")), QString());
    EXPECT_EQ(cells.At(QStringLiteral("表"), QStringLiteral("A1")), QStringLiteral("見出し"));
    EXPECT_EQ(cells.At(QStringLiteral("表 (2)"), QStringLiteral("D3")), QStringLiteral("二枚目"));
    EXPECT_EQ(cells.At(QStringLiteral("表 (2)"), QStringLiteral("B3")), QString());

    // Rows stay in order, the calculation chain and the sheet-bound names
    // of the template are gone, every sheet has its content type.
    CDocxPackage package;
    // This is the file that ReadBack saved above, now opened as a plain package to look at the
    // parts themselves.
    ASSERT_TRUE(package.ReadFile(CString(dir.filePath(QStringLiteral("report.xlsx"))), &error));
    EXPECT_EQ(package.parts.count("xl/calcChain.xml"), 0u);
    const QByteArray sheet1 = package.parts["xl/worksheets/sheet1.xml"];
    // The parts keep their declaration.
    EXPECT_TRUE(sheet1.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << sheet1.left(60).toStdString();
    EXPECT_LT(sheet1.indexOf("<row r=\"1\""), sheet1.indexOf("<row r=\"2\""));
    EXPECT_LT(sheet1.indexOf("<row r=\"2\""), sheet1.indexOf("<row r=\"3\""));
    // The template's print area is bound to a sheet index, and the sheets of the report are a new
    // list.
    EXPECT_FALSE(package.parts["xl/workbook.xml"].contains("definedName"));
    // The relationship and the content type have to go together with the part. Left behind, they
    // would point at a part that is not in the package.
    EXPECT_FALSE(package.parts["xl/_rels/workbook.xml.rels"].contains("calcChain"));
    const QByteArray types = package.parts["[Content_Types].xml"];
    EXPECT_TRUE(types.contains("/xl/worksheets/sheet1.xml"));
    // The template has one sheet part. The second page needs a part of its own, declared here, or
    // a spreadsheet program would not accept the package.
    EXPECT_TRUE(types.contains("/xl/worksheets/sheet2.xml"));
    EXPECT_FALSE(types.contains("calcChain"));
}

TEST_F(XlsxWorkbookTest, FailuresLeaveNothingHalfDone)
{
    CXlsxWorkbook book;
    CString error;
    EXPECT_FALSE(book.Open(CString(Template(QByteArray("not a zip"))), &error));
    EXPECT_FALSE(error.IsEmpty());
    // After a failed Open the object counts as closed, and beginning a page is refused in place of
    // working on half-read content.
    EXPECT_FALSE(book.IsOpen());
    EXPECT_FALSE(book.BeginPage(CString(u"表")));

    // The same object can be opened again after the failure, so a caller need not make a new one.
    ASSERT_TRUE(book.Open(CString(ShippedTemplate()), &error));
    // A report without pages is not a workbook.
    EXPECT_TRUE(book.Write(&error).isEmpty());

    const QString existing = dir.filePath(QStringLiteral("keep.xlsx"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    // There is still no page, so this save fails. The file already at that path must keep its
    // content, which means that nothing may be truncated before the report is known to be
    // complete.
    EXPECT_FALSE(book.Save(CString(existing), &error));
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));

    ASSERT_TRUE(book.BeginPage(CString(u"照査条件表")));
    // Missing folders are not created, so this save fails. The page begun above stays in the
    // workbook, and the next save to a good path succeeds with it.
    EXPECT_FALSE(book.Save(CString(dir.filePath(QStringLiteral("no/such/folder/x.xlsx"))), &error));
    EXPECT_TRUE(book.Save(CString(existing), &error)) << error.ToUtf8();
    XlsxCells cells;
    QString why;
    EXPECT_TRUE(testsupport::ReadXlsxCells(existing, cells, &why)) << why.toStdString();
    // The failed attempts in between must not have added or lost a page.
    EXPECT_EQ(cells.order.size(), 1u);
}

TEST_F(XlsxWorkbookTest, DamagedSheetsStayWithinTheSheetsBounds)
{
    CDocxPackage p;
    CString error;
    ASSERT_TRUE(p.Read(SharedStringTemplate(), &error));
    // A row numbered beyond the sheet is taken as following the row before;
    // column ranges overlap, the later one winning.
    p.parts["xl/worksheets/sheet1.xml"]
        = R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cols><col min="1" max="99999" width="4"/><col min="2" max="2" width="20"/><col min="-5" max="0" width="1"/></cols><sheetData><row r="1"><c r="A1" t="s"><v>2</v></c></row><row r="2000000000"><c t="inlineStr"><is><t>far</t></is></c></row><row><c/></row><row><c/></row></sheetData></worksheet>)";
    // Three column ranges are given: 1 to 99999 with width 4, column 2 alone with width 20, and -5
    // to 0, which lies wholly outside the sheet.
    const QByteArray bytes = p.Write(&error);
    CXlsxWorkbook book;
    ASSERT_TRUE(book.Open(CString(Template(bytes)), &error)) << error.ToUtf8();
    ASSERT_TRUE(book.BeginPage(CString(u"表")));
    // The cell has no reference of its own and its row number is out of bounds, so it is placed by
    // order as A2. One column to the right is then B2.
    ASSERT_TRUE(book.SelectCell(CString(u"far"), 1, 0));
    EXPECT_TRUE(book.PutText(CString(u"値")));
    const CXlsxSheetView view = book.PageView(0);
    // Taking the huge row number literally would ask for two billion rows. The two rows after it
    // hold one empty cell each and do not extend the view, so rows 1 and 2 remain.
    EXPECT_EQ(view.rows, 2);
    ASSERT_EQ(view.colWidths.size(), 2u);
    // Column A keeps width 4 from the wide range and column B has 20 from the later one. The view
    // has two widths although the range runs to 99999, as no used cell lies beyond B.
    EXPECT_LT(view.colWidths[0], view.colWidths[1]);
    // No EndPage was called, so this also shows that a page still in progress is included in the
    // save.
    EXPECT_EQ(ReadBack(book).At(QStringLiteral("表"), QStringLiteral("B2")), QStringLiteral("値"));

    // A package that unpacks to more than its reader allows is refused.
    CDocxPackage small;
    // Emptied first, so that the message checked below can come only from the refused read.
    error.Empty();
    // The last argument limits the unpacked size. The sheet part alone is longer than 100 bytes,
    // so the limit is passed even though the same bytes form a readable package.
    EXPECT_FALSE(small.Read(bytes, &error, 100));
    EXPECT_FALSE(error.IsEmpty());
}

namespace {

// The written report's part as XML.
bool XlsxWorkbookPart(const QByteArray& xlsx, const char* part, pugi::xml_document& doc)
{
    // A package that cannot be read, a part that is missing and a part that is not well-formed all
    // give false. Callers assert on the result before they use the document.
    CDocxPackage package;
    CString error;
    if (!package.Read(xlsx, &error) || !package.parts.count(part))
        return false;
    // The part is known to exist here, so at cannot throw. The document takes its own copy of the
    // bytes in load_buffer and stays usable after the package is destroyed.
    const QByteArray& bytes = package.parts.at(part);
    return bool(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
}

// Gets the child of that name at a zero-based position, the way cells and formats refer to entries
// in the style tables. With index 1 the first match lowers it to 0 and the second is returned.
// Past the end the result is an empty node, whose attributes read as empty, so the comparisons
// fail without a crash.
pugi::xml_node XlsxWorkbookNth(pugi::xml_node list, const char* name, int index)
{
    for (pugi::xml_node n : list.children(name))
        if (index-- == 0)
            return n;
    return {};
}

// The names come in document order, which lets the test check the sequence of elements as well as
// their presence.
std::vector<std::string> XlsxWorkbookChildNames(pugi::xml_node node)
{
    std::vector<std::string> names;
    for (pugi::xml_node c : node.children())
        names.push_back(c.name());
    return names;
}

} // namespace

TEST_F(XlsxWorkbookTest, CellFormatsSizesBreaksAndPrintingGoIntoTheSheet)
{
    // The conditions sheet with its first two columns in one range.
    CDocxPackage package;
    CString error;
    ASSERT_TRUE(package.ReadFile(CString(ShippedTemplate()), &error)) << error.ToUtf8();
    // A reference into the package's parts, so the replacement below changes what is written as
    // the template.
    QByteArray& sheetXml = package.parts.at("xl/worksheets/sheet2.xml");
    const QByteArray cols
        = "<col min=\"1\" max=\"1\" width=\"26\" customWidth=\"1\"/><col min=\"2\" max=\"2\" width=\"26\" "
          "customWidth=\"1\"/><col min=\"3\" max=\"3\" width=\"40\" customWidth=\"1\"/>";
    // A replacement that finds nothing changes nothing and gives no sign of it. This stops the
    // test if the template's column text is no longer the expected one.
    ASSERT_TRUE(sheetXml.contains(cols));
    // Columns 1 to 3 now share one range of width 26, and the third loses its own width of 40.
    // Setting the width of column 2 must therefore leave its two neighbours at 26.
    sheetXml.replace(cols, "<col min=\"1\" max=\"3\" width=\"26\" customWidth=\"1\"/>");
    CXlsxWorkbook book;
    ASSERT_TRUE(book.Open(CString(Template(package.Write(&error))), &error)) << error.ToUtf8();

    EXPECT_FALSE(book.SetColumnWidth(12)) << "no cell selected";
    ASSERT_TRUE(book.BeginPage(CString(u"照査条件表")));
    ASSERT_TRUE(book.SelectCell(CString(u"**p2_syousahouhou"), -1, 0)); // B4
    // The width belongs to the whole column of the selected cell, here B, and not to that cell
    // alone.
    ASSERT_TRUE(book.SetColumnWidth(12));
    ASSERT_TRUE(book.SelectCell(CString(u"**p2_syousahouhou"), 0, 0)); // C4, format 4
    EXPECT_EQ(book.GetCellStyle(), 4);
    // Given in points, and applied to row 4 as a whole.
    ASSERT_TRUE(book.SetRowHeight(33));
    // One change at a time, each on top of the one before.
    CXlsxStyleChange font;
    font.fontName = CString(u"IPA明朝");
    font.points = 14;
    font.fontColor = 0xFF0000;
    font.fontStyle = 3;
    font.underline = true;
    ASSERT_TRUE(book.ChangeCellStyle(font));
    CXlsxStyleChange fill;
    fill.foreColor = 0x00FF00;
    ASSERT_TRUE(book.ChangeCellStyle(fill));
    CXlsxStyleChange place;
    // By the results checked below, 3 aligns to the right and 0 to the top.
    place.horizontal = 3;
    place.vertical = 0;
    ASSERT_TRUE(book.ChangeCellStyle(place));
    const int style = book.GetCellStyle();
    // The template's formats are numbered 0 to 5. The three changes add 6, 7 and 8, and the cell
    // ends on the last, which carries all of them.
    EXPECT_EQ(style, 8); // three formats after the template's six
    ASSERT_TRUE(book.SelectCell(CString(u"**p3_syousahouhou"), 0, 0));
    // Rows count from 0 here, so row 9 of the sheet is 8. In the file a break's id is the number
    // of the row above it, which is the same 8.
    const int breakRow = 8; // C9: the page breaks above row 9
    // Set, cleared and set again: clearing must not leave a trace, and the last call must not
    // leave a second break behind.
    EXPECT_TRUE(book.SetRowBreak(true));
    EXPECT_TRUE(book.SetRowBreak(false));
    EXPECT_TRUE(book.SetRowBreak(true));
    EXPECT_TRUE(book.SetCellStyle(5));
    // There are nine formats by now, 0 to 8. An index beyond them is refused and the cell keeps
    // format 5, where writing it would leave a reference to nothing.
    EXPECT_FALSE(book.SetCellStyle(99));
    EXPECT_EQ(book.GetCellStyle(), 5);
    // The value 3 centres the page both across and down, as the view and the written sheet
    // confirm.
    ASSERT_TRUE(book.SetPageCentring(3));
    ASSERT_TRUE(book.SetPageOrder(1));

    // What the preview and the printer draw.
    const CXlsxSheetView view = book.PageView(0);
    // The view counts rows and columns from 0, so row 3 and column 2 are cell C4.
    const auto cell = std::find_if(
        view.cells.begin(), view.cells.end(), [](const CXlsxCellView& c) { return c.row == 3 && c.col == 2; });
    // This must stop the test, because the lines below read through the iterator.
    ASSERT_NE(cell, view.cells.end());
    EXPECT_EQ(cell->look.fontName, CString(u"IPA明朝"));
    EXPECT_EQ(cell->look.points, 14);
    EXPECT_TRUE(cell->look.bold && cell->look.italic && cell->look.underline);
    EXPECT_EQ(cell->look.color, 0xFF0000u);
    EXPECT_EQ(cell->look.fill, 0x00FF00u);
    EXPECT_EQ(cell->look.align, 3);
    EXPECT_EQ(cell->look.valign, 0);
    EXPECT_TRUE(cell->look.wrap) << "the template's wrapping stays";
    // 12 characters of 7 pixels and 5 of padding at 96 dpi, in points.
    EXPECT_DOUBLE_EQ(view.colWidths[1], (12 * 7 + 5) * 0.75);
    // The columns beside it keep the range's width: 26 characters give 187 pixels, or 140.25
    // points, against 89 pixels, or 66.75 points, for the column set to 12.
    EXPECT_DOUBLE_EQ(view.colWidths[0], (26 * 7 + 5) * 0.75);
    EXPECT_DOUBLE_EQ(view.colWidths[2], (26 * 7 + 5) * 0.75);
    EXPECT_DOUBLE_EQ(view.rowHeights[3], 33);
    EXPECT_EQ(view.rowBreaks, std::vector<int> {breakRow});
    EXPECT_TRUE(view.centerH && view.centerV);
    EXPECT_TRUE(book.EndPage());

    const QByteArray written = book.Write(&error);
    pugi::xml_document sheet, styles;
    // Parts are numbered by the order of the pages. This page comes from the template's
    // sheet2.xml, yet as the first page it is written as sheet1.xml.
    ASSERT_TRUE(XlsxWorkbookPart(written, "xl/worksheets/sheet1.xml", sheet));
    ASSERT_TRUE(XlsxWorkbookPart(written, "xl/styles.xml", styles));
    const pugi::xml_node ws = sheet.child("worksheet");
    // The range is split around the column set; the parts stay in the
    // format's order.
    std::vector<std::string> ranges;
    for (pugi::xml_node c : ws.child("cols").children("col"))
        ranges.push_back(std::string(c.attribute("min").value()) + "-" + c.attribute("max").value() + ":"
            + c.attribute("width").value());
    EXPECT_EQ(ranges, (std::vector<std::string> {"1-1:26", "2-2:12", "3-3:26"}));
    const std::vector<std::string> order = XlsxWorkbookChildNames(ws);
    // Gives an element's position among the worksheet's children. A name that is not there gives
    // the number of children, which is why rowBreaks is also compared with the size below.
    const auto at = [&order](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    // The format fixes the sequence of these elements, and a spreadsheet program may report the
    // file as damaged when one is out of place. Elements newly added must be inserted at their
    // proper position, not appended.
    EXPECT_LT(at("mergeCells"), at("printOptions"));
    EXPECT_LT(at("printOptions"), at("pageMargins"));
    EXPECT_LT(at("pageSetup"), at("rowBreaks"));
    EXPECT_LT(at("rowBreaks"), long(order.size()));
    EXPECT_STREQ(ws.child("printOptions").attribute("horizontalCentered").value(), "1");
    EXPECT_STREQ(ws.child("printOptions").attribute("verticalCentered").value(), "1");
    EXPECT_STREQ(ws.child("pageSetup").attribute("pageOrder").value(), "overThenDown");
    EXPECT_STREQ(ws.child("pageSetup").attribute("paperSize").value(), "9") << "the template's setup stays";
    // After the three calls above one break is left, not two.
    ASSERT_EQ(XlsxWorkbookChildNames(ws.child("rowBreaks")), std::vector<std::string> {"brk"});
    EXPECT_EQ(ws.child("rowBreaks").child("brk").attribute("id").as_int(), breakRow);
    const pugi::xml_node row4 = ws.child("sheetData").find_child_by_attribute("row", "r", "4");
    EXPECT_STREQ(row4.attribute("ht").value(), "33");
    // Without this mark a spreadsheet program may take the height as automatic and work it out
    // anew.
    EXPECT_STREQ(row4.attribute("customHeight").value(), "1");
    const pugi::xml_node c4 = row4.find_child_by_attribute("c", "r", "C4");
    // The cell's s attribute is a position in cellXfs, so it must equal the index that
    // GetCellStyle gave.
    EXPECT_EQ(c4.attribute("s").as_int(), style);

    const pugi::xml_node root = styles.child("styleSheet");
    // The six of the template and one for every change. The two steps in between stay in the table
    // though no change ended on them.
    EXPECT_EQ(root.child("cellXfs").attribute("count").as_int(), 9);
    const pugi::xml_node xf = XlsxWorkbookNth(root.child("cellXfs"), "xf", style);
    // Number format and border were not touched by any change and so come from format 4, on which
    // the new ones are built.
    EXPECT_STREQ(xf.attribute("numFmtId").value(), "49");
    EXPECT_STREQ(xf.attribute("borderId").value(), "1");
    const pugi::xml_node f = XlsxWorkbookNth(root.child("fonts"), "font", xf.attribute("fontId").as_int());
    // The children also have a fixed sequence. The family and charset are there although the
    // change names neither, so replacing the font's name must not drop them.
    EXPECT_EQ(XlsxWorkbookChildNames(f),
        (std::vector<std::string> {"b", "i", "u", "sz", "color", "name", "family", "charset"}));
    EXPECT_STREQ(f.child("sz").attribute("val").value(), "14");
    // The file stores colours with an alpha byte in front, so the red 0xFF0000 becomes FFFF0000,
    // fully opaque.
    EXPECT_STREQ(f.child("color").attribute("rgb").value(), "FFFF0000");
    EXPECT_STREQ(f.child("name").attribute("val").value(), "IPA明朝");
    const pugi::xml_node p
        = XlsxWorkbookNth(root.child("fills"), "fill", xf.attribute("fillId").as_int()).child("patternFill");
    // In a solid fill the cell is painted with the pattern's foreground colour, which is why the
    // fill colour is looked for in fgColor.
    EXPECT_STREQ(p.attribute("patternType").value(), "solid");
    EXPECT_STREQ(p.child("fgColor").attribute("rgb").value(), "FF00FF00");
    EXPECT_STREQ(xf.child("alignment").attribute("horizontal").value(), "right");
    EXPECT_STREQ(xf.child("alignment").attribute("vertical").value(), "top");
    // When the variable names a folder, the report is also left there to be opened by hand. A file
    // that cannot be opened is passed over, so this does not affect the result of the test.
    if (const QByteArray grab = qgetenv("VELKO_GRAB_DIR"); !grab.isEmpty()) {
        QFile out(QString::fromLocal8Bit(grab) + QStringLiteral("/formatted.xlsx"));
        if (out.open(QIODevice::WriteOnly))
            out.write(written);
    }
}
