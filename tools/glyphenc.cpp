// glyphenc: turns one face's art file (text/faces/*.glyphs) into the C++ source
// of that face's glyph table. Run by the build for every face.
//
//   glyphenc <art file> <output .cpp> <FaceName> gradient|solid <default string>
//
// The art file must name the same face, format and default string. A file that
// does not exist yet, or holds no face line, gives a table with no entries, so
// the game builds while a face is still being drawn. Bad art stops the build
// with the file and line at fault.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/glyph_art.h"

namespace {

std::string ByteList(const std::string &glyph)
{
    std::string out;
    for (size_t i = 0; i < glyph.size(); ++i) {
        if (i > 0) out += ", ";
        out += std::to_string(static_cast<uint8_t>(glyph[i]));
    }
    return out;
}

// The glyph string as it reads, with the two bytes beyond ASCII shown by code.
std::string Readable(const std::string &glyph)
{
    std::string out;
    for (char ch : glyph) {
        uint8_t b = static_cast<uint8_t>(ch);
        if (b >= 32 && b < 127 && ch != '*' && ch != '/' && ch != '\\') out.push_back(ch);
        else {
            out += '<';
            out += std::to_string(b);
            out += '>';
        }
    }
    return out;
}

// Built by appending: GCC 12 at -O3 takes a literal put in front of a
// temporary string for an overlapping copy (a false -Wrestrict).
std::string Str255Literal(const std::string &glyph)
{
    std::string out = "{";
    out += std::to_string(glyph.size());
    out += ", {";
    out += ByteList(glyph);
    out += "}}";
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: glyphenc <art file> <output .cpp> <FaceName> gradient|solid <default>\n");
        return 2;
    }
    std::string artPath = argv[1], outPath = argv[2], face = argv[3], kind = argv[4], fallback = argv[5];
    bool gradient = kind == "gradient";
    if (!gradient && kind != "solid") {
        std::fprintf(stderr, "glyphenc: the format is gradient or solid, not '%s'\n", kind.c_str());
        return 2;
    }
    std::string why = CheckGlyphHeader(fallback, gradient);
    if (!why.empty()) {
        std::fprintf(stderr, "glyphenc: default string '%s': %s\n", fallback.c_str(), why.c_str());
        return 2;
    }

    std::string text;
    std::ifstream in(artPath, std::ios::binary);
    if (in) {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    } else {
        std::fprintf(stderr, "glyphenc: %s: no art yet, %s has no glyphs\n", artPath.c_str(), face.c_str());
    }

    GlyphArt art;
    std::string error;
    if (!ReadGlyphArt(text, art, error)) {
        std::fprintf(stderr, "%s: %s\n", artPath.c_str(), error.c_str());
        return 1;
    }
    if (art.HasFace) {
        if (art.FaceName != face || art.Gradient != gradient || art.Default != fallback) {
            std::fprintf(stderr, "%s: the face line should read: face %s %s default %s\n",
                         artPath.c_str(), face.c_str(), kind.c_str(), fallback.c_str());
            return 1;
        }
    }

    const GlyphArtEntry *byCode[256] = {};
    for (const GlyphArtEntry &entry : art.Glyphs) {
        for (int code : entry.Codes) byCode[code] = &entry;
    }

    std::ostringstream out;
    out << "// " << face << "'s glyph strings, written by glyphenc from " << artPath << ".\n"
        << "// Generated at build time: change the art, not this file.\n"
        << "#include \"text/glyph_table.h\"\n\n"
        << "namespace {\n\n";
    for (const GlyphArtEntry &entry : art.Glyphs) {
        out << "// codes";
        for (int code : entry.Codes) out << ' ' << code;
        out << ": " << Readable(entry.Glyph) << "\n"
            << "const Str255 Glyph" << entry.Codes[0] << " = " << Str255Literal(entry.Glyph) << ";\n";
    }
    out << "\n}  // namespace\n\n"
        << "const Str255 " << face << "Default = " << Str255Literal(fallback) << ";\n\n"
        << "const Str255 *const " << face << "Glyphs[256] = {\n";
    for (int code = 0; code < 256; ++code) {
        if (byCode[code] != nullptr) out << "    &Glyph" << byCode[code]->Codes[0] << ",";
        else out << "    nullptr,";
        out << "  // " << code << "\n";
    }
    out << "};\n";

    std::string generated = out.str();
    std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
    file << generated;
    if (!file) {
        std::fprintf(stderr, "glyphenc: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}
