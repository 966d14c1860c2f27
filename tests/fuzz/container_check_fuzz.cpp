// Files of any content through crc32's survey and check: never a crash, and
// a file found intact has every block placed and its image's checksum.
#include "codec/codec_error.h"
#include "codec/container_check.h"
#include "fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = ostrel::fuzz::WriteFile("in", data, size);
    ostrel::codec::DecodeOptions options;
    options.threads = size % 2 == 0 ? 1 : 3;  // the inline and the threaded pipeline
    try {
        const ostrel::codec::ContainerCheck check = ostrel::codec::CheckContainer(input, options);
        const auto& survey = check.survey;
        if (check.Intact() &&
            (!check.crc || survey.places.size() != survey.counts.blocks || !survey.Intact())) {
            ostrel::fuzz::Broken("an intact file without its checksum or its blocks");
        }
        if (survey.PlaysOnPsp() && !survey.Intact()) {
            ostrel::fuzz::Broken("a damaged index said to play");
        }
    } catch (const ostrel::codec::CodecError&) {
    }
    return 0;
}
