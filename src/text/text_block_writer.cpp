#include "text/text_block_writer.hpp"

#include <pugixml.hpp>
#include <sstream>

#include "text/literal_elements.hpp"
#include "text/markup_options.hpp"
#include "text/utf_conversion.hpp"

namespace guide::text {
namespace {

pugi::xml_node element(pugi::xml_node parent, std::string_view name, const WrittenAttributes& attributes) {
    pugi::xml_node node = parent.append_child(std::string(name).c_str());
    for (const WrittenAttribute& a : attributes) node.append_attribute(a.name.c_str()) = a.value.c_str();
    return node;
}

}  // namespace

std::string writeTextBlock(const TextBlockSpec& spec) {
    pugi::xml_document document;
    pugi::xml_node block = element(document, elements::block, spec.written);
    pugi::xml_node flow = element(block, elements::flow, spec.flow.written);
    for (const ParagraphSpec& paragraph : spec.paragraphs) {
        pugi::xml_node p = element(flow, elements::paragraph, paragraph.written);
        for (const SpanSpec& span : paragraph.spans) {
            pugi::xml_node s = element(p, elements::span, span.written);
            if (!span.text.empty()) s.append_child(pugi::node_pcdata).set_value(toUtf8(span.text).c_str());
        }
    }
    std::ostringstream out;
    const unsigned format = markupOptions().prettyPrinting ? pugi::format_indent : pugi::format_raw;
    document.save(out, "  ", format | pugi::format_no_declaration | pugi::format_no_empty_element_tags, pugi::encoding_utf8);
    return out.str();
}

}  // namespace guide::text
