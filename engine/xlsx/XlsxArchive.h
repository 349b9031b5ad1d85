#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

// A zip archive read straight from bytes in memory. The bytes must outlive the archive.
class XlsxArchive {
public:
    // Parts larger than this are refused, so a hostile download cannot exhaust memory.
    static constexpr std::size_t MaxPartBytes = std::size_t{256} << 20;

    // Nothing when the bytes are not a zip archive; error then says why.
    static std::unique_ptr<XlsxArchive> Open(std::string_view bytes, std::string& error);
    ~XlsxArchive();
    XlsxArchive(const XlsxArchive&) = delete;
    XlsxArchive& operator=(const XlsxArchive&) = delete;

    // Part names are matched without regard to case, as package readers do.
    bool Has(const std::string& name) const;
    // The part's bytes; nothing when it is missing or cannot be inflated, and error says which.
    std::optional<std::string> Read(const std::string& name, std::string& error) const;

private:
    explicit XlsxArchive(zip* archive) : archive(archive) {}
    zip* archive;
};
