#include "skelda/scan_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/unique_fd.h"

namespace ostrel::skelda {
namespace {

std::string_view ChoiceText(AreaChoice choice) {
    switch (choice) {
        case AreaChoice::kCompress:
            return "compressed";
        case AreaChoice::kNotCompressed:
            return "not compressed";
        case AreaChoice::kNotWritten:
            return "not written";
    }
    return "";
}

// A path no real disc holds (ISO 9660 allows 255 characters) keeps its
// beginning and its end.
std::string ShownPath(std::string path) {
    if (path.size() <= kMaxShownPath) {
        return path;
    }
    const std::size_t keep = (kMaxShownPath - 3) / 2;
    return path.substr(0, keep) + "..." + path.substr(path.size() - keep);
}

bool SameFile(const struct stat& a, const std::string& path) {
    struct stat b {};
    return ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// "Lost sectors: " and the runs of sectors written as zeros.
std::string LostSectorsLine(const AreaPlan& plan) {
    std::string ranges;
    std::size_t count = 0;
    for (std::size_t s = 0; s < plan.sectors.size(); ++s) {
        if (plan.sectors[s] != AreaChoice::kNotWritten) {
            continue;
        }
        std::size_t last = s;
        while (last + 1 < plan.sectors.size() &&
               plan.sectors[last + 1] == AreaChoice::kNotWritten) {
            ++last;
        }
        if (++count > kMaxLostRanges) {
            return "Lost sectors: more than " + std::to_string(kMaxLostRanges) +
                   " ranges, not listed\n";
        }
        ranges += (ranges.empty() ? "" : ",") + std::to_string(s) + "-" + std::to_string(last);
        s = last;
    }
    return "Lost sectors: " + ranges + "\n";
}

}  // namespace

std::string FormatScanReport(const AreaPlan& plan, const codec::IsoListing& listing) {
    std::string text = "Scan: " + std::to_string(listing.files.size()) + " files on the image, " +
                       std::to_string(plan.files.size()) + " in the chosen areas\n";
    const std::size_t shown = std::min(plan.files.size(), kMaxReportedFiles);
    for (std::size_t i = 0; i < shown; ++i) {
        const AreaFile& area = plan.files[i];
        const codec::IsoFileEntry& file = listing.files[area.file];
        text += ShownPath(listing.PathOf(file)) + ": " + std::string(area.kind) + ", " +
                std::to_string(file.size) + " bytes, first sector " +
                std::to_string(file.first_sector) + ", " + std::to_string(file.sector_count) +
                " sectors, " + std::string(ChoiceText(area.choice)) + "\n";
    }
    if (shown < plan.files.size()) {
        text += "... and " + std::to_string(plan.files.size() - shown) +
                " more files in the chosen areas, not listed\n";
    }
    text += "NC areas: " + std::to_string(plan.not_compressed_sectors) +
            " sectors not compressed; lost areas: " + std::to_string(plan.not_written_sectors) +
            " sectors not written\n";
    if (plan.not_written_sectors > 0) {
        text += LostSectorsLine(plan);
    }
    return text;
}

bool WriteScanReport(const std::string& name, std::string_view text,
                     std::span<const std::string> keep, std::string& error) {
    const auto fail = [&error, &name](std::string_view what) {
        error = "cannot write the scan report " + name + ": " + std::string(what);
        return false;
    };
    // Opened without truncating, so a report name that turns out to be the
    // input loses nothing.
    tools::UniqueFd fd(
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        return fail(std::strerror(errno));
    }
    struct stat own {};
    if (::fstat(fd.get(), &own) != 0) {
        return fail(std::strerror(errno));
    }
    for (const std::string& path : keep) {
        if (SameFile(own, path)) {
            return fail("it is the image being converted");
        }
    }
    if (!S_ISREG(own.st_mode)) {
        return fail("not a regular file");
    }
    bool written = ::ftruncate(fd.get(), 0) == 0;
    int saved_errno = errno;
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            saved_errno = n < 0 ? errno : EIO;
            written = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!fd.Close() && written) {
        saved_errno = errno;
        written = false;
    }
    if (!written) {
        ::unlink(name.c_str());
        return fail(std::strerror(saved_errno));
    }
    return true;
}

}  // namespace ostrel::skelda
