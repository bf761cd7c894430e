// What the tool says, in the page's words: the English text the front door makes, without the
// command line's advice, or the Japanese text of the same message identifier with its arguments.

const kJapaneseMessages = {
  'input-empty': '空のファイルです',
  'input-gzip': 'gzip で圧縮されたファイルです',
  'input-pcf': 'PCF フォントです',
  'input-opentype': 'TrueType または OpenType のフォントです',
  'input-collection': 'TrueType または OpenType のフォント集です',
  'input-woff': 'WOFF のウェブフォントです',
  'input-woff2': 'WOFF2 のウェブフォントです',
  'input-zip': 'ZIP 書庫です。中のフォントを取り出してください',
  'input-png': 'PNG の画像です',
  'input-pdf': 'PDF の文書です',
  'font-refused': 'フォントとして読めません: {1}',
  'unpacked': '展開したもの: {1}',
  'drawn-from-bitmaps': '{1} ドットの埋め込みビットマップから描きました',
  'drawn-at-size': '高さ {1} ドットで描きました',
  'font-no-bdf-glyph': 'BDF のグリフが見つかりません',
  'font-no-glyph': 'グリフがありません。BDF フォントではありません',
  'mapping-is-font': 'BDF フォントです。対応表のテキストではありません',
  'mapping-no-line': '対応表の行（Shift_JIS、JIS、Unicode を 16 進数で並べた行。例: 0x8140<TAB>0x2121<TAB>0x3000）がありません',
  'font-unreadable': 'ファイルを最後まで読めません',
  'glyph-no-endchar-before-startchar': 'グリフ {1} の ENDCHAR がないまま、次の STARTCHAR が来ています',
  'keyword-outside-glyph': '{1} がグリフの外にあります（前に STARTCHAR がありません）',
  'glyph-encoding-out-of-range': 'グリフ {1} の ENCODING が範囲外です',
  'glyph-no-bbx': 'グリフ {1} の BITMAP の前に BBX 行がありません',
  'glyph-no-bitmap': 'グリフ {1} に BITMAP がありません',
  'glyph-no-endchar': 'グリフ {1} に ENDCHAR がありません',
  'glyph-name-not-code': 'グリフ名 {1} は 16 進数のコードではありません',
  'names-not-codes': 'グリフ名が JIS コードではない（{1}）ため、コードを ENCODING から読みます',
  'glyph-bbx-out-of-range': 'グリフ {1} の BBX の大きさが範囲外です',
  'glyph-bbx-without-size': 'グリフ {1} の BBX 行に大きさがありません',
  'glyph-size-unsupported': 'グリフ {1} は {2} です。Fontrel が扱うのは高さ 8～24 ドット、幅 32 ドットまでのフォントです',
  'font-mixed-sizes': 'グリフ {1} は {2} ですが、それより前のグリフは高さ {3} ドットです。大きさの混ざったフォントは、大きさごとに分けてください',
  'font-proportional': 'グリフ {1} は {2} ですが、フォントのグリフは {3} です。プロポーショナルフォントは扱えません。等幅フォント（全角とその半角）を使ってください',
  'glyph-rows-past-bbx': 'グリフ {1} のビットマップの行が BBX の {2} 行より多くあります',
  'glyph-row-not-hex': 'グリフ {1} のビットマップに 16 進数でない行があります',
  'glyph-row-too-long': 'グリフ {1} のビットマップに 16 進数 {2} 桁を超える行があります',
  'glyph-rows-not-bbx': 'グリフ {1} のビットマップは {2} 行ですが、BBX では {3} 行です',
  'codes-not-ascending': 'グリフ {1} がグリフ {2} の後にあります。グリフのコードはファイルの中で昇順でなければなりません',
  'no-charset-registry': 'CHARSET_REGISTRY がないため、ENCODING の値の意味が定まりません。プロパティに CHARSET_REGISTRY "JISX0208.1990"、"JISX0201.1976" または "ISO10646" を加えてください',
  'unknown-charset-registry': 'CHARSET_REGISTRY "{1}" は Fontrel が読むものではありません。JISX0208、JISX0201 または ISO10646 のフォントを使ってください',
  'glyph-no-encoding': 'グリフ {1} に ENCODING 行がないため、除きました',
  'glyph-encoding-negative': 'グリフ {1} の ENCODING {2} はフォントの符号化の外にあるため、除きました',
  'glyph-not-jis-x0208': 'グリフ {1}（ENCODING {2}）は JIS X 0208 のコードではないため、除きました',
  'glyph-not-single-byte': 'グリフ {1}（ENCODING {2}）は 1 バイトのコードではないため、除きました',
  'glyph-past-bmp': 'グリフ {1}（ENCODING {2}）は U+FFFF より先の文字で、チップのライブラリが描かないため、除きました',
  'font-no-code-kept': 'フォントの {1} 個のグリフに、Fontrel が扱うコード（1 バイトまたは JIS X 0208）がひとつもありません',
  'font-no-character-kept': 'フォントの {1} 個のグリフに、Fontrel が扱う文字がひとつもありません',
  'font-no-endfont': 'ENDFONT がないままファイルが終わっています。途中で切れているかもしれません',
  'chars-count-differs': 'CHARS ではグリフが {1} 個ですが、読めたのは {2} 個です',
  'glyph-code-repeated': 'グリフ {1} のコードはグリフ {2}（{3} 行目）と同じです。コードはひとつにつき一度だけにしてください',
  'fonts-of-one-height': 'グリフの高さが {1} ドットで、最初のフォントの {2} ドットと違います。ひとつのテキストのフォントは同じ高さにしてください',
  'classic-size': 'グリフ {1} は {2} です。{3} に書けるのは {4} のグリフだけです',
  'without-classic-code': 'グリフ {1}{2} には 1 バイトのコードも JIS X 0208 のコードもないため、ヘッダーとバイナリには入りません（サブセットと描画には使えます）',
  'header-no-glyph': 'コード 20～df の半角グリフがないため、ヘッダーにはグリフが入りません',
  'header-missing-codes': 'ヘッダーにないコードがあります。それぞれ 24 バイトの 0 として書かれ、後のグリフが 12 バイトずつずれます: {1}',
  'header-ends-at': 'ヘッダーはコード {1} で終わり、{2} の行はありません',
  'header-repeated-codes': 'コードが重なっています。ヘッダーに入るのは最初のグリフだけです: {1}',
  'header-column-ink': '6～11 列目に点があります。ヘッダーには書かれません: {1}',
  'header-rows-past-12': '12 行目より後のビットマップの行はヘッダーに書かれません: {1}',
  'binary-no-glyph': 'バイナリに入る全角グリフがないため、バイナリはすべて 0 になります',
  'binary-left-out': 'バイナリに入りません（{1}）: {2}',
  'binary-stray-codes': 'JIS X 0208 のコードではないため、別の文字の位置に書かれます: {1}',
  'binary-rows-past-12': '12 行目より後のビットマップの行はバイナリに書かれません: {1}',
  'strict-not-written': '警告があるため書き出しませんでした',
  'text-not-utf8': '{1} 行目: UTF-8 ではありません',
  'escaped-bytes-not-utf8': '{1} 行目: エスケープされたバイト {2} は UTF-8 の文字ではないため、除きました',
  'escape-no-digits': '{1} 行目: \\x の後に 16 進数がないため、除きました',
  'escape-few-digits': '{1} 行目: {2} は 16 進数が {3} 桁に足りず、C と C++ では誤りのため、除きました',
  'escape-no-character': '{1} 行目: {2} は Unicode の文字ではないため、除きました',
  'escape-byte-range': '{1} 行目: {2} は 1 バイトの範囲を超えるため、除きました',
  'escape-not-of-literal': '{1} 行目: {2} はこのリテラルの文字ではないため、除きました',
  'raw-string-never-ends': '{1} 行目: この生文字列リテラルが終わらないため、ファイルの残りを除きました',
  'more-notes': 'ほかに同様のものが {1} 件あります',
  'no-glyph-for': '{1} のグリフがフォントにありません',
  'no-glyph-for-past-bmp': '{1} のグリフがフォントにありません（U+FFFF より先の文字は、チップのライブラリが描きません）',
  'window-reader-says': '{1}',
  'subset-too-large': 'グリフのある文字が {1} 個あります。サブセットに入るのは {2} 個までです',
  'sheet-no-glyph-in-range': '{1} のコードのグリフがありません',
  'text-too-long': 'テキストが 65535 バイトを超えています',
  'panel-size': '表示器の大きさは縦横それぞれ 1～4096 ドットです',
  'box-full': '{1} の枠に入るのは {2} 行までです。{4} バイト目（「{5}」）から後は描いていません',
  'panel-pages-height': '{1} の表示器の高さは 8 の倍数です。rows と rows-lsb ではどの高さにもできます',
  'panel-position': 'X と Y はそれぞれ -32768～32767 です',
  'image-height': 'グリフの高さが {1} ドットです。イメージに入るのは高さ 1～{2} ドットです',
  'image-too-many-glyphs': 'グリフが {1} 個あります。イメージに入るのは {2} 個までです',
  'image-glyph-too-wide': '{1} のグリフは幅 {2} ドットで、フォントの高さより広いため、イメージに入りません（チップは高さの 2 乗のバッファにグリフを読みます）',
  'image-no-characters': '文字がひとつもないため、書き出しませんでした',
  'image-refused': 'ストレージイメージとして使えません: {1}',
  'sheet-refused': '一覧の画像を作れません: {1}',
  'picture-not-written': '画像を作れません: {1}',
};

// The Japanese for "and N more glyphs" after a message that stands for several.
const kJapaneseMore = '（ほか {1} 個）';

function filledIn(template, values) {
  return template.replace(/\{([1-9])\}/g, (whole, index) => values[Number(index) - 1] ?? whole);
}

// One notice as the page shows it: where, then what, in the language.
function noticeText(notice, language) {
  const where = notice.line ? `${notice.input}:${notice.line}` : notice.input;
  const japanese = language === 'ja' && kJapaneseMessages[notice.id];
  let text = japanese ? filledIn(japanese, notice.arguments) : notice.text;
  if (notice.more > 0) {
    text += japanese ? filledIn(kJapaneseMore, [String(notice.more)])
                     : ` (and ${notice.more} more)`;
  }
  return `${where}: ${text}`;
}
