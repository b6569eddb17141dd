/*
 * Turns one loaded gauge's module records into a JSON value, and that value into text.
 * module_records gathers the linkage, the import table, the gauge header, the element chain and
 * the hotspot table up to its end-of-list entry. For each resource number the faceplate draws
 * from, it adds the bitmap's size or why it could not be read. Pointers become "set" or "null"
 * through pointer(), and character fields go from Windows-1252 to UTF-8. write_module_records
 * reads that JSON back by the same key names, so a key renamed in one must be renamed in the
 * other.
 */
#include "module_records.h"

#include "module/bitmap_source.h"
#include "module/bmp_header.h"
#include "panel/gauge.h"
#include "text/windows_1252.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <set>

namespace host {

namespace {

using nlohmann::json;

// Any pointer, a callback's too (a function pointer is no `void*` to every compiler): only whether it is set.
template <typename T>
const char* pointer(T* p)
{
    // The template takes a data pointer or a function pointer alike, and the result is one of two
    // fixed strings, never the address.
    return p ? "set" : "null";
}

// A value outside the four named constants shows as "unknown"; mouse_rect writes the number itself
// beside the name, so nothing is lost.
const char* cursor_name(int32_t cursor)
{
    switch (cursor) {
    case CURSOR_UPARROW: return "arrow up";
    case CURSOR_DOWNARROW: return "arrow down";
    case CURSOR_HAND: return "hand";
    case CURSOR_NONE: return "none";
    default: return "unknown";
    }
}

// The text writer labels parents and end entries with this name, and children with their number
// instead.
const char* rect_kind(int32_t kind)
{
    switch (kind) {
    case MOUSE_RECT_PARENT: return "parent";
    case MOUSE_RECT_CHILD: return "child";
    case MOUSE_RECT_END: return "end of parent";
    case MOUSE_RECT_EOL: return "end of list";
    default: return "unknown";
    }
}

// One source variable as its token, whether its pointer is set, and its type; string, slider and
// icon records all use it.
json module_var(const MODULE_VAR& v)
{
    return {{"token", v.id}, {"pointer", pointer(v.var_ptr)}, {"type", v.var_type}};
}

// The text of a record's fixed character field, up to its terminator, in UTF-8.
std::string field_text(const char* text, size_t capacity)
{
    // strnlen stops at the capacity, so a field filled to the end with no terminator is read as
    // its full capacity and no further.
    return text::utf8_from_windows_1252(std::string_view(text, strnlen(text, capacity)));
}

json element_record(const ElementView& v)
{
    // This is the header every element kind starts with. The switch below reinterprets it as the
    // full record of the kind the view reports, so v.kind must match the record's real layout.
    const ELEMENT_HEADER* e = v.record;
    // failures and next are summarised, not followed. failures is "empty" when the first failure
    // entry's key is 0, and next is "one child" when the first next pointer is set. image_flags
    // keeps every bit but IMAGE_HIDDEN, which is reported on its own as hidden.
    json r{{"index", v.index},
           {"kind", kind_name(v.kind)},
           {"type", e->element_type},
           {"resource_id", e->resource_id},
           {"position", {e->position.x, e->position.y}},
           {"failures", e->failures ? (e->failures[0].failure_key == 0 ? "empty" : "listed") : "null"},
           {"image_flags", e->image_flags & ~IMAGE_HIDDEN},
           {"hidden", (e->image_flags & IMAGE_HIDDEN) != 0},
           {"next", e->next_element ? (e->next_element[0] ? "one child" : "none") : "null"}};
    // The key is left out, not written empty, when the faceplate gives no name; the text writer
    // tests for the key.
    if (!v.name.empty()) r["name"] = v.name;
    // A kind not among these four keeps only the common fields.
    switch (v.kind) {
    case ElementKind::Static:
        r["setting"] = reinterpret_cast<const ELEMENT_STATIC_IMAGE*>(e)->setting;
        break;
    case ElementKind::String: {
        const auto* s = reinterpret_cast<const ELEMENT_STRING*>(e);
        json sources = json::array();
        // Every entry of the source_var array is listed, set or not, in array order.
        for (const MODULE_VAR& src : s->source_var) sources.push_back(module_var(src));
        r["sources"] = sources;
        r["box"] = {s->box_width, s->box_height};
        r["colour"] = s->fg_color;
        r["background_colour"] = s->bg_color;
        r["highlight_colour"] = s->hilite_color;
        // font_name is a fixed array of FONT_NAME_CAPACITY bytes, so it goes through field_text
        // rather than being read as a C string.
        r["font"] = field_text(s->font_name, FONT_NAME_CAPACITY);
        r["font_weight"] = s->font_weight;
        r["char_set"] = s->char_set;
        r["text_flags"] = s->text_flags;
        r["buffer"] = s->max_string_length;
        r["callback"] = pointer(s->update_string);
        break;
    }
    case ElementKind::Slider: {
        const auto* s = reinterpret_cast<const ELEMENT_SLIDER*>(e);
        // Each axis groups its source, scale and callback in one object, which the text writer
        // reads back under "x" and "y".
        r["x"] = {{"source", module_var(s->source_var_x)}, {"scale", s->scale_x}, {"callback", pointer(s->update_x)}};
        r["y"] = {{"source", module_var(s->source_var_y)}, {"scale", s->scale_y}, {"callback", pointer(s->update_y)}};
        break;
    }
    case ElementKind::Icon: {
        const auto* icon = reinterpret_cast<const ELEMENT_ICON*>(e);
        r["setting"] = icon->setting;
        r["source"] = module_var(icon->source_var);
        r["frames"] = icon->frame_count;
        r["callback"] = pointer(icon->update_icon);
        break;
    }
    }
    return r;
}

// number is the child's 1-based place among the table's children, or 0 for the parent and end
// entries. For example, a table of parent, child, child, end of parent, end of list gives no
// number, 1, 2, no number, no number.
json mouse_rect(const MOUSERECT& m, int number)
{
    json r{{"kind", rect_kind(m.rect_type)},
           {"type", m.rect_type},
           {"box", {m.x, m.y, m.width, m.height}},
           {"cursor", m.cursor},
           {"cursor_shape", cursor_name(m.cursor)},
           {"help_id", m.help_id},
           {"click_kinds", m.click_kinds},
           {"event_id", m.event_id},
           {"callback", pointer(m.callback)},
           {"callback_data", pointer(m.callback_data)}};
    // A zero leaves the key out, so that write_module_records labels that line by its kind
    // instead.
    if (number) r["number"] = number;
    return r;
}

// Every resource number the faceplate draws from; an icon with k frames uses its own and the k-1 after it.
std::set<int32_t> bitmap_ids(const Gauge& gauge)
{
    // The set keeps the ids sorted and holds each only once when several elements share one.
    // String elements draw no bitmap, and a negative id names none, so both are skipped.
    std::set<int32_t> ids;
    for (const ElementView& v : gauge.elements()) {
        const int32_t id = v.record->resource_id;
        if (v.kind == ElementKind::String || id < 0) continue;
        // An icon at 256 with 3 frames adds 256, 257 and 258. A non-icon at id 0 adds nothing,
        // since n starts at 1 but must stay below 0 + 1. An icon at 65534 with 5 frames adds only
        // 65534 and 65535. A frame count of 0 or less counts as 1.
        const int64_t frames =
            v.kind == ElementKind::Icon ? reinterpret_cast<const ELEMENT_ICON*>(v.record)->frame_count : 1;
        // Resource numbers are 16 bits, 1 to 65535: a frame count beyond them names nothing more.
        for (int64_t n = std::max(id, 1); n < id + std::max<int64_t>(frames, 1) && n <= 0xFFFF; ++n)
            ids.insert(static_cast<int32_t>(n));
    }
    return ids;
}

} // namespace

json module_records(const Gauge& gauge)
{
    // The linkage and the import table belong to the module; the header and the elements belong to
    // this gauge.
    const LoadedModule& module = gauge.module();
    const MODULE_LINKAGE& l = module.linkage();
    json headers = json::array();
    // Each entry of the linkage's header list shows only as set or null.
    for (const GAUGEHDR* h : l.gauge_header_list) headers.push_back(pointer(h));
    const IMPORT_TABLE& imports = module.import_table();

    // gauge_name may be null; it is written as an empty string then.
    const GAUGEHDR* h = gauge.header();
    json header{{"version", h->gauge_header_version},
                {"name", h->gauge_name ? h->gauge_name : ""},
                {"elements_list", pointer(h->elements_list)},
                {"query_routine", pointer(h->query_routine)},
                {"install_routine", pointer(h->install_routine)},
                {"initialize_routine", pointer(h->initialize_routine)},
                {"update_routine", pointer(h->update_routine)},
                {"generate_routine", pointer(h->generate_routine)},
                {"draw_routine", pointer(h->draw_routine)},
                {"kill_routine", pointer(h->kill_routine)},
                {"size_mm", {h->size_x_mm, h->size_y_mm}},
                {"mouse_rect", pointer(h->mouse_rect)},
                {"gauge_callback", pointer(h->gauge_callback)},
                {"user_data", h->user_data}};

    json elements = json::array();
    for (const ElementView& v : gauge.elements()) elements.push_back(element_record(v));

    // The whole table as the gauge declares it, up to and with its end-of-list entry.
    json hotspots = json::array();
    if (const MOUSERECT* m = h->mouse_rect) {
        // The gauge was read with a table that ends: up to its end-of-list entry.
        int child = 0;
        for (size_t i = 0;; ++i) {
            // Only children advance child, so they are numbered 1, 2 and so on in table order;
            // every other entry passes 0.
            hotspots.push_back(mouse_rect(m[i], m[i].rect_type == MOUSE_RECT_CHILD ? ++child : 0));
            if (m[i].rect_type == MOUSE_RECT_EOL) break;
        }
    }

    json bitmaps = json::array();
    // The module's bitmap source is opened once and then asked for each id in ascending order.
    const auto source = module_bitmaps(module);
    for (int32_t id : bitmap_ids(gauge)) {
        json b{{"id", id}};
        // An id with no bytes records "missing", and bytes whose header read_bmp_header refuses
        // record the BmpError's message. Either way the id stays in the list, so one bad bitmap
        // does not hide the others.
        if (const auto bytes = source->bitmap(id)) {
            try {
                const BmpHeader bmp = read_bmp_header(*bytes);
                b["width"] = bmp.width, b["height"] = bmp.height, b["bits"] = bmp.bits_per_pixel;
            } catch (const BmpError& e) {
                b["problem"] = std::string("not a bitmap (") + e.what() + ")";
            }
        } else {
            b["problem"] = "missing";
        }
        bitmaps.push_back(b);
    }

    // "module" keeps only the file name of the module's path, without its folder.
    return {{"gauge", gauge.name()},
            {"module", module.path().filename().string()},
            {"linkage",
             {{"module_id", l.module_id},
              {"module_init", pointer(l.module_init)},
              {"module_deinit", pointer(l.module_deinit)},
              {"flags", l.flags},
              {"priority", l.priority},
              {"module_version", l.module_version},
              {"gauge_headers", headers}}},
            {"import_table",
             {{{"id", imports.services.id}, {"pointer", pointer(imports.services.ptr)}},
              {{"id", imports.end.id}, {"pointer", pointer(imports.end.ptr)}}}},
            {"header", header},
            {"elements", elements},
            {"hotspots", hotspots},
            {"bitmaps", bitmaps}};
}

namespace {

// Writes an unsigned integer JSON value in uppercase hexadecimal with at least `digits` digits.
// For example, 255 with 6 gives 0x0000FF, and with the default 0 gives 0xFF. The buffer holds 0x,
// up to 16 digits and the terminator.
std::string hex(const json& v, int digits = 0)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(v.get<uint64_t>()));
    return text;
}

// Joins the two elements of a JSON pair as JSON text: [3,4] with " x " gives "3 x 4".
std::string pair(const json& v, const char* between) { return v[0].dump() + between + v[1].dump(); }

// Writes a line such as "token 5 type 2 pointer set". The pointer is already a string and is
// written without quotes.
std::string source_text(const json& s)
{
    return "token " + s["token"].dump() + " type " + s["type"].dump() + " pointer " + s["pointer"].get<std::string>();
}

} // namespace

void write_module_records(const json& r, std::ostream& out)
{
    // Values taken with get<std::string> print bare. Values streamed as json, such as the header
    // name and the font, print as JSON text, with strings in quotes.
    out << "gauge " << r["gauge"].get<std::string>() << " (" << r["module"].get<std::string>() << ")\n";
    const json& l = r["linkage"];
    out << "linkage: module id " << hex(l["module_id"]) << ", init " << l["module_init"].get<std::string>()
        << ", deinit " << l["module_deinit"].get<std::string>() << ", flags " << l["flags"] << ", priority "
        << l["priority"] << ", version " << hex(l["module_version"]) << ", gauge headers";
    for (const json& g : l["gauge_headers"]) out << " " << g.get<std::string>();
    out << "\nimport table:";
    for (const json& e : r["import_table"]) out << " (" << hex(e["id"]) << ", " << e["pointer"].get<std::string>() << ")";
    const json& h = r["header"];
    // The version appears twice, first in hexadecimal and then in decimal.
    out << "\nheader: version " << hex(h["version"]) << " (" << h["version"] << "), name " << h["name"] << ", size "
        << pair(h["size_mm"], " x ") << " mm, elements " << h["elements_list"].get<std::string>() << ", hotspots "
        << h["mouse_rect"].get<std::string>() << ", callback " << h["gauge_callback"].get<std::string>()
        << ", user data " << h["user_data"] << "\n  routines:";
    // Each of the seven routine words gets "_routine" added to form the key module_records wrote
    // it under.
    for (const char* routine : {"query", "install", "initialize", "update", "generate", "draw", "kill"})
        out << " " << routine << " " << h[std::string(routine) + "_routine"].get<std::string>();
    out << "\n";

    // Each element's line begins as it always did (index, kind, place, box or bitmap), then every other field.
    out << "elements:\n";
    for (const json& e : r["elements"]) {
        const std::string kind = e["kind"];
        // Every element line starts with its index, its kind and its position as x,y. String
        // elements go on with their box and text fields, the other kinds with their bitmap id.
        out << "  " << e["index"] << " " << kind << " at " << pair(e["position"], ",");
        if (kind == "string") {
            out << " box " << pair(e["box"], "x") << " font " << e["font"] << " " << e["font_weight"] << " colour "
                << hex(e["colour"], 6) << " background " << hex(e["background_colour"], 6) << " highlight "
                << hex(e["highlight_colour"], 6) << " char set " << e["char_set"] << " text flags "
                << hex(e["text_flags"]) << " buffer " << e["buffer"] << " callback "
                << e["callback"].get<std::string>() << " sources";
            for (const json& s : e["sources"]) out << " [" << source_text(s) << "]";
        } else {
            out << " bitmap " << e["resource_id"];
            if (kind == "icon") out << " frames " << e["frames"] << " setting " << e["setting"] << " source ["
                                    << source_text(e["source"]) << "] callback " << e["callback"].get<std::string>();
            if (kind == "static") out << " setting " << hex(e["setting"]);
            if (kind == "slider")
                for (const char* axis : {"x", "y"}) {
                    const json& a = e[axis];
                    out << " " << axis << " [" << source_text(a["source"]) << " scale " << a["scale"] << " callback "
                        << a["callback"].get<std::string>() << "]";
                }
        }
        // A string element's resource id comes after its own fields, so every element line carries
        // one.
        if (kind == "string") out << " resource " << e["resource_id"];
        out << " image flags " << hex(e["image_flags"]) << (e["hidden"].get<bool>() ? " hidden" : "") << " failures "
            << e["failures"].get<std::string>() << " next " << e["next"].get<std::string>();
        if (e.contains("name")) out << " (" << e["name"].get<std::string>() << ")";
        out << "\n";
    }

    // The children's lines begin as they always did (number, box, cursor); the other entries by their kind.
    out << "hotspots:\n";
    for (const json& m : r["hotspots"]) {
        // Children are labelled by their number and the other entries by their kind name. The box
        // prints as x,y followed by width x height.
        out << "  " << (m.contains("number") ? m["number"].dump() : m["kind"].get<std::string>()) << " box "
            << m["box"][0] << "," << m["box"][1] << " " << m["box"][2] << "x" << m["box"][3] << " cursor "
            << m["cursor_shape"].get<std::string>() << " (" << m["cursor"] << ") help " << m["help_id"] << " clicks "
            << hex(m["click_kinds"]) << " event " << m["event_id"] << " callback " << m["callback"].get<std::string>()
            << " data " << m["callback_data"].get<std::string>() << "\n";
    }
    out << "bitmaps:\n";
    for (const json& b : r["bitmaps"]) {
        out << "  " << b["id"] << " ";
        // A bitmap line holds either its problem or its width x height and bit depth, because
        // module_records writes one or the other.
        if (b.contains("problem")) out << b["problem"].get<std::string>() << "\n";
        else out << b["width"] << "x" << b["height"] << " " << b["bits"] << "-bit\n";
    }
}

} // namespace host
