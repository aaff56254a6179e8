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
