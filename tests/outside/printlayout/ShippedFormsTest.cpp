// Every print form shipped in resources/PrnFiles reads, and is copied beside
// the programs.
#include "common/TestSupport.h"
#include "outside/printlayout/FormReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(ShippedForms, EveryFormReadsAndLiesBesideThePrograms)
{
    // The forms are found by going up from the test data folder, so this holds only while that
    // folder lies two levels below the one with resources.
    const QDir source(testsupport::DataDir() + QStringLiteral("/../../resources/PrnFiles"));
    const QStringList forms = source.entryList({QStringLiteral("*.gfm")}, QDir::Files);
    // Without this check an empty or misplaced folder would let the loop below run zero times and
    // the test pass.
    ASSERT_FALSE(forms.isEmpty()) << source.path().toStdString();
    // The copy is looked for next to the running test executable, not in the source tree.
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/PrnFiles"));
    for (const QString& name : forms) {
        CString error;
        const auto form = ReadFormFile(CString(source.filePath(name)), &error);
        EXPECT_TRUE(form) << error.ToUtf8();
        // A failed EXPECT does not stop the test, so the result is tested again before it is
        // dereferenced, and the remaining forms are still tried.
        if (form) {
            EXPECT_FALSE(form->blocks.empty()) << name.toStdString();
        }
        EXPECT_TRUE(QFile::exists(beside.filePath(name))) << name.toStdString();
    }
}

TEST(ShippedForms, BadFormsAreRefusedWithTheirReason)
{
    const struct
    {
        // The text is handed over as bytes, without a file on disk.
        const char* xml;
        // A fragment of the expected message. It tells one refusal from another, so a form turned
        // away for some different fault fails the test.
        const char* reason;
    } cases[] = {
        {"<form><block name='0' height='5'/>", "not well-formed"},
        {"<page/>", "root element"},
        {"<form paper='B5'/>", "paper"},
        {"<form orientation='up'/>", "orientation"},
        {"<form margins='1 2 3'/>", "margins"},
        {"<form><block height='5'/></form>", "needs a name"},
        {"<form><block name='0' height='5'/><block name='0' height='5'/></form>", "twice"},
        {"<form><block name='0' height='-1'/></form>", "height"},
        {"<form><block name='0' height='1,5'/></form>", "bad number"},
        {"<form><block name='0' height='5'><field x='0' y='0' w='1' h='1'/></block></form>", "missing slot"},
        {"<form><block name='0' height='5'><text x='0' y='0' w='1' h='1' angle='45'/></block></form>", "angle"},
        {"<form><block name='0' height='5'><frame x='0' y='0' w='1' h='1'/></block></form>", "name"},
        {"<form><block name='0' height='5'><cells h='5' widths='1 2'><cell/></cells></block></form>", "fewer"},
        {"<form><block name='0' height='5'><circle/></block></form>", "unknown item"},
        {"<form><block name='0' height='5'><text x='0' y='0' w='1' h='1'>a<b/></text></block></form>", "only ref"},
        {"<form><block name='0' height='5'><text x='0' y='0' w='1' h='1'>a<ref/></text></block></form>", "slot"},
        {"<form><block name='0' height='5'><line x1='0' y1='0' x2='1' y2='1' if='2' unless='2'/></block></form>",
            "not both"},
        {"<form><block name='0' height='5'><line x1='0' y1='0' x2='1' y2='1' if='-1'/></block></form>", "if must"},
    };
    for (const auto& c : cases) {
        CString error;
        EXPECT_FALSE(ReadFormBytes(QByteArray(c.xml), CString("Bad.gfm"), &error)) << c.xml;
        // Find gives the position of the fragment, where 0 is a match at the very start and a
        // negative value means it is absent.
        EXPECT_GE(error.Find(CString(c.reason)), 0) << c.xml << " -> " << error.ToUtf8();
        // The name passed in beside the bytes has to appear in the message, so that a user can
        // tell which form was refused.
        EXPECT_GE(error.Find(CString("Bad.gfm")), 0) << error.ToUtf8();
    }
}
