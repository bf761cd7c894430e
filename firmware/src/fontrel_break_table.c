/* The line-breaking rules, once: the class of every Unicode value from U+0000 to U+FFFF, and
   where a line may break between two classes, in program memory. The host (fontrel-cli render
   --box, the tests) breaks lines through this same code. */
#include "fontrel_break_rules.h"

#define Id FONTREL_BREAK_ID
#define Al FONTREL_BREAK_AL
#define Ex FONTREL_BREAK_EX
#define Op FONTREL_BREAK_OP
#define Cl FONTREL_BREAK_CL
#define Hg FONTREL_BREAK_HG
#define In FONTREL_BREAK_IN
#define Sp FONTREL_BREAK_SP
#define Nl FONTREL_BREAK_NL

#define MIXED FONTREL_MIXED
#define SPLIT FONTREL_SPLIT

/* Sixteen classes (or marks), four bits each, the first in the low half of the first byte. */
#define PAIR(a, b) (uint8_t)((a) | (b) << 4)
#define SIXTEEN(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p)                                    \
  PAIR(a, b), PAIR(c, d), PAIR(e, f), PAIR(g, h), PAIR(i, j), PAIR(k, l), PAIR(m, n), PAIR(o, p)

/* The table in three parts (see fontrel_break_rules.h): the pages, the blocks of the mixed pages,
   the classes of the split blocks. */
const uint8_t FONTREL_PROGMEM
    fontrel_break_classes[FONTREL_CLASSES_AT + FONTREL_SPLIT_BLOCKS * 8] = {
        /* The pages: U+0000-U+0FFF: ASCII and Latin-1, then Latin, Greek, Cyrillic and the other
           alphabets. */
        SIXTEEN(MIXED + 0, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al),
        /* U+1000-U+1FFF: Hangul jamo (U+1100) as ideographs. */
        SIXTEEN(Al, Id, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al),
        /* U+2000-U+2FFF: punctuation, letterlike symbols (℃ №), the rest symbols. */
        SIXTEEN(MIXED + 1, MIXED + 2, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        /* U+3000-U+3FFF: CJK punctuation and kana, small katakana (U+31F0), the rest ideographs. */
        SIXTEEN(MIXED + 3, MIXED + 4, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        /* U+4000-U+EFFF: ideographs, Hangul, the private use area. */
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        /* U+F000-U+FFFF: compatibility ideographs, alphabetic and Arabic presentation forms
           (U+FB00-U+FDFF), the half- and full-width forms. */
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Al, Al, Al, Id, MIXED + 5),

        /* The blocks. Mixed page 0, U+0000-U+00FF. */
        SPLIT + 0,
        Id,
        SPLIT + 1,
        SPLIT + 2,
        Al,
        SPLIT + 3,
        Al,
        SPLIT + 4,
        Id,
        Id,
        SPLIT + 5,
        SPLIT + 6,
        Al,
        Al,
        Al,
        Al,
        /* Mixed page 1, U+2000-U+20FF: currency signs (U+20A0-U+20CF) as prefixes. */
        Id,
        SPLIT + 7,
        SPLIT + 8,
        SPLIT + 9,
        SPLIT + 10,
        Id,
        Id,
        Id,
        Id,
        Id,
        Op,
        Op,
        Op,
        Id,
        Id,
        Id,
        /* Mixed page 2, U+2100-U+21FF. */
        SPLIT + 11,
        SPLIT + 12,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        /* Mixed page 3, U+3000-U+30FF. */
        SPLIT + 13,
        SPLIT + 14,
        Id,
        SPLIT + 15,
        SPLIT + 16,
        Id,
        SPLIT + 17,
        Id,
        SPLIT + 18,
        SPLIT + 19,
        SPLIT + 20,
        Id,
        SPLIT + 21,
        Id,
        SPLIT + 22,
        SPLIT + 23,
        /* Mixed page 4, U+3100-U+31FF: the small katakana of U+31F0-U+31FF. */
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Id,
        Cl,
        /* Mixed page 5, U+FF00-U+FFFF. */
        SPLIT + 24,
        SPLIT + 25,
        SPLIT + 26,
        SPLIT + 27,
        SPLIT + 28,
        SPLIT + 29,
        SPLIT + 30,
        SPLIT + 31,
        Id,
        SPLIT + 32,
        Id,
        Id,
        Id,
        Id,
        SPLIT + 33,
        Id,

        /* The split blocks. 0: U+0000-U+000F, controls and the newline. */
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Nl, Id, Id, Id, Id, Id),
        /* 1: U+0020-U+002F   ! " # $ % & ' ( ) * + , - . / */
        SIXTEEN(Sp, Ex, Al, Al, Al, Al, Al, Al, Op, Cl, Al, Al, Ex, Al, Ex, Al),
        /* 2: U+0030-U+003F 0 1 2 3 4 5 6 7 8 9 : ; < = > ? */
        SIXTEEN(Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Ex, Ex, Al, Al, Al, Ex),
        /* 3: U+0050-U+005F P Q R S T U V W X Y Z [ \ ] ^ _ */
        SIXTEEN(Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Op, Al, Cl, Al, Al),
        /* 4: U+0070-U+007F p q r s t u v w x y z { | } ~, and DEL */
        SIXTEEN(Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Op, Al, Cl, Al, Id),
        /* 5: U+00A0-U+00AF: no-break space ¡ ¢ £ ¤ ¥ ¦ § ¨ © ª « ¬ soft hyphen ® ¯ */
        SIXTEEN(Al, Al, Cl, Op, Op, Op, Al, Al, Al, Al, Al, Op, Al, Al, Al, Al),
        /* 6: U+00B0-U+00BF ° ± ² ³ ´ µ ¶ · ¸ ¹ º » ¼ ½ ¾ ¿ */
        SIXTEEN(Cl, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Cl, Al, Al, Al, Al),
        /* 7: U+2010-U+201F ‐ ‑ ‒ – — ― ‖ ‗ ‘ ’ ‚ ‛ “ ” „ ‟ */
        SIXTEEN(Cl, Al, Id, Cl, In, In, Id, Id, Op, Cl, Op, Op, Op, Cl, Op, Op),
        /* 8: U+2020-U+202F † ‡ • ‣ ․ ‥ … ‧, separators and format characters */
        SIXTEEN(Id, Id, Id, Id, Id, Cl, Cl, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        /* 9: U+2030-U+203F ‰ ‱ ′ ″ ‴ ‵ ‶ ‷ ‸ ‹ › ※ ‼ ‽ ‾ ‿ */
        SIXTEEN(Cl, Cl, Cl, Cl, Cl, Id, Id, Id, Id, Op, Cl, Id, Cl, Cl, Id, Id),
        /* 10: U+2040-U+204F ⁀ ⁁ ⁂ ⁃ ⁄ ⁅ ⁆ ⁇ ⁈ ⁉ ⁊ ⁋ ⁌ ⁍ ⁎ ⁏ */
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Cl, Cl, Cl, Id, Id, Id, Id, Id, Id),
        /* 11: U+2100-U+210F ℀ ℁ ℂ ℃ ℄ ℅ ℆ ℇ ℈ ℉ ℊ ℋ ℌ ℍ ℎ ℏ */
        SIXTEEN(Id, Id, Id, Cl, Id, Id, Id, Id, Id, Cl, Id, Id, Id, Id, Id, Id),
        /* 12: U+2110-U+211F ℐ ℑ ℒ ℓ ℔ ℕ № ℗ ℘ ℙ ℚ ℛ ℜ ℝ ℞ ℟ */
        SIXTEEN(Id, Id, Id, Id, Id, Id, Op, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        /* 13: U+3000-U+300F 　 、 。 〃 〄 々 〆 〇 〈 〉 《 》 「 」 『 』 */
        SIXTEEN(Sp, Hg, Hg, Id, Id, Cl, Id, Id, Op, Cl, Op, Cl, Op, Cl, Op, Cl),
        /* 14: U+3010-U+301F 【 】 〒 〓 〔 〕 〖 〗 〘 〙 〚 〛 〜 〝 〞 〟 */
        SIXTEEN(Op, Cl, Id, Id, Op, Cl, Op, Cl, Op, Cl, Op, Cl, Cl, Op, Cl, Cl),
        /* 15: U+3030-U+303F 〰 〱 〲 〳 〴 〵 〶 〷 〸 〹 〺 〻 〼 〽 〾 〿 */
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Cl, Id, Id, Id, Id),
        /* 16: U+3040-U+304F ぁ あ ぃ い ぅ う ぇ え ぉ お か が き ぎ く */
        SIXTEEN(Id, Cl, Id, Cl, Id, Cl, Id, Cl, Id, Cl, Id, Id, Id, Id, Id, Id),
        /* 17: U+3060-U+306F だ ち ぢ っ つ づ て で と ど な に ぬ ね の は */
        SIXTEEN(Id, Id, Id, Cl, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        /* 18: U+3080-U+308F む め も ゃ や ゅ ゆ ょ よ ら り る れ ろ ゎ わ */
        SIXTEEN(Id, Id, Id, Cl, Id, Cl, Id, Cl, Id, Id, Id, Id, Id, Id, Cl, Id),
        /* 19: U+3090-U+309F ゐ ゑ を ん ゔ ゕ ゖ, the voiced sound marks ゛ ゜, ゝ ゞ ゟ */
        SIXTEEN(Id, Id, Id, Id, Id, Cl, Cl, Id, Id, Cl, Cl, Cl, Cl, Cl, Cl, Id),
        /* 20: U+30A0-U+30AF ゠ ァ ア ィ イ ゥ ウ ェ エ ォ オ カ ガ キ ギ ク */
        SIXTEEN(Cl, Cl, Id, Cl, Id, Cl, Id, Cl, Id, Cl, Id, Id, Id, Id, Id, Id),
        /* 21: U+30C0-U+30CF ダ チ ヂ ッ ツ ヅ テ デ ト ド ナ ニ ヌ ネ ノ ハ */
        SIXTEEN(Id, Id, Id, Cl, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        /* 22: U+30E0-U+30EF ム メ モ ャ ヤ ュ ユ ョ ヨ ラ リ ル レ ロ ヮ ワ */
        SIXTEEN(Id, Id, Id, Cl, Id, Cl, Id, Cl, Id, Id, Id, Id, Id, Id, Cl, Id),
        /* 23: U+30F0-U+30FF ヰ ヱ ヲ ン ヴ ヵ ヶ ヷ ヸ ヹ ヺ ・ ー ヽ ヾ ヿ */
        SIXTEEN(Id, Id, Id, Id, Id, Cl, Cl, Id, Id, Id, Id, Cl, Cl, Cl, Cl, Id),
        /* 24: U+FF00-U+FF0F ！ ＂ ＃ ＄ ％ ＆ ＇ （ ） ＊ ＋ ， － ． ／ */
        SIXTEEN(Id, Cl, Id, Id, Op, Cl, Id, Id, Op, Cl, Id, Id, Hg, Id, Hg, Id),
        /* 25: U+FF10-U+FF1F ０ - ９ ： ； ＜ ＝ ＞ ？ */
        SIXTEEN(Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Cl, Cl, Id, Id, Id, Cl),
        /* 26: U+FF20-U+FF2F ＠ Ａ - Ｏ */
        SIXTEEN(Id, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al),
        /* 27: U+FF30-U+FF3F Ｐ - Ｚ ［ ＼ ］ ＾ ＿ */
        SIXTEEN(Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Op, Id, Cl, Id, Id),
        /* 28: U+FF40-U+FF4F ｀ ａ - ｏ */
        SIXTEEN(Id, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al),
        /* 29: U+FF50-U+FF5F ｐ - ｚ ｛ ｜ ｝ ～ ｟ */
        SIXTEEN(Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Al, Op, Id, Cl, Cl, Op),
        /* 30: U+FF60-U+FF6F ｠ ｡ ｢ ｣ ､ ･ ｦ ｧ ｨ ｩ ｪ ｫ ｬ ｭ ｮ ｯ */
        SIXTEEN(Cl, Hg, Op, Cl, Hg, Cl, Id, Cl, Cl, Cl, Cl, Cl, Cl, Cl, Cl, Cl),
        /* 31: U+FF70-U+FF7F ｰ ｱ ｲ ｳ ｴ ｵ ｶ ｷ ｸ ｹ ｺ ｻ ｼ ｽ ｾ ｿ */
        SIXTEEN(Cl, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id),
        /* 32: U+FF90-U+FF9F ﾐ ﾑ ﾒ ﾓ ﾔ ﾕ ﾖ ﾗ ﾘ ﾙ ﾚ ﾛ ﾜ ﾝ ﾞ ﾟ */
        SIXTEEN(Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Id, Cl, Cl),
        /* 33: U+FFE0-U+FFEF ￠ ￡ ￢ ￣ ￤ ￥ ￦, the half-width forms of arrows and shapes */
        SIXTEEN(Cl, Op, Id, Id, Id, Op, Op, Id, Id, Id, Id, Id, Id, Id, Id, Id),
};

/* Where a line may break between a character of class `before` (the row) and the next of class
   `after` (bit `after` of it): without spaces between them in the first eight rows, with spaces
   in the last eight. Never after OP, nor before EX, CL or HG; not within a word (AL or EX then
   AL), nor between two IN, when nothing is between them. */
#define BREAKS_BEFORE (1u << Id | 1u << Al | 1u << Op | 1u << In)
const uint8_t FONTREL_PROGMEM fontrel_break_pairs[16] = {
    /* ID */ BREAKS_BEFORE,
    /* AL */ BREAKS_BEFORE & ~(1u << Al),
    /* EX */ BREAKS_BEFORE & ~(1u << Al),
    /* OP */ 0,
    /* CL */ BREAKS_BEFORE,
    /* HG */ BREAKS_BEFORE,
    /* IN */ BREAKS_BEFORE & ~(1u << In),
    /* SP */ 0,
    /* With spaces between. */
    BREAKS_BEFORE, BREAKS_BEFORE, BREAKS_BEFORE, 0, BREAKS_BEFORE, BREAKS_BEFORE, BREAKS_BEFORE, 0};

const uint8_t FONTREL_PROGMEM fontrel_break_bits[8] = {1, 2, 4, 8, 16, 32, 64, 128};

uint8_t fontrel_break_class(uint16_t code) { return fontrel_class_of(code); }

uint8_t fontrel_break_allowed(uint8_t before, uint8_t after, uint8_t spaced) {
  return fontrel_breaks(before, after, spaced) != 0;
}
