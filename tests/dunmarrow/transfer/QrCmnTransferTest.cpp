/*
 * Checks the transfer record of the slope program against stored golden files, in both directions
 * and for versions from 100 to 202. SingleArc rebuilds the content of those files in code, Bytes
 * serializes an object for comparison, and Load turns the archive exception into a bool so that
 * refused input can be tested. Damaged input is made by patching or cutting copies of the version
 * 202 file, with the offsets below. ExpectSame then shows whether a failed load left the target as
 * Edited had set it up, path and version included.
 */
#include "model/transfer/QrCmnTransfer.h"

#include "framework/Archive.h"
#include "framework/MessageBox.h"
#include "geometry/CommonFunc.h"
#include "model/transfer/QrCmnBlock.h"

#include "common/ArchiveBytes.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using testsupport::LoadBytes;
using testsupport::StoreBytes;

namespace {

// Offsets in single_arc_v202.alq, from the file's layout.
constexpr int kConditionsAt = 28 + 4; // header, reserved word
constexpr int kCrackAt = kConditionsAt + 36 + 20; // both condition blocks
// The line part fits the fixture alone: a 12-byte text head, the 6 bytes of 亀裂線 in code page 932
// and two 20-byte vertices. That puts this block at 88 + 60 + 62 = 210; a longer name or a third
// vertex in SingleArc would move it and the offsets after it.
constexpr int kHokyoAt = kCrackAt + 60 + (4 + 12 + 6 + 2 * 20); // crack block and its named two-vertex line
constexpr int kArcSetAAt = kHokyoAt + 88;
constexpr int kPassLinesAt = kArcSetAAt + 132;

// What the slope program hands over for one specified arc.
CQrCmnTransfer SingleArc()
{
    // The golden files hold these values, so changing one here breaks the byte comparisons for the
    // versions that store it.
    CQrCmnTransfer transfer;
    CQrCmnJouken jouken;
    jouken.SetJouken(0, 1, 1, 1, 9.81);
    jouken.SetRegDist(1.0, 1);
    transfer.SetJouken(jouken);

    CQrCmnCrack crack;
    crack.SetCrack(1, 0);
    CQrCmnShape line;
    line.SetName(u"亀裂線");
    CQrCmnVertex vertex;
    vertex.Set(0, 0.0, 10.0);
    line.AddVertex(vertex);
    vertex.Set(1, 20.0, 8.5);
    line.AddVertex(vertex);
    crack.SetCrackLine(line);
    crack.SetDepth(2.5);
    transfer.SetCrack(crack);

    CQrCmnArcSetRadius arcSet;
    arcSet.SetKind(0);
    // Both limits are equal, so the range has a single value; the third argument is the pitch.
    arcSet.SetCenterX(12.5, 12.5, 1.0);
    arcSet.SetCenterY(30.25, 30.25, 1.0);
    arcSet.SetThird(18.0, 18.0, 1.0);
    transfer.SetArcSet(arcSet);

    CQrCmnUnit unit;
    unit.SetRound(1, 1);
    unit.SetFs(2, 2);
    unit.SetPr(0, 1);
    unit.SetDigit3(2);
    // A new unit has 4 here, which lets the version test tell a stored unit from a reset one.
    unit.SetDigit10(3);
    unit.SetSameDigit(2);
    transfer.SetUnit(unit);
    return transfer;
}

QByteArray Bytes(const CQrCmnTransfer& transfer)
{
    // Serializing a copy leaves the const argument alone and puts the copy constructor to work in
    // each comparison.
    CQrCmnTransfer copy(transfer);
    return StoreBytes([&](CArchive& ar) { copy.Serialize(ar); });
}

QByteArray Golden(int version)
{
    return testsupport::ReadData(QStringLiteral("transfer/single_arc_v%1.alq").arg(version));
}

void PutU32(QByteArray& bytes, int offset, uint32_t v)
{
    // Lowest byte first: 203 becomes cb 00 00 00. Four bytes are overwritten in place, so the
    // length and the later offsets stay the same.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((v >> (8 * i)) & 0xFF);
}

// Loads the bytes into the object; false when the load raised the archive error.
bool Load(CQrCmnTransfer& transfer, const QByteArray& bytes)
{
    // Exceptions of other types are not caught and fail the test. After false the caller can still
    // inspect the object.
    try {
        LoadBytes(bytes, [&](CArchive& ar) { transfer.Serialize(ar); });
        return true;
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::genericException);
        return false;
    }
}

// A state unlike the fixture's, to see that a failed load leaves it alone.
CQrCmnTransfer Edited()
{
    CQrCmnTransfer transfer;
    transfer.SetPath(u"before.alq");
    transfer.m_nVersion = 150;
    transfer.m_jouken.SetJouken(1, 3, 0, 0, 10.0);
    transfer.m_arcSetA.AddNotPass(1);
    CQrCmnArrange arrange;
    arrange.m_strText1 = u"配置";
    transfer.AddArrange(arrange);
    transfer.m_unit.SetRound(1, 0);
    return transfer;
}

void ExpectSame(const CQrCmnTransfer& actual, const CQrCmnTransfer& expected)
{
    EXPECT_EQ(Bytes(actual), Bytes(expected));
    EXPECT_EQ(actual.m_nVersion, expected.m_nVersion);
    // The path is not part of the stream, so equal bytes say nothing about it.
    EXPECT_EQ(actual.m_strPath, expected.m_strPath);
}

} // namespace

TEST(QrCmnTransfer, InitialValues)
{
    const CQrCmnTransfer transfer;
    EXPECT_EQ(transfer.m_nVersion, 202);
    EXPECT_EQ(transfer.m_jouken.m_nRoadFormula, 1);
    EXPECT_EQ(transfer.m_jouken.m_nUseRegDist, 1);
    EXPECT_EQ(transfer.m_jouken.m_dGammaW, BLANK_DOUBLE);
    EXPECT_EQ(transfer.m_crack.m_nMethod, 0);
    EXPECT_EQ(transfer.m_arcSetA.m_point1.m_nID, -1);
    for (int i = 0; i < CQrCmnTransfer::RANGE_COUNT; ++i) {
        EXPECT_EQ(transfer.m_range[i].m_nIndex, i);
        EXPECT_EQ(transfer.m_range[i].m_nKind, 2);
    }
    EXPECT_EQ(CQrCmnRange().m_nIndex, -1);
    EXPECT_EQ(transfer.m_unit.m_nRoundType, 2);
    EXPECT_EQ(transfer.m_unit.m_nDigitFs, 3);
    EXPECT_EQ(transfer.m_unit.m_nDigit10, 4);
    EXPECT_EQ(transfer.m_unit.m_nSameDigit, 2);
    // Init brings an edited object back to a new one.
    CQrCmnTransfer edited = Edited();
    // Init has to reset the path, the version and the added list entries too, since ExpectSame
    // covers them.
    edited.Init();
    ExpectSame(edited, transfer);
}

TEST(QrCmnTransfer, WritesTheGoldenFileAndReadsItBack)
{
    const QByteArray golden = Golden(202);
    ASSERT_EQ(golden.size(), 2490);
    EXPECT_EQ(Bytes(SingleArc()), golden);

    CQrCmnTransfer read;
    ASSERT_TRUE(Load(read, golden));
    ExpectSame(read, SingleArc());
    // Equal bytes would not reveal a field that is missing from both streams, so some fields are
    // checked directly.
    EXPECT_EQ(read.m_crack.m_shapeLine.m_strName, u"亀裂線");
    ASSERT_EQ(read.m_crack.m_shapeLine.m_aVertex.GetSize(), 2);
    EXPECT_EQ(read.m_crack.m_shapeLine.m_aVertex[1]->m_dY, 8.5);
    EXPECT_EQ(read.m_arcSetA.m_dCenterY[CQrCmnArcSetRadius::FROM], 30.25);
    EXPECT_EQ(read.m_arcSetA.m_dThird[CQrCmnArcSetRadius::PITCH], 1.0);
    EXPECT_EQ(read.m_arcSetA.m_shapeRestrict.m_strName, u"");
    EXPECT_EQ(read.m_unit.m_nDigit10, 3);
}

TEST(QrCmnTransfer, DeepCopiesAreIndependent)
{
    CQrCmnTransfer original = SingleArc();
    original.AddArrange(CQrCmnArrange());
    // The lists hold pointers, so copying the pointers alone would let the changes below show up
    // in both objects. The fixture has no arrange and no pass line, hence the entries added here.
    original.m_arcSetA.m_passLine.AddLine(original.m_crack.m_shapeLine);
    CQrCmnTransfer copy(original);
    original.m_crack.m_shapeLine.m_aVertex[0]->m_dX = 99.0;
    original.m_arcSetA.m_passLine.m_aLine[0]->SetName(u"changed");
    original.m_aArrange[0]->m_nIndex = 7;
    EXPECT_EQ(copy.m_crack.m_shapeLine.m_aVertex[0]->m_dX, 0.0);
    EXPECT_EQ(copy.m_arcSetA.m_passLine.m_aLine[0]->m_strName, u"亀裂線");
    EXPECT_EQ(copy.m_aArrange[0]->m_nIndex, -1);
    copy = copy; // self-assignment keeps the lists
    EXPECT_EQ(copy.m_aArrange.GetSize(), 1);
}

TEST(QrCmnTransfer, ListsAndTextsRoundTrip)
{
    CQrCmnTransfer transfer = SingleArc();
    CQrCmnShape line;
    line.SetName(u"1");
    CQrCmnVertex vertex;
    vertex.Set(3, 1.5, -2.5);
    line.AddVertex(vertex);
    CQrCmnArcNotLine lines;
    lines.SetFlag(1, 255);
    lines.AddLine(line);
    lines.AddLine(CQrCmnShape());
    transfer.m_arcSetA.SetPassLine(lines);
    transfer.m_arcSetA.SetNotLine(lines);
    transfer.m_arcSetA.SetPoint1(4.0, 5.0);
    transfer.m_arcSetA.SetPoint2(6.0, 7.0);
    transfer.m_arcSetA.m_aExtra.AddNew(vertex);
    transfer.m_arcSetA.AddNotPass(1);
    transfer.m_arcSetA.AddNotPass(0);
    transfer.m_arcSetA.SetRestrict(1, line);
    transfer.m_repKeyA.SetFilter(0, 1, 1, 1.0, 1.2);
    // The blank marker has to pass the load, although NaN and infinity are refused.
    transfer.m_repKeyA.SetFilter(4, 1, 0, BLANK_DOUBLE, 5.0);
    transfer.m_repKeyA.SetDisplay(1, 0, 3);
    transfer.m_nori.m_strName[2] = u"法面";
    CQrCmnArrange arrange;
    arrange.m_nIndex = 2;
    arrange.m_strText2 = u"配置２";
    arrange.m_dValue[6] = 3.25;
    transfer.AddArrange(arrange);
    transfer.m_range[9].m_strName = u"範囲";

    const QByteArray bytes = Bytes(transfer);
    CQrCmnTransfer read;
    ASSERT_TRUE(Load(read, bytes));
    EXPECT_EQ(Bytes(read), bytes);
    EXPECT_EQ(read.m_arcSetA.m_point2.m_nID, 2);
    EXPECT_EQ(read.m_arcSetA.m_notLine.m_nColor, 255);
    ASSERT_EQ(read.m_arcSetA.m_aNotPass.size(), 2u);
    EXPECT_EQ(read.m_arcSetA.m_aNotPass[0], 1u);
    EXPECT_EQ(read.m_repKeyA.m_dBound[4][1], 5.0);
    EXPECT_EQ(read.m_repKeyA.m_nDispMode, 3);
    EXPECT_EQ(read.m_aArrange[0]->m_strText2, u"配置２");
}

TEST(QrCmnTransfer, OlderVersionsLoadWithoutTheRecordsTheyLack)
{
    // The crack record is stored from version 200 and the unit record from 201. Version 200
    // therefore loads with the crack and with a unit as Init leaves it, and 199 with neither.
    struct Case
    {
        int version;
        bool crack;
        bool unit;
    } cases[] = {{201, true, true}, {200, true, false}, {199, false, false}, {100, false, false}};
    for (const Case& c : cases) {
        CQrCmnTransfer expected = SingleArc();
        if (!c.crack)
            expected.m_crack.Init();
        if (!c.unit)
            expected.m_unit.Init();
        // The object keeps the version of the file it came from and does not move up to 202.
        expected.m_nVersion = c.version;

        CQrCmnTransfer read;
        ASSERT_TRUE(Load(read, Golden(c.version))) << c.version;
        ExpectSame(read, expected);
    }
}

TEST(QrCmnTransfer, HeaderAndLimitCases)
{
    const QByteArray golden = Golden(202);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool loads;
    };
    std::vector<Case> cases;
    {
        QByteArray tail = golden;
        // The tag fills 8 bytes of a wider field; the rest, bytes 8 to 15, is ignored on load.
        std::memcpy(tail.data() + 8, "XYZ12345", 8);
        cases.push_back({"tag field beyond the tag", tail, true});
    }
    for (int i = 0; i < 8; ++i) {
        QByteArray bad = golden;
        // Flipping one bit guarantees a different byte, so each of the 8 positions is shown to
        // matter.
        bad[i] = char(bad[i] ^ 0x20);
        cases.push_back({"tag byte differs", bad, false});
    }
    {
        QByteArray v203 = golden;
        PutU32(v203, 16, 203);
        cases.push_back({"version 203", v203, false});
    }
    {
        // The crack block's reserved bytes are not read.
        QByteArray reserved = golden;
        std::memset(reserved.data() + kCrackAt + 32, 0x7F, 8);
        cases.push_back({"crack reserved bytes", reserved, true});
    }
    for (double v : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        // The unit weight of water, in the first condition block.
        QByteArray damaged = golden;
        std::memcpy(damaged.data() + kConditionsAt + 16, &v, 8);
        cases.push_back({"a number that is not finite", damaged, false});
    }
    for (int offset : {kArcSetAAt + 124, kArcSetAAt + 128, kPassLinesAt + 8}) {
        QByteArray many = golden;
        // A file of 2490 bytes cannot supply 10000 entries, so the load must fail whichever of the
        // three counts asks for them.
        PutU32(many, offset, 10000);
        cases.push_back({"list of 10000", many, false});
    }
    for (const Case& c : cases) {
        CQrCmnTransfer read;
        EXPECT_EQ(Load(read, c.bytes), c.loads) << c.name;
        if (c.loads) {
            // An ignored byte must not be carried over: saving gives back the golden bytes, with
            // the tag field and the reserved bytes in their normal form.
            EXPECT_EQ(Bytes(read), golden) << c.name;
        }
    }
}

TEST(QrCmnTransfer, CrackReservedBytesAreWrittenZero)
{
    CQrCmnTransfer transfer = SingleArc();
    transfer.m_crack.m_dValue[3] = 123.0; // never stored
    const QByteArray bytes = Bytes(transfer);
    // 88 + 32 = 120 is the start of the reserved bytes patched in the test above; the 123.0 must
    // not leak into them.
    EXPECT_EQ(bytes.mid(kCrackAt + 32, 8), QByteArray(8, '\0'));
    EXPECT_EQ(bytes, Golden(202));
}

TEST(QrCmnTransfer, TextLimitIsOneHundredThousandBytes)
{
    for (int n : {100000, 100001}) {
        CQrCmnTransfer transfer = SingleArc();
        // Each a takes one byte in code page 932, so n is also the byte count, and 100000 is the
        // last size that loads.
        transfer.m_crack.m_shapeLine.SetName(CString(QString(n, QLatin1Char('a'))));
        CQrCmnTransfer read;
        EXPECT_EQ(Load(read, Bytes(transfer)), n == 100000) << n;
        if (n == 100000) {
            EXPECT_EQ(read.m_crack.m_shapeLine.m_strName.GetLength(), n);
        }
    }
}

TEST(QrCmnTransfer, CutShortAnywhereFailsAndLeavesTheObjectAlone)
{
    const QByteArray golden = Golden(202);
    const CQrCmnTransfer before = Edited();
    // The sizes run from 0 to 2489, so even a file lacking just its last byte must fail and leave
    // no partly read field behind.
    for (int size = 0; size < golden.size(); ++size) {
        CQrCmnTransfer target(before);
        ASSERT_FALSE(Load(target, golden.left(size))) << size;
        ExpectSame(target, before);
        // ExpectSame does not stop the test itself; without this check one fault could be reported
        // again for each remaining size.
        if (HasFailure())
            FAIL() << "changed by a file cut at " << size;
    }
}

TEST(QrCmnTransfer, OpenAndSave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CMessageBoxRecorder messages;
    const CString path = CString(dir.filePath(QStringLiteral("ケース1.alq")));

    CQrCmnTransfer saved = SingleArc();
    ASSERT_TRUE(saved.Save(path));
    EXPECT_EQ(saved.m_strPath, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Golden(202));
    file.close();

    CQrCmnTransfer opened = Edited();
    ASSERT_TRUE(opened.Open(path));
    EXPECT_EQ(opened.m_strPath, path);
    EXPECT_EQ(opened.m_nVersion, 202);
    EXPECT_EQ(Bytes(opened), Golden(202));
    EXPECT_EQ(messages.Count(), 0);

    // The name also becomes the file name, so it must be unique in the folder. In the version case
    // byte 16 changes from ca to cb, which turns the stored 202 into 203.
    struct Failure
    {
        const char* name;
        QByteArray content; // empty: no file at all
        const char16_t* message; // null: the archive error's own report
    } failures[] = {
        {"missing", QByteArray(), u"ファイルを開けません"},
        {"cut short", Golden(202).left(500), nullptr},
        {"version 203", Golden(202).replace(16, 1, "\xcb"), nullptr},
    };
    for (const Failure& f : failures) {
        const CString bad = CString(dir.filePath(QString::fromUtf8(f.name) + QStringLiteral(".alq")));
        if (!f.content.isEmpty()) {
            // The file closes at the end of this block, so its bytes are on disk before Open reads
            // them.
            QFile out(bad);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(f.content);
        }
        messages.Clear();
        CQrCmnTransfer target = Edited();
        EXPECT_FALSE(target.Open(bad)) << f.name;
        // The target still has to carry the path before.alq: a failed Open does not adopt the new
        // one.
        ExpectSame(target, Edited());
        ASSERT_EQ(messages.Count(), 1) << f.name;
        // The mask drops the icon bits, so just the buttons are compared.
        EXPECT_EQ(messages.Entries()[0].type & MB_TYPEMASK, UINT(MB_OK));
        if (f.message) {
            EXPECT_EQ(messages.LastText(), CString(f.message)) << f.name;
        } else {
            // The wording of the archive error is left open here, but it has to name the file.
            EXPECT_TRUE(messages.LastText().Find(bad) >= 0) << messages.LastText().ToUtf8();
        }
    }

    messages.Clear();
    CQrCmnTransfer unsaved = SingleArc();
    EXPECT_FALSE(unsaved.Save(CString(dir.filePath(QStringLiteral("no-such-folder/x.alq")))));
    EXPECT_EQ(messages.LastText(), u"ファイルを保存できません");
    // A failed save does not set the path, whereas the successful one above did.
    EXPECT_EQ(unsaved.m_strPath, u"");
}
