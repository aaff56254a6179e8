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
        <source>%1: %2. Se ha cargado lo que hay antes del error.</source>
        <translation>%1: %2. Errorearen aurrekoa kargatu da.</translation>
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
        <source>Guardar hoja</source>
        <translation>Gorde orria</translation>
    </message>
    <message>
        <source>No se puede hacer la hoja: %1</source>
        <translation>Ezin da orria egin: %1</translation>
    </message>
    <message>
        <source>La hoja tendría un solo objeto y sus dos cruces repetirían vistas: el alumnado no podría distinguirlas. ¿Guardarla así?</source>
        <translation>Orriak objektu bakarra izango luke eta bi gurutzeek bistak errepikatuko lituzkete: ikasleek ezin izango lituzkete bereizi. Horrela gorde?</translation>
    </message>
    <message>
        <source>Archivos de 12 imágenes (*.bmp)</source>
        <translation>12 irudiko fitxategiak (*.bmp)</translation>
    </message>
    <message>
        <source>Hoja guardada en %1</source>
        <translation>Orria hemen gorde da: %1</translation>
    </message>
    <message>
        <source>Probar</source>
        <translation>Probatu</translation>
    </message>
    <message>
        <source>No se encuentra el programa del alumno, %1, junto al editor ni en el PATH.</source>
        <translation>Ez da ikaslearen programa aurkitu, %1, ez editorearen ondoan ez PATHen.</translation>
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
        <source>Imprimir / P&amp;DF…</source>
        <translation>Inprimatu / P&amp;DF…</translation>
    </message>
    <message>
        <source>No se guarda la hoja: las vistas %1 y %2 son el mismo dibujo y el alumnado no podría distinguirlas. Cambie uno de los objetos.</source>
        <translation>Ez da orria gordetzen: %1 eta %2 bistak marrazki bera dira eta ikasleek ezin lituzkete bereizi. Aldatu objektuetako bat.</translation>
    </message>
    <message>
        <source>Imprimir / PDF</source>
        <translation>Inprimatu / PDF</translation>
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
        <source>A&amp;yuda</source>
        <translation>&amp;Laguntza</translation>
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
    <name>PaintCommand</name>
    <message>
        <source>pintar celdas</source>
        <translation>gelaxkak margotu</translation>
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
        <source>El objeto es igual tras un cuarto de vuelta: dibuje un segundo objeto distinto.</source>
        <translation>Objektua berdina da laurden bira eman ondoren: marraztu bigarren objektu desberdin bat.</translation>
    </message>
    <message>
        <source>Los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces.</source>
        <translation>Bi objektuak berdinak dira eta posizio berean daude: haien bistak bi gurutzeetan errepikatuko lirateke.</translation>
    </message>
    <message>
        <source>La hoja tiene un solo objeto: la segunda cruz lo muestra girado un cuarto de vuelta y repite vistas de la primera.</source>
        <translation>Orriak objektu bakarra du: bigarren gurutzeak laurden bira emanda erakusten du eta lehenengoaren bistak errepikatzen ditu.</translation>
    </message>
    <message>
        <source>Las vistas %1 y %2 son idénticas: el alumnado no podrá distinguirlas.</source>
        <translation>%1. eta %2. bistak berdin-berdinak dira: ikasleek ezin izango dituzte bereizi.</translation>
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
        <source>Sistema europeo</source>
        <translation>Europako sistema</translation>
    </message>
    <message>
        <source>Sistema americano</source>
        <translation>Amerikako sistema</translation>
    </message>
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
</context>
</TS>
