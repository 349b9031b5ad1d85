#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "data/DBManager.h"
#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "engine/io/Resources.h"

// The game's own table set, as the build packed it from content/, in the sheet store, with an empty table store
// for the readers to fill.
class ContentFixture : public testing::Test {
protected:
    void SetUp() override {
        ExcelReader::ResetForTests();
        Resources::ResetForTests();
        const std::optional<std::vector<std::uint8_t>> bytes = Resources::Load("dt_crbin");
        ASSERT_TRUE(bytes) << "no dt_crbin in " << Resources::Root();
        std::optional<std::map<std::string, std::string>> sheets =
            ExcelReader::DecryptStore(*bytes, ExcelReader::SourceAddress());
        ASSERT_TRUE(sheets) << "dt_crbin decrypts with the workbook address";
        ExcelReader::SetData(std::move(*sheets));
        store = std::make_unique<DBManager>();
        TableStep::SetFailureHandler([](const std::string&, TableStep::Action) {});
    }

    void TearDown() override {
        TableStep::SetFailureHandler({});
        store.reset();
        ExcelReader::ResetForTests();
    }

    // Runs one reader as the start routine does; a sheet it cannot read fails the test with the reader's error.
    void Read(const std::function<void()>& reader) {
        bool done = false;
        TableStep::Run(reader, [&] { done = true; });
        EXPECT_TRUE(done) << TableStep::LastError();
    }

    // The ids of a table, for cross-reference checks.
    template <typename Row, typename Id>
    static std::set<int> Ids(const std::vector<Row>& rows, Id id) {
        std::set<int> ids;
        for (const Row& row : rows) ids.insert(id(row));
        return ids;
    }

    std::unique_ptr<DBManager> store;
};
