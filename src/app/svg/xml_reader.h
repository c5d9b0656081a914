#pragma once
// The tags of an XML text one after another, without its words between
// them: all an SVG picture needs. Comments, processing instructions,
// doctypes and CDATA are stepped over; entities are left as written.
// A text that stops inside a tag ends the reading there.

#include <string_view>
#include <vector>

namespace svg {

struct XmlAttribute {
  std::string_view name, value;
};

struct XmlTag {
  std::string_view name;
  std::vector<XmlAttribute> attributes;
  bool closing = false;      // </name>
  bool selfClosing = false;  // <name ... />
};

class XmlReader {
 public:
  explicit XmlReader(std::string_view text) : text_(text) {}
  // The next tag into `tag`; false at the end of the text or where it breaks off.
  bool next(XmlTag& tag);
  // Whether the reading stopped at something unreadable rather than the end.
  bool broken() const { return broken_; }

 private:
  bool skipPast(std::string_view end);
  bool fail() {
    broken_ = true;
    at_ = text_.size();
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  bool broken_ = false;
};

}  // namespace svg
