// Objects that reuse the blocks their thread freed: a freed block comes back
// on the thread that freed it, whichever thread made it, and the kept blocks
// are freed when the thread ends (the leak check of the sanitizer build sees
// any that are not).
#include "stability/SliceList.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

TEST(Recycled, BlocksComeBackOnTheThreadThatFreedThem)
{
    std::unique_ptr<CSliceDetail> made;
    const void* block = nullptr;
    std::thread maker([&] {
        made = std::make_unique<CSliceDetail>();
        made->thickness = 5;
        block = made.get();
    });
    maker.join();

    std::thread user([&] {
        made.reset();
        auto again = std::make_unique<CSliceDetail>();
        EXPECT_EQ(again.get(), block);
        EXPECT_EQ(again->thickness, 0); // a new object, not the old one

        // Many at once: all kept and handed out again, the rest to the heap.
        std::vector<std::unique_ptr<CDString>> many;
        for (int i = 0; i < CRecycled<CDString>::kKeep + 100; ++i)
            many.push_back(std::make_unique<CDString>(i, CString(u"[EMPTY]")));
        many.clear();
        for (int i = 0; i < 100; ++i)
            many.push_back(std::make_unique<CDString>(i));
        EXPECT_EQ(many.back()->value, 99);
    });
    user.join();

    std::thread other([&] {
        auto fresh = std::make_unique<CSliceHeight>();
        fresh->AddNew(1.5, 0);
        EXPECT_EQ(fresh->GetValue(0), 1.5);
    });
    other.join();
}
