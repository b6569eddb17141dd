// The compact audio panel's faceplate records, chained in drawing order: background, volume knob, marker
// lamps, the ten key lamps, rotary selector, Swap lamp and the hidden DME source element.
#pragma once

namespace {

// Declared extern first so the chain can name every element before any definition.
extern ELEMENT_STATIC_IMAGE background;
extern ELEMENT_ICON volume_knob, marker_lamps, com1_lamp, com2_lamp, nav1_lamp, nav2_lamp, mkr_lamp, ics_lamp, adf_lamp,
    aux_lamp, dme_lamp, spr_lamp, rotary_selector, swap_lamp;
extern ELEMENT_STRING dme_source_text;
// Drawing order follows the Element numbering; unlike the audio panel, the hidden DME source
// element comes last here.
constexpr auto faceplate = element_chain(background, volume_knob, marker_lamps, com1_lamp, com2_lamp, nav1_lamp,
                                         nav2_lamp, mkr_lamp, ics_lamp, adf_lamp, aux_lamp, dme_lamp, spr_lamp,
                                         rotary_selector, swap_lamp, dme_source_text);
// Only the count is compared, so a reorder needs this chain and numbering.h changed together.
static_assert(faceplate.size() == ELEMENT_COUNT, "faceplate chain and its numbering disagree");

// Never shown; the host refreshes which DME the DME key addresses into it.
constexpr TextStyle DME_SOURCE_STYLE = {"Courier New", 400, WHITE, BLACK, 22};

ELEMENT_STATIC_IMAGE background = static_image(faceplate.after(BACKGROUND, background), 0x100);
// Two frames, indexed straight by power_switch: 0 leaves the painted knob, 1 shows it turned on.
ELEMENT_ICON volume_knob = icon(faceplate.after(VOLUME_KNOB, volume_knob), 0x2100, 29, 43, 2, volume_knob_cb);
ELEMENT_ICON marker_lamps = icon(faceplate.after(MARKER_LAMPS, marker_lamps), 0x2200, 10, 20, MARKER_LAMP_FRAMES,
                                 marker_lamps_cb);
// The COM lamps and the own-key lamps use key_lamp_cb, which never reads the simulation: selected
// and powered gives frame 2, selected without power gives frame 1.
ELEMENT_ICON com1_lamp = icon(faceplate.after(COM1_LAMP, com1_lamp), 0x2800, 148, 16, 3, key_lamp_cb<com1_selected>);
ELEMENT_ICON com2_lamp = icon(faceplate.after(COM2_LAMP, com2_lamp), 0x1200, 147, 55, 3, key_lamp_cb<com2_selected>);
// Each drawing pass overwrites nav1_audio from VAR_NAV1_AUDIO before choosing a frame. So a NAV1
// press on an unpowered panel flips the mirror to 1, sends nothing, and the next pass reads 0 back
// and darkens the lamp.
ELEMENT_ICON nav1_lamp = icon(faceplate.after(NAV1_LAMP, nav1_lamp), 0x3000, 208, 16, 3,
                              receiver_lamp_cb<nav1_audio, VAR_NAV1_AUDIO>);
ELEMENT_ICON nav2_lamp = icon(faceplate.after(NAV2_LAMP, nav2_lamp), 0x1400, 208, 55, 3,
                              receiver_lamp_cb<nav2_audio, VAR_NAV2_AUDIO>);
ELEMENT_ICON mkr_lamp = icon(faceplate.after(MKR_LAMP, mkr_lamp), 0x3200, 297, 16, 3,
                             receiver_lamp_cb<marker_audio, VAR_MARKER_AUDIO>);
ELEMENT_ICON ics_lamp = icon(faceplate.after(ICS_LAMP, ics_lamp), 0x1600, 297, 55, 3, key_lamp_cb<ics_on>);
ELEMENT_ICON adf_lamp = icon(faceplate.after(ADF_LAMP, adf_lamp), 0x3400, 359, 16, 3,
                             receiver_lamp_cb<adf_audio, VAR_ADF_AUDIO>);
ELEMENT_ICON aux_lamp = icon(faceplate.after(AUX_LAMP, aux_lamp), 0x1800, 359, 55, 3, key_lamp_cb<aux_on>);
ELEMENT_ICON dme_lamp = icon(faceplate.after(DME_LAMP, dme_lamp), 0x3600, 420, 16, 3,
                             receiver_lamp_cb<dme_audio, VAR_DME_AUDIO>);
ELEMENT_ICON spr_lamp = icon(faceplate.after(SPR_LAMP, spr_lamp), 0x2000, 420, 55, 3, key_lamp_cb<speaker_on>);
// Four frames, remapped through POINTER_FRAME: selector COM_2 (0) shows frame 1 and COM_1 (1)
// shows frame 0.
ELEMENT_ICON rotary_selector = icon(faceplate.after(ROTARY_SELECTOR, rotary_selector), 0x2400, 509, 21,
                                    POSITION_COUNT, rotary_selector_cb);
// Lit only while powered with the selector at COM_1_2 or COM_2_1, since the test is selector >
// COM_1.
ELEMENT_ICON swap_lamp = icon(faceplate.after(SWAP_LAMP, swap_lamp), 0x2600, 561, 75, 2, swap_lamp_cb);
// The element is never shown; its callback copies MARKER_DME_SELECT into dme_select, which the DME
// key uses.
ELEMENT_STRING dme_source_text = text_element(faceplate.after(DME_SOURCE_TEXT, dme_source_text), 271, 91, 331,
                                              DME_SOURCE_STYLE, dme_source_cb, token::MARKER_DME_SELECT);

} // namespace
