// Builds a resource pack: a zip whose entries are the given files, named by their
// paths relative to a folder, deflated, with their sizes in every header (the
// updater checks the archive's consistency and the declared sizes before unpacking).
//   kvr_pack_builder OUTPUT.zip FOLDER FILE...
#include <zip.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT.zip FOLDER FILE...\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    const std::string folder = std::string(argv[2]) + "/";
    std::remove(output.c_str());
    int error = 0;
    zip_t* archive = zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        std::fprintf(stderr, "kvr_pack_builder: cannot create [%s] (%d)\n", output.c_str(), error);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const std::string path = folder + argv[i];
        zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
        if (source == nullptr || zip_file_add(archive, argv[i], source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            std::fprintf(stderr, "kvr_pack_builder: cannot add [%s]: %s\n", path.c_str(), zip_strerror(archive));
            zip_source_free(source);
            zip_discard(archive);
            return 1;
        }
    }
    if (zip_close(archive) != 0) {
        std::fprintf(stderr, "kvr_pack_builder: cannot write [%s]: %s\n", output.c_str(), zip_strerror(archive));
        zip_discard(archive);
        return 1;
    }
    return 0;
}
