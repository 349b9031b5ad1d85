/*
 * Builds a zip archive in memory with libzip and returns its bytes, throwing std::runtime_error
 * when a step fails.
 */
#include "tests/engine/xlsx/ZipBytes.h"

#include <zip.h>

#include <cstdio>
#include <stdexcept>

std::string ZipBytes(const ZipEntries& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) throw std::runtime_error("zip source");
    zip_source_keep(target);  // still needed after zip_close, to read the result back
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("zip open");
    for (const auto& [name, text] : entries) {
        // The final 0 means libzip neither frees nor copies the text. It is read only in
        // zip_close, so the entries must live until then.
        zip_source_t* part = zip_source_buffer(archive, text.data(), text.size(), 0);
        if (!part || zip_file_add(archive, name.c_str(), part, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("zip add " + name);
    }
    // The archive is compressed and written into the target here, so reading back has to come
    // afterwards.
    if (zip_close(archive) < 0) throw std::runtime_error("zip close");

    std::string bytes;
    if (zip_source_open(target) < 0) throw std::runtime_error("zip read back");
    char buffer[4096];
    for (zip_int64_t got; (got = zip_source_read(target, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    zip_source_close(target);
    // Gives up the reference taken by zip_source_keep.
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}
