// A build without a section of its family, made one way. The GPS-only navigators are the GPS/COM units
// without their COM transceiver; any family whose builds differ by a whole section does the same:
//
//   1. The build profile says whether the build has the section, and nothing else about it:
//          constexpr bool HAS_COM_SECTION = false;
//      (with a section's own values, such as its receiver, named as "none" where the build lacks it).
//   2. Every code path asks `if constexpr (profile::HAS_COM_SECTION)`. The section's code is compiled in
//      every build, so a build without it cannot drift away unseen; it is simply never reached.
//   3. The records are the one place where a build's type must differ, and this header serves them: an
//      element or hotspot of the section is declared `InBuild<profile::HAS_COM_SECTION, ELEMENT_STRING>`
//      and made with `in_build<profile::HAS_COM_SECTION>(...)`. In a build without the section it is an
//      empty NotInBuild, which the faceplate chain (build_chain) and the hotspot table (hotspot_table)
//      pass over. The family's numbering lists every element and hotspot once, for all its builds; an
//      element names its own family number and the chain links it to the next element this build draws.
//   4. The family's CMakeLists.txt lists the same names after WITHOUT: the one place where the names
//      scripts and traces use drop out, the ones after them moving up (the conformance test holds the
//      names to the records).
//
//     extern ELEMENT_STATIC_IMAGE background;
//     extern InBuild<profile::HAS_COM_SECTION, ELEMENT_STRING> active_frequency;
//     extern ELEMENT_ICON screen;
//     constexpr auto faceplate = build_chain(background, active_frequency, screen);
//     static_assert(faceplate.listed() == ELEMENT_COUNT, "faceplate chain and its numbering disagree");
//
//     InBuild<profile::HAS_COM_SECTION, ELEMENT_STRING> active_frequency = in_build<profile::HAS_COM_SECTION>(
//         text_element(faceplate.after(ACTIVE_FREQUENCY, active_frequency), ...));
//
//     constexpr auto hotspots = hotspot_table(hotspot_parent(), hotspot(...),
//         in_build<profile::HAS_COM_SECTION>(hotspot(..., com_key)), hotspot_end_of_parent(), hotspot_end_of_list());
//     static_assert(hotspots.listed() == HOTSPOT_COUNT + 3, "hotspot table and its numbering disagree");
#pragma once

#include "gauge_abi.h"

#include "element_chain.h"

#include <cstddef>
#include <type_traits>

namespace {

// An element or hotspot of a section this build does not have.
struct NotInBuild {};

template <bool present, class Record>
using InBuild = std::conditional_t<present, Record, NotInBuild>;

// The record where the build has its section, NotInBuild where it does not.
template <bool present, class Record>
constexpr InBuild<present, Record> in_build(const Record& record)
{
    if constexpr (present) return record;
    else return NotInBuild{};
}

template <class Entry>
constexpr bool is_in_build = !std::is_same_v<std::remove_cvref_t<Entry>, NotInBuild>;

// Not constexpr: reaching it while the compiler evaluates a chain stops the build, and the message names it.
inline void element_named_by_a_number_this_build_leaves_out() {}

// The faceplate chain of this build, made from every element the family lists: the elements this build
// does not have are passed over, and `after` takes the family's numbers.
template <std::size_t LISTED, std::size_t DRAWN>
struct BuildChain {
    ElementChain<DRAWN> drawn;   // the chain the host walks
    int place[LISTED];           // family number - 1 -> number in this build's chain, 0 where it has none

    static constexpr std::size_t size() { return DRAWN; }
    static constexpr std::size_t listed() { return LISTED; }

    // The child list of the element the family numbers `number`, in this build's chain.
    template <class Element>
    consteval ELEMENT_HEADER* const* after(int number, const Element& self) const
    {
        if (number < 1 || static_cast<std::size_t>(number) > LISTED) element_number_outside_the_chain();
        else if (place[number - 1] == 0) element_named_by_a_number_this_build_leaves_out();
        return drawn.after(number >= 1 && static_cast<std::size_t>(number) <= LISTED ? place[number - 1] : 0, self);
    }

    // An element this build does not have links to nothing: its record is not made.
    consteval ELEMENT_HEADER* const* after(int, const NotInBuild&) const { return nullptr; }
};

template <class... Element>
consteval auto build_chain(Element&... elements)
{
    constexpr std::size_t drawn = (std::size_t{0} + ... + (is_in_build<Element> ? 1 : 0));
    BuildChain<sizeof...(Element), drawn> chain{};
    std::size_t listed = 0, k = 0;
    const auto add = [&](auto& element) {
        if constexpr (is_in_build<decltype(element)>) {
            chain.drawn.order[k++] = &element.header;
            chain.place[listed] = static_cast<int>(k);
        }
        ++listed;
    };
    (add(elements), ...);
    for (std::size_t i = 0; i < drawn; ++i) {
        chain.drawn.links[i][0] = i + 1 < drawn ? chain.drawn.order[i + 1] : nullptr;
        chain.drawn.links[i][1] = nullptr;
    }
    return chain;
}

// The hotspot table of this build, made from every entry the family lists (the parent, its children, the
// end of the parent and the end of the list): the entries this build does not have are passed over.
// It stands wherever the records want a `const MOUSERECT*`.
template <std::size_t LISTED, std::size_t COUNT>
struct HotspotTable {
    MOUSERECT entries[COUNT];

    static constexpr std::size_t size() { return COUNT; }
    static constexpr std::size_t listed() { return LISTED; }
    constexpr operator const MOUSERECT*() const { return entries; }
};

template <class... Entry>
constexpr auto hotspot_table(const Entry&... entries)
{
    constexpr std::size_t count = (std::size_t{0} + ... + (is_in_build<Entry> ? 1 : 0));
    HotspotTable<sizeof...(Entry), count> table{};
    std::size_t k = 0;
    const auto add = [&](const auto& entry) {
        if constexpr (is_in_build<decltype(entry)>) table.entries[k++] = entry;
    };
    (add(entries), ...);
    return table;
}

} // namespace
