#include "support/iso_image.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace ostrel::test {
namespace {

constexpr std::uint32_t kSector = 2048;
constexpr std::uint32_t kPvdSector = 16;
constexpr std::uint32_t kPathTableSector = 18;

std::uint32_t SectorsFor(std::uint64_t bytes) {
    return static_cast<std::uint32_t>((bytes + kSector - 1) / kSector);
}

// ---- generated data -------------------------------------------------------

void Generate(const IsoEntry& entry, const std::function<void(std::string_view)>& sink) {
    if (entry.fill == IsoFill::kContent) {
        sink(entry.content);
        return;
    }
    constexpr std::size_t kChunk = 64 * 1024;
    std::string chunk;
    std::uint64_t left = entry.size;
    std::uint64_t state = 0x9E3779B97F4A7C15ULL * (entry.seed + 1);
    std::uint64_t line = 0;
    std::string pending;  // text not yet emitted
    while (left > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
        chunk.clear();
        switch (entry.fill) {
            case IsoFill::kZeros:
                chunk.assign(n, '\0');
                break;
            case IsoFill::kRandom:
                while (chunk.size() < n) {
                    // splitmix64
                    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
                    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
                    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
                    z ^= z >> 31;
                    for (int i = 0; i < 8 && chunk.size() < n; ++i) {
                        chunk.push_back(static_cast<char>(z >> (8 * i)));
                    }
                }
                break;
            case IsoFill::kText:
                while (pending.size() < n) {
                    pending += "seed " + std::to_string(entry.seed) + " line " +
                               std::to_string(line++) +
                               ": game data that repeats its words, as game data often does.\n";
                }
                chunk = pending.substr(0, n);
                pending.erase(0, n);
                break;
            case IsoFill::kContent:
                break;
        }
        sink(chunk);
        left -= n;
    }
}

std::uint64_t DataSize(const IsoEntry& entry) {
    return entry.fill == IsoFill::kContent ? entry.content.size() : entry.size;
}

// ---- byte helpers ---------------------------------------------------------

using Bytes = std::vector<std::uint8_t>;

void PutLe16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void PutBe16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
void PutLe32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutBe32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * (3 - i)));
}
void PutBoth16(Bytes& b, std::size_t at, std::uint16_t v) {
    PutLe16(b, at, v);
    PutBe16(b, at + 2, v);
}
void PutBoth32(Bytes& b, std::size_t at, std::uint32_t v) {
    PutLe32(b, at, v);
    PutBe32(b, at + 4, v);
}
void PutText(Bytes& b, std::size_t at, std::size_t width, std::string_view text) {
    for (std::size_t i = 0; i < width; ++i) {
        b[at + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
    }
}

// ---- the tree -------------------------------------------------------------

struct Dir {
    std::string name;  // empty for the root
    Dir* parent = nullptr;
    std::map<std::string, std::unique_ptr<Dir>> dirs;
    std::map<std::string, std::size_t> files;  // name -> index into the entries
    std::uint16_t number = 0;                  // in the path table, from 1
    std::uint32_t extent = 0;
    std::uint32_t size = 0;  // bytes, whole sectors
};

bool ValidName(std::string_view name) {
    return !name.empty() && name.size() <= 30 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    for (const auto& part : parts) {
        if (!ValidName(part)) {
            throw std::runtime_error("bad ISO path: " + path);
        }
    }
    return parts;
}

std::string FileIdentifier(const std::string& name) {
    return name + (name.find('.') == std::string::npos ? ".;1" : ";1");
}

std::size_t RecordLength(std::size_t identifier_length) {
    return 33 + identifier_length + (identifier_length % 2 == 0 ? 1 : 0);
}

Bytes Record(std::uint32_t extent, std::uint32_t size, bool directory,
             std::string_view identifier) {
    Bytes r(RecordLength(identifier.size()), 0);
    r[0] = static_cast<std::uint8_t>(r.size());
    PutBoth32(r, 2, extent);
    PutBoth32(r, 10, size);
    // 2024-01-01 00:00:00 UTC
    r[18] = 124;
    r[19] = 1;
    r[20] = 1;
    r[25] = directory ? 0x02 : 0x00;
    PutBoth16(r, 28, 1);
    r[32] = static_cast<std::uint8_t>(identifier.size());
    std::copy(identifier.begin(), identifier.end(), r.begin() + 33);
    return r;
}

// The records of a directory, in identifier order, each as (identifier, child).
struct Child {
    std::string identifier;
    const Dir* dir = nullptr;
    std::size_t file = 0;
};

std::vector<Child> Children(const Dir& dir) {
    std::vector<Child> children;
    for (const auto& [name, sub] : dir.dirs) children.push_back({name, sub.get(), 0});
    for (const auto& [name, index] : dir.files)
        children.push_back({FileIdentifier(name), nullptr, index});
    std::sort(children.begin(), children.end(),
              [](const Child& a, const Child& b) { return a.identifier < b.identifier; });
    return children;
}

// Appends records to a directory body without letting one cross a sector.
void AppendRecord(Bytes& body, const Bytes& record) {
    const std::size_t room = kSector - body.size() % kSector;
    if (record.size() > room) {
        body.resize(body.size() + room, 0);
    }
    body.insert(body.end(), record.begin(), record.end());
}

std::uint32_t DirectorySize(const Dir& dir) {
    Bytes body;
    AppendRecord(body, Bytes(RecordLength(1)));
    AppendRecord(body, Bytes(RecordLength(1)));
    for (const Child& child : Children(dir))
        AppendRecord(body, Bytes(RecordLength(child.identifier.size())));
    return SectorsFor(body.size()) * kSector;
}

Bytes PathTable(const std::vector<Dir*>& order, bool big_endian) {
    Bytes table;
    for (const Dir* dir : order) {
        const std::string id = dir->parent == nullptr ? std::string(1, '\0') : dir->name;
        Bytes r(8 + id.size() + id.size() % 2, 0);
        r[0] = static_cast<std::uint8_t>(id.size());
        const std::uint16_t parent = dir->parent == nullptr ? 1 : dir->parent->number;
        if (big_endian) {
            PutBe32(r, 2, dir->extent);
            PutBe16(r, 6, parent);
        } else {
            PutLe32(r, 2, dir->extent);
            PutLe16(r, 6, parent);
        }
        std::copy(id.begin(), id.end(), r.begin() + 8);
        table.insert(table.end(), r.begin(), r.end());
    }
    return table;
}

}  // namespace

IsoEntry IsoEntry::Bytes(std::string path, std::string content) {
    IsoEntry e;
    e.path = std::move(path);
    e.fill = IsoFill::kContent;
    e.content = std::move(content);
    return e;
}

IsoEntry IsoEntry::Filled(std::string path, std::uint64_t size, IsoFill fill, std::uint32_t seed) {
    IsoEntry e;
    e.path = std::move(path);
    e.fill = fill;
    e.size = size;
    e.seed = seed;
    return e;
}

const IsoPlacedFile& IsoImage::File(const std::string& file_path) const {
    for (const auto& f : files) {
        if (f.path == file_path)
            return f;
    }
    throw std::runtime_error("no file " + file_path + " in the test image");
}

std::string IsoEntryData(const IsoEntry& entry) {
    std::string data;
    Generate(entry, [&data](std::string_view chunk) { data.append(chunk); });
    return data;
}

IsoImage WriteIsoImage(const std::string& image_path, std::span<const IsoEntry> entries,
                       const IsoOptions& options) {
    Dir root;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto parts = SplitPath(entries[i].path);
        if (DataSize(entries[i]) > 0xFFFFFFFFULL) {
            throw std::runtime_error("test image file too large: " + entries[i].path);
        }
        Dir* dir = &root;
        for (std::size_t p = 0; p + 1 < parts.size(); ++p) {
            if (dir->files.count(parts[p]) != 0) {
                throw std::runtime_error("file used as folder: " + entries[i].path);
            }
            auto& slot = dir->dirs[parts[p]];
            if (!slot) {
                slot = std::make_unique<Dir>();
                slot->name = parts[p];
                slot->parent = dir;
            }
            dir = slot.get();
        }
        if (dir->dirs.count(parts.back()) != 0 || !dir->files.emplace(parts.back(), i).second) {
            throw std::runtime_error("duplicate path: " + entries[i].path);
        }
    }

    // Path table order: level by level, parents in order, names sorted.
    std::vector<Dir*> order{&root};
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->number = static_cast<std::uint16_t>(i + 1);
        for (auto& [name, sub] : order[i]->dirs) order.push_back(sub.get());
    }

    std::uint32_t path_table_bytes = 0;
    for (const Dir* dir : order) {
        const std::size_t id = dir->parent == nullptr ? 1 : dir->name.size();
        path_table_bytes += static_cast<std::uint32_t>(8 + id + id % 2);
    }
    const std::uint32_t path_table_sectors = SectorsFor(path_table_bytes);
    const std::uint32_t l_table = kPathTableSector;
    const std::uint32_t m_table = l_table + path_table_sectors;
    std::uint32_t next = m_table + path_table_sectors;
    for (Dir* dir : order) {
        dir->extent = next;
        dir->size = DirectorySize(*dir);
        next += dir->size / kSector;
    }

    IsoImage image;
    image.path = image_path;
    std::vector<std::uint32_t> file_extents(entries.size(), 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::uint64_t size = DataSize(entries[i]);
        IsoPlacedFile placed{entries[i].path, size, size > 0 ? next : 0, SectorsFor(size)};
        file_extents[i] = placed.first_sector;
        next += placed.sector_count;
        image.files.push_back(placed);
    }
    const std::uint32_t total_sectors = next + options.padding_sectors;
    image.size = static_cast<std::uint64_t>(total_sectors) * kSector;

    std::ofstream out(image_path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("cannot write test image " + image_path);
    }
    auto write = [&out](const Bytes& b) {
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    auto pad_to_sector = [&out]() {
        const auto at = static_cast<std::uint64_t>(out.tellp());
        const std::string zeros((kSector - at % kSector) % kSector, '\0');
        out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    };

    write(Bytes(kPvdSector * kSector, 0));

    Bytes pvd(kSector, 0);
    pvd[0] = 1;
    PutText(pvd, 1, 5, "CD001");
    pvd[6] = 1;
    PutText(pvd, 8, 32, "PSP GAME");
    PutText(pvd, 40, 32, options.volume_id);
    PutBoth32(pvd, 80, total_sectors);
    PutBoth16(pvd, 120, 1);
    PutBoth16(pvd, 124, 1);
    PutBoth16(pvd, 128, kSector);
    PutBoth32(pvd, 132, path_table_bytes);
    PutLe32(pvd, 140, l_table);
    PutBe32(pvd, 148, m_table);
    const Bytes root_record = Record(root.extent, root.size, true, std::string_view("\0", 1));
    std::copy(root_record.begin(), root_record.end(), pvd.begin() + 156);
    for (std::size_t at : {190u, 318u, 446u, 574u}) PutText(pvd, at, 128, "");
    for (std::size_t at : {702u, 739u, 776u}) PutText(pvd, at, 37, "");
    for (std::size_t at : {813u, 830u, 847u, 864u}) {
        PutText(pvd, at, 16, at == 813 || at == 830 ? "2024010100000000" : "0000000000000000");
    }
    pvd[881] = 1;
    write(pvd);

    Bytes terminator(kSector, 0);
    terminator[0] = 255;
    PutText(terminator, 1, 5, "CD001");
    terminator[6] = 1;
    write(terminator);

    write(PathTable(order, false));
    pad_to_sector();
    write(PathTable(order, true));
    pad_to_sector();

    for (const Dir* dir : order) {
        Bytes body;
        AppendRecord(body, Record(dir->extent, dir->size, true, std::string_view("\0", 1)));
        const Dir* parent = dir->parent != nullptr ? dir->parent : dir;
        AppendRecord(body, Record(parent->extent, parent->size, true, std::string_view("\1", 1)));
        for (const Child& child : Children(*dir)) {
            if (child.dir != nullptr) {
                AppendRecord(body,
                             Record(child.dir->extent, child.dir->size, true, child.identifier));
            } else {
                AppendRecord(body, Record(file_extents[child.file],
                                          static_cast<std::uint32_t>(DataSize(entries[child.file])),
                                          false, child.identifier));
            }
        }
        body.resize(dir->size, 0);
        write(body);
    }

    for (const IsoEntry& entry : entries) {
        Generate(entry, [&out](std::string_view chunk) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        });
        pad_to_sector();
    }
    const std::string zeros(kSector, '\0');
    for (std::uint32_t i = 0; i < options.padding_sectors; ++i) {
        out.write(zeros.data(), kSector);
    }
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write test image " + image_path);
    }
    return image;
}

std::vector<IsoEntry> PspDiscEntries(std::uint32_t media_scale) {
    std::string sfo("\0PSF\1\1\0\0", 8);
    sfo += "CATEGORY UG DISC_ID ULJS00001 TITLE OSTREL TEST DISC";
    sfo.resize(600, '\0');
    const std::uint64_t m = media_scale;
    return {
        IsoEntry::Bytes("UMD_DATA.BIN", "ULJS-00001|0000000000000001|0001|G"),
        IsoEntry::Bytes("PSP_GAME/PARAM.SFO", sfo),
        IsoEntry::Filled("PSP_GAME/ICON0.PNG", 3000, IsoFill::kRandom, 2),
        IsoEntry::Filled("PSP_GAME/SYSDIR/BOOT.BIN", 40000, IsoFill::kText, 3),
        IsoEntry::Filled("PSP_GAME/SYSDIR/EBOOT.BIN", 60001, IsoFill::kText, 4),
        IsoEntry::Filled("PSP_GAME/SYSDIR/UPDATE/DATA.BIN", 30000, IsoFill::kText, 5),
        IsoEntry::Filled("PSP_GAME/SYSDIR/UPDATE/EBOOT.BIN", 20000, IsoFill::kText, 6),
        IsoEntry::Bytes("PSP_GAME/SYSDIR/UPDATE/PARAM.SFO", sfo),
        IsoEntry::Filled("PSP_GAME/USRDIR/MOVIE/OP.PMF", 150000 * m, IsoFill::kRandom, 7),
        IsoEntry::Filled("PSP_GAME/USRDIR/MOVIE/ED.MPS", 80000 * m, IsoFill::kRandom, 8),
        IsoEntry::Filled("PSP_GAME/USRDIR/SOUND/BGM.AT3", 120000 * m, IsoFill::kRandom, 9),
        IsoEntry::Filled("PSP_GAME/USRDIR/SOUND/SE.VAG", 40000 * m, IsoFill::kRandom, 10),
        IsoEntry::Filled("PSP_GAME/USRDIR/SOUND/VOICE.OMG", 50000 * m, IsoFill::kRandom, 11),
        IsoEntry::Filled("PSP_GAME/USRDIR/MODULE/GAME.PRX", 50000, IsoFill::kText, 12),
        IsoEntry::Filled("PSP_GAME/USRDIR/DATA/PACK.DAT", 60000, IsoFill::kText, 13),
        IsoEntry::Filled("PSP_GAME/USRDIR/DATA/ZERO.BIN", 20000, IsoFill::kZeros, 14),
    };
}

}  // namespace ostrel::test
