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
        <source>%1: %2. Se ha cargado lo que hay antes del error.</source>
        <translation>%1: %2. S&apos;ha carregat el que hi ha abans de l&apos;error.</translation>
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
        <source>Guardar hoja</source>
        <translation>Desa el full</translation>
    </message>
    <message>
        <source>No se puede hacer la hoja: %1</source>
        <translation>No es pot fer el full: %1</translation>
    </message>
    <message>
        <source>La hoja tendría un solo objeto y sus dos cruces repetirían vistas: el alumnado no podría distinguirlas. ¿Guardarla así?</source>
        <translation>El full tindria un sol objecte i les dues creus repetirien vistes: l&apos;alumnat no les podria distingir. El deso així?</translation>
    </message>
    <message>
        <source>Archivos de 12 imágenes (*.bmp)</source>
        <translation>Fitxers de 12 imatges (*.bmp)</translation>
    </message>
    <message>
        <source>Hoja guardada en %1</source>
        <translation>Full desat a %1</translation>
    </message>
    <message>
        <source>Probar</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>No se encuentra el programa del alumno, %1, junto al editor ni en el PATH.</source>
        <translation>No es troba el programa de l&apos;alumne, %1, al costat de l&apos;editor ni al PATH.</translation>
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
        <source>Imprimir / P&amp;DF…</source>
        <translation>Imprimeix / P&amp;DF…</translation>
    </message>
    <message>
        <source>No se guarda la hoja: las vistas %1 y %2 son el mismo dibujo y el alumnado no podría distinguirlas. Cambie uno de los objetos.</source>
        <translation>No es desa el full: les vistes %1 i %2 són el mateix dibuix i l&apos;alumnat no les podria distingir. Canvieu un dels objectes.</translation>
    </message>
    <message>
        <source>Imprimir / PDF</source>
        <translation>Imprimeix / PDF</translation>
    </message>
    <message>
        <source>Fichas para imprimir (*.pdf)</source>
        <translation>Fitxes per imprimir (*.pdf)</translation>
    </message>
    <message>
        <source>Ficha guardada en %1</source>
        <translation>Fitxa desada a %1</translation>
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
    <name>PaintCommand</name>
    <message>
        <source>pintar celdas</source>
        <translation>pintar cel·les</translation>
    </message>
</context>
<context>
    <name>SheetCheck</name>
    <message>
        <source>El primer objeto está vacío: pinte alguna celda.</source>
        <translation>El primer objecte és buit: pinteu alguna cel·la.</translation>
    </message>
    <message>
        <source>El objeto es igual tras un cuarto de vuelta: dibuje un segundo objeto distinto.</source>
        <translation>L&apos;objecte és igual després d&apos;un quart de volta: dibuixeu un segon objecte diferent.</translation>
    </message>
    <message>
        <source>Los dos objetos son iguales y están en la misma posición: sus vistas se repetirían en las dos cruces.</source>
        <translation>Els dos objectes són iguals i estan en la mateixa posició: les seves vistes es repetirien a les dues creus.</translation>
    </message>
    <message>
        <source>La hoja tiene un solo objeto: la segunda cruz lo muestra girado un cuarto de vuelta y repite vistas de la primera.</source>
        <translation>El full té un sol objecte: la segona creu el mostra girat un quart de volta i repeteix vistes de la primera.</translation>
    </message>
    <message>
        <source>Las vistas %1 y %2 son idénticas: el alumnado no podrá distinguirlas.</source>
        <translation>Les vistes %1 i %2 són idèntiques: l&apos;alumnat no les podrà distingir.</translation>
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
    <name>TitleCommand</name>
    <message>
        <source>cambiar el título</source>
        <translation>canviar el títol</translation>
    </message>
</context>
</TS>
