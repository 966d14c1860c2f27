// Reads CSO, DAX and JSO files as the PSP's ISO driver does, by its rules
// and nothing else (see FORMATS.md, "How the PSP reads these files"), with
// zlib and liblzo2 directly rather than our codecs:
// - a block's stored size is the difference of its index entry and the next
//   one; its data starts at its offset plus the per-block header (DAX 2
//   bytes, JSO with block headers 4 bytes), which the size still counts;
// - CSO: the high bit of the entry = copied, else raw deflate;
// - DAX: version 1 copies a frame of exactly 8192 bytes, inflates any other
//   (version 0 inflates all); NC areas are not looked at; the last frame is
//   read up to 9216 bytes from its offset;
// - JSO: a block of exactly the block size is copied, any other decoded
//   (LZO1X, or raw deflate for zlib).
// Reads go by 2048-byte sectors, each decoding the blocks it touches.
#pragma once

#include <lzo/lzo1x.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::test {

class PspReader {
  public:
    static constexpr std::uint32_t kSector = 2048;

    // `file` holds the whole CSO, DAX or JSO file.
    explicit PspReader(std::string file) : file_(std::move(file)) { ReadHeader(); }

    // Empty when the driver takes the file; else why not.
    const std::string& refusal() const { return refusal_; }
    std::uint64_t image_size() const { return image_size_; }

    // `count` sectors from sector `lba` (clipped to the image), or nothing
    // when a block they touch cannot be decoded.
    std::optional<std::string> ReadSectors(std::uint64_t lba, std::uint64_t count) const {
        const std::uint64_t from = lba * kSector;
        const std::uint64_t to = std::min(image_size_, (lba + count) * kSector);
        std::string out;
        for (std::uint64_t at = from; at < to;) {
            const std::uint64_t n = at / block_;
            const std::optional<std::string> data = Block(n);
            if (!data) {
                return std::nullopt;
            }
            const std::uint64_t within = at - n * block_;
            const std::uint64_t take = std::min<std::uint64_t>(to - at, block_ - within);
            if (data->size() < within + take) {
                return std::nullopt;  // decoded short
            }
            out.append(*data, within, take);
            at += take;
        }
        return out;
    }

  private:
    enum class Kind { kCso, kDax, kJso };

    std::uint32_t Le32(std::uint64_t at) const {
        std::uint32_t v = 0;
        if (at + 4 <= file_.size()) {
            std::memcpy(&v, file_.data() + at, 4);
        }
        return v;
    }
    std::uint64_t Le64(std::uint64_t at) const {
        return Le32(at) | std::uint64_t{Le32(at + 4)} << 32;
    }
    std::uint32_t Byte(std::uint64_t at) const {
        return at < file_.size() ? static_cast<unsigned char>(file_[at]) : 0;
    }

    void ReadHeader() {
        const std::string magic = file_.substr(0, 4);
        if (magic == "CISO") {
            kind_ = Kind::kCso;
            image_size_ = Le64(0x08);
            block_ = Le32(0x10);
            shift_ = Byte(0x15);
            if (Byte(0x14) > 1) {
                refusal_ = "CSO version";
            }
        } else if (magic == std::string("DAX\0", 4)) {
            kind_ = Kind::kDax;
            image_size_ = Le32(0x04);
            block_ = 8192;
            dax_version_ = Le32(0x08);
        } else if (magic == "JISO") {
            kind_ = Kind::kJso;
            block_ = Byte(0x06) | Byte(0x07) << 8;
            jso_headers_ = Byte(0x08) == 1;
            jso_method_ = Byte(0x0A);
            image_size_ = Le32(0x0C);
        } else {
            refusal_ = "magic";
            return;
        }
        if (block_ == 0 || image_size_ % kSector != 0) {
            refusal_ = "the block size, or an image size not a multiple of 2048";
        }
    }

    std::uint64_t Blocks() const { return (image_size_ + block_ - 1) / block_; }

    // File bytes [from, from + size), clipped to the file's end.
    std::string Bytes(std::uint64_t from, std::uint64_t size) const {
        if (from >= file_.size()) {
            return {};
        }
        return file_.substr(from, std::min<std::uint64_t>(size, file_.size() - from));
    }

    std::optional<std::string> Block(std::uint64_t n) const {
        switch (kind_) {
            case Kind::kCso: {
                const std::uint32_t entry = Le32(0x18 + n * 4);
                const std::uint64_t start = std::uint64_t{entry & 0x7FFFFFFFu} << shift_;
                const std::uint64_t end = std::uint64_t{Le32(0x18 + (n + 1) * 4) & 0x7FFFFFFFu}
                                          << shift_;
                if (end < start) {
                    return std::nullopt;
                }
                if (entry & 0x80000000u) {
                    return Bytes(start, block_);
                }
                return Inflate(Bytes(start, end - start));
            }
            case Kind::kDax: {
                const std::uint64_t frames = Blocks();
                const std::uint64_t start = Le32(0x20 + n * 4);
                const std::uint64_t size =
                    n + 1 < frames ? Le32(0x20 + (n + 1) * 4) - start
                                   : std::min<std::uint64_t>(9216, file_.size() - start);
                constexpr std::uint64_t kSkipped = 2;
                if (dax_version_ == 1 && size == block_) {
                    return Bytes(start + kSkipped, block_);
                }
                return Inflate(Bytes(start + kSkipped, size - std::min(size, kSkipped)));
            }
            case Kind::kJso: {
                const std::uint64_t start = Le32(0x30 + n * 4);
                const std::uint64_t end = Le32(0x30 + (n + 1) * 4);
                if (end < start) {
                    return std::nullopt;
                }
                const std::uint64_t size = end - start;
                const std::string data = Bytes(start + (jso_headers_ ? 4 : 0), size);
                if (size == block_) {
                    return data;
                }
                return jso_method_ == 0 ? Unlzo(data) : Inflate(data);
            }
        }
        return std::nullopt;
    }

    // Raw deflate; bytes after the end of the stream are ignored.
    std::optional<std::string> Inflate(const std::string& in) const {
        std::string out(block_, '\0');
        z_stream z{};
        if (inflateInit2(&z, -15) != Z_OK) {
            return std::nullopt;
        }
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        const int result = inflate(&z, Z_FINISH);
        out.resize(z.total_out);
        inflateEnd(&z);
        if (result != Z_STREAM_END) {
            return std::nullopt;
        }
        return out;
    }

    // LZO1X; bytes after the end of the stream are ignored.
    std::optional<std::string> Unlzo(const std::string& in) const {
        static const bool ready = lzo_init() == LZO_E_OK;
        if (!ready) {
            return std::nullopt;
        }
        std::string out(block_, '\0');
        lzo_uint produced = out.size();
        const int result =
            lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(in.data()), in.size(),
                                  reinterpret_cast<unsigned char*>(out.data()), &produced, nullptr);
        if (result != LZO_E_OK && result != LZO_E_INPUT_NOT_CONSUMED) {
            return std::nullopt;
        }
        out.resize(produced);
        return out;
    }

    std::string file_;
    std::string refusal_;
    Kind kind_ = Kind::kCso;
    std::uint64_t image_size_ = 0;
    std::uint32_t block_ = 0;
    std::uint32_t shift_ = 0;
    std::uint32_t dax_version_ = 0;
    bool jso_headers_ = false;
    std::uint32_t jso_method_ = 0;
};

}  // namespace ostrel::test
