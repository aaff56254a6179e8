<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="es">
<context>
    <name>CroquisWindow</name>
    <message>
        <source>Croquis de Revadiz</source>
        <translation>Croquis de Revadiz</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Següent</translation>
    </message>
    <message>
        <source>&amp;Corregir</source>
        <translation>&amp;Corregeix</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Visible</translation>
    </message>
    <message>
        <source>Línea continua gruesa: aristas que se ven (tecla V)</source>
        <translation>Línia contínua gruixuda: arestes que es veuen (tecla V)</translation>
    </message>
    <message>
        <source>&amp;Oculta</source>
        <translation>&amp;Oculta</translation>
    </message>
    <message>
        <source>Línea discontinua: aristas que no se ven (tecla O)</source>
        <translation>Línia discontínua: arestes que no es veuen (tecla O)</translation>
    </message>
    <message>
        <source>&amp;Borrar</source>
        <translation>Es&amp;borra</translation>
    </message>
    <message>
        <source>Borra la línea que se pulse (tecla B)</source>
        <translation>Esborra la línia que es premi (tecla B)</translation>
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
        <source>D&amp;atos</source>
        <translation>D&amp;ades</translation>
    </message>
    <message>
        <source>Tu nombre y tu grupo para los resultados</source>
        <translation>El teu nom i el teu grup per als resultats</translation>
    </message>
    <message>
        <source>Corrección</source>
        <translation>Correcció</translation>
    </message>
    <message>
        <source>Nivel %1</source>
        <translation>Nivell %1</translation>
    </message>
    <message>
        <source>¡Correcto! Todas las líneas están bien.</source>
        <translation>Correcte! Totes les línies estan bé.</translation>
    </message>
    <message>
        <source>Las líneas que faltaban se ven discontinuas, en azul, con el signo «?».</source>
        <translation>Les línies que faltaven es veuen discontínues, en blau, amb el signe «?».</translation>
    </message>
    <message>
        <source>Corrige el dibujo y pulsa «Corregir» otra vez.</source>
        <translation>Corregeix el dibuix i prem «Corregeix» una altra vegada.</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Envia</translation>
    </message>
    <message>
        <source>Prepara un correo al profesor con los resultados de los ejercicios</source>
        <translation>Prepara un correu al professor amb els resultats dels exercicis</translation>
    </message>
    <message>
        <source>Aún no hay ningún ejercicio corregido que enviar.</source>
        <translation>Encara no hi ha cap exercici corregit per enviar.</translation>
    </message>
    <message>
        <source>Resultados de Croquis de Revadiz: %1 / %2</source>
        <translation>Resultats de Croquis de Revadiz: %1 / %2</translation>
    </message>
    <message>
        <source>Ejercicios de dibujo corregidos: %1.</source>
        <translation>Exercicis de dibuix corregits: %1.</translation>
    </message>
    <message>
        <source>El programa de correo tiene el mensaje con los resultados: revísalo y envíalo.</source>
        <translation>El programa de correu té el missatge amb els resultats: revisa&apos;l i envia&apos;l.</translation>
    </message>
    <message>
        <source>No se ha encontrado ningún programa de correo. Los resultados están en %1: entrégaselos a tu profesor.</source>
        <translation>No s&apos;ha trobat cap programa de correu. Els resultats són a %1: lliura&apos;ls al teu professor.</translation>
    </message>
    <message>
        <source>El programa de correo no ha podido preparar el mensaje. Los resultados están en %1.</source>
        <translation>El programa de correu no ha pogut preparar el missatge. Els resultats són a %1.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>La vista que falta</source>
        <translation>La vista que falta</translation>
    </message>
    <message>
        <source>Las tres vistas</source>
        <translation>Les tres vistes</translation>
    </message>
    <message>
        <source>Las líneas que faltan</source>
        <translation>Les línies que falten</translation>
    </message>
    <message>
        <source>Dibuja %1 en su sitio (%2).</source>
        <translation>Dibuixa %1 al seu lloc (%2).</translation>
    </message>
    <message>
        <source>Dibuja el alzado, la planta y %1, cada una en su sitio (%2).</source>
        <translation>Dibuixa l&apos;alçat, la planta i %1, cadascuna al seu lloc (%2).</translation>
    </message>
    <message>
        <source>Completa %1: le faltan líneas (%2).</source>
        <translation>Completa %1: hi falten línies (%2).</translation>
    </message>
</context>
<context>
    <name>ExerciseGrade</name>
    <message>
        <source>Falta una arista visible %1</source>
        <translation>Falta una aresta visible %1</translation>
    </message>
    <message>
        <source>Falta una arista oculta %1</source>
        <translation>Falta una aresta oculta %1</translation>
    </message>
    <message>
        <source>Esta línea sobra: no es ninguna arista %1</source>
        <translation>Aquesta línia sobra: no és cap aresta %1</translation>
    </message>
    <message>
        <source>Esta arista se ve: va con línea continua</source>
        <translation>Aquesta aresta es veu: va amb línia contínua</translation>
    </message>
    <message>
        <source>Esta arista no se ve: va con línea discontinua</source>
        <translation>Aquesta aresta no es veu: va amb línia discontínua</translation>
    </message>
    <message>
        <source>Has dibujado %1 en el sitio del %2: en el %3 va %4</source>
        <translation>Has dibuixat %1 al lloc del %2: en el %3 va %4</translation>
    </message>
    <message>
        <source>Este recuadro queda vacío en el %1</source>
        <translation>Aquest requadre queda buit en el %1</translation>
    </message>
</context>
<context>
    <name>GraderCommand</name>
    <message>
        <source>Uso: revadiz-croquis [--segundo] --solucion MODELO VISTA
     revadiz-croquis [--segundo] --corregir MODELO VISTA TRAZOS
     revadiz-croquis
Croquis de Revadiz: el alumno dibuja las vistas de un objeto sobre una cuadrícula
y el programa corrige cada línea, en el sistema europeo y en el americano. Sin
opciones abre la ventana de ejercicios.

  --solucion  escribe las líneas de la vista, una por línea:
                x1 y1 x2 y2 visible|oculta
              en celdas del modelo, con el origen en la esquina inferior izquierda
              del recuadro de la vista tal como se dibuja en el papel (x hacia la
              derecha, y hacia arriba); cada línea, entera de punta a punta, y lo
              visible por encima de lo oculto
  --corregir  lee el dibujo TRAZOS (&quot;-&quot;: la entrada estándar) en el mismo formato
              (en cualquier orden y sentido, partido donde sea; se admiten líneas
              en blanco y comentarios con &quot;#&quot;) y escribe &quot;correcto&quot; o
              &quot;incorrecto&quot; y una línea por diferencia:
                falta x1 y1 x2 y2 TIPO   una línea que no está dibujada
                sobra x1 y1 x2 y2 TIPO   una línea que no va
                tipo x1 y1 x2 y2 TIPO    dibujada con el otro tipo; TIPO es el suyo
  --segundo   toma el segundo objeto de un modelo de dos
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina

VISTA: alzado, planta, perfil-izquierdo (visto desde la izquierda),
perfil-derecho, inferior o posterior.

Estado de salida: 0 con cualquier veredicto; 2 si el modelo, la vista, una línea
del dibujo o la orden no son válidos.

El formato de los modelos se explica en la guía para el profesorado:
  %1
</source>
        <translation>Ús: revadiz-croquis [--segundo] --solucion MODEL VISTA
    revadiz-croquis [--segundo] --corregir MODEL VISTA TRAÇOS
    revadiz-croquis
Croquis de Revadiz: l&apos;alumne dibuixa les vistes d&apos;un objecte en una quadrícula
i el programa corregeix cada línia, en el sistema europeu i en l&apos;americà.
Sense opcions obre la finestra d&apos;exercicis.

  --solucion  escriu les línies de la vista, una per línia:
                x1 y1 x2 y2 visible|oculta
              en cel·les del model, amb l&apos;origen a la cantonada inferior
              esquerra del requadre de la vista tal com es dibuixa al paper
              (x cap a la dreta, y cap amunt); cada línia, sencera de punta a
              punta, i el que es veu per damunt del que no es veu
  --corregir  llegeix el dibuix TRAÇOS (&quot;-&quot;: l&apos;entrada estàndard) en el mateix
              format (en qualsevol ordre i sentit, partit on sigui; s&apos;admeten
              línies en blanc i comentaris amb &quot;#&quot;) i escriu &quot;correcto&quot; o
              &quot;incorrecto&quot; i una línia per diferència:
                falta x1 y1 x2 y2 TIPO   una línia que no està dibuixada
                sobra x1 y1 x2 y2 TIPO   una línia que no hi va
                tipo x1 y1 x2 y2 TIPO    dibuixada amb l&apos;altre tipus; TIPO és el seu
  --segundo   pren el segon objecte d&apos;un model de dos
  -h, --help     mostra aquesta ajuda i surt
  -v, --version  mostra la versió i surt

VISTA: alzado (alçat), planta, perfil-izquierdo (vist des de l&apos;esquerra),
perfil-derecho, inferior o posterior.

Estat de sortida: 0 amb qualsevol veredicte; 2 si el model, la vista, una
línia del dibuix o l&apos;ordre no són vàlids. Els veredictes i els missatges són
en castellà.

El format dels models s&apos;explica a la guia per al professorat:
  %1
</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>sistema europeo</source>
        <translation>sistema europeu</translation>
    </message>
    <message>
        <source>sistema americano</source>
        <translation>sistema americà</translation>
    </message>
    <message>
        <source>encima del alzado</source>
        <translation>damunt de l&apos;alçat</translation>
    </message>
    <message>
        <source>a la izquierda del alzado</source>
        <translation>a l&apos;esquerra de l&apos;alçat</translation>
    </message>
    <message>
        <source>en el centro</source>
        <translation>al centre</translation>
    </message>
    <message>
        <source>a la derecha del alzado</source>
        <translation>a la dreta de l&apos;alçat</translation>
    </message>
    <message>
        <source>a la derecha del todo</source>
        <translation>a la dreta de tot</translation>
    </message>
    <message>
        <source>debajo del alzado</source>
        <translation>sota l&apos;alçat</translation>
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
    <name>SketchBoard</name>
    <message>
        <source>Papel de dibujo</source>
        <translation>Paper de dibuix</translation>
    </message>
    <message>
        <source>Las flechas mueven el cursor por los nudos de la cuadrícula, Tab pasa al recuadro siguiente y Espacio empieza y termina una línea; la corrección de cada línea se lee en la lista de abajo.</source>
        <translation>Les fletxes mouen el cursor pels nusos de la quadrícula, Tab passa al requadre següent i Espai comença i acaba una línia; la correcció de cada línia es llegeix a la llista de sota.</translation>
    </message>
</context>
<context>
    <name>TDatosBox</name>
    <message>
        <source>Datos del alumno</source>
        <translation>Dades de l&apos;alumne</translation>
    </message>
    <message>
        <source>Introduce tus datos personales antes de enviar los resultados:</source>
        <translation>Introdueix les teves dades personals abans d&apos;enviar els resultats:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Pràctiques de Revadiz Ivuvode</translation>
    </message>
    <message>
        <source>Actividades de Educación Plástica y Visual</source>
        <translation>Activitats d&apos;Educació Visual i Plàstica</translation>
    </message>
    <message>
        <source>Nombre y apellidos:</source>
        <translation>Nom i cognoms:</translation>
    </message>
    <message>
        <source>Curso y grupo:</source>
        <translation>Curs i grup:</translation>
    </message>
    <message>
        <source>Nombre y apellidos</source>
        <translation>Nom i cognoms</translation>
    </message>
    <message>
        <source>Curso y grupo</source>
        <translation>Curs i grup</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Surt</translation>
    </message>
</context>
<context>
    <name>ViewName</name>
    <message>
        <source>el alzado</source>
        <translation>l&apos;alçat</translation>
    </message>
    <message>
        <source>en el alzado</source>
        <translation>a l&apos;alçat</translation>
    </message>
    <message>
        <source>la vista posterior</source>
        <translation>la vista posterior</translation>
    </message>
    <message>
        <source>en la vista posterior</source>
        <translation>a la vista posterior</translation>
    </message>
    <message>
        <source>la planta</source>
        <translation>la planta</translation>
    </message>
    <message>
        <source>en la planta</source>
        <translation>a la planta</translation>
    </message>
    <message>
        <source>la vista inferior</source>
        <translation>la vista inferior</translation>
    </message>
    <message>
        <source>en la vista inferior</source>
        <translation>a la vista inferior</translation>
    </message>
    <message>
        <source>el perfil izquierdo</source>
        <translation>el perfil esquerre</translation>
    </message>
    <message>
        <source>en el perfil izquierdo</source>
        <translation>al perfil esquerre</translation>
    </message>
    <message>
        <source>el perfil derecho</source>
        <translation>el perfil dret</translation>
    </message>
    <message>
        <source>en el perfil derecho</source>
        <translation>al perfil dret</translation>
    </message>
</context>
</TS>
