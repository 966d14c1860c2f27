#include "engine/job_result.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/size_format.h"
#include "i18n/catalogue.h"
#include "i18n/messages.h"

namespace ostrel {

std::string LastOutputLine(const tache& job) {
    const auto length = std::min<size_t>(static_cast<size_t>(std::max(job.outputLength, 0)),
                                         job.outputBuffer.size());
    std::string_view text(job.outputBuffer.data(), length);
    if (const auto zero = text.find('\0'); zero != std::string_view::npos) {
        text = text.substr(0, zero);
    }
    while (!text.empty()) {
        const auto end = text.find_last_not_of("\r\n");
        if (end == std::string_view::npos) {
            break;
        }
        text = text.substr(0, end + 1);
        const auto start = text.find_last_of("\r\n");
        const std::string_view line =
            start == std::string_view::npos ? text : text.substr(start + 1);
        if (line.find_first_not_of(' ') != std::string_view::npos) {
            return std::string(line);
        }
        text = start == std::string_view::npos ? std::string_view{} : text.substr(0, start);
    }
    return kNoToolLine;
}

int KillingSignal(int exitCode) {
    // Signals go up to 64; a tool's own codes above 128 lie beyond that
    // (255) or are not ours to give.
    constexpr int kSignalBase = 128;
    constexpr int kHighestSignal = 64;
    return exitCode > kSignalBase && exitCode <= kSignalBase + kHighestSignal
               ? exitCode - kSignalBase
               : 0;
}

std::string ToolFailureText(const tache& job, int exitCode) {
    if (const int signal = KillingSignal(exitCode); signal != 0) {
        return ReplaceMark(CatalogueText(Msg::kToolKilled), "%s", std::to_string(signal));
    }
    return LastOutputLine(job);
}

std::string FormatOneDecimal(double value) {
    const double rounded = std::nearbyint(value / 0.1) * 0.1;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", rounded);
    std::string text(buffer);
    const QString separator = QLocale().decimalPoint();
    if (const auto dot = text.find('.'); dot != std::string::npos && separator != ".") {
        text.replace(dot, 1, separator.toStdString());
    }
    return text;
}

double ResultRatio(int direction, int64_t inputSize, int64_t outputSize) {
    const auto compressed = direction == kDirectionCompress ? outputSize : inputSize;
    const auto whole = direction == kDirectionCompress ? inputSize : outputSize;
    if (whole <= 0 || compressed < 0) {
        return 0.0;
    }
    return static_cast<double>(compressed) * 100.0 / static_cast<double>(whole);
}

std::string ResultValues(int64_t inputSize, int64_t outputSize, double ratio,
                         int64_t elapsedSeconds) {
    const auto sizeLine = [](int64_t size) {
        return " : " + std::to_string(size) + CatalogueText(Msg::kBytesOpen) + FormatSize(size) +
               ")";
    };
    return sizeLine(inputSize) + "\n" + sizeLine(outputSize) + "\n : " + FormatOneDecimal(ratio) +
           " %\n : " + FormatDuration(elapsedSeconds);
}

std::string ElapsedText(int64_t elapsedSeconds) {
    return LineField(CatalogueText(Msg::kSummaryNames), 4) + ": " + FormatDuration(elapsedSeconds);
}

}  // namespace ostrel
