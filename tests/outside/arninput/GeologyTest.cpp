/*
 * Stores a small soil library in a temporary folder and reads it back through a second library
 * object, then checks that failed reads and writes are reported.
 */
#include "outside/arninput/GeologyArray.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace arn;

TEST(Geology, WrittenAtExitAndReadAtStart)
{
    QTemporaryDir dir;
    CGeologyArray lib;
    lib.SetPath(CString(dir.filePath(QStringLiteral("tarvGeology.dat"))));
    EXPECT_FALSE(lib.ReadData()); // no file yet: the library stays empty
    for (auto [name, c, phi] : {std::tuple {u"粘性土", 25.0, 0.0}, {u"砂質土", 0.0, 35.0}}) {
        CStratumProp* p = lib.Add();
        p->m_name = CString(name);
        p->m_c = c;
        p->m_phi = phi;
    }
    ASSERT_TRUE(lib.WriteData());

    CGeologyArray back;
    back.SetPath(lib.GetPath());
    ASSERT_TRUE(back.ReadData());
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.Find(CString(u"砂質土")), 1);
    EXPECT_EQ(back.GetAt(1)->m_phi, 35.0);
    EXPECT_EQ(back.Find(CString(u"礫")), -1);

    // A cut file is refused and the library keeps what it had.
    QFile f(lib.GetPath().ToQString());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() - 5);
    f.close();
    // With one entry gone the library differs from the file, so the checks below can tell kept
    // contents (one entry) from reloaded ones (two).
    back.RemoveAt(0);
    EXPECT_FALSE(back.ReadData());
    ASSERT_EQ(back.GetSize(), 1);
    EXPECT_EQ(back.GetAt(0)->m_name, CString(u"砂質土"));

    // The folders no/such don't exist under the temporary folder, so the write has nowhere to go.
    back.SetPath(CString(dir.filePath(QStringLiteral("no/such/file.dat"))));
    EXPECT_FALSE(back.WriteData());
}
