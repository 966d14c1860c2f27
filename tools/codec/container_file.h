// The first and last steps every container format shares: reading a file's
// fixed header with its magic, and finishing an output once its header and
// index are known.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/codec_progress.h"
#include "codec/file_io.h"

namespace ostrel::codec {

// Fills `head` from the start of `input`; CodecError ("not a <format> file:
// ...") when the file is shorter than the header or the magic differs.
void ReadContainerHead(InputFile& input, std::span<std::uint8_t> head, std::string_view magic,
                       std::string_view format);

// Reads a container's header and index through its pure parser: the fixed
// header (checked as ReadContainerHead does), then as many bytes as
// `head_size(header, file size)` says, given to `parse(head, file size)`.
template <typename HeadSize, typename Parse>
auto ReadContainerIndex(InputFile& input, std::size_t header_size, std::string_view magic,
                        std::string_view format, HeadSize head_size, Parse parse) {
    std::vector<std::uint8_t> head(header_size);
    ReadContainerHead(input, head, magic, format);
    head.resize(head_size(std::span<const std::uint8_t>(head), input.size()));
    input.ReadAt(0, head);
    return parse(std::span<const std::uint8_t>(head), input.size());
}

// Writes `head` at the start of `output`, reports an image without blocks
// once (so a caller still sees its 100 %), and makes the output final.
CodecSummary CommitContainer(OutputFile& output, std::span<const std::uint8_t> head,
                             std::uint64_t image_size, std::uint64_t blocks,
                             const ProgressCallback& progress);

// Where a decoder puts the image: the output file, or nothing at all when the
// caller takes the image through DecodeOptions::sink. The decoders' workers
// write their parts with WriteWithin; the sink sees them in order.
class DecodedImage {
  public:
    DecodedImage(const std::string& path, const InputFile& input, const DecodeOptions& options);

    void Reserve(std::uint64_t size);
    // Any thread; nothing happens without a file.
    void WriteWithin(std::uint64_t offset, std::span<const std::uint8_t> data) const;
    void WriteWithinSkippingZeros(std::uint64_t offset, std::span<const std::uint8_t> data,
                                  std::size_t piece) const;
    // The ordered stage: hands `data` to the sink, if there is one.
    void Consume(std::span<const std::uint8_t> data) const;
    std::uint64_t size() const { return size_; }
    void Commit();

  private:
    std::optional<OutputFile> file_;
    const ImageSink* sink_ = nullptr;
    std::uint64_t size_ = 0;
};

// The decoders' last step: an image without blocks still reports its 100 %
// once, then the decoded image becomes final.
CodecSummary CommitDecoded(DecodedImage& output, std::uint64_t container_size, std::uint64_t blocks,
                           const ProgressCallback& progress);

}  // namespace ostrel::codec
