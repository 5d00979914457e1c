<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>Vexa Hesap Makinesi</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Kayan nokta taşması</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Geçersiz kayan nokta işlemi</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Kayan noktada sıfıra bölme</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Tarih için geçersiz bağımsız değişken</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>Active özelliğini False yapın</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 dosyasına yazılamıyor</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop added at the end of an error message that has none</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Error: Not found any HTML browser !</source>
        <translation>Hata: Hiçbir HTML tarayıcısı bulunamadı!</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>Vexa Hesap Makinesi  Sürüm %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>Vexa Soft web sitesi</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>Vexa Soft özgür yazılımı, Qt ile yapıldı</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>E-posta: %1 ,   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>Bana yazın ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>Web sitesi: ...tıklayın </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>Program: Hesap Makinesi</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Sürüm: %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About box</extracomment>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TCharsForm</name>
    <message>
        <source>Chars Map</source>
        <translation>Karakter Haritası</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>Karakter tablosu</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>Örnek metin</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Deneme metni</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>karakter yok</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>boşluk</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1, kod %2, onaltılık %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>“%1” yardım dosyası bulunamadı. %2 dosyasını programın yanına koyun veya programı yeniden kurun.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>“%1” yardım dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>Vexa Hesap Makinesi Yardımı</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Geri</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>Önceki konuya dön (Alt+Sol)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>İ&amp;leri &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>Sonraki konuya geç (Alt+Sağ)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;İçindekiler</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>Tüm konuların listesi</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Yardım konuları</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Yardım metni</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>Vexa Hesap Makinesi   Sürüm %1</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>İfade kutusu en fazla %n karakter alır; metin eklenmedi.</numerusform>
        </translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>%1. karakterde</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>İfade</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>Sonuç biçimleri için tıklayın</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>En küçük boyut</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>Orta boyut</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>En büyük boyut</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>Karakter Haritası</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>Sonucu kullan</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>Sonucu kullan (Enter)</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>Sonuç biçimi: %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>Ek panel</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>Geri silme</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>&amp;Geri Yükle</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>&amp;Sistem Tepsisinde Gizle</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Takvim</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>&amp;Karakter Haritası</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>Sonuç biçimi:</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Sonucu kopyala</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>İfadeyi kopyala</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>İkilik</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Sekizlik</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>Onluk (kayan nokta)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Onluk</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Onaltılık</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>Para</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Para birimi</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel taban</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>İfadede hata</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>Tanımsız işlev veya parametre</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>“)” veya “(” eksik</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>Tam sayı olmalı</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) sonsuzdur</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>Boş ifade</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>LN(x) ve LOG(x) için x &gt; 0 olmalı</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>SQRT(x) için x &gt;= 0 olmalı</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>0 ile bölme</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>Taşma veya alttan taşma</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>Adda geçersiz karakter</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>Mantıksal ifade olmalı</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>Geçersiz işlev parametreleri</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>İfade çok derin iç içe</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>İfadede NUL karakteri</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>Hata</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a name and its value, as &quot;Result: 14&quot; or &quot;Hexadecimal: E&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No result</source>
        <extracomment>Said by a screen reader on Ctrl+R or Copy when the result box is empty</extracomment>
        <translation>Sonuç yok</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>Alınacak sonuç yok: %1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>Tuş takımı gösterildi</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>Tuş takımı gizlendi</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>Kopyalandı: %1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1, bugün</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>İfade geçmişini kendiliğinden kaydet ve yükle</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>İfadedeki her değişiklikten sonra yeniden hesapla</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>Özel sayı sisteminin tabanı</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>En fazla geçmiş uzunluğu</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>Haftanın ilk günü (takvim için)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 Pazar, 1 Pazartesi, 6 Cumartesiye kadar</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>İlk gün</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>(takvim)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>Vexa Takvimi</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>Önceki yıl</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Sonraki yıl</translation>
    </message>
    <message>
        <source>Year-10</source>
        <extracomment>Hint of the &quot;&lt;&lt;&quot; button: ten years back</extracomment>
        <translation>Yıl-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>Yıl+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>Yıl-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>Yıl+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Yıl %1</translation>
    </message>
</context>
</TS>
