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
        <source>%1: %2. Se ha cargado lo que hay antes del error.</source>
        <translation>%1: %2. Cargouse o que hai antes do erro.</translation>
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
        <source>Guardar hoja</source>
        <translation>Gardar folla</translation>
    </message>
    <message>
        <source>No se puede hacer la hoja: %1</source>
        <translation>Non se pode facer a folla: %1</translation>
    </message>
    <message>
        <source>La hoja tendría un solo objeto y sus dos cruces repetirían vistas: el alumnado no podría distinguirlas. ¿Guardarla así?</source>
        <translation>A folla tería un só obxecto e as dúas cruces repetirían vistas: o alumnado non as podería distinguir. Gardala así?</translation>
    </message>
    <message>
        <source>Archivos de 12 imágenes (*.bmp)</source>
        <translation>Ficheiros de 12 imaxes (*.bmp)</translation>
    </message>
    <message>
        <source>Hoja guardada en %1</source>
        <translation>Folla gardada en %1</translation>
    </message>
    <message>
        <source>Probar</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>No se encuentra el programa del alumno, %1, junto al editor ni en el PATH.</source>
        <translation>Non se atopa o programa do alumno, %1, xunto ao editor nin no PATH.</translation>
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
        <source>Imprimir / P&amp;DF…</source>
        <translation>Imprimir / P&amp;DF…</translation>
    </message>
    <message>
        <source>No se guarda la hoja: las vistas %1 y %2 son el mismo dibujo y el alumnado no podría distinguirlas. Cambie uno de los objetos.</source>
        <translation>Non se garda a folla: as vistas %1 e %2 son o mesmo debuxo e o alumnado non podería distinguilas. Cambie un dos obxectos.</translation>
    </message>
    <message>
        <source>Imprimir / PDF</source>
        <translation>Imprimir / PDF</translation>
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
        <source>A&amp;yuda</source>
        <translation>A&amp;xuda</translation>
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
    <name>PaintCommand</name>
    <message>
        <source>pintar celdas</source>
        <translation>pintar celas</translation>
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
        <source>El objeto es igual tras un cuarto de vuelta: dibuje un segundo objeto distinto.</source>
        <translation>O obxecto é igual tras un cuarto de volta: debuxe un segundo obxecto distinto.</translation>
    </message>
    <message>
        <source>Los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces.</source>
        <translation>Os dous obxectos son iguais e están na mesma posición: as súas vistas repetiríanse nas dúas cruces.</translation>
    </message>
    <message>
        <source>La hoja tiene un solo objeto: la segunda cruz lo muestra girado un cuarto de vuelta y repite vistas de la primera.</source>
        <translation>A folla ten un só obxecto: a segunda cruz amósao xirado un cuarto de volta e repite vistas da primeira.</translation>
    </message>
    <message>
        <source>Las vistas %1 y %2 son idénticas: el alumnado no podrá distinguirlas.</source>
        <translation>As vistas %1 e %2 son idénticas: o alumnado non as poderá distinguir.</translation>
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
        <source>Sistema europeo</source>
        <translation>Sistema europeo</translation>
    </message>
    <message>
        <source>Sistema americano</source>
        <translation>Sistema americano</translation>
    </message>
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
</context>
</TS>
