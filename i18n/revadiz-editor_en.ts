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
        <source>%1: %2. Se ha cargado lo que hay antes del error.</source>
        <translation>%1: %2. What comes before the error has been loaded.</translation>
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
        <source>Guardar hoja</source>
        <translation>Save sheet</translation>
    </message>
    <message>
        <source>No se puede hacer la hoja: %1</source>
        <translation>The sheet cannot be made: %1</translation>
    </message>
    <message>
        <source>La hoja tendría un solo objeto y sus dos cruces repetirían vistas: el alumnado no podría distinguirlas. ¿Guardarla así?</source>
        <translation>The sheet would have only one object and its two crosses would repeat views: pupils could not tell them apart. Save it anyway?</translation>
    </message>
    <message>
        <source>Archivos de 12 imágenes (*.bmp)</source>
        <translation>12-picture files (*.bmp)</translation>
    </message>
    <message>
        <source>Hoja guardada en %1</source>
        <translation>Sheet saved to %1</translation>
    </message>
    <message>
        <source>Probar</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>No se encuentra el programa del alumno, %1, junto al editor ni en el PATH.</source>
        <translation>The pupil&apos;s program, %1, is not beside the editor nor on the PATH.</translation>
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
        <source>Imprimir / P&amp;DF…</source>
        <translation>Print / P&amp;DF…</translation>
    </message>
    <message>
        <source>No se guarda la hoja: las vistas %1 y %2 son el mismo dibujo y el alumnado no podría distinguirlas. Cambie uno de los objetos.</source>
        <translation>The sheet is not saved: views %1 and %2 are the same drawing and pupils could not tell them apart. Change one of the objects.</translation>
    </message>
    <message>
        <source>Imprimir / PDF</source>
        <translation>Print / PDF</translation>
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
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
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
    <name>PaintCommand</name>
    <message>
        <source>pintar celdas</source>
        <translation>paint cells</translation>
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
        <source>El objeto es igual tras un cuarto de vuelta: dibuje un segundo objeto distinto.</source>
        <translation>The object is the same after a quarter turn: draw a different second object.</translation>
    </message>
    <message>
        <source>Los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces.</source>
        <translation>The two objects are the same and in the same position: their views would repeat in both crosses.</translation>
    </message>
    <message>
        <source>La hoja tiene un solo objeto: la segunda cruz lo muestra girado un cuarto de vuelta y repite vistas de la primera.</source>
        <translation>The sheet has only one object: the second cross shows it turned a quarter turn and repeats views of the first.</translation>
    </message>
    <message>
        <source>Las vistas %1 y %2 son idénticas: el alumnado no podrá distinguirlas.</source>
        <translation>Views %1 and %2 are identical: pupils will not be able to tell them apart.</translation>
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
        <source>Sistema europeo</source>
        <translation>European system</translation>
    </message>
    <message>
        <source>Sistema americano</source>
        <translation>American system</translation>
    </message>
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
</context>
</TS>
