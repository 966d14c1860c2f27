// skelda -com|-dec [options] INPUT OUTPUT: CSO conversion with a media scan.
#include <csignal>
#include <string_view>
#include <vector>

#include "codec/tool_output.h"
#include "common/usage_texts.h"
#include "skelda/skelda_options.h"
#include "skelda/skelda_run.h"

int main(int argc, char** argv) {
    // A file size limit then shows as a write error with a message.
    std::signal(SIGXFSZ, SIG_IGN);
    ostrel::codec::ToolOutput out("skelda");
    if (argc < 2) {
        out.Usage(ostrel::tools::kSkeldaUsage);
        return ostrel::codec::kExitOk;
    }
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = ostrel::skelda::ParseSkeldaArguments(args);
    if (!parsed.options) {
        return out.Fail(parsed.error, ostrel::codec::kExitBadArguments);
    }
    return ostrel::skelda::RunSkelda(*parsed.options);
}
