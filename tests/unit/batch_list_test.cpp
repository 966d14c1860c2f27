// The batch file list: marks, the two sorts, clearing, and the saved list.
#include "batch/batch_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "batch/list_file.h"
#include "support/temp_dir.h"

namespace ostrel {
namespace {

std::vector<bool> Marks(const BatchList& list) {
    std::vector<bool> marks;
    for (int row = 0; row < list.Count(); ++row) {
        marks.push_back(list.Checked(row));
    }
    return marks;
}

TEST(BatchList, AppendsCheckedEntriesInOrderKeepingDuplicates) {
    BatchList list;
    list.Append({"/a/one.iso", "/a/much/longer/name.iso"});
    list.AppendOne("/a/one.iso");
    EXPECT_EQ(list.Paths(),
              (std::vector<std::string>{"/a/one.iso", "/a/much/longer/name.iso", "/a/one.iso"}));
    EXPECT_EQ(Marks(list), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.data(list.index(1), Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST(BatchList, MarksFollowTheViewAndTheMenu) {
    BatchList list;
    list.Append({"/x/a.iso", "/x/b.iso", "/x/c.iso"});
    EXPECT_TRUE(list.setData(list.index(1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(list.CheckedPaths(), (std::vector<std::string>{"/x/a.iso", "/x/c.iso"}));
    list.SetAllChecked(false);
    EXPECT_TRUE(list.CheckedPaths().empty());
    list.SetAllChecked(true);
    EXPECT_EQ(list.CheckedPaths().size(), 3u);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Paths().empty());
}

TEST(BatchList, SortByNameIgnoresCaseAndClearsEveryMark) {
    BatchList list;
    list.Append({"/g/beta.iso", "/g/Alpha.iso", "/g/gamma.iso", "/g/ALPHB.iso", "/G/delta.iso"});
    list.SetChecked(0, false);
    list.SortByName();
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"/g/Alpha.iso", "/g/ALPHB.iso", "/g/beta.iso",
                                                      "/G/delta.iso", "/g/gamma.iso"}));
    EXPECT_EQ(Marks(list), std::vector<bool>(5, false));
}

TEST(BatchList, SortBySizePutsTheLargestFirstAndUnreadableLast) {
    const std::map<std::string, int64_t> sizes = {
        {"small", 10}, {"huge", 5'000'000'000}, {"gone", -1}, {"mid", 4096}, {"empty", 0}};
    BatchList list;
    list.Append({"gone", "small", "mid", "empty", "huge"});
    int reads = 0;
    list.SortBySize([&](const std::string& path) {
        ++reads;
        return sizes.at(path);
    });
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"huge", "mid", "small", "empty", "gone"}));
    EXPECT_EQ(reads, 5);  // one read per entry, not per comparison
    EXPECT_EQ(Marks(list), std::vector<bool>(5, false));
}

TEST(BatchList, SortBySizeReadsTheFilesThemselves) {
    test::TempDir dir;
    const std::string a = dir.Write("a.iso", std::string(300, 'a'));
    const std::string b = dir.Write("b.iso", std::string(900, 'b'));
    const std::string c = dir.Write("c.iso", std::string(600, 'c'));
    BatchList list;
    list.Append({a, dir.File("deleted.iso"), b, c});
    list.SortBySize([](const std::string& path) {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        return error ? int64_t{-1} : static_cast<int64_t>(size);
    });
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{b, c, a, dir.File("deleted.iso")}));
}

TEST(BatchListFile, HoldsEveryEntryOnePerLineUnderTheMomentsName) {
    test::TempDir dir;
    BatchList list;
    list.Append({"/isos/1.iso", "/isos/2.iso", "/isos/3.cso", "/isos/4.iso", "/isos/5.dax"});
    list.SetAllChecked(false);
    list.SetChecked(1, true);
    list.SetChecked(3, true);
    std::tm moment{};
    moment.tm_year = 2008 - 1900;
    moment.tm_mon = 0;
    moment.tm_mday = 31;
    moment.tm_hour = 23;
    moment.tm_min = 59;
    moment.tm_sec = 58;
    moment.tm_isdst = -1;
    const std::time_t when = std::mktime(&moment);
    const auto saved = SaveBatchList(list.Paths(), dir.path(), when);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, dir.File("batch_list_20080131_235958.txt"));
    EXPECT_EQ(test::ReadFile(*saved),
              "/isos/1.iso\n/isos/2.iso\n/isos/3.cso\n/isos/4.iso\n/isos/5.dax\n");
}

TEST(BatchListFile, AnUnwritableFolderGivesNothing) {
    test::TempDir dir;
    EXPECT_FALSE(SaveBatchList({"/a.iso"}, dir.File("missing/folder"), std::time(nullptr)));
}

}  // namespace
}  // namespace ostrel
