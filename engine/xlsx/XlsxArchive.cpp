/*
 * Reads the named parts of a zip archive held in memory, through libzip. Open wraps the caller's
 * bytes and hands the handle to an XlsxArchive, whose destructor releases it. Read inflates one
 * part into a string and enforces MaxPartBytes. Failures come back as an empty result with the
 * reason in error.
 */
#include "engine/xlsx/XlsxArchive.h"

#include <zip.h>

namespace {
std::string ZipErrorText(zip_error_t& error) {
    // Copied into a string first, because the text may belong to the error that the next line
    // frees.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// libzip's handles closed on every path out.
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
}  // namespace

std::unique_ptr<XlsxArchive> XlsxArchive::Open(std::string_view bytes, std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 means libzip neither copies nor frees the bytes, so the caller must keep them alive
    // and unchanged for as long as the archive is open.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    if (!source) {
        error = "cannot read the bytes: " + ZipErrorText(zipError);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &zipError);
    if (!archive) {
        // A successful open takes over the source; after a failed one it is still ours to free.
        zip_source_free(source);
        error = "cannot open the archive: " + ZipErrorText(zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    return std::unique_ptr<XlsxArchive>(new XlsxArchive(archive));
}

XlsxArchive::~XlsxArchive() {
    // Closes without writing anything back and frees the source along with the archive.
    zip_discard(archive);
}

bool XlsxArchive::Has(const std::string& name) const {
    return zip_name_locate(archive, name.c_str(), ZIP_FL_NOCASE) >= 0;
}

std::optional<std::string> XlsxArchive::Read(const std::string& name, std::string& error) const {
    zip_int64_t index = zip_name_locate(archive, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
        error = "missing part " + name;
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Turns a part away by its stated size before any inflating. When no size is known, the limit
    // in the read loop still applies.
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > MaxPartBytes) {
        error = "part " + name + " is too large";
        return std::nullopt;
    }
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!file) {
        error = "cannot open part " + name + ": " + zip_strerror(archive);
        return std::nullopt;
    }
    std::string data;
    // The check above bounds this reservation to MaxPartBytes.
    if (stat.valid & ZIP_STAT_SIZE) data.reserve(static_cast<std::size_t>(stat.size));
    char buffer[64 * 1024];
    for (;;) {
        zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            error = "damaged part " + name + ": " + zip_file_strerror(file.get());
            // What was read so far is dropped, so a caller gets a whole part or none.
            return std::nullopt;
        }
        if (got == 0) break;
        // The stated size may lie; the inflated bytes are what count.
        if (data.size() + static_cast<std::size_t>(got) > MaxPartBytes) {
            error = "part " + name + " is too large";
            return std::nullopt;
        }
        data.append(buffer, static_cast<std::size_t>(got));
    }
    return data;
}
