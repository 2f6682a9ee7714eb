/*
 * Copies built-in English texts from constant arrays into tables shared across the namespace:
 * household tips with their keywords, proverbs, and the 81 sayings of the Tao Te Ching. FillTips
 * writes two parallel tip tables and the proverb table together with their counts, while
 * FillTaoReadings lays the sayings out on a grid of nine by nine. The two procedures share no data
 * and can run in either order. Each one clears its tables before writing, so it can be run again.
 * Nothing here locks the tables, so a reader has to wait until the fill procedure concerned has
 * returned.
 */
#include "QvTips.h"

#include <iterator>

namespace QvGlobal {

// Row n belongs to the same tip as row n of TipTitles, so a change that sorts, removes or inserts
// rows in one table has to do the same in the other. FillTips writes rows 0 to 182; the later rows
// that the declared size allows get no text here, which is why a reader needs TipCount and not the
// size of the table as its limit.
QvArray<QString> TipTexts(0, 200);
// Despite the name, a row holds the comma-separated keywords of a tip and not a heading. The lists
// are not unique: "Colour" on its own stands in rows 171, 172, 174, 175, 176 and 178, so a keyword
// list cannot serve as a key to a single tip. Only the row number links it to its text.
QvArray<QString> TipTitles(0, 200);
// Number of tips and not the last row: after FillTips it is 183 and the last tip sits in row 182,
// so a loop runs while row < TipCount. It starts at 0, so a loop bounded by it does nothing if it
// runs before the first fill.
qint16 TipCount = 0;
// Proverbs have no keywords, so one table is enough for them. Its row numbers have nothing to do
// with those of the tip tables, although FillTips fills all three. Rows 0 to 90 are written.
QvArray<QString> Proverbs(0, 200);
// Kept apart from TipCount because the two lists differ in length, 91 proverbs against 183 tips.
// Using the wrong count would either run on into rows without a proverb or, the other way round,
// leave tips 91 to 182 unreachable.
qint16 ProverbCount = 0;
// Saying s, counted from 1, lies at row (s - 1) / 9 and column (s - 1) % 9. Saying 1 is therefore
// at (0, 0), saying 10 at (1, 0) and saying 81 at (8, 8). Both indices run from 0 to 8 in the
// fill; nothing here writes an index of 9. There is no count beside this table, since the number
// of sayings is fixed at 81.
QvArray2<QString> TaoReadings(0, 9, 0, 9);

namespace {

// Keeps the keywords and the text of a tip side by side in the source, so that neither can slip
// against the other while the list is edited; FillTips then splits the pair over two tables. The
// unnamed namespace keeps the type private to this source file, so another file can have its own
// Tip without a clash. It holds bare pointers to string literals, which live as long as the
// program, so there is nothing to free.
struct Tip {
    // Has to stay the first field, because the rows in FillTips are initialised by position. Both
    // fields have the same type, so swapping them here or in a row would still compile and would
    // put the texts in TipTitles and the keywords in TipTexts. Singular and plural forms both
    // occur, such as Mirrors in row 0 and Mirror in row 16, and an exact comparison treats them as
    // different words.
    const char *keywords;
    // A row that gives only one string leaves this pointer null, and QString::fromUtf8 turns a
    // null pointer into a null QString. That also happens when the comma between the two strings
    // is forgotten: the compiler joins adjacent literals into one, which becomes the keywords. The
    // number of rows stays the same, so the size check does not notice it.
    const char *text;
};

} // namespace

// Works in three stages: clear the three tables, split the tip pairs into TipTitles and TipTexts
// under a common row number, then copy the proverbs. The source arrays are static and constant, so
// they are not built again on each call. The number behind each tip is its row in the tables,
// counted from 0. A tip inserted in the middle moves all later ones up by a row, so numbers noted
// elsewhere stay valid only if new tips go at the end; either way the trailing numbers and the
// size check need to follow.
void FillTips()
{
    // clang-format off
    static const Tip tips[] = {
        {"Dining Room, Food, Mirrors", "Mirrors in the Dining Room Double the Food, and Indicate Plenty for the Family"}, // 0
        {"Dining Room, Energy, Table", "A Round or Oval Dining Table lets the Energy flow smoothly and keeps the Conversation friendly"}, // 1
        {"Chairs, Dining Room", "Seat the Family on an Even Number of Chairs, for Pairs bring Harmony to the Dining Room"}, // 2
        {"Dining Room, Door, Table", "Do not set the Dining Table in a direct Line with the Front Door, or the Family Wealth will flow out"}, // 3
        {"Colour, Dining Room", "Warm Colours such as Peach, Apricot and Soft Yellow stimulate the Appetite in a Dining Room"}, // 4
        {"Dining Room, Food, Paintings", "A Painting of Ripe Fruit or a Full Harvest on the Dining Room Wall invites Abundance"}, // 5
        {"Beams, Dining Room, Table", "Never seat Family or Guests under an Overhead Beam at the Dining Table, as it brings Arguments"}, // 6
        {"Dining Room, Light, Table", "A Bright Chandelier above the Dining Table lifts the Energy of every Family Meal"}, // 7
        {"Dining Room, Food, Kitchen", "Keep the Dining Room close to the Kitchen, so that Food arrives warm and its Nourishment is kept"}, // 8
        {"Dining Room, Toilet", "Never let a Toilet open onto the Dining Room; keep its door closed and screen it during Meals"}, // 9
        {"Dining Room, Flowers, Table", "Fresh Flowers on the Dining Table bring Yang Energy, but take them away before they wilt"}, // 10
        {"Front Door, House", "The Front Door is the Mouth of the House, where Chi enters, so keep it clean, bright and uncluttered"}, // 11
        {"Front Door, Path", "A Gently Curving Path to the Front Door slows the Chi and brings Good Fortune into the Home"}, // 12
        {"Front Door, Road", "A Straight Road running directly at the Front Door sends a Poison Arrow of Sha Chi into the House"}, // 13
        {"Doors, House, Lines", "Three Doors in a straight Line let Chi rush through the House; hang a Screen or Curtain across one"}, // 14
        {"Front Door, Staircase", "A Staircase that runs straight down to the Front Door carries the Wealth of the House out of it"}, // 15
        {"Front Door, Mirror", "Never hang a Mirror directly facing the Front Door, for it sends Good Chi straight back out"}, // 16
        {"Chimes, Door, Wind", "Metal Wind Chimes hung just inside the Door ring in Fresh Chi each time a Visitor arrives"}, // 17
        {"Front Door, Lights", "Keep the Front Door well lit at Night; a Pair of Lights either side of it attracts Yang Energy"}, // 18
        {"Door, Plants", "Two Healthy Plants in Pots on either side of the Door guard the Entrance and welcome Visitors"}, // 19
        {"Door, Trees", "A Tree directly in front of the Door blocks the Chi from entering"}, // 20
        {"Door, Pillars", "A Lamp Post or Pillar facing the Door acts as a Poison Arrow; screen it with a Hedge or Trellis"}, // 21
        {"Colour, Front Door", "A Front Door facing South is best painted Red, one facing East Green, and one facing West White"}, // 22
        {"Door, Frog, Hall", "For Good Feng Shui place a three legged Chinese Frog inside your Front Door, facing inwards"}, // 23
        {"Colour, Hall, Light", "A Dark, Narrow Hall starves the House of Chi; brighten it with Good Lighting and a pale Colour"}, // 24
        {"Hall,Mirror", "A Mirror on the side Wall of a Narrow Hall widens the Space and lets Chi flow more freely"}, // 25
        {"Doors", "Doors should open fully into a Room; a Door blocked by Furniture behind it restricts Opportunity"}, // 26
        {"Door", "Oil a creaking Door. Its Noise disturbs the Chi of the whole Home"}, // 27
        {"Front Door, Toilet", "A Toilet must never be seen from the Front Door; keep its Door closed and hang a Curtain if needed"}, // 28
        {"Front Door, Plants, Window", "A Window directly opposite the Front Door lets Chi escape at once; stand a Tall Plant between them"}, // 29
        {"Front Door, House", "A Front Door in proportion to the House is best; too large lets Wealth out, too small chokes the Chi"}, // 30
        {"Chairs, Door, Living Room", "Arrange the Chairs of the Living Room so that no one sits with their Back to the Door"}, // 31
        {"Corners, Edges, Living Room, Plants", "A Bushy Plant in a Corner of the Living Room softens Sharp Edges and keeps the Chi moving"}, // 32
        {"Fish, Water", "An Aquarium of Eight Red Goldfish and One Black Fish in the South East attracts Wealth"}, // 33
        {"Fire, Fireplace", "A Fireplace in the North West is Fire at Heaven's Gate; a Bowl of Water nearby will calm it"}, // 34
        {"Living Room, Television", "Keep the Television in a Cabinet with Doors, and close them when nobody is watching"}, // 35
        {"Chair, Living Room", "The Main Chair of the Living Room needs a Solid Wall behind it and a clear view of the Entrance"}, // 36
        {"Living Room, Paintings", "Hang a Painting of Mountains behind the Sofa for Support, and one of Water in front for Prosperity"}, // 37
        {"Corners, Light", "A Lamp in a dark Corner keeps the Chi from growing stale"}, // 38
        {"Living Room, Objects", "Clear away Clutter, for Objects piled up in the Living Room trap Chi and keep it from the Family"}, // 39
        {"Living Room, Mirror, Shape", "An L-Shaped Living Room lacks a Corner; a Mirror on the inner Wall can restore the missing Space"}, // 40
        {"Beams, Living Room", "Exposed Beams over the Sofa press down on those below; hang two Bamboo Flutes from them to lift the Chi"}, // 41
        {"Flowers, Living Room", "Dried Flowers hold Dead Energy; give the Living Room Fresh Flowers instead, and change the Water often"}, // 42
        {"Fountains, Living Room, Water", "A small Fountain in the South East of the Living Room keeps Wealth flowing into the Home"}, // 43
        {"Living Room, Pictures", "Hang Pictures of the whole Family together in the Living Room to strengthen the Bonds between them"}, // 44
        {"Corners, Edges, Table", "A Coffee Table with Rounded Corners is kinder than one whose Sharp Edges point at the Seats"}, // 45
        {"House, Windows", "Clean the Windows often, for they are the Eyes of the House and dirty Windows dull its Vision"}, // 46
        {"Colour, Living Room", "Calm Earth Colours such as Beige, Cream and Terracotta make a Living Room restful and welcoming"}, // 47
        {"Dining Room, Living Room, Plants", "In an Open-Plan Room, a low Screen or a Row of Plants divides the Living Room from the Dining Room"}, // 48
        {"Air, Living Room, Windows", "Open the Windows of the Living Room each Morning to let Fresh Air replace the Stale Chi of the Night"}, // 49
        {"Air, Smoke", "Tobacco Smoke lingers in Curtains and Cushions and makes the Chi of a Room heavy and dull"}, // 50
        {"Chimes, Living Room", "A Six-Rod Metal Wind Chime in the North West of the Living Room brings Helpful People into your Life"}, // 51
        {"Lines", "Long straight Lines of Furniture make Chi race along them; break them with a Curved Piece or a Plant"}, // 52
        {"Energy, Pets", "A Pet brings lively Yang Energy into a quiet Home, as long as its Bed and Bowls are kept clean"}, // 53
        {"Kitchen, Pets", "Keep Birds and small Pets in the East, the Direction of Growth, and never in the Kitchen"}, // 54
        {"Living Room, Television", "Do not make the Television the Centre of the Living Room; set the Seats to face each other for Conversation"}, // 55
        {"Bedroom, Door", "Place the Bed so you can see the Door from it, but never with your Feet pointing straight out of it"}, // 56
        {"Bedroom, Mirrors", "Mirrors facing the Bed disturb Sleep and are said to invite a Third Party into a Marriage"}, // 57
        {"Beams, Bedroom", "Never sleep under an Overhead Beam"}, // 58
        {"Bedroom, Headboard", "A Bed needs a Solid Headboard set against a Solid Wall, to give you Support in Life"}, // 59
        {"Bedroom, Window", "Do not sleep with your Head beneath a Window, where Chi rushes past and Sleep becomes restless"}, // 60
        {"Bedroom, Flowers, Plants", "Keep Plants and Flowers out of the Bedroom, for their Yang Energy disturbs restful Sleep"}, // 61
        {"Bedroom, Fish, Water", "Aquariums and Water Features do not belong in the Bedroom, where they bring Loss of Money"}, // 62
        {"Bedroom, Television", "A Television in the Bedroom acts like a Mirror; cover it with a Cloth when you go to Sleep"}, // 63
        {"Machines", "Switch Machines off when not in use, for their Hum keeps the Chi restless"}, // 64
        {"Bedroom, Colour", "Soft Pastel Colours suit a Bedroom best; Bright Red keeps the Sleeper awake"}, // 65
        {"Bedroom, Corners", "The Sharp Corner of a Wardrobe pointing at the Bed sends a Poison Arrow at the Sleeper"}, // 66
        {"Bedroom, Pictures", "Pictures of Pairs, such as Mandarin Ducks, in the South West of the Bedroom bless a Marriage"}, // 67
        {"Bathroom, Bedroom, Toilet", "A Bed should not share a Wall with a Toilet, nor stand beneath a Bathroom on the Floor above"}, // 68
        {"Children", "A Child's Bed with its Head to the East, the Direction of Growth, helps the Child to thrive"}, // 69
        {"Bedroom, Lights", "Soft Lights that can be dimmed suit the Yin Energy of a Bedroom better than a harsh Ceiling Lamp"}, // 70
        {"Bedroom, Objects", "Clear out everything stored under the Bed, as Objects there block the Chi around the Sleeper"}, // 71
        {"Bedroom, Doors", "Two Bedroom Doors directly facing each other cause Quarrels between those who sleep behind them"}, // 72
        {"Children, Pictures", "Display the Children's Drawings and Certificates on the West Wall, the Direction of Children"}, // 73
        {"House, Staircase", "A Spiral Staircase in the Centre of the House drills into its Heart; wind a Plant around its Rail"}, // 74
        {"Bedroom, Paintings", "Hang no Paintings of Stormy Seas or Waterfalls above the Bed; choose calm, restful Scenes"}, // 75
        {"Bedroom, Mirror", "If a Wardrobe Mirror faces the Bed, cover it at Night or turn the Bed away from it"}, // 76
        {"Bedroom, Desk", "A Desk in the Bedroom brings Work into the Place of Rest; screen it off when the Day is done"}, // 77
        {"Bathroom, Bedroom", "Keep the Door of an En Suite Bathroom closed, so its Water Chi does not drain the Bedroom"}, // 78
        {"Bedroom, Colour", "A Couple may add touches of Pink or Red to the Bedroom to rekindle Romance, but never too much"}, // 79
        {"Children, Light", "A Night Light in a Child's Room is best kept soft and low, so it does not keep the Child awake"}, // 80
        {"Energy, Objects", "Things you neither use nor love drain your Energy; give away one unwanted Object every Day"}, // 81
        {"Mirrors, Pillars", "Soften a Square Pillar by growing a Climbing Plant around it or by covering it with Mirrors"}, // 82
        {"Fish, Pets", "Feed Pet Fish at the same time each Day and clean their Tank before the Water turns cloudy"}, // 83
        {"Corners, Light Bulbs", "Replace a blown Light Bulb at once. A Dark Corner gathers Stagnant Chi"}, // 84
        {"Bedroom, Children, Colour", "A Child's Bedroom can take Bright Colours in the Play Area, but Calm ones near the Bed"}, // 85
        {"Fire, Kitchen, Water", "Keep the Stove apart from the Sink and the Fridge, for Fire and Water clash in the Kitchen"}, // 86
        {"Door, Kitchen", "Whoever cooks should see the Kitchen Door from the Stove, and never be startled from behind"}, // 87
        {"Food, Kitchen", "A full Rice Jar in the Kitchen means the Family will never go hungry"}, // 88
        {"Kitchen, Objects", "Keep Knives in a Drawer or Block, for Blades on open display cut into the Harmony of the Family"}, // 89
        {"Kitchen, Machines", "Keep Kitchen Machines clean and working, and repair or replace any that break down"}, // 90
        {"Air, Food, Kitchen, Light", "A Kitchen needs plenty of Light and Fresh Air, for Food cooked in a dark Kitchen carries dull Chi"}, // 91
        {"Kitchen, Toilet", "Never let a Toilet open straight into the Kitchen"}, // 92
        {"Fire, Kitchen", "The Stove is the Source of the Family's Wealth; keep it spotless and use every Burner in turn"}, // 93
        {"Bathroom, Water", "Keep the Bathroom Door closed, so that Good Chi is not flushed away with the Water"}, // 94
        {"Bathroom, Plants", "Healthy Green Plants in the Bathroom soak up excess Water Chi and bring it back to Life"}, // 95
        {"Bathroom, Mirror", "A full-length Mirror on the outside of the Bathroom Door makes the Room seem to disappear"}, // 96
        {"Bathroom, Colour", "Earth Colours in the Bathroom, such as Sand and Terracotta, hold back its draining Water"}, // 97
        {"Bathroom, Kitchen, Water", "Repair dripping Taps in the Kitchen and Bathroom at once, as each Drip is Wealth leaking away"}, // 98
        {"Toilet, Water", "Keep the Toilet Lid down, so that Good Fortune is not flushed away"}, // 99
        {"Doors, Toilets", "Two Toilets side by side double the draining of Chi; keep both their Doors closed at all times"}, // 100
        {"House, Toilet", "A Toilet in the Centre of the House drains the Heart of the Home; keep it clean, closed and bright"}, // 101
        {"Objects, Store Room", "Broken Objects kept in the Store Room hold Stagnant Chi; mend them or throw them away"}, // 102
        {"Store Room", "Put the Store Room in an Inauspicious Location of the House, where it keeps the Bad Chi quiet"}, // 103
        {"Light, Store Room", "Fit a Light in the Store Room and switch it on now and then, so that Chi cannot stagnate there"}, // 104
        {"Air, Energy, Store Room", "Let some Air into the Store Room, for a Damp and Closed Space breeds Stale Energy"}, // 105
        {"Door, Store Room", "Keep the Store Room Door shut, and never let Boxes pile up in the way to it"}, // 106
        {"Desk, Door, Office", "Place your Desk in the Command Position, facing the Door with a Solid Wall behind you"}, // 107
        {"Chair, Office", "An Office Chair with a High Back gives you Support, like a Mountain standing behind you"}, // 108
        {"Office, Window", "Never sit with your Back to an Office Window, for there is then no Support behind you"}, // 109
        {"Beams, Desk, Office", "A Beam over your Desk presses down on your Thinking; move the Desk out from under it"}, // 110
        {"Edges, Machines, Plants", "A Healthy Plant beside your Desk absorbs the Sharp Chi given off by Machines and Edges"}, // 111
        {"Machines, Office", "Keep Computers, Printers and other Office Machines in good repair, for a broken Machine stalls Progress"}, // 112
        {"Colour, Office", "Pale Green or Soft Blue Walls calm a busy Office"}, // 113
        {"Light, Office", "Good Light is vital in an Office, as Dim Light breeds Fatigue and Careless Mistakes"}, // 114
        {"Fish, Office, Water", "A small Aquarium in the North of your Office supports the Luck of your Career"}, // 115
        {"Door, Office", "Do not sit directly in line with the Office Door, or you will be caught in the rush of Chi"}, // 116
        {"Chair, Corners, Office", "The Sharp Corners of Filing Cabinets must never point at your Chair; move or soften them"}, // 117
        {"Chair, Office, Picture", "A Picture of a Mountain behind your Chair brings the Support of Influential People"}, // 118
        {"Desk, Objects, Office", "Keep the Desk clear, for Piles of Papers and Objects block the way for New Opportunities"}, // 119
        {"Office, Paintings, Water", "A Painting of Flowing Water in front of your Desk brings Business; never hang one behind you"}, // 120
        {"Desk, Office, Pillars", "In an Open-Plan Office, never sit facing the Sharp Edge of a Square Pillar"}, // 121
        {"Bookcase, Office", "Open Bookcase Shelves are like Blades aimed at whoever sits before them; fit them with Doors"}, // 122
        {"Office, Shape", "A Regular Shaped Office is easier to work in than an L Shape or a Room with a missing Corner"}, // 123
        {"Office, Road, Window", "An Office Window facing a Straight Road aimed at it lets in Sha Chi; screen it with Blinds"}, // 124
        {"Chimes, Office", "A Wind Chime near an Office Door breaks up Chi that rushes in too fast from a Long Corridor"}, // 125
        {"Colour, Office", "A touch of Red in the South of your Office helps your Fame and Reputation to grow"}, // 126
        {"Energy, Office", "Change the Ornaments of your Office with the Seasons, so that its Energy never grows stale"}, // 127
        {"Desk, Study", "Place the Study Desk so that you face your best Direction for Education while you work"}, // 128
        {"Colour, Study", "Soft Yellow or Pale Green in the Study helps Concentration and Clear Thinking"}, // 129
        {"Bookcase, Desk, Study", "Books on Shelves above the Desk weigh on the Mind; keep them in a Bookcase to one side"}, // 130
        {"Light, Study", "Let Daylight fall on the Study Desk from the Side, never from straight behind you"}, // 131
        {"Children, Desk, Study", "A Child's Study Desk facing North East, the Direction of Knowledge, helps with Examinations"}, // 132
        {"Study, Window", "Sit facing into the Study, not out of the Window, or the View will draw your Mind away"}, // 133
        {"Objects, Study", "A Crystal Globe on the Study Desk, turned once a Day, activates the Luck of Education"}, // 134
        {"Plants, Study", "A Pot of Lucky Bamboo in the East of the Study encourages Steady Growth in Learning"}, // 135
        {"Study", "A Study should be quiet and away from the Front Door, the Kitchen and the noise of the Street"}, // 136
        {"Pictures, Study", "Pictures of Scholars, Mountains or a Rising Sun in the Study inspire steady Learning"}, // 137
        {"Machines, Study", "Switch off the Computer in the Study when you are done, and tidy its Cables out of sight"}, // 138
        {"Chair, Study", "A firm Study Chair with a Solid Back keeps you alert and supported through long hours of Work"}, // 139
        {"Beams, Study", "Never set the Study Desk beneath a Beam, which bears down on the Thoughts of whoever sits there"}, // 140
        {"Corners, Study", "Keep the North East Corner of the Study bright and tidy, as it rules Knowledge and Self Cultivation"}, // 141
        {"Study, Television", "Keep the Television out of the Study, where it scatters the Mind"}, // 142
        {"Air, Study", "Open the Study Window for a few minutes each Hour, as Fresh Air sharpens a tired Mind"}, // 143
        {"Energy, Study", "A Study used only for Storage loses its Energy; work in it a little every Day to keep it alive"}, // 144
        {"Children, Desk, Study", "Give each Child a Desk of their own, in a Corner of the Study kept only for Learning"}, // 145
        {"Colour, Shape", "Your Personal Element, from the Year of your Birth, tells you the Shape and Colour that suit you best"}, // 146
        {"Bedroom, Headboard", "If your element is Wood, have a tall, upright headboard in natural wood or a shade of green"}, // 147
        {"Bedroom, Headboard", "If your element is Fire, have a bright coloured headboard with an angular shape"}, // 148
        {"Bedroom, Headboard", "If your element is Earth, have a low, square headboard in a warm yellow or brown"}, // 149
        {"Bedroom, Headboard", "If your element is Metal, have a rounded or arched headboard in white, silver or gold"}, // 150
        {"Bedroom, Headboard", "If your element is Water, have a headboard with a gently wavy top in blue or black"}, // 151
        {"Objects", "Objects made of your own Element, or of the Element that produces it, strengthen you wherever they stand"}, // 152
        {"Garden, House, Trees", "Tall Trees behind the House give Support, like the Black Tortoise guarding its Back"}, // 153
        {"Garden, Paths", "Curving Paths through a Garden let Chi meander gently and gather among the Plants"}, // 154
        {"Garden, Water", "A Pond in front of the House brings Wealth, but Water behind the House brings Loss"}, // 155
        {"Fountains, Garden, Water", "A Garden Fountain should send its Water flowing towards the House, never away from it"}, // 156
        {"Fish, Garden", "Koi in a Garden Pond are a Symbol of Wealth and Perseverance; keep their Water clean"}, // 157
        {"Flowers, Garden", "Red and Yellow Flowers in the South of the Garden brighten the Fame of the Family"}, // 158
        {"Corners, Garden, Light, Shape", "A Garden Light set in a missing Corner of an L-Shaped House makes the Shape whole again"}, // 159
        {"House, Road", "A House at a T Junction takes the full force of the Traffic; screen it with a Hedge or Wall"}, // 160
        {"House, Shape", "A House of Regular Shape, Square or Rectangular, holds Chi better than an Irregular one"}, // 161
        {"House, Trees", "Remove Dead Trees near the House, for they carry the Chi of Decay to the Home"}, // 162
        {"Path, Road", "A Path that runs straight from the Road to the Door speeds the Chi too much; add a gentle Curve"}, // 163
        {"Garden, Pets", "Give Pets a Corner of the Garden of their own, and keep it clean so their Energy stays bright"}, // 164
        {"Energy, Smoke", "A Stick of Incense lit in a Stale Room lets its Smoke carry away the Chi of Old Quarrels"}, // 165
        {"Fire", "Light Candles in the South to warm your Reputation"}, // 166
        {"Water, Wind", "Feng Shui means Wind and Water; Chi is scattered by the Wind and held where Water gathers"}, // 167
        {"Edges, House, Mirror", "Sharp Roof Edges pointing at your House are Poison Arrows; deflect them with a Bagua Mirror outside"}, // 168
        {"Garden, Trees, Wind", "A Row of Trees on the North side of the Garden shelters the House from Cold Winds"}, // 169
        {"Light, Path", "Light the Path to your Door at Night to guide Good Chi and Visitors safely to the House"}, // 170
        {"Colour", "Green, the Colour of Wood, in the East of a Room brings Health and Family Harmony"}, // 171
        {"Colour", "Red in the South brings Fame, but too much of it breeds Anger"}, // 172
        {"Children, Colour", "White and Metallic Colours in the West support the Luck of Children and Creativity"}, // 173
        {"Colour", "Yellow and Earth Colours in the South West strengthen Love and Marriage"}, // 174
        {"Colour", "Blue and Black in the North, the Direction of Water, support a smooth Career"}, // 175
        {"Colour", "Too many Colours confuse the Chi. Choose one Main Colour and two Accents for a Room"}, // 176
        {"Colour, Energy", "Bright Yang Colours lift the Energy of a Room where People gather, Yin Colours calm a Room of Rest"}, // 177
        {"Colour", "Purple and Gold in the South East stir the Luck of Wealth"}, // 178
        {"Fire, Kitchen", "The Kitchen is best placed in an Inauspicious Location, where its Fire burns up the Bad Luck"}, // 179
        {"Front Door", "Let the Front Door face your best Direction, so that the Chi entering is the Chi that suits you"}, // 180
        {"Dining Room", "The South East and the East are good locations for a Dining Room, where Wealth and Health are fed"}, // 181
        {"Study", "The East, South East, South and North West are the best locations for a Study"}, // 182
    };
    // The number behind each proverb is its row in Proverbs, counted from 0 like the tips. A comma
    // forgotten at the end of a line would make the compiler join two proverbs into one string.
    // Unlike the same slip inside a tip, this shortens the array, here from 91 to 90, and the size
    // check below stops the build.
    static const char *const proverbs[] = {
        "To defeat an Army, you must capture the General", // 0
        "A journey of a thousand miles begins beneath your feet", // 1
        "Do not wait until you are thirsty to dig a well", // 2
        "When you drink the water, remember those who dug the well", // 3
        "A single spark can set the whole prairie ablaze", // 4
        "Three humble cobblers together outwit one wise strategist", // 5
        "Water carries the boat, and water can overturn it", // 6
        "Even the cleverest cook cannot make a meal without rice", // 7
        "Distant water will not put out a fire close at hand", // 8
        "A good neighbour nearby is worth more than a relative far away", // 9
        "Hearing a hundred times is not as good as seeing once", // 10
        "One generation plants the trees, the next enjoys the shade", // 11
        "The frog at the bottom of a well sees only a patch of sky", // 12
        "Do not add legs when you draw a snake", // 13
        "When the lips are gone, the teeth feel the cold", // 14
        "Bitten once by a snake, you fear a well rope for ten years", // 15
        "The tallest tree is the first to catch the wind", // 16
        "The bird that puts its head out is the first to be shot", // 17
        "A tiger father never raises a dog", // 18
        "Without entering the tiger's den, you cannot catch its cub", // 19
        "He who rides a tiger finds it hard to dismount", // 20
        "Learning is rowing upstream; stop, and you drift back", // 21
        "An inch of time is an inch of gold, yet gold cannot buy time", // 22
        "Rivers and mountains are easily changed, a man's nature hardly", // 23
        "Loud thunder often brings only a little rain", // 24
        "When all gather firewood, the flames burn high", // 25
        "A fall into the pit, a gain in your wit", // 26
        "The old man lost his horse, but who could say it was bad luck", // 27
        "Better the head of a chicken than the tail of an ox", // 28
        "Clever words and a flattering face are seldom joined to virtue", // 29
        "Hurry and you will not arrive", // 30
        "A dyke a thousand miles long can fall through an ant hole", // 31
        "Where the will is firm, the task is done", // 32
        "Grind an iron bar long enough and it becomes a needle", // 33
        "Dripping water wears a hole in the stone", // 34
        "Near red paint you turn red, near black ink you turn black", // 35
        "Throw out a brick to draw in jade", // 36
        "Mend the fold even after a sheep is lost, it is not too late", // 37
        "He waited by the tree stump for another hare to stumble into it", // 38
        "Pulling at the seedlings does not help them grow", // 39
        "Blind men touching an elephant each describe a different beast", // 40
        "Kill the chicken to frighten the monkey", // 41
        "Playing the lute to a cow is wasted music", // 42
        "Muddy the water to catch the fish", // 43
        "The palest ink is better than the finest memory", // 44
        "When the tree falls, the monkeys scatter", // 45
        "Rotten wood can never be carved", // 46
        "A good horse does not turn back to graze the grass behind it", // 47
        "Of all the thirty six stratagems, running away is the best", // 48
        "Know yourself and your foe, and a hundred battles bring no defeat", // 49
        "The mantis stalks the cicada, not seeing the oriole behind it", // 50
        "The wise man who plans a thousand times will still err once", // 51
        "One chopstick snaps easily, but a bundle will not break", // 52
        "What you would not wish for yourself, do not do to others", // 53
        "Where three walk together, one of them can be my teacher", // 54
        "A teacher for a day is a father for a lifetime", // 55
        "True gold does not fear the furnace", // 56
        "You cannot wrap a fire in paper", // 57
        "A tiger leaves its skin behind, a man leaves his name", // 58
        "Good medicine is often bitter", // 59
        "Honest advice is hard on the ear but good for the deeds", // 60
        "If the upper beam is crooked, the lower ones will be askew", // 61
        "Every family has a scripture that is hard to recite", // 62
        "When the family is in harmony, all things prosper", // 63
        "Opportunity once lost does not come back", // 64
        "Blessings never come in pairs, and misfortunes never walk alone", // 65
        "Do not fear going slowly, fear only standing still", // 66
        "One kind of rice feeds a hundred kinds of people", // 67
        "A man is made by his clothes, a horse by its saddle", // 68
        "One evening's talk with a wise man beats ten years of books", // 69
        "Within the pages of books there is a house of gold", // 70
        "One more friend is one more road", // 71
        "A single tree does not make a forest", // 72
        "When people are of one heart, they can move Mount Tai", // 73
        "The greatest vessels take the longest to finish", // 74
        "When the melon is ripe, it falls from the vine by itself", // 75
        "Plant melons and you reap melons, sow beans and you reap beans", // 76
        "No flower blooms for a hundred days", // 77
        "The full moon begins to wane. The brimming cup begins to spill", // 78
        "A knife may be hidden behind a smile", // 79
        "The friendship of the wise is as plain as water", // 80
        "The sky has sudden storms, and people sudden fortunes", // 81
        "Nothing is hard in this world for one who sets his heart on it", // 82
        "Return what you borrow and it will be lent to you again", // 83
        "With a true friend, a thousand cups of wine are too few", // 84
        "A long road tests the horse, and long years show the heart", // 85
        "Without a compass and a ruler you cannot draw circles or squares", // 86
        "Keep the green hills and there will always be firewood", // 87
        "The onlooker sees clearly, the player is lost in the game", // 88
        "Trouble goes out of the mouth as illness comes in by it", // 89
        "A man thinks that he knows, but a woman knows she knows", // 90
    };
    // clang-format on
    static_assert(std::size(tips) == 183);
    // Both checks run at compile time and cost nothing at start-up. They tie the lists to their
    // trailing numbers: the last proverb is marked 90, so 91 entries are expected, just as the
    // last tip, 182, calls for 183. Adding or removing an entry means changing the figure here on
    // purpose. The checks see only the number of entries, not their wording or order, and they do
    // not compare it with the size of 200 given to the tables, so a list that grows towards 200
    // needs a larger table as well.
    static_assert(std::size(proverbs) == 91);

    // A second fill must leave no rows of an earlier one behind.
    TipTitles.clear();
    // Cleared together with TipTitles so that the pair never mixes rows of two fills. The counts
    // are not reset at this point, so during a second fill TipCount still says 183 while the rows
    // are being cleared and rewritten; that is one reason why nothing may read the tables before
    // the procedure returns.
    TipTexts.clear();
    // The loops below assign straight to a row number without setting a size first, so they count
    // on clear() leaving the rows of the declared range open for writing. A change to what clear()
    // does to the bounds would affect all the fills in this file.
    Proverbs.clear();
    // Serves both loops in turn as the row to write next. The range-based loops give no position
    // of their own, so it has to be counted by hand.
    int row = 0;
    // Taken by reference, so that the pair of pointers is not copied for each row. Walking the
    // array itself, rather than counting up to a fixed number, means that a longer list is copied
    // in full without a change to this loop.
    for (const Tip &tip : tips) {
        // fromUtf8 reads up to the terminating zero and makes a QString with its own copy of the
        // characters, so the table does not point back into the array above. The explicit decoding
        // also keeps the result independent of the system's local encoding, should a text ever
        // need a letter outside ASCII.
        TipTitles(row) = QString::fromUtf8(tip.keywords);
        // Uses the same row as the line above, and this is all that ties a text to its keywords.
        // For row 58, TipTitles gets "Beams, Bedroom" and TipTexts gets "Never sleep under an
        // Overhead Beam".
        TipTexts(row) = QString::fromUtf8(tip.text);
        // Moves on only after both halves are stored. An increment between the two assignments
        // would put each text one row below its keywords.
        ++row;
    }
    // Taken from the array and not from row, so it stays right however the loop is written.
    // std::size gives an unsigned size_t, and the cast makes the narrowing to 16 bits explicit;
    // 183 is far below the limit of 32767 for a qint16.
    TipCount = static_cast<qint16>(std::size(tips));
    // Set before the proverbs are copied, so for a short while it announces 91 rows that are not
    // yet written. This does no harm as long as the readers wait for the end of the fill, but a
    // reader on another thread could not take a count above zero as a sign that the table is
    // ready.
    ProverbCount = static_cast<qint16>(std::size(proverbs));
    // After the tips, row stands at 183. Without this reset the first proverb would go to row 183
    // and the last to row 273, beyond the declared 200, while readers going by ProverbCount would
    // look in rows 0 to 90 and find them empty.
    row = 0;
    // The increment comes after the use of the old value, so the first proverb goes to row 0 and
    // the last to row 90. When the loop ends, row is 91, the same as ProverbCount. A loop variable
    // of type const char * is a plain copy of a pointer, so no reference is needed here.
    for (const char *proverb : proverbs)
        Proverbs(row++) = QString::fromUtf8(proverb);
}

// Turns a flat list into grid positions, so the order of the entries is what gives a saying its
// place: swapping two lines swaps two cells, and no check would notice. The trailing numbers here
// count from 1, unlike those in FillTips, so an entry marked 48 has index 47. Each string holds a
// short heading, a colon and the reading, stored as one text without being split. Some headings
// occur twice, such as "Water" for sayings 8 and 78 and "Harmony" for 10 and 54, so a heading
// alone does not identify a saying.
void FillTaoReadings()
{
    // Saying n (1..81) of the Tao Te Ching, in order.
    // clang-format off
    static const char *const sayings[] = {
        "The Tao : The Tao that can be Named is Not the Eternal Tao, The Tao is Nameless but creates Heaven and Earth", // 1
        "Yin and Yang : There cannot be Beauty without Ugliness, Good without Evil, Life without Death, the Future without the Past", // 2
        "Wu Wei : Do not Honour the Talented and the People will not Compete, act without Striving and all things fall into Order", // 3
        "Limitless : The Tao is an Empty Vessel that is used but never filled, deep and still, the Ancestor of all things", // 4
        "Nature : Heaven and Earth have no Favourites, the space between them is like a Bellows, empty yet never exhausted", // 5
        "Experience : The Spirit of the Valley never dies, it is the Mysterious Mother, use it and it is never used up", // 6
        "Complete : Heaven and Earth endure because they do not live for themselves, the Sage puts himself last and so comes first", // 7
        "Water : The Highest Good is like Water, it benefits all things without Contending and settles in the Low places others scorn", // 8
        "Restraint : Fill a Bowl to the Brim and it spills, sharpen a Blade too far and it blunts, when your Work is done step back", // 9
        "Harmony : Can you hold Body and Soul as One, be as supple as a Newborn Child, give Life and Nourish without Possessing", // 10
        "The Void : Thirty Spokes share one Hub, but it is the Empty Centre that makes the Wheel turn, Use comes from what is Not", // 11
        "Senses : The Five Colours blind the Eye, the Five Notes deafen the Ear, the Sage follows his Inner Self, not his Eyes", // 12
        "Humanity : Favour and Disgrace are alike to be feared, love the World as your own Body and you can be trusted with it", // 13
        "Mystery : Looked at but not Seen, Listened to but not Heard, Grasped at but not Held, this is the Form of the Formless", // 14
        "Knowledge : The Ancient Masters were watchful as one crossing a Winter Stream, who can be Still until the Muddy Water clears", // 15
        "The Cycle : All things rise and all return to their Root, Returning to the Root is Stillness, to know the Constant is Insight", // 16
        "Authority : The best Leader is barely known, when his Work is done the People say We did it Ourselves", // 17
        "The Balance : When the Great Tao is forgotten, Kindness and Duty arise, when the Family quarrels, Dutiful Children appear", // 18
        "Simplicity : Give up Cleverness and the People gain a hundredfold, see the Plain, embrace the Simple, have few Desires", // 19
        "Difference : Others have more than enough, I alone seem to have Nothing, I alone am Different, for I am fed by the Great Mother", // 20
        "Virtue : The Greatest Virtue is to follow the Tao alone, Elusive and Intangible, yet within it lies the Essence of all things", // 21
        "Whole : Yield and remain Whole, Bend and be Straight, be Empty and be Filled, the Sage does not Contend and so none contend with him", // 22
        "Words : Nature speaks few Words, no Whirlwind lasts for a whole Morning", // 23
        "Pride : He who stands on Tiptoe is not steady, he who Boasts achieves nothing, he who praises Himself does not endure", // 24
        "Unending : Before Heaven and Earth there was something Silent and Formless, it stands Alone and Unchanging, call it the Tao", // 25
        "Calm : The Heavy is the Root of the Light, the Still is the Master of the Restless, to be Restless is to lose Self Mastery", // 26
        "Care : The good Traveller leaves no Tracks, the Sage is always ready to help People and so abandons no one", // 27
        "Equilibrium : Know the Strength of the Male but keep the Softness of the Female, be the Valley of the World, return to the Uncarved Block", // 28
        "Change : The World is a Sacred Vessel that cannot be Improved, whoever tries to grasp it will Lose it, the Sage avoids Excess", // 29
        "Force : Whoever advises a Ruler by the Tao does not use Force of Arms, where Armies camp only Thorns and Briars grow", // 30
        "Weapons : Weapons are Instruments of ill Omen, the Wise use them only when there is no Choice and take no Joy in Victory", // 31
        "Form : The Tao is Nameless like the Uncarved Block, it flows through the World as Rivers and Streams flow to the Sea", // 32
        "Wisdom : Knowing Others is Wisdom, knowing Yourself is Enlightenment, he who knows he has Enough is Rich", // 33
        "Creation : The Great Tao flows everywhere, all things depend on it for Life and it does not turn from them nor claim to be their Master", // 34
        "Peace : Hold fast to the Great Image and all the World will come to you, and find Rest, Peace and Safety", // 35
        "Overcome : What is to be Shrunk must first be Stretched, what is to be Weakened must first be Strengthened, the Soft overcomes the Hard", // 36
        "Serenity : The Tao does Nothing yet leaves Nothing undone, free of Desire the World finds its own Peace", // 37
        "Ritual : When the Tao is lost there is Virtue, when Virtue is lost there is Kindness, and Ritual is the husk of Faith", // 38
        "Humility : The Noble take the Humble as their Root, the High take the Low as their Foundation, be plain as Stone, not polished like Jade", // 39
        "The Flow : Returning is the Motion of the Tao, Yielding is the way it works, all things are born of Being and Being of Not Being", // 40
        "Follow : The Wise hear of the Tao and follow it, the Foolish hear of it and laugh, were it not laughed at it would not be the Tao", // 41
        "The World : The Tao gave birth to One, One to Two, Two to Three and Three to all things, each carries Yin and embraces Yang", // 42
        "Inaction : The Softest thing in the World overcomes the Hardest, few in the World understand Teaching without Words and Acting without Effort", // 43
        "Contentment : Fame or Self, which is dearer, Self or Wealth, which is worth more, know when to Stop and you will meet no Danger", // 44
        "Quiet : Great Perfection seems Flawed, Great Fullness seems Empty, Great Skill seems Clumsy, Stillness sets the World right", // 45
        "Satisfaction : There is no greater Misfortune than not knowing what is Enough, he who knows Enough will always have Enough", // 46
        "Knowing : Without going out of the Door you can know the World, the further you travel the less you Know", // 47
        "Relax :Let things take their course for the World to continue in Harmony, do not Interfere with Nature", // 48
        "Kindness : The Sage has no Mind of his own but makes the Mind of the People his own, he is Good to the Good and Good to the Bad", // 49
        "Life : He who knows how to live meets no Tiger and no Rhinoceros on his way, for there is no Place in him for Death", // 50
        "Nurture : The Tao gives Life and Virtue nurtures, it brings forth and does not Possess, it leads and does not Dominate", // 51
        "Reserve : Close the Mouth and shut the Doors and Life is free of Toil, to see the Small is Insight, to keep to the Soft is Strength", // 52
        "The Path : The Great Way is broad and easy but People love the side Tracks, while Fields grow Weeds the Rulers wear fine Silks", // 53
        "Harmony : What is well Planted cannot be uprooted, cultivate Virtue in Yourself, then in your Family, your Village and the World", // 54
        "Gentleness : One who is full of Virtue is like a Newborn Child, his Bones are Soft but his Grip is Firm, he cries all Day and is not Hoarse", // 55
        "Understanding : Those who Know do not Speak, those who Speak do not Know, Blunt the Sharpness, untie the Knots, soften the Glare", // 56
        "Freedom : The more Laws and Prohibitions there are, the Poorer the People become, the Sage does Nothing and the People prosper", // 57
        "Laws : When the Ruler is Tolerant the People are Honest, Good Fortune leans on Misfortune and Misfortune hides in Good Fortune", // 58
        "Restraint : In governing People and serving Heaven nothing is better than Moderation, it is the deep Root and the firm Stem of long Life", // 59
        "Power : Rule a great Country as you would cook a small Fish, gently and without too much stirring", // 60
        "Submission : A great Country is like the Low Land where all Rivers meet, the Female overcomes the Male by being Still and Low", // 61
        "Fate : The Tao is the Treasure of the Good and the Refuge of the Bad, rather than Jade and Horses offer the Tao as a Gift", // 62
        "Timeliness : Deal with the Difficult while it is still Easy, with the Great while it is still Small, all Great things begin Small", // 63
        "Completion : A Tree that fills the Arms grows from a tiny Shoot, a Journey of a thousand Miles starts with a single Step", // 64
        "Cleverness : The Ancients who followed the Tao did not make the People Clever, a Country ruled by Cunning is a Country robbed", // 65
        "Following : Rivers and Seas are Kings of the hundred Valleys because they lie below them, to lead the People walk behind them", // 66
        "Three Treasures : I have three Treasures that I hold and keep, the first is Compassion, the second is Frugality, the third is not daring to be First", // 67
        "Soldiers : A good Soldier is not Violent, a good Fighter is not Angry, a good Winner does not Contend, this is the Virtue of not Striving", // 68
        "Battle : Rather than advance an Inch, retreat a Foot, there is no greater Disaster than to think lightly of an Enemy", // 69
        "Individual : My Words are easy to Understand and to Practise, yet few do either, the Sage wears Coarse Cloth but carries Jade in his Heart", // 70
        "Limitations : To know that you do not Know is best, to think you Know when you do not is a Sickness", // 71
        "Revolution : When People no longer fear Authority a greater Terror comes, do not crowd their Homes nor weary their Lives", // 72
        "Brave : Courage in Daring leads to Death, Courage in not Daring leads to Life, the Net of Heaven is wide but nothing slips through", // 73
        "Death : If the People do not fear Death, why threaten them with it, he who cuts in place of the Master Carpenter cuts his own Hand", // 74
        "Life : The People starve because their Rulers eat too much in Taxes, they are hard to rule because their Rulers Interfere", // 75
        "Flexibility : At Birth we are Soft and Supple, at Death Stiff and Hard, the Stiff Tree is broken and the Supple one lives", // 76
        "Need : The Way of Heaven is like bending a Bow, it lowers the High and raises the Low, takes from Excess and gives to Need", // 77
        "Water : Nothing in the World is Softer than Water, yet nothing is better at wearing away the Hard, the Weak overcome the Strong", // 78
        "Reconciliation : After a great Quarrel some Resentment always remains, the Sage keeps his half of the Tally and makes no Demands", // 79
        "Simplicity : Let the Country be small and its People few, with Neighbours in sight and sound who grow Old without ever visiting", // 80
        "Truth : Truthful Words are not Beautiful. Beautiful Words are not Truthful. Those who are Learned do not Know the Tao.", // 81
    };
    // clang-format on
    static_assert(std::size(sayings) == 81);

    // Empties the cells that the loop does not reach as well, so that after the fill the only
    // texts in the table are the 81 sayings, even if something else was written there before.
    TaoReadings.clear();
    // Here n is the array index, one less than the number of the saying. Division picks the row
    // and the remainder the column, so the grid fills from left to right and then downwards:
    // saying 9 has n = 8 and goes to (0, 8), saying 10 has n = 9 and starts the next row at (1,
    // 0), and saying 48 has n = 47 and goes to (5, 2). The limit of 81 has to agree with the size
    // check above: a higher one would read past the end of the array, and a lower one would leave
    // the last cells empty.
    for (int n = 0; n < 81; ++n)
        TaoReadings(n / 9, n % 9) = QString::fromUtf8(sayings[n]);
}

} // namespace QvGlobal
