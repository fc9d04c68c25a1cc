// Fontconfig keeps its configuration and pattern caches for the life of the process and frees
// them only in FcFini(), which nothing may call while Pango and Cairo still hold fonts. The leak
// checker of sanitizer builds would report those caches at exit; they are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
