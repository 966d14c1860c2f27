// The first and last steps every container format shares: reading a file's
// fixed header with its magic, and finishing an output once its header and
// index are known.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "codec/codec_progress.h"
#include "codec/file_io.h"

namespace ostrel::codec {

// Fills `head` from the start of `input`; CodecError ("not a <format> file:
// ...") when the file is shorter than the header or the magic differs.
void ReadContainerHead(InputFile& input, std::span<std::uint8_t> head, std::string_view magic,
                       std::string_view format);

// Writes `head` at the start of `output`, reports an image without blocks
// once (so a caller still sees its 100 %), and makes the output final.
CodecSummary CommitContainer(OutputFile& output, std::span<const std::uint8_t> head,
                             std::uint64_t image_size, std::uint64_t blocks,
                             const ProgressCallback& progress);

// The decoders' last step: an image without blocks still reports its 100 %
// once, then the decoded image becomes final.
CodecSummary CommitDecoded(OutputFile& output, std::uint64_t container_size, std::uint64_t blocks,
                           const ProgressCallback& progress);

}  // namespace ostrel::codec
