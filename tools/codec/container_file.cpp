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

DecodedImage::DecodedImage(const std::string& path, const InputFile& input,
                           const DecodeOptions& options) {
    if (options.sink) {
        sink_ = &options.sink;
    } else {
        file_.emplace(path, input);
    }
}

void DecodedImage::Reserve(std::uint64_t size) {
    if (file_) {
        file_->Reserve(size);
    }
    size_ = size;
}

void DecodedImage::WriteWithin(std::uint64_t offset, std::span<const std::uint8_t> data) const {
    if (file_) {
        file_->WriteWithin(offset, data);
    }
}

void DecodedImage::WriteWithinSkippingZeros(std::uint64_t offset,
                                            std::span<const std::uint8_t> data,
                                            std::size_t piece) const {
    if (file_) {
        file_->WriteWithinSkippingZeros(offset, data, piece);
    }
}

void DecodedImage::Consume(std::span<const std::uint8_t> data) const {
    if (sink_ != nullptr) {
        (*sink_)(data);
    }
}

void DecodedImage::Commit() {
    if (file_) {
        file_->Commit();
    }
}

CodecSummary CommitDecoded(DecodedImage& output, std::uint64_t container_size, std::uint64_t blocks,
                           const ProgressCallback& progress) {
    if (progress && blocks == 0) {
        progress({container_size, container_size, 0});
    }
    const CodecSummary summary{container_size, output.size()};
    output.Commit();
    return summary;
}

}  // namespace ostrel::codec
