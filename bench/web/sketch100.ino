// A weather station's screens: the strings a subset is made for, 100 different characters.
#include "jp_font.h"

const char *const kScreens[] = {
    "温度と湿度を測っています",
    "今日の天気は晴れのち曇り",
    "明日は雨が降るでしょう",
    "気圧が下がりました。注意してください",
    "設定を保存しますか？　はい／いいえ",
    "電池の残量が少なくなりました",
    "時刻合わせ中…しばらくお待ちください",
    "最高気温と最低気温を記録",
    "風速計エラー：接続を確認",
    "ｾﾝｻｰ 1 2 3 ﾃｽﾄ OK",
    "音量を上げる＆下げる！",
};
