/* The 24-dot scene's text, on its own: the 24-dot subset is made from this file's literals. */
#include "Scenes.h"

const char scene_tall_text[] = "漢字24ドット\n表示テスト\n大きな文字\n字";
