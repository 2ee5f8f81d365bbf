// Brings the system's fonts into the package, the large one cut down to the characters that the game can show.
#include <filesystem>
#include <set>

#include <fmt/core.h>
#include <hb-subset.h>
#include <iconv.h>

#include "bake/yaml.h"
#include "engine/text/rich_text.h"

namespace lk::bake {

namespace {

namespace fs = std::filesystem;

// Turns the entries of Fonts/fonts.yaml into font files, each emitted with its licence. MakeFont
// returns a font whole or, if the entry asks for a subset, gathers the characters from the
// project's texts and from GB 2312 and lets SubsetFont cut the font down, through the bake's
// cache. SubsetFont keeps its HarfBuzz objects in Owned, which destroys them on every way out,
// exceptions included.
template <class T>
auto Owned(T* object, void (*destroy)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

// The punctuation and the 3755 everyday characters of GB 2312, for the texts that a server sends.
std::u32string EverydayChinese() {
    // The result is written straight into a char32_t, so this relies on a platform whose wide
    // characters are four bytes of UTF-32.
    const iconv_t converter = iconv_open("WCHAR_T", "GB2312");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("the system cannot convert GB 2312");
    std::u32string characters;
    // Goes through rows A1 to A3 and then jumps to B0, where the everyday characters begin. The 40
    // rows from B0 to D7 have 94 cells each, 3760 in all, of which the last five are empty.
    for (int row = 0xA1; row <= 0xD7; row = row == 0xA3 ? 0xB0 : row + 1) {
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            char code[] = {static_cast<char>(row), static_cast<char>(cell)};
            char32_t character = 0;
            char *in = code, *out = reinterpret_cast<char*>(&character);
            size_t inLeft = sizeof code, outLeft = sizeof character;
            iconv(converter, &in, &inLeft, &out, &outLeft);
            // A pair without a character fails to convert and leaves the 0 in place.
            if (character != 0) characters += character;
        }
    }
    iconv_close(converter);
    return characters;
}

// Beyond ASCII, in order.
std::u32string UsedCharacters(const Bake& bake) {
    const std::set<fs::path> textKinds{".yaml", ".txt", ".json", ".cpp", ".h"};
    std::set<char32_t> used;
    for (const char* folder : {".", "../src", "../tests"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bake.ContentFolder() + "/" + folder)) {
            if (!textKinds.contains(entry.path().extension())) continue;
            std::string text = ReadFile(entry.path());
            // In UTF-8 no byte of a longer sequence is below 0x80, so dropping these bytes removes
            // ASCII and leaves the other characters intact.
            std::erase_if(text, [](unsigned char byte) { return byte < 0x80; });
            for (const char32_t character : DecodeUtf8(text)) used.insert(character);
        }
    }
    // The set puts the characters in order, so the cache key in MakeFont does not depend on the
    // order in which the folders are read.
    return {used.begin(), used.end()};
}

std::string SubsetFont(const std::string& file, int faceIndex, std::u32string_view characters) {
    const auto blob = Owned(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const auto face = Owned(hb_face_create(blob.get(), faceIndex), hb_face_destroy);
    const auto input = Owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    for (const char32_t character : characters) hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    // The layout features would bring along every regional and vertical variant.
    hb_set_clear(hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG));
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);

    const auto subset = Owned(hb_subset_or_fail(face.get(), input.get()), hb_face_destroy);
    if (!subset) throw std::runtime_error("cannot make a subset of " + file);
    const auto bytes = Owned(hb_face_reference_blob(subset.get()), hb_blob_destroy);
    unsigned length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    // The data belongs to the blob, so it is copied into the string before the blob is released.
    return {data, length};
}

std::string MakeFont(const Bake& bake, const YAML::Node& entry) {
    const auto file = entry["file"].as<std::string>();
    if (!entry["subset"].as<bool>(false)) return ReadFile(file);
    const int face = entry["face"].as<int>(0);
    const std::u32string characters = UsedCharacters(bake) + EverydayChinese();
    // The key is made of the entry, the file's size and the characters, so a new character in any
    // text leads to a new subset.
    std::string inputs = YAML::Dump(entry) + std::to_string(fs::file_size(file));
    // The space keeps neighbours apart, as 12 and 3 would otherwise read like 123.
    for (const char32_t character : characters) inputs += " " + std::to_string(character);
    return bake.Cached(inputs, [&] { return SubsetFont(file, face, characters); });
}

// A font file says by its name what it holds: TrueType outlines or, with the "OTTO" tag, OpenType's.
std::string FileNameOf(std::string_view name, std::string_view bytes) {
    return fmt::format("Fonts/{}{}", name, bytes.starts_with("OTTO") ? ".otf" : ".ttf");
}

}  // namespace

void BakeFonts(Bake& bake) {
    for (const std::string& source : bake.Take("Fonts/fonts.yaml")) {
        bake.Try(source, [&] {
            for (const auto& [name, entry] : MembersOf(LoadYaml(bake, source))) {
                std::string font = MakeFont(bake, entry);
                // Looks at the first bytes of the font, so it has to come before the move.
                const std::string file = FileNameOf(name, font);
                bake.Emit(file, std::move(font));
                bake.Emit("Fonts/" + name + ".licence", ReadFile(entry["licence"].as<std::string>()));
            }
        });
    }
}

}  // namespace lk::bake
