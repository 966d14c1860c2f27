// The usage screens of our compressors. Each tool prints its text when started
// without arguments, and the program's catalogue shows the very same text in its
// tool usage pop-up, so both read it from here.
#pragma once

#include <string_view>

namespace ostrel::tools {

inline constexpr std::string_view kCisoUsage =
    "ciso - CSO image compressor and decompressor\n"
    "\n"
    "Usage: ciso level infile outfile\n"
    "\n"
    "  level   1 to 9 : compress an ISO image into a CSO v1 file\n"
    "                   (1 the fastest, 9 the smallest output; the level\n"
    "                   changes nothing but the time and the output's size)\n"
    "          0      : decompress a CSO file back into an ISO image\n"
    "  infile  the image to read\n"
    "  outfile the file to write (never the input itself)\n";

inline constexpr std::string_view kDaxcrUsage =
    "daxcr - DAX image compressor and decompressor\n"
    "\n"
    "Usage: daxcr -l level [-a size] [-v] [-s] infile outfile\n"
    "       daxcr -d infile outfile\n"
    "\n"
    "  -l level  compress an ISO image into a DAX file, level 1 to 9\n"
    "  -a size   keep uncompressed (NC areas) every 8 KB frame that\n"
    "            deflate cannot bring to size bytes or less\n"
    "  -v        keep the frames of video files uncompressed\n"
    "  -s        keep the frames of audio files uncompressed\n"
    "  -d        decompress a DAX file back into an ISO image\n"
    "\n"
    "Warning: the PSP's current firmware misreads NC areas, so a DAX file\n"
    "made with -a, -v or -s does not play correctly on a PSP. Without them\n"
    "no NC area is written.\n";

inline constexpr std::string_view kJisoUsage =
    "jiso - JSO image compressor and decompressor\n"
    "\n"
    "Usage: jiso -c -l level -a lzo|zlib -b size [-B] -t threshold -i infile -o outfile\n"
    "       jiso -d -i infile -o outfile\n"
    "\n"
    "  -c            compress an ISO image into a JSO file\n"
    "  -d            decompress a JSO file back into an ISO image\n"
    "  -l level      compression level, 1 to 9\n"
    "  -a algorithm  lzo (LZO1X) or zlib\n"
    "  -b size       block size: 2048, 4096, 8192 or 16384\n"
    "  -B            give every block a 4-byte header (a block that would be\n"
    "                stored is then encoded without compression, so that\n"
    "                the PSP reads it)\n"
    "  -t threshold  0.0 to 1.0: a block is stored uncompressed unless\n"
    "                compression brings it to threshold x its size or less\n"
    "  -i infile     the image to read\n"
    "  -o outfile    the file to write\n";

inline constexpr std::string_view kSkeldaUsage =
    "skelda - enhanced CSO image compressor and decompressor\n"
    "\n"
    "Usage: skelda -com|-dec [options] infile outfile\n"
    "\n"
    "  -com          compress an ISO image into a CSO v1 file\n"
    "  -dec          decompress a CSO file back into an ISO image\n"
    "                (takes the compression options too; only -MT counts)\n"
    "  -lN           compression level, 1 to 9\n"
    "  -tN           threshold 0 to 99: a block stays compressed only when\n"
    "                its deflated size is at most N% of the block\n"
    "  -opt          try several deflate encoders per block, keep the smallest\n"
    "  -MT           use every processor core (otherwise one thread)\n"
    "  -vid          do not compress video files, .PMF .MPS (NC area)\n"
    "  -rm_vid       do not write video files (lost area: zeros)\n"
    "  -aud          do not compress audio files, .AT3 .VAG .OMG (NC area)\n"
    "  -rm_aud       do not write audio files (lost area: zeros)\n"
    "  -rm_update    do not write the update data (PSP_GAME/SYSDIR/UPDATE)\n"
    "  -rm_bootbin   do not write PSP_GAME/SYSDIR/BOOT.BIN\n"
    "  -ext.A.B      do not compress files with the extensions .A and .B\n"
    "  -rm_ext       with -ext: do not write those files\n"
    "  -logoutputN.out  write the scan report to outputN.out in the\n"
    "                current folder\n";

}  // namespace ostrel::tools
