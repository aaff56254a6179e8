<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>CellArt</name>
    <message>
        <source>Cubo</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cuña que baja hacia la derecha</source>
        <translation>Wedge sloping down to the right</translation>
    </message>
    <message>
        <source>Cuña que baja hacia la izquierda</source>
        <translation>Wedge sloping down to the left</translation>
    </message>
    <message>
        <source>Cuña que baja hacia delante</source>
        <translation>Wedge sloping down to the front</translation>
    </message>
    <message>
        <source>Cuña que baja hacia atrás</source>
        <translation>Wedge sloping down to the back</translation>
    </message>
    <message>
        <source>Vacía</source>
        <translation>Empty</translation>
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
        <translation>Usage: revadiz-editor [OPTION] [MODEL.txt]
Revadiz Ivuvode&apos;s block model editor: each object is painted layer by layer,
the two pictures and the twelve views are shown beside it as the pupil will
see them, and the text model and the exercise sheet are saved.

Options:
  -h, --help     display this help and exit
  -v, --version  output version information and exit

Sheets are saved by default in %1
Teachers&apos; guide (the format of the models): %2
School settings (class folder): %3
</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Primer objeto (sistema europeo)</source>
        <translation>First object (European system)</translation>
    </message>
    <message>
        <source>Segundo objeto (sistema americano)</source>
        <translation>Second object (American system)</translation>
    </message>
    <message>
        <source>&amp;Título:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>&amp;Capa (1 = la de abajo):</source>
        <translation>&amp;Layer (1 = the bottom one):</translation>
    </message>
    <message>
        <source>Detrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Delante</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Abrir modelo…</source>
        <translation>&amp;Open model…</translation>
    </message>
    <message>
        <source>&amp;Guardar modelo</source>
        <translation>&amp;Save model</translation>
    </message>
    <message>
        <source>Guardar modelo &amp;como…</source>
        <translation>Save model &amp;as…</translation>
    </message>
    <message>
        <source>Guardar &amp;hoja…</source>
        <translation>Save s&amp;heet…</translation>
    </message>
    <message>
        <source>&amp;Probar</source>
        <translation>&amp;Try</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Hoja</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>modelo nuevo</source>
        <translation>new model</translation>
    </message>
    <message>
        <source>%1[*] — Editor de modelos de Revadiz Ivuvode</source>
        <translation>%1[*] — Revadiz Ivuvode model editor</translation>
    </message>
    <message>
        <source>La hoja está lista: las doce vistas son distintas.</source>
        <translation>The sheet is ready: the twelve views are all different.</translation>
    </message>
    <message>
        <source>Abrir modelo</source>
        <translation>Open model</translation>
    </message>
    <message>
        <source>Modelos de texto (*.txt)</source>
        <translation>Text models (*.txt)</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>Save model</translation>
    </message>
    <message>
        <source>Modelo guardado en %1</source>
        <translation>Model saved to %1</translation>
    </message>
    <message>
        <source>hoja</source>
        <translation>sheet</translation>
    </message>
    <message>
        <source>Cambios sin guardar</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>El modelo tiene cambios sin guardar. ¿Quiere guardarlos?</source>
        <translation>The model has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Objeto</source>
        <translation>&amp;Object</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Exportar P&amp;DF…</source>
        <translation>Export P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Copiar en el otro objeto</source>
        <translation>&amp;Copy onto the other object</translation>
    </message>
    <message>
        <source>&amp;Vaciar el objeto</source>
        <translation>&amp;Empty the object</translation>
    </message>
    <message>
        <source>Vaciar la &amp;capa</source>
        <translation>Empty the &amp;layer</translation>
    </message>
    <message>
        <source>Reflejar de &amp;izquierda a derecha</source>
        <translation>Mirror &amp;left to right</translation>
    </message>
    <message>
        <source>Reflejar de &amp;delante atrás</source>
        <translation>Mirror &amp;front to back</translation>
    </message>
    <message>
        <source>&amp;Girar un cuarto de vuelta</source>
        <translation>&amp;Turn a quarter turn</translation>
    </message>
    <message>
        <source>Mover a la izquierda</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>Mover a la derecha</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>Mover hacia detrás</source>
        <translation>Move to the back</translation>
    </message>
    <message>
        <source>Mover hacia delante</source>
        <translation>Move to the front</translation>
    </message>
    <message>
        <source>Subir una capa</source>
        <translation>Up one layer</translation>
    </message>
    <message>
        <source>Bajar una capa</source>
        <translation>Down one layer</translation>
    </message>
    <message>
        <source>Volver al &amp;punto de vista de la hoja</source>
        <translation>Back to the sheet&apos;s &amp;viewpoint</translation>
    </message>
    <message>
        <source>Vista 3D como en la hoja</source>
        <translation>3D view as on the sheet</translation>
    </message>
    <message>
        <source>%1: no cambia nada.</source>
        <translation>%1: nothing changes.</translation>
    </message>
    <message>
        <source>Capa %1 del primer objeto</source>
        <translation>Layer %1 of the first object</translation>
    </message>
    <message>
        <source>Capa %1 del segundo objeto</source>
        <translation>Layer %1 of the second object</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>No se abre %1: %2.</source>
        <translation>%1 is not opened: %2.</translation>
    </message>
    <message>
        <source>es un modelo 3D (STL u OBJ), no un modelo de bloques que se pueda pintar; haga su hoja con revadiz-sheet, junto a un modelo de texto o a otro modelo 3D</source>
        <translation>it is a 3D model (STL or OBJ), not a block model that can be painted; make its sheet with revadiz-sheet, together with a text model or another 3D model</translation>
    </message>
    <message>
        <source>%1 (corregido)</source>
        <translation>%1 (corrected)</translation>
    </message>
    <message>
        <source>%1 es un modelo 3D (STL u OBJ): un modelo del editor se guarda como texto, en un archivo .txt.</source>
        <translation>%1 is a 3D model (STL or OBJ): a model of the editor is saved as text, in a .txt file.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Abrir modelo</source>
        <translation>Open model</translation>
    </message>
    <message>
        <source>Modelos de texto (*.txt)</source>
        <translation>Text models (*.txt)</translation>
    </message>
    <message>
        <source>Archivos de 12 imágenes (*.bmp)</source>
        <translation>Files of 12 pictures (*.bmp)</translation>
    </message>
    <message>
        <source>Ya hay una hoja «%1» en esa carpeta. Se reemplazarán sus tres archivos: %2, %3 y %4. ¿Reemplazarla?</source>
        <translation>There is already a sheet “%1” in that folder. Its three files will be replaced: %2, %3 and %4. Replace it?</translation>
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
    <name>LayerGrid</name>
    <message>
        <source>Capa del objeto</source>
        <translation>Layer of the object</translation>
    </message>
</context>
<context>
    <name>LayerStrip</name>
    <message>
        <source>Capas del objeto</source>
        <translation>Layers of the object</translation>
    </message>
    <message>
        <source>Las capas del objeto, la 1 (la de abajo) a la izquierda: pulse una para pintarla.</source>
        <translation>The layers of the object, 1 (the bottom one) on the left: click one to paint it.</translation>
    </message>
</context>
<context>
    <name>LoadNotes</name>
    <message>
        <source>%1: %2. Se ha cargado lo que hay antes del error; el archivo no se ha tocado y el modelo se guardará con otro nombre.</source>
        <translation>%1: %2. What comes before the error has been loaded; the file has not been touched and the model will be saved under another name.</translation>
    </message>
    <message>
        <source>La celda del error está marcada en rojo: capa %1, fila %2, columna %3 del primer objeto.</source>
        <translation>The cell of the error is marked in red: layer %1, row %2, column %3 of the first object.</translation>
    </message>
    <message>
        <source>La celda del error está marcada en rojo: capa %1, fila %2, columna %3 del segundo objeto.</source>
        <translation>The cell of the error is marked in red: layer %1, row %2, column %3 of the second object.</translation>
    </message>
    <message>
        <source>Algunas celdas quedaban fuera de la cuadrícula de 8 × 8 × 8 y se han dejado fuera.</source>
        <translation>Some cells lay outside the 8 × 8 × 8 grid and have been left out.</translation>
    </message>
    <message>
        <source>El archivo no estaba en UTF-8: se ha leído como Latin-1 y se guardará en UTF-8.</source>
        <translation>The file was not in UTF-8: it was read as Latin-1 and will be saved in UTF-8.</translation>
    </message>
</context>
<context>
    <name>ObjectView</name>
    <message>
        <source>Vista en 3D del objeto</source>
        <translation>3D view of the object</translation>
    </message>
    <message>
        <source>Arrastre para girar el objeto; la rueda lo acerca o lo aleja.</source>
        <translation>Drag to turn the object; the wheel brings it nearer or farther.</translation>
    </message>
</context>
<context>
    <name>PaintCommand</name>
    <message>
        <source>pintar celdas</source>
        <translation>paint cells</translation>
    </message>
</context>
<context>
    <name>PartCheck</name>
    <message>
        <source>Una parte del primer objeto flota sin apoyo: capa %1, fila %2, columna %3. Únala al resto con alguna celda.</source>
        <translation>A part of the first object floats unsupported: layer %1, row %2, column %3. Join it to the rest with a cell or two.</translation>
    </message>
    <message>
        <source>Una parte del primer objeto está separada del resto: capa %1, fila %2, columna %3. Únala con alguna celda.</source>
        <translation>A part of the first object stands apart from the rest: layer %1, row %2, column %3. Join it with a cell or two.</translation>
    </message>
    <message>
        <source>Una parte del segundo objeto flota sin apoyo: capa %1, fila %2, columna %3. Únala al resto con alguna celda.</source>
        <translation>A part of the second object floats unsupported: layer %1, row %2, column %3. Join it to the rest with a cell or two.</translation>
    </message>
    <message>
        <source>Una parte del segundo objeto está separada del resto: capa %1, fila %2, columna %3. Únala con alguna celda.</source>
        <translation>A part of the second object stands apart from the rest: layer %1, row %2, column %3. Join it with a cell or two.</translation>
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
    <name>SheetCheck</name>
    <message>
        <source>El primer objeto está vacío: pinte alguna celda.</source>
        <translation>The first object is empty: paint some cells.</translation>
    </message>
    <message>
        <source>La hoja tiene un solo objeto: la segunda cruz lo muestra girado un cuarto de vuelta y repite vistas de la primera. Pinte el segundo objeto.</source>
        <translation>The sheet has only one object: the second cross shows it turned a quarter turn and repeats views of the first. Paint the second object.</translation>
    </message>
</context>
<context>
    <name>SheetKeeper</name>
    <message>
        <source>No se puede hacer la hoja: %1</source>
        <translation>The sheet cannot be made: %1</translation>
    </message>
    <message>
        <source>No se guarda la hoja: %1. El alumnado no podría distinguirlas.</source>
        <translation>The sheet is not saved: %1. The pupils could not tell them apart.</translation>
    </message>
    <message>
        <source>La hoja tendría un solo objeto y sus dos cruces repetirían vistas: el alumnado no podría distinguirlas. ¿Guardarla así?</source>
        <translation>The sheet would have only one object and its two crosses would repeat views: pupils could not tell them apart. Save it anyway?</translation>
    </message>
    <message>
        <source>Guardar hoja</source>
        <translation>Save sheet</translation>
    </message>
    <message>
        <source>Hoja guardada en %1</source>
        <translation>Sheet saved to %1</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Fichas para imprimir (*.pdf)</source>
        <translation>Worksheets to print (*.pdf)</translation>
    </message>
    <message>
        <source>Ficha guardada en %1</source>
        <translation>Worksheet saved in %1</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprimir la ficha</source>
        <translation>Print the worksheet</translation>
    </message>
    <message>
        <source>Probar</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>No se encuentra el programa del alumno, %1, junto al editor ni en el PATH.</source>
        <translation>The pupil&apos;s program, %1, is not beside the editor nor on the PATH.</translation>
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
    <name>SheetPreview</name>
    <message>
        <source>Vista previa de la hoja</source>
        <translation>Preview of the sheet</translation>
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
    <name>TitleCommand</name>
    <message>
        <source>cambiar el título</source>
        <translation>change the title</translation>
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
</TS>
