#pragma once

namespace guide::content {

// The labels of the root's pages, named for what stands on them. The labels themselves are what the trace,
// `state`, scripts and `--page` show and take.
namespace label {
inline constexpr const char* main = "main";        // the hub: the contents menu and the exit button
inline constexpr const char* shrine = "deru";      // the shrine of the first Imam
inline constexpr const char* tombs = "seta";       // the plan of the shrine with the scholars' tombs
inline constexpr const char* cemetery = "ama";     // the great cemetery
inline constexpr const char* sahla = "sahleh";     // the mosque of Sahla
inline constexpr const char* kufa = "kofee";       // the mosque of Kufa
inline constexpr const char* road = "rah";         // the road and its stations
inline constexpr const char* about = "dar";        // the about page
inline constexpr const char* help = "setar";       // how to use the guide
inline constexpr const char* roadMap = "rahse";    // the map of the road to Kufa
// The scholars' biographies, one to a page, reached from the plan of the shrine.
inline constexpr const char* tusi = "yame";
inline constexpr const char* ardabili = "ixa";
inline constexpr const char* hilli = "bomt";
inline constexpr const char* ansari = "ewo";
inline constexpr const char* khui = "sipa";
inline constexpr const char* qummi = "nuv";
inline constexpr const char* khurasani = "rell";
inline constexpr const char* yazdi = "tiz";
// Every label the guide's code goes to, checked against the page plan's labels at start-up.
inline constexpr const char* all[] = {main,  shrine, tombs, cemetery, sahla, kufa, road,      about, help,
                                      roadMap, tusi, ardabili, hilli, ansari, khui, qummi, khurasani, yazdi};
}  // namespace label

// The class names of the clips the guide's own code builds (the other clips are content data), named for
// what they are. The class names themselves are what the trace, `state` and dump-content show.
namespace clip_class {
inline constexpr const char* intro = "Symbol6_1";
inline constexpr const char* emblemTitle = "mviarrmskelor_5";
inline constexpr const char* exitPrompt = "tuv_40";
inline constexpr const char* contentsMenu = "mvifeh_14";
inline constexpr const char* tombMap = "mvimoghadasscopy7_287";
inline constexpr const char* tusiTombMap = "mvimoghadasscopy8_302";
inline constexpr const char* aboutTitle = "Symbol1copylk_349";
inline constexpr const char* aboutText = "mvimatninterdar_345";
inline constexpr const char* developerCredit = "tuvfgh_347";
inline constexpr const char* feedbackPanel = "mvidar_342";
}  // namespace clip_class

}  // namespace guide::content
