<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>Vexa 계산기</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>부동 소수점 오버플로</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>잘못된 부동 소수점 연산</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>부동 소수점 0으로 나누기</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>날짜 인수가 잘못됨</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>Active 속성을 False로 설정하십시오</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1에 쓸 수 없음</translation>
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
        <translation>오류: HTML 브라우저를 찾을 수 없습니다!</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>Vexa 계산기  버전 %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>Vexa Soft 홈페이지</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>Vexa Soft의 자유 소프트웨어, Qt로 제작</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>전자 우편: %1 ,   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>메일 보내기 ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>홈페이지: ...여기를 클릭 </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>프로그램: 계산기</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>버전: %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About box</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TCharsForm</name>
    <message>
        <source>Chars Map</source>
        <translation>문자표</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>문자 표</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>예제 텍스트</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>견본 텍스트</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>복사</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>문자 없음</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>공백</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1, 코드 %2, 16진수 %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>도움말 파일 &quot;%1&quot;을(를) 찾을 수 없습니다. %2을(를) 프로그램과 같은 위치에 두거나 프로그램을 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>도움말 파일 &quot;%1&quot;을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>Vexa 계산기 도움말</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>이전 항목으로 돌아가기 (Alt+왼쪽)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>앞으로(&amp;F) &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>다음 항목으로 가기 (Alt+오른쪽)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>목차</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>모든 항목의 목록</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>도움말 항목</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>도움말 본문</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>Vexa 계산기   버전 %1</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>수식 상자에는 최대 %n자까지 들어갑니다. 텍스트를 삽입하지 않았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>%1번째 문자에서</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>수식</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>결과</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>클릭하여 결과 형식 선택</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>최소 크기</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>중간 크기</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>최대 크기</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>달력</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>문자표</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>결과 사용</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>결과 사용 (Enter)</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>결과 형식</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>결과 형식: %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>메뉴(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드로 복사</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>추가 패널</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>백스페이스</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>트레이에 숨기기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>달력(&amp;C)</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>문자표(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>결과 형식:</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>결과 복사</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>수식 복사</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>2진수</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8진수</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>10진수 (부동 소수점)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>10진수</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>통화</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>임의</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>임의 진법</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>수식에 오류가 있음</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>정의되지 않은 함수 또는 매개변수</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>&quot;)&quot; 또는 &quot;(&quot;가 필요함</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>정수여야 함</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2)는 무한대임</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>수식이 비어 있음</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>LN(x)와 LOG(x)는 x &gt; 0이어야 함</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>SQRT(x)는 x &gt;= 0이어야 함</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>0으로 나누기</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>오버플로 또는 언더플로</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>이름에 쓸 수 없는 문자가 있음</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>논리식이어야 함</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>함수 매개변수가 잘못됨</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>수식이 너무 깊이 중첩됨</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>수식에 NUL 문자가 있음</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>오류</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a name and its value, as &quot;Result: 14&quot; or &quot;Hexadecimal: E&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No result</source>
        <extracomment>Said by a screen reader on Ctrl+R or Copy when the result box is empty</extracomment>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>가져올 결과 없음: %1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>키패드 표시됨</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>키패드 숨김</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>복사됨: %1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1, 오늘</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>수식 기록을 파일에 자동 저장/불러오기</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>트레이로 최소화</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>수식이 바뀔 때마다 다시 계산</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>임의 진법의 밑</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>수식 기록의 최대 개수</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>한 주의 첫날 (달력용)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 일요일, 1 월요일, … 6 토요일</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>한 주의 첫날</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>(달력용)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>Vexa 달력</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>이전 해</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>다음 해</translation>
    </message>
    <message>
        <source>Year-10</source>
        <extracomment>Hint of the &quot;&lt;&lt;&quot; button: ten years back</extracomment>
        <translation>연도-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>연도+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>연도-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>연도+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>%1년</translation>
    </message>
</context>
</TS>
