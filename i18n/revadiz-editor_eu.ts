<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="es">
<context>
    <name>CellArt</name>
    <message>
        <source>Cubo</source>
        <translation>Kuboa</translation>
    </message>
    <message>
        <source>Cuña que baja hacia la derecha</source>
        <translation>Eskuinera jaisten den ziria</translation>
    </message>
    <message>
        <source>Cuña que baja hacia la izquierda</source>
        <translation>Ezkerrera jaisten den ziria</translation>
    </message>
    <message>
        <source>Cuña que baja hacia delante</source>
        <translation>Aurrera jaisten den ziria</translation>
    </message>
    <message>
        <source>Cuña que baja hacia atrás</source>
        <translation>Atzera jaisten den ziria</translation>
    </message>
    <message>
        <source>Vacía</source>
        <translation>Hutsa</translation>
    </message>
</context>
<context>
    <name>EditorCommandLine</name>
    <message>
        <source>Uso: revadiz-editor [OPCIÓN] [MODELO.txt]
Editor de modelos de bloques de Revadiz Ivuvode: se pinta cada objeto capa a
capa, se ven al lado los dos dibujos y las doce vistas tal como las verá el
alumno, y se guardan el modelo de texto y la hoja de ejercicios.

Opciones:
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina

Las hojas se guardan por defecto en %1
Guía para el profesorado (formato de los modelos): %2
Ajustes del centro (carpeta de la clase): %3
</source>
        <translation>Erabilera: revadiz-editor [AUKERA] [EREDUA.txt]
Revadiz Ivuvode-ren bloke-ereduen editorea: objektu bakoitza geruzaz geruza
margotzen da, ondoan bi marrazkiak eta hamabi bistak ikusten dira ikasleak
ikusiko dituen bezala, eta testu-eredua eta ariketa-orria gordetzen dira.

Aukerak:
  -h, --help     laguntza hau erakutsi eta irten
  -v, --version  bertsioa erakutsi eta irten

Orriak berez hemen gordetzen dira: %1
Irakasleentzako gida (ereduen formatua): %2
Ikastetxearen ezarpenak (klaseko karpeta): %3
</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Primer objeto (sistema europeo)</source>
        <translation>Lehen objektua (Europako sistema)</translation>
    </message>
    <message>
        <source>Segundo objeto (sistema americano)</source>
        <translation>Bigarren objektua (Amerikako sistema)</translation>
    </message>
    <message>
        <source>&amp;Título:</source>
        <translation>&amp;Izenburua:</translation>
    </message>
    <message>
        <source>&amp;Capa (1 = la de abajo):</source>
        <translation>&amp;Geruza (1 = behekoa):</translation>
    </message>
    <message>
        <source>Detrás</source>
        <translation>Atzean</translation>
    </message>
    <message>
        <source>Delante</source>
        <translation>Aurrean</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxategia</translation>
    </message>
    <message>
        <source>&amp;Abrir modelo…</source>
        <translation>&amp;Ireki eredua…</translation>
    </message>
    <message>
        <source>&amp;Guardar modelo</source>
        <translation>&amp;Gorde eredua</translation>
    </message>
    <message>
        <source>Guardar modelo &amp;como…</source>
        <translation>Gorde eredua &amp;honela…</translation>
    </message>
    <message>
        <source>Guardar &amp;hoja…</source>
        <translation>Gorde &amp;orria…</translation>
    </message>
    <message>
        <source>&amp;Probar</source>
        <translation>&amp;Probatu</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edizioa</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>Hoja</source>
        <translation>Orria</translation>
    </message>
    <message>
        <source>modelo nuevo</source>
        <translation>eredu berria</translation>
    </message>
    <message>
        <source>%1[*] — Editor de modelos de Revadiz Ivuvode</source>
        <translation>%1[*] — Revadiz Ivuvode eredu-editorea</translation>
    </message>
    <message>
        <source>La hoja está lista: las doce vistas son distintas.</source>
        <translation>Orria prest dago: hamabi bistak desberdinak dira.</translation>
    </message>
    <message>
        <source>Abrir modelo</source>
        <translation>Ireki eredua</translation>
    </message>
    <message>
        <source>Modelos de texto (*.txt)</source>
        <translation>Testu-ereduak (*.txt)</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>Gorde eredua</translation>
    </message>
    <message>
        <source>Modelo guardado en %1</source>
        <translation>Eredua hemen gorde da: %1</translation>
    </message>
    <message>
        <source>hoja</source>
        <translation>orria</translation>
    </message>
    <message>
        <source>Cambios sin guardar</source>
        <translation>Gorde gabeko aldaketak</translation>
    </message>
    <message>
        <source>El modelo tiene cambios sin guardar. ¿Quiere guardarlos?</source>
        <translation>Ereduak gorde gabeko aldaketak ditu. Gorde nahi dituzu?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Gorde</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Baztertu</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>&amp;Objeto</source>
        <translation>&amp;Objektua</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>La&amp;guntza</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Berria</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Inprimatu…</translation>
    </message>
    <message>
        <source>Exportar P&amp;DF…</source>
        <translation>Esportatu P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Copiar en el otro objeto</source>
        <translation>&amp;Kopiatu beste objektuan</translation>
    </message>
    <message>
        <source>&amp;Vaciar el objeto</source>
        <translation>&amp;Hustu objektua</translation>
    </message>
    <message>
        <source>Vaciar la &amp;capa</source>
        <translation>Hustu &amp;geruza</translation>
    </message>
    <message>
        <source>Reflejar de &amp;izquierda a derecha</source>
        <translation>Islatu &amp;ezkerretik eskuinera</translation>
    </message>
    <message>
        <source>Reflejar de &amp;delante atrás</source>
        <translation>Islatu &amp;aurretik atzera</translation>
    </message>
    <message>
        <source>&amp;Girar un cuarto de vuelta</source>
        <translation>&amp;Biratu laurden bat</translation>
    </message>
    <message>
        <source>Mover a la izquierda</source>
        <translation>Mugitu ezkerrera</translation>
    </message>
    <message>
        <source>Mover a la derecha</source>
        <translation>Mugitu eskuinera</translation>
    </message>
    <message>
        <source>Mover hacia detrás</source>
        <translation>Mugitu atzerantz</translation>
    </message>
    <message>
        <source>Mover hacia delante</source>
        <translation>Mugitu aurrerantz</translation>
    </message>
    <message>
        <source>Subir una capa</source>
        <translation>Igo geruza bat</translation>
    </message>
    <message>
        <source>Bajar una capa</source>
        <translation>Jaitsi geruza bat</translation>
    </message>
    <message>
        <source>Volver al &amp;punto de vista de la hoja</source>
        <translation>Itzuli orriaren &amp;ikuspegira</translation>
    </message>
    <message>
        <source>Vista 3D como en la hoja</source>
        <translation>3D ikuspegia orrian bezala</translation>
    </message>
    <message>
        <source>%1: no cambia nada.</source>
        <translation>%1: ez da ezer aldatzen.</translation>
    </message>
    <message>
        <source>Capa %1 del primer objeto</source>
        <translation>Lehen objektuaren %1. geruza</translation>
    </message>
    <message>
        <source>Capa %1 del segundo objeto</source>
        <translation>Bigarren objektuaren %1. geruza</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Berria</translation>
    </message>
    <message>
        <source>No se abre %1: %2.</source>
        <translation>Ez da %1 irekitzen: %2.</translation>
    </message>
    <message>
        <source>es un modelo 3D (STL u OBJ), no un modelo de bloques que se pueda pintar; haga su hoja con revadiz-sheet, junto a un modelo de texto o a otro modelo 3D</source>
        <translation>3D eredu bat da (STL edo OBJ), ez margotu daitekeen bloke-eredu bat; egin haren orria revadiz-sheet-ekin, testu-eredu batekin edo beste 3D eredu batekin batera</translation>
    </message>
    <message>
        <source>%1 (corregido)</source>
        <translation>%1 (zuzendua)</translation>
    </message>
    <message>
        <source>%1 es un modelo 3D (STL u OBJ): un modelo del editor se guarda como texto, en un archivo .txt.</source>
        <translation>%1 3D eredu bat da (STL edo OBJ): editorearen eredu bat testu gisa gordetzen da, .txt fitxategi batean.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Abrir modelo</source>
        <translation>Ireki eredua</translation>
    </message>
    <message>
        <source>Modelos de texto (*.txt)</source>
        <translation>Testu-ereduak (*.txt)</translation>
    </message>
    <message>
        <source>Archivos de 12 imágenes (*.bmp)</source>
        <translation>12 irudiko fitxategiak (*.bmp)</translation>
    </message>
    <message>
        <source>Ya hay una hoja «%1» en esa carpeta. Se reemplazarán sus tres archivos: %2, %3 y %4. ¿Reemplazarla?</source>
        <translation>Badago «%1» orri bat karpeta horretan. Haren hiru fitxategiak ordeztuko dira: %2, %3 eta %4. Ordeztu?</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>Es un enlace a un archivo que no existe.</source>
        <translation>Existitzen ez den fitxategi baterako esteka da.</translation>
    </message>
    <message>
        <source>Es una carpeta, no un archivo.</source>
        <translation>Karpeta bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>Es una tubería con nombre, no un archivo.</source>
        <translation>Izendun kanalizazio bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>Es un dispositivo, no un archivo.</source>
        <translation>Gailu bat da, ez fitxategi bat.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Ez da fitxategi arrunt bat.</translation>
    </message>
</context>
<context>
    <name>GuideHelp</name>
    <message>
        <source>Ayuda</source>
        <translation>Laguntza</translation>
    </message>
    <message>
        <source>No se puede abrir la guía %1 en el navegador.</source>
        <translation>Ezin da %1 gida nabigatzailean ireki.</translation>
    </message>
    <message>
        <source>&amp;Guía (en el navegador)</source>
        <translation>&amp;Gida (nabigatzailean)</translation>
    </message>
</context>
<context>
    <name>LayerGrid</name>
    <message>
        <source>Capa del objeto</source>
        <translation>Objektuaren geruza</translation>
    </message>
</context>
<context>
    <name>LayerStrip</name>
    <message>
        <source>Capas del objeto</source>
        <translation>Objektuaren geruzak</translation>
    </message>
    <message>
        <source>Las capas del objeto, la 1 (la de abajo) a la izquierda: pulse una para pintarla.</source>
        <translation>Objektuaren geruzak, 1.a (behekoa) ezkerrean: sakatu bat hura margotzeko.</translation>
    </message>
</context>
<context>
    <name>LoadNotes</name>
    <message>
        <source>%1: %2. Se ha cargado lo que hay antes del error; el archivo no se ha tocado y el modelo se guardará con otro nombre.</source>
        <translation>%1: %2. Errorearen aurrekoa kargatu da; fitxategia ez da ukitu eta eredua beste izen batekin gordeko da.</translation>
    </message>
    <message>
        <source>La celda del error está marcada en rojo: capa %1, fila %2, columna %3 del primer objeto.</source>
        <translation>Errorearen gelaxka gorriz markatuta dago: lehen objektuaren %1. geruza, %2. errenkada, %3. zutabea.</translation>
    </message>
    <message>
        <source>La celda del error está marcada en rojo: capa %1, fila %2, columna %3 del segundo objeto.</source>
        <translation>Errorearen gelaxka gorriz markatuta dago: bigarren objektuaren %1. geruza, %2. errenkada, %3. zutabea.</translation>
    </message>
    <message>
        <source>Algunas celdas quedaban fuera de la cuadrícula de 8 × 8 × 8 y se han dejado fuera.</source>
        <translation>Gelaxka batzuk 8 × 8 × 8 saretik kanpo zeuden eta kanpoan utzi dira.</translation>
    </message>
    <message>
        <source>El archivo no estaba en UTF-8: se ha leído como Latin-1 y se guardará en UTF-8.</source>
        <translation>Fitxategia ez zegoen UTF-8n: Latin-1 gisa irakurri da eta UTF-8n gordeko da.</translation>
    </message>
</context>
<context>
    <name>ObjectView</name>
    <message>
        <source>Vista en 3D del objeto</source>
        <translation>Objektuaren 3D ikuspegia</translation>
    </message>
    <message>
        <source>Arrastre para girar el objeto; la rueda lo acerca o lo aleja.</source>
        <translation>Arrastatu objektua biratzeko; gurpilak hurbildu edo urruntzen du.</translation>
    </message>
</context>
<context>
    <name>PaintCommand</name>
    <message>
        <source>pintar celdas</source>
        <translation>gelaxkak margotu</translation>
    </message>
</context>
<context>
    <name>PartCheck</name>
    <message>
        <source>Una parte del primer objeto flota sin apoyo: capa %1, fila %2, columna %3. Únala al resto con alguna celda.</source>
        <translation>Lehen objektuaren zati bat euskarririk gabe dago: %1. geruza, %2. errenkada, %3. zutabea. Lotu gainerakoari gelaxkaren batekin.</translation>
    </message>
    <message>
        <source>Una parte del primer objeto está separada del resto: capa %1, fila %2, columna %3. Únala con alguna celda.</source>
        <translation>Lehen objektuaren zati bat gainerakotik bereizita dago: %1. geruza, %2. errenkada, %3. zutabea. Lotu gelaxkaren batekin.</translation>
    </message>
    <message>
        <source>Una parte del segundo objeto flota sin apoyo: capa %1, fila %2, columna %3. Únala al resto con alguna celda.</source>
        <translation>Bigarren objektuaren zati bat euskarririk gabe dago: %1. geruza, %2. errenkada, %3. zutabea. Lotu gainerakoari gelaxkaren batekin.</translation>
    </message>
    <message>
        <source>Una parte del segundo objeto está separada del resto: capa %1, fila %2, columna %3. Únala con alguna celda.</source>
        <translation>Bigarren objektuaren zati bat gainerakotik bereizita dago: %1. geruza, %2. errenkada, %3. zutabea. Lotu gelaxkaren batekin.</translation>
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
Copyright © 2026 Revadiz Ivuvode-ren egileak.
GPLv3+ lizentzia: GNU GPL 3. bertsioa edo berriagoa &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Software librea da: aldatu eta birbanatu dezakezu.
Ez du INOLAKO BERMERIK, legeak uzten duen neurrian.
</translation>
    </message>
</context>
<context>
    <name>SheetCheck</name>
    <message>
        <source>El primer objeto está vacío: pinte alguna celda.</source>
        <translation>Lehen objektua hutsik dago: margotu gelaxkaren bat.</translation>
    </message>
    <message>
        <source>La hoja tiene un solo objeto: la segunda cruz lo muestra girado un cuarto de vuelta y repite vistas de la primera. Pinte el segundo objeto.</source>
        <translation>Orriak objektu bakarra du: bigarren gurutzeak laurden bat biratuta erakusten du eta lehenengoaren ikuspegiak errepikatzen ditu. Margotu bigarren objektua.</translation>
    </message>
</context>
<context>
    <name>SheetKeeper</name>
    <message>
        <source>No se puede hacer la hoja: %1</source>
        <translation>Ezin da orria egin: %1</translation>
    </message>
    <message>
        <source>No se guarda la hoja: %1. El alumnado no podría distinguirlas.</source>
        <translation>Orria ez da gordetzen: %1. Ikasleek ezin izango lituzkete bereizi.</translation>
    </message>
    <message>
        <source>La hoja tendría un solo objeto y sus dos cruces repetirían vistas: el alumnado no podría distinguirlas. ¿Guardarla así?</source>
        <translation>Orriak objektu bakarra izango luke eta bi gurutzeek bistak errepikatuko lituzkete: ikasleek ezin izango lituzkete bereizi. Horrela gorde?</translation>
    </message>
    <message>
        <source>Guardar hoja</source>
        <translation>Gorde orria</translation>
    </message>
    <message>
        <source>Hoja guardada en %1</source>
        <translation>Orria hemen gorde da: %1</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Esportatu PDFa</translation>
    </message>
    <message>
        <source>Fichas para imprimir (*.pdf)</source>
        <translation>Inprimatzeko fitxak (*.pdf)</translation>
    </message>
    <message>
        <source>Ficha guardada en %1</source>
        <translation>Fitxa hemen gorde da: %1</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>Imprimir la ficha</source>
        <translation>Inprimatu fitxa</translation>
    </message>
    <message>
        <source>Probar</source>
        <translation>Probatu</translation>
    </message>
    <message>
        <source>No se encuentra el programa del alumno, %1, junto al editor ni en el PATH.</source>
        <translation>Ez da ikaslearen programa aurkitu, %1, ez editorearen ondoan ez PATHen.</translation>
    </message>
</context>
<context>
    <name>SheetPlaces</name>
    <message>
        <source>Hojas de la clase</source>
        <translation>Klaseko orriak</translation>
    </message>
    <message>
        <source>Hojas propias</source>
        <translation>Orri propioak</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Liburutegia</translation>
    </message>
    <message>
        <source>Hojas de %1</source>
        <extracomment>%1 is a folder of the system&apos;s data, such as /usr/local/share</extracomment>
        <translation>%1 karpetako orriak</translation>
    </message>
</context>
<context>
    <name>SheetPreview</name>
    <message>
        <source>Vista previa de la hoja</source>
        <translation>Orriaren aurrebista</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>un espacio</source>
        <translation>zuriune bat</translation>
    </message>
    <message>
        <source>un tabulador</source>
        <translation>tabulazio bat</translation>
    </message>
    <message>
        <source>el carácter de control U+%1</source>
        <translation>U+%1 kontrol-karakterea</translation>
    </message>
    <message>
        <source>el objeto</source>
        <translation>objektua</translation>
    </message>
    <message>
        <source>el primer objeto</source>
        <translation>lehen objektua</translation>
    </message>
    <message>
        <source>el segundo objeto</source>
        <translation>bigarren objektua</translation>
    </message>
    <message>
        <source>hay más de %1 capas</source>
        <translation>%1 geruza baino gehiago daude</translation>
    </message>
    <message>
        <source>esta capa tiene más de %1 filas</source>
        <translation>geruza honek %1 errenkada baino gehiago ditu</translation>
    </message>
    <message>
        <source>esta fila tiene más de %1 celdas</source>
        <translation>errenkada honek %1 gelaxka baino gehiago ditu</translation>
    </message>
    <message>
        <source>falta «:» tras «%1»: escriba «%1: %2»</source>
        <translation>«:» falta «%1» ondoren: idatzi «%1: %2»</translation>
    </message>
    <message>
        <source>nombre del objeto</source>
        <translation>objektuaren izena</translation>
    </message>
    <message>
        <source>%1 no es una celda; las celdas son X (cubo), . (vacía) y &gt; &lt; v ^ (cuñas)</source>
        <translation>%1 ez da gelaxka bat; gelaxkak X (kuboa), . (hutsa) eta &gt; &lt; v ^ (ziriak) dira</translation>
    </message>
    <message>
        <source>%1 no es una fila de celdas ni una palabra clave; se esperaba una fila de celdas (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» o un comentario que empiece por «#»</source>
        <translation>%1 ez da gelaxka-errenkada bat ezta gako-hitz bat ere; gelaxka-errenkada bat (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» edo «#» ikurrarekin hasten den iruzkin bat espero zen</translation>
    </message>
    <message>
        <source>el archivo no es de texto: tiene bytes nulos (¿está guardado en UTF-16?); guárdelo como UTF-8</source>
        <translation>fitxategia ez da testua: byte nuluak ditu (UTF-16n gordeta al dago?); gorde UTF-8 gisa</translation>
    </message>
    <message>
        <source>otra línea «segundo objeto»: una hoja lleva uno o dos objetos, y el segundo ya empieza en la línea %1</source>
        <translation>beste «segundo objeto» lerro bat: orri batek objektu bat edo bi ditu, eta bigarrena %1. lerroan hasten da jada</translation>
    </message>
    <message>
        <source>el primer objeto está vacío: no hay ninguna fila de celdas antes de «segundo objeto»</source>
        <translation>lehen objektua hutsik dago: ez dago gelaxka-errenkadarik «segundo objeto» aurretik</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>fitxategia hutsik dago</translation>
    </message>
    <message>
        <source>el archivo acaba sin ninguna fila de celdas (X . &gt; &lt; v ^)</source>
        <translation>fitxategia gelaxka-errenkadarik gabe amaitzen da (X . &gt; &lt; v ^)</translation>
    </message>
    <message>
        <source>el segundo objeto está vacío: no hay ninguna fila de celdas después de «segundo objeto»</source>
        <translation>bigarren objektua hutsik dago: ez dago gelaxka-errenkadarik «segundo objeto» ondoren</translation>
    </message>
    <message>
        <source>esta capa tiene %1 y la primera tiene %2</source>
        <translation>geruza honek %1 ditu eta lehenak %2</translation>
    </message>
    <message>
        <source>fila</source>
        <translation>errenkada</translation>
    </message>
    <message>
        <source>filas</source>
        <translation>errenkada</translation>
    </message>
    <message>
        <source>esta fila tiene %1 y la primera tiene %2</source>
        <translation>errenkada honek %1 ditu eta lehenak %2</translation>
    </message>
    <message>
        <source>celda</source>
        <translation>gelaxka</translation>
    </message>
    <message>
        <source>celdas</source>
        <translation>gelaxka</translation>
    </message>
    <message>
        <source>%1 está vacío: todas sus celdas son «.»</source>
        <translation>%1 hutsik dago: gelaxka guztiak «.» dira</translation>
    </message>
    <message>
        <source>%1 mide %2 celdas; en un cuadro de 100 píxeles caben como mucho %3 a una escala legible</source>
        <translation>%1 objektuak %2 gelaxka ditu; 100 pixeleko lauki batean gehienez %3 sartzen dira eskala irakurgarri batean</translation>
    </message>
    <message>
        <source>aquí solo cabe un objeto, sin «segundo objeto»</source>
        <translation>hemen objektu bakarra sartzen da, «segundo objeto» gabe</translation>
    </message>
    <message>
        <source>el modelo es demasiado grande: más de %1 triángulos</source>
        <translation>eredua handiegia da: %1 triangelu baino gehiago</translation>
    </message>
    <message>
        <source>%1 no es un número</source>
        <translation>%1 ez da zenbaki bat</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 ez da zenbaki finitu bat</translation>
    </message>
    <message>
        <source>faltan coordenadas: se esperan x, y y z</source>
        <translation>koordenatuak falta dira: x, y eta z espero dira</translation>
    </message>
    <message>
        <source>sobran datos tras las tres coordenadas</source>
        <translation>datu gehiegi daude hiru koordenatuen ondoren</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices; en STL cada cara tiene 3</source>
        <translation>aurpegiak %1 erpin ditu; STLn aurpegi bakoitzak 3 ditu</translation>
    </message>
    <message>
        <source>%1 no es una palabra de STL</source>
        <translation>%1 ez da STLko hitz bat</translation>
    </message>
    <message>
        <source>el triángulo %1 tiene una coordenada que no es un número finito (NaN o infinito)</source>
        <translation>%1 triangeluak zenbaki finitua ez den koordenatu bat du (NaN edo infinitua)</translation>
    </message>
    <message>
        <source>no es un STL: ni empieza por «solid» ni llega a los 84 bytes de la cabecera de un STL binario</source>
        <translation>ez da STL bat: ez da «solid» hitzarekin hasten, eta ez du STL bitar baten goiburuko 84 byteak</translation>
    </message>
    <message>
        <source>STL binario cortado o dañado: la cabecera anuncia %1 triángulos (%2 bytes) y el archivo tiene %3 bytes</source>
        <translation>STL bitar moztua edo hondatua: goiburuak %1 triangelu (%2 byte) iragartzen ditu eta fitxategiak %3 byte ditu</translation>
    </message>
    <message>
        <source>%1 no es un número de vértice</source>
        <translation>%1 ez da erpin-zenbaki bat</translation>
    </message>
    <message>
        <source>la cara usa el vértice %1 y hay %2: los índices van del 1 al último vértice escrito antes, o del -1 hacia atrás</source>
        <translation>aurpegiak %1 erpina erabiltzen du eta %2 daude: indizeak 1etik lehenago idatzitako azken erpineraino doaz, edo -1etik atzerantz</translation>
    </message>
    <message>
        <source>una cara necesita al menos 3 vértices</source>
        <translation>aurpegi batek gutxienez 3 erpin behar ditu</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus vértices están en el mismo punto</source>
        <translation>eredua endekatua da: erpin guztiak puntu berean daude</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus triángulos son de área nula</source>
        <translation>eredua endekatua da: triangelu guztien azalera nulua da</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 eta %2</translation>
    </message>
    <message>
        <source>la malla no está cerrada: la arista entre %1 es de %2, y en un sólido cada arista es de 2 triángulos exactamente</source>
        <translation>sarea ez dago itxita: %1 arteko ertza %2 da, eta solido batean ertz bakoitza zehazki 2 triangelurena da</translation>
    </message>
    <message>
        <source>un solo triángulo</source>
        <translation>triangelu bakar batena</translation>
    </message>
    <message>
        <source>%1 triángulos</source>
        <translation>%1 triangelurena</translation>
    </message>
    <message>
        <source>las caras no están orientadas de forma coherente: los dos triángulos de la arista entre %1 la recorren en el mismo sentido</source>
        <translation>aurpegiak ez daude modu koherentean orientatuta: %1 arteko ertzaren bi triangeluek norabide berean zeharkatzen dute</translation>
    </message>
    <message>
        <source>el modelo está vacío: no tiene ningún triángulo</source>
        <translation>eredua hutsik dago: ez du triangelurik</translation>
    </message>
    <message>
        <source>el modelo es degenerado: no encierra ningún volumen</source>
        <translation>eredua endekatua da: ez du bolumenik ixten</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>%1. lerroa: %2</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>%1. lerroa, %2. zutabea: %3</translation>
    </message>
    <message>
        <source>no se puede codificar %1 como BMP</source>
        <translation>ezin da %1 BMP gisa kodetu</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>ezin da %1 karpeta sortu: %2</translation>
    </message>
    <message>
        <source>la línea pasa de %1 KB: no es un archivo de un programa de CAD</source>
        <translation>lerroak %1 KB baino gehiago ditu: ez da CAD programa baten fitxategia</translation>
    </message>
    <message>
        <source>la coordenada %1 se sale del intervalo de ±%2 que admite un modelo</source>
        <translation>%1 koordenatua eredu batek onartzen duen ±%2 tartetik kanpo dago</translation>
    </message>
    <message>
        <source>un vértice fuera de una cara: cada «vertex» va entre «outer loop» y «endloop»</source>
        <translation>erpin bat aurpegi batetik kanpo: «vertex» bakoitza «outer loop» eta «endloop» artean doa</translation>
    </message>
    <message>
        <source>la cara tiene más de 3 vértices; en STL cada cara tiene 3</source>
        <translation>aurpegiak 3 erpin baino gehiago ditu; STLn aurpegi bakoitzak 3 ditu</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices, y una cara de un modelo de clase no pasa de %2</source>
        <translation>aurpegiak %1 erpin ditu, eta eskolako eredu baten aurpegi batek ez ditu %2 baino gehiago</translation>
    </message>
    <message>
        <source>no hay memoria bastante para leer el modelo</source>
        <translation>ez dago eredua irakurtzeko adina memoria</translation>
    </message>
    <message>
        <source>el modelo tiene %1 piezas separadas, y una hoja dibuja un solo objeto: únalas en el programa de CAD o expórtelas en archivos aparte</source>
        <translation>ereduak %1 pieza bereizi ditu, eta orri batek objektu bakarra marrazten du: elkartu itzazu CAD programan edo esportatu fitxategi bereizietan</translation>
    </message>
    <message>
        <source>el agujero cónico</source>
        <translation>zulo konikoa</translation>
    </message>
    <message>
        <source>el cono</source>
        <translation>konoa</translation>
    </message>
    <message>
        <source>el agujero</source>
        <translation>zuloa</translation>
    </message>
    <message>
        <source>el cilindro</source>
        <translation>zilindroa</translation>
    </message>
    <message>
        <source>%1 de diámetro %2 con centro en %3 (eje %4) tiene solo %5 caras y se dibuja como un polígono: expórtelo con más segmentos por vuelta, de 32 a 48 (en OpenSCAD, $fn = 48)</source>
        <translation>%2 diametroko %1 (zentroa %3, %4 ardatza) %5 aurpegi baino ez ditu eta poligono gisa marrazten da: esportatu bira bakoitzeko segmentu gehiagorekin, 32tik 48ra (OpenSCADen, $fn = 48)</translation>
    </message>
    <message>
        <source>no puede estar vacío</source>
        <translation>ezin da hutsik egon</translation>
    </message>
    <message>
        <source>no puede ser «.» ni «..»</source>
        <translation>ezin da «.» edo «..» izan</translation>
    </message>
    <message>
        <source>no puede llevar «/» ni «\»: la hoja se escribe siempre en la carpeta de salida, con un nombre sin ruta</source>
        <translation>ezin du «/» edo «\» izan: orria beti irteerako karpetan idazten da, biderik gabeko izen batekin</translation>
    </message>
    <message>
        <source>no puede llevar caracteres de control</source>
        <translation>ezin du kontrol-karaktererik izan</translation>
    </message>
    <message>
        <source>el objeto es igual tras un cuarto de vuelta: dé un segundo objeto distinto</source>
        <translation>objektua berdina da laurden bat biratu ondoren: eman bigarren objektu desberdin bat</translation>
    </message>
    <message>
        <source>los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces</source>
        <translation>bi objektuak berdinak dira eta posizio berean daude: haien ikuspegiak bi gurutzeetan errepikatuko lirateke</translation>
    </message>
    <message>
        <source>de frente</source>
        <translation>aurretik</translation>
    </message>
    <message>
        <source>desde detrás</source>
        <translation>atzetik</translation>
    </message>
    <message>
        <source>desde arriba</source>
        <translation>goitik</translation>
    </message>
    <message>
        <source>desde abajo</source>
        <translation>behetik</translation>
    </message>
    <message>
        <source>desde la izquierda</source>
        <translation>ezkerretik</translation>
    </message>
    <message>
        <source>desde la derecha</source>
        <translation>eskuinetik</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (la vista %3 de los dos objetos): cambie uno de los objetos donde se ve %3</source>
        <translation>%1. eta %2. ikuspegiak berdinak dira (bi objektuen ikuspegia %3): aldatu objektuetako bat %3 ikusten den lekuan</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del primer objeto): añada algo que se vea %3 y no %4</source>
        <translation>%1. eta %2. ikuspegiak berdinak dira (lehen objektua %3 eta %4): gehitu %3 ikusten den eta %4 ikusten ez den zerbait</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del segundo objeto): añada algo que se vea %3 y no %4</source>
        <translation>%1. eta %2. ikuspegiak berdinak dira (bigarren objektua %3 eta %4): gehitu %3 ikusten den eta %4 ikusten ez den zerbait</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 del primer objeto y %4 del segundo): cambie uno de los objetos donde se ve así</source>
        <translation>%1. eta %2. ikuspegiak berdinak dira (lehen objektua %3 eta bigarrena %4): aldatu objektuetako bat horrela ikusten den lekuan</translation>
    </message>
</context>
<context>
    <name>SidebarPlaces</name>
    <message>
        <source>Catálogo de la biblioteca de hojas</source>
        <translation>Orri-liburutegiaren katalogoa</translation>
    </message>
</context>
<context>
    <name>TitleCommand</name>
    <message>
        <source>cambiar el título</source>
        <translation>izenburua aldatu</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Soluciones</source>
        <translation>Ebazpenak</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Izena:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Taldea:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca, a escala: cada cuadrito mide una unidad del objeto.</source>
        <translation>Marraztu koadro bakoitzean dagokion bista, eskalan: koadrotxo bakoitzak objektuaren unitate bat neurtzen du.</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca.</source>
        <translation>Marraztu koadro bakoitzean dagokion bista.</translation>
    </message>
    <message>
        <source>Medidas del dibujo %1, en unidades:
ancho %2, fondo %3, alto %4</source>
        <translation>%1 marrazkiaren neurriak, unitatetan:
zabalera %2, sakonera %3, altuera %4</translation>
    </message>
    <message>
        <source>Dibujo A: sistema europeo (primer diedro)</source>
        <translation>A marrazkia: Europako sistema (lehen diedroa)</translation>
    </message>
    <message>
        <source>Dibujo B: sistema americano (tercer diedro)</source>
        <translation>B marrazkia: Amerikako sistema (hirugarren diedroa)</translation>
    </message>
</context>
</TS>
