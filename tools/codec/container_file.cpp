#include "codec/container_file.h"

#include <cstring>
#include <string>

#include "codec/codec_error.h"

namespace ostrel::codec {

void ReadContainerHead(InputFile& input, std::span<std::uint8_t> head, std::string_view magic,
                       std::string_view format) {
    if (input.size() < head.size()) {
        throw CodecError("not a " + std::string(format) + " file: the header is truncated");
    }
    input.ReadAt(0, head);
    if (std::memcmp(head.data(), magic.data(), magic.size()) != 0) {
        throw CodecError("not a " + std::string(format) + " file: bad magic");
    }
}

CodecSummary CommitContainer(OutputFile& output, std::span<const std::uint8_t> head,
                             std::uint64_t image_size, std::uint64_t blocks,
                             const ProgressCallback& progress) {
    output.WriteAt(0, head);
    if (progress && blocks == 0) {
        progress({0, 0, output.size()});
    }
    const CodecSummary summary{image_size, output.size()};
    output.Commit();
    return summary;
}

CodecSummary CommitDecoded(OutputFile& output, std::uint64_t container_size, std::uint64_t blocks,
                           const ProgressCallback& progress) {
    if (progress && blocks == 0) {
        progress({container_size, container_size, 0});
    }
    const CodecSummary summary{container_size, output.size()};
    output.Commit();
    return summary;
}

}  // namespace ostrel::codec
