/*
 * Steps a map of records through given times to show that a write extends a record's life by a
 * window, while a find does not.
 */
#include "server/RecentRecords.h"

#include <gmock/gmock.h>

namespace server {
namespace {

TEST(RecentRecords, ARecordLastsAWindowFromItsLastWriteAndTheRestAreForgotten) {
    constexpr std::int64_t WINDOW = 1000;
    RecentRecords<int, int> records(WINDOW);
    for (int key = 0; key < 100; ++key)
        ++records.write(key, 0);
    ++records.write(7, WINDOW - 1);
    // Last written at 999, it is found at 1998 and gone at 1999.
    EXPECT_EQ(*records.find(7, 2 * WINDOW - 2), 2);
    EXPECT_EQ(records.find(8, WINDOW), nullptr);
    EXPECT_EQ(records.find(7, 2 * WINDOW - 1), nullptr);
    EXPECT_EQ(records.write(8, 2 * WINDOW), 0) << "afresh";
    EXPECT_EQ(records.size(), 1U) << "the others are gone";
}

} // namespace
} // namespace server
