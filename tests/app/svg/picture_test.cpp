// Our SVG pictures: what a few hand-made shapes draw to, pixel by pixel;
// bands of rows giving the same bytes as the whole; broken texts refused
// cleanly or drawn as far as they read.

#include "app/svg/picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Drawn {
  int width, height;
  std::vector<std::uint8_t> pixels;
  const std::uint8_t* at(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 4]; }
  int alpha(int x, int y) const { return at(x, y)[3]; }
};

Drawn draw(const std::string& text, int width, int height) {
  std::string problem;
  auto picture = svg::Picture::parse(text, &problem);
  EXPECT_TRUE(picture) << problem << "\n" << text;
  Drawn d{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 0xcd)};
  if (picture) picture->draw(width, height, 0, height, d.pixels.data(), std::size_t(width) * 4);
  return d;
}

std::string svg(int width, int height, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\">" +
         body + "</svg>";
}

TEST(SvgPicture, CoverageIsTheAreaOfEachPixelTheShapeCovers) {
  // A rect from x 1.5 to 3.5, and a triangle over exactly half of pixel (0, 1).
  Drawn d = draw(svg(4, 2,
                     "<rect x='1.5' y='0' width='2' height='1' fill='#ff0000'/>"
                     "<path d='M0 1 L1 1 L0 2 Z' fill='#0000ff'/>"),
                 4, 2);
  EXPECT_EQ(d.alpha(0, 0), 0);
  EXPECT_NEAR(d.alpha(1, 0), 128, 1);
  EXPECT_EQ(d.alpha(2, 0), 255);
  EXPECT_NEAR(d.alpha(3, 0), 128, 1);
  EXPECT_NEAR(d.alpha(0, 1), 128, 1);
  // Straight alpha: a half-covered pixel keeps the full colour.
  EXPECT_EQ(d.at(1, 0)[0], 255);
  EXPECT_EQ(d.at(1, 0)[1], 0);
  EXPECT_EQ(d.at(0, 1)[2], 255);
  // A clear pixel beside drawn ones takes their colour, so smoothing at the edge stays red.
  EXPECT_EQ(d.at(0, 0)[0], 127) << "the mean of red on its right and blue below";
  EXPECT_EQ(d.at(0, 0)[2], 127);
  EXPECT_EQ(d.at(3, 1)[3], 0);
  EXPECT_EQ(d.at(3, 1)[0], 255) << "red above";
}

TEST(SvgPicture, FillRulesDecideAboutAHole) {
  // Two squares wound the same way, one inside the other.
  const std::string squares = "M0 0 H10 V10 H0 Z M3 3 H7 V7 H3 Z";
  struct Case {
    const char* rule;
    int centreAlpha;
  };
  for (const Case& c : {Case{"nonzero", 255}, Case{"evenodd", 0}}) {
    Drawn d = draw(svg(10, 10, "<path d='" + squares + "' fill-rule='" + c.rule + "' fill='#000000'/>"), 10, 10);
    EXPECT_EQ(d.alpha(5, 5), c.centreAlpha) << c.rule;
    EXPECT_EQ(d.alpha(1, 5), 255) << c.rule;
  }
  // Wound the other way, the inner square is a hole under either rule.
  Drawn d = draw(svg(10, 10, "<path d='M0 0 H10 V10 H0 Z M3 3 V7 H7 V3 Z' fill='#000000'/>"), 10, 10);
  EXPECT_EQ(d.alpha(5, 5), 0);
}

TEST(SvgPicture, GradientsRunFromTheirFirstStopToTheirLast) {
  const std::string stops = "<stop offset='0%' stop-color='#000000'/><stop offset='100%' stop-color='#ffffff'/>";
  // Across the middle half of the box: padded with the end colours outside it.
  Drawn linear = draw(svg(200, 10,
                          "<defs><linearGradient id='g' x1='25%' y1='0%' x2='75%' y2='0%'>" + stops +
                              "</linearGradient></defs><rect width='200' height='10' fill='url(#g)'/>"),
                      200, 10);
  EXPECT_EQ(linear.at(10, 5)[0], 0);
  EXPECT_EQ(linear.at(49, 5)[0], 0);
  EXPECT_NEAR(linear.at(100, 5)[0], 128, 2);
  EXPECT_EQ(linear.at(151, 5)[0], 255);
  EXPECT_EQ(linear.at(190, 5)[0], 255);
  for (int x = 1; x < 200; ++x) ASSERT_GE(linear.at(x, 5)[0], linear.at(x - 1, 5)[0]) << x;

  // Radial over a wide box: a circle of half the box's mean side, not an ellipse.
  Drawn radial = draw(svg(400, 100,
                          "<defs><radialGradient id='g' cx='50%' cy='50%' r='25%'>" + stops +
                              "</radialGradient></defs><rect width='400' height='100' fill='url(#g)'/>"),
                      400, 100);
  EXPECT_LE(radial.at(200, 50)[0], 3);
  const double radius = 0.25 * std::sqrt((400.0 * 400 + 100 * 100) / 2);  // 72.9
  EXPECT_NEAR(radial.at(200 + int(radius / 2), 50)[0], 128, 4);
  EXPECT_NEAR(radial.at(200, 50 - int(radius / 2))[0], 128, 4) << "as far up as across";
  EXPECT_EQ(radial.at(5, 50)[0], 255);
  EXPECT_EQ(radial.at(200, 50)[3], 255);

  // Half transparent at its end, the stop's opacity with the fill's.
  Drawn faded = draw(svg(100, 10,
                         "<defs><linearGradient id='g'><stop offset='0' stop-color='#ff0000'/>"
                         "<stop offset='1' stop-color='#ff0000' stop-opacity='0.5'/></linearGradient></defs>"
                         "<rect width='100' height='10' fill='url(#g)' fill-opacity='0.5'/>"),
                     100, 10);
  EXPECT_NEAR(faded.alpha(0, 5), 128, 2);
  EXPECT_NEAR(faded.alpha(99, 5), 64, 2);
  EXPECT_EQ(faded.at(99, 5)[0], 255);
}

TEST(SvgPicture, ADashedLineWithRoundCaps) {
  // Dashes of 10 with gaps of 10 from x 10, their caps reaching 3 beyond each end.
  Drawn d = draw(svg(100, 20,
                     "<line x1='10' y1='10' x2='90' y2='10' stroke='#000000' stroke-width='6' "
                     "stroke-dasharray='10 10' stroke-linecap='round'/>"
                     "<path d='M10 3 H90' stroke='#000000' stroke-width='4' stroke-dasharray='0 20' "
                     "stroke-linecap='round'/>"),
                 100, 20);
  for (int x : {15, 21, 35, 55, 75}) EXPECT_EQ(d.alpha(x, 10), 255) << x;
  for (int x : {5, 25, 45, 65, 94}) EXPECT_EQ(d.alpha(x, 10), 0) << x;
  EXPECT_EQ(d.alpha(15, 6), 0) << "the stroke is 6 wide";
  // Dashes of no length are dots where their round caps are.
  for (int x : {10, 30, 50, 70, 90}) EXPECT_GT(d.alpha(x, 3), 200) << x;
  for (int x : {20, 40, 60, 80}) EXPECT_EQ(d.alpha(x, 3), 0) << x;
}

TEST(SvgPicture, TransformsApplyInnermostFirst) {
  // scale(2 1), then rotate(90), then translate(50 0): the 10 x 20 rect lands on x 30..50, y 0..20.
  struct Case {
    const char* outer;
    const char* inner;
    const char* own;
  };
  const Case cases[] = {
      {"translate(50 0)", "rotate(90)", "scale(2 1)"},
      {"translate(50,0) rotate(90)", "", "scale(2)  scale(1, 0.5)"},
      {"matrix(1 0 0 1 50 0)", "matrix(0 1 -1 0 0 0)", "matrix(2 0 0 1 0 0)"},
      {"", "rotate(90 25 25)", "scale(2 1)"},  // about a centre: the same as above
  };
  for (const Case& c : cases) {
    Drawn d = draw(svg(60, 30,
                       std::string("<g transform='") + c.outer + "'><g transform='" + c.inner +
                           "'><rect width='10' height='20' transform='" + c.own + "' fill='#000000'/></g></g>"),
                   60, 30);
    EXPECT_EQ(d.alpha(40, 10), 255) << c.outer << " | " << c.inner;
    EXPECT_EQ(d.alpha(31, 1), 255) << c.outer << " | " << c.inner;
    EXPECT_EQ(d.alpha(49, 19), 255) << c.outer << " | " << c.inner;
    EXPECT_EQ(d.alpha(28, 10), 0) << c.outer << " | " << c.inner;
    EXPECT_EQ(d.alpha(40, 22), 0) << c.outer << " | " << c.inner;
  }
  // A skew slants the rect's right edge: at the bottom it has moved right by the height.
  Drawn skewed = draw(svg(40, 10, "<rect width='10' height='10' transform='skewX(45)' fill='#000000'/>"), 40, 10);
  EXPECT_EQ(skewed.alpha(2, 0), 255);
  EXPECT_EQ(skewed.alpha(2, 9), 0);
  EXPECT_EQ(skewed.alpha(17, 9), 255);
}

TEST(SvgPicture, AGroupsOpacityFadesEachShapeInIt) {
  // Two half-faded squares overlapping: where both are, 1 - 0.5 * 0.5 of the light is stopped.
  Drawn d = draw(svg(30, 10,
                     "<g opacity='0.5'><rect width='20' height='10' fill='#000000'/>"
                     "<rect x='10' width='20' height='10' fill='#000000'/></g>"),
                 30, 10);
  EXPECT_NEAR(d.alpha(5, 5), 128, 1);
  EXPECT_NEAR(d.alpha(15, 5), 191, 1);
}

TEST(SvgPicture, ThePictureFillsTheSizeWhateverItsAspect) {
  Drawn d = draw(svg(100, 100, "<rect width='100' height='100' fill='#00ff00'/>"), 50, 20);
  for (int y : {0, 19}) {
    for (int x : {0, 49}) EXPECT_EQ(d.alpha(x, y), 255) << x << "," << y;
  }
}

TEST(SvgPicture, BandsOfRowsGiveTheSameBytesAsTheWhole) {
  std::ifstream in(std::string(SHIPPED_ASSETS) + "/art/backgrounds/splash.svg");
  std::stringstream text;
  text << in.rdbuf();
  auto picture = svg::Picture::parse(text.str());
  ASSERT_TRUE(picture);
  const int width = 640, height = 371;
  std::vector<std::uint8_t> whole(std::size_t(width) * height * 4);
  picture->draw(width, height, 0, height, whole.data(), std::size_t(width) * 4);
  for (int rows : {1, 7, 128}) {
    std::vector<std::uint8_t> bands(whole.size(), 0xcd);
    for (int top = 0; top < height; top += rows)
      picture->draw(width, height, top, rows, &bands[std::size_t(top) * width * 4], std::size_t(width) * 4);
    EXPECT_TRUE(bands == whole) << "bands of " << rows << " rows";
  }
}

TEST(SvgPicture, BrokenTextsAreRefusedOrDrawnAsFarAsTheyRead) {
  const std::string words(100000, 'x');
  std::string nested;
  for (int i = 0; i < 20000; ++i) nested += "<g>";
  std::string longPath = "M0 0";
  for (int i = 0; i < 200000; ++i) longPath += " L" + std::to_string(i % 64) + " " + std::to_string((i * 7) % 64);
  struct Case {
    std::string text;
    bool reads;
    int expectedAlphaAt32;  // -1: anything
  };
  const Case cases[] = {
      {"", false, -1},
      {"this is not a picture", false, -1},
      {"<html><svg width='64' height='64'/></html>", false, -1},
      {"<svg", false, -1},
      {"<svg width='64' height='64'", false, -1},
      {"<svg></svg>", false, -1},
      {"<svg width='50%' height='50%'></svg>", false, -1},
      {"<svg viewBox='0 0 0 64'></svg>", false, -1},
      {"<svg viewBox='0 0 nan 64'></svg>", false, -1},
      {"<!-- never closed <svg width='64' height='64'>", false, -1},
      // Drawn as far as they read.
      {svg(64, 64, "<rect width='64' height='64'/><rect"), true, 255},
      {"<svg width='64' height='64'><rect width='64' height='64'/><circle r='1e400' cx='nan'/>", true, 255},
      {svg(64, 64, "<path d='M0 0 H64 V64 H0 Z M 10 10 L 20 q'/>"), true, 255},
      {svg(64, 64, "<path d='L 10 10 H 64 V 64 Z'/>"), true, 0},
      // Nothing drawn, and nothing goes wrong.
      {svg(64, 64, "<rect width='64' height='64' fill='url(#missing)'/>"), true, 0},
      {svg(64, 64, "<rect width='64' height='64' fill='url(#missing) #ff0000'/>"), true, 255},
      {svg(64, 64,
           "<linearGradient id='a' href='#b'/><linearGradient id='b' href='#a'/>"
           "<rect width='64' height='64' fill='url(#a)'/>"),
       true, 0},
      {svg(64, 64, "<rect width='64' height='64' transform='scale(0)'/>"), true, 0},
      {svg(64, 64, "<rect width='64' height='64' transform='scale(1e300) scale(1e300)'/>"), true, -1},
      {svg(64, 64, "<path d='M-1e30 -1e30 L1e30 1e30 L1e30 -1e30 Z' stroke='#000000' stroke-width='1e30'/>"), true, -1},
      {svg(64, 64, "<path d='M0 32 H1e9' stroke='#000000' stroke-width='4' stroke-dasharray='1e-9 1e-9'/>"), true, 255},
      {svg(64, 64, "<path d='M0 0 A 1e-300 1e300 0 1 1 64 64 C 1e300 -1e300 -1e300 1e300 64 64'/>"), true, -1},
      {svg(64, 64, nested + "<rect width='64' height='64'/>"), true, -1},
      {svg(64, 64, "<path d='" + longPath + "'/>"), true, -1},
      {svg(64, 64, "<text>" + words + "</text><rect width='64' height='64'/>"), true, 255},
  };
  for (const Case& c : cases) {
    const std::string shown = c.text.substr(0, 120);
    std::string problem;
    auto picture = svg::Picture::parse(c.text, &problem);
    EXPECT_EQ(picture.has_value(), c.reads) << shown;
    if (!picture) {
      EXPECT_FALSE(problem.empty()) << shown;
      continue;
    }
    std::vector<std::uint8_t> pixels(64 * 64 * 4);
    picture->draw(64, 64, 0, 64, pixels.data(), 64 * 4);
    if (c.expectedAlphaAt32 >= 0) {
      EXPECT_EQ(pixels[(32 * 64 + 32) * 4 + 3], c.expectedAlphaAt32) << shown;
    }
  }
}

}  // namespace
