/*
 * Steps one cursor through the text from tag to tag and fills the caller's tag with views into
 * that text, so the text must outlive the tags. Anything malformed goes through fail(), which
 * moves the cursor to the end, so later calls to next() return false too.
 */
#include "app/svg/xml_reader.h"

namespace svg {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool endsName(char c) { return isSpace(c) || c == '=' || c == '>' || c == '/' || c == '<'; }
}  // namespace

bool XmlReader::skipPast(std::string_view end) {
  std::size_t found = text_.find(end, at_);
  if (found == std::string_view::npos) return fail();
  at_ = found + end.size();
  return true;
}

bool XmlReader::next(XmlTag& tag) {
  tag.attributes.clear();
  tag.closing = tag.selfClosing = false;
  const std::size_t n = text_.size();
  for (;;) {
    at_ = text_.find('<', at_);
    if (at_ == std::string_view::npos) {
      at_ = n;
      return false;
    }
    std::string_view rest = text_.substr(at_);
    // Comments and CDATA are tested before the plain "<!", which both also start with.
    if (rest.substr(0, 4) == "<!--") {
      if (!skipPast("-->")) return false;
    } else if (rest.substr(0, 9) == "<![CDATA[") {
      if (!skipPast("]]>")) return false;
    } else if (rest.substr(0, 2) == "<?") {
      if (!skipPast("?>")) return false;
    } else if (rest.substr(0, 2) == "<!") {
      // A doctype, perhaps with its own declarations in brackets.
      std::size_t bracket = text_.find('[', at_), close = text_.find('>', at_);
      // Declarations in the brackets hold '>' of their own, so the ']' is passed first; a '['
      // beyond the first '>' belongs to later text.
      if (bracket != std::string_view::npos && bracket < close) {
        at_ = bracket;
        if (!skipPast("]")) return false;
      }
      if (!skipPast(">")) return false;
    } else {
      break;
    }
  }
  ++at_;
  if (at_ < n && text_[at_] == '/') {
    tag.closing = true;
    ++at_;
  }
  std::size_t nameStart = at_;
  while (at_ < n && !endsName(text_[at_])) ++at_;
  tag.name = text_.substr(nameStart, at_ - nameStart);
  if (tag.name.empty()) return fail();
  for (;;) {
    while (at_ < n && isSpace(text_[at_])) ++at_;
    if (at_ >= n) return fail();
    char c = text_[at_];
    if (c == '>') {
      ++at_;
      return true;
    }
    if (c == '/') {
      if (at_ + 1 >= n || text_[at_ + 1] != '>') return fail();
      tag.selfClosing = true;
      at_ += 2;
      return true;
    }
    std::size_t attributeStart = at_;
    while (at_ < n && !endsName(text_[at_])) ++at_;
    XmlAttribute a{text_.substr(attributeStart, at_ - attributeStart), {}};
    // A stray '<' or '=' here gives an empty name and ends the reading.
    if (a.name.empty()) return fail();
    while (at_ < n && isSpace(text_[at_])) ++at_;
    if (at_ >= n || text_[at_] != '=') return fail();
    ++at_;
    while (at_ < n && isSpace(text_[at_])) ++at_;
    if (at_ >= n || (text_[at_] != '"' && text_[at_] != '\'')) return fail();
    char quote = text_[at_++];
    // Only the same quote closes the value, so the other kind, '>' and '/' may stand inside it.
    std::size_t close = text_.find(quote, at_);
    if (close == std::string_view::npos) return fail();
    a.value = text_.substr(at_, close - at_);
    at_ = close + 1;
    // Attributes on a closing tag must still be well formed, but they are dropped.
    if (!tag.closing) tag.attributes.push_back(a);
  }
}

}  // namespace svg
