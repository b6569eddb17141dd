// The audio panel's faceplate records, chained in drawing order: background, marker lamps, rotary selector,
// marker switch, the hidden DME source element, the key lights, the split and XMT lamps.
#pragma once

namespace {

// Every element is declared extern first so that the chain can name all of them before any is
// defined; each definition then takes its place in the chain through faceplate.after with its own
// number.
extern ELEMENT_STATIC_IMAGE background;
extern ELEMENT_ICON marker_lamps, rotary_selector, marker_switch_lever;
extern ELEMENT_STRING dme_source_text;
extern ELEMENT_ICON c2_light, n1_light, n2_light, d_light, ax_light, m_light, a_light, s_light, split_lamp, xmt_lamp,
    c1_light;
// The chain's order is the drawing order and must follow the Element numbering one for one:
// c1_light is drawn last even though its key comes first in the hotspot table.
constexpr auto faceplate = element_chain(background, marker_lamps, rotary_selector, marker_switch_lever,
                                         dme_source_text, c2_light, n1_light, n2_light, d_light, ax_light, m_light,
                                         a_light, s_light, split_lamp, xmt_lamp, c1_light);
static_assert(faceplate.size() == ELEMENT_COUNT, "faceplate chain and its numbering disagree");

// Never shown; the host refreshes which DME the D key addresses into it.
constexpr TextStyle DME_SOURCE_STYLE = {"Courier New", 100, WHITE, BLACK, 10};

ELEMENT_STATIC_IMAGE background = static_image(faceplate.after(BACKGROUND, background), 0x3800);
// The frame comes from marker_lamps_frame: powered, switch at LO and marker_beacon 2 give frame 2,
// the middle lamp.
ELEMENT_ICON marker_lamps = icon(faceplate.after(MARKER_LAMPS, marker_lamps), 0x2000, 18, 12, MARKER_LAMP_FRAMES,
                                 marker_lamps_cb);
// The callback returns selector as the frame, so position COM_1_2 (3) shows pointer picture 3.
ELEMENT_ICON rotary_selector = icon(faceplate.after(ROTARY_SELECTOR, rotary_selector), 0x2200, 506, 24,
                                    POSITION_COUNT, rotary_selector_cb);
// Three frames; marker_switch 1 (TEST) maps through LEVER_FRAME to frame 2, the lever down.
ELEMENT_ICON marker_switch_lever = icon(faceplate.after(MARKER_SWITCH, marker_switch_lever), 0x3400, 52, 22, 3,
                                        marker_switch_cb);
// dme_source_cb copies the MARKER_DME_SELECT value into dme_select on every drawing pass and hides
// the element again.
ELEMENT_STRING dme_source_text = text_element(faceplate.after(DME_SOURCE_TEXT, dme_source_text), 67, 93, 535,
                                              DME_SOURCE_STYLE, dme_source_cb, token::MARKER_DME_SELECT);
// COM lights have two frames, dark or lit; the receiver and own-key lights have three. For
// example, N1 selected and powered with the selector at COM_1_2 gives frame 1, selected but not
// heard.
ELEMENT_ICON c2_light = icon(faceplate.after(C2_LIGHT, c2_light), 0x4000, 334, 22, 2, com_light_cb<com2_selected>);
ELEMENT_ICON n1_light = icon(faceplate.after(N1_LIGHT, n1_light), 0x4100, 296, 60, 3, selection_light_cb<nav1_audio>);
ELEMENT_ICON n2_light = icon(faceplate.after(N2_LIGHT, n2_light), 0x4200, 334, 60, 3, selection_light_cb<nav2_audio>);
ELEMENT_ICON d_light = icon(faceplate.after(D_LIGHT, d_light), 0x4300, 372, 22, 3, selection_light_cb<dme_audio>);
ELEMENT_ICON ax_light = icon(faceplate.after(AX_LIGHT, ax_light), 0x4400, 372, 60, 3, selection_light_cb<aux_on>);
ELEMENT_ICON m_light = icon(faceplate.after(M_LIGHT, m_light), 0x4500, 410, 22, 3, selection_light_cb<marker_audio>);
ELEMENT_ICON a_light = icon(faceplate.after(A_LIGHT, a_light), 0x4600, 448, 22, 3, selection_light_cb<adf_audio>);
ELEMENT_ICON s_light = icon(faceplate.after(S_LIGHT, s_light), 0x4700, 447, 60, 3, selection_light_cb<speaker_on>);
ELEMENT_ICON split_lamp = icon(faceplate.after(SPLIT_LAMP, split_lamp), 0x4900, 557, 78, 2, split_lamp_cb);
ELEMENT_ICON xmt_lamp = icon(faceplate.after(XMT_LAMP, xmt_lamp), 0x5100, 169, 65, 2, xmt_lamp_cb);
ELEMENT_ICON c1_light = icon(faceplate.after(C1_LIGHT, c1_light), 0x5300, 295, 22, 2, com_light_cb<com1_selected>);

} // namespace
