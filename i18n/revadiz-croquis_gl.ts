<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
<context>
    <name>CroquisWindow</name>
    <message>
        <source>Croquis de Revadiz</source>
        <translation>Croquis de Revadiz</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Seguinte</translation>
    </message>
    <message>
        <source>&amp;Corregir</source>
        <translation>&amp;Corrixir</translation>
    </message>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Visible</translation>
    </message>
    <message>
        <source>Línea continua gruesa: aristas que se ven (tecla V)</source>
        <translation>Liña continua grosa: arestas que se ven (tecla V)</translation>
    </message>
    <message>
        <source>&amp;Oculta</source>
        <translation>&amp;Oculta</translation>
    </message>
    <message>
        <source>Línea discontinua: aristas que no se ven (tecla O)</source>
        <translation>Liña descontinua: arestas que non se ven (tecla O)</translation>
    </message>
    <message>
        <source>&amp;Borrar</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Borra la línea que se pulse (tecla B)</source>
        <translation>Borra a liña que se prema (tecla B)</translation>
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
        <source>D&amp;atos</source>
        <translation>D&amp;atos</translation>
    </message>
    <message>
        <source>Tu nombre y tu grupo para los resultados</source>
        <translation>O teu nome e o teu grupo para os resultados</translation>
    </message>
    <message>
        <source>Corrección</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Nivel %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>¡Correcto! Todas las líneas están bien.</source>
        <translation>Correcto! Todas as liñas están ben.</translation>
    </message>
    <message>
        <source>Las líneas que faltaban se ven discontinuas, en azul, con el signo «?».</source>
        <translation>As liñas que faltaban vense descontinuas, en azul, co signo «?».</translation>
    </message>
    <message>
        <source>Corrige el dibujo y pulsa «Corregir» otra vez.</source>
        <translation>Corrixe o debuxo e preme «Corrixir» outra vez.</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Prepara un correo al profesor con los resultados de los ejercicios</source>
        <translation>Prepara un correo ao profesor cos resultados dos exercicios</translation>
    </message>
    <message>
        <source>Aún no hay ningún ejercicio corregido que enviar.</source>
        <translation>Aínda non hai ningún exercicio corrixido que enviar.</translation>
    </message>
    <message>
        <source>Resultados de Croquis de Revadiz: %1 / %2</source>
        <translation>Resultados de Croquis de Revadiz: %1 / %2</translation>
    </message>
    <message>
        <source>Ejercicios de dibujo corregidos: %1.</source>
        <translation>Exercicios de debuxo corrixidos: %1.</translation>
    </message>
    <message>
        <source>El programa de correo tiene el mensaje con los resultados: revísalo y envíalo.</source>
        <translation>O programa de correo ten a mensaxe cos resultados: revísaa e envíaa.</translation>
    </message>
    <message>
        <source>No se ha encontrado ningún programa de correo. Los resultados están en %1: entrégaselos a tu profesor.</source>
        <translation>Non se atopou ningún programa de correo. Os resultados están en %1: entrégallos ao teu profesor.</translation>
    </message>
    <message>
        <source>El programa de correo no ha podido preparar el mensaje. Los resultados están en %1.</source>
        <translation>O programa de correo non puido preparar a mensaxe. Os resultados están en %1.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>La vista que falta</source>
        <translation>A vista que falta</translation>
    </message>
    <message>
        <source>Las tres vistas</source>
        <translation>As tres vistas</translation>
    </message>
    <message>
        <source>Las líneas que faltan</source>
        <translation>As liñas que faltan</translation>
    </message>
    <message>
        <source>Dibuja %1 en su sitio (%2).</source>
        <translation>Debuxa %1 no seu sitio (%2).</translation>
    </message>
    <message>
        <source>Dibuja el alzado, la planta y %1, cada una en su sitio (%2).</source>
        <translation>Debuxa o alzado, a planta e %1, cada unha no seu sitio (%2).</translation>
    </message>
    <message>
        <source>Completa %1: le faltan líneas (%2).</source>
        <translation>Completa %1: fáltanlle liñas (%2).</translation>
    </message>
</context>
<context>
    <name>ExerciseGrade</name>
    <message>
        <source>Falta una arista visible %1</source>
        <translation>Falta unha aresta visible %1</translation>
    </message>
    <message>
        <source>Falta una arista oculta %1</source>
        <translation>Falta unha aresta oculta %1</translation>
    </message>
    <message>
        <source>Esta línea sobra: no es ninguna arista %1</source>
        <translation>Esta liña sobra: non é ningunha aresta %1</translation>
    </message>
    <message>
        <source>Esta arista se ve: va con línea continua</source>
        <translation>Esta aresta vese: vai con liña continua</translation>
    </message>
    <message>
        <source>Esta arista no se ve: va con línea discontinua</source>
        <translation>Esta aresta non se ve: vai con liña descontinua</translation>
    </message>
    <message>
        <source>Has dibujado %1 en el sitio del %2: en el %3 va %4</source>
        <translation>Debuxaches %1 no sitio do %2: no %3 vai %4</translation>
    </message>
    <message>
        <source>Este recuadro queda vacío en el %1</source>
        <translation>Este recadro queda baleiro no %1</translation>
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
        <translation>Uso: revadiz-croquis [--segundo] --solucion MODELO VISTA
     revadiz-croquis [--segundo] --corregir MODELO VISTA TRAZOS
     revadiz-croquis
Croquis de Revadiz: o alumno debuxa as vistas dun obxecto nunha cuadrícula e
o programa corrixe cada liña, no sistema europeo e no americano. Sen opcións
abre a xanela de exercicios.

  --solucion  escribe as liñas da vista, unha por liña:
                x1 y1 x2 y2 visible|oculta
              en celas do modelo, coa orixe na esquina inferior esquerda do
              recadro da vista tal como se debuxa no papel (x cara á dereita,
              y cara arriba); cada liña, enteira de punta a punta, e o visible
              por riba do oculto
  --corregir  le o debuxo TRAZOS (&quot;-&quot;: a entrada estándar) no mesmo formato
              (en calquera orde e sentido, partido onde sexa; admítense liñas
              en branco e comentarios con &quot;#&quot;) e escribe &quot;correcto&quot; ou
              &quot;incorrecto&quot; e unha liña por diferenza:
                falta x1 y1 x2 y2 TIPO   unha liña que non está debuxada
                sobra x1 y1 x2 y2 TIPO   unha liña que non vai
                tipo x1 y1 x2 y2 TIPO    debuxada co outro tipo; TIPO é o seu
  --segundo   colle o segundo obxecto dun modelo de dous
  -h, --help     mostra esta axuda e remata
  -v, --version  mostra a versión e remata

VISTA: alzado, planta, perfil-izquierdo (visto desde a esquerda),
perfil-derecho, inferior ou posterior.

Estado de saída: 0 con calquera veredicto; 2 se o modelo, a vista, unha liña
do debuxo ou a orde non son válidos. Os veredictos e as mensaxes van en
castelán.

O formato dos modelos explícase na guía para o profesorado:
  %1
</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>sistema europeo</source>
        <translation>sistema europeo</translation>
    </message>
    <message>
        <source>sistema americano</source>
        <translation>sistema americano</translation>
    </message>
    <message>
        <source>encima del alzado</source>
        <translation>enriba do alzado</translation>
    </message>
    <message>
        <source>a la izquierda del alzado</source>
        <translation>á esquerda do alzado</translation>
    </message>
    <message>
        <source>en el centro</source>
        <translation>no centro</translation>
    </message>
    <message>
        <source>a la derecha del alzado</source>
        <translation>á dereita do alzado</translation>
    </message>
    <message>
        <source>a la derecha del todo</source>
        <translation>á dereita de todo</translation>
    </message>
    <message>
        <source>debajo del alzado</source>
        <translation>debaixo do alzado</translation>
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
    <name>SketchBoard</name>
    <message>
        <source>Papel de dibujo</source>
        <translation>Papel de debuxo</translation>
    </message>
    <message>
        <source>Las flechas mueven el cursor por los nudos de la cuadrícula, Tab pasa al recuadro siguiente y Espacio empieza y termina una línea; la corrección de cada línea se lee en la lista de abajo.</source>
        <translation>As frechas moven o cursor polos nós da cuadrícula, Tab pasa ao recadro seguinte e Espazo empeza e remata unha liña; a corrección de cada liña lese na lista de abaixo.</translation>
    </message>
</context>
<context>
    <name>TDatosBox</name>
    <message>
        <source>Datos del alumno</source>
        <translation>Datos do alumno</translation>
    </message>
    <message>
        <source>Introduce tus datos personales antes de enviar los resultados:</source>
        <translation>Introduce os teus datos persoais antes de enviar os resultados:</translation>
    </message>
    <message>
        <source>Prácticas de Revadiz Ivuvode</source>
        <translation>Prácticas de Revadiz Ivuvode</translation>
    </message>
    <message>
        <source>Actividades de Educación Plástica y Visual</source>
        <translation>Actividades de Educación Plástica e Visual</translation>
    </message>
    <message>
        <source>Nombre y apellidos:</source>
        <translation>Nome e apelidos:</translation>
    </message>
    <message>
        <source>Curso y grupo:</source>
        <translation>Curso e grupo:</translation>
    </message>
    <message>
        <source>Nombre y apellidos</source>
        <translation>Nome e apelidos</translation>
    </message>
    <message>
        <source>Curso y grupo</source>
        <translation>Curso e grupo</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
    </message>
</context>
<context>
    <name>ViewName</name>
    <message>
        <source>el alzado</source>
        <translation>o alzado</translation>
    </message>
    <message>
        <source>en el alzado</source>
        <translation>no alzado</translation>
    </message>
    <message>
        <source>la vista posterior</source>
        <translation>a vista posterior</translation>
    </message>
    <message>
        <source>en la vista posterior</source>
        <translation>na vista posterior</translation>
    </message>
    <message>
        <source>la planta</source>
        <translation>a planta</translation>
    </message>
    <message>
        <source>en la planta</source>
        <translation>na planta</translation>
    </message>
    <message>
        <source>la vista inferior</source>
        <translation>a vista inferior</translation>
    </message>
    <message>
        <source>en la vista inferior</source>
        <translation>na vista inferior</translation>
    </message>
    <message>
        <source>el perfil izquierdo</source>
        <translation>o perfil esquerdo</translation>
    </message>
    <message>
        <source>en el perfil izquierdo</source>
        <translation>no perfil esquerdo</translation>
    </message>
    <message>
        <source>el perfil derecho</source>
        <translation>o perfil dereito</translation>
    </message>
    <message>
        <source>en el perfil derecho</source>
        <translation>no perfil dereito</translation>
    </message>
</context>
</TS>
