/*
 * Turns fixed English texts about the twelve animals into global lookup arrays: 78 pair texts,
 * four trait lists for an animal, and a reading for each animal and element. The texts lie in
 * constant tables that only this code can see, and the two fill functions copy them out as
 * QStrings. A pair lookup takes two steps: CompatibilityIndex turns two animal numbers into a pair
 * number, and that number selects the verdict, characters and advice. The trait arrays are indexed
 * by the animal directly. The fill functions share no array, so they can run in either order, but
 * each must run before its arrays are read.
 */
#include "QvCompatibility.h"

namespace QvGlobal {

// Pair number for two animals, both counted from 0 (Rat) to 11 (Pig). After FillCompatibility the
// table is symmetric, so the caller need not sort the two animals: (0, 6) and (6, 0) both give 6,
// the Rat and Horse entry. Filled cells hold 0 to 77. YearAnimals counts from 1, so a value taken
// from there needs 1 subtracted first; otherwise a Rat would be looked up as an Ox.
QvArray2<qint16> CompatibilityIndex(0, 12, 0, 12);
// Indexed by pair number, not by animal. The number has to come from CompatibilityIndex: Tiger (2)
// with Horse (6) gives 27, and entry 27 describes their shared energy and love of freedom. Entries
// 0 to 77 receive text.
QvArray<QString> CompatibilityCharacters(0, 78);
// Uses the same pair number as CompatibilityCharacters, so one lookup in CompatibilityIndex serves
// both texts and the verdict. The three arrays must stay in step; a pair added or moved in one
// alone would join the advice for one couple to the description of another.
QvArray<QString> CompatibilityAdvice(0, 78);
// Holds the score and headline in one string, such as "31% : Unlikely - Too Much Mistrust" for
// pair 59, Horse and Monkey. No separate number is stored, so code that wants the score has to
// take it from the start of this text.
QvArray<QString> CompatibilityVerdicts(0, 78);

// Indexed by animal from 0 (Rat) to 11 (Pig), the same numbering as both axes of
// CompatibilityIndex. Each entry is one string with the traits separated by a comma and a space,
// not a list. FillAnimalTraits supplies the text, so nothing useful can be read here before it has
// run.
QvArray<QString> AnimalPositive(0, 12);
// The number of traits differs between animals and between the lists: the Rat has eight positive
// traits but seven negative ones. Code that splits the strings must therefore not pair the items
// by position or assume a fixed count.
QvArray<QString> AnimalNegative(0, 12);
// Items may contain spaces, as in "Plain Food" for the Ox or "Good Books" for the Snake, so only
// the comma marks where one ends. Splitting at spaces would break such items apart.
QvArray<QString> AnimalLikes(0, 12);
// Shares the animal number with the other three lists, so one index gives a matching set: 4
// selects the Dragon in all of them, here starting with "Hypocrisy, Being Ignored".
QvArray<QString> AnimalDislikes(0, 12);
// The first index is the animal, 0 to 11, and the second the element, 0 to 4 for Wood, Fire,
// Earth, Metal and Water. The ten stems run through the elements two at a time, so a YearStems
// value s belongs to element (s - 1) / 2. For 1900 the stem is 7, giving 3, and the animal is 1,
// giving row 0: the Metal Rat at (0, 3).
QvArray2<QString> AnimalElementReadings(0, 12, 0, 5);

namespace {

// One entry of the pair table. The entries are initialised by position and all three members have
// the same type, so reordering the members without reordering the 78 entries would still compile
// but put texts into the wrong arrays. The pointers refer to string literals, which live for the
// whole run and need no freeing.
struct PairText {
    // Because of that reader, the text must open with exactly two digits, as in "82% : ". A score
    // of 100 would be read as 10, and a single digit would bring the percent sign into the number.
    // The present scores run from 24 (Tiger and Goat) to 97 (Goat and Pig).
    const char *verdict; // the relationships window reads the first two characters as the percentage
    // One text serves both orders of a pair, so it names the animals instead of saying who asked.
    // Pair 2 is shown for a Rat looking up a Tiger as well as for a Tiger looking up a Rat, and a
    // wording that depended on the order would be wrong for one of them.
    const char *characters;
    // Last in the entry, so it is the member that suffers if a comma between two literals is lost:
    // C++ joins adjacent literals, the later texts move up one member, and this pointer is left
    // null without a compile error. Like the characters text, it has to read correctly for either
    // order of the two animals.
    const char *advice;
};

// By pair number: row by row over the upper triangle (Rat with Rat, Rat with
// Ox, .. Rat with Pig, Ox with Ox, .. Pig with Pig).
// clang-format off
const PairText Pairs[78] = {
    // 0 Rat, Rat
    {"82% : Likely to be a Successful Match",
     "Both are Intense and Passionate. Share Sense of Humour. Both Private, Determined and Suspicious",
     "Initial Passion may Wear Off as So Similar, but Handled with Care this can Work"},
    // 1 Rat, Ox
    {"87% : Stable and Relaxed Relationship",
     "Blend of Reliability and Excitement. Astute and Sensible Partners. Lively Rat may Overwhelm Quiet Ox.",
     "Remember to allow for Each Other's Independence and Privacy. You Show Mutual Respect and Work Well Together."},
    // 2 Rat, Tiger
    {"69% : Lively, but Needs Give and Take",
     "Tiger's Daring Excites the Rat, while Rat's Shrewd Sense Steadies Tiger's Wilder Plans. Both are Restless and Quick to Take Offence.",
     "Let Tiger Lead the Adventures and Rat Manage the Money. Keep any Criticism Gentle and Private."},
    // 3 Rat, Hare
    {"48% : Uneasy Partnership - Proceed Slowly",
     "Hare Longs for a Quiet, Refined Home while Rat Wants Excitement and Company. Rat's Sharp Tongue can Wound the Sensitive Hare.",
     "Respect each Other's Pace of Life. Rat should Curb the Scheming, and Hare should Speak up instead of Withdrawing."},
    // 4 Rat, Dragon
    {"96% : Wonderful Opportunity - Go For It",
     "A Natural Alliance of Brains and Brilliance. Rat Admires the Dragon's Confidence, and Dragon Values Rat's Shrewd Advice.",
     "Plan Together and Share the Spotlight, and there is Little you Cannot Achieve. But Never Let Dragon's Pride Drown out Rat's Good Sense and Quiet Advice."},
    // 5 Rat, Snake
    {"68% : Fair Prospects with Mutual Respect",
     "Two Clever, Calculating Minds that Understand each Other Well. Snake's Calm Wisdom Intrigues the Rat, but Both Keep Secrets.",
     "Be Open about Money and Plans. Trust Grows Slowly between you, so Give it Time."},
    // 6 Rat, Horse
    {"29% : Clash of Temperaments - Think Twice",
     "Rat and Horse are Opposites who Compete rather than Cooperate. Horse's Impatience and Need for Freedom Unsettle the Careful, Possessive Rat.",
     "Only Deep Tolerance can Bridge this Gap. Give each Other Space, and Never Try to Hold the Horse Too Tight."},
    // 7 Rat, Goat
    {"55% : Average Match - Some Effort Needed",
     "Goat's Artistic Nature Charms the Rat at First, but Rat Thinks Goat Wasteful and Goat Finds Rat Cold. Money is the Usual Battleground.",
     "Agree a Budget Early. Rat can Give Goat Security, and Goat can Teach Rat to Enjoy Life."},
    // 8 Rat, Monkey
    {"89% : Excellent Partners in Work and Love",
     "Lively, Witty and Full of Ideas, Rat and Monkey Delight in each Other's Cleverness. Together they Scheme, Laugh and Prosper.",
     "Keep your Schemes Honest and your Rivalry Friendly. Enjoy the Fun, but Someone must Mind the Practical Matters."},
    // 9 Rat, Cockerel
    {"67% : Workable if Both Keep their Tempers",
     "Cockerel's Love of Order and Rat's Thrift Suit each Other, but Both are Quick to Criticise. Rat Sees Straight through the Cockerel's Bravado.",
     "Praise more than you Criticise. Let Cockerel Organise the Home and Rat the Finances."},
    // 10 Rat, Dog
    {"73% : Good Understanding - a Sound Match",
     "The Loyal Dog Gives Rat the Security it Craves, and Rat Brings Fun to the Serious Dog. Dog may Disapprove of Rat's Eye for the Main Chance.",
     "Rat must Stay Honest to Keep Dog's Trust. Dog should Relax and Enjoy the Lighter Side of Life."},
    // 11 Rat, Pig
    {"81% : Attraction of Opposites ?",
     "Easy-going Pig and Busy Rat Make a Warm and Generous Home. Pig's Kindness Softens Rat, and Rat Guards Pig from those who would Take Advantage of its Trust.",
     "Rat should Never Exploit Pig's Good Nature. Share the Pleasures of Life, but Watch the Spending Together."},
    // 12 Ox, Ox
    {"73% : Steady and Dependable Match",
     "Two Hardworking and Reliable Oxen Build a Solid, Comfortable Life Together. But Neither will Give Way once a Stand is Taken.",
     "Make Room for Romance and Surprise in your Routine. Learn to be the First to Say Sorry."},
    // 13 Ox, Tiger
    {"32% : Power Struggle - Not Recommended",
     "The Steady Ox and the Restless Tiger Pull in Opposite Directions. Ox Finds Tiger Reckless, and Tiger Finds Ox Dull and Bossy.",
     "If you Must, Divide your Territories Clearly and Never Try to Tame each Other."},
    // 14 Ox, Hare
    {"71% : Peaceful and Comfortable Together",
     "Ox and Hare Both Love a Quiet, Well Ordered Home. Ox Provides Security, and Hare Brings Taste, Tact and Gentleness.",
     "Ox should Soften a Blunt Manner. Hare should Share Worries before they Grow."},
    // 15 Ox, Dragon
    {"51% : Respect, but Little Romance",
     "Both are Strong, Proud and Determined to have their Own Way. Ox Dislikes Dragon's Showiness, and Dragon is Bored by Ox's Caution.",
     "Work towards a Shared Goal and Share the Credit. Avoid Contests of Will that Nobody can Win."},
    // 16 Ox, Snake
    {"86% : Deep Understanding - Very Promising",
     "Snake's Wisdom and Ox's Strength Combine Beautifully. Both are Patient, Private and Loyal, and both Prize a Secure and Lasting Home.",
     "Snake should Not Keep Too Many Secrets. Ox should Show Affection Openly, Not Only through Hard Work."},
    // 17 Ox, Horse
    {"38% : Difficult - Too Little in Common",
     "The Home Loving Ox Wants Order while the Horse Wants Freedom and Adventure. Ox Feels Abandoned, and Horse Feels Fenced in.",
     "Accept that you Live at Different Speeds. Shared Interests Outside the Home may Help."},
    // 18 Ox, Goat
    {"55% : Mixed Prospects - Patience Required",
     "Ox is Practical and Thrifty while Goat is Dreamy and Free with Money. Goat Needs the Sympathy that Plain Speaking Ox Finds Hard to Give.",
     "Ox should Value Goat's Creativity. Goat should Respect Ox's Need for Order and Plans."},
    // 19 Ox, Monkey
    {"81% : Good Match - Brains and Brawn",
     "The Lively Monkey Amuses the Serious Ox, and Ox Gives Monkey a Firm Base. Monkey's Ideas and Ox's Effort Make a Productive Team.",
     "Monkey should Not Play Tricks on Trusting Ox. Ox should Allow Monkey some Fun and Variety."},
    // 20 Ox, Cockerel
    {"86% : Excellent - A Well Ordered Partnership",
     "Ox and Cockerel are Hardworking, Practical and Fond of Order. Ox Admires the Cockerel's Flair, and Cockerel Relies on Ox's Quiet Strength.",
     "Cockerel should Temper Criticism with Praise. Make Time for Fun as well as Work."},
    // 21 Ox, Dog
    {"61% : Fair - Loyal but Rather Serious",
     "Ox and Dog are Both Honest, Loyal and Dutiful, but Both are Stubborn and Prone to Worry. Life Together may Lack Sparkle.",
     "Find Things to Laugh at Together. Do Not Let Small Disagreements Turn into Long Silences."},
    // 22 Ox, Pig
    {"69% : Comfortable if Not Exciting",
     "Pig's Warmth and Ox's Reliability Make for a Secure Home. Ox may Find Pig Lazy, and Pig may Find Ox Too Strict.",
     "Share the Work Fairly and Enjoy the Comforts you Build. Ox should Allow Pig Time to Relax."},
    // 23 Tiger, Tiger
    {"51% : Exciting but Explosive",
     "Two Tigers Share Passion, Courage and a Love of Adventure. Both Want to Lead, and their Quarrels can be Fierce.",
     "Take Turns to Lead and Learn to Back Down Gracefully. Keep Separate Interests to Avoid Rivalry."},
    // 24 Tiger, Hare
    {"46% : Uncertain - Handle with Care",
     "The Bold Tiger and the Cautious Hare See Life very Differently. Hare is Charmed at First, but Soon Tires of Tiger's Restless Drama.",
     "Tiger should Soften the Approach, and Hare should Say what Worries it. Respect each Other's Ways."},
    // 25 Tiger, Dragon
    {"77% : Powerful and Dynamic Pairing",
     "Tiger and Dragon are Two Strong, Ambitious Signs who Admire each Other's Courage and can Achieve Great Things Together.",
     "Do Not Compete for the Limelight. Share the Leadership and Celebrate each Other's Successes."},
    // 26 Tiger, Snake
    {"68% : Possible, with Trust and Patience",
     "Snake is Thoughtful and Secretive while Tiger is Open and Impulsive. Each is Fascinated by the Other, but Suspicious too.",
     "Tiger should Slow Down and Listen. Snake should Share Thoughts more Openly to Build Trust."},
    // 27 Tiger, Horse
    {"86% : Very Good - Shared Zest for Life",
     "Tiger and Horse Share Enthusiasm, Energy and a Love of Freedom. Theirs is a Lively, Adventurous Partnership Full of Action.",
     "Give each Other Room to Roam. Make Sure that Someone Looks after the Practical Side of Life."},
    // 28 Tiger, Goat
    {"24% : Not Necesssarily a Good Thing",
     "The Sensitive Goat is Overwhelmed by the Forceful Tiger. Tiger Grows Impatient with Goat's Moods and Constant Need for Reassurance.",
     "A Difficult Match. Tiger must be Gentle and Goat must Learn Independence if this is to Last."},
    // 29 Tiger, Monkey
    {"81% : Lively Rivals who Spark each Other",
     "Clever Monkey and Bold Tiger Enjoy a Stimulating, Competitive Bond. But Monkey's Teasing can Hurt Tiger's Pride.",
     "Keep the Rivalry Playful. Monkey should Not Outwit Tiger in Public, and Tiger should Learn to Laugh."},
    // 30 Tiger, Cockerel
    {"56% : Average - Clash of Egos",
     "Tiger and Cockerel are Both Proud, Outspoken and Fond of Attention. Cockerel's Fussiness Irritates the Free Spirited Tiger.",
     "Avoid Public Arguments. Admire each Other's Strengths instead of Pointing out Faults."},
    // 31 Tiger, Dog
    {"89% : Excellent - True and Loyal Allies",
     "The Dog's Loyalty and Sense of Justice Match the Tiger's Idealism. Dog Calms Tiger, and Tiger Gives Dog Courage.",
     "Fight Together for the Causes you Believe in. Dog should Not Worry So Much about Tiger's Risks."},
    // 32 Tiger, Pig
    {"78% : Good Match - Warm and Generous",
     "Kind Hearted Pig Supports the Adventurous Tiger without Jealousy. Tiger Protects Pig, and Both Enjoy the Good Life.",
     "Tiger should Not Take Pig's Patience for Granted. Pig should Speak up when Tiger Goes Too Far."},
    // 33 Hare, Hare
    {"72% : Gentle and Harmonious",
     "Two Hares Share a Love of Peace, Beauty and a Comfortable Home. Neither Likes Conflict, so Problems may be Left Unspoken.",
     "Talk Openly about Difficulties before they Grow. Encourage each Other to Take a Risk Now and Then."},
    // 34 Hare, Dragon
    {"83% : Very Good - Complementary Strengths",
     "Dragon's Energy and Hare's Tact Balance each Other Well. Hare Smooths the Way for Dragon's Grand Plans.",
     "Dragon should Respect Hare's Need for Peace. Hare should Let Dragon Shine without Feeling Overlooked."},
    // 35 Hare, Snake
    {"59% : Pleasant but Rather Cool",
     "Hare and Snake Share Refinement, Good Taste and a Love of Comfort. But Both are Reserved, and Real Closeness may be Slow to Come.",
     "Make the First Move Sometimes. Shared Culture and Quiet Evenings will Bring you Closer."},
    // 36 Hare, Horse
    {"52% : Middling - Different Rhythms",
     "The Home Loving Hare and the Roving Horse Want Different Things from Life. Horse's Blunt Manner can Upset the Sensitive Hare.",
     "Find a Balance between Home and Adventure. Horse should Choose Words with Care."},
    // 37 Hare, Goat
    {"83% : Happy and Affectionate Pairing",
     "Gentle Hare and Artistic Goat Understand each Other's Sensitive Natures. Together they Create a Beautiful and Peaceful Home.",
     "One of you must Handle the Practical Matters. Do Not Let Shared Worries Feed on each Other."},
    // 38 Hare, Monkey
    {"72% : Good Fun with Mutual Respect",
     "Monkey's Wit Amuses the Hare, and Hare's Diplomacy Impresses the Monkey. Both are Clever, Sociable and Quick to See a Joke.",
     "Monkey should Not Take Hare's Gentleness for Weakness. Hare should Enjoy Monkey's Jokes without Taking them to Heart."},
    // 39 Hare, Cockerel
    {"54% : Uneasy - Much Tact Required",
     "The Outspoken Cockerel and the Tactful Hare Often Misunderstand each Other. Cockerel's Criticism Hurts, and Hare's Silences Annoy.",
     "Cockerel should Think before Speaking. Hare should Explain rather than Withdraw."},
    // 40 Hare, Dog
    {"78% : Good - Trusting and Supportive",
     "Hare and Dog Share Honesty, Kindness and a Wish for a Peaceful Life. Dog Protects the Hare, and Hare Soothes Dog's Anxieties.",
     "Do Not Let Worries Take Over. Build a Calm Home and Enjoy Simple Pleasures Together."},
    // 41 Hare, Pig
    {"92% : Wonderful - Gentle Hearts Made for each Other",
     "Hare and Pig are Gentle, Generous and Devoted to Home and Family. Their Life Together is Warm, Easy and Full of Affection.",
     "Just Remember to Keep an Eye on the Budget. Your Good Nature can be Exploited by Others."},
    // 42 Dragon, Dragon
    {"34% : Too Much Fire - Unlikely to Last",
     "Two Dragons Make a Dazzling but Stormy Couple. Each Wants to be Admired, and Neither will Give Way.",
     "This Only Works if you Share One Goal and Take Turns in the Spotlight. Learn to Admire rather than Compete."},
    // 43 Dragon, Snake
    {"63% : Fair - Attraction with Reserve",
     "Dragon is Drawn to the Snake's Mystery and Wisdom, and Snake Admires Dragon's Power. Snake may Resent Dragon's Need to Dominate.",
     "Dragon should Listen to Snake's Advice. Snake should be Open and Not Play Games."},
    // 44 Dragon, Horse
    {"58% : Average - Independent Spirits",
     "Dragon and Horse are Energetic, Confident and Love Independence. Dragon Wants Loyalty and Attention, while Horse Wants Freedom above All.",
     "Agree on what you Owe each Other. Leave Room for Separate Lives and Meet with Enthusiasm."},
    // 45 Dragon, Goat
    {"75% : Good - Strength Meets Gentleness",
     "Dragon Protects the Gentle Goat, and Goat Brings Creativity and Warmth to Dragon's Life. Goat may Feel Overshadowed at Times.",
     "Dragon should Value Goat's Gifts and Say So. Goat should Not Sulk when Plans Change."},
    // 46 Dragon, Monkey
    {"81% : Very Good - Clever and Ambitious",
     "Monkey's Ingenuity and Dragon's Power Make a Brilliant Team. They Enjoy each Other's Company and Share Big Ambitions.",
     "Stay Honest with each Other. Monkey should Not Flatter, and Dragon should Not Boss."},
    // 47 Dragon, Cockerel
    {"71% : Good - A Glamorous Partnership",
     "Dragon and Cockerel Both Love Display, Success and Admiration. Cockerel's Talent for Organisation Helps Dragon's Plans to Succeed.",
     "Avoid Competing for Attention. Cockerel should Criticise Less and Dragon should Praise More."},
    // 48 Dragon, Dog
    {"56% : Average - Often at Odds",
     "Realistic Dog Sees through the Dragon's Grand Displays, and Dragon Finds Dog Gloomy. They Often Disagree about what Really Matters.",
     "Dog should Not Puncture Dragon's Dreams, and Dragon should Listen to Dog's Honest Warnings."},
    // 49 Dragon, Pig
    {"88% : Excellent - Warm and Generous Match",
     "Pig's Kindness and Dragon's Confidence Create a Happy, Generous Partnership. Pig Admires Dragon without Envy.",
     "Dragon should Not Take Pig's Loyalty for Granted. Share your Good Fortune with Friends and Family."},
    // 50 Snake, Snake
    {"51% : Intense and Possessive",
     "Two Snakes Understand each Other Deeply, but Both are Secretive and Jealous. Passion Runs High, and so does Suspicion.",
     "Trust must be Earned and Kept. Give each Other Space. Never Hold a Grudge."},
    // 51 Snake, Horse
    {"76% : Good - Passion and Charm",
     "Snake is Fascinated by Horse's Energy and Horse by Snake's Mystery. Snake may Try to Hold the Freedom Loving Horse Too Tightly.",
     "Enjoy the Spark between you, as long as Snake Relaxes the Grip and Horse Remembers to be Considerate."},
    // 52 Snake, Goat
    {"70% : Good - Quiet Understanding",
     "Goat's Artistic Spirit and Snake's Refined Taste Fit Well Together. Snake Offers Security, and Goat Offers Tenderness.",
     "Snake should be Patient with Goat's Moods. Goat should Not Lean Too Heavily on Snake."},
    // 53 Snake, Monkey
    {"56% : Average - Wary Fascination",
     "Snake and Monkey are Two Clever Signs that Admire but Never Quite Trust each Other. Monkey is Playful where Snake is Serious.",
     "Put your Cards on the Table. Rivalry Wastes the Cleverness you could Share."},
    // 54 Snake, Cockerel
    {"91% : Superb - Deeply Compatible",
     "Snake and Cockerel Share Intelligence, Ambition and a Liking for Order and Fine Things. Each Respects the Other's Way of Thinking.",
     "There is Very Little to Warn About, but Cockerel should Leave Snake a Little Privacy."},
    // 55 Snake, Dog
    {"68% : Fair - Respectful but Cautious",
     "Honest Dog and Discreet Snake Respect each Other's Principles. But Dog's Worrying and Snake's Secrecy can Breed Mistrust.",
     "Snake should Explain and Dog should Not Suspect. Shared Values will Hold you Together."},
    // 56 Snake, Pig
    {"44% : Poor - Very Different Outlooks",
     "Open Hearted Pig Cannot Understand the Secretive Snake, and Snake Finds Pig Naive. Their Values and Habits Rarely Meet.",
     "Much Patience is Needed. Snake should be Honest, and Pig should Not be Too Trusting."},
    // 57 Horse, Horse
    {"71% : Exciting Companions on the Road",
     "Two Horses Enjoy Freedom, Travel and Excitement Together. Neither will be Tied Down, and Tempers Flare Quickly.",
     "Keep your Promises and Plan Ahead. Someone must Look after the Home and the Money."},
    // 58 Horse, Goat
    {"81% : Secret Friends - Mutually Supportive",
     "Horse Brings Energy and Confidence, and Goat Brings Warmth and Imagination. Horse Protects Goat, and Goat Makes a Home for Horse.",
     "Horse should Come Home Often, and Goat should Not Cling Too Tightly."},
    // 59 Horse, Monkey
    {"31% : Unlikely - Too Much Mistrust",
     "The Frank Horse and the Wily Monkey Seldom Trust each Other. Monkey's Tricks Annoy Horse, and Horse's Impatience Irritates Monkey.",
     "Honesty and Patience would be Needed in Large Measure. Monkey must Drop the Tricks. You may be Better as Friends than Partners."},
    // 60 Horse, Cockerel
    {"59% : Average - Lively but Prickly",
     "Horse and Cockerel are Both Outgoing and Like to be Noticed. Cockerel's Fault Finding Clashes with the Horse's Need for Freedom.",
     "Cockerel should Ease the Rules and Horse should Listen. Enjoy your Social Life Together."},
    // 61 Horse, Dog
    {"93% : Excellent - A Wonderful Partnership",
     "Horse and Dog are Honest, Active and Generous. Dog Gives Horse Loyalty, and Horse Gives Dog Optimism and Fun.",
     "Horse should Respect Dog's Need for Security. Dog should Not Worry when Horse Roams."},
    // 62 Horse, Pig
    {"76% : Easy Going and Cheerful Together",
     "Easy-going Pig Accepts Horse's Independence without Complaint. Both Enjoy Life and Love Sharing Good Times with Friends.",
     "Horse should Not Take Pig's Good Nature for Granted. Plan your Finances Together."},
    // 63 Goat, Goat
    {"53% : Sweet but Impractical",
     "Two Goats Share Creativity, Kindness and a Love of Beauty. But Neither Wants to Deal with Money and Practical Matters.",
     "Divide the Chores and Face Problems Together. Find a Reliable Friend to Advise on Practical Matters."},
    // 64 Goat, Monkey
    {"72% : Playful, Creative and Fun",
     "Monkey's Cleverness and Goat's Imagination Make for Fun and Creativity. Monkey may Tease the Sensitive Goat Too Much.",
     "Monkey should be Gentle and Goat should Laugh More. Work on Creative Projects Together."},
    // 65 Goat, Cockerel
    {"41% : Poor - Critic and Dreamer",
     "Practical Cockerel Criticises the Dreamy Goat, who Feels Hurt and Misunderstood. Their Ideas of Order and Money are Far Apart.",
     "Cockerel must Show Tenderness and Goat must Take some Responsibility. Difficult but Not Impossible."},
    // 66 Goat, Dog
    {"61% : Kind Hearts, Anxious Minds",
     "Goat and Dog are Both Kind and Well Meaning, but Both Tend to Worry. Dog's Seriousness can Dampen the Goat's Spirits.",
     "Reassure each Other Often and Look on the Bright Side Together."},
    // 67 Goat, Pig
    {"97% : Could be Wonderful - very Harmonious",
     "Goat and Pig are Gentle, Generous and Devoted to a Peaceful Home. Pig Happily Gives Goat the Support and Affection it Needs.",
     "Just Keep a Sensible Eye on Money. Enjoy the Deep Harmony you Share."},
    // 68 Monkey, Monkey
    {"85% : Very Good - Double the Fun",
     "Two Monkeys Enjoy Endless Games, Ideas and Laughter. Life is Never Dull, though Both Like to Outwit the Other.",
     "Turn your Cleverness to Shared Goals. Be Faithful and Play No Tricks on each Other."},
    // 69 Monkey, Cockerel
    {"71% : Good - Stimulating Partnership",
     "The Clever Monkey and the Capable Cockerel Admire each Other's Talents. Cockerel's Frankness can Puncture Monkey's Schemes.",
     "Respect each Other's Methods. Cockerel should Relax, and Monkey should be Reliable."},
    // 70 Monkey, Dog
    {"66% : Fair - Differing Values",
     "Honest Dog Distrusts Monkey's Cunning, while Monkey Finds Dog Too Solemn. Yet Both are Intelligent and Helpful.",
     "Monkey must be Straightforward with Dog. Dog should Enjoy Monkey's Lighter Side."},
    // 71 Monkey, Pig
    {"80% : Plenty of Fun and Generosity",
     "Cheerful Pig Enjoys the Monkey's Cleverness, and Monkey Appreciates Pig's Kindness. Together they Enjoy Life to the Full.",
     "Monkey should Never Exploit Pig's Trusting Nature. Pig should Keep a Little Independence."},
    // 72 Cockerel, Cockerel
    {"33% : Quarrelsome Pairing",
     "Two Cockerels Compete for Attention, Criticise each Other Constantly and Both Want to Rule the Roost.",
     "Avoid Fault Finding and Divide the Responsibilities Clearly. Praise each Other's Efforts."},
    // 73 Cockerel, Dog
    {"62% : Fair - Needs Understanding",
     "Cockerel and Dog are Honest and Principled, but Cockerel's Vanity Irritates the Modest Dog. Dog's Worrying Frustrates Cockerel.",
     "Talk Honestly but Kindly. Accept each Other's Ways."},
    // 74 Cockerel, Pig
    {"81% : Warm, Secure and Well Organised",
     "Kind Pig Tolerates the Cockerel's Fussiness and Enjoys his Organisation. Cockerel Values Pig's Generosity and Calm.",
     "Cockerel should Criticise Less. Pig should Help with the Practical Work."},
    // 75 Dog, Dog
    {"63% : Faithful, but Prone to Gloom",
     "Two Dogs Share Loyalty, Honesty and Devotion. But Both Worry, and may Become Cynical or Gloomy Together.",
     "Encourage each Other's Optimism. Enjoy Life's Pleasures and Stop Worrying about Tomorrow."},
    // 76 Dog, Pig
    {"85% : A Faithful and Kindly Partnership",
     "Honest Dog and Generous Pig Share Kindness and Integrity. Pig's Good Cheer Eases Dog's Cares.",
     "Dog should Not Lecture Pig, and Pig should Respect Dog's Principles."},
    // 77 Pig, Pig
    {"93% : Excellent - Abundance of Affection",
     "Two Pigs Share Kindness, Generosity and a Love of Good Living. Life Together is Comfortable, Warm and Sincere.",
     "Watch for Over-indulgence and Excess Spending. Protect each Other from Those who would Exploit your Trust."},
};

// One animal's four trait lists, bundled so that the source keeps everything about an animal
// together. FillAnimalTraits spreads the members over four separate arrays. As in PairText, the
// members share one type and are filled by position, so their order must match the order of the
// strings in each row of Animals.
struct AnimalText
{
    // Copied to AnimalPositive. The string is stored unsplit, with the commas and spaces that a
    // reader will see, so a new trait has to follow the same pattern, without a trailing comma.
    const char *positive;
    // Copied to AnimalNegative. A word may also occur among the positive traits of the same or
    // another animal: "Ambitious" is negative for the Rat and positive for the Dragon. The word
    // alone therefore does not tell which list it came from.
    const char *negative;
    // Copied to AnimalLikes. These are things and activities, not traits of character, so the text
    // does not fit a sentence built for the first two members.
    const char *likes;
    // Copied to AnimalDislikes. As the last member it would be null if a row had only three
    // strings, and QString::fromLatin1 turns a null pointer into a null QString, so the gap would
    // show up as a blank list and not as an error.
    const char *dislikes;
};

// The row position is the animal number; the row comments are only a guide and the compiler does
// not check them. The order must agree with the pair numbering and with ElementReadings, since one
// number is used for all of them: row 8 is the Monkey here, 8 is the Monkey on both axes of
// CompatibilityIndex, and row 8 of ElementReadings holds its five readings. Swapping two rows here
// alone would give two animals each other's traits.
const AnimalText Animals[12] = {
    // 0 Rat: positive, negative, likes, dislikes
    {"Survivor, Active, Intelligent, Sociable, Acquisitive, Decisive, Thrifty, Inquisitive",
     "Greedy, Stubborn, Selfish, Ambitious, Insecure, Jealous, Nosy",
     "Bargains, Negotiation, Winning, Trust, Gambling, Spending",
     "Boredom, Timetables, Poverty, Loneliness, Reprimands"},
    // 1 Ox: positive, negative, likes, dislikes
    {"Dependable, Patient, Methodical, Hardworking, Loyal, Modest, Practical, Calm",
     "Stubborn, Rigid, Possessive, Slow, Demanding, Resentful",
     "Home, Routine, Gardening, Music, Tradition, Savings, Plain Food",
     "Change, Fashion, Idleness, Waste, Being Rushed, Showing Off"},
    // 2 Tiger: positive, negative, likes, dislikes
    {"Brave, Passionate, Generous, Sincere, Optimistic, Independent, Protective, Charismatic, Daring",
     "Reckless, Impulsive, Rebellious, Hot-tempered, Vain, Restless",
     "Adventure, Challenges, Travel, Praise, Causes, Surprises, Leadership",
     "Authority, Routine, Pettiness, Being Ignored, Rules"},
    // 3 Hare: positive, negative, likes, dislikes
    {"Tactful, Gentle, Refined, Diplomatic, Artistic, Cautious, Hospitable",
     "Timid, Aloof, Indecisive, Oversensitive, Secretive",
     "Comfort, Antiques, Conversation, Beauty, Good Food, Peace, Home, Books, Ceremony",
     "Conflict, Noise, Vulgarity, Change, Risk, Haste"},
    // 4 Dragon: positive, negative, likes, dislikes
    {"Confident, Energetic, Generous, Enthusiastic, Lucky, Ambitious, Honest, Magnetic",
     "Arrogant, Demanding, Impatient, Tactless, Domineering, Proud, Intolerant",
     "Success, Admiration, Grand Plans, Drama, Power",
     "Hypocrisy, Being Ignored, Pettiness, Waiting, Gossip, Failure"},
    // 5 Snake: positive, negative, likes, dislikes
    {"Wise, Intuitive, Elegant, Discreet, Calm, Determined, Sympathetic, Cultured",
     "Secretive, Jealous, Possessive, Vain, Suspicious, Lazy",
     "Luxury, Mystery, Philosophy, Good Books, Fine Clothes, Privacy, Gifts",
     "Failure, Noise, Interference, Small Talk, Being Rushed, Cheap Goods"},
    // 6 Horse: positive, negative, likes, dislikes
    {"Cheerful, Free-spirited, Energetic, Popular, Quick-witted, Independent, Frank, Sociable",
     "Impatient, Restless, Selfish, Fickle, Hot-headed, Tactless",
     "Travel, Sport, Parties, Freedom, Crowds, Conversation, The Outdoors",
     "Restrictions, Routine, Solitude, Advice, Dull People, Waiting, Housework"},
    // 7 Goat: positive, negative, likes, dislikes
    {"Creative, Gentle, Artistic, Sincere, Compassionate, Peaceful, Imaginative",
     "Indecisive, Pessimistic, Moody, Dependent, Unpunctual, Extravagant, Worrying",
     "Art, Nature, Music, Comfort, Harmony, Gardens, Gifts, Theatre",
     "Deadlines, Criticism, Conflict, Discipline, Ugliness, Being Alone"},
    // 8 Monkey: positive, negative, likes, dislikes
    {"Clever, Witty, Inventive, Versatile, Curious, Sociable, Enthusiastic, Resourceful, Cheerful",
     "Cunning, Vain, Mischievous, Unreliable, Opportunistic, Restless",
     "Puzzles, Games, Jokes, Novelty, Gadgets, Company, Travel",
     "Boredom, Routine, Slow People, Rules, Being Found Out"},
    // 9 Cockerel: positive, negative, likes, dislikes
    {"Organised, Honest, Hardworking, Confident, Precise, Brave, Loyal, Practical",
     "Critical, Vain, Boastful, Fussy, Blunt, Argumentative",
     "Order, Praise, Smart Clothes, Attention, Lists, Debate, Early Mornings",
     "Disorder, Laziness, Waste, Flattery, Being Contradicted, Lateness"},
    // 10 Dog: positive, negative, likes, dislikes
    {"Loyal, Honest, Just, Faithful, Responsible, Kind, Dependable, Unselfish",
     "Anxious, Pessimistic, Stubborn, Critical, Cynical",
     "Fairness, Friendship, Home, Causes, Open Spaces, Honesty, Good Company",
     "Injustice, Hypocrisy, Dishonesty, Crowds, Small Talk, Ostentation, Deceit"},
    // 11 Pig: positive, negative, likes, dislikes
    {"Tolerant, Relaxed, Dreamer, Careful, Dignified, Affectionate, Kind, Progressive",
     "Naive, Gullible, Indulgent, Lazy, Materialistic, Impatient",
     "Food, Comfort, Parties, Gifts, Entertaining, Peace, Friends, Nature",
     "Tiredness, Arguments, Paying Bills, Work, Hunger, Excess, Crime, Concrete"},
};

// Sixty readings, by animal and then by element. Each string runs from traits into occupations
// with nothing to mark the change: Wood Rat goes from "Impatient" straight to "Professor". Code
// that wants only the occupations cannot find them by position, since their number varies, from
// one there to three for the Water Hare. The column order is fixed by meaning: exchanging Fire and
// Earth in one row would compile and silently give the wrong reading for two kinds of year.
const char *const ElementReadings[12][5] = {
    // 0 Rat: Wood, Fire, Earth, Metal, Water
    {"Intelligent, Smart, Charming, Insecure, Temperamental, Impatient, Professor",
     "Adventurous, Energetic, Outspoken, Generous, Impulsive, Restless, Rebellious, Journalist, Explorer",
     "Practical, Prudent, Steady, Thrifty, Conservative, Materialistic, Cautious, Accountant, Estate Agent",
     "Ambitious, Determined, Stylish, Shrewd, Jealous, Possessive, Banker, Investor",
     "Perceptive, Persuasive, Articulate, Intellectual, Secretive, Calculating, Writer, Politician, Scholar"},
    // 1 Ox: Wood, Fire, Earth, Metal, Water
    {"Charming, Charitable, Domesticated, Talkative, Innovative, Editor, Comedian",
     "Dynamic, Forceful, Proud, Dramatic, Strict, Hot-tempered, Army Officer, Surgeon",
     "Sincere, Patient, Dependable, Methodical, Slow, Reserved, Farmer, Builder, Civil Servant",
     "Resolute, Tireless, Eloquent, Inflexible, Blunt, Stern, Engineer, Judge",
     "Realistic, Shrewd, Patient, Adaptable, Quietly Ambitious, Thorough, Researcher, Administrator"},
    // 2 Tiger: Wood, Fire, Earth, Metal, Water
    {"Tolerant, Open-minded, Creative, Sociable, Fair, Restless, Superficial, Designer, Teacher",
     "Dramatic, Passionate, Adventurous, Generous, Unpredictable, Extravagant, Rebellious, Actor, Campaigner",
     "Sensible, Realistic, Loyal, Balanced, Stubborn, Serious, Manager, Lawyer",
     "Moody, Tough, Energetic, Quick Thinking, Hyperactive, Anxious, Racing Driver, Gangster",
     "Calm, Intuitive, Compassionate, Open, Sensitive, Indecisive, Explorer, Counsellor"},
    // 3 Hare: Wood, Fire, Earth, Metal, Water
    {"Generous, Kind, Flexible, Artistic, Sentimental, Easily Led, Florist, Illustrator",
     "Warm, Expressive, Outgoing, Diplomatic, Temperamental, Moody, Entertainer, Diplomat",
     "Serious, Prudent, Realistic, Home-loving, Self-protective, Cautious, Librarian, Interior Designer",
     "Ambitious, Tenacious, Cultured, Reserved, Aloof, Calculating, Antiques Dealer, Art Critic",
     "Sensitive, Intuitive, Gentle, Imaginative, Timid, Dependent, Withdrawn, Poet, Musician, Therapist"},
    // 4 Dragon: Wood, Fire, Earth, Metal, Water
    {"Inventive, Imaginative, Curious, Generous, Thoughtful, Overbearing, Architect, Inventor",
     "Competitive, Charismatic, Forceful, Honest, Impatient, Domineering, Reckless, Leader, Entrepreneur",
     "Sociable, Reasonable, Steady, Fair, Reserved, Demanding, Administrator, Company Director",
     "Strong-willed, Principled, Honest, Intense, Uncompromising, Ruthless, General, Crusader",
     "Perceptive, Calm, Diplomatic, Broad-minded, Indecisive, Vague, Negotiator, Scientist"},
    // 5 Snake: Wood, Fire, Earth, Metal, Water
    {"Wise, Elegant, Articulate, Compassionate, Vain, Sly, Writer, Historian",
     "Energetic, Ambitious, Intense, Magnetic, Suspicious, Jealous, Power-hungry, Politician",
     "Charming, Calm, Reliable, Gracious, Conservative, Reserved, Secretive, Banker, Counsellor",
     "Determined, Independent, Shrewd, Secretive, Calculating, Possessive, Investor, Detective",
     "Intellectual, Intuitive, Practical, Persuasive, Mysterious, Manipulative, Psychologist, Strategist"},
    // 6 Horse: Wood, Fire, Earth, Metal, Water
    {"Cheerful, Friendly, Reasonable, Versatile, Progressive, Easily Distracted, Restless, Salesman, Inventor",
     "Flamboyant, Passionate, Daring, Fickle, Reckless, Impatient, Adventurer, Stunt Rider",
     "Kind, Sensible, Steady, Loyal, Cautious, Indecisive, Estate Manager, Vet",
     "Bold, Headstrong, Charming, Energetic, Stubborn, Rebellious, Athlete, Explorer",
     "Witty, Adaptable, Friendly, Sociable, Changeable, Inconsistent, Travel Agent, Broadcaster"},
    // 7 Goat: Wood, Fire, Earth, Metal, Water
    {"Generous, Compassionate, Kind, Trusting, Artistic, Over-anxious, Easily Led, Craftsman, Charity Worker",
     "Brave, Intuitive, Dramatic, Artistic, Temperamental, Extravagant, Actor, Fashion Designer",
     "Loving, Considerate, Loyal, Thrifty, Self-absorbed, Worrying, Nurse, Gardener",
     "Confident, Artistic, Resolute, Sensitive, Possessive, Vulnerable, Sculptor, Jeweller",
     "Popular, Sensitive, Adaptable, Caring, Timid, Conservative, Musician, Social Worker, Counsellor"},
    // 8 Monkey: Wood, Fire, Earth, Metal, Water
    {"Inventive, Enterprising, Communicative, Curious, Impatient, Restless, Scientist, Publisher",
     "Lively, Energetic, Creative, Competitive, Suspicious, Domineering, Tactless, Entertainer, Inventor",
     "Honest, Reliable, Intellectual, Generous, Caring, Aloof, Academic, Lecturer",
     "Independent, Shrewd, Skilful, Determined, Proud, Opportunistic, Financier, Trader",
     "Persuasive, Diplomatic, Understanding, Clever, Secretive, Evasive, Salesman, Diplomat"},
    // 9 Cockerel: Wood, Fire, Earth, Metal, Water
    {"Enthusiastic, Honest, Considerate, Progressive, Opinionated, Boastful, Organiser, Campaigner",
     "Dynamic, Energetic, Forthright, Dramatic, Fussy, Tactless, Critical, Commander, Orator",
     "Practical, Methodical, Hardworking, Efficient, Perfectionist, Critical, Accountant, Scientist",
     "Decisive, Ambitious, Industrious, Rigid, Stubborn, Abrasive, Reformer, Auditor",
     "Intellectual, Articulate, Clear Headed, Practical, Bureaucratic, Pedantic, Teacher, Writer, Editor"},
    // 10 Dog: Wood, Fire, Earth, Metal, Water
    {"Honest, Generous, Warm, Calm, Sympathetic, Over-dependent, Doctor, Social Worker",
     "Passionate, Energetic, Frank, Principled, Rebellious, Volatile, Campaigner, Police Officer",
     "Virtuous, Fair, Reliable, Patient, Unassuming, Over-cautious, Judge, Mediator",
     "Loyal, Dutiful, Idealistic, Steadfast, Stern, Uncompromising, Soldier, Priest",
     "Intuitive, Calm, Fair, Sympathetic, Secretive, Anxious, Lawyer, Counsellor, Nurse"},
    // 11 Pig: Wood, Fire, Earth, Metal, Water
    {"Friendly, Charitable, Easy-going, Persuasive, Gullible, Overgenerous, Fundraiser, Host",
     "Passionate, Brave, Optimistic, Generous, Headstrong, Impulsive, Extravagant, Chef, Entertainer",
     "Patient, Kind, Sensible, Peaceful, Materialistic, Self-indulgent, Farmer, Hotelier",
     "Ambitious, Strong, Sincere, Loyal, Outspoken, Stubborn, Proud, Business Owner",
     "Purposeful, Determined, Inflexible, Independent, Reliable, Materialistic, Diplomat, Politician"},
};
// clang-format on

} // namespace

// Builds the pair numbers and then copies the pair texts to the arrays they select. The numbers
// are computed, not stored with the texts, so the loop order here and the order of Pairs form one
// contract: both go through the upper triangle row by row. The initial -1 means "not numbered
// yet"; 0 could not serve, as it is the valid number of Rat with Rat. Setting it again at the
// start makes a repeated call give the same result, though a lookup made during such a call could
// meet -1.
void FillCompatibility()
{
    // Number the pairs: the first visit of an unordered pair numbers the
    // mirrored cell, the second visit copies that number back.
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b)
            CompatibilityIndex(a, b) = -1;
    // Next free pair number. Row 0 hands out 0 to 11, so (0, 1) writes 1 into (1, 0). In row 1 the
    // cell (1, 0) already holds 1, which is copied to (0, 1); then (1, 1) gets 12 and (1, 2)
    // writes 13 into (2, 1). On the diagonal the mirrored cell is the cell itself, so it is
    // numbered once and never copied. For a <= b the result is 12a - a(a - 1) / 2 + (b - a): Goat
    // (7) with Pig (11) gives 84 - 21 + 4 = 67. At the end n is 78, the number of entries in
    // Pairs.
    qint16 n = 0;
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < 12; ++b) {
            if (CompatibilityIndex(a, b) == -1)
                CompatibilityIndex(b, a) = n++;
            else
                CompatibilityIndex(b, a) = CompatibilityIndex(a, b);
        }
    }

    // The limit 78 is 12 * 13 / 2: twelve pairs of the same animal and 66 mixed ones. It appears
    // separately in this loop, in the size of Pairs and in the array declarations, so they have to
    // change together. Too many initialisers in Pairs would not compile, but too few would leave
    // null pointers at the end and so blank texts. The members are picked by name, so the order of
    // these three assignments does not matter.
    for (int p = 0; p < 78; ++p) {
        CompatibilityCharacters(p) = QString::fromLatin1(Pairs[p].characters);
        CompatibilityAdvice(p) = QString::fromLatin1(Pairs[p].advice);
        CompatibilityVerdicts(p) = QString::fromLatin1(Pairs[p].verdict);
    }
}

// Copies the per-animal texts to the five arrays that are indexed by animal. It reads only
// constant tables and overwrites the same cells on each call, so calling it again leaves the same
// texts. It does not use the pair numbers and needs nothing from FillCompatibility.
void FillAnimalTraits()
{
    // The loop variable indexes source and target alike, so the row order of Animals becomes the
    // public animal numbering unchanged. fromLatin1 makes one character from each byte; a letter
    // stored as several bytes, as accented letters are in UTF-8, would come out as several wrong
    // characters, so the texts should keep to plain ASCII.
    for (int a = 0; a < 12; ++a)
        AnimalPositive(a) = QString::fromLatin1(Animals[a].positive);
    // Each list has a loop of its own and none reads what another has written, so the loops can be
    // reordered or merged without changing the result. What must hold is the match of member and
    // array: negative goes to AnimalNegative for the same a.
    for (int a = 0; a < 12; ++a)
        AnimalNegative(a) = QString::fromLatin1(Animals[a].negative);
    // For a = 2 this copies "Adventure, Challenges, Travel, ..." to AnimalLikes(2), the Tiger. The
    // QString gets its own converted copy of the characters, so later changes to the array cannot
    // reach the constant table.
    for (int a = 0; a < 12; ++a)
        AnimalLikes(a) = QString::fromLatin1(Animals[a].likes);
    // Completes the four lists. A further member of AnimalText would need its own array and its
    // own copy here; adding it to the struct and the table alone would compile but leave the new
    // text unreachable from other files, because the table is local to this one.
    for (int a = 0; a < 12; ++a)
        AnimalDislikes(a) = QString::fromLatin1(Animals[a].dislikes);
    // Covers columns 0 to 4 in rows 0 to 11, exactly the extent of ElementReadings. The indices
    // pass through unchanged, so the text for a = 11, e = 4, the Water Pig, lands at (11, 4). The
    // loop limits must follow the dimensions of the constant table, as a larger limit would read
    // past its end.
    for (int a = 0; a < 12; ++a)
        for (int e = 0; e < 5; ++e)
            AnimalElementReadings(a, e) = QString::fromLatin1(ElementReadings[a][e]);
}

} // namespace QvGlobal
