#include "engine/job_result.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cstring>

#include "i18n/catalogue.h"

namespace ostrel {
namespace {

void Capture(tache& job, const std::string& output) {
    job.outputBuffer.assign(output.begin(), output.end());
    job.outputBuffer.push_back('\0');
    job.outputLength = static_cast<int32_t>(output.size());
}

TEST(JobResultTest, TheLastLineOfTheToolsOutput) {
    struct Case {
        const char* output;
        const char* line;
    };
    const Case cases[] = {
        {"P:123\ncompress  45%\rciso: error: disk full\n\n", "ciso: error: disk full"},
        {"P:1\nfirst\nlast", "last"},
        {"P:1\n decompress  99%\r", " decompress  99%"},
        {"P:1\nreal line\n   \n\r\n", "real line"},
        {"", "Error!"},
        {"\n\n\r", "Error!"},
    };
    for (const Case& c : cases) {
        tache job("in", "out", kDirectionCompress);
        Capture(job, c.output);
        EXPECT_EQ(LastOutputLine(job), c.line) << c.output;
    }
    tache empty("in", "out", kDirectionCompress);
    EXPECT_EQ(LastOutputLine(empty), "Error!");
}

TEST(JobResultTest, OneDecimalHalvesToEven) {
    QLocale::setDefault(QLocale::c());
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{50.0, "50"}, {50.25, "50.2"}, {50.35, "50.4"}, {33.333333, "33.3"},
                          {0.05, "0"},  {0.25, "0.2"},   {100.0, "100"},  {12.96, "13"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatOneDecimal(c.value), c.text) << c.value;
    }
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(FormatOneDecimal(50.3), "50,3");
    QLocale::setDefault(QLocale::c());
}

TEST(JobResultTest, RatioAndResultValues) {
    BuildCatalogue();
    QLocale::setDefault(QLocale::c());
    const int64_t mib = 1048576;
    EXPECT_DOUBLE_EQ(ResultRatio(kDirectionCompress, 700 * mib, 350 * mib), 50.0);
    EXPECT_DOUBLE_EQ(ResultRatio(kDirectionDecompress, 350 * mib, 700 * mib), 50.0);
    EXPECT_DOUBLE_EQ(ResultRatio(kDirectionCompress, 0, 10), 0.0);
    const std::string values = ResultValues(1000, 500, 50.0, 61);
    EXPECT_EQ(LineField(values, 0).rfind(" : 1000 bytes (", 0), 0u);
    EXPECT_EQ(LineField(values, 1).rfind(" : 500 bytes (", 0), 0u);
    EXPECT_EQ(LineField(values, 2), " : 50 %");
    EXPECT_EQ(LineField(values, 3).rfind(" : 1 min", 0), 0u);
    EXPECT_EQ(ElapsedText(61).rfind("Elapsed time: 1 min", 0), 0u);
}

}  // namespace
}  // namespace ostrel
