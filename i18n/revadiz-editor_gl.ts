<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
<context>
    <name>CellArt</name>
    <message>
        <source>Cubo</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Cuña que baja hacia la derecha</source>
        <translation>Cuña que baixa cara á dereita</translation>
    </message>
    <message>
        <source>Cuña que baja hacia la izquierda</source>
        <translation>Cuña que baixa cara á esquerda</translation>
    </message>
    <message>
        <source>Cuña que baja hacia delante</source>
        <translation>Cuña que baixa cara adiante</translation>
    </message>
    <message>
        <source>Cuña que baja hacia atrás</source>
        <translation>Cuña que baixa cara atrás</translation>
    </message>
    <message>
        <source>Vacía</source>
        <translation>Baleira</translation>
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
        <translation>Uso: revadiz-editor [OPCIÓN] [MODELO.txt]
Editor de modelos de bloques de Revadiz Ivuvode: píntase cada obxecto capa a
capa, vense ao lado os dous debuxos e as doce vistas tal como as verá o
alumno, e gárdanse o modelo de texto e a folla de exercicios.

Opcións:
  -h, --help     mostra esta axuda e remata
  -v, --version  mostra a versión e remata

As follas gárdanse por defecto en %1
Guía para o profesorado (formato dos modelos): %2
Axustes do centro (cartafol da clase): %3
</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Primer objeto (sistema europeo)</source>
        <translation>Primeiro obxecto (sistema europeo)</translation>
    </message>
    <message>
        <source>Segundo objeto (sistema americano)</source>
        <translation>Segundo obxecto (sistema americano)</translation>
    </message>
    <message>
        <source>&amp;Título:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Capa (1 = la de abajo):</source>
        <translation>&amp;Capa (1 = a de abaixo):</translation>
    </message>
    <message>
        <source>Detrás</source>
        <translation>Detrás</translation>
    </message>
    <message>
        <source>Delante</source>
        <translation>Diante</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Abrir modelo…</source>
        <translation>&amp;Abrir modelo…</translation>
    </message>
    <message>
        <source>&amp;Guardar modelo</source>
        <translation>&amp;Gardar modelo</translation>
    </message>
    <message>
        <source>Guardar modelo &amp;como…</source>
        <translation>Gardar modelo &amp;como…</translation>
    </message>
    <message>
        <source>Guardar &amp;hoja…</source>
        <translation>Gardar &amp;folla…</translation>
    </message>
    <message>
        <source>&amp;Probar</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Saír</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfacer</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Refacer</translation>
    </message>
    <message>
        <source>Hoja</source>
        <translation>Folla</translation>
    </message>
    <message>
        <source>modelo nuevo</source>
        <translation>modelo novo</translation>
    </message>
    <message>
        <source>%1[*] — Editor de modelos de Revadiz Ivuvode</source>
        <translation>%1[*] — Editor de modelos de Revadiz Ivuvode</translation>
    </message>
    <message>
        <source>La hoja está lista: las doce vistas son distintas.</source>
        <translation>A folla está lista: as doce vistas son distintas.</translation>
    </message>
    <message>
        <source>Abrir modelo</source>
        <translation>Abrir modelo</translation>
    </message>
    <message>
        <source>Modelos de texto (*.txt)</source>
        <translation>Modelos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>Gardar modelo</translation>
    </message>
    <message>
        <source>Modelo guardado en %1</source>
        <translation>Modelo gardado en %1</translation>
    </message>
    <message>
        <source>hoja</source>
        <translation>folla</translation>
    </message>
    <message>
        <source>Cambios sin guardar</source>
        <translation>Cambios sen gardar</translation>
    </message>
    <message>
        <source>El modelo tiene cambios sin guardar. ¿Quiere guardarlos?</source>
        <translation>O modelo ten cambios sen gardar. Quere gardalos?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Gardar</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Objeto</source>
        <translation>&amp;Obxecto</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>A&amp;xuda</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Exportar P&amp;DF…</source>
        <translation>Exportar P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Copiar en el otro objeto</source>
        <translation>&amp;Copiar no outro obxecto</translation>
    </message>
    <message>
        <source>&amp;Vaciar el objeto</source>
        <translation>&amp;Baleirar o obxecto</translation>
    </message>
    <message>
        <source>Vaciar la &amp;capa</source>
        <translation>Baleirar a &amp;capa</translation>
    </message>
    <message>
        <source>Reflejar de &amp;izquierda a derecha</source>
        <translation>Reflectir de &amp;esquerda a dereita</translation>
    </message>
    <message>
        <source>Reflejar de &amp;delante atrás</source>
        <translation>Reflectir de &amp;diante a atrás</translation>
    </message>
    <message>
        <source>&amp;Girar un cuarto de vuelta</source>
        <translation>&amp;Xirar un cuarto de volta</translation>
    </message>
    <message>
        <source>Mover a la izquierda</source>
        <translation>Mover á esquerda</translation>
    </message>
    <message>
        <source>Mover a la derecha</source>
        <translation>Mover á dereita</translation>
    </message>
    <message>
        <source>Mover hacia detrás</source>
        <translation>Mover cara atrás</translation>
    </message>
    <message>
        <source>Mover hacia delante</source>
        <translation>Mover cara adiante</translation>
    </message>
    <message>
        <source>Subir una capa</source>
        <translation>Subir unha capa</translation>
    </message>
    <message>
        <source>Bajar una capa</source>
        <translation>Baixar unha capa</translation>
    </message>
    <message>
        <source>Volver al &amp;punto de vista de la hoja</source>
        <translation>Volver ao &amp;punto de vista da folla</translation>
    </message>
    <message>
        <source>Vista 3D como en la hoja</source>
        <translation>Vista 3D como na folla</translation>
    </message>
    <message>
        <source>%1: no cambia nada.</source>
        <translation>%1: non cambia nada.</translation>
    </message>
    <message>
        <source>Capa %1 del primer objeto</source>
        <translation>Capa %1 do primeiro obxecto</translation>
    </message>
    <message>
        <source>Capa %1 del segundo objeto</source>
        <translation>Capa %1 do segundo obxecto</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>No se abre %1: %2.</source>
        <translation>Non se abre %1: %2.</translation>
    </message>
    <message>
        <source>es un modelo 3D (STL u OBJ), no un modelo de bloques que se pueda pintar; haga su hoja con revadiz-sheet, junto a un modelo de texto o a otro modelo 3D</source>
        <translation>é un modelo 3D (STL ou OBJ), non un modelo de bloques que se poida pintar; faga a súa folla con revadiz-sheet, xunto a un modelo de texto ou a outro modelo 3D</translation>
    </message>
    <message>
        <source>%1 (corregido)</source>
        <translation>%1 (corrixido)</translation>
    </message>
    <message>
        <source>%1 es un modelo 3D (STL u OBJ): un modelo del editor se guarda como texto, en un archivo .txt.</source>
        <translation>%1 é un modelo 3D (STL ou OBJ): un modelo do editor gárdase como texto, nun ficheiro .txt.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Abrir modelo</source>
        <translation>Abrir modelo</translation>
    </message>
    <message>
        <source>Modelos de texto (*.txt)</source>
        <translation>Modelos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Archivos de 12 imágenes (*.bmp)</source>
        <translation>Ficheiros de 12 imaxes (*.bmp)</translation>
    </message>
    <message>
        <source>Ya hay una hoja «%1» en esa carpeta. Se reemplazarán sus tres archivos: %2, %3 y %4. ¿Reemplazarla?</source>
        <translation>Xa hai unha folla «%1» nese cartafol. Substituiranse os seus tres ficheiros: %2, %3 e %4. Substituíla?</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>Es un enlace a un archivo que no existe.</source>
        <translation>É unha ligazón a un ficheiro que non existe.</translation>
    </message>
    <message>
        <source>Es una carpeta, no un archivo.</source>
        <translation>É un cartafol, non un ficheiro.</translation>
    </message>
    <message>
        <source>Es una tubería con nombre, no un archivo.</source>
        <translation>É unha canalización con nome, non un ficheiro.</translation>
    </message>
    <message>
        <source>Es un dispositivo, no un archivo.</source>
        <translation>É un dispositivo, non un ficheiro.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>Non é un ficheiro normal.</translation>
    </message>
</context>
<context>
    <name>GuideHelp</name>
    <message>
        <source>Ayuda</source>
        <translation>Axuda</translation>
    </message>
    <message>
        <source>No se puede abrir la guía %1 en el navegador.</source>
        <translation>Non se pode abrir a guía %1 no navegador.</translation>
    </message>
    <message>
        <source>&amp;Guía (en el navegador)</source>
        <translation>&amp;Guía (no navegador)</translation>
    </message>
</context>
<context>
    <name>LayerGrid</name>
    <message>
        <source>Capa del objeto</source>
        <translation>Capa do obxecto</translation>
    </message>
</context>
<context>
    <name>LayerStrip</name>
    <message>
        <source>Capas del objeto</source>
        <translation>Capas do obxecto</translation>
    </message>
    <message>
        <source>Las capas del objeto, la 1 (la de abajo) a la izquierda: pulse una para pintarla.</source>
        <translation>As capas do obxecto, a 1 (a de abaixo) á esquerda: prema unha para pintala.</translation>
    </message>
</context>
<context>
    <name>LoadNotes</name>
    <message>
        <source>%1: %2. Se ha cargado lo que hay antes del error; el archivo no se ha tocado y el modelo se guardará con otro nombre.</source>
        <translation>%1: %2. Cargouse o que hai antes do erro; o ficheiro non se tocou e o modelo gardarase con outro nome.</translation>
    </message>
    <message>
        <source>La celda del error está marcada en rojo: capa %1, fila %2, columna %3 del primer objeto.</source>
        <translation>A cela do erro está marcada en vermello: capa %1, fila %2, columna %3 do primeiro obxecto.</translation>
    </message>
    <message>
        <source>La celda del error está marcada en rojo: capa %1, fila %2, columna %3 del segundo objeto.</source>
        <translation>A cela do erro está marcada en vermello: capa %1, fila %2, columna %3 do segundo obxecto.</translation>
    </message>
    <message>
        <source>Algunas celdas quedaban fuera de la cuadrícula de 8 × 8 × 8 y se han dejado fuera.</source>
        <translation>Algunhas celas quedaban fóra da cuadrícula de 8 × 8 × 8 e deixáronse fóra.</translation>
    </message>
    <message>
        <source>El archivo no estaba en UTF-8: se ha leído como Latin-1 y se guardará en UTF-8.</source>
        <translation>O ficheiro non estaba en UTF-8: leuse como Latin-1 e gardarase en UTF-8.</translation>
    </message>
</context>
<context>
    <name>ObjectView</name>
    <message>
        <source>Vista en 3D del objeto</source>
        <translation>Vista en 3D do obxecto</translation>
    </message>
    <message>
        <source>Arrastre para girar el objeto; la rueda lo acerca o lo aleja.</source>
        <translation>Arrastre para xirar o obxecto; a roda achégao ou afástao.</translation>
    </message>
</context>
<context>
    <name>PaintCommand</name>
    <message>
        <source>pintar celdas</source>
        <translation>pintar celas</translation>
    </message>
</context>
<context>
    <name>PartCheck</name>
    <message>
        <source>Una parte del primer objeto flota sin apoyo: capa %1, fila %2, columna %3. Únala al resto con alguna celda.</source>
        <translation>Unha parte do primeiro obxecto flota sen apoio: capa %1, fila %2, columna %3. Úna ao resto con algunha cela.</translation>
    </message>
    <message>
        <source>Una parte del primer objeto está separada del resto: capa %1, fila %2, columna %3. Únala con alguna celda.</source>
        <translation>Unha parte do primeiro obxecto está separada do resto: capa %1, fila %2, columna %3. Úna con algunha cela.</translation>
    </message>
    <message>
        <source>Una parte del segundo objeto flota sin apoyo: capa %1, fila %2, columna %3. Únala al resto con alguna celda.</source>
        <translation>Unha parte do segundo obxecto flota sen apoio: capa %1, fila %2, columna %3. Úna ao resto con algunha cela.</translation>
    </message>
    <message>
        <source>Una parte del segundo objeto está separada del resto: capa %1, fila %2, columna %3. Únala con alguna celda.</source>
        <translation>Unha parte do segundo obxecto está separada do resto: capa %1, fila %2, columna %3. Úna con algunha cela.</translation>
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
Copyright © 2026 os autores de Revadiz Ivuvode.
Licenza GPLv3+: GNU GPL versión 3 ou posterior &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
É software libre: pode modificalo e redistribuílo.
Non ten NINGUNHA GARANTÍA, na medida en que o permita a lei.
</translation>
    </message>
</context>
<context>
    <name>SheetCheck</name>
    <message>
        <source>El primer objeto está vacío: pinte alguna celda.</source>
        <translation>O primeiro obxecto está baleiro: pinte algunha cela.</translation>
    </message>
    <message>
        <source>La hoja tiene un solo objeto: la segunda cruz lo muestra girado un cuarto de vuelta y repite vistas de la primera. Pinte el segundo objeto.</source>
        <translation>A folla ten un só obxecto: a segunda cruz amósao xirado un cuarto de volta e repite vistas da primeira. Pinte o segundo obxecto.</translation>
    </message>
</context>
<context>
    <name>SheetKeeper</name>
    <message>
        <source>No se puede hacer la hoja: %1</source>
        <translation>Non se pode facer a folla: %1</translation>
    </message>
    <message>
        <source>No se guarda la hoja: %1. El alumnado no podría distinguirlas.</source>
        <translation>Non se garda a folla: %1. O alumnado non as podería distinguir.</translation>
    </message>
    <message>
        <source>La hoja tendría un solo objeto y sus dos cruces repetirían vistas: el alumnado no podría distinguirlas. ¿Guardarla así?</source>
        <translation>A folla tería un só obxecto e as dúas cruces repetirían vistas: o alumnado non as podería distinguir. Gardala así?</translation>
    </message>
    <message>
        <source>Guardar hoja</source>
        <translation>Gardar folla</translation>
    </message>
    <message>
        <source>Hoja guardada en %1</source>
        <translation>Folla gardada en %1</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Fichas para imprimir (*.pdf)</source>
        <translation>Fichas para imprimir (*.pdf)</translation>
    </message>
    <message>
        <source>Ficha guardada en %1</source>
        <translation>Ficha gardada en %1</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Imprimir la ficha</source>
        <translation>Imprimir a ficha</translation>
    </message>
    <message>
        <source>Probar</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>No se encuentra el programa del alumno, %1, junto al editor ni en el PATH.</source>
        <translation>Non se atopa o programa do alumno, %1, xunto ao editor nin no PATH.</translation>
    </message>
</context>
<context>
    <name>SheetPlaces</name>
    <message>
        <source>Hojas de la clase</source>
        <translation>Follas da clase</translation>
    </message>
    <message>
        <source>Hojas propias</source>
        <translation>Follas propias</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Hojas de %1</source>
        <extracomment>%1 is a folder of the system&apos;s data, such as /usr/local/share</extracomment>
        <translation>Follas de %1</translation>
    </message>
</context>
<context>
    <name>SheetPreview</name>
    <message>
        <source>Vista previa de la hoja</source>
        <translation>Vista previa da folla</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>un espacio</source>
        <translation>un espazo</translation>
    </message>
    <message>
        <source>un tabulador</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>el carácter de control U+%1</source>
        <translation>o carácter de control U+%1</translation>
    </message>
    <message>
        <source>el objeto</source>
        <translation>o obxecto</translation>
    </message>
    <message>
        <source>el primer objeto</source>
        <translation>o primeiro obxecto</translation>
    </message>
    <message>
        <source>el segundo objeto</source>
        <translation>o segundo obxecto</translation>
    </message>
    <message>
        <source>hay más de %1 capas</source>
        <translation>hai máis de %1 capas</translation>
    </message>
    <message>
        <source>esta capa tiene más de %1 filas</source>
        <translation>esta capa ten máis de %1 filas</translation>
    </message>
    <message>
        <source>esta fila tiene más de %1 celdas</source>
        <translation>esta fila ten máis de %1 celas</translation>
    </message>
    <message>
        <source>falta «:» tras «%1»: escriba «%1: %2»</source>
        <translation>falta «:» tras «%1»: escriba «%1: %2»</translation>
    </message>
    <message>
        <source>nombre del objeto</source>
        <translation>nome do obxecto</translation>
    </message>
    <message>
        <source>%1 no es una celda; las celdas son X (cubo), . (vacía) y &gt; &lt; v ^ (cuñas)</source>
        <translation>%1 non é unha cela; as celas son X (cubo), . (baleira) e &gt; &lt; v ^ (cuñas)</translation>
    </message>
    <message>
        <source>%1 no es una fila de celdas ni una palabra clave; se esperaba una fila de celdas (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» o un comentario que empiece por «#»</source>
        <translation>%1 non é unha fila de celas nin unha palabra clave; esperábase unha fila de celas (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» ou un comentario que empece por «#»</translation>
    </message>
    <message>
        <source>el archivo no es de texto: tiene bytes nulos (¿está guardado en UTF-16?); guárdelo como UTF-8</source>
        <translation>o ficheiro non é de texto: ten bytes nulos (está gardado en UTF-16?); gárdeo como UTF-8</translation>
    </message>
    <message>
        <source>otra línea «segundo objeto»: una hoja lleva uno o dos objetos, y el segundo ya empieza en la línea %1</source>
        <translation>outra liña «segundo objeto»: unha folla leva un ou dous obxectos, e o segundo xa empeza na liña %1</translation>
    </message>
    <message>
        <source>el primer objeto está vacío: no hay ninguna fila de celdas antes de «segundo objeto»</source>
        <translation>o primeiro obxecto está baleiro: non hai ningunha fila de celas antes de «segundo objeto»</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>o ficheiro está baleiro</translation>
    </message>
    <message>
        <source>el archivo acaba sin ninguna fila de celdas (X . &gt; &lt; v ^)</source>
        <translation>o ficheiro remata sen ningunha fila de celas (X . &gt; &lt; v ^)</translation>
    </message>
    <message>
        <source>el segundo objeto está vacío: no hay ninguna fila de celdas después de «segundo objeto»</source>
        <translation>o segundo obxecto está baleiro: non hai ningunha fila de celas despois de «segundo objeto»</translation>
    </message>
    <message>
        <source>esta capa tiene %1 y la primera tiene %2</source>
        <translation>esta capa ten %1 e a primeira ten %2</translation>
    </message>
    <message>
        <source>fila</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>filas</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>esta fila tiene %1 y la primera tiene %2</source>
        <translation>esta fila ten %1 e a primeira ten %2</translation>
    </message>
    <message>
        <source>celda</source>
        <translation>cela</translation>
    </message>
    <message>
        <source>celdas</source>
        <translation>celas</translation>
    </message>
    <message>
        <source>%1 está vacío: todas sus celdas son «.»</source>
        <translation>%1 está baleiro: todas as súas celas son «.»</translation>
    </message>
    <message>
        <source>%1 mide %2 celdas; en un cuadro de 100 píxeles caben como mucho %3 a una escala legible</source>
        <translation>%1 mide %2 celas; nun cadro de 100 píxeles caben como moito %3 a unha escala lexible</translation>
    </message>
    <message>
        <source>aquí solo cabe un objeto, sin «segundo objeto»</source>
        <translation>aquí só cabe un obxecto, sen «segundo objeto»</translation>
    </message>
    <message>
        <source>el modelo es demasiado grande: más de %1 triángulos</source>
        <translation>o modelo é demasiado grande: máis de %1 triángulos</translation>
    </message>
    <message>
        <source>%1 no es un número</source>
        <translation>%1 non é un número</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 non é un número finito</translation>
    </message>
    <message>
        <source>faltan coordenadas: se esperan x, y y z</source>
        <translation>faltan coordenadas: espéranse x, y e z</translation>
    </message>
    <message>
        <source>sobran datos tras las tres coordenadas</source>
        <translation>sobran datos tras as tres coordenadas</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices; en STL cada cara tiene 3</source>
        <translation>a cara ten %1 vértices; en STL cada cara ten 3</translation>
    </message>
    <message>
        <source>%1 no es una palabra de STL</source>
        <translation>%1 non é unha palabra de STL</translation>
    </message>
    <message>
        <source>el triángulo %1 tiene una coordenada que no es un número finito (NaN o infinito)</source>
        <translation>o triángulo %1 ten unha coordenada que non é un número finito (NaN ou infinito)</translation>
    </message>
    <message>
        <source>no es un STL: ni empieza por «solid» ni llega a los 84 bytes de la cabecera de un STL binario</source>
        <translation>non é un STL: nin empeza por «solid» nin chega aos 84 bytes da cabeceira dun STL binario</translation>
    </message>
    <message>
        <source>STL binario cortado o dañado: la cabecera anuncia %1 triángulos (%2 bytes) y el archivo tiene %3 bytes</source>
        <translation>STL binario cortado ou danado: a cabeceira anuncia %1 triángulos (%2 bytes) e o ficheiro ten %3 bytes</translation>
    </message>
    <message>
        <source>%1 no es un número de vértice</source>
        <translation>%1 non é un número de vértice</translation>
    </message>
    <message>
        <source>la cara usa el vértice %1 y hay %2: los índices van del 1 al último vértice escrito antes, o del -1 hacia atrás</source>
        <translation>a cara usa o vértice %1 e hai %2: os índices van do 1 ao último vértice escrito antes, ou do -1 cara atrás</translation>
    </message>
    <message>
        <source>una cara necesita al menos 3 vértices</source>
        <translation>unha cara necesita polo menos 3 vértices</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus vértices están en el mismo punto</source>
        <translation>o modelo é dexenerado: todos os seus vértices están no mesmo punto</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus triángulos son de área nula</source>
        <translation>o modelo é dexenerado: todos os seus triángulos teñen área nula</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>la malla no está cerrada: la arista entre %1 es de %2, y en un sólido cada arista es de 2 triángulos exactamente</source>
        <translation>a malla non está pechada: a aresta entre %1 é de %2, e nun sólido cada aresta é de 2 triángulos exactamente</translation>
    </message>
    <message>
        <source>un solo triángulo</source>
        <translation>un só triángulo</translation>
    </message>
    <message>
        <source>%1 triángulos</source>
        <translation>%1 triángulos</translation>
    </message>
    <message>
        <source>las caras no están orientadas de forma coherente: los dos triángulos de la arista entre %1 la recorren en el mismo sentido</source>
        <translation>as caras non están orientadas de forma coherente: os dous triángulos da aresta entre %1 percórrena no mesmo sentido</translation>
    </message>
    <message>
        <source>el modelo está vacío: no tiene ningún triángulo</source>
        <translation>o modelo está baleiro: non ten ningún triángulo</translation>
    </message>
    <message>
        <source>el modelo es degenerado: no encierra ningún volumen</source>
        <translation>o modelo é dexenerado: non encerra ningún volume</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>liña %1: %2</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>liña %1, columna %2: %3</translation>
    </message>
    <message>
        <source>no se puede codificar %1 como BMP</source>
        <translation>non se pode codificar %1 como BMP</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>non se pode crear o cartafol %1: %2</translation>
    </message>
    <message>
        <source>la línea pasa de %1 KB: no es un archivo de un programa de CAD</source>
        <translation>a liña pasa de %1 KB: non é un ficheiro dun programa de CAD</translation>
    </message>
    <message>
        <source>la coordenada %1 se sale del intervalo de ±%2 que admite un modelo</source>
        <translation>a coordenada %1 sae do intervalo de ±%2 que admite un modelo</translation>
    </message>
    <message>
        <source>un vértice fuera de una cara: cada «vertex» va entre «outer loop» y «endloop»</source>
        <translation>un vértice fóra dunha cara: cada «vertex» vai entre «outer loop» e «endloop»</translation>
    </message>
    <message>
        <source>la cara tiene más de 3 vértices; en STL cada cara tiene 3</source>
        <translation>a cara ten máis de 3 vértices; en STL cada cara ten 3</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices, y una cara de un modelo de clase no pasa de %2</source>
        <translation>a cara ten %1 vértices, e unha cara dun modelo de clase non pasa de %2</translation>
    </message>
    <message>
        <source>no hay memoria bastante para leer el modelo</source>
        <translation>non hai memoria dabondo para ler o modelo</translation>
    </message>
    <message>
        <source>el modelo tiene %1 piezas separadas, y una hoja dibuja un solo objeto: únalas en el programa de CAD o expórtelas en archivos aparte</source>
        <translation>o modelo ten %1 pezas separadas, e unha folla debuxa un só obxecto: úneas no programa de CAD ou expórtaas en ficheiros á parte</translation>
    </message>
    <message>
        <source>el agujero cónico</source>
        <translation>o burato cónico</translation>
    </message>
    <message>
        <source>el cono</source>
        <translation>o cono</translation>
    </message>
    <message>
        <source>el agujero</source>
        <translation>o burato</translation>
    </message>
    <message>
        <source>el cilindro</source>
        <translation>o cilindro</translation>
    </message>
    <message>
        <source>%1 de diámetro %2 con centro en %3 (eje %4) tiene solo %5 caras y se dibuja como un polígono: expórtelo con más segmentos por vuelta, de 32 a 48 (en OpenSCAD, $fn = 48)</source>
        <translation>%1 de diámetro %2 con centro en %3 (eixo %4) só ten %5 caras e debúxase como un polígono: expórteo con máis segmentos por volta, de 32 a 48 (en OpenSCAD, $fn = 48)</translation>
    </message>
    <message>
        <source>no puede estar vacío</source>
        <translation>non pode estar baleiro</translation>
    </message>
    <message>
        <source>no puede ser «.» ni «..»</source>
        <translation>non pode ser «.» nin «..»</translation>
    </message>
    <message>
        <source>no puede llevar «/» ni «\»: la hoja se escribe siempre en la carpeta de salida, con un nombre sin ruta</source>
        <translation>non pode levar «/» nin «\»: a folla escríbese sempre no cartafol de saída, cun nome sen ruta</translation>
    </message>
    <message>
        <source>no puede llevar caracteres de control</source>
        <translation>non pode levar caracteres de control</translation>
    </message>
    <message>
        <source>el objeto es igual tras un cuarto de vuelta: dé un segundo objeto distinto</source>
        <translation>o obxecto é igual tras un cuarto de volta: dea un segundo obxecto distinto</translation>
    </message>
    <message>
        <source>los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces</source>
        <translation>os dous obxectos son iguais e están na mesma posición: as súas vistas repetiríanse nas dúas cruces</translation>
    </message>
    <message>
        <source>de frente</source>
        <translation>de fronte</translation>
    </message>
    <message>
        <source>desde detrás</source>
        <translation>desde detrás</translation>
    </message>
    <message>
        <source>desde arriba</source>
        <translation>desde arriba</translation>
    </message>
    <message>
        <source>desde abajo</source>
        <translation>desde abaixo</translation>
    </message>
    <message>
        <source>desde la izquierda</source>
        <translation>desde a esquerda</translation>
    </message>
    <message>
        <source>desde la derecha</source>
        <translation>desde a dereita</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (la vista %3 de los dos objetos): cambie uno de los objetos donde se ve %3</source>
        <translation>as vistas %1 e %2 son idénticas (a vista %3 dos dous obxectos): cambie un dos obxectos onde se ve %3</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del primer objeto): añada algo que se vea %3 y no %4</source>
        <translation>as vistas %1 e %2 son idénticas (%3 e %4 do primeiro obxecto): engada algo que se vexa %3 e non %4</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del segundo objeto): añada algo que se vea %3 y no %4</source>
        <translation>as vistas %1 e %2 son idénticas (%3 e %4 do segundo obxecto): engada algo que se vexa %3 e non %4</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 del primer objeto y %4 del segundo): cambie uno de los objetos donde se ve así</source>
        <translation>as vistas %1 e %2 son idénticas (%3 do primeiro obxecto e %4 do segundo): cambie un dos obxectos onde se ve así</translation>
    </message>
</context>
<context>
    <name>SidebarPlaces</name>
    <message>
        <source>Catálogo de la biblioteca de hojas</source>
        <translation>Catálogo da biblioteca de follas</translation>
    </message>
</context>
<context>
    <name>TitleCommand</name>
    <message>
        <source>cambiar el título</source>
        <translation>cambiar o título</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Soluciones</source>
        <translation>Solucións</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca, a escala: cada cuadrito mide una unidad del objeto.</source>
        <translation>Debuxa en cada cadro a vista que lle toca, a escala: cada cadriño mide unha unidade do obxecto.</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca.</source>
        <translation>Debuxa en cada cadro a vista que lle toca.</translation>
    </message>
    <message>
        <source>Medidas del dibujo %1, en unidades:
ancho %2, fondo %3, alto %4</source>
        <translation>Medidas do debuxo %1, en unidades:
largo %2, fondo %3, alto %4</translation>
    </message>
    <message>
        <source>Dibujo A: sistema europeo (primer diedro)</source>
        <translation>Debuxo A: sistema europeo (primeiro diedro)</translation>
    </message>
    <message>
        <source>Dibujo B: sistema americano (tercer diedro)</source>
        <translation>Debuxo B: sistema americano (terceiro diedro)</translation>
    </message>
</context>
</TS>
