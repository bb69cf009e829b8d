/*
 * Tests the image tag from mark-up to painted picture: its size and place, the pictures that fail,
 * data embedded in the document, deletion lists and paths that lead to the network. Each test gets
 * small picture files in a temporary folder that is made the current one, renders a document and
 * compares the log of the drawing. The sample is 60 by 30 pixels at 300 dpi, so on the preview's
 * 100 pixels per inch its natural size is 20 by 10.
 */
#include <filesystem>

#include "base/file_system.h"
#include "engine/drawing_cases.h"
#include "engine/pictures/codecs.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// At the printer's 300 dpi, 0.2 by 0.1 inch.
Picture Sample() { return {60, 30, std::vector<Pixel>(std::size_t{60} * 30, kWhitePixel)}; }

// Pixels that spell mark-up.
std::string TreacherousBmp() {
  std::string bytes = EncodeBmp(Sample());
  const std::string markup = "\"} ISO WIDTH=9 \r\n\f{B}cat\xB3{PAGE}DATA=\"";
  // Replaces as many bytes as it inserts, so the file keeps its size. Byte 100 lies beyond the 54
  // bytes of headers, so it still decodes as a picture.
  return bytes.replace(100, markup.size(), markup);
}

std::string Inline(const std::string& attributes, const std::string& bytes) {
  // The length is given because the bytes may hold quotes and braces, which could not otherwise be
  // told from the end of the tag.
  return "{img " + attributes + " DataLen=" + std::to_string(bytes.size()) + " data=\"" + bytes +
         "\"}";
}

// Tags are upper-cased, so the files are named relative to the current folder.
class ImageTest : public RendererTest {
 protected:
  ImageTest() {
    std::filesystem::current_path(folder.path());
    folder.Write("A.BMP", EncodeBmp(Sample()));
    folder.Write("A.JPG", EncodeJpeg(Sample()));
    folder.Write("NOTES.TXT", "not a picture");
  }
  // The current folder is moved away before the base class, and the temporary folder with it, is
  // destroyed.
  ~ImageTest() override { std::filesystem::current_path(previous_folder_); }

 private:
  // Initialised before the constructor's body runs, so it holds the folder from before the change.
  std::filesystem::path previous_folder_ = std::filesystem::current_path();
};

TEST_F(ImageTest, SizeAndPosition) {
  // A picture hangs below its line and does not advance the text: 'b' follows 'a' at 10,0. A given
  // width or height overrides SCALE. With ISO both act as limits: 2 by 0.5 inch around a picture
  // twice as wide as high gives 1 by 0.5.
  ExpectDrawings({
      {"a{IMG SRC=a.bmp}b", "'a' 0,0 | Stretch 60x30 10,20 30,30 | 'b' 10,0"},
      {"{IMAGE SOURCE=a.jpg SCALE=200% WIDTH=5 AT=1,1}", "Stretch 60x30 100,100 140,120"},
      {"{IMG SRC=a.bmp SCALE=0.5 WIDTH=1}", "Stretch 60x30 0,0 100,10"},
      {"{IMG SRC=a.bmp WIDTH=1 ISO}", "Stretch 60x30 0,0 100,50"},
      {"{IMG SRC=a.bmp HT=1 ISO}", "Stretch 60x30 0,0 200,100"},
      {"{IMG SRC=a.bmp WIDTH=2 HEIGHT=2 ISO}", "Stretch 60x30 0,0 200,100"},
      {"{IMG SRC=a.bmp WIDTH=2 HEIGHT=0.5 ISO}", "Stretch 60x30 0,0 100,50"},
      {"{IMG SRC=a.bmp WIDTH=60px HEIGHT=30px}", "Draw 60x30 0,0"},
      {"{ALIGN=RIGHT}{IMG SRC=a.bmp}{IMG SRC=a.bmp LEFT=1}",
       "Stretch 60x30 780,0 800,10 | Stretch 60x30 100,0 120,10"},
      {"{ALIGN=CENTER}{IMG SRC=a.bmp}{GOBY}{IMG SRC=a.bmp}",
       "Stretch 60x30 390,0 410,10 | Stretch 60x30 400,0 420,10"},
  });
}

TEST_F(ImageTest, PicturesThatCannotBeShown) {
  // A missing or unrecognised file paints nothing, while an unsupported format paints a message. A
  // length beyond the document's end swallows the rest, so 'b' is not drawn.
  ExpectDrawings({
      {"{IMG SRC=gone.bmp}{IMG}{IMG SRC=notes.txt}", ""},
      {"{IMG SRC=a.bmp FORMAT=PNG}", "'(Could Not Load Graphic: A.BMP' 0,0"},
      {Inline("FORMAT=PNG", "x") + "a", "'(Could Not Load Graphic)' 0,0 | 'a' 0,0"},
      {"a{IMG DATALEN=2000000000 DATA=\"BM\r\nb", "'a' 0,0"},
      {"{IMG DATALEN=0 DATA=\"\"}a", "'a' 0,0"},
  });

  Load("{IMG SRC=notes.txt FORMAT=GIF}a{IMG DATALEN=12X DATA=\"}junk\r\nb");
  // Both tags raise an error that is reported once each, and drawing goes on. After the malformed
  // length the rest of the line is dropped, so "junk" does not appear.
  EXPECT_EQ(Draw(), "'a' 0,0 | 'b' 0,20");
  EXPECT_THAT(host.messages, ElementsAre(StartsWith("Error in tRenderer.Render:{IMAGE}"),
                                         StartsWith("Error in tRenderer.Render:{IMAGE}")));
}

TEST_F(ImageTest, InlineDataIsNeverReadAsMarkup) {
  const std::string image = Inline("HEIGHT=1", TreacherousBmp());
  ExpectDrawings({
      {"{I}\xC4" + image + "a" + image + "\r\nb",
       "Line 0,10 10,10 | Stretch 60x30 10,20 30,120 | 'a' 10,0 italic | "
       "Stretch 60x30 20,20 40,120 | 'b' 0,20 italic"},
      {Inline("\r\n", EncodeJpeg(Sample())), "Stretch 60x30 0,0 20,10"},
  });

  renderer.SearchText = "cat";
  // The data contains "cat" and "{PAGE}" as well. One hit and two pages show that just the real
  // ones outside the data were counted.
  EXPECT_EQ(Load("cat" + image + "{PAGE}" + image + "\r\nb"), 2);
  EXPECT_EQ(renderer.HitCount, 1);
  EXPECT_EQ(Draw(2, 2), "Stretch 60x30 0,0 20,100 | 'b' 0,20");
}

TEST_F(ImageTest, OnlyALocalDocumentsRealPicturesAreListedForDeletion) {
  Load(
      "{IMG SRC=a.bmp DELETE=YES}{IMG SRC=A.BMP DELETE=yes}{IMG SRC=a.jpg DELETE}"
      "{IMG SRC=notes.txt DELETE=YES}{IMG SRC=notes.txt FORMAT=X DELETE=YES}" +
      Inline("SRC=notes.txt DELETE=YES", EncodeBmp(Sample())));
  Draw();
  renderer.PageCount();
  // Two spellings of one file give one entry. DELETE without YES, files that are no pictures, and
  // a file name beside inline data give none.
  EXPECT_THAT(renderer.ImagesToDelete, ElementsAre("A.BMP"));

  renderer.DocIsRemote = true;
  Draw();
  EXPECT_THAT(renderer.ImagesToDelete, IsEmpty());
}

// Finds A.BMP wherever a path leads.
class Everywhere final : public base::FileSystem {
 public:
  std::unique_ptr<base::File> Open(const std::string& path, base::OpenMode mode,
                                   base::Sharing sharing) override {
    return base::SystemFileSystem().Open(Redirect(path), mode, sharing);
  }
  std::optional<base::FileInfo> Stat(const std::string& path) override {
    return base::SystemFileSystem().Stat(Redirect(path));
  }
  void Rename(const std::string&, const std::string&) override {}
  void Remove(const std::string&) override {}
  void MakeFolder(const std::string&) override {}
  std::vector<base::FileInfo> List(const std::string&) override { return {}; }

 private:
  static std::string Redirect(const std::string& path) {
    // The match ignores the rest of the path, so a network path would yield a picture if it were
    // opened. A drawing in the log therefore proves that the path was tried.
    return path.ends_with("A.BMP") ? "A.BMP" : path;
  }
};

TEST_F(ImageTest, ARemoteDocumentOpensNoNetworkPath) {
  Load(R"({IMG SRC=\\host\a.bmp}{IMG SRC=//host/a.bmp}{IMG SRC=" /\host\a.bmp"})"
       R"({IMG SRC=\??\UNC\host\a.bmp}{IMG SRC=C:\a.bmp})");
  Everywhere everywhere;
  // Declared after the file system it installs, so it is undone first. The document was loaded
  // before this, through the ordinary one.
  const base::ScopedFileSystem in_force(everywhere);
  Draw();
  EXPECT_EQ(log.size(), 5);
  renderer.DocIsRemote = true;
  Draw();
  // Four spellings of a network path, with either slash, a leading blank or a device prefix, are
  // now refused. The drive path remains.
  EXPECT_EQ(log.size(), 1);
}

}  // namespace
}  // namespace engine
