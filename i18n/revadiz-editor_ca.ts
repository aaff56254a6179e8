<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>CellArt</name>
    <message>
        <source>Cubo</source>
        <translation>Cub</translation>
    </message>
    <message>
        <source>Cuña que baja hacia la derecha</source>
        <translation>Falca que baixa cap a la dreta</translation>
    </message>
    <message>
        <source>Cuña que baja hacia la izquierda</source>
        <translation>Falca que baixa cap a l&apos;esquerra</translation>
    </message>
    <message>
        <source>Cuña que baja hacia delante</source>
        <translation>Falca que baixa cap endavant</translation>
    </message>
    <message>
        <source>Cuña que baja hacia atrás</source>
        <translation>Falca que baixa cap enrere</translation>
    </message>
    <message>
        <source>Vacía</source>
        <translation>Buida</translation>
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
        <translation>Ús: revadiz-editor [OPCIÓ] [MODEL.txt]
Editor de models de blocs de Revadiz Ivuvode: es pinta cada objecte capa a
capa, es veuen al costat els dos dibuixos i les dotze vistes tal com les veurà
l&apos;alumne, i es desen el model de text i el full d&apos;exercicis.

Opcions:
  -h, --help     mostra aquesta ajuda i surt
  -v, --version  mostra la versió i surt

Els fulls es desen per defecte a %1
Guia per al professorat (format dels models): %2
Configuració del centre (carpeta de la classe): %3
</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Primer objeto (sistema europeo)</source>
        <translation>Primer objecte (sistema europeu)</translation>
    </message>
    <message>
        <source>Segundo objeto (sistema americano)</source>
        <translation>Segon objecte (sistema americà)</translation>
    </message>
    <message>
        <source>&amp;Título:</source>
        <translation>&amp;Títol:</translation>
    </message>
    <message>
        <source>&amp;Capa (1 = la de abajo):</source>
        <translation>&amp;Capa (1 = la de baix):</translation>
    </message>
    <message>
        <source>Detrás</source>
        <translation>Darrere</translation>
    </message>
    <message>
        <source>Delante</source>
        <translation>Davant</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Abrir modelo…</source>
        <translation>&amp;Obre un model…</translation>
    </message>
    <message>
        <source>&amp;Guardar modelo</source>
        <translation>&amp;Desa el model</translation>
    </message>
    <message>
        <source>Guardar modelo &amp;como…</source>
        <translation>Desa el model &amp;com a…</translation>
    </message>
    <message>
        <source>Guardar &amp;hoja…</source>
        <translation>Desa el &amp;full…</translation>
    </message>
    <message>
        <source>&amp;Probar</source>
        <translation>&amp;Prova</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edició</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Hoja</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>modelo nuevo</source>
        <translation>model nou</translation>
    </message>
    <message>
        <source>%1[*] — Editor de modelos de Revadiz Ivuvode</source>
        <translation>%1[*] — Editor de models de Revadiz Ivuvode</translation>
    </message>
    <message>
        <source>La hoja está lista: las doce vistas son distintas.</source>
        <translation>El full està a punt: les dotze vistes són diferents.</translation>
    </message>
    <message>
        <source>Abrir modelo</source>
        <translation>Obre un model</translation>
    </message>
    <message>
        <source>Modelos de texto (*.txt)</source>
        <translation>Models de text (*.txt)</translation>
    </message>
    <message>
        <source>Guardar modelo</source>
        <translation>Desa el model</translation>
    </message>
    <message>
        <source>Modelo guardado en %1</source>
        <translation>Model desat a %1</translation>
    </message>
    <message>
        <source>hoja</source>
        <translation>full</translation>
    </message>
    <message>
        <source>Cambios sin guardar</source>
        <translation>Canvis sense desar</translation>
    </message>
    <message>
        <source>El modelo tiene cambios sin guardar. ¿Quiere guardarlos?</source>
        <translation>El model té canvis sense desar. Els voleu desar?</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descarta</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>&amp;Objeto</source>
        <translation>&amp;Objecte</translation>
    </message>
    <message>
        <source>Ay&amp;uda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;Nou</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Imprimeix…</translation>
    </message>
    <message>
        <source>Exportar P&amp;DF…</source>
        <translation>Exporta en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Copiar en el otro objeto</source>
        <translation>&amp;Copia a l&apos;altre objecte</translation>
    </message>
    <message>
        <source>&amp;Vaciar el objeto</source>
        <translation>&amp;Buida l&apos;objecte</translation>
    </message>
    <message>
        <source>Vaciar la &amp;capa</source>
        <translation>Buida la &amp;capa</translation>
    </message>
    <message>
        <source>Reflejar de &amp;izquierda a derecha</source>
        <translation>Reflecteix d&apos;&amp;esquerra a dreta</translation>
    </message>
    <message>
        <source>Reflejar de &amp;delante atrás</source>
        <translation>Reflecteix de &amp;davant a darrere</translation>
    </message>
    <message>
        <source>&amp;Girar un cuarto de vuelta</source>
        <translation>&amp;Gira un quart de volta</translation>
    </message>
    <message>
        <source>Mover a la izquierda</source>
        <translation>Mou a l&apos;esquerra</translation>
    </message>
    <message>
        <source>Mover a la derecha</source>
        <translation>Mou a la dreta</translation>
    </message>
    <message>
        <source>Mover hacia detrás</source>
        <translation>Mou cap enrere</translation>
    </message>
    <message>
        <source>Mover hacia delante</source>
        <translation>Mou cap endavant</translation>
    </message>
    <message>
        <source>Subir una capa</source>
        <translation>Puja una capa</translation>
    </message>
    <message>
        <source>Bajar una capa</source>
        <translation>Baixa una capa</translation>
    </message>
    <message>
        <source>Volver al &amp;punto de vista de la hoja</source>
        <translation>Torna al &amp;punt de vista del full</translation>
    </message>
    <message>
        <source>Vista 3D como en la hoja</source>
        <translation>Vista 3D com al full</translation>
    </message>
    <message>
        <source>%1: no cambia nada.</source>
        <translation>%1: no canvia res.</translation>
    </message>
    <message>
        <source>Capa %1 del primer objeto</source>
        <translation>Capa %1 del primer objecte</translation>
    </message>
    <message>
        <source>Capa %1 del segundo objeto</source>
        <translation>Capa %1 del segon objecte</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>No se abre %1: %2.</source>
        <translation>No s&apos;obre %1: %2.</translation>
    </message>
    <message>
        <source>es un modelo 3D (STL u OBJ), no un modelo de bloques que se pueda pintar; haga su hoja con revadiz-sheet, junto a un modelo de texto o a otro modelo 3D</source>
        <translation>és un model 3D (STL o OBJ), no un model de blocs que es pugui pintar; feu-ne el full amb revadiz-sheet, juntament amb un model de text o un altre model 3D</translation>
    </message>
    <message>
        <source>%1 (corregido)</source>
        <translation>%1 (corregit)</translation>
    </message>
    <message>
        <source>%1 es un modelo 3D (STL u OBJ): un modelo del editor se guarda como texto, en un archivo .txt.</source>
        <translation>%1 és un model 3D (STL o OBJ): un model de l&apos;editor es desa com a text, en un fitxer .txt.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Abrir modelo</source>
        <translation>Obre un model</translation>
    </message>
    <message>
        <source>Modelos de texto (*.txt)</source>
        <translation>Models de text (*.txt)</translation>
    </message>
    <message>
        <source>Archivos de 12 imágenes (*.bmp)</source>
        <translation>Fitxers de 12 imatges (*.bmp)</translation>
    </message>
    <message>
        <source>Ya hay una hoja «%1» en esa carpeta. Se reemplazarán sus tres archivos: %2, %3 y %4. ¿Reemplazarla?</source>
        <translation>Ja hi ha un full «%1» en aquesta carpeta. Se substituiran els seus tres fitxers: %2, %3 i %4. Voleu substituir-lo?</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>Es un enlace a un archivo que no existe.</source>
        <translation>És un enllaç a un fitxer que no existeix.</translation>
    </message>
    <message>
        <source>Es una carpeta, no un archivo.</source>
        <translation>És una carpeta, no un fitxer.</translation>
    </message>
    <message>
        <source>Es una tubería con nombre, no un archivo.</source>
        <translation>És una canonada amb nom, no un fitxer.</translation>
    </message>
    <message>
        <source>Es un dispositivo, no un archivo.</source>
        <translation>És un dispositiu, no un fitxer.</translation>
    </message>
    <message>
        <source>No es un archivo normal.</source>
        <translation>No és un fitxer normal.</translation>
    </message>
</context>
<context>
    <name>GuideHelp</name>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>No se puede abrir la guía %1 en el navegador.</source>
        <translation>No es pot obrir la guia %1 al navegador.</translation>
    </message>
    <message>
        <source>&amp;Guía (en el navegador)</source>
        <translation>&amp;Guia (al navegador)</translation>
    </message>
</context>
<context>
    <name>LayerGrid</name>
    <message>
        <source>Capa del objeto</source>
        <translation>Capa de l&apos;objecte</translation>
    </message>
</context>
<context>
    <name>LayerStrip</name>
    <message>
        <source>Capas del objeto</source>
        <translation>Capes de l&apos;objecte</translation>
    </message>
    <message>
        <source>Las capas del objeto, la 1 (la de abajo) a la izquierda: pulse una para pintarla.</source>
        <translation>Les capes de l&apos;objecte, la 1 (la de baix) a l&apos;esquerra: premeu-ne una per pintar-la.</translation>
    </message>
</context>
<context>
    <name>LoadNotes</name>
    <message>
        <source>%1: %2. Se ha cargado lo que hay antes del error; el archivo no se ha tocado y el modelo se guardará con otro nombre.</source>
        <translation>%1: %2. S&apos;ha carregat el que hi ha abans de l&apos;error; el fitxer no s&apos;ha tocat i el model es desarà amb un altre nom.</translation>
    </message>
    <message>
        <source>La celda del error está marcada en rojo: capa %1, fila %2, columna %3 del primer objeto.</source>
        <translation>La cel·la de l&apos;error està marcada en vermell: capa %1, fila %2, columna %3 del primer objecte.</translation>
    </message>
    <message>
        <source>La celda del error está marcada en rojo: capa %1, fila %2, columna %3 del segundo objeto.</source>
        <translation>La cel·la de l&apos;error està marcada en vermell: capa %1, fila %2, columna %3 del segon objecte.</translation>
    </message>
    <message>
        <source>Algunas celdas quedaban fuera de la cuadrícula de 8 × 8 × 8 y se han dejado fuera.</source>
        <translation>Algunes cel·les quedaven fora de la quadrícula de 8 × 8 × 8 i s&apos;han deixat fora.</translation>
    </message>
    <message>
        <source>El archivo no estaba en UTF-8: se ha leído como Latin-1 y se guardará en UTF-8.</source>
        <translation>El fitxer no estava en UTF-8: s&apos;ha llegit com a Latin-1 i es desarà en UTF-8.</translation>
    </message>
</context>
<context>
    <name>ObjectView</name>
    <message>
        <source>Vista en 3D del objeto</source>
        <translation>Vista en 3D de l&apos;objecte</translation>
    </message>
    <message>
        <source>Arrastre para girar el objeto; la rueda lo acerca o lo aleja.</source>
        <translation>Arrossegueu per girar l&apos;objecte; la roda l&apos;apropa o l&apos;allunya.</translation>
    </message>
</context>
<context>
    <name>PaintCommand</name>
    <message>
        <source>pintar celdas</source>
        <translation>pintar cel·les</translation>
    </message>
</context>
<context>
    <name>PartCheck</name>
    <message>
        <source>Una parte del primer objeto flota sin apoyo: capa %1, fila %2, columna %3. Únala al resto con alguna celda.</source>
        <translation>Una part del primer objecte sura sense suport: capa %1, fila %2, columna %3. Uniu-la a la resta amb alguna cel·la.</translation>
    </message>
    <message>
        <source>Una parte del primer objeto está separada del resto: capa %1, fila %2, columna %3. Únala con alguna celda.</source>
        <translation>Una part del primer objecte està separada de la resta: capa %1, fila %2, columna %3. Uniu-la amb alguna cel·la.</translation>
    </message>
    <message>
        <source>Una parte del segundo objeto flota sin apoyo: capa %1, fila %2, columna %3. Únala al resto con alguna celda.</source>
        <translation>Una part del segon objecte sura sense suport: capa %1, fila %2, columna %3. Uniu-la a la resta amb alguna cel·la.</translation>
    </message>
    <message>
        <source>Una parte del segundo objeto está separada del resto: capa %1, fila %2, columna %3. Únala con alguna celda.</source>
        <translation>Una part del segon objecte està separada de la resta: capa %1, fila %2, columna %3. Uniu-la amb alguna cel·la.</translation>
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
Copyright © 2026 els autors de Revadiz Ivuvode.
Llicència GPLv3+: GNU GPL versió 3 o posterior &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
És programari lliure: podeu modificar-lo i redistribuir-lo.
No té CAP GARANTIA, en la mesura que ho permeti la llei.
</translation>
    </message>
</context>
<context>
    <name>SheetCheck</name>
    <message>
        <source>El primer objeto está vacío: pinte alguna celda.</source>
        <translation>El primer objecte és buit: pinteu alguna cel·la.</translation>
    </message>
    <message>
        <source>La hoja tiene un solo objeto: la segunda cruz lo muestra girado un cuarto de vuelta y repite vistas de la primera. Pinte el segundo objeto.</source>
        <translation>El full té un sol objecte: la segona creu el mostra girat un quart de volta i repeteix vistes de la primera. Pinteu el segon objecte.</translation>
    </message>
</context>
<context>
    <name>SheetKeeper</name>
    <message>
        <source>No se puede hacer la hoja: %1</source>
        <translation>No es pot fer el full: %1</translation>
    </message>
    <message>
        <source>No se guarda la hoja: %1. El alumnado no podría distinguirlas.</source>
        <translation>No es desa el full: %1. L&apos;alumnat no les podria distingir.</translation>
    </message>
    <message>
        <source>La hoja tendría un solo objeto y sus dos cruces repetirían vistas: el alumnado no podría distinguirlas. ¿Guardarla así?</source>
        <translation>El full tindria un sol objecte i les dues creus repetirien vistes: l&apos;alumnat no les podria distingir. El deso així?</translation>
    </message>
    <message>
        <source>Guardar hoja</source>
        <translation>Desa el full</translation>
    </message>
    <message>
        <source>Hoja guardada en %1</source>
        <translation>Full desat a %1</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Exporta en PDF</translation>
    </message>
    <message>
        <source>Fichas para imprimir (*.pdf)</source>
        <translation>Fitxes per imprimir (*.pdf)</translation>
    </message>
    <message>
        <source>Ficha guardada en %1</source>
        <translation>Fitxa desada a %1</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Imprimir la ficha</source>
        <translation>Imprimeix la fitxa</translation>
    </message>
    <message>
        <source>Probar</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>No se encuentra el programa del alumno, %1, junto al editor ni en el PATH.</source>
        <translation>No es troba el programa de l&apos;alumne, %1, al costat de l&apos;editor ni al PATH.</translation>
    </message>
</context>
<context>
    <name>SheetPlaces</name>
    <message>
        <source>Hojas de la clase</source>
        <translation>Fulls de la classe</translation>
    </message>
    <message>
        <source>Hojas propias</source>
        <translation>Fulls propis</translation>
    </message>
    <message>
        <source>Biblioteca</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Hojas de %1</source>
        <extracomment>%1 is a folder of the system&apos;s data, such as /usr/local/share</extracomment>
        <translation>Fulls de %1</translation>
    </message>
</context>
<context>
    <name>SheetPreview</name>
    <message>
        <source>Vista previa de la hoja</source>
        <translation>Previsualització del full</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>un espacio</source>
        <translation>un espai</translation>
    </message>
    <message>
        <source>un tabulador</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>el carácter de control U+%1</source>
        <translation>el caràcter de control U+%1</translation>
    </message>
    <message>
        <source>el objeto</source>
        <translation>l&apos;objecte</translation>
    </message>
    <message>
        <source>el primer objeto</source>
        <translation>el primer objecte</translation>
    </message>
    <message>
        <source>el segundo objeto</source>
        <translation>el segon objecte</translation>
    </message>
    <message>
        <source>hay más de %1 capas</source>
        <translation>hi ha més de %1 capes</translation>
    </message>
    <message>
        <source>esta capa tiene más de %1 filas</source>
        <translation>aquesta capa té més de %1 files</translation>
    </message>
    <message>
        <source>esta fila tiene más de %1 celdas</source>
        <translation>aquesta fila té més de %1 cel·les</translation>
    </message>
    <message>
        <source>falta «:» tras «%1»: escriba «%1: %2»</source>
        <translation>falta «:» després de «%1»: escriviu «%1: %2»</translation>
    </message>
    <message>
        <source>nombre del objeto</source>
        <translation>nom de l&apos;objecte</translation>
    </message>
    <message>
        <source>%1 no es una celda; las celdas son X (cubo), . (vacía) y &gt; &lt; v ^ (cuñas)</source>
        <translation>%1 no és una cel·la; les cel·les són X (cub), . (buida) i &gt; &lt; v ^ (tascons)</translation>
    </message>
    <message>
        <source>%1 no es una fila de celdas ni una palabra clave; se esperaba una fila de celdas (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» o un comentario que empiece por «#»</source>
        <translation>%1 no és una fila de cel·les ni una paraula clau; s&apos;esperava una fila de cel·les (X . &gt; &lt; v ^), «capa», «título: …», «segundo objeto» o un comentari que comenci per «#»</translation>
    </message>
    <message>
        <source>el archivo no es de texto: tiene bytes nulos (¿está guardado en UTF-16?); guárdelo como UTF-8</source>
        <translation>el fitxer no és de text: té bytes nuls (està desat en UTF-16?); deseu-lo com a UTF-8</translation>
    </message>
    <message>
        <source>otra línea «segundo objeto»: una hoja lleva uno o dos objetos, y el segundo ya empieza en la línea %1</source>
        <translation>una altra línia «segundo objeto»: un full duu un o dos objectes, i el segon ja comença a la línia %1</translation>
    </message>
    <message>
        <source>el primer objeto está vacío: no hay ninguna fila de celdas antes de «segundo objeto»</source>
        <translation>el primer objecte és buit: no hi ha cap fila de cel·les abans de «segundo objeto»</translation>
    </message>
    <message>
        <source>el archivo está vacío</source>
        <translation>el fitxer és buit</translation>
    </message>
    <message>
        <source>el archivo acaba sin ninguna fila de celdas (X . &gt; &lt; v ^)</source>
        <translation>el fitxer acaba sense cap fila de cel·les (X . &gt; &lt; v ^)</translation>
    </message>
    <message>
        <source>el segundo objeto está vacío: no hay ninguna fila de celdas después de «segundo objeto»</source>
        <translation>el segon objecte és buit: no hi ha cap fila de cel·les després de «segundo objeto»</translation>
    </message>
    <message>
        <source>esta capa tiene %1 y la primera tiene %2</source>
        <translation>aquesta capa té %1 i la primera en té %2</translation>
    </message>
    <message>
        <source>fila</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>filas</source>
        <translation>files</translation>
    </message>
    <message>
        <source>esta fila tiene %1 y la primera tiene %2</source>
        <translation>aquesta fila té %1 i la primera en té %2</translation>
    </message>
    <message>
        <source>celda</source>
        <translation>cel·la</translation>
    </message>
    <message>
        <source>celdas</source>
        <translation>cel·les</translation>
    </message>
    <message>
        <source>%1 está vacío: todas sus celdas son «.»</source>
        <translation>%1 és buit: totes les cel·les són «.»</translation>
    </message>
    <message>
        <source>%1 mide %2 celdas; en un cuadro de 100 píxeles caben como mucho %3 a una escala legible</source>
        <translation>%1 fa %2 cel·les; en un quadre de 100 píxels n&apos;hi caben com a màxim %3 a una escala llegible</translation>
    </message>
    <message>
        <source>aquí solo cabe un objeto, sin «segundo objeto»</source>
        <translation>aquí només hi cap un objecte, sense «segundo objeto»</translation>
    </message>
    <message>
        <source>el modelo es demasiado grande: más de %1 triángulos</source>
        <translation>el model és massa gran: més de %1 triangles</translation>
    </message>
    <message>
        <source>%1 no es un número</source>
        <translation>%1 no és un nombre</translation>
    </message>
    <message>
        <source>%1 no es un número finito</source>
        <translation>%1 no és un nombre finit</translation>
    </message>
    <message>
        <source>faltan coordenadas: se esperan x, y y z</source>
        <translation>falten coordenades: s&apos;esperen x, y i z</translation>
    </message>
    <message>
        <source>sobran datos tras las tres coordenadas</source>
        <translation>sobren dades després de les tres coordenades</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices; en STL cada cara tiene 3</source>
        <translation>la cara té %1 vèrtexs; en STL cada cara en té 3</translation>
    </message>
    <message>
        <source>%1 no es una palabra de STL</source>
        <translation>%1 no és una paraula d&apos;STL</translation>
    </message>
    <message>
        <source>el triángulo %1 tiene una coordenada que no es un número finito (NaN o infinito)</source>
        <translation>el triangle %1 té una coordenada que no és un nombre finit (NaN o infinit)</translation>
    </message>
    <message>
        <source>no es un STL: ni empieza por «solid» ni llega a los 84 bytes de la cabecera de un STL binario</source>
        <translation>no és un STL: ni comença per «solid» ni arriba als 84 bytes de la capçalera d&apos;un STL binari</translation>
    </message>
    <message>
        <source>STL binario cortado o dañado: la cabecera anuncia %1 triángulos (%2 bytes) y el archivo tiene %3 bytes</source>
        <translation>STL binari tallat o malmès: la capçalera anuncia %1 triangles (%2 bytes) i el fitxer té %3 bytes</translation>
    </message>
    <message>
        <source>%1 no es un número de vértice</source>
        <translation>%1 no és un número de vèrtex</translation>
    </message>
    <message>
        <source>la cara usa el vértice %1 y hay %2: los índices van del 1 al último vértice escrito antes, o del -1 hacia atrás</source>
        <translation>la cara fa servir el vèrtex %1 i n&apos;hi ha %2: els índexs van de l&apos;1 a l&apos;últim vèrtex escrit abans, o del -1 cap enrere</translation>
    </message>
    <message>
        <source>una cara necesita al menos 3 vértices</source>
        <translation>una cara necessita almenys 3 vèrtexs</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus vértices están en el mismo punto</source>
        <translation>el model és degenerat: tots els vèrtexs són al mateix punt</translation>
    </message>
    <message>
        <source>el modelo es degenerado: todos sus triángulos son de área nula</source>
        <translation>el model és degenerat: tots els triangles tenen àrea nul·la</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>la malla no está cerrada: la arista entre %1 es de %2, y en un sólido cada arista es de 2 triángulos exactamente</source>
        <translation>la malla no és tancada: l&apos;aresta entre %1 és de %2, i en un sòlid cada aresta és de 2 triangles exactament</translation>
    </message>
    <message>
        <source>un solo triángulo</source>
        <translation>un sol triangle</translation>
    </message>
    <message>
        <source>%1 triángulos</source>
        <translation>%1 triangles</translation>
    </message>
    <message>
        <source>las caras no están orientadas de forma coherente: los dos triángulos de la arista entre %1 la recorren en el mismo sentido</source>
        <translation>les cares no estan orientades de manera coherent: els dos triangles de l&apos;aresta entre %1 la recorren en el mateix sentit</translation>
    </message>
    <message>
        <source>el modelo está vacío: no tiene ningún triángulo</source>
        <translation>el model és buit: no té cap triangle</translation>
    </message>
    <message>
        <source>el modelo es degenerado: no encierra ningún volumen</source>
        <translation>el model és degenerat: no tanca cap volum</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>línia %1: %2</translation>
    </message>
    <message>
        <source>línea %1, columna %2: %3</source>
        <translation>línia %1, columna %2: %3</translation>
    </message>
    <message>
        <source>no se puede codificar %1 como BMP</source>
        <translation>no es pot codificar %1 com a BMP</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta %1: %2</source>
        <translation>no es pot crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>la línea pasa de %1 KB: no es un archivo de un programa de CAD</source>
        <translation>la línia passa de %1 KB: no és un fitxer d&apos;un programa de CAD</translation>
    </message>
    <message>
        <source>la coordenada %1 se sale del intervalo de ±%2 que admite un modelo</source>
        <translation>la coordenada %1 surt de l&apos;interval de ±%2 que admet un model</translation>
    </message>
    <message>
        <source>un vértice fuera de una cara: cada «vertex» va entre «outer loop» y «endloop»</source>
        <translation>un vèrtex fora d&apos;una cara: cada «vertex» va entre «outer loop» i «endloop»</translation>
    </message>
    <message>
        <source>la cara tiene más de 3 vértices; en STL cada cara tiene 3</source>
        <translation>la cara té més de 3 vèrtexs; en STL cada cara en té 3</translation>
    </message>
    <message>
        <source>la cara tiene %1 vértices, y una cara de un modelo de clase no pasa de %2</source>
        <translation>la cara té %1 vèrtexs, i una cara d&apos;un model de classe no passa de %2</translation>
    </message>
    <message>
        <source>no hay memoria bastante para leer el modelo</source>
        <translation>no hi ha prou memòria per llegir el model</translation>
    </message>
    <message>
        <source>el modelo tiene %1 piezas separadas, y una hoja dibuja un solo objeto: únalas en el programa de CAD o expórtelas en archivos aparte</source>
        <translation>el model té %1 peces separades, i un full dibuixa un sol objecte: uniu-les al programa de CAD o exporteu-les en fitxers a part</translation>
    </message>
    <message>
        <source>el agujero cónico</source>
        <translation>el forat cònic</translation>
    </message>
    <message>
        <source>el cono</source>
        <translation>el con</translation>
    </message>
    <message>
        <source>el agujero</source>
        <translation>el forat</translation>
    </message>
    <message>
        <source>el cilindro</source>
        <translation>el cilindre</translation>
    </message>
    <message>
        <source>%1 de diámetro %2 con centro en %3 (eje %4) tiene solo %5 caras y se dibuja como un polígono: expórtelo con más segmentos por vuelta, de 32 a 48 (en OpenSCAD, $fn = 48)</source>
        <translation>%1 de diàmetre %2 amb centre a %3 (eix %4) només té %5 cares i es dibuixa com un polígon: exporteu-lo amb més segments per volta, de 32 a 48 (a OpenSCAD, $fn = 48)</translation>
    </message>
    <message>
        <source>no puede estar vacío</source>
        <translation>no pot ser buit</translation>
    </message>
    <message>
        <source>no puede ser «.» ni «..»</source>
        <translation>no pot ser «.» ni «..»</translation>
    </message>
    <message>
        <source>no puede llevar «/» ni «\»: la hoja se escribe siempre en la carpeta de salida, con un nombre sin ruta</source>
        <translation>no pot dur «/» ni «\»: el full s&apos;escriu sempre a la carpeta de sortida, amb un nom sense camí</translation>
    </message>
    <message>
        <source>no puede llevar caracteres de control</source>
        <translation>no pot dur caràcters de control</translation>
    </message>
    <message>
        <source>el objeto es igual tras un cuarto de vuelta: dé un segundo objeto distinto</source>
        <translation>l&apos;objecte és igual després d&apos;un quart de volta: doneu un segon objecte diferent</translation>
    </message>
    <message>
        <source>los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces</source>
        <translation>els dos objectes són iguals i estan en la mateixa posició: les seves vistes es repetirien a les dues creus</translation>
    </message>
    <message>
        <source>de frente</source>
        <translation>de front</translation>
    </message>
    <message>
        <source>desde detrás</source>
        <translation>des del darrere</translation>
    </message>
    <message>
        <source>desde arriba</source>
        <translation>des de dalt</translation>
    </message>
    <message>
        <source>desde abajo</source>
        <translation>des de baix</translation>
    </message>
    <message>
        <source>desde la izquierda</source>
        <translation>des de l&apos;esquerra</translation>
    </message>
    <message>
        <source>desde la derecha</source>
        <translation>des de la dreta</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (la vista %3 de los dos objetos): cambie uno de los objetos donde se ve %3</source>
        <translation>les vistes %1 i %2 són idèntiques (la vista %3 dels dos objectes): canvieu un dels objectes on es veu %3</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del primer objeto): añada algo que se vea %3 y no %4</source>
        <translation>les vistes %1 i %2 són idèntiques (%3 i %4 del primer objecte): afegiu-hi alguna cosa que es vegi %3 i no %4</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 y %4 del segundo objeto): añada algo que se vea %3 y no %4</source>
        <translation>les vistes %1 i %2 són idèntiques (%3 i %4 del segon objecte): afegiu-hi alguna cosa que es vegi %3 i no %4</translation>
    </message>
    <message>
        <source>las vistas %1 y %2 son idénticas (%3 del primer objeto y %4 del segundo): cambie uno de los objetos donde se ve así</source>
        <translation>les vistes %1 i %2 són idèntiques (%3 del primer objecte i %4 del segon): canvieu un dels objectes on es veu així</translation>
    </message>
</context>
<context>
    <name>SidebarPlaces</name>
    <message>
        <source>Catálogo de la biblioteca de hojas</source>
        <translation>Catàleg de la biblioteca de fulls</translation>
    </message>
</context>
<context>
    <name>TitleCommand</name>
    <message>
        <source>cambiar el título</source>
        <translation>canviar el títol</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Soluciones</source>
        <translation>Solucions</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grup:</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca, a escala: cada cuadrito mide una unidad del objeto.</source>
        <translation>Dibuixa a cada quadre la vista que li toca, a escala: cada quadret mesura una unitat de l&apos;objecte.</translation>
    </message>
    <message>
        <source>Dibuja en cada cuadro la vista que le toca.</source>
        <translation>Dibuixa a cada quadre la vista que li toca.</translation>
    </message>
    <message>
        <source>Medidas del dibujo %1, en unidades:
ancho %2, fondo %3, alto %4</source>
        <translation>Mides del dibuix %1, en unitats:
amplada %2, fondària %3, alçada %4</translation>
    </message>
    <message>
        <source>Dibujo A: sistema europeo (primer diedro)</source>
        <translation>Dibuix A: sistema europeu (primer diedre)</translation>
    </message>
    <message>
        <source>Dibujo B: sistema americano (tercer diedro)</source>
        <translation>Dibuix B: sistema americà (tercer diedre)</translation>
    </message>
</context>
</TS>
