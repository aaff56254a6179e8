<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Uso: revadiz-ivuvode [OPCIÓN] [HOJA.bmp]
Práctica de dibujo técnico: el alumno coloca las seis vistas de un objeto en las
cruces del sistema europeo y del americano, las corrige y envía el resultado al
profesor por correo electrónico.
Con HOJA.bmp, abre esa hoja al empezar, como si se eligiera con «Abrir».

Opciones:
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina

Hojas de ejercicios: %1
Guía para el profesorado (crear hojas con revadiz-sheet): %2
Ajustes del centro (carpeta de la clase, dirección del profesor): %3
</source>
        <translation>Usage: revadiz-ivuvode [OPTION] [SHEET.bmp]
Technical drawing practice: the pupil places the six views of an object on the
crosses of the European and the American system, has them marked and sends the
result to the teacher by e-mail.
With SHEET.bmp, opens that sheet at start, as if chosen with &quot;Open&quot;.

Options:
  -h, --help     display this help and exit
  -v, --version  output version information and exit

Exercise sheets: %1
Teachers&apos; guide (making sheets with revadiz-sheet): %2
School settings (class folder, teacher&apos;s address): %3
</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>Este cuadro se ha quedado vacío: aquí va %1 de la cruz europea.</source>
        <translation>This square was left empty: it takes %1 of the European cross.</translation>
    </message>
    <message>
        <source>Este cuadro se ha quedado vacío: aquí va %1 de la cruz americana.</source>
        <translation>This square was left empty: it takes %1 of the American cross.</translation>
    </message>
    <message>
        <source>Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz europea.</source>
        <translation>You placed %2 of the other cross&apos;s object; this square takes %1 of the European cross.</translation>
    </message>
    <message>
        <source>Has puesto %2 del objeto de la otra cruz; aquí va %1 de la cruz americana.</source>
        <translation>You placed %2 of the other cross&apos;s object; this square takes %1 of the American cross.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2: es la colocación del sistema americano.</source>
        <translation>This square takes %1 of the European cross; you placed %2: that is where the American system puts it.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2: es la colocación del sistema europeo.</source>
        <translation>This square takes %1 of the American cross; you placed %2: that is where the European system puts it.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2: el alzado va en el centro de la cruz y la vista posterior, al final de la fila.</source>
        <translation>This square takes %1 of the European cross; you placed %2: the front view goes in the centre of the cross and the rear view at the end of the row.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2: el alzado va en el centro de la cruz y la vista posterior, al final de la fila.</source>
        <translation>This square takes %1 of the American cross; you placed %2: the front view goes in the centre of the cross and the rear view at the end of the row.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; has puesto %2, que va en otro cuadro de esta cruz.</source>
        <translation>This square takes %1 of the European cross; you placed %2, which goes in another square of this cross.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; has puesto %2, que va en otro cuadro de esta cruz.</source>
        <translation>This square takes %1 of the American cross; you placed %2, which goes in another square of this cross.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz europea; hay una vista en este cuadro, pero mal colocada: arrástrala al centro.</source>
        <translation>This square takes %1 of the European cross; there is a view in this square, but badly placed: drag it to the centre.</translation>
    </message>
    <message>
        <source>Aquí va %1 de la cruz americana; hay una vista en este cuadro, pero mal colocada: arrástrala al centro.</source>
        <translation>This square takes %1 of the American cross; there is a view in this square, but badly placed: drag it to the centre.</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Error desconocido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>Es un enlace a un archivo que no existe.</source>
        <translation>It is a link to a file that does not exist.</translation>
    </message>
    <message>
        <source>Es una carpeta, no un archivo.</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>Es una tubería con nombre, no un archivo.</source>
        <translation>It is a named pipe, not a file.</translation>
    </message>
    <message>
        <source>Es un dispositivo, no un archivo.</source>
        <translation>It is a device, not a file.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>It is not a regular file.</translation>
    </message>
</context>
<context>
    <name>GuideHelp</name>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>No se puede abrir la guía %1 en el navegador.</source>
        <translation>The guide %1 cannot be opened in the browser.</translation>
    </message>
    <message>
        <source>&amp;Guía (en el navegador)</source>
        <translation>&amp;Guide (in the browser)</translation>
    </message>
</context>
<context>
    <name>MailBundle</name>
    <message>
        <source>No se puede leer el archivo &quot;%1&quot;: %2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>MailNotices</name>
    <message>
        <source>Envío de correo</source>
        <translation>Sending mail</translation>
    </message>
    <message>
        <source> Escribe la dirección de correo electrónico y pulsa<byte value="xd"/>      CONTROL + INTRO para enviar el mensaje<byte value="xd"/>Para separar varias direcciones de correo usa el carácter &lt; ; &gt;<byte value="xd"/>       y la tecla &lt;ESC&gt; para anular el envío </source>
        <translation> Type the e-mail address and press<byte value="xd"/>      CONTROL + ENTER to send the message<byte value="xd"/>To separate several addresses use the character &lt; ; &gt;<byte value="xd"/>       and the &lt;ESC&gt; key to cancel sending </translation>
    </message>
    <message>
        <source>Envio de correo</source>
        <translation>Sending mail</translation>
    </message>
    <message>
        <source>Mensaje de correo finalizado</source>
        <translation>Mail message finished</translation>
    </message>
    <message>
        <source>No se ha encontrado ningún programa de correo. El informe se ha guardado en %1</source>
        <translation>No mail program was found. The report has been saved in %1</translation>
    </message>
    <message>
        <source>Abrir la carpeta</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>El programa de correo no ha podido preparar el mensaje: %1
El informe se ha guardado en %2</source>
        <translation>The mail program could not prepare the message: %1
The report has been saved in %2</translation>
    </message>
    <message>
        <source>Puede que el programa de correo no lleve adjuntos los resultados. Antes de enviar el mensaje, comprueba que lleva result.txt y resultados.csv; si no, adjúntalos tú desde la carpeta %1</source>
        <translation>The mail program may not have attached the results. Before sending the message, check that it carries result.txt and resultados.csv; if not, attach them yourself from the folder %1</translation>
    </message>
</context>
<context>
    <name>MistakeNotes</name>
    <message>
        <source>Explicación de la corrección</source>
        <translation>Explanation of the check</translation>
    </message>
    <message>
        <source>Los cuadros con marco rojo y un aspa están mal. Cada uno explica por qué: señálalo con el puntero o haz clic en él; con el teclado, llega a su aspa con el tabulador.</source>
        <translation>The squares with a red frame and a cross mark are wrong. Each one explains why: point at it or click it; with the keyboard, reach its cross mark with the Tab key.</translation>
    </message>
</context>
<context>
    <name>PlacementController</name>
    <message>
        <source>Aquí se dejará la vista cogida</source>
        <translation>The view picked up will be put here</translation>
    </message>
    <message>
        <source>Cogida. %1: Espacio o Intro la deja aquí; Escape la devuelve.</source>
        <translation>Picked up. %1: Space or Enter puts it here; Escape puts it back.</translation>
    </message>
    <message>
        <source>Cogida: haz clic en un cuadro para dejarla; Escape la devuelve.</source>
        <translation>Picked up: click a square to put it there; Escape puts it back.</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>%1 (Revadiz Ivuvode) %2
Copyright © 2026 los autores de Revadiz Ivuvode.
Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Es software libre: puede modificarlo y redistribuirlo.
No tiene NINGUNA GARANTÍA, en la medida en que lo permita la ley.
</source>
        <translation>%1 (Revadiz Ivuvode) %2
Copyright © 2026 the authors of Revadiz Ivuvode.
Licence GPLv3+: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>No se puede leer el archivo &quot;%1&quot;: %2. Se ha dejado como estaba.</source>
        <translation>The file &quot;%1&quot; cannot be read: %2. It has been left as it was.</translation>
    </message>
    <message>
        <source>no es un archivo normal</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>RevadizNotas</name>
    <message>
        <source>aviso: </source>
        <translation>warning: </translation>
    </message>
    <message>
        <source>no se ha encontrado ningún resultado; no se escribe nada</source>
        <translation>no result found; nothing written</translation>
    </message>
    <message>
        <source>Reúne en una tabla de la clase los resultados que el alumnado envía por correo
desde Revadiz Ivuvode.

  revadiz-notas [OPCIONES] ENTRADA...

Cada ENTRADA es un correo guardado (.eml, también el revadiz-resultados.eml que
algunos programas de correo llevan adjunto), un archivo mbox como los que guarda
Thunderbird (por ejemplo, Inbox), un registro resultados.csv o croquis.csv (de
los dibujos), un result.txt o una carpeta, que se recorre entera. Cada resultado
cuenta una vez aunque haya llegado en varios correos o archivos. Lo que no se
puede leer se avisa y se salta.

Escribe notas.csv (para una hoja de cálculo) y notas.html (la tabla y un
gráfico de los fallos) en la carpeta actual, o en la de --salida, que se crea si
no existe. Con --lista escribe además moodle.csv (para importar las notas en
Moodle) y xapi.json (declaraciones xAPI de cada hoja corregida).

Opciones:
  -o, --salida CARPETA     carpeta donde escribir los archivos
  -l, --lista CLASE.csv    lista de la clase: alumno, grupo y correo o número
                           de ID, con los nombres de las columnas en la
                           primera línea
  -p, --plataforma URL     dirección de la plataforma del centro, para xapi.json
                           cuando la lista da números de ID
  -h, --help               muestra esta ayuda y termina
  -v, --version            muestra la versión y termina

Más detalles en la guía para el profesorado:
  %1
</source>
        <translation>Gathers into a class table the results that pupils send by e-mail from
Revadiz Ivuvode.

  revadiz-notas [OPTIONS] INPUT...

Each INPUT is a saved mail (.eml, also the revadiz-resultados.eml that some mail
programs attach), an mbox file such as Thunderbird keeps (Inbox, for instance),
a resultados.csv or croquis.csv (drawings) record, a result.txt or a folder,
which is read through. Each result counts once even if it came in several mails
or files. What cannot be read is named in a warning and passed over.

Writes notas.csv (for a spreadsheet) and notas.html (the table and a chart of
the mistakes) into the current folder, or into that of --salida, made if
missing. With --lista it also writes moodle.csv (to import the marks into
Moodle) and xapi.json (xAPI statements of each corrected sheet).

Options:
  -o, --salida FOLDER      folder to write the files into
  -l, --lista CLASS.csv    class list: pupil, group and mail or ID number, with
                           the names of the columns on the first line
  -p, --plataforma URL     address of the school&apos;s platform, for xapi.json when
                           the list gives ID numbers
  -h, --help               display this help and exit
  -v, --version            output version information and exit

More in the teachers&apos; guide:
  %1
</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta &quot;%1&quot;.</source>
        <translation>The folder &quot;%1&quot; cannot be made.</translation>
    </message>
    <message>
        <source>uso: revadiz-notas [-o CARPETA] [--lista CLASE.csv] ENTRADA... (--help para más)</source>
        <translation>usage: revadiz-notas [-o FOLDER] [--lista CLASS.csv] INPUT... (--help for more)</translation>
    </message>
</context>
<context>
    <name>RevadizSheet</name>
    <message>
        <source>%1: no se puede leer: %2</source>
        <translation>%1: cannot be read: %2</translation>
    </message>
    <message>
        <source>%1: pasa de %2 MB; %3</source>
        <translation>%1: over %2 MB; %3</translation>
    </message>
    <message>
        <source>es demasiado grande para un modelo 3D de clase</source>
        <translation>too large for a 3D model of a class</translation>
    </message>
    <message>
        <source>un modelo ocupa unos pocos cientos de bytes</source>
        <translation>a model takes a few hundred bytes</translation>
    </message>
    <message>
        <source>aviso: %1 no está en UTF-8; se ha leído como Latin-1 (Windows-1252)</source>
        <translation>warning: %1 is not in UTF-8; read as Latin-1 (Windows-1252)</translation>
    </message>
    <message>
        <source>opción desconocida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>faltan el modelo y la carpeta</source>
        <translation>the model and the folder are missing</translation>
    </message>
    <message>
        <source>falta la carpeta de salida</source>
        <translation>the output folder is missing</translation>
    </message>
    <message>
        <source>sobran argumentos</source>
        <translation>too many arguments</translation>
    </message>
    <message>
        <source>--nombre: el nombre de la hoja %1</source>
        <translation>--nombre: the name of the sheet %1</translation>
    </message>
    <message>
        <source>%1: el nombre de la hoja, tomado de este archivo, %2; dé otro con --nombre</source>
        <translation>%1: the name of the sheet, taken from this file, %2; give another with --nombre</translation>
    </message>
    <message>
        <source>%1 y %2 llevan %3 objetos entre los dos; una hoja lleva uno o dos</source>
        <translation>%1 and %2 hold %3 objects between them; a sheet holds one or two</translation>
    </message>
    <message>
        <source>%1: la hoja tendría un solo objeto, y sus dos cruces repetirían las mismas vistas (la segunda, el objeto girado un cuarto de vuelta): el alumnado no podría distinguirlas.
Dé un segundo objeto, en otro archivo o tras una línea «segundo objeto» en este, o use --un-objeto si quiere la hoja así.</source>
        <translation>%1: the sheet would have a single object, and its two crosses would repeat the same views (the second, the object turned a quarter turn): the pupils could not tell them apart.
Give a second object, in another file or after a line &quot;segundo objeto&quot; in this one, or use --un-objeto if you want the sheet so.</translation>
    </message>
    <message>
        <source>Crea una hoja de ejercicios de Revadiz Ivuvode a partir de modelos de texto o
de modelos 3D (STL u OBJ).

  revadiz-sheet [OPCIONES] MODELO CARPETA
  revadiz-sheet [OPCIONES] MODELO1 MODELO2 CARPETA

Escribe NOMBRE.bmp (las doce vistas), NOMBREA.bmp y NOMBREB.bmp (los dibujos)
en CARPETA, que se crea si no existe. El primer objeto va a la primera cruz
(sistema europeo) y al dibujo A; el segundo, a la segunda cruz (sistema
americano) y al dibujo B. Un archivo puede llevar los dos objetos separados
por una línea &quot;segundo objeto&quot;. Los modelos se leen en UTF-8; uno que no lo
esté se lee como Latin-1 (Windows-1252), con un aviso.

Un archivo .stl (binario o ASCII) u .obj es un objeto exportado por un
programa de CAD: una superficie cerrada de 2000000 triángulos como mucho, Z
hacia arriba y la cara de delante hacia -Y. Se escala para llenar los
cuadros; se dibujan las aristas donde las caras se doblan más de 30 grados y
el contorno de las superficies curvas en cada vista.

Una hoja lleva dos objetos: con uno solo, la segunda cruz lo mostraría girado
un cuarto de vuelta y repetiría vistas de la primera.

Opciones:
  --nombre NOMBRE  nombre de la hoja (por defecto, el del primer modelo); sin
                   &quot;/&quot; ni &quot;\&quot;: la hoja se escribe siempre en CARPETA
  --estricto       trata las vistas idénticas como error
  --un-objeto      admite una hoja de un solo objeto, avisando de las vistas
                   repetidas (con --estricto no se escribe)
  --pdf            escribe también NOMBRE.pdf, una ficha para imprimir en A4:
                   los dibujos y las cruces vacías sobre una cuadrícula para
                   el alumnado y, en la segunda página, las soluciones
  --titulo TÍTULO  el título de la ficha (por defecto, el del primer modelo
                   de texto que lo tenga o el nombre de la hoja)
  -h, --help       muestra esta ayuda y termina
  -v, --version    muestra la versión y termina

Estado de salida:
  0  la hoja se ha escrito
  1  un modelo tiene un error o no se puede leer, o la hoja no se ha podido
     escribir
  2  la orden no es válida: faltan o sobran argumentos, o no valen una opción
     o el nombre de la hoja

El formato de los modelos se explica en la guía para el profesorado:
  %1
</source>
        <translation>Makes a Revadiz Ivuvode exercise sheet from text models or from 3D models (STL
or OBJ).

  revadiz-sheet [OPTIONS] MODEL FOLDER
  revadiz-sheet [OPTIONS] MODEL1 MODEL2 FOLDER

Writes NAME.bmp (the twelve views), NAMEA.bmp and NAMEB.bmp (the pictures)
into FOLDER, which is made if missing. The first object goes to the first cross
(European system) and picture A; the second, to the second cross (American
system) and picture B. One file may hold both objects, parted by a line
&quot;segundo objeto&quot;. Models are read as UTF-8; one that is not is read as Latin-1
(Windows-1252), with a warning.

An .stl (binary or ASCII) or .obj file is an object exported by a CAD program:
a closed surface of at most 2000000 triangles, Z up and the front face towards
-Y. It is scaled to fill the squares; the edges where faces bend by more than
30 degrees are drawn, and the outline of curved surfaces in each view.

A sheet holds two objects: with only one, the second cross would show it turned
a quarter turn and repeat views of the first.

Options:
  --nombre NAME    name of the sheet (by default, that of the first model);
                   without &quot;/&quot; or &quot;\&quot;: the sheet is always written into FOLDER
  --estricto       treats identical views as an error
  --un-objeto      accepts a sheet of one object, with a warning about the
                   repeated views (with --estricto it is not written)
  --pdf            also writes NAME.pdf, an A4 worksheet to print: the pictures
                   and the empty crosses on a grid for the pupils and, on the
                   second page, the answers
  --titulo TITLE   the worksheet&apos;s title (by default, that of the first text
                   model that has one, or the sheet&apos;s name)
  -h, --help       display this help and exit
  -v, --version    output version information and exit

Exit status:
  0  the sheet was written
  1  a model has an error or cannot be read, or the sheet could not be written
  2  the command is not valid: arguments missing or too many, or an option or
     the name of the sheet is not valid

The format of the models is explained in the teachers&apos; guide:
  %1
</translation>
    </message>
    <message>
        <source>uso: revadiz-sheet [--nombre NOMBRE] [--estricto] [--un-objeto] [--pdf] [--titulo TÍTULO] MODELO [MODELO2] CARPETA (--help para más)</source>
        <translation>usage: revadiz-sheet [--nombre NAME] [--estricto] [--un-objeto] [--pdf] [--titulo TITLE] MODEL [MODEL2] FOLDER (--help for more)</translation>
    </message>
    <message>
        <source>aviso: %1: %2</source>
        <translation>warning: %1: %2</translation>
    </message>
    <message>
        <source>--nombre y --titulo necesitan un valor, y las demás opciones no llevan ninguno</source>
        <translation>--nombre and --titulo need a value, and the other options take none</translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation>warning: %1</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: %2.</source>
        <translation>The file &quot;%1&quot; cannot be saved: %2.</translation>
    </message>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>no tiene permiso para escribir en esa carpeta</source>
        <translation>there is no permission to write in that folder</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>ya hay una carpeta con ese nombre</source>
        <translation>there is already a folder with that name</translation>
    </message>
    <message>
        <source>la carpeta no existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>error de lectura o escritura en el disco</source>
        <translation>read or write error on the disk</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>no tiene permiso para leer ese archivo</source>
        <translation>there is no permission to read that file</translation>
    </message>
    <message>
        <source>es una carpeta, no un archivo</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>ya hay un archivo con ese nombre</source>
        <translation>there is already a file with that name</translation>
    </message>
    <message>
        <source>el archivo no existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>part of the path is not a folder</translation>
    </message>
</context>
<context>
    <name>SheetDialog</name>
    <message>
        <source>Archivos de 12 imágenes (*.BMP)</source>
        <translation>12-picture files (*.BMP)</translation>
    </message>
</context>
<context>
    <name>SheetPlaces</name>
    <message>
        <source>Hojas de la clase</source>
        <translation>Class sheets</translation>
    </message>
    <message>
        <source>Hojas propias</source>
        <translation>Own sheets</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Hojas de %1</source>
        <extracomment>%1 is a folder of the system&apos;s data, such as /usr/local/share</extracomment>
        <translation>Sheets in %1</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>un espacio</source>
        <translation>a space</translation>
    </message>
    <message>
        <source>un tabulador</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>el carácter de control U+%1</source>
        <translation>the control character U+%1</translation>
    </message>
    <message>
        <source>el objeto</source>
        <translation>the object</translation>
    </message>
    <message>
        <source>el primer objeto</source>
        <translation>the first object</translation>
    </message>
    <message>
        <source>el segundo objeto</source>
        <translation>the second object</translation>
    </message>
    <message>
        <source>hay más de %1 capas</source>
        <translation>there are more than %1 layers</translation>
    </message>
    <message>
        <source>esta capa tiene más de %1 filas</source>
        <translation>this layer has more than %1 rows</translation>
    </message>
    <message>
        <source>esta fila tiene más de %1 celdas</source>
        <translation>this row has more than %1 cells</translation>
    </message>
    <message>
        <source>falta «:» tras «%1»: escriba «%1: %2»</source>
        <translation>&quot;:&quot; is missing after &quot;%1&quot;: write &quot;%1: %2&quot;</translation>
    </message>
    <message>
        <source>nombre del objeto</source>
        <translation>name of the object</translation>
    </message>
    <message>
        <source>%1 no es una celda; las celdas son X (cubo), . (vacía) y &gt; &lt; v ^ (cuñas)</source>
        <translation>%1 is not a cell; the cells are X (cube), . (empty) and &gt; &lt; v ^ (wedges)</translation>
    </message>
    <message>
        <source>%1 no es una fila de celdas ni una palabra clave; se esperaba una fila de celdas (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» o un comentario que empiece por «#»</source>
        <translation>%1 is neither a row of cells nor a keyword; expected a row of cells (X . &gt; &lt; v ^), &quot;capa&quot;, &quot;título: …&quot;, &quot;segundo objeto&quot; or a comment starting with &quot;#&quot;</translation>
    </message>
    <message>
        <source>el archivo no es de texto: tiene bytes nulos (¿está guardado en UTF-16?); guárdelo como UTF-8</source>
        <translation>the file is not text: it has null bytes (saved as UTF-16?); save it as UTF-8</translation>
    </message>
    <message>
        <source>otra línea «segundo objeto»: una hoja lleva uno o dos objetos, y el segundo ya empieza en la línea %1</source>
        <translation>another line &quot;segundo objeto&quot;: a sheet holds one or two objects, and the second already starts on line %1</translation>
    </message>
    <message>
        <source>el primer objeto está vacío: no hay ninguna fila de celdas antes de «segundo objeto»</source>
        <translation>the first object is empty: there is no row of cells before &quot;segundo objeto&quot;</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>el archivo acaba sin ninguna fila de celdas (X . &gt; &lt; v ^)</source>
        <translation>the file ends without any row of cells (X . &gt; &lt; v ^)</translation>
    </message>
    <message>
        <source>el segundo objeto está vacío: no hay ninguna fila de celdas después de «segundo objeto»</source>
        <translation>the second object is empty: there is no row of cells after &quot;segundo objeto&quot;</translation>
    </message>
    <message>
        <source>esta capa tiene %1 y la primera tiene %2</source>
        <translation>this layer has %1 and the first has %2</translation>
    </message>
    <message>
        <source>fila</source>
        <translation>row</translation>
    </message>
    <message>
        <source>filas</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>esta fila tiene %1 y la primera tiene %2</source>
        <translation>this row has %1 and the first has %2</translation>
    </message>
    <message>
        <source>celda</source>
        <translation>cell</translation>
    </message>
    <message>
        <source>celdas</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>%1 está vacío: todas sus celdas son «.»</source>
        <translation>%1 is empty: all its cells are &quot;.&quot;</translation>
    </message>
    <message>
        <source>%1 mide %2 celdas; en un cuadro de 100 píxeles caben como mucho %3 a una escala legible</source>
        <translation>%1 measures %2 cells; a square of 100 pixels holds at most %3 at a readable scale</translation>
    </message>
    <message>
        <source>aquí solo cabe un objeto, sin «segundo objeto»</source>
        <translation>only one object fits here, without &quot;segundo objeto&quot;</translation>
    </message>
    <message>
        <source>el modelo es demasiado grande: más de %1 triángulos</source>
        <translation>the model is too large: more than %1 triangles</translation>
    </message>
    <message>
        <source>%1 no es un número</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 is not a finite number</translation>
    </message>
    <message>
        <source>faltan coordenadas: se esperan x, y y z</source>
        <translation>coordinates are missing: x, y and z are expected</translation>
    </message>
    <message>
        <source>sobran datos tras las tres coordenadas</source>
        <translation>there is more after the three coordinates</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices; en STL cada cara tiene 3</source>
        <translation>the face has %1 vertices; in STL each face has 3</translation>
    </message>
    <message>
        <source>%1 no es una palabra de STL</source>
        <translation>%1 is not a word of STL</translation>
    </message>
    <message>
        <source>el triángulo %1 tiene una coordenada que no es un número finito (NaN o infinito)</source>
        <translation>triangle %1 has a coordinate that is not a finite number (NaN or infinity)</translation>
    </message>
    <message>
        <source>no es un STL: ni empieza por «solid» ni llega a los 84 bytes de la cabecera de un STL binario</source>
        <translation>not an STL: it neither starts with &quot;solid&quot; nor reaches the 84 bytes of a binary STL header</translation>
    </message>
    <message>
        <source>STL binario cortado o dañado: la cabecera anuncia %1 triángulos (%2 bytes) y el archivo tiene %3 bytes</source>
        <translation>binary STL cut short or damaged: the header announces %1 triangles (%2 bytes) and the file has %3 bytes</translation>
    </message>
    <message>
        <source>%1 no es un número de vértice</source>
        <translation>%1 is not a vertex number</translation>
    </message>
    <message>
        <source>la cara usa el vértice %1 y hay %2: los índices van del 1 al último vértice escrito antes, o del -1 hacia atrás</source>
        <translation>the face uses vertex %1 and there are %2: indices run from 1 to the last vertex written before, or from -1 backwards</translation>
    </message>
    <message>
        <source>una cara necesita al menos 3 vértices</source>
        <translation>a face needs at least 3 vertices</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus vértices están en el mismo punto</source>
        <translation>the model is degenerate: all its vertices are at the same point</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus triángulos son de área nula</source>
        <translation>the model is degenerate: all its triangles have no area</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>la malla no está cerrada: la arista entre %1 es de %2, y en un sólido cada arista es de 2 triángulos exactamente</source>
        <translation>the mesh is not closed: the edge between %1 belongs to %2, and in a solid each edge belongs to exactly 2 triangles</translation>
    </message>
    <message>
        <source>un solo triángulo</source>
        <translation>a single triangle</translation>
    </message>
    <message>
        <source>%1 triángulos</source>
        <translation>%1 triangles</translation>
    </message>
    <message>
        <source>las caras no están orientadas de forma coherente: los dos triángulos de la arista entre %1 la recorren en el mismo sentido</source>
        <translation>the faces are not oriented coherently: the two triangles of the edge between %1 run along it the same way</translation>
    </message>
    <message>
        <source>el modelo está vacío: no tiene ningún triángulo</source>
        <translation>the model is empty: it has no triangle</translation>
    </message>
    <message>
        <source>el modelo es degenerado: no encierra ningún volumen</source>
        <translation>the model is degenerate: it encloses no volume</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>no se puede codificar %1 como BMP</source>
        <translation>%1 cannot be encoded as BMP</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>the folder %1 cannot be made: %2</translation>
    </message>
    <message>
        <source>la línea pasa de %1 KB: no es un archivo de un programa de CAD</source>
        <translation>the line is longer than %1 KB: this is not a file from a CAD program</translation>
    </message>
    <message>
        <source>la coordenada %1 se sale del intervalo de ±%2 que admite un modelo</source>
        <translation>the coordinate %1 lies outside the range of ±%2 a model may take</translation>
    </message>
    <message>
        <source>un vértice fuera de una cara: cada «vertex» va entre «outer loop» y «endloop»</source>
        <translation>a vertex outside a facet: each «vertex» goes between «outer loop» and «endloop»</translation>
    </message>
    <message>
        <source>la cara tiene más de 3 vértices; en STL cada cara tiene 3</source>
        <translation>the facet has more than 3 vertices; in STL each facet has 3</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices, y una cara de un modelo de clase no pasa de %2</source>
        <translation>the face has %1 vertices, and a face of a school model has no more than %2</translation>
    </message>
    <message>
        <source>no hay memoria bastante para leer el modelo</source>
        <translation>there is not enough memory to read the model</translation>
    </message>
    <message>
        <source>el modelo tiene %1 piezas separadas, y una hoja dibuja un solo objeto: únalas en el programa de CAD o expórtelas en archivos aparte</source>
        <translation>the model has %1 separate pieces, and a sheet draws a single object: join them in the CAD program or export them to separate files</translation>
    </message>
    <message>
        <source>el agujero cónico</source>
        <translation>the conical hole</translation>
    </message>
    <message>
        <source>el cono</source>
        <translation>the cone</translation>
    </message>
    <message>
        <source>el agujero</source>
        <translation>the hole</translation>
    </message>
    <message>
        <source>el cilindro</source>
        <translation>the cylinder</translation>
    </message>
    <message>
        <source>%1 de diámetro %2 con centro en %3 (eje %4) tiene solo %5 caras y se dibuja como un polígono: expórtelo con más segmentos por vuelta, de 32 a 48 (en OpenSCAD, $fn = 48)</source>
        <translation>%1 of diameter %2 centred at %3 (axis %4) has only %5 faces and is drawn as a polygon: export it with more segments per turn, 32 to 48 (in OpenSCAD, $fn = 48)</translation>
    </message>
    <message>
        <source>no puede estar vacío</source>
        <translation>cannot be empty</translation>
    </message>
    <message>
        <source>no puede ser «.» ni «..»</source>
        <translation>cannot be “.” or “..”</translation>
    </message>
    <message>
        <source>no puede llevar «/» ni «\»: la hoja se escribe siempre en la carpeta de salida, con un nombre sin ruta</source>
        <translation>cannot contain “/” or “\”: the sheet is always written into the output folder, with a name without a path</translation>
    </message>
    <message>
        <source>no puede llevar caracteres de control</source>
        <translation>cannot contain control characters</translation>
    </message>
    <message>
        <source>el objeto es igual tras un cuarto de vuelta: dé un segundo objeto distinto</source>
        <translation>the object is the same after a quarter turn: give a different second object</translation>
    </message>
    <message>
        <source>los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces</source>
        <translation>the two objects are the same and in the same position: their views would repeat on the two crosses</translation>
    </message>
    <message>
        <source>de frente</source>
        <translation>from the front</translation>
    </message>
    <message>
        <source>desde detrás</source>
        <translation>from behind</translation>
    </message>
    <message>
        <source>desde arriba</source>
        <translation>from above</translation>
    </message>
    <message>
        <source>desde abajo</source>
        <translation>from below</translation>
    </message>
    <message>
        <source>desde la izquierda</source>
        <translation>from the left</translation>
    </message>
    <message>
        <source>desde la derecha</source>
        <translation>from the right</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (la vista %3 de los dos objetos): cambie uno de los objetos donde se ve %3</source>
        <translation>views %1 and %2 are identical (the view %3 of both objects): change one of the objects where it is seen %3</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del primer objeto): añada algo que se vea %3 y no %4</source>
        <translation>views %1 and %2 are identical (%3 and %4 of the first object): add something seen %3 and not %4</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del segundo objeto): añada algo que se vea %3 y no %4</source>
        <translation>views %1 and %2 are identical (%3 and %4 of the second object): add something seen %3 and not %4</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 del primer objeto y %4 del segundo): cambie uno de los objetos donde se ve así</source>
        <translation>views %1 and %2 are identical (%3 of the first object and %4 of the second): change one of the objects where it is seen so</translation>
    </message>
</context>
<context>
    <name>SidebarPlaces</name>
    <message>
        <source>Catálogo de la biblioteca de hojas</source>
        <translation>Catalogue of the sheet library</translation>
    </message>
</context>
<context>
    <name>Squares</name>
    <message>
        <source>la vista desde arriba (planta)</source>
        <translation>the view from above (plan)</translation>
    </message>
    <message>
        <source>la vista desde abajo</source>
        <translation>the view from below</translation>
    </message>
    <message>
        <source>la vista desde la izquierda</source>
        <translation>the view from the left</translation>
    </message>
    <message>
        <source>la vista desde la derecha</source>
        <translation>the view from the right</translation>
    </message>
    <message>
        <source>el alzado</source>
        <translation>the front view</translation>
    </message>
    <message>
        <source>la vista posterior</source>
        <translation>the rear view</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Información</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Memoria física disponible:</source>
        <translation>Available physical memory:</translation>
    </message>
    <message>
        <source>Memoria usada:</source>
        <translation>Memory in use:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode y Americano</source>
        <translation>Revadiz Ivuvode and American exercises</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Funcionamiento del programa:

Abre los archivos del tipo 12 imágenes BMP y arrastra cada vista a su posición 
correspondiente, según sea de Sistema Americano o Europeo (Indicada por el símbolo)

Pulsa sobre el botón Corregir para comprobar los aciertos. El contador indica el número total
de vistas corregidas y el porcentaje de aciertos.

Para enviar los resultados por correo electrónico pulsa sobre el botón y escribe la dirección.</source>
        <translation>How the program works:

Open the files of the 12-picture BMP type and drag each view to its matching
place, according to whether it belongs to the American or the European system (shown by the symbol)

Press the Check button to count the right answers. The counter shows the total number
of views checked and the percentage of right answers.

To send the results by e-mail, press the button and type the address.</translation>
    </message>
    <message>
        <source>Lo siento, no se encontró tu navegador</source>
        <translation>Sorry, your web browser was not found</translation>
    </message>
</context>
<context>
    <name>TDatosBox</name>
    <message>
        <source>Datos del alumno</source>
        <translation>Pupil details</translation>
    </message>
    <message>
        <source>Introduce tus datos personales antes de enviar los resultados:</source>
        <translation>Enter your personal details before sending the results:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Revadiz Ivuvode exercises</translation>
    </message>
    <message>
        <source>Actividades de Educación Plástica y Visual</source>
        <translation>Art and Design activities</translation>
    </message>
    <message>
        <source>Nombre y apellidos:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>Curso y grupo:</source>
        <translation>Year and class:</translation>
    </message>
    <message>
        <source>Nombre y apellidos</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>Curso y grupo</source>
        <translation>Year and class</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Total aciertos</source>
        <translation>Total correct</translation>
    </message>
    <message>
        <source>Total aciertos:</source>
        <translation>Total correct:</translation>
    </message>
    <message>
        <source>Dibujo del objeto del sistema americano</source>
        <translation>Drawing of the object in the American system</translation>
    </message>
    <message>
        <source>Dibujo del objeto del sistema europeo</source>
        <translation>Drawing of the object in the European system</translation>
    </message>
    <message>
        <source>Porcentaje de aciertos</source>
        <translation>Percentage correct</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Corregir vistas</source>
        <translation>&amp;Check views</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Datos</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>La vista %1 no se pudo crear al arrancar</source>
        <translation>View %1 could not be created at start-up</translation>
    </message>
    <message>
        <source>Vista %1</source>
        <translation>View %1</translation>
    </message>
    <message>
        <source>Cuadro %1 del sistema europeo</source>
        <translation>Square %1 of the European system</translation>
    </message>
    <message>
        <source>Cuadro %1 del sistema americano</source>
        <translation>Square %1 of the American system</translation>
    </message>
    <message>
        <source>Fuera de los cuadros</source>
        <translation>Off the squares</translation>
    </message>
    <message>
        <source>En su casilla</source>
        <translation>In its home slot</translation>
    </message>
    <message>
        <source>Sobre el cuadro %1</source>
        <translation>On square %1</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Revadiz Ivuvode exercises</translation>
    </message>
    <message>
        <source>Abrir una hoja de ejercicios</source>
        <translation>Open an exercise sheet</translation>
    </message>
    <message>
        <source>Corregir las vistas</source>
        <translation>Check the views</translation>
    </message>
    <message>
        <source>Deshacer las colocaciones</source>
        <translation>Undo the placements</translation>
    </message>
    <message>
        <source>Datos del alumno</source>
        <translation>Pupil details</translation>
    </message>
    <message>
        <source>Enviar los resultados</source>
        <translation>Send the results</translation>
    </message>
    <message>
        <source>Información y ayuda</source>
        <translation>Information and help</translation>
    </message>
</context>
<context>
    <name>Windows1252</name>
    <message>
        <source>No se puede convertir el texto a %1</source>
        <translation>The text cannot be converted to %1</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Soluciones</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca, a escala: cada cuadrito mide una unidad del objeto.</source>
        <translation>Draw in each square the view that belongs there, to scale: each small square is one unit of the object.</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca.</source>
        <translation>Draw in each square the view that belongs there.</translation>
    </message>
    <message>
        <source>Medidas del dibujo %1, en unidades:
ancho %2, fondo %3, alto %4</source>
        <translation>Sizes of picture %1, in units:
width %2, depth %3, height %4</translation>
    </message>
    <message>
        <source>Dibujo A: sistema europeo (primer diedro)</source>
        <translation>Picture A: European system (first angle)</translation>
    </message>
    <message>
        <source>Dibujo B: sistema americano (tercer diedro)</source>
        <translation>Picture B: American system (third angle)</translation>
    </message>
</context>
<context>
    <name>WriteLock</name>
    <message>
        <source>No se puede guardar el archivo &quot;%1&quot;: otra copia del programa lo está usando. Inténtalo de nuevo.</source>
        <translation>The file &quot;%1&quot; cannot be saved: another copy of the program is using it. Try again.</translation>
    </message>
</context>
</TS>
