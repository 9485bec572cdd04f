// The frame analysis of a sheet-pile wall through the beam program: the
// members go out as text files into the working folder, the program runs
// twice (at the fine pitch 0.01, then at the wall's output pitch) and its
// constants and results are read back.
#include "countermeasure/sheetpile/ArwBuzai.h"

#include "countermeasure/sheetpile/ArwResValue.h"
#include "countermeasure/sheetpile/TornvikSettings.h"
#include "framework/File.h"
#include "framework/Process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <memory>

namespace {

// These are bare file names. CalcBuzai joins them to the folder the run works in, which may be a
// private subfolder.
const char16_t* const kLock = u"execute.txt";
const char16_t* const kNode = u"NodeData_Beam.inp";
const char16_t* const kElem = u"ElemConstData_Beam.inp";
const char16_t* const kFlag = u"Flag_Beam.inp";
const char16_t* const kResult = u"result.txt";
const char16_t* const kAbcd = u"ABCD.txt";
const char16_t* const kFunction = u"function.txt";

// An exclusive lock on the lock file that a second calculation, in this or
// another process, cannot take; released when the holder ends or crashes.
class FolderLock
{
public:
    // flock belongs to one opening of the file, so a second open inside the same process is
    // refused like one from another process. LOCK_NB makes the refusal immediate instead of
    // waiting for the holder.
    explicit FolderLock(const CString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            // Resetting to -1 makes Held() false and keeps the destructor from closing the same
            // descriptor twice.
            m_fd = -1;
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Writes the whole text or nothing.
bool WriteText(const CString& path, const CString& text)
{
    const QByteArray bytes = text.ToQString().toLatin1();
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        return false;
    try {
        file.Write(bytes.constData(), UINT(bytes.size()));
        file.Close();
    } catch (const CFileException&) {
        file.Abort();
        return false;
    }
    return true;
}

bool ReadLines(const CString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = file.readAll();
    // Splitting at the line feed and dropping a trailing carriage return accepts both kinds of
    // line ending.
    for (QByteArray line : all.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromLatin1(line));
    }
    // A final line end leaves one empty piece after the split: "0\r\n" gives "0" and "", and the
    // second is dropped. An empty file therefore succeeds with no lines, and callers must check
    // the count.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return true;
}

double Field(const QStringList& fields, int i)
{
    // A line with too few columns gives blanks instead of an access past the end of the list.
    return i < fields.size() ? StrToDouble(CString(fields[i]), -1) : BLANK_DOUBLE;
}

CString FormatOr0(double v, const char* format)
{
    // A blank becomes a plain 0, so every column of the member file is filled and the later ones
    // keep their place.
    if (!IsValidValue(v))
        return u"0";
    CString s;
    s.Format(CString(format), v);
    return s;
}

} // namespace

void CPrmMesArwBuzai::CalcBuzai(const CPrmMesArwResValue& value, const CPrmMesArwSoil& soil, const CPrmMesArwLoad& load,
    double soilPitch, double outputPitch)
{
    init();
    createBuzai(value, soil, load, soilPitch);
    if (members.GetSize() == 0) {
        messages.Add(u"鋼矢板の部材がありません。[土質条件]を確認してください。");
        return;
    }
    // Written as a negated comparison so that NaN is refused as well as zero and negative pitches.
    if (!(outputPitch > 0)) {
        messages.Add(u"計算ピッチには0より大きい値を入力してください。");
        return;
    }

    const CString base = TornvikWorkFolder();
    QDir().mkpath(base);
    QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    workFolder = base;
    // The lock lives until CalcBuzai returns, because both runs and all the reading use the same
    // file names in the folder. The temporary folder is declared after it, so it is removed first,
    // while the lock is still held.
    auto lock = std::make_unique<FolderLock>(CString(QDir(base).filePath(QString::fromUtf16(kLock))));
    // While another run holds the folder (a second window, a second test
    // program), this one works in a folder of its own below it, removed when
    // the run ends, rather than refusing the design.
    std::unique_ptr<QTemporaryDir> own;
    // If the temporary folder cannot be made, lock is still the refused one, and the second Held()
    // test ends the calculation with a message.
    if (!lock->Held()) {
        own = std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("run-XXXXXX")));
        if (own->isValid()) {
            workFolder = CString(own->path());
            lock = std::make_unique<FolderLock>(CString(QDir(own->path()).filePath(QString::fromUtf16(kLock))));
        }
        if (!lock->Held()) {
            messages.Add(u"計算エンジンの起動に失敗しました。２重起動しました。");
            return;
        }
    }
    const QDir dir(workFolder);
    auto path = [&dir](const char16_t* name) { return CString(dir.filePath(QString::fromUtf16(name))); };

    // Nodes from the head down, then the members.
    CString nodes, elems, line;
    // N members give N + 1 nodes: the upper end of each, then the lower end of the last. Three
    // members write four lines. This relies on each member starting where the one above it ends.
    for (int i = 0; i < members.GetSize(); ++i) {
        line.Format(u"%f\t0\r\n", members.GetAt(i)->zHeadUpper);
        nodes += line;
    }
    line.Format(u"%f\t0\r\n", members.GetAt(members.GetSize() - 1)->zHeadLower);
    nodes += line;
    if (!WriteText(path(kNode), nodes)) {
        messages.Add(CString(u"ノードファイルの出力に失敗しました。\nファイル名=") + kNode);
        return;
    }
    for (int i = 0; i < members.GetSize(); ++i) {
        const tagMARW_BUZAI& m = *members.GetAt(i);
        const double es = IsValidValue(m.es) ? m.es : 0.0;
        // Type 4 needs both a usable es and useReaction; otherwise the member is type 5. With es =
        // 0.0005 it is 5 whatever the flag says, and with es = 1200 and no reaction it is 5 too,
        // though 1200 is still written.
        const int type = std::fabs(es) < 0.001 ? 5 : (m.useReaction ? 4 : 5);
        line.Format(u"%d\t%.3f\t", type, es);
        elems += line + FormatOr0(m.beta, "%.7f") + u"\t" + FormatOr0(m.ei, "%.3f") + u"\t" + FormatOr0(m.a, "%e")
            + u"\t" + FormatOr0(m.b, "%.3f") + u"\r\n";
    }
    if (!WriteText(path(kElem), elems)) {
        messages.Add(CString(u"パラメータファイルの出力に失敗しました。\nファイル名=") + kElem);
        return;
    }

    // One run: the condition file, the program, its code.
    auto run = [&](CPrmMesArwResList& list, double pitch) {
        // The rows must exist before the condition file is built, since their Z and upperEnd are
        // its content. readFunction later matches the output lines to these same rows by position.
        fillOutputRows(list, pitch);
        CString flag = value.neiModel == 1 ? u"20140918\r\n1\r\n" : u"20140918\r\n0\r\n";
        for (int i = 0; i < list.GetSize(); ++i) {
            line.Format(u"%.3f\t%d\r\n", list.GetAt(i)->Z, list.GetAt(i)->upperEnd);
            flag += line;
        }
        // Old or planted results are never taken for this run's.
        for (const char16_t* name : {kResult, kAbcd, kFunction})
            QFile::remove(path(name));
        if (!WriteText(path(kFlag), flag)) {
            messages.Add(CString(u"計算条件ファイルの出力に失敗しました。\nファイル名=") + kFlag);
            return false;
        }
        const CString program = TornvikProgram();
        // The exit status of the program is not looked at here; only a failed start and a timeout
        // are told apart.
        const ProcessRunResult ran = RunProcessAndWait(program, workFolder, CurrentTornvikSettings().timeoutMs);
        if (ran.outcome == ProcessRunResult::FailedToStart) {
            messages.Add(CString(u"計算エンジンの起動に失敗しました。\nファイル名=")
                + CString(QFileInfo(program.ToQString()).fileName()));
            return false;
        }
        if (ran.outcome == ProcessRunResult::TimedOut) {
            messages.Add(u"計算エンジンが応答しません。計算を中止しました。");
            return false;
        }
        // Because the result file was deleted before the start, a missing one means that this run
        // wrote none.
        return readResultCode(path(kResult));
    };

    // The second run deletes ABCD.txt and function.txt, so the constants and the fine results must
    // be read before it starts.
    if (!run(fineResults, 0.01))
        return;
    if (!readConstants(path(kAbcd)))
        return;
    if (!readFunction(fineResults, path(kFunction)))
        return;
    if (!run(results, outputPitch) || !readFunction(results, path(kFunction)))
        return;

    // This comes last because readFunction fills results by row index, and a row inserted earlier
    // would shift the assignment.
    takeFineExtremes();
}

// Carries the rows of greatest y and greatest M from the fine run into the output list, so a peak
// between two output depths is not lost. With an output pitch of 0.5 and the largest M at 2.37, a
// row at 2.37 is added with all the values of the fine row.
void CPrmMesArwBuzai::takeFineExtremes()
{
    for (tagMARW_RESLIST* fine : {fineResults.GetMaxY(), fineResults.GetMaxM()}) {
        if (!fine)
            continue;
        if (tagMARW_RESLIST* row = results.InsertZAtNew(fine->Z))
            *row = *fine;
    }
}

bool CPrmMesArwBuzai::readResultCode(const CString& path)
{
    QStringList lines;
    if (!ReadLines(path, lines)) {
        messages.Add(u"計算エンジンで計算に失敗しました。結果ファイルがありません。");
        return false;
    }
    // Only code 0 counts as success. An empty file gives BLANK_INT in place of a code.
    const int code = lines.isEmpty() ? BLANK_INT : StrToInt(CString(lines[0]), BLANK_INT);
    switch (code) {
    case 0:
        return true;
    case 1000:
        messages.Add(u"計算エンジンで計算に失敗しました。計算条件ファイルが異常です。");
        break;
    case 1001:
        messages.Add(u"計算エンジンで計算に失敗しました。マトリクス計算に解がありません。");
        break;
    case 1002:
        messages.Add(u"計算エンジンで計算に失敗しました。節点ファイルが異常です。");
        break;
    case 1003:
        messages.Add(u"計算エンジンで計算に失敗しました。材料ファイルが異常です。");
        break;
    default: {
        CString text;
        text.Format(u"計算エンジンで計算に失敗しました。エラーコード=%d", code);
        messages.Add(text);
        break;
    }
    }
    return false;
}

bool CPrmMesArwBuzai::readConstants(const CString& path)
{
    QStringList lines;
    if (!ReadLines(path, lines)) {
        messages.Add(CString(u"積分定数ファイルの読込みに失敗しました。\nファイル名=") + kAbcd);
        return false;
    }
    // Lines and members are paired by position up to the shorter of the two; members without a
    // line keep the constants they had.
    for (int i = 0; i < lines.size() && i < members.GetSize(); ++i) {
        const QStringList f = lines[i].split(QChar('\t'));
        double* target[]
            = {&members.GetAt(i)->intA, &members.GetAt(i)->intB, &members.GetAt(i)->intC, &members.GetAt(i)->intD};
        for (int k = 0; k < 4; ++k) {
            // Column 0 is skipped, so A to D come from columns 1 to 4. Rounding residue such as
            // 3e-15 is stored as a true zero, while a blank stays blank.
            const double v = Field(f, k + 1);
            *target[k] = IsValidValue(v) && std::fabs(v) < 1e-13 ? 0.0 : v;
        }
    }
    return true;
}

bool CPrmMesArwBuzai::readFunction(CPrmMesArwResList& list, const CString& path)
{
    QStringList lines;
    if (!ReadLines(path, lines)) {
        messages.Add(CString(u"解析結果ファイルの読込みに失敗しました。\nファイル名=") + kFunction);
        return false;
    }
    for (int i = 0; i < lines.size() && i < list.GetSize(); ++i) {
        const QStringList f = lines[i].split(QChar('\t'));
        tagMARW_RESLIST* row = list.GetAt(i);
        const double member = Field(f, 1);
        // Converting a double outside the range of int is undefined, so the size is tested first;
        // 2e9 lies just under the limit of a 32-bit int.
        row->member = IsValidValue(member) && std::fabs(member) < 2e9 ? int(member) : BLANK_INT;
        row->x = Field(f, 2);
        row->y = Field(f, 3);
        row->i = Field(f, 4);
        row->M = Field(f, 5);
        row->S = Field(f, 6);
    }
    return true;
}
