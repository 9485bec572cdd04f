#pragma once
// A laid report read back as an engineer reads its pages: the words of a
// PDF where pdftotext places them, words of a page lying over each other,
// figure ink drawn outside the frames the page gives it, and frame lines a
// figure painted over.
#include "common/TestSupport.h"
#include "framework/String.h"
#include "outside/printlayout/Form.h"
#include "outside/printlayout/InsAll3.h"
#include "outside/printlayout/LayoutPage.h"
#include "outside/printlayout/PdfRun.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace testsupport {

// With VELKO_GRAB_DIR set the file is kept there to look at.
inline void KeepReport(const QString& file)
{
    if (const QByteArray dir = qgetenv("VELKO_GRAB_DIR"); !dir.isEmpty()) {
        const QString to = QString::fromLocal8Bit(dir) + QLatin1Char('/') + QFileInfo(file).fileName();
        QFile::remove(to);
        QFile::copy(file, to);
    }
}

// A word of a PDF page as pdftotext -bbox places it, in points.
struct PdfWord
{
    int page = 0;
    QRectF box;
    QString text;
};

inline std::vector<PdfWord> PdfWords(const QString& pdf)
{
    QByteArray out;
    QString why;
    EXPECT_TRUE(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &out, &why))
        << why.toStdString();
    std::vector<PdfWord> words;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (const QString& line : QString::fromUtf8(out).split(u'\n')) {
        if (line.contains(QStringLiteral("<page ")))
            ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (!m.hasMatch())
            continue;
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        const double x1 = m.captured(3).toDouble(), y1 = m.captured(4).toDouble();
        words.push_back({page, QRectF(QPointF(x0, y0), QPointF(x1, y1)), m.captured(5)});
    }
    return words;
}

// Pairs of words of one page whose boxes cover each other by more than a
// sliver (a fifth of the smaller box's height and a point of width).
inline QStringList OverlappingWords(const QString& pdf)
{
    const std::vector<PdfWord> words = PdfWords(pdf);
    QStringList found;
    for (size_t i = 0; i < words.size(); ++i) {
        for (size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
            const QRectF a = words[i].box, b = words[j].box;
            const QRectF both = a.intersected(b);
            if (both.isEmpty())
                continue;
            const double h = std::min(a.height(), b.height());
            if (both.height() > h * 0.2 && both.width() > 1.0)
                found << QStringLiteral("page %1: \"%2\" and \"%3\"")
                             .arg(words[i].page)
                             .arg(words[i].text, words[j].text);
        }
    }
    return found;
}

// The pages (from 1) of a PDF that show a picture (a Word report's
// figures), as pdfimages lists them.
inline std::set<int> PicturePages(const QString& pdf)
{
    std::set<int> pages;
    QByteArray out;
    QString why;
    EXPECT_TRUE(RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, &out, &why)) << why.toStdString();
    for (const QString& line : QString::fromUtf8(out).split(u'\n')) {
        bool number = false;
        const int page = line.section(u' ', 0, 0, QString::SectionSkipEmpty).toInt(&number);
        if (number)
            pages.insert(page);
    }
    return pages;
}

// A finished layout on paper, written with and without its figures, and
// the figure frames and paper of each page.
struct PrintedReport
{
    QString pdf;
    QString bare; // the pages without their figures
    std::vector<std::vector<CRect>> frames; // per page, in twips
    std::vector<std::vector<CString>> frameNames; // per page, beside frames
    std::vector<CSize> papers;
    std::vector<std::vector<CRect>> rules; // per page, the form's lines, in twips
    std::vector<std::vector<CRect>> tableRows; // per page, each row of cells, in twips
};

// Writes the layout to path (a .pdf) and beside it as "-bare.pdf".
inline PrintedReport WriteReport(CInsAll3& layout, const QString& path, const CPdfRun::FigureHook& figures)
{
    PrintedReport out;
    out.pdf = path;
    out.bare = QString(path).replace(QStringLiteral(".pdf"), QStringLiteral("-bare.pdf"));
    CString error;
    EXPECT_TRUE(CPdfRun::Write(layout, CString(out.pdf), figures, &error)) << error.ToUtf8();
    EXPECT_TRUE(CPdfRun::Write(layout, CString(out.bare), {}, &error)) << error.ToUtf8();
    for (int p = 1; p <= layout.GetPageCount(); ++p) {
        const CLayoutPage* page = layout.GetPage(p);
        out.papers.emplace_back(page->PaperWidth(), page->PaperHeight());
        std::vector<CRect> frames;
        std::vector<CString> names;
        for (const CLayoutItem& item : page->m_items)
            if (item.kind == int(FormItemKind::Frame)) {
                frames.push_back(item.rect);
                names.push_back(item.name);
            }
        out.frames.push_back(frames);
        out.frameNames.push_back(names);
        std::vector<CRect> rules, rows;
        for (const CLayoutItem& item : page->m_items)
            if (item.kind == int(FormItemKind::Line))
                rules.push_back(item.rect);
        for (const CPlacedBlock& block : page->m_blocks)
            for (const CFormItem& item : block.Block().items) {
                if (item.kind != FormItemKind::Cells)
                    continue;
                double width = 0;
                for (const CFormCell& cell : item.cells)
                    width += cell.width;
                const int left = block.x + MmToTwips(item.x);
                const int top = block.y + MmToTwips(item.y);
                rows.emplace_back(left, -top, left + MmToTwips(width), -(top + MmToTwips(item.h)));
            }
        out.rules.push_back(rules);
        out.tableRows.push_back(rows);
    }
    KeepReport(out.pdf);
    KeepReport(out.bare);
    return out;
}

// The pages of a PDF that hold frames, drawn at one resolution by a single
// pdftoppm run and read back a page at a time: a check over every page
// starts one program, not one a page.
class FramedPageImages
{
public:
    FramedPageImages(const QString& pdf, const std::vector<std::vector<CRect>>& frames, int dpi)
    {
        for (size_t p = 0; p < frames.size(); ++p)
            if (!frames[p].empty()) {
                m_first = m_first == 0 ? int(p) + 1 : m_first;
                m_last = int(p) + 1;
            }
        if (m_first == 0)
            return;
        if (!m_dir.isValid())
            m_error = QStringLiteral("no folder to draw ") + pdf + QStringLiteral(" in");
        else
            m_files = RenderPdfPages(pdf, m_first, m_last, dpi, m_dir.path(), &m_error);
    }
    // The page (from 1); a null image with the error when it was not drawn.
    QImage Page(int page, QString* error) const
    {
        const int i = page - m_first;
        if (m_files.isEmpty() || i < 0 || i >= m_files.size()) {
            *error = m_error.isEmpty() ? QStringLiteral("page %1 was not drawn").arg(page) : m_error;
            return QImage();
        }
        QImage image(m_files[i]);
        if (image.isNull())
            *error = QStringLiteral("no image of page %1 in ").arg(page) + m_files[i];
        return image;
    }

private:
    QTemporaryDir m_dir;
    int m_first = 0, m_last = 0;
    QStringList m_files;
    QString m_error;
};

// Calls visit(page index, page with its figures, page without them) for each
// page that has frames, both drawn at dpi; a page that could not be drawn is
// reported in found instead.
template <class Visit> void ForEachFramedPage(const PrintedReport& printed, int dpi, QStringList* found, Visit visit)
{
    const FramedPageImages fulls(printed.pdf, printed.frames, dpi), bares(printed.bare, printed.frames, dpi);
    for (size_t p = 0; p < printed.frames.size(); ++p) {
        if (printed.frames[p].empty())
            continue;
        QString error;
        const QImage full = fulls.Page(int(p) + 1, &error);
        const QImage bare = bares.Page(int(p) + 1, &error);
        if (full.isNull() || bare.isNull() || full.size() != bare.size()) {
            *found << QStringLiteral("page %1 not drawn: %2").arg(p + 1).arg(error);
            continue;
        }
        visit(p, full, bare);
    }
}

// Figure ink outside every frame of its page: the pixels in which the page
// with its figures differs from the page without them. With `clearMm` the
// ink must keep that far inside the frames, off their lines.
inline QStringList InkOutsideFrames(const PrintedReport& printed, double clearMm = 0)
{
    QStringList found;
    constexpr int dpi = 50;
    ForEachFramedPage(printed, dpi, &found, [&](size_t p, const QImage& full, const QImage& bare) {
        const double scale = dpi / 1440.0;
        // The frames in pixels, widened by a pixel for the border line, or
        // narrowed by the clearance.
        const int grow = clearMm > 0 ? -int(clearMm * dpi / 25.4 + 0.5) : 2;
        std::vector<QRect> inside;
        for (const CRect& r : printed.frames[p])
            inside.emplace_back(QPoint(int(r.left * scale) - grow, int(-r.top * scale) - grow),
                QPoint(int(r.right * scale) + grow, int(-r.bottom * scale) + grow));
        int outside = 0;
        QRect where;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) {
                if (qGray(full.pixel(x, y)) == qGray(bare.pixel(x, y)))
                    continue;
                bool in = false;
                for (const QRect& r : inside)
                    in = in || r.contains(x, y);
                if (!in) {
                    ++outside;
                    where = where.united(QRect(x, y, 1, 1));
                }
            }
        if (outside == 0)
            return;
        found << QStringLiteral("page %1: %2 pixels of figure outside its frames, within %3,%4 to %5,%6 mm")
                     .arg(p + 1)
                     .arg(outside)
                     .arg(where.left() * 25.4 / dpi, 0, 'f', 0)
                     .arg(where.top() * 25.4 / dpi, 0, 'f', 0)
                     .arg(where.right() * 25.4 / dpi, 0, 'f', 0)
                     .arg(where.bottom() * 25.4 / dpi, 0, 'f', 0);
        for (const QRect& r : inside)
            found << QStringLiteral("  frame %1,%2 to %3,%4 mm")
                         .arg(r.left() * 25.4 / dpi, 0, 'f', 0)
                         .arg(r.top() * 25.4 / dpi, 0, 'f', 0)
                         .arg(r.right() * 25.4 / dpi, 0, 'f', 0)
                         .arg(r.bottom() * 25.4 / dpi, 0, 'f', 0);
    });
    return found;
}

// Frame lines that a figure painted over: along each edge of each frame, the
// pixels that are dark on the page without its figures and no longer dark
// on the page with them. Drawn at 150 dpi, where a line half covered by a
// figure's white fill fades out of a print.
inline QStringList FrameLinesCovered(const PrintedReport& printed)
{
    QStringList found;
    constexpr int dpi = 150;
    const double scale = dpi / 1440.0;
    ForEachFramedPage(printed, dpi, &found, [&](size_t p, const QImage& full, const QImage& bare) {
        for (size_t f = 0; f < printed.frames[p].size(); ++f) {
            const CRect& r = printed.frames[p][f];
            const int left = int(std::lround(r.left * scale)), right = int(std::lround(r.right * scale));
            const int top = int(std::lround(-r.top * scale)), bottom = int(std::lround(-r.bottom * scale));
            // Each edge as a band three pixels either side of its line.
            struct Edge
            {
                const char* name;
                QRect band;
            };
            const Edge edges[] = {
                {"top", QRect(QPoint(left, top - 3), QPoint(right, top + 3))},
                {"bottom", QRect(QPoint(left, bottom - 3), QPoint(right, bottom + 3))},
                {"left", QRect(QPoint(left - 3, top), QPoint(left + 3, bottom))},
                {"right", QRect(QPoint(right - 3, top), QPoint(right + 3, bottom))},
            };
            for (const Edge& edge : edges) {
                const QRect band = edge.band.intersected(full.rect());
                int line = 0, lost = 0;
                for (int y = band.top(); y <= band.bottom(); ++y)
                    for (int x = band.left(); x <= band.right(); ++x) {
                        if (qGray(bare.pixel(x, y)) >= 128)
                            continue;
                        ++line;
                        if (qGray(full.pixel(x, y)) >= 160)
                            ++lost;
                    }
                if (lost > 0)
                    found << QStringLiteral("page %1, frame \"%2\": %3 of %4 pixels of its %5 edge painted over")
                                 .arg(p + 1)
                                 .arg(p < printed.frameNames.size() && f < printed.frameNames[p].size()
                                         ? printed.frameNames[p][f].ToQString()
                                         : QString())
                                 .arg(lost)
                                 .arg(line)
                                 .arg(QLatin1String(edge.name));
            }
        }
    });
    return found;
}

// Each word of a page against each frame of its page, in points: what
// check says of the pair (empty when nothing), after the word and frame.
template <typename Check> QStringList WordsAgainstFrames(const PrintedReport& printed, Check check)
{
    QStringList found;
    for (const PdfWord& word : PdfWords(printed.pdf)) {
        const size_t p = size_t(word.page - 1);
        if (p >= printed.frames.size())
            continue;
        for (const CRect& r : printed.frames[p]) {
            const QRectF frame(QPointF(r.left / 20.0, -r.top / 20.0), QPointF(r.right / 20.0, -r.bottom / 20.0));
            const QString what = check(word.box, frame);
            if (!what.isEmpty())
                found << QStringLiteral("page %1: \"%2\" at %3,%4 to %5,%6 pt, frame %7,%8 to %9,%10 pt: %11")
                             .arg(word.page)
                             .arg(word.text)
                             .arg(word.box.left(), 0, 'f', 1)
                             .arg(word.box.top(), 0, 'f', 1)
                             .arg(word.box.right(), 0, 'f', 1)
                             .arg(word.box.bottom(), 0, 'f', 1)
                             .arg(frame.left(), 0, 'f', 1)
                             .arg(frame.top(), 0, 'f', 1)
                             .arg(frame.right(), 0, 'f', 1)
                             .arg(frame.bottom(), 0, 'f', 1)
                             .arg(what);
        }
    }
    return found;
}

// Words that a frame's edge cuts: their box lies partly inside a frame of
// their page and partly outside, so the figure's clipping hides part of
// them (a depth label "10.0" printed as "0.0").
inline QStringList WordsCutByFrames(const PrintedReport& printed)
{
    return WordsAgainstFrames(printed, [](const QRectF& word, const QRectF& frame) {
        // The glyph box a little inside, so that a text touching an edge
        // is not taken for one crossing it.
        const QRectF box = word.adjusted(0.5, 0.5, -0.5, -0.5);
        return box.intersects(frame) && !frame.contains(box) ? QStringLiteral("crosses its edge") : QString();
    });
}

// Words inside a frame that touch its edge: a figure's text standing on
// the frame's line ("(0.000)" against the right edge) rather than clear of
// it by gap points.
inline QStringList WordsTouchingFrames(const PrintedReport& printed, double gap)
{
    return WordsAgainstFrames(printed, [gap](const QRectF& word, const QRectF& frame) {
        if (!frame.contains(word))
            return QString();
        const double clear = std::min({word.left() - frame.left(), frame.right() - word.right(),
            word.top() - frame.top(), frame.bottom() - word.bottom()});
        return clear < gap ? QStringLiteral("%1 pt from its edge").arg(clear, 0, 'f', 1) : QString();
    });
}

// Horizontal rules that run along a table's top or bottom edge and past its
// left or right end: a closing rule as long as another table's width.
inline QStringList RulesPastTables(const PrintedReport& printed)
{
    QStringList found;
    constexpr int kAlong = 15; // twips between a rule and a row's edge
    constexpr int kPast = 28; // half a millimetre
    for (size_t p = 0; p < printed.rules.size(); ++p)
        for (const CRect& rule : printed.rules[p]) {
            if (rule.top != rule.bottom)
                continue;
            const int left = std::min(rule.left, rule.right), right = std::max(rule.left, rule.right);
            int tableLeft = 0, tableRight = 0;
            bool along = false;
            for (const CRect& row : printed.tableRows[p]) {
                const bool edge = std::abs(row.top - rule.top) <= kAlong || std::abs(row.bottom - rule.top) <= kAlong;
                if (!edge || row.right <= left || row.left >= right)
                    continue;
                tableLeft = along ? std::min(tableLeft, row.left) : row.left;
                tableRight = along ? std::max(tableRight, row.right) : row.right;
                along = true;
            }
            if (along && (right > tableRight + kPast || left < tableLeft - kPast))
                found << QStringLiteral("page %1: the rule at %2 mm from %3 to %4 mm runs past the table from %5 to "
                                        "%6 mm")
                             .arg(p + 1)
                             .arg(-rule.top / 56.7, 0, 'f', 1)
                             .arg(left / 56.7, 0, 'f', 1)
                             .arg(right / 56.7, 0, 'f', 1)
                             .arg(tableLeft / 56.7, 0, 'f', 1)
                             .arg(tableRight / 56.7, 0, 'f', 1);
        }
    return found;
}

// A Word document converted to PDF in dir, renamed to "<base>-word.pdf"
// beside the document; its path. The document is converted in the other
// font set too ("<base>-word-noto.pdf"): both set every text in the IPA
// fonts the styles name, whatever other Japanese fonts the reader has, so
// the pages break alike and no words overlap in either.
inline QString WordAsPdf(const QString& docx, const QString& dir)
{
    const QFileInfo info(docx);
    auto convert = [&](FontSet fonts, const QString& suffix) {
        QByteArray out;
        QString error;
        EXPECT_TRUE(OfficeToPdf(docx, dir, &out, &error, fonts)) << error.toStdString();
        const QString pdf = dir + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
        const QString kept = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + suffix;
        QFile::remove(kept);
        QFile::rename(pdf, kept);
        KeepReport(kept);
        const QStringList fontsUsed = PdfFonts(kept, &error);
        EXPECT_FALSE(fontsUsed.isEmpty()) << kept.toStdString() << ": " << error.toStdString();
        for (const QString& font : fontsUsed)
            EXPECT_TRUE(font == QLatin1String("IPAMincho") || font == QLatin1String("IPAGothic"))
                << kept.toStdString() << " is set in " << font.toStdString();
        return kept;
    };
    const QString pdf = convert(FontSet::Ipa, QStringLiteral("-word.pdf"));
    static const bool noto = FontSetHasNoto(FontSet::IpaNoto);
    EXPECT_TRUE(noto) << "the second font set has no Noto CJK fonts: run scripts/install-deps.sh";
    const QString other = convert(FontSet::IpaNoto, QStringLiteral("-word-noto.pdf"));
    QString error;
    QByteArray a, b;
    if (RunTool(QStringLiteral("pdfinfo"), {pdf}, &a, &error)
        && RunTool(QStringLiteral("pdfinfo"), {other}, &b, &error)) {
        static const QRegularExpression pages(QStringLiteral("Pages: +(\\d+)"));
        EXPECT_EQ(pages.match(QString::fromUtf8(a)).captured(1), pages.match(QString::fromUtf8(b)).captured(1))
            << "pages of " << pdf.toStdString() << " and " << other.toStdString();
    } else {
        ADD_FAILURE() << error.toStdString();
    }
    const QStringList overlaps = OverlappingWords(other);
    EXPECT_TRUE(overlaps.isEmpty()) << other.toStdString() << "\n" << overlaps.join(u'\n').toStdString();
    return pdf;
}

// The formula lines "Fs = a/b = c/d = f" of a converted report: for each
// "Fs =" with a text above and below it on its right, the length of the
// longest dark horizontal run right of the "=" at the height of its middle
// (the fraction bar), with the page it stands on.
inline std::vector<std::pair<int, int>> FractionBarsBesideFs(const QString& pdf, const QString& dir)
{
    const std::vector<PdfWord> words = PdfWords(pdf);
    std::vector<std::pair<int, int>> bars;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        const PdfWord& fs = words[i];
        const PdfWord& eq = words[i + 1];
        if (fs.text != QStringLiteral("Fs") || eq.text != QStringLiteral("=") || eq.page != fs.page
            || std::abs(eq.box.center().y() - fs.box.center().y()) > 2)
            continue;
        const double cy = fs.box.center().y();
        bool above = false, below = false;
        for (const PdfWord& w : words) {
            if (w.page != fs.page || w.box.left() < eq.box.right())
                continue;
            const double dy = w.box.center().y() - cy;
            above = above || (dy < -4 && dy > -16);
            below = below || (dy > 4 && dy < 16);
        }
        if (!above || !below)
            continue;
        // One point a pixel.
        const QString png = dir + QStringLiteral("/bar-%1").arg(fs.page);
        QByteArray out;
        QString why;
        EXPECT_TRUE(RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QString::number(fs.page),
                QStringLiteral("-l"), QString::number(fs.page), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                pdf, png},
            &out, &why))
            << why.toStdString();
        const QImage image(png + QStringLiteral(".png"));
        int longest = 0;
        for (int y = int(std::lround(cy)) - 3; y <= int(std::lround(cy)) + 3; ++y) {
            int run = 0;
            for (int x = int(eq.box.right()) + 1; x < image.width(); ++x) {
                run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        bars.emplace_back(fs.page, longest);
    }
    return bars;
}

} // namespace testsupport
