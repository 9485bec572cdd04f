#pragma once
// Small helpers shared by the test executables.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QImage;
class QSize;

namespace testsupport {

// Folder of the fixtures (tests/data).
QString DataDir();
// Bytes of a fixture below tests/data; empty when it is missing.
QByteArray ReadData(const QString& relativePath);
// Runs an outside program (pdfinfo, pdftotext, soffice ...) and gives its
// standard output. A missing program or a failed run is an error text that
// names the script installing the tools.
// Entries "NAME=value" of environment are set for the program alone.
bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output, QString* error,
    int timeoutMs = 120000, const QStringList& environment = {});
// The rows of the first table of a Word document's body that holds the
// text, each as its cells' words run together (tags dropped, trimmed); a
// failed unzip or a missing text fails the test and gives no rows.
QStringList WordTableRows(const QString& docx, const QString& within);
// The fontconfig files of the font sets the tests run under: the IPA fonts
// as the only Japanese fonts (every test program's own), and the Noto CJK
// fonts beside them, as most Linux desktops have them.
enum class FontSet { Ipa, IpaNoto };
QString FontConfig(FontSet set);
// Whether the font set holds the Noto CJK fonts.
bool FontSetHasNoto(FontSet set);
// The base names of the fonts a PDF file embeds ("IPAMincho"), as pdffonts
// lists them without their subset prefixes.
QStringList PdfFonts(const QString& pdf, QString* error);
// The text of a PDF with its layout kept (pdftotext -layout); a failed run
// fails the test and gives an empty text.
QString PdfLayoutText(const QString& pdf);
// Converts a document (.docx, .xlsx) to PDF in outDir with LibreOffice,
// under the test program's profile of the font set and in that font set;
// the PDF takes the document's base name.
bool OfficeToPdf(
    const QString& document, const QString& outDir, QByteArray* output, QString* error, FontSet fonts = FontSet::Ipa);
// Bytes written as hex pairs, for readable expectations ("01 ff 00").
QByteArray Hex(const char* pairs);
// The bytes of a file; empty when it cannot be read.
QByteArray ReadFile(const QString& path);
// The group codes and values of a DXF text, in file order.
std::vector<std::pair<int, QByteArray>> DxfPairs(const QByteArray& text);
// A page (from 1) of a PDF file as an image at the resolution, drawn by
// pdftoppm; a null image with the error when it could not be drawn.
QImage RenderPdfPage(const QString& pdf, int page, int dpi, QString* error);
// The same, with the page drawn to the size in pixels.
QImage RenderPdfPage(const QString& pdf, int page, const QSize& size, QString* error);
// Pages first to last (from 1; a last of 0 is the file's last page) of a
// PDF file drawn as RenderPdfPage draws
// them, by one pdftoppm run into the folder and kept unpacked (PPM: packing
// and unpacking PNG cost more than drawing); the image files in page order,
// or none with the error.
QStringList RenderPdfPages(const QString& pdf, int first, int last, int dpi, const QString& dir, QString* error);
// Dark pixels (grey below 200) inside a rectangle of an A4-wide page
// picture given in millimetres from the paper's top-left corner, inset by
// 2 mm on every side so that a border line does not count.
int DarkPixelsInFrame(const QImage& paper, double xMm, double yMm, double wMm, double hMm);
// Where the first line of the image lies, from the top (horizontal lines,
// rows) or from the left (vertical lines, columns), that runs through at
// least minLength dark pixels in a row: the middle of the pixels it covers,
// in pixels from the image's edge; -1 when there is none.
double FirstLineCentre(const QImage& image, Qt::Orientation orientation, int minLength);

} // namespace testsupport
