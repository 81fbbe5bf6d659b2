// SPDX-FileCopyrightText: 2026 The Phasorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data_files.h"

#include "phasorama/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace phasorama {
namespace {

// The languages of the catalogues, as the build found them.
std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    const std::string_view listed = PHASORAMA_LANGUAGES;
    std::size_t begin = 0;
    while (begin < listed.size()) {
        const std::size_t end = std::min(listed.find(',', begin), listed.size());
        languages.emplace_back(listed.substr(begin, end - begin));
        begin = end + 1;
    }
    return languages;
}

// The install check reads the build's list, which the build takes from the headers by their
// text; held here to what the engine itself names, a row written so that the build misses it
// fails.
TEST(DataFiles, TheBuildsListIsWhatTheProgramReads) {
    std::ifstream in(PHASORAMA_DATA_FILE_LIST);
    ASSERT_TRUE(in) << PHASORAMA_DATA_FILE_LIST;
    std::vector<std::string> listed;
    for (std::string line; std::getline(in, line);) {
        listed.push_back(line);
    }
    EXPECT_EQ(listed, DataFiles(Languages()));
}

// Every file the program reads is shipped, and nothing is shipped that it does not read.
TEST(DataFiles, AreTheFilesOfTheDataFolder) {
    const std::vector<std::string> names = DataFiles(Languages());
    const std::set<std::string> read(names.begin(), names.end());
    EXPECT_EQ(read.size(), names.size()) << "a name comes twice";
    for (const std::string& name : names) {
        const std::filesystem::path path = testing::DataPath(name);
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << name;
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_GT(std::filesystem::file_size(path), 0U) << name;
        }
    }
    const std::filesystem::path folder(PHASORAMA_DATA_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            const std::string name = entry.path().lexically_relative(folder).generic_string();
            EXPECT_TRUE(read.contains(name)) << "data/" << name << " is read by nothing";
        }
    }
}

TEST(DataFiles, NamesAsTheProgramOpensThem) {
    EXPECT_EQ(DiagramFile(CircuitKind::SeriesRLC), "circuits/RLC1.jpg");
    EXPECT_EQ(DiagramPath(CircuitKind::PureResistor), "./circuits/R.jpg");
    EXPECT_EQ(EvaluationPicture(true), "correct.png");
    EXPECT_EQ(EvaluationPicture(false), "false.png");
    EXPECT_EQ(HelpFile(HelpTopic::Electronics, {}), "help1.txt");
    EXPECT_EQ(HelpFile(HelpTopic::Program, "de"), "help2_de.txt");
}

} // namespace
} // namespace phasorama
