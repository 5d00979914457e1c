<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>Calculadora Vexa</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Capacidade excedida em vírgula flutuante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de vírgula flutuante inválida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão por zero em vírgula flutuante</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento de data inválido</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>Definir a propriedade Active como False</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível escrever em %1</translation>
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
        <translation>Erro: não foi encontrado nenhum navegador HTML!</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>Calculadora Vexa  Versão %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>Sítio web da Vexa Soft</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>Software livre da Vexa Soft, feito com Qt</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>Correio: %1 ,   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>Escreva-me ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>Sítio web: ...clique aqui </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>Programa: Calculadora</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Sítio web</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About box</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TCharsForm</name>
    <message>
        <source>Chars Map</source>
        <translation>Mapa de carateres</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>Tabela de carateres</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>Texto de exemplo</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Texto de amostra</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>nenhum carácter</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>espaço</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1, código %2, hexadecimal %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>O ficheiro de ajuda «%1» não foi encontrado. Coloque %2 junto ao programa ou reinstale o programa.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler o ficheiro de ajuda «%1».</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>Ajuda da Calculadora Vexa</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Anterior</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>Voltar ao tópico anterior (Alt+Esquerda)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Seguinte &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>Avançar para o tópico seguinte (Alt+Direita)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>A lista de todos os tópicos</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Tópicos da ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>Calculadora Vexa   Versão %1</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>A caixa de expressão aceita no máximo %n caráter; o texto não foi inserido.</numerusform>
            <numerusform>A caixa de expressão aceita no máximo %n carateres; o texto não foi inserido.</numerusform>
        </translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>no caráter %1</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>Clique para ver os formatos do resultado</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>Tamanho mínimo</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>Tamanho médio</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Tamanho máximo</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>Mapa de carateres</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>Usar o resultado</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>Usar o resultado (Enter)</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>Formato do resultado: %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>Painel adicional</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>Retrocesso</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>&amp;Ocultar na área de notificação</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>Ca&amp;lendário</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>&amp;Mapa de carateres</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>Formato do resultado:</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copiar o resultado</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>Copiar a expressão</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binário</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>Decimal (vírgula flutuante)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>Moe</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>Pers</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Base personalizada</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>Erro na expressão</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>Função ou parâmetro não definido</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>Falta «)» ou «(»</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>Tem de ser um número inteiro</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) é infinito</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>Expressão vazia</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>LN(x) e LOG(x) exigem x &gt; 0</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>SQRT(x) exige x &gt;= 0</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>Divisão por 0</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>Capacidade excedida ou insuficiente</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>Caráter inválido no nome</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>Tem de ser uma expressão booleana</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>Parâmetros de função inválidos</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>Expressão demasiado aninhada</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>Carácter NUL na expressão</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a name and its value, as &quot;Result: 14&quot; or &quot;Hexadecimal: E&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No result</source>
        <extracomment>Said by a screen reader on Ctrl+R or Copy when the result box is empty</extracomment>
        <translation>Sem resultado</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>Sem resultado para usar: %1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>Teclado mostrado</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>Teclado oculto</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>Copiado: %1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1, hoje</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>Guardar e carregar automaticamente o histórico de expressões</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimizar para a área de notificação</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>Recalcular após qualquer alteração da expressão</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>Base do sistema de numeração personalizado</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>Tamanho máximo do histórico</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>Primeiro dia da semana (para o calendário)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 domingo, 1 segunda-feira, até 6 sábado</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>Primeiro dia</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>(calendário)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>Janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junho</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>Julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezembro</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>Calendário Vexa</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Ano seguinte</translation>
    </message>
    <message>
        <source>Year-10</source>
        <extracomment>Hint of the &quot;&lt;&lt;&quot; button: ten years back</extracomment>
        <translation>Ano-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>Ano+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>Ano-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>Ano+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Ano %1</translation>
    </message>
</context>
</TS>
