/*
 * Parses JSON text into a Json value and refuses an object that writes a key twice. The library's
 * parser sends its events to StrictBuilder, which passes them to the library's DOM builder and
 * keeps one frame for each open object or array. A repeated key stops the parse and leaves its
 * place in the builder, where parseStrictJson finds it. Both malformed text and repeated keys end
 * as a DataError.
 */
#include "engine/data/StrictJson.h"

#include <set>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/ReadContext.h"

namespace engine::data {

namespace {

// The DOM builder, plus the place in the document so a repeated key can be named.
class StrictBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

  public:
    // true makes the base throw on a syntax error, which parseStrictJson relies on for its
    // message.
    explicit StrictBuilder(Json& out) : Base(out, true) {}

    bool null() { return done(Base::null()); }
    bool boolean(bool v) { return done(Base::boolean(v)); }
    bool number_integer(number_integer_t v) { return done(Base::number_integer(v)); }
    bool number_unsigned(number_unsigned_t v) { return done(Base::number_unsigned(v)); }
    bool number_float(number_float_t v, const string_t& s) { return done(Base::number_float(v, s)); }
    bool string(string_t& v) { return done(Base::string(v)); }
    bool binary(binary_t& v) { return done(Base::binary(v)); }
    bool start_object(std::size_t n) {
        frames_.push_back({true, {}, {}, 0});
        return Base::start_object(n);
    }
    bool key(string_t& k) {
        Frame& f = frames_.back();
        // Checked before the base sees the key; returning false ends the parse without an
        // exception.
        if (!f.keys.insert(k).second) {
            repeatedPath_ = path() + "/" + jsonPointerSegment(k);
            repeatedKey_ = k;
            return false;
        }
        f.key = k;
        return Base::key(k);
    }
    bool end_object() {
        // The frame goes first, so that done() counts the closed object as an element of the array
        // around it.
        frames_.pop_back();
        return done(Base::end_object());
    }
    bool start_array(std::size_t n) {
        frames_.push_back({false, {}, {}, 0});
        return Base::start_array(n);
    }
    bool end_array() {
        frames_.pop_back();
        return done(Base::end_array());
    }

    const std::string& repeatedPath() const { return repeatedPath_; }
    const std::string& repeatedKey() const { return repeatedKey_; }

  private:
    struct Frame {
        bool object;
        std::set<std::string> keys;
        std::string key;  // the member being read
        size_t index;     // the element being read
    };
    bool done(bool ok) {
        // Only arrays count their values; a value at the top level has no frame at all.
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
        return ok;
    }
    std::string path() const {
        std::string out;
        for (const Frame& f : frames_)
            if (&f != &frames_.back())
                out += "/" + (f.object ? jsonPointerSegment(f.key) : std::to_string(f.index));
        return out;
    }

    std::vector<Frame> frames_;
    std::string repeatedPath_, repeatedKey_;
};

}  // namespace

Json parseStrictJson(std::string_view text, const std::string& file) {
    Json out;
    StrictBuilder builder(out);
    try {
        Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {
        throw DataError(file, "", "", std::string("malformed JSON: ") + e.what());
    }
    // The path is tested too, since the repeated key may be the empty string; its path then still
    // holds "/".
    if (!builder.repeatedKey().empty() || !builder.repeatedPath().empty())
        throw DataError(file, builder.repeatedPath(), builder.repeatedKey(), "the key is written twice");
    return out;
}

}  // namespace engine::data
