// The depth check (a SAX pass that only counts) and the parse behind it.
#include "engine/boundedJson.hpp"

namespace engine {

namespace {

// Stops the pass at the first array or object that would go past the bound, and at a
// syntax error.
class DepthCheck final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthCheck(int maxDepth) : m_maxDepth(maxDepth) {}
    bool tooDeep() const { return m_tooDeep; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool enter() {
        m_tooDeep = ++m_depth > m_maxDepth;
        return !m_tooDeep;
    }
    bool leave() {
        --m_depth;
        return true;
    }

    int m_maxDepth;
    int m_depth = 0;
    bool m_tooDeep = false;
};

}  // namespace

BoundedJson parseBoundedJson(std::string_view text, int maxDepth) {
    BoundedJson result{nlohmann::json(nlohmann::json::value_t::discarded), ""};
    DepthCheck check(maxDepth);
    if (!nlohmann::json::sax_parse(text, &check)) {
        result.problem = check.tooDeep() ? "nests deeper than " + std::to_string(maxDepth) + " levels" : "is not JSON";
        return result;
    }
    result.value = nlohmann::json::parse(text, nullptr, false);
    if (result.value.is_discarded()) result.problem = "is not JSON";
    return result;
}

}  // namespace engine
