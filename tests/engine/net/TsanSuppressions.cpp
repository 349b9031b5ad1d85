// The test server's library is built without ThreadSanitizer, so the sanitizer cannot see how its threads hand
// memory to each other; reports from inside it are noise. Only a ThreadSanitizer build ever calls this.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n";
}
