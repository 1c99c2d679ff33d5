/*
 * Runs the asset tool as a program of its own on small drawings and scores, then checks what it
 * leaves on disk. A test writes its input under "in", builds into "out", and reads the result back
 * through the decoder in Find or through Recording. Input, output, cache and log share one scratch
 * folder for the length of a test, so a second build meets what the first one left. One test takes
 * the project's own board drawings instead and looks for sudden changes of colour along their
 * strips.
 */
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "support/source_files.h"
#include "tools/assets/recording.h"

namespace lark {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A file that cannot be opened reads as empty text, unlike with ReadSourceFile, which throws.
std::string ReadFile(const fs::path& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

/// A sprite as the game would find it: its line of the atlas, and its page decoded.
struct Packed {
    // The units are kept as text: the trimmed rectangle, the whole box and the border, four
    // numbers each, in the drawing's units with y upwards.
    std::string page, units;
    int x = 0, y = 0, width = 0, height = 0;
    uint32_t pageWidth = 0, pageHeight = 0;
    // The whole page, row by row from the top, so that At can also read what surrounds the sprite.
    std::vector<uint32_t> pixels;

    /// ABGR, counted from the sprite's top left.
    uint32_t At(int column, int row) const { return pixels.at((y + row) * pageWidth + x + column); }
};

class AssetBuild : public testing::Test {
protected:
    fs::path Path(const std::string& name) const { return folder_.path() / name; }

    std::string Read(const std::string& name) const { return ReadFile(Path(name)); }

    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories(Path("in/" + name).parent_path());
        // The stream is a temporary, so the file is written out and closed before a build reads
        // it.
        std::ofstream(Path("in/" + name)) << text;
    }

    // The folder names the atlas: "a/b/sheet.svg" ends up in out/atlases/a/b.atlas.
    void WriteSheet(const std::string& name, const std::string& body) const {
        Write("art/" + name, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>");
    }

    /// What it prints is left in "log".
    bool Build(const std::string& environment = "") const {
        // The tool is expected in the same folder as the running test binary, whatever the current
        // folder is.
        const fs::path tool = fs::read_symlink("/proc/self/exe").replace_filename("larkhollow-assets");
        // The environment is a list of shell assignments that hold for this one command. The cache
        // lies in the scratch folder, so a test begins with none and keeps it from one build to
        // the next.
        return std::system(fmt::format("cd '{}' && XDG_CACHE_HOME=$PWD/cache {} '{}' in out 2>log",
                                       folder_.path().string(), environment, tool.string())
                               .c_str()) == 0;
    }

    Packed Find(const std::string& atlas, const std::string& id) const {
        Packed sprite;
        std::istringstream lines(Read("out/atlases/" + atlas + ".atlas"));
        // Each turn reads a whole line, so once the name matches, its fields are already in the
        // sprite and the loop ends.
        for (std::string name; name != id && lines >> name;) {
            lines >> sprite.page >> sprite.x >> sprite.y >> sprite.width >> sprite.height >> std::ws;
            std::getline(lines, sprite.units);
        }
        const std::string bytes = Read(fmt::format("out/atlases/{}.{}.page", atlas, sprite.page));
        // A page is a row of 32-bit words: its width, its height, then runs of pixels.
        std::vector<uint32_t> words(bytes.size() / 4);
        std::memcpy(words.data(), bytes.data(), bytes.size());
        sprite.pageWidth = words.at(0);
        sprite.pageHeight = words.at(1);
        // A run is a count of clear pixels, a count of painted ones, and then the painted ones
        // themselves: the words 3, 2, p, q stand for 0 0 0 p q. A page that is cut short makes
        // at() throw.
        for (size_t at = 2; at < words.size();) {
            sprite.pixels.resize(sprite.pixels.size() + words[at++]);
            for (uint32_t count = words.at(at++); count > 0; --count) sprite.pixels.push_back(words.at(at++));
        }
        // The runs must fill the page exactly, or every row that At works out would be shifted.
        EXPECT_EQ(sprite.pixels.size(), sprite.pageWidth * sprite.pageHeight);
        return sprite;
    }

private:
    ScratchFolder folder_;
};

// The fill covers the whole viewBox, so there is no clear edge to trim and the sprite keeps its
// full side.
std::string Square(const std::string& id, int side, const std::string& fill = "red") {
    return fmt::format(R"(<symbol id="{0}" viewBox="0 0 {1} {1}"><rect width="{1}" height="{1}" fill="{2}"/></symbol>)",
                       id, side, fill);
}

TEST_F(AssetBuild, TrimsScalesPremultipliesAndExtrudes) {
    // The part lies in the folder above the sheet that uses it, so this also covers sharing with
    // the folders below.
    WriteSheet("a/_parts.svg", R"(<style>.half { fill: red; opacity: 0.5 }</style>
        <rect id="part" class="half" x="-10" y="-40" width="40" height="20"/>)");
    WriteSheet("a/b/sheet.svg", Square("full", 8, "blue") + R"(
        <symbol id="trimmed" viewBox="-50 -100 100 100" data-scale="0.5"><use href="#part"/></symbol>
        <symbol id="sliced" viewBox="-50 -100 100 100" data-border="1 2 3 4"><use href="#part"/></symbol>)");
    ASSERT_TRUE(Build()) << Read("log");

    const Packed trimmed = Find("a/b", "trimmed");
    // The part is 40 by 20 units, at half scale 20 by 10 pixels, and a clear pixel on each side
    // makes 22 by 12. That pixel is 2 units wide, so the left edge of -10 becomes -12, and the
    // height from 20 to 40 becomes 18 to 42.
    EXPECT_EQ(std::pair(trimmed.width, trimmed.height), std::pair(22, 12));
    EXPECT_EQ(trimmed.units, "-12 18 32 42  -50 0 50 100  0 0 0 0");
    EXPECT_EQ(trimmed.At(0, 0), 0u);
    // Half of full red is 0x80 in the red byte as well as in alpha, since colours are stored
    // multiplied by their opacity.
    EXPECT_EQ(trimmed.At(1, 1), 0x80000080u);

    // A sprite with a border is not trimmed: both rectangles are the whole box. The second and
    // fourth numbers of the border change places.
    EXPECT_EQ(Find("a/b", "sliced").units, "-50 0 50 100  -50 0 50 100  1 4 3 2");

    const Packed full = Find("a/b", "full");
    EXPECT_EQ(full.width, 8);
    // Both points lie two pixels outside the 8 by 8 sprite, where its edge colour must go on.
    EXPECT_EQ(full.At(-2, -2), 0xffff0000u);
    EXPECT_EQ(full.At(9, 9), 0xffff0000u);
}

TEST_F(AssetBuild, SpillsOntoASecondPageNoLargerThanItNeeds) {
    // Two extruded pixels on each side make 2044 into 2048, a full page, and 60 into 64, which
    // sets the size of the second page.
    WriteSheet("a/sheet.svg", Square("large", 2044) + Square("small", 60, "blue"));
    ASSERT_TRUE(Build()) << Read("log");
    EXPECT_EQ(Find("a", "large").pageWidth, 2048u);
    const Packed small = Find("a", "small");
    EXPECT_EQ(small.page, "1");
    EXPECT_EQ(std::pair(small.pageWidth, small.pageHeight), std::pair(64u, 64u));
}

TEST_F(AssetBuild, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    // The sheet refers to one of the two gradients, so a change to the other must not cause a new
    // drawing. With a single stop a gradient paints one plain colour, which a single pixel can
    // prove.
    const auto paint = [&](const char* used, const char* unused) {
        WriteSheet("a/_paints.svg", fmt::format(R"(<linearGradient id="used"><stop stop-color="{}"/></linearGradient>
            <linearGradient id="unused"><stop stop-color="{}"/></linearGradient>)",
                                                used, unused));
    };
    paint("red", "red");
    WriteSheet("a/sheet.svg", Square("one", 4, "url(#used)"));
    WriteSheet("b/sheet.svg", Square("two", 4));
    ASSERT_TRUE(Build()) << Read("log");

    paint("red", "blue");
    fs::remove_all(Path("out"));
    // The output is gone and no program can be found by name, so the build succeeds only if the
    // sprites come from the cache.
    ASSERT_TRUE(Build("PATH=/nowhere")) << "drew again: " << Read("log");
    EXPECT_EQ(Find("a", "one").At(0, 0), 0xff0000ffu);

    paint("blue", "blue");
    // This time the output folder stays, so the files of the atlas that lost its sheet have to be
    // removed by the build itself.
    fs::remove_all(Path("in/art/b"));
    ASSERT_TRUE(Build());
    EXPECT_EQ(Find("a", "one").At(0, 0), 0xffff0000u);
    EXPECT_FALSE(fs::exists(Path("out/atlases/b.atlas")));
    EXPECT_FALSE(fs::exists(Path("out/atlases/b.0.page")));
}

TEST_F(AssetBuild, NamesTheFileAndSymbolOfAFault) {
    const std::pair<std::string, const char*> cases[] = {
        {"\n<symbol>", "line 2: bad XML"},
        {Square("x", 4) + Square("x", 4), "x: duplicate id"},
        {R"(<filter id="f"><feDropShadow/></filter>)" + Square("x", 4, "url(#f)"), "x: <feDropShadow>"},
        {Square("x", 4, "url(#lost)"), "x: refers to #lost, which does not exist"},
        {R"(<g id="p"/><g id="p"/>)" + Square("x", 4, "url(#p)"), "x: refers to #p, which is defined twice"},
        {Square("x", 2045), "x: too large"},
        {R"(<symbol id="x" viewBox="0 0 4"/>)", "x: viewBox needs four numbers"},
    };
    for (const auto& [body, fault] : cases) {
        WriteSheet("a/sheet.svg", body);
        EXPECT_FALSE(Build()) << body;
        EXPECT_THAT(Read("log"), HasSubstr(std::string("art/a/sheet.svg: ") + fault));
    }
}

TEST_F(AssetBuild, TheStripsOfTheBoardsOutlinesHoldNothingThatAShortenedStripWouldSqueeze) {
    // A strip is stretched along its edge where a run of cells ends: along it, all but its ends must change smoothly.
    for (const char* sheet : {"_parts.svg", "surfaces.svg", "frame.svg"})
        Write(std::string("art/board/") + sheet, ReadSourceFile(fs::path("assets/art/board") / sheet));
    ASSERT_TRUE(Build()) << Read("log");

    const std::string cells = ReadSourceFile("assets/templates/board-parts/cells.xml");
    std::vector<std::pair<std::string, std::array<float, 4>>> strips;
    // Four numbers for each strip: left, bottom, width and height, as fractions of the sprite's
    // box.
    const std::regex rect(R"(\b(B[LRBT])="([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+)\")");
    for (auto at = std::sregex_iterator(cells.begin(), cells.end(), rect); at != std::sregex_iterator(); ++at)
        strips.push_back(
            {(*at)[1], {std::stof((*at)[2]), std::stof((*at)[3]), std::stof((*at)[4]), std::stof((*at)[5])}});
    ASSERT_EQ(strips.size(), 4u);

    std::vector<std::string> pieces;
    std::istringstream lines(Read("out/atlases/board.atlas"));
    for (std::string line; std::getline(lines, line);) {
        const std::string id = line.substr(0, line.find(' '));
        if (id.ends_with("-pieces")) pieces.push_back(id);
    }
    // Without a lower bound the check below would pass over an empty list.
    EXPECT_GE(pieces.size(), 9u);

    std::vector<std::string> squeezed;
    for (const std::string& id : pieces) {
        const Packed sprite = Find("board", id);
        std::array<float, 8> units{};  // trim, then box: left, bottom, right, top
        std::istringstream(sprite.units) >> units[0] >> units[1] >> units[2] >> units[3] >> units[4] >> units[5] >>
            units[6] >> units[7];
        // Pixels for one unit: a picture 22 pixels wide that spans 44 units has a scale of 0.5.
        const float scale = static_cast<float>(sprite.width) / (units[2] - units[0]);
        // A point of the sprite's box, as fractions from its bottom left, to a pixel of the trimmed picture.
        const auto column = [&](float x) {
            return std::lround((units[4] + x * (units[6] - units[4]) - units[0]) * scale);
        };
        // Rows count down from the top of the trimmed picture while y counts up from the bottom of
        // the box. With a top of 42, a box from 0 to 100 and a scale of 0.5, a y of 0.3 is row 6.
        const auto row = [&](float y) {
            return std::lround((units[3] - units[5] - y * (units[7] - units[5])) * scale);
        };
        // A strip may reach past the trimmed picture, where the sprite is clear. Reading the page
        // there would give the extruded edge or a neighbour.
        const auto at = [&](long c, long r) {
            return c < 0 || r < 0 || c >= sprite.width || r >= sprite.height ? 0u : sprite.At(c, r);
        };
        // The first step between two pixels along a strip, away from its ends, larger than a smooth change makes.
        const auto step = [&](const std::array<float, 4>& box) -> std::string {
            const long left = column(box[0]), right = column(box[0] + box[2]);
            const long top = row(box[1] + box[3]), bottom = row(box[1]);
            const bool across = right - left > bottom - top;  // runs left to right
            const long length = across ? right - left : bottom - top, width = across ? bottom - top : right - left;
            // Ten units at each end are left out. At a scale of 0.5 that is 5 pixels, so of a
            // strip 50 long the pixels 5 to 44 are compared.
            const long end = std::lround(10 * scale);
            for (long line = 0; line < width; ++line) {
                for (long along = end; along + 1 < length - end; ++along) {
                    const uint32_t a = across ? at(left + along, top + line) : at(left + line, top + along);
                    const uint32_t b = across ? at(left + along + 1, top + line) : at(left + line, top + along + 1);
                    int jump = 0;
                    // Each of the four bytes is compared by itself, alpha included, and the
                    // largest difference counts.
                    for (int shift = 0; shift < 32; shift += 8)
                        jump = std::max(jump, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                                       static_cast<int>((b >> shift) & 0xff)));
                    if (jump > 8) return fmt::format("a step of {} at {} along, {} across", jump, along, line);
                }
            }
            return "";
        };
        for (const auto& [name, box] : strips) {
            // The faults are gathered, so that one run names every strip that has one.
            if (const std::string found = step(box); !found.empty()) squeezed.push_back(id + " " + name + ": " + found);
        }
    }
    EXPECT_THAT(squeezed, testing::IsEmpty());
}

TEST_F(AssetBuild, FoldsATuneToItsWrittenLengthAndRefusesAFaultyScore) {
    const std::string head = "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 9\n";
    Write("sound/music/Tune.abc", head + "z3|z2c|\n");
    ASSERT_TRUE(Build()) << Read("log");
    const Recording tune(Path("out/sound/music/Tune.ogg"));
    // Six quarter notes at 90 a minute last 4 seconds. What rings on after the last note must not
    // lengthen the file but is laid over its start.
    EXPECT_EQ(tune.Seconds(), 4);
    EXPECT_GT(tune.PeakIn(0, 0.1), 0.005f) << "the last note should ring on through the opening rest";

    // The middle bar holds four beats where the metre allows three.
    Write("sound/music/Tune.abc", head + "c3|c4|c3|\n");
    Write("sound/effects/Beep.abc", "% A beep.\n%: loudness -3\n");
    EXPECT_FALSE(Build());
    // Both files must be named after a single run, so the first fault may not end the build.
    EXPECT_THAT(Read("log"), HasSubstr("Tune.abc: "));
    EXPECT_THAT(Read("log"), HasSubstr("Beep.abc: line 2: bad directive"));
}

}  // namespace
}  // namespace lark
