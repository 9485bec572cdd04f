// The parts of a path, with the folder separators of old site files too.
#include "outside/arninput/PathHelpers.h"

#include <gtest/gtest.h>

TEST(PathHelpersTest, PartsOfAPath)
{
    // The path, then its folder, name, name without extension, extension.
    struct Row
    {
        const char16_t* path;
        const char16_t* parts[4];
    };
    const Row rows[] = {
        {u"/data/現場.tv8", {u"/data/", u"現場.tv8", u"現場", u"tv8"}},
        {u"C:\\古い\\現場.v2.TV8", {u"C:\\古い\\", u"現場.v2.TV8", u"現場.v2", u"TV8"}},
        {u"/data.d/名前", {u"/data.d/", u"名前", u"名前", u""}},
        {u"", {u"", u"", u"", u""}},
    };
    for (const Row& r : rows) {
        const CString path(r.path);
        EXPECT_EQ(arn::GetFileDirectory(path), CString(r.parts[0])) << path.ToUtf8();
        EXPECT_EQ(arn::GetSingleFileName(path), CString(r.parts[1])) << path.ToUtf8();
        EXPECT_EQ(arn::GetSingleFileNameNoExt(path), CString(r.parts[2])) << path.ToUtf8();
        EXPECT_EQ(arn::GetFileExtension(path), CString(r.parts[3])) << path.ToUtf8();
    }
}
