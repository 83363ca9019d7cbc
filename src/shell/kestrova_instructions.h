// What a user started from Kestrova is told about sending a profile back.
#pragma once

namespace lt {

// Ends with two spaces, the gap the instructions leave between sentences, so other text can follow
// it directly.
inline constexpr const char* kKestrovaWelcome =
    "You are now in the Lobetracker program (or will be as soon as you click OK).  ";

// Paragraphs are separated by "\r\r", carriage returns without line feeds. The quoted button names
// have to match the labels the user sees for the instructions to be followed.
inline constexpr const char* kKestrovaInstructions =
    "To open a cam profile and take it back to the Kestrova, you need to create a Graph of the "
    "profile you want.  You can open most any file in this Lobetracker, click on the record (row) "
    "which contains a Cam Profile file, then click on the 'Graph Profile' button.\r\r"
    "Then click on the 'Send to Kestrova' button at the upper right corner of the graph.  The "
    "Lobetracker program will close and you will be returned to the Kestrova.  The Kestrova will "
    "then read in this cam profile and let you save it to a new file name of your choosing.\r\r"
    "Click on 'Send to Kestrova Help' at the top of the Lobetracker screen to review these "
    "instructions again.";

} // namespace lt
