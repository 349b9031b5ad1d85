#pragma once
#include <optional>
#include <string>
#include <vector>

// The command line: devserver [--port N] [--db FILE] [--valid-id ID] [--tables FILE] [--test-mode]
struct ServerOptions {
    int port = 0;  // 0: any free port
    std::string dbPath = "devserver.db";
    std::string validId = "com.puppyidle.game";
    // The workbook served for the table download; empty: "tables.xlsx" of the built-in resources.
    std::string tablesPath;
    bool testMode = false;

    // nullopt with the reason in error when an option is unknown or its value is missing or bad.
    static std::optional<ServerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
