#pragma once
// Every popup type in one table: its fixed value, the popup made for it on
// its first show (NoTemplate: nothing is made, and showing it logs that it
// does not exist), the layer it is made under and how it leaves (FadeOut:
// it fades before it hides). The enum, the names and the templates are all
// expanded from here (PopupType.h, PopupTemplates.cpp).
//
//   X(name,                   value,  template,         layer, leaving)
#define FREECELL_POPUP_TABLE(X)                                          \
  X(MessageBox,               -32768, PopupMessageBox,   0, FadeOut)     \
  X(Popup_Result,             -32767, PopupResult,       0, FadeOut)     \
  X(Popup_Setting,            -32766, PopupSetting,      0, FadeOut)     \
  X(Popup_NoHint,             -32765, NoTemplate,        0, FadeOut)     \
  X(Popup_Menu,               -32764, NoTemplate,        0, FadeOut)     \
  X(Popup_Theme,              -32763, PopupTheme,        0, FadeOut)     \
  X(Popup_LevelUp,            -32762, NoTemplate,        0, FadeOut)     \
  X(Popup_DailyChallenge,     -32761, PopupDailyChallenge, 0, FadeOut)     \
  X(Popup_Notifcation,        -32760, NoTemplate,        0, FadeOut)     \
  X(Popup_Rating,             -32759, PopupRating,       0, FadeOut)     \
  X(Popup_QuitGame,           -32758, NoTemplate,        0, FadeOut)     \
  X(Popup_Reward,             -32757, NoTemplate,        0, FadeOut)     \
  X(Popup_Leaderboard,        -32756, PopupLeaderboard,  0, FadeOut)     \
  X(Popup_EditName,           -32755, PopupEditName,     0, FadeOut)     \
  X(Popup_HowToPlay,          -32754, PopupHowToPlay,    0, FadeOut)     \
  X(Popup_Loading_Potrait,    -32753, NoTemplate,        0, FadeOut)     \
  X(Popup_Setting_Landsape,   -32752, NoTemplate,        0, FadeOut)     \
  X(Popup_ConfirmSuit,        -32751, NoTemplate,        0, FadeOut)     \
  X(ToolsAdmin,               -32750, NoTemplate,        0, FadeOut)     \
  X(Popup_Autocomplete,       -32749, PopupAutoComplete, 0, FadeOut)     \
  X(Popup_Play,               -32748, PopupPlay,         0, FadeOut)     \
  X(Popup_SelectLevel,        -32747, PopupSelectLevel,  0, FadeOut)     \
  X(Popup_Goal,               -32746, PopupGoal,         0, FadeOut)     \
  X(Popup_Exit,               -32745, PopupExitGame,     0, FadeOut)     \
  X(Popup_Statistics,         -32744, PopupStatistics,   0, FadeOut)
