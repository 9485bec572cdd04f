/*
 * Builds a drawing as ISO 10303-21 text, with every table row and feature wrapped in its own SXF
 * comment block, and saves it when the drawing is closed. The free functions at the end pass their
 * calls to one shared writer, so one file at a time can be in progress. Opening starts the header
 * in a memory buffer, the table, assembly and feature calls append to it, and closing writes it
 * out in one go. A failure returns a negative code and leaves a message for SxfLastError. A record
 * that fails while a file is open spoils the whole file, which closing then discards. The AP202
 * functions refuse every call.
 */
#include "sxf/SxfLib.h"

#include "framework/CodePage.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Failures are negative so that they cannot be mistaken for an instance number, which is 10 or
// more.
enum : int { kOk = 0, kNotOpen = -1, kBadRecord = -2, kWriteFailed = -3, kRefused = -4 };

// Message of the latest failure. A successful open or close clears it; a successful write does
// not, so an earlier failure can still be read after later records went through.
QString g_lastError;

// Stores the message and hands the code back, so that a caller can report and return in one
// statement.
int Fail(int code, const QString& message)
{
    g_lastError = message;
    return code;
}

// A text of the file: code page 932 bytes in quotes, with the quote and
// the backslash doubled; the second byte of a double-byte character is
// copied as it is, whatever its value.
QByteArray Text(const char* s)
{
    QByteArray out("'");
    // Reads at most SXF_TEXT_BYTES - 1 bytes, so a full array of SXF_TEXT_BYTES needs no
    // terminating zero. The pointer itself must not be null.
    const size_t n = strnlen(s, SXF_TEXT_BYTES - 1);
    for (size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Lead bytes of code page 932. The second byte may equal a backslash: 表 is 0x95 0x5C, and
        // doubling that 0x5C would garble the character. Hence the pair is copied in one step,
        // before the test for quote and backslash. The check on i + 1 keeps the read within the n
        // bytes.
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        if (lead && i + 1 < n) {
            out += char(c);
            out += s[++i];
            continue;
        }
        if (c == '\'' || c == '\\')
            out += char(c);
        out += char(c);
    }
    out += '\'';
    return out;
}

QByteArray Int(int v) { return "'" + QByteArray::number(v) + "'"; }

// Numbers in the C conventions whatever the user's locale, six decimals;
// what rounds to zero is written without a sign.
QByteArray Number(double v) { return QByteArray::number(std::abs(v) < 5e-7 ? 0.0 : v, 'f', 6); }

// For example 12.5 gives '12.500000', and -0.0000003 gives '0.000000' because its size is below
// 5e-7.
QByteArray Real(double v) { return "'" + Number(v) + "'"; }

// The count decides how many values are read, not the size of the list, so the caller must first
// check that the list holds that many.
QByteArray RealList(const CArray<double>& list, int count)
{
    QByteArray out("(");
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ',';
        out += Number(list.GetAt(i));
    }
    return out + ")";
}

// Same precondition as RealList. A count of zero gives "()", which is what a fill without holes
// writes.
QByteArray IntList(const CArray<int>& list, int count)
{
    QByteArray out("(");
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ',';
        out += QByteArray::number(list.GetAt(i));
    }
    return out + ")";
}

// The ten text attributes shared by texts, labels and linear dimensions. They are told apart by
// position alone, so a change of order here alters all three features.
QByteArray TextPart(const SxfTextPart& t)
{
    return Text(t.str) + ',' + Real(t.x) + ',' + Real(t.y) + ',' + Real(t.height) + ',' + Real(t.width) + ','
        + Real(t.spacing) + ',' + Real(t.angle) + ',' + Real(t.slant) + ',' + Int(t.basePoint) + ',' + Int(t.direction);
}

// One file of the feature-comment form being written.
class Part21File
{
public:
    // The pointer is the whole open state: it is set only after the file could be opened and is
    // given up at the start of Close.
    bool IsOpen() const { return m_file != nullptr; }

    int Open(const char* path, int access, const char* author, const char* organisation, const char* system,
        const char* authorisation)
    {
        // Fail rather than Broken: a second open is turned down, but the file already in progress
        // carries on and can still be saved.
        if (IsOpen())
            return Fail(kNotOpen, QStringLiteral("SXFファイルは既に開かれています。"));
        if (!path || access != 1)
            return Fail(kBadRecord, QStringLiteral("SXFファイルは書き出しにだけ開けます。"));
        const QString name = QFile::decodeName(path);
        // QSaveFile writes to a temporary file and replaces the target only on commit, so an
        // existing file survives until then. The object stays local until it has opened, which
        // leaves the writer closed after a failure.
        auto file = std::make_unique<QSaveFile>(name);
        if (!file->open(QIODevice::WriteOnly))
            return Fail(
                kWriteFailed, QStringLiteral("ファイル %1 を書き出せません。\n%2").arg(name, file->errorString()));
        m_file = std::move(file);
        // Everything kept per file is reset here, so a broken predecessor has no effect on the new
        // file.
        m_next = 10;
        m_broken = false;
        m_body.clear();
        // Text works on code page 932 bytes, so the Unicode name is converted first. Only the name
        // goes into the header, without its directory.
        QByteArray fileName = fw::ToCP932(QFileInfo(name).fileName());
        fileName.truncate(SXF_TEXT_BYTES - 1);
        m_body += "ISO-10303-21;\nHEADER;\n";
        m_body += "FILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\n";
        // Null texts are replaced by empty ones because Text cannot take null. The four texts from
        // the caller are not converted, so they must already be in code page 932.
        m_body += "FILE_NAME(" + Text(fileName.constData()) + ",'"
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + "',("
            + Text(author ? author : "") + "),(" + Text(organisation ? organisation : "")
            + "),'SCADEC_API_Ver3.30$$2.0'," + Text(system ? system : "") + ","
            + Text(authorisation ? authorisation : "") + ");\n";
        m_body += "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\nENDSEC;\nDATA;\n";
        g_lastError.clear();
        return kOk;
    }

    // The kind alone decides which struct the record is read as, so the two must match. Returns
    // kOk, not the instance number the row received.
    int Table(int kind, const void* record)
    {
        if (!IsOpen())
            return Fail(kNotOpen, QStringLiteral("SXFファイルが開かれていません。"));
        // From here on failures go through Broken: the row would be absent from the file, so Close
        // must not save it.
        if (!record)
            return Broken(kBadRecord, QStringLiteral("SXFの表の内容がありません。"));
        switch (kind) {
        case SXF_TABLE_LAYER: {
            const auto* r = static_cast<const SxfLayerRecord*>(record);
            Feature("layer_feature", Text(r->name) + ',' + Int(r->displayFlag));
            return kOk;
        }
        case SXF_TABLE_PREDEFINED_COLOUR:
            Feature("pre_defined_colour_feature", Text(static_cast<const SxfNameRecord*>(record)->name));
            return kOk;
        case SXF_TABLE_USER_COLOUR: {
            const auto* r = static_cast<const SxfUserColourRecord*>(record);
            Feature("user_defined_colour_feature", Int(r->red) + ',' + Int(r->green) + ',' + Int(r->blue));
            return kOk;
        }
        case SXF_TABLE_PREDEFINED_LINETYPE:
            Feature("pre_defined_font_feature", Text(static_cast<const SxfNameRecord*>(record)->name));
            return kOk;
        case SXF_TABLE_LINE_WIDTH:
            Feature("width_feature", Real(static_cast<const SxfLineWidthRecord*>(record)->width));
            return kOk;
        case SXF_TABLE_TEXT_FONT:
            Feature("text_font_feature", Text(static_cast<const SxfNameRecord*>(record)->name));
            return kOk;
        default:
            return Broken(kBadRecord, QStringLiteral("SXFの表の種類 %1 は書き出せません。").arg(kind));
        }
    }

    // Unlike Table and Next, returns the instance number of the new feature. All records share one
    // numbering: after two layers, numbered 10 and 20, a sheet gets 30.
    int Assembly(int kind, const void* record)
    {
        if (!IsOpen())
            return Fail(kNotOpen, QStringLiteral("SXFファイルが開かれていません。"));
        if (!record)
            return Broken(kBadRecord, QStringLiteral("SXFの図の内容がありません。"));
        if (kind == SXF_ASSEMBLY_SHEET) {
            const auto* r = static_cast<const SxfSheetRecord*>(record);
            return Feature("drawing_sheet_feature",
                Text(r->name) + ',' + Int(r->type) + ',' + Int(r->orientation) + ',' + Int(r->freeWidth) + ','
                    + Int(r->freeHeight));
        }
        if (kind == SXF_ASSEMBLY_COMPOSITE_CURVE) {
            const auto* r = static_cast<const SxfCurveRecord*>(record);
            return Feature("composite_curve_org_feature",
                Int(r->colour) + ',' + Int(r->lineType) + ',' + Int(r->lineWidth) + ',' + Int(r->displayFlag));
        }
        return Broken(kBadRecord, QStringLiteral("SXFの図の種類 %1 は書き出せません。").arg(kind));
    }

    // The name selects both the entity and the struct the record is read as; it must match
    // exactly, including case. An unknown name spoils the file just as a bad record does.
    int Next(const char* name, const void* record)
    {
        if (!IsOpen())
            return Fail(kNotOpen, QStringLiteral("SXFファイルが開かれていません。"));
        if (!name || !record)
            return Broken(kBadRecord, QStringLiteral("SXFの要素の内容がありません。"));
        const QByteArray n(name);
        if (n == "POINT_MARKER") {
            const auto* r = static_cast<const SxfPointMarkerRecord*>(record);
            Feature("point_marker_feature",
                Int(r->layer) + ',' + Int(r->colour) + ',' + Real(r->x) + ',' + Real(r->y) + ',' + Int(r->markerCode)
                    + ',' + Real(r->angle) + ',' + Real(r->scale));
        } else if (n == "POLYLINE") {
            const auto* r = static_cast<const SxfPolylineRecord*>(record);
            // Checked before anything is appended, since the count drives the loops over both
            // lists. Longer lists are accepted and their surplus is ignored.
            if (r->count < 1 || r->x.GetSize() < r->count || r->y.GetSize() < r->count)
                return Broken(kBadRecord, QStringLiteral("SXFの折線の頂点数が合いません。"));
            Feature("polyline_feature",
                Int(r->layer) + ',' + Int(r->colour) + ',' + Int(r->lineType) + ',' + Int(r->lineWidth) + ','
                    + Int(r->count) + ',' + RealList(r->x, r->count) + ',' + RealList(r->y, r->count));
        } else if (n == "FILL_AREA_STYLE_COLOUR") {
            const auto* r = static_cast<const SxfFillAreaRecord*>(record);
            // Zero holes are valid here, unlike zero vertices in a polyline.
            if (r->holeCount < 0 || r->holeCurves.GetSize() < r->holeCount)
                return Broken(kBadRecord, QStringLiteral("SXFの塗りつぶしの穴の数が合いません。"));
            Feature("fill_area_style_colour_feature",
                Int(r->layer) + ',' + Int(r->colour) + ',' + Int(r->outerCurve) + ',' + Int(r->holeCount) + ','
                    + IntList(r->holeCurves, r->holeCount));
        } else if (n == "CIRCLE") {
            const auto* r = static_cast<const SxfCircleRecord*>(record);
            Feature("circle_feature",
                Int(r->layer) + ',' + Int(r->colour) + ',' + Int(r->lineType) + ',' + Int(r->lineWidth) + ','
                    + Real(r->cx) + ',' + Real(r->cy) + ',' + Real(r->radius));
        } else if (n == "ARC") {
            const auto* r = static_cast<const SxfArcRecord*>(record);
            Feature("arc_feature",
                Int(r->layer) + ',' + Int(r->colour) + ',' + Int(r->lineType) + ',' + Int(r->lineWidth) + ','
                    + Real(r->cx) + ',' + Real(r->cy) + ',' + Real(r->radius) + ',' + Int(r->direction) + ','
                    + Real(r->startAngle) + ',' + Real(r->endAngle));
        } else if (n == "TEXT") {
            const auto* r = static_cast<const SxfTextRecord*>(record);
            Feature("text_string_feature",
                Int(r->layer) + ',' + Int(r->colour) + ',' + Int(r->font) + ',' + TextPart(r->text));
        } else if (n == "LABEL") {
            const auto* r = static_cast<const SxfLabelRecord*>(record);
            if (r->count < 1 || r->x.GetSize() < r->count || r->y.GetSize() < r->count)
                return Broken(kBadRecord, QStringLiteral("SXFの引出線の頂点数が合いません。"));
            Feature("label_feature",
                Int(r->layer) + ',' + Int(r->colour) + ',' + Int(r->lineType) + ',' + Int(r->lineWidth) + ','
                    + Int(r->count) + ',' + RealList(r->x, r->count) + ',' + RealList(r->y, r->count) + ','
                    + Int(r->arrowCode) + ',' + Real(r->arrowScale) + ',' + Int(r->textFlag) + ',' + Int(r->font) + ','
                    + TextPart(r->text));
        } else if (n == "LINEAR_DIMENSION") {
            const auto* r = static_cast<const SxfLinearDimRecord*>(record);
            // Collected piece by piece because the extension line values and arrows come from
            // loops. The sizes of ext1 and ext2 therefore fix the number of attributes, and the
            // order of the pieces fixes their meaning.
            QByteArray a = Int(r->layer) + ',' + Int(r->colour) + ',' + Int(r->lineType) + ',' + Int(r->lineWidth) + ','
                + Real(r->x1) + ',' + Real(r->y1) + ',' + Real(r->x2) + ',' + Real(r->y2) + ',' + Int(r->ext1Flag);
            for (double v : r->ext1)
                a += ',' + Real(v);
            a += ',' + Int(r->ext2Flag);
            for (double v : r->ext2)
                a += ',' + Real(v);
            for (const SxfArrow* w : {&r->arrow1, &r->arrow2})
                a += ',' + Int(w->code) + ',' + Int(w->flag) + ',' + Real(w->x) + ',' + Real(w->y) + ','
                    + Real(w->scale);
            a += ',' + Int(r->textFlag) + ',' + Int(r->font) + ',' + TextPart(r->text);
            Feature("linear_dim_feature", a);
        } else {
            return Broken(kBadRecord, QStringLiteral("SXFの要素 %1 は書き出せません。").arg(QString::fromLatin1(n)));
        }
        return kOk;
    }

    int Close()
    {
        if (!IsOpen())
            return Fail(kNotOpen, QStringLiteral("SXFファイルが開かれていません。"));
        // Taking the file out of the member first leaves the writer closed on every path, so a new
        // file can be opened even after a failed save.
        std::unique_ptr<QSaveFile> file = std::move(m_file);
        if (m_broken) {
            // A drawing with a feature missing is not written at all; an
            // older file of the name stays as it was.
            file->cancelWriting();
            m_body.clear();
            // No new message is set, so SxfLastError still gives the one stored by the last
            // failure.
            return kWriteFailed;
        }
        m_body += "ENDSEC;\nEND-ISO-10303-21;\n";
        // Commit runs only if the whole buffer was accepted. Otherwise the temporary file is
        // dropped when the object is destroyed and the target stays as it was.
        const bool ok = file->write(m_body) == m_body.size() && file->commit();
        m_body.clear();
        if (!ok)
            return Fail(kWriteFailed,
                QStringLiteral("ファイル %1 を書き出せませんでした。\n%2").arg(file->fileName(), file->errorString()));
        g_lastError.clear();
        return kOk;
    }

private:
    // The flag stays set until the next Open, so later successful records cannot rescue the file.
    int Broken(int code, const QString& message)
    {
        m_broken = true;
        return Fail(code, message);
    }

    // Appends one feature comment; its instance number is its id.
    int Feature(const char* entity, const QByteArray& attributes)
    {
        // Numbers rise in steps of ten. A layer A with display flag 1, written first, becomes #10
        // = layer_feature('A','1').
        const int id = m_next;
        m_next += 10;
        m_body += "/*SXF\n#" + QByteArray::number(id) + " = " + entity + "(" + attributes + ")\nSXF*/\n";
        return id;
    }

    std::unique_ptr<QSaveFile> m_file;
    // The complete text of the file; nothing of it reaches the disk before Close.
    QByteArray m_body;
    int m_next = 10;
    bool m_broken = false; // a table or feature failed since the open
};

// Holds the state between the calls of the free functions below.
Part21File g_part21;

const QString& RefusedAP202()
{
    static const QString text = QStringLiteral("SXF STEP/AP202 準拠形式 (*.p21) の書き出しには対応していません。"
                                               "SXF CADデータ交換用形式 (*.sfc) で保存してください。");
    return text;
}

} // namespace

int SXFopen_part21(const char* path, int access, double, double, double, int, int, const char* author,
    const char* organisation, const char* system, const char* authorisation)
{
    return g_part21.Open(path, access, author, organisation, system, authorisation);
}

// Test for success with "not negative" rather than "equal to zero": the assembly call returns an
// instance number where the others return kOk.
int SXFwrite_table(int kind, const void* record) { return g_part21.Table(kind, record); }
int SXFwrite_assembly_name(int kind, const void* record) { return g_part21.Assembly(kind, record); }
int SXFwrite_next_feature(const char* name, const void* record) { return g_part21.Next(name, record); }
int SXFclose_part21() { return g_part21.Close(); }

// The instance form of STEP AP202 is not written: a file that other CAD
// programs would read differently from the drawing is worse than none.
int SXFopen_AP202(
    const char*, int, double, double, double, int, int, const char*, const char*, const char*, const char*)
{
    return Fail(kRefused, RefusedAP202());
}

// As no AP202 file can ever be open, the remaining calls report kNotOpen with the same
// explanation. They do not touch the shared writer, so a file in progress there is unaffected,
// though its last message is replaced.
int SXFwrite_table_AP202(int, const void*) { return Fail(kNotOpen, RefusedAP202()); }
int SXFwrite_assembly_name_AP202(int, const void*) { return Fail(kNotOpen, RefusedAP202()); }
int SXFwrite_next_feature_AP202(const char*, const void*) { return Fail(kNotOpen, RefusedAP202()); }
int SXFclose_AP202() { return Fail(kNotOpen, RefusedAP202()); }

// Returns a copy, which later calls do not change.
QString SxfLastError() { return g_lastError; }
