// JSO images: blocks of 2048 to 16384 bytes, each LZO1X- or zlib-compressed
// (raw deflate; zlib-wrapped blocks of our earlier files are read too) or
// stored as is (a block whose stored size is the block size), optionally
// with a 4-byte header per block, and the MD5 of the image in the header.
// The last block is padded with zeros to a whole block before compression,
// as readers expect every block to fill the block size.
//
// The PSP counts a block's 4-byte header in its stored size: it takes a
// block of header + block size bytes as compressed and one of block size
// bytes as stored. With headers, a block is therefore never stored as is:
// where it would be, it is encoded without compression (deflate's stored
// blocks, an LZO1X literal run), and no block is written header + block
// size - 4 or header + block size bytes long.
#pragma once

#include <cstdint>
#include <string>

#include "codec/codec_progress.h"

namespace ostrel::codec {

inline constexpr std::uint32_t kJsoHeaderSize = 0x30;

enum class JsoMethod : std::uint8_t { kLzo = 0, kZlib = 1 };

struct JsoWriteOptions {
    int level = 9;  // 1..9
    JsoMethod method = JsoMethod::kLzo;
    std::uint32_t block_size = 2048;  // 2048, 4096, 8192 or 16384
    bool block_headers = false;
    // A block stays compressed only at threshold x its size or less; else it
    // is stored (with block headers: encoded without compression).
    double threshold = 1.0;
    unsigned threads = 0;
    ProgressCallback progress;
    const std::atomic<bool>* cancel = nullptr;
};

CodecSummary CompressToJso(const std::string& iso_path, const std::string& jso_path,
                           const JsoWriteOptions& options);

// Checks the MD5 of the result against the header's, unless that is all zeros
// or the image goes to a sink (DecodeOptions::sink).
CodecSummary DecompressJso(const std::string& jso_path, const std::string& iso_path,
                           const DecodeOptions& options);

}  // namespace ostrel::codec
