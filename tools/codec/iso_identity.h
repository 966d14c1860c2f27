// Who a PSP disc image says it is: the ISO 9660 volume name, and the game's
// title and disc ID from PSP_GAME/PARAM.SFO (else the disc ID from
// UMD_DATA.BIN at the root). Every field is checked against the image: a
// damaged or foreign image gives empty fields, never a crash.
//
//   const IsoIdentity who = ReadIsoIdentity("game.iso");
//   if (who.is_iso) { show(who.volume, who.title, who.disc_id); }
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "codec/iso9660.h"

namespace ostrel::codec {

struct IsoIdentity {
    bool is_iso = false;  // a primary volume descriptor at sector 16
    std::uint64_t image_size = 0;
    std::string volume;                // trailing spaces removed
    std::string title;                 // PARAM.SFO TITLE
    std::string disc_id;               // PARAM.SFO DISC_ID, else UMD_DATA.BIN's first field
    std::uint64_t volume_sectors = 0;  // the size the volume descriptor gives

    std::uint64_t VolumeBytes() const { return volume_sectors * kIsoSectorSize; }
    bool WholeSectors() const { return image_size % kIsoSectorSize == 0; }
    // The file ends before the volume does: it was cut.
    bool Short() const { return image_size < VolumeBytes(); }
    bool Whole() const { return WholeSectors() && !Short(); }
};

IsoIdentity ReadIsoIdentity(const std::string& image_path);

// The text value of `key` in a PARAM.SFO, empty when absent or damaged.
std::string SfoText(std::span<const std::uint8_t> sfo, const std::string& key);

}  // namespace ostrel::codec
