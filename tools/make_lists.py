#!/usr/bin/env python3
"""Writes the game's 30 word lists, data/LISTE1.TXT .. data/LISTE30.TXT.

Each theme below holds its words in ordinary Spanish spelling. The built
kalundo-lists turns them into what the game reads (its `make`, so the
spelling rule is the tool's own: capitals A-Z only, accents and the dieresis
dropped), one word per line, every line ending in CR LF, nothing after the
last one. The shipped lists are chosen more strictly than a teacher's: a
word with an N-tilde is left out rather than played with an N, and the
writer refuses any word outside 3..12 letters, a word twice within a theme
(in the game's spelling), and a theme outside 40..200 words.

Run from anywhere, after building: python3 tools/make_lists.py
  --kalundo-lists PROGRAM   the tool to spell with (default build/kalundo-lists)
  --out FOLDER              where to write the lists (default data/)
"""

import argparse
import os
import pathlib
import subprocess
import sys
import tempfile

MIN_WORDS, MAX_WORDS = 40, 200
MIN_LETTERS, MAX_LETTERS = 3, 12

THEMES = [
    ("animales", """
        perro gato caballo vaca toro oveja cabra cerdo conejo ratón rata
        liebre ardilla zorro lobo oso tigre león leona jaguar leopardo
        pantera guepardo lince puma elefante jirafa cebra rinoceronte
        hipopótamo camello dromedario llama alpaca canguro koala mono gorila
        chimpancé orangután babuino mapache tejón nutria castor erizo topo
        murciélago ciervo venado corzo gamo alce reno bisonte búfalo jabalí
        antílope gacela hiena chacal coyote armadillo perezoso hurón
        comadreja marmota hámster cobaya chinchilla burro asno mulo mula
        yegua potro ternero cordero cachorro panda tapir okapi yak
        cocodrilo caimán lagarto lagartija iguana camaleón serpiente víbora
        culebra tortuga rana sapo salamandra dinosaurio mamut mofeta
        zarigüeya puercoespín visón marta dingo
    """),
    ("frutas", """
        manzana pera plátano banana naranja mandarina limón lima pomelo uva
        fresa frambuesa mora arándano grosella cereza guinda ciruela
        melocotón albaricoque nectarina paraguayo melón sandía kiwi mango
        papaya coco dátil higo breva granada caqui níspero membrillo
        chirimoya guayaba maracuyá lichi pitaya aguacate nuez avellana
        almendra pistacho cacahuete anacardo pasa carambola tamarindo mamey
        zapote guanábana lúcuma feijoa endrina zarzamora toronja durazno
        damasco frutilla mangostán rambután tuna bellota acerola uchuva
        banano bergamota cidra caimito pitahaya granadilla algarroba
        azufaifa fruta frutero macedonia compota mermelada
    """),
    ("verduras", """
        lechuga tomate zanahoria cebolla ajo puerro patata papa boniato
        batata calabaza calabacín pepino pimiento berenjena espinaca acelga
        col repollo coliflor brócoli lombarda alcachofa espárrago apio
        rábano remolacha nabo chirivía judía alubia guisante haba garbanzo
        lenteja maíz seta berro rúcula escarola endibia canónigo perejil
        albahaca cilantro hinojo jengibre cebolleta chalota yuca
        mandioca chayote alcaparra aceituna oliva soja brote achicoria
        cardo borraja grelo berza colinabo guindilla chile ají pimentón
        ejote chícharo elote zapallo legumbre hortaliza verdura tubérculo
        raíz trufa cebollino eneldo orégano estragón
    """),
    ("oficios", """
        carpintero fontanero electricista pintor panadero pastelero
        carnicero pescadero frutero cocinero camarero barbero peluquero
        sastre costurera zapatero herrero cerrajero relojero joyero orfebre
        alfarero tejedor jardinero agricultor ganadero pastor pescador
        marinero minero mecánico conductor taxista camionero piloto bombero
        policía cartero maestro profesor abogado juez notario arquitecto
        ingeniero periodista fotógrafo escritor actor actriz cantante
        músico bailarín payaso mago granjero apicultor vendedor tendero
        cajero banquero contable secretario librero editor impresor soldado
        capitán detective astronauta científico químico físico biólogo
        geólogo astrónomo economista traductor intérprete guía azafata
        portero conserje vigilante basurero barrendero tapicero vidriero
        soldador tornero gruista repartidor mensajero informático
        programador escultor dibujante florista charcutero quesero lechero
        molinero herrador cantero
    """),
    ("la casa", """
        casa puerta ventana pared techo suelo tejado chimenea escalera
        balcón terraza patio garaje sótano desván buhardilla pasillo salón
        comedor dormitorio habitación cocina aseo despensa trastero
        recibidor vestíbulo entrada timbre llave cerradura picaporte pomo
        bisagra persiana cortina visillo alfombra felpudo sofá sillón
        butaca silla mesa taburete cama colchón almohada sábana manta
        edredón colcha armario cómoda mesilla estantería librería vitrina
        aparador espejo lámpara bombilla enchufe interruptor radiador
        calefacción estufa ventilador televisor teléfono reloj cuadro marco
        jarrón maceta florero cojín percha perchero ducha lavabo inodoro
        grifo toalla jabón esponja cepillo peine azulejo baldosa parqué
        tabique viga columna buzón portal ascensor rellano barandilla
        umbral tendedero lavadora secadora aspiradora escoba fregona
        papelera
    """),
    ("ropa y calzado", """
        camisa camiseta pantalón falda vestido blusa jersey suéter chaqueta
        abrigo cazadora gabardina impermeable chaleco traje corbata
        pajarita bufanda guante gorro gorra sombrero boina calcetín media
        leotardo braga calzoncillo sujetador pijama camisón bata albornoz
        biquini chándal sudadera vaquero bermuda zapato zapatilla bota
        botín sandalia chancla alpargata mocasín tacón cinturón tirante
        botón cremallera bolsillo cuello manga capucha solapa dobladillo
        forro bolso cartera mochila paraguas chal poncho capa túnica kimono
        uniforme delantal mandil babero peto mono polo mallas minifalda
        enagua corsé liga pamela visera diadema collar pulsera pendiente
        broche abanico chubasquero anorak parka plumífero rebeca americana
        esmoquin frac levita toga sotana guayabera zueco babucha pantufla
    """),
    ("el cuerpo", """
        cabeza cara frente ceja ojo párpado nariz boca labio diente muela
        lengua encía paladar garganta mejilla barbilla mentón oreja oído
        pelo cabello cuello nuca hombro brazo codo antebrazo mano dedo
        pulgar índice palma pecho espalda cintura cadera ombligo vientre
        barriga tripa pierna muslo rodilla tobillo pie talón planta empeine
        gemelo pantorrilla corazón pulmón hígado estómago intestino cerebro
        hueso músculo piel sangre vena arteria nervio esqueleto cráneo
        costilla columna vértebra tendón cartílago axila sobaco nalga
        trasero glúteo bíceps esófago tráquea laringe páncreas vejiga bazo
        pupila iris retina córnea lágrima saliva sudor mandíbula clavícula
        omoplato esternón fémur tibia peroné rótula pelvis bigote barba
        patilla melena flequillo lunar peca arruga poro tímpano sien pómulo
    """),
    ("colores y formas", """
        rojo azul verde amarillo naranja morado violeta lila rosa marrón
        negro blanco gris beis crema dorado plateado turquesa celeste
        índigo granate carmesí escarlata bermellón magenta fucsia púrpura
        ocre caqui oliva esmeralda marfil salmón coral cobre bronce ámbar
        cian burdeos malva mostaza canela pardo rubio moreno color tono
        matiz forma círculo cuadrado triángulo rectángulo rombo óvalo
        trapecio pentágono hexágono octógono polígono esfera cubo cilindro
        cono pirámide prisma estrella corazón cruz flecha espiral línea
        punto curva ángulo vértice arista diagonal elipse semicírculo
        romboide cuadrícula raya zigzag onda arco anillo aro tetraedro
        octaedro radio diámetro
    """),
    ("la escuela", """
        colegio escuela aula clase pupitre pizarra tiza borrador lápiz
        bolígrafo rotulador goma sacapuntas regla escuadra cartabón compás
        tijera pegamento cuaderno libreta libro carpeta estuche mochila
        folio papel cartulina agenda diccionario atlas mapa globo maestro
        profesor alumno estudiante director recreo patio gimnasio
        biblioteca laboratorio comedor examen prueba nota boletín deberes
        tarea lección asignatura matemáticas lengua historia geografía
        ciencias música dibujo inglés gramática ortografía lectura
        escritura cálculo suma resta división problema ejercicio pregunta
        respuesta horario timbre curso trimestre vacaciones uniforme amigo
        tutor calculadora ábaco abecedario alfabeto letra número dictado
        redacción poesía cuento corcho chincheta grapadora clip grapa
        archivador mural proyector ordenador beca matrícula diploma título
        universidad instituto guardería excursión aprobado suspenso notable
    """),
    ("la cocina", """
        horno microondas nevera frigorífico congelador lavavajillas
        fregadero encimera fogón campana extractor tostadora batidora
        licuadora exprimidor cafetera tetera hervidor sartén cazo olla
        cacerola cazuela paellera plancha parrilla bandeja fuente plato
        vaso taza copa jarra cubierto tenedor cuchillo cuchara cucharilla
        cucharón espumadera espátula pinza rodillo colador embudo rallador
        pelador abrelatas sacacorchos mortero molinillo báscula balanza
        batidor varilla tabla cuenco bol ensaladera sopera salero pimentero
        azucarero aceitera vinagrera servilleta mantel delantal trapo
        estropajo bayeta escurridor fiambrera tarro bote frasco lata
        botella termo molde flanera hornillo alacena cajón manopla
        agarrador
    """),
    ("herramientas", """
        martillo clavo tornillo tuerca arandela alicate tenaza llave sierra
        serrucho hacha azada pala pico rastrillo horca hoz taladro broca
        lija lima cepillo formón cincel gubia escoplo berbiquí barrena
        metro nivel escuadra plomada compás mazo maza palanca gato polea
        torno yunque fragua soldador soplete grapadora cúter navaja
        cuchilla tijera podadera cizalla pinza pincel brocha rodillo
        espátula llana paleta cubo carretilla escalera andamio manguera
        regadera cuerda cable pegamento masilla silicona cinta remache
        perno taco alcayata escarpia gancho sargento mordaza banco caja
        linterna amoladora radial lijadora caladora fresadora compresor
        generador motosierra azadón almádena punzón buril
    """),
    ("transporte", """
        coche automóvil carro autobús autocar camión camioneta furgoneta
        moto motocicleta bicicleta triciclo patinete monopatín tren metro
        tranvía funicular teleférico avión avioneta helicóptero globo
        dirigible cohete barco buque bote barca lancha velero yate canoa
        piragua kayak balsa submarino crucero carabela galeón goleta
        fragata taxi ambulancia tractor excavadora grúa remolque caravana
        carreta carruaje diligencia trineo carroza calesa tanque limusina
        todoterreno descapotable furgón vagón locomotora carretera
        autopista estación aeropuerto puerto andén billete rueda volante
        motor freno pedal faro maletero parachoques gasolina gasolinera
        piloto conductor pasajero viajero maleta equipaje viaje ruta
        hidroavión planeador parapente zepelín ciclomotor autocaravana
    """),
    ("el tiempo y la naturaleza", """
        sol luna estrella nube lluvia llovizna chubasco aguacero tormenta
        trueno relámpago rayo nieve granizo helada escarcha rocío niebla
        bruma neblina viento brisa vendaval huracán tornado tifón ciclón
        tempestad ventisca arcoíris calor frío sequía inundación diluvio
        clima temperatura humedad cielo horizonte amanecer atardecer
        anochecer crepúsculo aurora ocaso eclipse cometa planeta monte
        colina valle río lago laguna mar océano playa costa isla península
        cabo golfo bahía cueva gruta volcán lava glaciar iceberg desierto
        selva bosque jungla pradera llanura meseta sierra cordillera cumbre
        cima ladera barranco acantilado cascada catarata arroyo torrente
        manantial fuente pantano ciénaga marisma duna oasis roca piedra
        arena barro tierra polvo terremoto maremoto avalancha alud
    """),
    ("la vida marina", """
        pez tiburón ballena delfín orca foca morsa manatí pulpo calamar
        sepia jibia chipirón medusa cangrejo langosta bogavante gamba
        langostino camarón cigala centollo nécora percebe mejillón almeja
        ostra vieira berberecho navaja caracola coral esponja anémona
        sardina boquerón anchoa atún bonito caballa jurel merluza bacalao
        lenguado rodaballo dorada lubina besugo salmonete rape mero
        emperador raya manta morena anguila congrio salmón arenque pargo
        corvina sargo dentón lisa abadejo barracuda hipocampo plancton alga
        cachalote narval beluga marsopa quisquilla holoturia nautilo
        lamprea esturión concha perla marisco arrecife marea ola
    """),
    ("aves", """
        águila halcón buitre cóndor milano azor gavilán cernícalo búho
        lechuza mochuelo cárabo paloma tórtola gorrión golondrina vencejo
        mirlo tordo estornino jilguero canario verderón pinzón petirrojo
        alondra colibrí loro papagayo cotorra periquito cacatúa guacamayo
        tucán urraca cuervo grajo corneja arrendajo abubilla cuco garza
        grulla flamenco pelícano gaviota albatros cormorán pingüino pato
        ganso oca cisne gallina gallo pollo pavo codorniz perdiz faisán
        urogallo avestruz emú charrán frailecillo somormujo martinete
        garceta avutarda sisón abejaruco oropéndola carbonero herrerillo
        lavandera quetzal pichón polluelo ave pájaro pluma nido
    """),
    ("insectos y bichos", """
        hormiga abeja avispa abejorro mosca mosquito mariposa polilla
        escarabajo mariquita saltamontes langosta grillo cigarra chicharra
        libélula cucaracha termita pulga piojo chinche garrapata escorpión
        alacrán ciempiés milpiés lombriz gusano oruga caracol babosa
        cochinilla luciérnaga mantis tábano moscardón avispón larva pupa
        crisálida capullo ninfa zángano carcoma gorgojo pulgón tijereta
        ácaro tarántula insecto antena aguijón colmena hormiguero panal
        jején zancudo bicho chapulín efímera sanguijuela tenia miel cera
        picadura enjambre huevo metamorfosis mosquitera insecticida
    """),
    ("deportes", """
        fútbol baloncesto balonmano voleibol tenis pádel golf rugby béisbol
        hockey críquet natación atletismo ciclismo boxeo judo kárate
        taekwondo lucha esgrima gimnasia halterofilia remo piragüismo vela
        surf esquí patinaje escalada alpinismo senderismo maratón carrera
        salto lanzamiento jabalina disco pértiga triatlón pentatlón
        decatlón equitación hípica polo billar bolos petanca tiro arquero
        waterpolo buceo motociclismo pelota balón raqueta red portería
        canasta gol árbitro jugador equipo entrenador portero delantero
        defensa campeón medalla trofeo copa estadio cancha pista piscina
        gimnasio liga torneo partido olimpiada marcador empate victoria
        derrota penalti falta saque bádminton frontón sumo ciclista nadador
        atleta esquiador tenista boxeador futbolista cuadrilátero tatami
        dorsal meta podio récord cronómetro silbato relevo
    """),
    ("música", """
        música canción melodía ritmo armonía nota acorde escala compás
        partitura pentagrama clave tempo piano guitarra violín viola
        violonchelo contrabajo arpa flauta clarinete oboe fagot saxofón
        trompeta trombón tuba trompa corneta tambor bombo platillo batería
        timbal xilófono maraca pandereta triángulo gaita acordeón armónica
        órgano teclado sintetizador banjo ukelele mandolina laúd bandurria
        charango cítara lira quena ocarina cajón bongó conga güiro marimba
        cantante coro orquesta banda grupo director batuta músico pianista
        guitarrista violinista tenor soprano barítono bajo contralto ópera
        zarzuela concierto sinfonía sonata rock jazz blues salsa tango
        flamenco bolero rumba jota vals polca cumbia merengue bachata rap
        himno nana villancico estribillo estrofa letra micrófono altavoz
        disco radio tocadiscos ensayo escenario solista dúo trío cuarteto
        quinteto aplauso silencio sostenido bemol agudo grave
    """),
    ("la ciudad", """
        ciudad calle avenida plaza parque acera esquina semáforo farola
        banco fuente edificio rascacielos torre bloque tienda mercado
        supermercado panadería carnicería pescadería frutería librería
        papelería ferretería zapatería joyería juguetería peluquería
        floristería quiosco cafetería restaurante bar hotel hostal correos
        ayuntamiento iglesia catedral museo teatro cine comisaría cuartel
        palacio monumento estatua puente túnel barrio distrito centro
        suburbio afueras glorieta rotonda paseo bulevar callejón
        alcantarilla cloaca tráfico atasco peatón vecino alcalde ciudadano
        cabina contenedor aparcamiento parquímetro oficina fábrica almacén
        taller ambulatorio zoológico acuario mirador muralla obelisco
        parada marquesina capital urbanización solar obra asfalto adoquín
        bordillo escaparate letrero cartel anuncio ruido multitud basura
        embajada juzgado cárcel prisión tribunal mercadillo feria verbena
        sirena
    """),
    ("el campo y la granja", """
        campo granja establo cuadra corral gallinero pocilga redil aprisco
        majada pajar granero silo molino pozo abrevadero comedero pesebre
        heno paja trigo cebada centeno avena arroz girasol alfalfa algodón
        vid olivo olivar huerto huerta cosecha siembra vendimia trilla
        arado cosechadora remolque carro hoz horca rastrillo semilla surco
        parcela finca cortijo masía caserío rancho hacienda aldea pueblo
        vaca toro buey ternero oveja carnero cordero cabra chivo cerdo
        gallina gallo pollito pato oca pavo conejo caballo yegua burro mula
        pastor manada ganado leche queso huevo lana estiércol abono riego
        acequia cerca valla alambrada sendero camino prado pasto dehesa
        barbecho labranza agricultura ganadería yunta yugo carreta espiga
        grano trillo era fardo invernadero tierra barro charca estanque
        cencerro herradura montura
    """),
    ("la familia y las personas", """
        familia padre madre papá mamá hijo hija hermano hermana abuelo
        abuela nieto nieta bisabuelo bisnieto tío tía primo prima sobrino
        sobrina suegro suegra yerno nuera padrino madrina ahijado marido
        esposo esposa mujer hombre novio novia pareja bebé chico chica
        muchacho muchacha joven adulto anciano viejo vecino amigo amiga
        gemelo mellizo huérfano viudo viuda padrastro madrastra hermanastro
        hijastro tatarabuelo antepasado descendiente heredero pariente
        familiar generación infancia juventud vejez nacimiento boda bautizo
        aniversario herencia apellido nombre apodo mote matrimonio divorcio
        adopción linaje clan tribu gente persona invitado huésped anfitrión
        forastero visitante chaval crío adolescente caballero dama doncella
        rey reina príncipe princesa hogar
    """),
    ("comidas y platos", """
        pan arroz pasta macarrón espagueti fideo pizza hamburguesa
        bocadillo sándwich tortilla paella gazpacho salmorejo cocido fabada
        potaje guiso estofado puchero sopa caldo crema puré ensalada
        croqueta empanada empanadilla churro ensaladilla filete chuleta
        carne pescado huevo salchicha chorizo jamón salchichón morcilla
        lomo queso mantequilla yogur nata flan natillas helado tarta pastel
        bizcocho galleta magdalena cruasán rosquilla turrón mazapán
        polvorón caramelo chocolate chicle golosina mermelada miel azúcar
        sal pimienta aceite vinagre mayonesa salsa alioli harina cereal
        tostada desayuno almuerzo comida merienda cena aperitivo tapa pincho
        postre entrante menú plato ración taco burrito enchilada tamal
        arepa ceviche asado barbacoa parrillada albóndiga canelón ravioli
        cuscús fideuá migas torrija pisto gofre tortita panqueque bollo
        ensaimada picatoste longaniza butifarra cecina tocino panceta
        callos menestra escalivada sofrito
    """),
    ("bebidas", """
        agua leche café zumo jugo refresco gaseosa soda tónica limonada
        naranjada batido horchata granizado chocolate cacao infusión tila
        manzanilla poleo menta mate vino tinto rosado clarete cava champán
        sidra cerveza clara mosto sangría calimocho vermut licor ron
        ginebra vodka whisky tequila mezcal pisco brandy anís orujo jerez
        aguardiente pacharán absenta chupito cóctel mojito margarita
        daiquiri ponche chicha pulque atole guarapo kéfir cortado capuchino
        expreso carajillo descafeinado bebida botella vaso taza copa jarra
        lata botijo pajita hielo cubito brindis barra sorbo trago
        cantimplora barril tonel bodega hidromiel licuado néctar
        champurrado
    """),
    ("sentimientos y cualidades", """
        alegría tristeza miedo amor odio ira rabia celos envidia orgullo
        vergüenza culpa calma paz esperanza nostalgia ternura amistad
        confianza paciencia bondad honestidad valor valentía coraje humildad
        generosidad simpatía felicidad asco sorpresa angustia ansiedad
        euforia deseo pasión ilusión decepción soledad aburrimiento
        curiosidad entusiasmo gratitud compasión lealtad sinceridad pereza
        timidez terquedad asombro alivio placer dolor pena melancolía
        serenidad tranquilidad nervios estrés furia enfado disgusto temor
        pánico terror horror gozo dicha amabilidad empatía respeto encanto
        humor ánimo desánimo desprecio rencor soberbia avaricia codicia
        alegre triste feliz amable valiente generoso simpático tímido
        honrado sensato prudente paciente sabio torpe
    """),
    ("verbos de acción", """
        correr saltar nadar comer beber dormir cantar bailar escribir leer
        jugar andar caminar subir bajar abrir cerrar empujar tirar lanzar
        coger agarrar soltar cortar pegar pintar dibujar cocinar lavar
        limpiar barrer fregar planchar coser tejer construir romper
        arreglar girar rodar volar trepar escalar gatear patinar esquiar
        remar pescar cazar sembrar regar cavar plantar recoger buscar
        encontrar esconder mirar escuchar oler tocar probar hablar gritar
        susurrar reír llorar sonreír abrazar besar saludar ayudar llamar
        esperar viajar conducir llegar salir entrar volver sentar levantar
        empezar terminar ganar perder contar sumar restar medir pesar
        llenar vaciar servir comprar vender pagar guardar mover sacudir
        agitar mezclar hervir freír asar hornear silbar aplaudir patear
    """),
    ("países", """
        alemania francia italia portugal grecia suiza austria bélgica
        holanda irlanda inglaterra noruega suecia finlandia dinamarca
        islandia polonia rusia ucrania rumanía hungría bulgaria serbia
        croacia albania turquía chipre malta estonia letonia lituania
        eslovenia eslovaquia mónaco andorra marruecos argelia túnez libia
        egipto sudán etiopía kenia tanzania nigeria ghana senegal malí
        camerún angola zambia mozambique madagascar sudáfrica namibia china
        japón corea india pakistán irán irak siria israel jordania líbano
        yemen omán catar kuwait afganistán nepal bután tailandia vietnam
        camboya laos malasia filipinas indonesia mongolia australia fiyi
        samoa tonga méxico guatemala honduras nicaragua panamá cuba haití
        jamaica colombia venezuela ecuador perú bolivia chile argentina
        uruguay paraguay brasil canadá guyana surinam belice
    """),
    ("la salud", """
        médico enfermero enfermera dentista cirujano pediatra farmacéutico
        psicólogo psiquiatra oculista óptico veterinario cardiólogo
        dermatólogo ginecólogo neurólogo oncólogo traumatólogo anestesista
        radiólogo matrona partera celador sanitario paramédico logopeda
        podólogo dietista ortodoncista hospital clínica ambulancia camilla
        jeringuilla vacuna pastilla jarabe receta venda tirita escayola
        termómetro estetoscopio fonendo bisturí quirófano consulta
        urgencias farmacia medicina fiebre tos gripe catarro resfriado
        herida cicatriz alergia diagnóstico análisis radiografía ecografía
        operación paciente salud enfermedad dolor virus microbio bacteria
        antibiótico pomada gasa algodón muleta tensión pulso
    """),
    ("el jardín y las plantas", """
        jardín planta flor rosa clavel tulipán margarita girasol lirio
        azucena amapola violeta orquídea jazmín lavanda romero tomillo
        hortensia geranio begonia petunia dalia crisantemo narciso jacinto
        gladiolo magnolia camelia azalea buganvilla hiedra helecho cactus
        musgo césped hierba seto arbusto árbol pino roble encina haya abeto
        ciprés sauce álamo chopo olmo fresno nogal almendro cerezo manzano
        naranjo limonero palmera eucalipto acacia abedul arce tilo laurel
        boj bambú raíz tallo hoja rama tronco pétalo semilla bulbo brote
        yema espina polen savia tiesto abono pérgola parterre rosal
        enredadera trepadora jardinera vivero semillero injerto poda riego
        aspersor cortacésped hierbabuena ortiga trébol junco nenúfar loto
        mimosa gardenia peonía anémona lila madreselva glicina adelfa
        pensamiento caléndula jara brezo retama aloe ficus poto drago bonsái
        capullo
    """),
    ("el tiempo y el calendario", """
        tiempo segundo minuto hora día semana mes década siglo milenio
        época era momento instante rato tarde noche mediodía medianoche
        madrugada amanecer alba anochecer hoy ayer anteayer futuro presente
        pasado lunes martes miércoles jueves viernes sábado domingo enero
        febrero marzo abril mayo junio julio agosto septiembre octubre
        noviembre diciembre primavera verano invierno estación calendario
        agenda fecha reloj despertador cronómetro alarma retraso fiesta
        festivo feriado víspera fin principio final comienzo duración
        quincena trimestre semestre lustro aniversario navidad nochevieja
        nochebuena carnaval pascua vacaciones jornada horario plazo después
        pronto temprano luego siempre nunca jamás ahora entonces todavía
        diario semanal mensual anual almanaque efeméride equinoccio
        solsticio clepsidra manecilla péndulo eternidad
    """),
    ("juegos y juguetes", """
        juego juguete pelota balón peluche osito cometa globo peonza trompo
        yoyó canica cromo puzle rompecabezas dominó ajedrez parchís oca
        naipe baraja carta dado ficha tablero ruleta bingo lotería tómbola
        columpio tobogán balancín carrusel noria tiovivo arenero rayuela
        escondite comba aro patín soldadito marioneta títere disfraz
        máscara careta tirachinas pompa burbuja sonajero castillo casita
        cocinita plastilina maqueta robot consola videojuego mando
        caballito boliche taba chapa diábolo dardo diana mus tute brisca
        póquer solitario crucigrama adivinanza acertijo trabalenguas
        charada mímica corro zanco bumerán tirolina laberinto premio turno
        partida
    """),
]


def spelled(tool, words):
    """The game's form of each of `words`, in order with repeats dropped, as
    `kalundo-lists make` writes them; exits with the tool's report when it
    refuses them."""
    with tempfile.TemporaryDirectory() as tmp:
        source = pathlib.Path(tmp) / "words.txt"
        source.write_text("".join(w + "\n" for w in words), encoding="utf-8")
        folder = pathlib.Path(tmp) / "lists"
        env = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")
        run = subprocess.run([tool, "make", str(source), str(folder)], env=env,
                             capture_output=True, text=True, check=False)
        if run.returncode != 0:
            return None, run.stderr.strip()
        lines = []
        for number in range(1, 31):
            lines += (folder / f"LISTE{number}.TXT").read_bytes().decode("ascii").split("\r\n")[:-1]
    # The lists hold the words in turn, every word before any comes again.
    count = lines.index(lines[0], 1) if lines[0] in lines[1:] else len(lines)
    return lines[:count], None


def build(tool, themes):
    """Each theme's words in game spelling; stops at the first faulty word."""
    lists = []
    for number, (theme, text) in enumerate(themes, start=1):
        given = text.split()
        where = f"list {number} ({theme})"
        for word in given:
            if "ñ" in word.lower():
                sys.exit(f"{where}: {word!r} has an N-tilde, which the board plays as N")
        words, refusal = spelled(tool, given)
        if refusal is not None:
            sys.exit(f"{where}: kalundo-lists refuses it:\n{refusal}")
        if len(words) != len(given):
            seen = {}
            for word in given:
                plain = spelled(tool, [word])[0][0]
                if plain in seen:
                    sys.exit(f"{where}: {seen[plain]!r} and {word!r} are both {plain} in the game's spelling")
                seen[plain] = word
        for word, plain in zip(given, words):
            letters = len(plain.replace("-", ""))
            if not MIN_LETTERS <= letters <= MAX_LETTERS:
                sys.exit(f"{where}: {word!r} has {letters} letters")
        if not MIN_WORDS <= len(words) <= MAX_WORDS:
            sys.exit(f"{where}: {len(words)} words")
        lists.append(words)
    return lists


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description="Writes the game's 30 word lists from their themes.")
    parser.add_argument("--kalundo-lists", default=str(root / "build" / "kalundo-lists"))
    parser.add_argument("--out", default=str(root / "data"))
    args = parser.parse_args()
    if len(THEMES) != 30:
        sys.exit(f"{len(THEMES)} themes, want 30")
    data = pathlib.Path(args.out)
    data.mkdir(exist_ok=True)
    for number, words in enumerate(build(args.kalundo_lists, THEMES), start=1):
        path = data / f"LISTE{number}.TXT"
        path.write_bytes("".join(w + "\r\n" for w in words).encode("ascii"))
        print(f"{path.name:12} {len(words):4}  {THEMES[number - 1][0]}")


if __name__ == "__main__":
    main()
