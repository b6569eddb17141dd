// The faceplate records, chained in drawing order: the background with the lamp legends and the keys
// painted lit, the lamps, and the keys' lit or unlit state over them. Where the lamps and keys lie, and
// which key picture the build draws, is the build's.
#pragma once

namespace {

extern ELEMENT_STATIC_IMAGE background;
extern ELEMENT_ICON annunciators, keys;
constexpr auto faceplate = element_chain(background, annunciators, keys);
static_assert(faceplate.size() == ELEMENT_COUNT, "faceplate chain and its numbering disagree");

ELEMENT_STATIC_IMAGE background = static_image(faceplate.after(BACKGROUND, background), 0x100);

ELEMENT_ICON annunciators = icon(faceplate.after(ANNUNCIATORS, annunciators), 0x1300, profile::ANNUNCIATORS_XY[0],
                                 profile::ANNUNCIATORS_XY[1], ANNUNCIATOR_FRAMES, annunciators_cb);

ELEMENT_ICON keys = icon(faceplate.after(KEYS, keys), profile::KEYS_BITMAP, profile::KEYS_XY[0], profile::KEYS_XY[1],
                         KEY_FRAMES, keys_cb);

} // namespace
